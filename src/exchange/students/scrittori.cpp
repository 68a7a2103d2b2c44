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

namespace exchange::students {

namespace {

// How a column goes into its position.
enum class Modo_Scrittura {
  Obbligato,  // a Null is an error of the position
  Facoltativo,  // a Null gives an empty position
};

class Riga_Scrittore {
 public:
  Riga_Scrittore(const QString& sub, const Errore_Campo& errore) : sub_(sub), errore_(errore) {}

  void metti(int posizione, const QString& valore) {
    if (static_cast<int>(campi_.size()) <= posizione) campi_.resize(posizione + 1);
    campi_[posizione] = valore;
  }
  void colonna(int posizione, const platform::db::Recordset& rs, const QString& nome, Modo_Scrittura modo) {
    const QVariant v = rs.value(nome);
    if (v.isNull()) {
      if (modo == Modo_Scrittura::Obbligato && errore_)
        errore_(sub_, posizione, platform::Errore(platform::codici::UsoNonValidoNull));
      metti(posizione, QString());
      return;
    }
    metti(posizione, platform::text::valueToText(v));
  }
  void data(int posizione, const platform::db::Recordset& rs, const QString& nome, Modo_Scrittura modo) {
    const QVariant v = rs.value(nome);
    QDate d = v.toDate();
    if (!d.isValid()) d = v.toDateTime().date();
    if (v.isNull() || !d.isValid()) {
      if (modo == Modo_Scrittura::Obbligato && errore_)
        errore_(sub_, posizione, platform::Errore(platform::codici::UsoNonValidoNull));
      metti(posizione, QString());
      return;
    }
    metti(posizione, platform::text::formatDate(d));
  }
  QString riga(int campi, int& sostituiti) {
    campi_.resize(campi);
    return Riga_Delimitata::unisciPuliti(campi_, Br, sostituiti);
  }

