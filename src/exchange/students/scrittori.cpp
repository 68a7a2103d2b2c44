#include "exchange/students/scrittori.h"

#include "exchange/riga_delimitata.h"
#include "exchange/students/tracciati.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace exchange::students {

namespace {

// How a column goes into its position.
enum class Modo_Scrittura {
  Obbligato,  // a Null is an error of the position
  Facoltativo,  // a Null gives an empty position
};

// Where the fields a loop reads stand in its rows, found by name once for all the rows of one read
// and the views of it, which share their fields. The loop names its fields by string literals, in
// the same order on every row: the k-th name of a row is known by its address as the k-th of the
// row before, and only a name met at another place of the order is looked up again.
class Campi_Letti {
 public:
  // Before the fields of a row of `rs`.
  void riga(const platform::db::Recordset& rs) {
    if (!campi_ || !rs.sameFields(campi_)) {
      campi_ = rs.fields();
      nomi_.clear();
    }
    prossimo_ = 0;
  }
  // The current row's value of field `nome` (a string literal), as rs.value(nome) gives it, errors
  // included, without a copy.
  const QVariant& valore(const platform::db::Recordset& rs, const char* nome) {
    if (prossimo_ >= nomi_.size() || nomi_[prossimo_].first != nome) {
      nomi_.resize(prossimo_);
      nomi_.push_back({nome, rs.fieldIndex(QString::fromLatin1(nome))});
    }
    const int indice = nomi_[prossimo_++].second;
    return indice >= 0 ? rs.valueAt(indice) : rs.valueAt(-1, QString::fromLatin1(nome));
  }
  QString testo(const platform::db::Recordset& rs, const char* nome) {
    return platform::text::valueToText(valore(rs, nome));
  }

 private:
  std::shared_ptr<const void> campi_;
  std::vector<std::pair<const char*, int>> nomi_;
  std::size_t prossimo_ = 0;
};

// One line, written field after field in the order of their positions: each value cleaned and
// followed by the separator, a position left out empty.
class Riga_Scrittore {
 public:
  // The line reads the current row of `rs` through `campi`, on which the caller began the row;
  // `primo` is the position of its first field.
  Riga_Scrittore(const QString& sub, const Errore_Campo& errore, Campi_Letti& campi,
                 const platform::db::Recordset& rs, int primo, int& sostituiti)
      : sub_(sub), errore_(errore), campi_(campi), rs_(rs), prossimo_(primo), sostituiti_(sostituiti) {
    riga_.reserve(512);
  }

  void metti(int posizione, const QString& valore) {
    if (posizione < prossimo_) throw std::logic_error("exchange line: a position written out of order");
    for (; prossimo_ < posizione; ++prossimo_) riga_ += Br;
    Riga_Delimitata::accodaPulito(riga_, valore, Br, sostituiti_);
    ++prossimo_;
  }
  void colonna(int posizione, const char* nome, Modo_Scrittura modo) {
    const QVariant& v = campi_.valore(rs_, nome);
    if (v.isNull()) {
      nullo(posizione, modo);
      return;
    }
    if (v.typeId() == QMetaType::QString)
      metti(posizione, *static_cast<const QString*>(v.constData()));
    else
      metti(posizione, platform::text::valueToText(v));
  }
  void data(int posizione, const char* nome, Modo_Scrittura modo) {
    const QVariant& v = campi_.valore(rs_, nome);
    QDate d = v.toDate();
    if (!d.isValid()) d = v.toDateTime().date();
    if (v.isNull() || !d.isValid()) {
      nullo(posizione, modo);
      return;
    }
    metti(posizione, platform::text::formatDate(d));
  }
  // The row's value of `nome`, read in its turn among the line's fields.
  const QVariant& valore(const char* nome) { return campi_.valore(rs_, nome); }
  QString testo(const char* nome) { return campi_.testo(rs_, nome); }
  QString riga(int campi) {
    for (; prossimo_ < campi; ++prossimo_) riga_ += Br;
    return std::move(riga_);
  }

 private:
  void nullo(int posizione, Modo_Scrittura modo) {
    if (modo == Modo_Scrittura::Obbligato && errore_)
      errore_(sub_, posizione, platform::Errore(platform::codici::UsoNonValidoNull));
    metti(posizione, QString());
  }

  QString sub_;
  const Errore_Campo& errore_;
  Campi_Letti& campi_;
  const platform::db::Recordset& rs_;
  int prossimo_;
  int& sostituiti_;
  QString riga_;
};

// The cadastral code, the name and the province of a municipality, each "" when the id has no row
// or the column is Null.
struct Comune_Scritto {
  QString codice, nome, provincia;
};

// What the lines of one export keep from one student to the next, as the run's own object of the
// memory of reads: where the fields stand, and the places already read (the memory keeps its
// answers for the run, found or not, so a place is read once either way).
struct Memoria_Righe_Export {
  Campi_Letti alunno, legami, tutore, curricolo;
  QHash<QString, Comune_Scritto> comuni;
  QHash<QString, QString> frazioni, asl, corsi;
};

// The run's memory, or, outside a run, `locale`.
Memoria_Righe_Export& memoriaRighe(platform::Ambiente& ambiente,
                                   std::optional<Memoria_Righe_Export>& locale) {
  if (auto* m = output::memo_letture(ambiente).dellaCorsa<Memoria_Righe_Export>()) return *m;
  return locale.emplace();
}

// One column of a place, "" when the id has no row or the column is Null; kept in `letti`.
QString colonnaLuogo(platform::Ambiente& ambiente, QHash<QString, QString>& letti, const QString& tabella,
                     const QString& chiave, const QString& id, const QString& colonna) {
  if (id.isEmpty()) return QString();
  if (const auto it = letti.constFind(id); it != letti.cend()) return *it;
  const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), tabella, {chiave}, {id}, {colonna}, true, true);
  return *letti.insert(id, l.completa() ? l.testo(0) : QString());
}

// The three columns of a municipality, read once for the three.
Comune_Scritto comune(platform::Ambiente& ambiente, Memoria_Righe_Export& memoria, const QString& id) {
  if (id.isEmpty()) return {};
  if (const auto it = memoria.comuni.constFind(id); it != memoria.comuni.cend()) return *it;
  static const QStringList colonne{QStringLiteral("fs_comuni_codcat"), QStringLiteral("fs_comuni_desc"),
                                   QStringLiteral("fs_comuni_pr")};
  const output::Lettura_Codice l =
      output::memo_letture(ambiente).leggi(ambiente.connessione(), QStringLiteral("tb_usr_comuni"),
                                           {QStringLiteral("fs_comuni_id")}, {id}, colonne, true, true);
  const auto testo = [&l](int k) { return l.numeroErrore(k) == 0 ? l.testo(k) : QString(); };
  return *memoria.comuni.insert(id, {testo(0), testo(1), testo(2)});
}

QString frazione(platform::Ambiente& ambiente, Memoria_Righe_Export& memoria, const QString& id) {
  return colonnaLuogo(ambiente, memoria.frazioni, QStringLiteral("tb_usr_fraz"), QStringLiteral("fs_fraz_id"),
                      id, QStringLiteral("fs_fraz_desc"));
}

}  // namespace

// One read of the school's rows, with the rows of each key (in capitals: the host compares ids
// without regard to case) in the order read.
struct Letture_Scuola_Export::Lettura {
  Lettura(platform::db::Connessione& db, const QString& sql, const QString& idScuola, const QString& chiave)
      : rs(db.query(sql, {idScuola})) {
    const int k = rs.fieldIndex(chiave);
    for (int i = 0; i < rs.recordCount(); ++i)
      righe[platform::text::valueToText(rs.valueAtRow(i, k)).toUpper()].append(i);
  }
  platform::db::Recordset di(const QString& chiave) const { return rs.view(righe.value(chiave.toUpper())); }

  platform::db::Recordset rs;
  QHash<QString, QList<int>> righe;
};