 private:
  QString sub_;
  const Errore_Campo& errore_;
  QStringList campi_;
};

// One column of a place, "" when the id has no row or the column is Null.
QString colonnaLuogo(platform::Ambiente& ambiente, const QString& tabella, const QString& chiave, const QString& id,
                     const QString& colonna) {
  if (id.isEmpty()) return QString();
  const output::Lettura_Codice l =
      output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, {chiave}, {id}, {colonna}, true, true);
  return l.completa() ? l.testo(0) : QString();
}

// The cadastral code, the name and the province of a municipality, each "" when the id has no row
// or the column is Null; read once for the three.
struct Comune_Scritto {
  QString codice, nome, provincia;
};

Comune_Scritto comune(platform::Ambiente& ambiente, const QString& id) {
  if (id.isEmpty()) return {};
  static const QStringList colonne{QStringLiteral("fs_comuni_codcat"), QStringLiteral("fs_comuni_desc"),
                                   QStringLiteral("fs_comuni_pr")};
  const output::Lettura_Codice l =
      output::memo_letture(ambiente).leggi(ambiente.connessione(), QStringLiteral("tb_usr_comuni"),
                                           {QStringLiteral("fs_comuni_id")}, {id}, colonne, true, true);
  const auto testo = [&l](int k) { return l.numeroErrore(k) == 0 ? l.testo(k) : QString(); };
  return {testo(0), testo(1), testo(2)};
}

QString frazione(platform::Ambiente& ambiente, const QString& id) {
  return colonnaLuogo(ambiente, QStringLiteral("tb_usr_fraz"), QStringLiteral("fs_fraz_id"), id,
                      QStringLiteral("fs_fraz_desc"));
}

QString testoColonna(const platform::db::Recordset& rs, const QString& nome) {
  return platform::text::valueToText(rs.value(nome));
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
              "SELECT * FROM tb_alu_tut WHERE fs_tut_cod_id IN (SELECT fs_fam_tut_id FROM tb_alu_fam WHERE "
              "fs_fam_alu_id IN (SELECT fs_alu_id FROM tb_alu_alunni WHERE fs_alu_sc_id = ?))"),
          idScuola, QStringLiteral("fs_tut_cod_id"))),
      curricoli_(std::make_unique<Lettura>(
          db,
          QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_sc_id = ? ORDER BY fs_sit_alu_id, fs_sit_as"),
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
  Riga_Scrittore r(QStringLiteral("Export_da_Anagrafe_Alunni"), errore);
  r.metti(0, QString());  // the fields count from 1
  r.colonna(1, alu, QStringLiteral("fs_alu_cf"), M::Obbligato);
  r.colonna(2, alu, QStringLiteral("fs_alu_id"), M::Obbligato);
  r.colonna(3, alu, QStringLiteral("fs_alu_cogn"), M::Obbligato);
  r.colonna(4, alu, QStringLiteral("fs_alu_nome"), M::Obbligato);
  r.colonna(5, alu, QStringLiteral("fs_alu_sex"), M::Obbligato);
  const QString nascita = testoColonna(alu, QStringLiteral("fs_alu_cn_id"));
  r.colonna(7, alu, QStringLiteral("fs_alu_cn_id"), M::Facoltativo);
  const Comune_Scritto comuneNascita = comune(ambiente, nascita);
  r.metti(8, comuneNascita.codice);
  r.metti(9, comuneNascita.nome);
  r.data(10, alu, QStringLiteral("fd_alu_dtn"), M::Obbligato);
  // An optional value of VOVED's: a Null citizenship or living status is written empty.
  r.colonna(11, alu, QStringLiteral("fs_alu_citt_id"), M::Facoltativo);
  r.metti(12, alu.isNull(QStringLiteral("fs_alu_st_civ")) ? QStringLiteral("0")
                                                           : testoColonna(alu, QStringLiteral("fs_alu_st_civ")));
  const QString residenza = testoColonna(alu, QStringLiteral("fs_alu_com_id"));
  r.colonna(13, alu, QStringLiteral("fs_alu_com_id"), M::Facoltativo);
  const Comune_Scritto comuneResidenza = comune(ambiente, residenza);
  r.metti(14, comuneResidenza.codice);
  r.metti(15, comuneResidenza.nome);
  r.colonna(16, alu, QStringLiteral("fs_alu_cap"), M::Facoltativo);
  r.metti(17, comuneResidenza.provincia);
  r.colonna(18, alu, QStringLiteral("fs_alu_indi"), M::Facoltativo);
  r.colonna(19, alu, QStringLiteral("fs_alu_fraz_id"), M::Facoltativo);
  r.metti(20, frazione(ambiente, testoColonna(alu, QStringLiteral("fs_alu_fraz_id"))));
  static const std::array<const char*, 9> seguenti = {"fs_alu_tel",    "fs_alu_tel2",    "fs_alu_email",
                                                       "fs_alu_gn_id",  "fs_alu_annot",   "fs_alu_medico",
                                                       "fs_alu_tel_med", "fs_alu_int_ali", "fs_alu_all_fmc"};
  for (int i = 0; i < static_cast<int>(seguenti.size()); ++i)
    r.colonna(21 + i, alu, QString::fromLatin1(seguenti[i]), M::Facoltativo);
  r.colonna(30, alu, QStringLiteral("fs_alu_asl_id"), M::Facoltativo);
  r.metti(31, colonnaLuogo(ambiente, QStringLiteral("tb_per_usl"), QStringLiteral("fs_usl_id"),
                           testoColonna(alu, QStringLiteral("fs_alu_asl_id")), QStringLiteral("fs_usl_desc")));
  r.colonna(32, alu, QStringLiteral("fs_alu_grs"), M::Facoltativo);
  r.colonna(33, alu, QStringLiteral("fs_alu_rh"), M::Facoltativo);
  r.colonna(34, alu, QStringLiteral("fs_alu_stato_id"), M::Facoltativo);
  r.colonna(35, alu, QStringLiteral("fs_alu_stato_sogei"), M::Facoltativo);
  QString riga = r.riga(36, sostituiti);
  return riga.mid(1);  // without the empty field 0
}

QStringList Righe_Tutori(platform::Ambiente& ambiente, const QString& idAlunno, int& sostituiti,
                         const Errore_Campo& errore, const Letture_Scuola_Export* letture) {
  using M = Modo_Scrittura;
  platform::db::Connessione& db = ambiente.connessione();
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
  for (; !fam.eof(); fam.moveNext()) {
    // A Null kinship is another relative, a Null flag "0": the link data always hold four characters.
    const QString parentela = fam.isNull(QStringLiteral("fi_fam_gr_par"))
                                  ? QStringLiteral("9")
                                  : testoColonna(fam, QStringLiteral("fi_fam_gr_par"));
    QString dati = parentela;
    static const QString flag[3] = {QStringLiteral("fs_fam_flg_pp"), QStringLiteral("fs_fam_flg_dom"),
                                    QStringLiteral("fs_fam_com")};
    for (const QString& nome : flag) dati += fam.isNull(nome) ? QStringLiteral("0") : testoColonna(fam, nome);
    int posto = altri;
    if (parentela == QLatin1String("0") || parentela == QLatin1String("1") || parentela == QLatin1String("2"))
      posto = parentela.toInt();
    else
      ++altri;
    if (posto <= 20) posti[posto] = Legame{testoColonna(fam, QStringLiteral("fs_fam_tut_id")), dati};
  }
  fam.close();

  QStringList righe;
  for (const std::optional<Legame>& l : posti) {
    if (!l) continue;
    platform::db::Recordset tut =
        letture ? letture->tutore(l->tutore)
                : db.query(QStringLiteral("SELECT * FROM tb_alu_tut WHERE fs_tut_cod_id = ?"), {l->tutore});
    if (tut.eof() || testoColonna(tut, QStringLiteral("fs_tut_cf")).isEmpty()) continue;
    Riga_Scrittore r(QStringLiteral("Export_Da_Familiari"), errore);
    r.metti(0, idAlunno);
    r.colonna(1, tut, QStringLiteral("fs_tut_cf"), M::Facoltativo);
    r.colonna(2, tut, QStringLiteral("fs_tut_cogn"), M::Obbligato);
    r.colonna(3, tut, QStringLiteral("fs_tut_nome"), M::Obbligato);
    r.colonna(4, tut, QStringLiteral("fs_tut_sex"), M::Facoltativo);
    const QString nascita = testoColonna(tut, QStringLiteral("fs_tut_cn_id"));
    r.colonna(5, tut, QStringLiteral("fs_tut_cn_id"), M::Facoltativo);
    const Comune_Scritto comuneNascita = comune(ambiente, nascita);
    r.metti(6, comuneNascita.codice);
    r.metti(7, comuneNascita.nome);
    r.data(8, tut, QStringLiteral("fd_tut_dtn"), M::Facoltativo);
    r.colonna(9, tut, QStringLiteral("fs_tut_citt_id"), M::Facoltativo);
    const QString residenza = testoColonna(tut, QStringLiteral("fs_tut_com_id"));
    r.colonna(10, tut, QStringLiteral("fs_tut_com_id"), M::Facoltativo);
    const Comune_Scritto comuneResidenza = comune(ambiente, residenza);
    r.metti(11, comuneResidenza.codice);
    r.metti(12, comuneResidenza.nome);
    r.colonna(13, tut, QStringLiteral("fs_tut_indi"), M::Facoltativo);
    r.colonna(14, tut, QStringLiteral("fs_tut_fraz_id"), M::Facoltativo);
    r.metti(15, frazione(ambiente, testoColonna(tut, QStringLiteral("fs_tut_fraz_id"))));
    r.colonna(16, tut, QStringLiteral("fs_tut_tel"), M::Facoltativo);
    r.colonna(17, tut, QStringLiteral("fs_tut_titstd_id"), M::Facoltativo);
    r.colonna(18, tut, QStringLiteral("fs_tut_pr1_id"), M::Facoltativo);
    r.colonna(19, tut, QStringLiteral("fs_tut_pr2_id"), M::Facoltativo);
    r.colonna(20, tut, QStringLiteral("fs_tut_email"), M::Facoltativo);
    r.colonna(21, tut, QStringLiteral("fs_tut_viv"), M::Facoltativo);
    r.metti(22, l->dati);
    righe << r.riga(23, sostituiti);
  }
  return righe;
}

QStringList Righe_Curricolo(platform::Ambiente& ambiente, const QString& idAlunno, const QString& idScuola,
                            int& sostituiti, const Errore_Campo& errore,
                            const Letture_Scuola_Export* letture) {
  using M = Modo_Scrittura;
  platform::db::Recordset sit =
      letture ? letture->curricolo(idAlunno)
              : ambiente.connessione().query(
                    QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND "
                                   "fs_sit_sc_id = ? ORDER BY fs_sit_as"),
                    {idAlunno, idScuola});
  QStringList righe;
  for (; !sit.eof(); sit.moveNext()) {
    if (testoColonna(sit, QStringLiteral("fs_sit_cla_id")).isEmpty()) continue;
    Riga_Scrittore r(QStringLiteral("Export_da_Curricolo_Alunni"), errore);
    r.metti(0, idAlunno);
    r.colonna(1, sit, QStringLiteral("fs_sit_as"), M::Facoltativo);
    r.metti(2, testoColonna(sit, QStringLiteral("fi_sit_cso_anno")).trimmed());
    r.metti(3, testoColonna(sit, QStringLiteral("fs_sit_sez")).trimmed());
    r.colonna(4, sit, QStringLiteral("fi_sit_vltiscr"), M::Facoltativo);
    r.data(5, sit, QStringLiteral("fd_sit_dt_iscr"), M::Facoltativo);
    r.colonna(6, sit, QStringLiteral("fs_sit_fdi_id"), M::Facoltativo);
    r.colonna(7, sit, QStringLiteral("fs_sit_prov_id"), M::Facoltativo);
    r.colonna(8, sit, QStringLiteral("fs_sit_cso_id"), M::Facoltativo);
    r.colonna(9, sit, QStringLiteral("fs_sit_esfin_id"), M::Facoltativo);
    r.colonna(10, sit, QStringLiteral("fs_sit_giud_id"), M::Facoltativo);
    r.colonna(11, sit, QStringLiteral("fs_sit_flg_Priv"), M::Facoltativo);
    r.colonna(12, sit, QStringLiteral("fi_sit_cr_sco"), M::Facoltativo);
    r.colonna(13, sit, QStringLiteral("fs_sit_cr_fmt"), M::Facoltativo);
    // 14 to 20: the exemptions travel only from other sources.
    r.colonna(21, sit, QStringLiteral("fs_sit_cla_id"), M::Facoltativo);
    r.colonna(22, sit, QStringLiteral("fs_sit_flg_ass"), M::Facoltativo);
    r.colonna(23, sit, QStringLiteral("fs_sit_flg_gs"), M::Facoltativo);
    r.colonna(24, sit, QStringLiteral("fs_sit_flg_me"), M::Facoltativo);
    r.colonna(25, sit, QStringLiteral("fs_sit_flg_act"), M::Facoltativo);
    r.colonna(26, sit, QStringLiteral("fs_sit_gruppo"), M::Facoltativo);
    r.colonna(27, sit, QStringLiteral("fs_sit_note"), M::Facoltativo);
    r.colonna(28, sit, QStringLiteral("fs_sit_stax_id"), M::Facoltativo);
    r.colonna(29, sit, QStringLiteral("fs_sit_etax_id"), M::Facoltativo);
    r.colonna(30, sit, QStringLiteral("fs_sit_ofmt_id"), M::Facoltativo);
    r.data(31, sit, QStringLiteral("fd_sit_dt_trasf"), M::Facoltativo);
    r.colonna(32, sit, QStringLiteral("fs_sit_flg_trasf"), M::Facoltativo);
    r.colonna(33, sit, QStringLiteral("fs_sit_sc_trasf"), M::Facoltativo);
    r.colonna(34, sit, QStringLiteral("fs_sit_flg_dme"), M::Facoltativo);
    r.colonna(35, sit, QStringLiteral("fs_sit_pre_scu"), M::Facoltativo);
    r.colonna(36, sit, QStringLiteral("fs_sit_post_scu"), M::Facoltativo);
    r.colonna(37, sit, QStringLiteral("fs_sit_ose_id"), M::Facoltativo);
    r.colonna(38, sit, QStringLiteral("fi_sit_ore_set"), M::Facoltativo);
    r.colonna(39, sit, QStringLiteral("fs_sit_mtra1_id"), M::Facoltativo);
    r.colonna(40, sit, QStringLiteral("fs_sit_mtra2_id"), M::Facoltativo);
    static const std::array<QString, 8> attivita = {
        QStringLiteral("fs_sit_att1"), QStringLiteral("fs_sit_att2"), QStringLiteral("fs_sit_att3"),
        QStringLiteral("fs_sit_att4"), QStringLiteral("fs_sit_att5"), QStringLiteral("fs_sit_att6"),
        QStringLiteral("fs_sit_att7"), QStringLiteral("fs_sit_att8")};
    for (int i = 1; i <= 8; ++i) r.colonna(40 + i, sit, attivita[i - 1], M::Facoltativo);
    r.metti(49, colonnaLuogo(ambiente, QStringLiteral("tb_alu_cso"), QStringLiteral("fs_cso_id"),
                             testoColonna(sit, QStringLiteral("fs_sit_cso_id")), QStringLiteral("fs_cso_desc")));
    righe << r.riga(50, sostituiti);
  }
  return righe;
}

}  // namespace exchange::students