Letture_Scuola_Export::Letture_Scuola_Export(platform::db::Connessione& db, const QString& idScuola)
    : legami_(std::make_unique<Lettura>(
          db,
          QStringLiteral(
              "SELECT fs_fam_alu_id, fs_fam_tut_id, fi_fam_gr_par, fs_fam_flg_pp, fs_fam_flg_dom, fs_fam_com "
              "FROM tb_alu_fam WHERE fs_fam_alu_id IN (SELECT fs_alu_id FROM tb_alu_alunni WHERE "
              "fs_alu_sc_id = ?)"),
          idScuola, QStringLiteral("fs_fam_alu_id"))),
      tutori_(std::make_unique<Lettura>(
          db,
          QStringLiteral(
              "SELECT fs_tut_cod_id, fs_tut_cf, fs_tut_cogn, fs_tut_nome, fs_tut_sex, fs_tut_cn_id, "
              "fd_tut_dtn, "
              "fs_tut_citt_id, fs_tut_com_id, fs_tut_indi, fs_tut_fraz_id, fs_tut_tel, fs_tut_titstd_id, "
              "fs_tut_pr1_id, fs_tut_pr2_id, fs_tut_email, fs_tut_viv "
              "FROM tb_alu_tut WHERE fs_tut_cod_id IN (SELECT fs_fam_tut_id FROM tb_alu_fam WHERE "
              "fs_fam_alu_id IN (SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_sc_id = ?))"),
          idScuola, QStringLiteral("fs_tut_cod_id"))),
      curricoli_(std::make_unique<Lettura>(
          db,
          QStringLiteral(
              "SELECT fs_sit_alu_id, fs_sit_as, fi_sit_cso_anno, fs_sit_sez, fi_sit_vltiscr, fd_sit_dt_iscr, "
              "fs_sit_fdi_id, fs_sit_prov_id, fs_sit_cso_id, fs_sit_esfin_id, fs_sit_giud_id, "
              "fs_sit_flg_Priv, "
              "fi_sit_cr_sco, fs_sit_cr_fmt, fs_sit_cla_id, fs_sit_flg_ass, fs_sit_flg_gs, fs_sit_flg_me, "
              "fs_sit_flg_act, fs_sit_gruppo, fs_sit_note, fs_sit_stax_id, fs_sit_etax_id, fs_sit_ofmt_id, "
              "fd_sit_dt_trasf, fs_sit_flg_trasf, fs_sit_sc_trasf, fs_sit_flg_dme, fs_sit_pre_scu, "
              "fs_sit_post_scu, fs_sit_ose_id, fi_sit_ore_set, fs_sit_mtra1_id, fs_sit_mtra2_id, "
              "fs_sit_att1, "
              "fs_sit_att2, fs_sit_att3, fs_sit_att4, fs_sit_att5, fs_sit_att6, fs_sit_att7, fs_sit_att8 "
              "FROM tb_alu_sit WHERE fs_sit_sc_id = ? ORDER BY fs_sit_alu_id, fs_sit_as"),
          idScuola, QStringLiteral("fs_sit_alu_id"))) {}

Letture_Scuola_Export::~Letture_Scuola_Export() = default;

platform::db::Recordset Letture_Scuola_Export::legami(const QString& idAlunno) const {
  return legami_->di(idAlunno);
}

platform::db::Recordset Letture_Scuola_Export::tutore(const QString& idTutore) const {
  QList<int> righe = tutori_->righe.value(idTutore.toUpper());
  // The first of an id given twice, as a read of that id stands on.
  if (righe.size() > 1) righe.resize(1);
  return tutori_->rs.view(righe);
}

platform::db::Recordset Letture_Scuola_Export::curricolo(const QString& idAlunno) const {
  return curricoli_->di(idAlunno);
}

QString Testo_Errore_Campo(int posizione, const QString& sub, long numero, const QString& descrizione) {
  return QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(posizione) + QStringLiteral(" della Sub ") +
         sub + QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
         QString::number(numero) + QLatin1Char('-') + descrizione;
}

Errore_Campo Mostra_Errore_Campo(platform::Ambiente& ambiente) {
  return [&ambiente](const QString& sub, int posizione, const platform::Errore& e) {
    ambiente.host().messageBox(Testo_Errore_Campo(posizione, sub, e.numero(), e.descrizione()),
                               platform::mb::Critical);
  };
}

QString Riga_Alunno(platform::Ambiente& ambiente, const platform::db::Recordset& alu, int& sostituiti,
                    const Errore_Campo& errore) {
  using M = Modo_Scrittura;
  std::optional<Memoria_Righe_Export> locale;
  Memoria_Righe_Export& memoria = memoriaRighe(ambiente, locale);
  memoria.alunno.riga(alu);
  // The fields count from 1: the line has no field 0.
  Riga_Scrittore r(QStringLiteral("Export_da_Anagrafe_Alunni"), errore, memoria.alunno, alu, 1, sostituiti);
  r.colonna(1, "fs_alu_cf", M::Obbligato);
  r.colonna(2, "fs_alu_id", M::Obbligato);
  r.colonna(3, "fs_alu_cogn", M::Obbligato);
  r.colonna(4, "fs_alu_nome", M::Obbligato);
  r.colonna(5, "fs_alu_sex", M::Obbligato);
  const QString nascita = r.testo("fs_alu_cn_id");
  r.colonna(7, "fs_alu_cn_id", M::Facoltativo);
  const Comune_Scritto comuneNascita = comune(ambiente, memoria, nascita);
  r.metti(8, comuneNascita.codice);
  r.metti(9, comuneNascita.nome);
  r.data(10, "fd_alu_dtn", M::Obbligato);
  // An optional value of VOVED's: a Null citizenship or living status is written empty.
  r.colonna(11, "fs_alu_citt_id", M::Facoltativo);
  const QVariant& statoCivile = r.valore("fs_alu_st_civ");
  r.metti(12, !statoCivile.isValid() || statoCivile.isNull() ? QStringLiteral("0")
                                                             : platform::text::valueToText(statoCivile));
  const QString residenza = r.testo("fs_alu_com_id");
  r.colonna(13, "fs_alu_com_id", M::Facoltativo);
  const Comune_Scritto comuneResidenza = comune(ambiente, memoria, residenza);
  r.metti(14, comuneResidenza.codice);
  r.metti(15, comuneResidenza.nome);
  r.colonna(16, "fs_alu_cap", M::Facoltativo);
  r.metti(17, comuneResidenza.provincia);
  r.colonna(18, "fs_alu_indi", M::Facoltativo);
  r.colonna(19, "fs_alu_fraz_id", M::Facoltativo);
  r.metti(20, frazione(ambiente, memoria, r.testo("fs_alu_fraz_id")));
  static const std::array<const char*, 9> seguenti = {"fs_alu_tel",    "fs_alu_tel2",    "fs_alu_email",
                                                       "fs_alu_gn_id",  "fs_alu_annot",   "fs_alu_medico",
                                                       "fs_alu_tel_med", "fs_alu_int_ali", "fs_alu_all_fmc"};
  for (int i = 0; i < static_cast<int>(seguenti.size()); ++i) r.colonna(21 + i, seguenti[i], M::Facoltativo);
  r.colonna(30, "fs_alu_asl_id", M::Facoltativo);
  r.metti(31, colonnaLuogo(ambiente, memoria.asl, QStringLiteral("tb_per_usl"), QStringLiteral("fs_usl_id"),
                           r.testo("fs_alu_asl_id"), QStringLiteral("fs_usl_desc")));
  r.colonna(32, "fs_alu_grs", M::Facoltativo);
  r.colonna(33, "fs_alu_rh", M::Facoltativo);
  r.colonna(34, "fs_alu_stato_id", M::Facoltativo);
  r.colonna(35, "fs_alu_stato_sogei", M::Facoltativo);
  return r.riga(36);
}

QStringList Righe_Tutori(platform::Ambiente& ambiente, const QString& idAlunno, int& sostituiti,
                         const Errore_Campo& errore, const Letture_Scuola_Export* letture) {
  using M = Modo_Scrittura;
  platform::db::Connessione& db = ambiente.connessione();
  std::optional<Memoria_Righe_Export> locale;
  Memoria_Righe_Export& memoria = memoriaRighe(ambiente, locale);
  struct Legame {
    QString tutore;
    QString dati;  // kinship digit and the three flags
  };
  std::array<std::optional<Legame>, 21> posti;
  int altri = 3;
  platform::db::Recordset fam =
      letture ? letture->legami(idAlunno)
              : db.query(QStringLiteral(
                             "SELECT fs_fam_tut_id, fi_fam_gr_par, fs_fam_flg_pp, fs_fam_flg_dom, fs_fam_com "
                             "FROM tb_alu_fam WHERE fs_fam_alu_id = ?"),
                         {idAlunno});
  Campi_Letti& campiLegame = memoria.legami;
  for (; !fam.eof(); fam.moveNext()) {
    campiLegame.riga(fam);
    // A Null kinship is another relative, a Null flag "0": the link data always hold four characters.
    const auto testoOZero = [&](const char* nome, const QString& zero) {
      const QVariant& v = campiLegame.valore(fam, nome);
      return !v.isValid() || v.isNull() ? zero : platform::text::valueToText(v);
    };
    const QString parentela = testoOZero("fi_fam_gr_par", QStringLiteral("9"));
    QString dati = parentela;
    dati += testoOZero("fs_fam_flg_pp", QStringLiteral("0"));
    dati += testoOZero("fs_fam_flg_dom", QStringLiteral("0"));
    dati += testoOZero("fs_fam_com", QStringLiteral("0"));
    int posto = altri;
    if (parentela == QLatin1String("0") || parentela == QLatin1String("1") || parentela == QLatin1String("2"))
      posto = parentela.toInt();
    else
      ++altri;
    if (posto <= 20) posti[posto] = Legame{campiLegame.testo(fam, "fs_fam_tut_id"), dati};
  }
  fam.close();

  QStringList righe;
  for (const std::optional<Legame>& l : posti) {
    if (!l) continue;
    platform::db::Recordset tut =
        letture ? letture->tutore(l->tutore)
                : db.query(QStringLiteral("SELECT * FROM tb_alu_tut WHERE fs_tut_cod_id = ?"), {l->tutore});
    if (tut.eof()) continue;
    memoria.tutore.riga(tut);
    if (memoria.tutore.testo(tut, "fs_tut_cf").isEmpty()) continue;
    Riga_Scrittore r(QStringLiteral("Export_Da_Familiari"), errore, memoria.tutore, tut, 0, sostituiti);
    r.metti(0, idAlunno);
    r.colonna(1, "fs_tut_cf", M::Facoltativo);
    r.colonna(2, "fs_tut_cogn", M::Obbligato);
    r.colonna(3, "fs_tut_nome", M::Obbligato);
    r.colonna(4, "fs_tut_sex", M::Facoltativo);
    const QString nascita = r.testo("fs_tut_cn_id");
    r.colonna(5, "fs_tut_cn_id", M::Facoltativo);
    const Comune_Scritto comuneNascita = comune(ambiente, memoria, nascita);
    r.metti(6, comuneNascita.codice);
    r.metti(7, comuneNascita.nome);
    r.data(8, "fd_tut_dtn", M::Facoltativo);
    r.colonna(9, "fs_tut_citt_id", M::Facoltativo);
    const QString residenza = r.testo("fs_tut_com_id");
    r.colonna(10, "fs_tut_com_id", M::Facoltativo);
    const Comune_Scritto comuneResidenza = comune(ambiente, memoria, residenza);
    r.metti(11, comuneResidenza.codice);
    r.metti(12, comuneResidenza.nome);
    r.colonna(13, "fs_tut_indi", M::Facoltativo);
    r.colonna(14, "fs_tut_fraz_id", M::Facoltativo);
    r.metti(15, frazione(ambiente, memoria, r.testo("fs_tut_fraz_id")));
    r.colonna(16, "fs_tut_tel", M::Facoltativo);
    r.colonna(17, "fs_tut_titstd_id", M::Facoltativo);
    r.colonna(18, "fs_tut_pr1_id", M::Facoltativo);
    r.colonna(19, "fs_tut_pr2_id", M::Facoltativo);
    r.colonna(20, "fs_tut_email", M::Facoltativo);
    r.colonna(21, "fs_tut_viv", M::Facoltativo);
    r.metti(22, l->dati);
    righe << r.riga(23);
  }
  return righe;
}

QStringList Righe_Curricolo(platform::Ambiente& ambiente, const QString& idAlunno, const QString& idScuola,
                            int& sostituiti, const Errore_Campo& errore,
                            const Letture_Scuola_Export* letture) {
  using M = Modo_Scrittura;
  std::optional<Memoria_Righe_Export> locale;
  Memoria_Righe_Export& memoria = memoriaRighe(ambiente, locale);
  platform::db::Recordset sit =
      letture ? letture->curricolo(idAlunno)
              : ambiente.connessione().query(
                    QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND "
                                   "fs_sit_sc_id = ? ORDER BY fs_sit_as"),
                    {idAlunno, idScuola});
  QStringList righe;
  for (; !sit.eof(); sit.moveNext()) {
    memoria.curricolo.riga(sit);
    if (memoria.curricolo.testo(sit, "fs_sit_cla_id").isEmpty()) continue;
    Riga_Scrittore r(QStringLiteral("Export_da_Curricolo_Alunni"), errore, memoria.curricolo, sit, 0,
                     sostituiti);
    r.metti(0, idAlunno);
    r.colonna(1, "fs_sit_as", M::Facoltativo);
    r.metti(2, r.testo("fi_sit_cso_anno").trimmed());
    r.metti(3, r.testo("fs_sit_sez").trimmed());
    r.colonna(4, "fi_sit_vltiscr", M::Facoltativo);
    r.data(5, "fd_sit_dt_iscr", M::Facoltativo);
    r.colonna(6, "fs_sit_fdi_id", M::Facoltativo);
    r.colonna(7, "fs_sit_prov_id", M::Facoltativo);
    r.colonna(8, "fs_sit_cso_id", M::Facoltativo);
    r.colonna(9, "fs_sit_esfin_id", M::Facoltativo);
    r.colonna(10, "fs_sit_giud_id", M::Facoltativo);
    r.colonna(11, "fs_sit_flg_Priv", M::Facoltativo);
    r.colonna(12, "fi_sit_cr_sco", M::Facoltativo);
    r.colonna(13, "fs_sit_cr_fmt", M::Facoltativo);
    // 14 to 20: the exemptions travel only from other sources.
    r.colonna(21, "fs_sit_cla_id", M::Facoltativo);
    r.colonna(22, "fs_sit_flg_ass", M::Facoltativo);
    r.colonna(23, "fs_sit_flg_gs", M::Facoltativo);
    r.colonna(24, "fs_sit_flg_me", M::Facoltativo);
    r.colonna(25, "fs_sit_flg_act", M::Facoltativo);
    r.colonna(26, "fs_sit_gruppo", M::Facoltativo);
    r.colonna(27, "fs_sit_note", M::Facoltativo);
    r.colonna(28, "fs_sit_stax_id", M::Facoltativo);
    r.colonna(29, "fs_sit_etax_id", M::Facoltativo);
    r.colonna(30, "fs_sit_ofmt_id", M::Facoltativo);
    r.data(31, "fd_sit_dt_trasf", M::Facoltativo);
    r.colonna(32, "fs_sit_flg_trasf", M::Facoltativo);
    r.colonna(33, "fs_sit_sc_trasf", M::Facoltativo);
    r.colonna(34, "fs_sit_flg_dme", M::Facoltativo);
    r.colonna(35, "fs_sit_pre_scu", M::Facoltativo);
    r.colonna(36, "fs_sit_post_scu", M::Facoltativo);
    r.colonna(37, "fs_sit_ose_id", M::Facoltativo);
    r.colonna(38, "fi_sit_ore_set", M::Facoltativo);
    r.colonna(39, "fs_sit_mtra1_id", M::Facoltativo);
    r.colonna(40, "fs_sit_mtra2_id", M::Facoltativo);
    static const std::array<const char*, 8> attivita = {"fs_sit_att1", "fs_sit_att2", "fs_sit_att3",
                                                        "fs_sit_att4", "fs_sit_att5", "fs_sit_att6",
                                                        "fs_sit_att7", "fs_sit_att8"};
    for (int i = 1; i <= 8; ++i) r.colonna(40 + i, attivita[i - 1], M::Facoltativo);
    r.metti(49,
            colonnaLuogo(ambiente, memoria.corsi, QStringLiteral("tb_alu_cso"), QStringLiteral("fs_cso_id"),
                         r.testo("fs_sit_cso_id"), QStringLiteral("fs_cso_desc")));
    righe << r.riga(50);
  }
  return righe;
}

}  // namespace exchange::students
