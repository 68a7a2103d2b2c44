#include "payroll/tfr_details/generazione_tfr.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QSet>
#include <bit>
#include <cstdio>

namespace payroll::tfr_details {

namespace {

const QString kTitoloGenerazione = QStringLiteral("GENERAZIONE DETTAGLI PER TFR");

QDate dataGenerazione(const QString& testo) {
  return platform::text::dateOfText(testo);
}

QString progressivoTfr(int numero) {
  return QString::number(numero).rightJustified(4, QLatin1Char('0'));
}

// The key of a detail row as the generation searches and writes it, without its number.
QVariantList chiaveTfr(const QString& dipendente, const QString& aa, const QString& mm,
                       const QString& Sc_Elab) {
  return {dipendente, aa, mm, Sc_Elab};
}

const QString kDoveChiaveTfr = QStringLiteral(
    "fs_triv_cnl_idk = ? AND fs_triv_annok = ? AND fs_triv_mesek = ? AND fs_triv_istl_k = ? AND "
    "fs_triv_row_i = 'U' AND fs_triv_id = '0001'");

QString testoDataTabella(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  try {
    return shell::Data_Da_Valore(v);
  } catch (const platform::Errore&) {
    return {};
  }
}

}  // namespace

int Giorni_Effettivi(const QString& Ser_Util, int ggp_C_Eff) {
  if (Ser_Util == QLatin1String("N")) return 0;
  return ggp_C_Eff >= 15 ? 30 : ggp_C_Eff;
}

namespace {

// The columns of a new row, in the order they are written, with the values every new row sets alike
// and the places of those each row sets.
struct Schema_Riga_Tfr {
  QStringList colonne;
  QVariantList fisse;
  qsizetype cnl_idk, annok, mesek, istl_k, prog, ini, end, gg, sgg, ore, sore, liv_id, sc_id, ser_utl, inter,
      ass_wa, ass_tfr, ass, sti, iis, t_sti, t_iis, rdpcia;
  // Where each of the listing's columns is.
  std::array<qsizetype, std::size(Colonne_Prospetto_Tfr)> prospetto{};
  // The places of the values each row sets (the amounts among them), in the order the INSERT binds
  // them; the others are the same for every row and are written in the statement's text.
  QList<qsizetype> proprie;
};

const Schema_Riga_Tfr& schemaRiga() {
  static const Schema_Riga_Tfr schema = [] {
    QVariantMap f;
    f[QStringLiteral("fs_triv_id")] = QStringLiteral("0001");
    f[QStringLiteral("fs_triv_row_i")] = QStringLiteral("U");
    for (const char* c : {"fi_triv_n_anni", "fi_triv_n_mesi", "fi_triv_liq", "fi_triv_iclc"})
      f[QString::fromLatin1(c)] = 0;
    for (const char* c :
         {"fdc_triv_imp_d",  "fdc_triv_riv_d",  "fdc_triv_is_d",   "fdc_triv_pir_d",  "fdc_triv_air_d",
          "fdc_triv_imp_s",  "fdc_triv_riv_s",  "fdc_triv_is_s",   "fdc_triv_pir_s",  "fdc_triv_air_s",
          "fdc_triv_pist",   "fdc_triv_det_d",  "fdc_triv_det_s",  "fdc_triv_ant",    "fdc_triv_qfp_d",
          "fdc_triv_qfp_s",  "fdc_triv_al_irp", "fdc_triv_al_med", "fdc_triv_netto",  "fdc_triv_sca_i",
          "fdc_triv_m_rf",   "fdc_triv_ant_ir", "fdc_triv_ant_pe", "fdc_triv_ret_ut", "fdc_triv_impos",
          "fdc_triv_riap_d", "fdc_triv_riap_s", "fdc_triv_isp_d",  "fdc_triv_isp_s",  "fdc_triv_isap_d",
          "fdc_triv_isap_s", "fdc_triv_imp1_d", "fdc_triv_imp1_s", "fdc_triv_altro",  "fdc_triv_rdpcia",
          "fdc_triv_sti",    "fdc_triv_iis",    "fdc_triv_t_sti",  "fdc_triv_t_iis"})
      f[QString::fromLatin1(c)] = 0.0;
    f[QStringLiteral("fs_triv_anno_lt")] = QStringLiteral("");
    f[QStringLiteral("fs_triv_mese_lt")] = QStringLiteral("12");
    f[QStringLiteral("fs_triv_tip_rap")] = QStringLiteral("0000");
    // The columns each row sets.
    for (const char* c :
         {"fs_triv_cnl_idk", "fs_triv_annok", "fs_triv_mesek", "fs_triv_istl_k", "fs_triv_prog",
          "fd_triv_ini", "fd_triv_end", "fi_triv_gg", "fi_triv_sgg", "fdc_triv_ore", "fdc_triv_sore",
          "fs_triv_liv_id", "fs_triv_sc_id", "fs_triv_ser_utl", "fs_triv_inter", "fs_triv_ASS_WA",
          "fs_triv_ass_tfr", "fs_triv_ass"})
      f[QString::fromLatin1(c)] = QVariant();
    Schema_Riga_Tfr r;
    r.colonne = f.keys();
    r.fisse = f.values();
    const auto posto = [&r](const char* c) { return r.colonne.indexOf(QString::fromLatin1(c)); };
    r.cnl_idk = posto("fs_triv_cnl_idk");
    r.annok = posto("fs_triv_annok");
    r.mesek = posto("fs_triv_mesek");
    r.istl_k = posto("fs_triv_istl_k");
    r.prog = posto("fs_triv_prog");
    r.ini = posto("fd_triv_ini");
    r.end = posto("fd_triv_end");
    r.gg = posto("fi_triv_gg");
    r.sgg = posto("fi_triv_sgg");
    r.ore = posto("fdc_triv_ore");
    r.sore = posto("fdc_triv_sore");
    r.liv_id = posto("fs_triv_liv_id");
    r.sc_id = posto("fs_triv_sc_id");
    r.ser_utl = posto("fs_triv_ser_utl");
    r.inter = posto("fs_triv_inter");
    r.ass_wa = posto("fs_triv_ASS_WA");
    r.ass_tfr = posto("fs_triv_ass_tfr");
    r.ass = posto("fs_triv_ass");
    r.sti = posto("fdc_triv_sti");
    r.iis = posto("fdc_triv_iis");
    r.t_sti = posto("fdc_triv_t_sti");
    r.t_iis = posto("fdc_triv_t_iis");
    r.rdpcia = posto("fdc_triv_rdpcia");
    for (std::size_t i = 0; i < r.prospetto.size(); ++i) r.prospetto[i] = posto(Colonne_Prospetto_Tfr[i]);
    for (qsizetype i = 0; i < r.fisse.size(); ++i)
      if (!r.fisse.at(i).isValid()) r.proprie << i;
    r.proprie << r.sti << r.iis << r.t_sti << r.t_iis << r.rdpcia;
    return r;
  }();
  return schema;
}

// A value every new row sets alike as it is written in the INSERT's text: it stores what binding it
// stores (a real stays a real, a text a text).
QString letteraleFisso(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QString:
      return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
             QLatin1Char('\'');
    case QMetaType::Int: return QString::number(v.toInt());
    case QMetaType::Double: {
      QString testo = QString::number(v.toDouble(), 'g', 17);
      if (!testo.contains(QLatin1Char('.')) && !testo.contains(QLatin1Char('e')))
        testo += QStringLiteral(".0");
      return testo;
    }
    default:
      throw platform::Errore(platform::codici::ErroriNelComando,
                             QStringLiteral("Valore fisso del dettaglio TFR non scrivibile nel comando"));
  }
}

// The INSERT of a new row: the values each row sets bound in the order of Schema_Riga_Tfr::proprie,
// then the row's id; the others written in its text.
QString comandoNuovaRiga() {
  const Schema_Riga_Tfr& schema = schemaRiga();
  QStringList colonne;
  QStringList valori;
  for (const qsizetype i : schema.proprie) {
    colonne << schema.colonne.at(i);
    valori << QStringLiteral("?");
  }
  colonne << QStringLiteral("fi_triv_id");
  valori << QStringLiteral("?");
  for (qsizetype i = 0; i < schema.colonne.size(); ++i)
    if (!schema.proprie.contains(i)) {
      colonne << schema.colonne.at(i);
      valori << letteraleFisso(schema.fisse.at(i));
    }
  return QStringLiteral("INSERT INTO tb_sti_tfr_triv (") + colonne.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES (") + valori.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// A text as it is written: a null text binds as Null, and the host's readers expect empty text in
// every text column.
QVariant testoScritto(const QString& testo) {
  return testo.isNull() ? QVariant(QStringLiteral("")) : QVariant(testo);
}

// Sets into `r` (the values of a row in the order of schemaRiga(), its fixed ones already there) the
// values each new row sets; the amounts are left as they are. `inizio`: the segment's first day, as
// the caller has it already.
void compilaNuovaRiga(QVariantList& r, platform::Ambiente& ambiente, const QString& dipendente,
                      const Segmento_Tfr& s, const QDate& inizio, const Paga_Mese& paga,
                      const QString& Ser_Util, const QString& Sc_Elab, const QString& Prog_s) {
  const Schema_Riga_Tfr& c = schemaRiga();
  QVariant* v = r.data();
  const QString anno = s.Dt_I.right(4);
  v[c.cnl_idk] = testoScritto(dipendente);
  v[c.annok] = testoScritto(anno);
  v[c.mesek] = testoScritto(s.Dt_I.mid(3, 2));
  v[c.istl_k] = testoScritto(Sc_Elab);
  v[c.prog] = testoScritto(Prog_s);
  v[c.ini] = inizio;
  v[c.end] = dataGenerazione(s.Dt_F);
  v[c.gg] = s.ggp;
  v[c.sgg] = s.GG_M;
  // Without a qualification there are no reference hours: both are stored as 0.
  v[c.ore] = paga.Ore_Rif ? platform::text::roundDecimal(paga.Ore, 2) : 0.0;
  v[c.sore] = double(paga.Ore_Rif.value_or(0));
  v[c.liv_id] = testoScritto(s.Serv.mid(10, 10).trimmed());
  v[c.sc_id] = testoScritto(s.Serv.left(10).trimmed());
  v[c.ser_utl] = testoScritto(Ser_Util);
  v[c.inter] = testoScritto(s.Ser_Inter);
  v[c.ass_wa] = testoScritto(s.Cod_Ass);
  if (s.Cod_Ass.isEmpty()) {
    v[c.ass_tfr] = QStringLiteral("0");
    v[c.ass] = QStringLiteral("0000");
  } else {
    QString tfr;
    QString ass;
    Leggi_Id_Assenza_Tfr(ambiente, anno, QStringLiteral("01"), s.Cod_Ass, tfr, ass);
    v[c.ass_tfr] = testoScritto(tfr);
    v[c.ass] = testoScritto(ass);
  }
}

// The values of a new row in the order of schemaRiga(), amounts at zero.
QVariantList valoriNuovaRiga(platform::Ambiente& ambiente, const QString& dipendente, const Segmento_Tfr& s,
                             const Paga_Mese& paga, const QString& Ser_Util, const QString& Sc_Elab,
                             const QString& Prog_s) {
  QVariantList r = schemaRiga().fisse;
  compilaNuovaRiga(r, ambiente, dipendente, s, dataGenerazione(s.Dt_I), paga, Ser_Util, Sc_Elab, Prog_s);
  return r;
}

// The amounts of a row (Aggiorna_Rec_Tfr), each rounded to its column's decimals; fdc_triv_rdpcia
// only with `Incl_Ria` (else 0).
Importi_Tfr importiTfr(double STI, double Iis, double Ria, int ggp_C_Eff, int ggm_C, const QString& Srv_Util,
                       bool Incl_Ria) {
  const double eff = Giorni_Effettivi(Srv_Util, ggp_C_Eff);
  return {platform::text::roundDecimal(eff * STI / ggm_C, 2),
          platform::text::roundDecimal(eff * Iis / ggm_C, 2),
          platform::text::roundDecimal(STI / 360 * eff, 2), platform::text::roundDecimal(Iis / 360 * eff, 2),
          Incl_Ria ? platform::text::roundDecimal(eff * Ria / ggm_C, 2) : 0.0};
}

}  // namespace

QVariantMap Nuova_Riga_Tfr(platform::Ambiente& ambiente, const QString& dipendente, const Segmento_Tfr& s,
                           const Paga_Mese& paga, const QString& Ser_Util, const QString& Sc_Elab,
                           const QString& Prog_s) {
  const QStringList& colonne = schemaRiga().colonne;
  const QVariantList valori = valoriNuovaRiga(ambiente, dipendente, s, paga, Ser_Util, Sc_Elab, Prog_s);
  QVariantMap r;
  for (qsizetype i = 0; i < colonne.size(); ++i) r.insert(colonne.at(i), valori.at(i));
  return r;
}

QVariantMap Importi_Riga_Tfr(double STI, double Iis, double Ria, int ggp_C_Eff, int ggm_C,
                             const QString& Srv_Util, bool Incl_Ria) {
  const Importi_Tfr i = importiTfr(STI, Iis, Ria, ggp_C_Eff, ggm_C, Srv_Util, Incl_Ria);
  QVariantMap importi;
  importi[QStringLiteral("fdc_triv_sti")] = i.sti;
  importi[QStringLiteral("fdc_triv_iis")] = i.iis;
  importi[QStringLiteral("fdc_triv_t_sti")] = i.t_sti;
  importi[QStringLiteral("fdc_triv_t_iis")] = i.t_iis;
  if (Incl_Ria) importi[QStringLiteral("fdc_triv_rdpcia")] = i.rdpcia;
  return importi;
}

namespace {

// The first and last years of the segments (not empty).
std::pair<QString, QString> anniSegmenti(const std::vector<Segmento_Tfr>& segmenti) {
  QString primo = segmenti.front().Dt_I.right(4);
  QString ultimo = primo;
  for (const Segmento_Tfr& s : segmenti) {
    const QString anno = s.Dt_I.right(4);
    if (anno < primo) primo = anno;
    if (anno > ultimo) ultimo = anno;
  }
  return {primo, ultimo};
}

}  // namespace

Generazione_Tfr::Generazione_Tfr(platform::Ambiente& ambiente, const Opzioni_Tfr& opzioni,
                                 const QString& Sc_Elab, Uscita_Riga riga)
    : ambiente_(ambiente), opzioni_(opzioni), Sc_Elab_(Sc_Elab), riga_(std::move(riga)), tabelle_(ambiente) {}

void Generazione_Tfr::Inizia_Lotto(bool bloccato) {
  bloccato_ = bloccato;
  ++lotto_;
  ultimoId_.reset();
}

bool Generazione_Tfr::letturaValida(int lotto) const {
  return bloccato_ && lotto == lotto_ && ambiente_.connessione().inTransaction();
}

bool Generazione_Tfr::Genera_Dipendente(const Dipendente_Tfr& dipendente,
                                        const std::vector<Segmento_Tfr>& segmenti, Giorni_Malattia Gg_a,
                                        const std::vector<int>& risposte) {
  dipendente_ = dipendente;
  try {
    tabelle_.Dipendente(dipendente.id);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Stipendio_Personale"), e);
  }
  leggiEsistenti(segmenti);
  // The school's rows read for the questions stay only while every employee's rows are taken from
  // them and kept as they are written.
  if (!daDomande_ && !segmenti.empty()) domande_.reset();
  risposte_ = risposte;
  int GG_Conteggiati = 0;
  bool avanti = true;
  try {
    for (std::size_t i = 0; i < segmenti.size() && avanti; ++i) {
      const Segmento_Tfr& s = segmenti[i];
      if (s.Azzera_Conteggiati) GG_Conteggiati = 0;
      avanti = Genera_Rec_Tfr(s, i, GG_Conteggiati, Gg_a);
    }
  } catch (...) {
    domande_.reset();
    daDomande_ = false;
    throw;
  }
  riponiEsistenti();
  return avanti;
}

void Generazione_Tfr::leggiEsistenti(const std::vector<Segmento_Tfr>& segmenti) {
  esistenti_.clear();
  lottoEsistenti_.reset();
  daDomande_ = false;
  if (opzioni_.Simula || segmenti.empty() || !letturaValida(lotto_)) return;
  if (righeDalleDomande(segmenti) || leggiRigheDipendente(segmenti)) lottoEsistenti_ = lotto_;
}

std::optional<Generazione_Tfr::Stato_Dati> Generazione_Tfr::statoDati() {
  platform::db::Connessione& c = ambiente_.connessione();
  if (c.backend() != platform::db::Backend::Sqlite) return std::nullopt;
  try {
    platform::db::Recordset rs =
        c.query(QStringLiteral("SELECT data_version, total_changes() FROM pragma_data_version"));
    if (rs.eof() || rs.valueAt(0).isNull() || rs.valueAt(1).isNull()) return std::nullopt;
    // This connection's changes other than the run's own.
    return Stato_Dati{rs.valueAt(0).toLongLong(), rs.valueAt(1).toLongLong() - modificheProprie_};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool Generazione_Tfr::righeDalleDomande(const std::vector<Segmento_Tfr>& segmenti) {
  if (!domande_ || !domande_->versione) return false;
  const auto [primo, ultimo] = anniSegmenti(segmenti);
  if (primo < domande_->primo || ultimo > domande_->ultimo) return false;
  // Once for each chunk, which holds the write lock: the engine's data version changes with every
  // commit of another connection, and this connection has changed no row but the run's own.
  if (lottoDomande_ != lotto_) {
    if (statoDati() != domande_->versione) {
      domande_.reset();
      return false;
    }
    lottoDomande_ = lotto_;
  }
  esistenti_ = domande_->righe.value(chiaveDomande());
  daDomande_ = true;
  return true;
}

void Generazione_Tfr::riponiEsistenti() {
  if (!daDomande_) return;
  daDomande_ = false;
  if (!domande_) return;
  // The rows written since they were taken are among them only while the chunk that read them is open.
  if (lottoEsistenti_ && letturaValida(*lottoEsistenti_))
    domande_->righe.insert(chiaveDomande(), esistenti_);
  else
    domande_.reset();
}

QString Generazione_Tfr::chiaveDomande() const {
  return domande_ && domande_->piega ? platform::text::foldAscii(dipendente_.id) : dipendente_.id;
}

void Generazione_Tfr::aggiungiRigaEsistente(const platform::db::Recordset& rs, int da,
                                            QHash<QString, Righe_Mese>& righe) {
  Riga_Esistente r;
  r.prog = rs.valueAt(da + 2).toString();
  r.numero = r.prog.trimmed().toInt();
  r.inizio = testoDataTabella(rs.valueAt(da + 3));
  r.fine = testoDataTabella(rs.valueAt(da + 4));
  righe[rs.valueAt(da).toString() + rs.valueAt(da + 1).toString()].append(std::move(r));
}

bool Generazione_Tfr::leggiRigheDipendente(const std::vector<Segmento_Tfr>& segmenti) {
  esistenti_.clear();
  const auto [primo, ultimo] = anniSegmenti(segmenti);
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT fs_triv_annok, fs_triv_mesek, fs_triv_prog, fd_triv_ini, fd_triv_end FROM "
            "tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND fs_triv_istl_k = ? AND fs_triv_row_i = 'U' "
            "AND fs_triv_id = '0001' AND fs_triv_annok >= ? AND fs_triv_annok <= ? ORDER BY "
            "fs_triv_annok, fs_triv_mesek, fs_triv_prog"),
        {dipendente_.id, Sc_Elab_, primo, ultimo});
    for (; !rs.eof(); rs.moveNext()) aggiungiRigaEsistente(rs, 0, esistenti_);
    return true;
  } catch (const std::exception&) {
    // Each month reads its own rows, and meets the error there.
    esistenti_.clear();
    return false;
  }
}

const QHash<QString, Generazione_Tfr::Righe_Mese>* Generazione_Tfr::righeDaChiedere(
    const std::vector<Segmento_Tfr>& segmenti) {
  const auto [primo, ultimo] = anniSegmenti(segmenti);
  if (!domande_ || primo < domande_->primo || ultimo > domande_->ultimo) {
    const output::Confronto_Colonne confronto =
        output::Confronto_Delle_Chiavi(ambiente_, QStringLiteral("tb_sti_tfr_triv"), {"fs_triv_cnl_idk"});
    Esistenti_Scuola letti;
    bool lette = confronto.confronto != output::Confronto_Chiave::Nessuno && confronto.intere == 0;
    if (lette) {
      letti.primo = domande_ ? std::min(primo, domande_->primo) : primo;
      letti.ultimo = domande_ ? std::max(ultimo, domande_->ultimo) : ultimo;
      letti.piega = confronto.confronto == output::Confronto_Chiave::Piegato;
      // Before the rows: a later commit of another connection gives a later version.
      letti.versione = statoDati();
      try {
        platform::db::Recordset rs = ambiente_.connessione().query(
            QStringLiteral(
                "SELECT fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_prog, fd_triv_ini, "
                "fd_triv_end FROM tb_sti_tfr_triv WHERE fs_triv_istl_k = ? AND fs_triv_row_i = 'U' "
                "AND fs_triv_id = '0001' AND fs_triv_annok >= ? AND fs_triv_annok <= ? ORDER BY "
                "fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_prog"),
            {Sc_Elab_, letti.primo, letti.ultimo});
        QString dipendente;
        QHash<QString, Righe_Mese>* suoi = nullptr;
        for (; !rs.eof(); rs.moveNext()) {
          const QString id = rs.valueAt(0).toString();
          if (!suoi || id != dipendente) {
            dipendente = id;
            suoi = &letti.righe[letti.piega ? platform::text::foldAscii(id) : id];
          }
          aggiungiRigaEsistente(rs, 1, *suoi);
        }
      } catch (const std::exception&) {
        lette = false;
      }
    }
    if (!lette) {
      domande_.reset();
      return leggiRigheDipendente(segmenti) ? &esistenti_ : nullptr;
    }
    domande_ = std::move(letti);
    lottoDomande_.reset();
  }
  static const QHash<QString, Righe_Mese> nessuna;
  const auto suoi = domande_->righe.constFind(chiaveDomande());
  return suoi == domande_->righe.constEnd() ? &nessuna : &*suoi;
}

Generazione_Tfr::Righe_Mese* Generazione_Tfr::righeMese(const QString& aa, const QString& mm) {
  if (!lottoEsistenti_ || !letturaValida(*lottoEsistenti_)) return nullptr;
  return &esistenti_[aa + mm];
}

int Generazione_Tfr::chiediAggiornamento(const Segmento_Tfr& s) {
  return ambiente_.host().messageBox(QStringLiteral("Per il Sig. ") + dipendente_.Nominativo +
                                         QStringLiteral(" esiste già un servizio, dal ") + s.Dt_I +
                                         QStringLiteral(" al ") + s.Dt_F + QStringLiteral(" su ") +
                                         s.Serv.left(10) + QStringLiteral(".") + shell::ACapo +
                                         QStringLiteral("Vuoi aggiornarlo ?"),
                                     platform::mb::YesNoCancel, QStringLiteral("Servizio Esistente"));
}

std::vector<int> Generazione_Tfr::Chiedi_Esistenti(const Dipendente_Tfr& dipendente,
                                                   const std::vector<Segmento_Tfr>& segmenti) {
  std::vector<int> risposte(segmenti.size(), 0);
  if (opzioni_.Simula || opzioni_.Aggiorna || segmenti.empty()) return risposte;
  dipendente_ = dipendente;
  lottoEsistenti_.reset();
  const QHash<QString, Righe_Mese>* righe = righeDaChiedere(segmenti);
  if (!righe) return risposte;
  // A period is found stored when a row of the table has it, or when an earlier segment of his has
  // the same one (two services over the same days): that segment's row is written first.
  std::vector<std::size_t> stored;
  QSet<QString> periodi;
  for (std::size_t i = 0; i < segmenti.size(); ++i) {
    const Segmento_Tfr& s = segmenti[i];
    const QString periodo = s.Dt_I + s.Dt_F;
    bool trovato = periodi.contains(periodo);
    periodi.insert(periodo);
    if (!trovato) {
      const auto mese = righe->constFind(s.Dt_I.right(4) + s.Dt_I.mid(3, 2));
      if (mese == righe->constEnd()) continue;
      for (const Riga_Esistente& r : *mese)
        if (r.inizio == s.Dt_I && r.fine == s.Dt_F) {
          trovato = true;
          break;
        }
    }
    if (trovato) stored.push_back(i);
  }
  esistenti_.clear();
  if (stored.empty()) return risposte;
  if (Prima_Di_Chiedere) Prima_Di_Chiedere();
  for (const std::size_t i : stored) {
    risposte[i] = chiediAggiornamento(segmenti[i]);
    if (risposte[i] == platform::mb::Cancel) break;
  }
  return risposte;
}

bool Generazione_Tfr::Genera_Rec_Tfr(const Segmento_Tfr& s, std::size_t indice, int& GG_Conteggiati,
                                     Giorni_Malattia& Gg_a) {
  const QDate inizio = dataGenerazione(s.Dt_I);
  const QString aa = s.Dt_I.right(4);
  const QString mm = s.Dt_I.mid(3, 2);
  const QString Ser_Util = GG_Conteggiati >= 15 || s.GG_M < 15 ? QStringLiteral("N") : QStringLiteral("S");
  const int ggm_C = 30;
  int ggp_C_Eff = s.ggp;
  if (GG_Conteggiati + ggp_C_Eff > 30) {
    ggp_C_Eff = 30 - GG_Conteggiati;
  } else if (GG_Conteggiati + ggp_C_Eff < 30 && mm == QLatin1String("02") &&
             GG_Conteggiati + ggp_C_Eff == Giorni_Del_Mese(2, inizio.year())) {
    ggp_C_Eff = 30 - GG_Conteggiati;
  }
  GG_Conteggiati += ggp_C_Eff;

  Paga_Mese paga;
  try {
    paga = tabelle_.Calcola(inizio.year(), inizio.month(), s.Serv, opzioni_.Incl_Ria);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Calcola_Retrib_Lorda_Mensile_Rap_a_Ore"), e);
  }
  if (!paga.Ore_Rif &&
      output::memo_letture(ambiente_).primaVolta(QStringLiteral("TFR QUALIFICA|") + dipendente_.id))
    ambiente_.host().messageBox(
        QStringLiteral("Attenzione, per il dipendente <") + dipendente_.Nominativo +
            QStringLiteral("> il servizio dal ") + s.Inizio_Servizio +
            QStringLiteral(" non ha la qualifica retributiva: gli importi del TFR sono "
                           "posti a zero."),
        platform::mb::Information, kTitoloGenerazione);
  double STI = paga.Stipendio;
  double Iis = paga.IndInt;
  double Ria = paga.ImpRia;
  int G_m = 0;
  if (s.Con_Assegni == QLatin1String("N")) {
    STI = Iis = Ria = 0;
  } else {
    const int chiaveMese = inizio.year() * 100 + inizio.month();
    const int malattia = Gg_a.value(chiaveMese, 0);
    if (malattia > 0 && opzioni_.Incl_Ria) {
      G_m = malattia;
      if (opzioni_.Riduci_CIA) {
        Ria = Ria - Ria / 30 * G_m;
        Gg_a[chiaveMese] = 0;
      }
    }
  }

  Riga_Prospetto linea;
  linea.STI = STI;
  linea.Iis = Iis;
  linea.Ria = Ria;
  linea.ggp = ggp_C_Eff;
  linea.ggM = ggm_C;
  linea.Util = Ser_Util;
  linea.Simula = opzioni_.Simula;
  linea.Dip = dipendente_.id;
  linea.aa = aa;
  linea.mm = mm;
  linea.Scuola = s.Serv.left(10);
  linea.Scuola_Elab = Sc_Elab_;
  linea.G_m = G_m;

  // The stored rows of the month: the one of the same period, or the last number used.
  int numero = 0;
  bool trovata = false;
  // Read inside a chunk that holds the write lock: the last number stays as read until the row is written.
  const int lottoLettura = lotto_;
  Righe_Mese* mese = opzioni_.Simula ? nullptr : righeMese(aa, mm);
  if (mese) {
    for (const Riga_Esistente& r : *mese) {
      numero = r.numero;
      if (r.inizio == s.Dt_I && r.fine == s.Dt_F) {
        trovata = true;
        break;
      }
    }
  } else
    try {
      platform::db::Recordset rs = ambiente_.connessione().query(
          QStringLiteral("SELECT fs_triv_prog, fd_triv_ini, fd_triv_end FROM tb_sti_tfr_triv WHERE ") +
              kDoveChiaveTfr + QStringLiteral(" ORDER BY fs_triv_prog"),
          chiaveTfr(dipendente_.id, aa, mm, Sc_Elab_));
      for (; !rs.eof(); rs.moveNext()) {
        numero = rs.value(0).toString().trimmed().toInt();
        if (!opzioni_.Simula && testoDataTabella(rs.value(1)) == s.Dt_I &&
            testoDataTabella(rs.value(2)) == s.Dt_F) {
          trovata = true;
          break;
        }
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Genera_Rec_Tfr"), e);
      if (!opzioni_.Simula) nonScritta(s);
      return true;
    }

  if (trovata) {
    bool aggiorna = opzioni_.Aggiorna;
    if (!aggiorna) {
      int risposta = indice < risposte_.size() ? risposte_[indice] : 0;
      // A period stored meanwhile by another workstation is asked about here.
      if (risposta == 0) {
        if (Prima_Di_Chiedere) Prima_Di_Chiedere();
        risposta = chiediAggiornamento(s);
      }
      if (risposta == platform::mb::Cancel) return false;
      aggiorna = risposta == platform::mb::Yes;
    }
    const QString Prog_s = progressivoTfr(numero);
    if (aggiorna && !aggiornaTrovata(aa, mm, Prog_s, STI, Iis, Ria, ggp_C_Eff, Ser_Util)) {
      nonScritta(s);
      return true;
    }
    linea.Pro = Prog_s;
    riga_(linea);
    return true;
  }

  // A new row.
  if (opzioni_.Simula) {
    ++numero;
    if (numero > 9999) {
      ambiente_.host().messageBox(
          QStringLiteral("Per il Sig. ") + dipendente_.Nominativo + QStringLiteral(" il mese ") + mm +
              QLatin1Char('/') + aa + QStringLiteral(" ha già 9999 dettagli TFR: il periodo dal ") + s.Dt_I +
              QStringLiteral(" al ") + s.Dt_F + QStringLiteral(" non è stato generato."),
          platform::mb::Information, kTitoloGenerazione);
      return true;
    }
    linea.Pro = progressivoTfr(numero);
    try {
      linea.Riga = Nuova_Riga_Tfr(ambiente_, dipendente_.id, s, paga, Ser_Util, Sc_Elab_, linea.Pro);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("New_Rec_Tfr"), e);
    }
    riga_(linea);
    return true;
  }
  if (!scriviNuova(s, inizio, paga, Ser_Util, STI, Iis, Ria, ggp_C_Eff, numero,
                   mese || letturaValida(lottoLettura), mese, linea.Valori)) {
    nonScritta(s);
    return true;
  }
  linea.Pro = progressivoTfr(numero);
  linea.Scritta = true;
  riga_(linea);
  return true;
}

void Generazione_Tfr::nonScritta(const Segmento_Tfr& s) {
  Righe_Non_Scritte << dipendente_.Nominativo + QStringLiteral(" ") + s.Dt_I.mid(3, 2) + QLatin1Char('/') +
                           s.Dt_I.right(4) + QStringLiteral(" (dal ") + s.Dt_I + QStringLiteral(" al ") +
                           s.Dt_F + QLatin1Char(')');
}

bool Generazione_Tfr::scriviNuova(const Segmento_Tfr& s, const QDate& inizio, const Paga_Mese& paga,
                                  const QString& Ser_Util, double STI, double Iis, double Ria, int ggp_C_Eff,
                                  int& numero, bool numeroLetto, Righe_Mese* mese,
                                  Valori_Prospetto& scritta) {
  const QString aa = s.Dt_I.right(4);
  const QString mm = s.Dt_I.mid(3, 2);
  platform::db::Connessione& c = ambiente_.connessione();
  bool pieno = false;
  try {
    // Inside a locked chunk the row's one write is its INSERT, and a statement that fails is undone by
    // the engine alone, leaving the chunk's transaction as it was: a savepoint would only journal the
    // row's pages a second time. Without the lock the row is checked after its INSERT, so it has one.
    std::optional<platform::db::TransactionScope> scope;
    if (!mese) scope.emplace(c);
    platform::db::Recordset rs;
    if (numeroLetto) {
      // The rows of the month were read inside this chunk: their last number is the highest.
      ++numero;
    } else {
      rs = c.query(QStringLiteral("SELECT MAX(fs_triv_prog) FROM tb_sti_tfr_triv WHERE ") + kDoveChiaveTfr,
                   chiaveTfr(dipendente_.id, aa, mm, Sc_Elab_));
      numero = (rs.eof() ? 0 : rs.value(0).toString().trimmed().toInt()) + 1;
      rs.close();
    }
    if (numero > 9999) {
      pieno = true;
    } else {
      const QString Prog_s = progressivoTfr(numero);
      const Schema_Riga_Tfr& schema = schemaRiga();
      // One list of values for the run's rows, each row setting every value that is not fixed: the
      // fixed ones are not copied for every row.
      QVariantList& valori = valoriNuova_;
      if (valori.isEmpty()) valori = schema.fisse;
      compilaNuovaRiga(valori, ambiente_, dipendente_.id, s, inizio, paga, Ser_Util, Sc_Elab_, Prog_s);
      // The amounts at zero (their fixed value) unless the period counts with its pay.
      const Importi_Tfr importi = Ser_Util == QLatin1String("S") && s.Con_Assegni == QLatin1String("S")
                                      ? importiUtili(STI, Iis, Ria, ggp_C_Eff)
                                      : Importi_Tfr{};
      QVariant* v = valori.data();
      v[schema.sti] = importi.sti;
      v[schema.iis] = importi.iis;
      v[schema.t_sti] = importi.t_sti;
      v[schema.t_iis] = importi.t_iis;
      v[schema.rdpcia] = importi.rdpcia;
      if (!ultimoId_ || !letturaValida(lotto_)) {
        rs = c.query(QStringLiteral("SELECT MAX(fi_triv_id) FROM tb_sti_tfr_triv"));
        ultimoId_ = rs.eof() ? 0 : rs.value(0).toLongLong();
        rs.close();
      }
      const qint64 id = *ultimoId_ + 1;
      // Every new row sets the same columns: the statement is made once for the run.
      if (!inserisci_.isValid()) {
        inserisci_ = c.prepare(comandoNuovaRiga());
        legatiNuova_.resize(schema.proprie.size() + 1);
      }
      for (qsizetype k = 0; k < schema.proprie.size(); ++k) legatiNuova_[k] = valori.at(schema.proprie.at(k));
      legatiNuova_.last() = id;
      const auto giaScritto = [&Prog_s] {
        return platform::Errore(
            platform::codici::VincoloViolato,
            QStringLiteral("Il dettaglio TFR n. ") + Prog_s +
                QStringLiteral(" è stato scritto nel frattempo da un'altra elaborazione"));
      };
      // The month's rows kept for the chunk answer for the table: the lock keeps every other run out.
      qsizetype posto = 0;
      if (mese) {
        for (; posto < mese->size(); ++posto) {
          const int confronto = QString::compare(mese->at(posto).prog, Prog_s, Qt::CaseInsensitive);
          if (confronto == 0) throw giaScritto();
          if (confronto > 0) break;
        }
      }
      modificheProprie_ += inserisci_.execute(legatiNuova_);
      if (!mese) {
        // Another run may have taken the same number meanwhile.
        QVariantList numerata = chiaveTfr(dipendente_.id, aa, mm, Sc_Elab_);
        numerata << Prog_s;
        rs = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE ") + kDoveChiaveTfr +
                         QStringLiteral(" AND fs_triv_prog = ?"),
                     numerata);
        const int stessi = rs.eof() ? 0 : rs.value(0).toInt();
        rs.close();
        if (stessi > 1) throw giaScritto();
      }
      if (scope) scope->commit();
      ultimoId_ = id;
      if (mese) mese->insert(posto, Riga_Esistente{Prog_s, numero, s.Dt_I, s.Dt_F});
      for (std::size_t k = 0; k < scritta.size(); ++k) scritta[k] = valori.at(schema.prospetto[k]);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("New_Rec_Tfr"), e);
    return false;
  }
  if (pieno) {
    ambiente_.host().messageBox(
        QStringLiteral("Per il Sig. ") + dipendente_.Nominativo + QStringLiteral(" il mese ") + mm +
            QLatin1Char('/') + aa + QStringLiteral(" ha già 9999 dettagli TFR: il periodo dal ") + s.Dt_I +
            QStringLiteral(" al ") + s.Dt_F + QStringLiteral(" non è stato generato."),
        platform::mb::Information, kTitoloGenerazione);
    return false;
  }
  ++PrRiga;
  return true;
}

Importi_Tfr Generazione_Tfr::importiUtili(double STI, double Iis, double Ria, int ggp_C_Eff) {
  // The same pay over the same days as the row before (the months of a service) gives its amounts.
  const std::array<quint64, 3> paga{std::bit_cast<quint64>(STI), std::bit_cast<quint64>(Iis),
                                    std::bit_cast<quint64>(Ria)};
  if (!ultimiImporti_ || ultimiImporti_->paga != paga || ultimiImporti_->giorni != ggp_C_Eff)
    ultimiImporti_ = Importi_Fatti{
        paga, ggp_C_Eff, importiTfr(STI, Iis, Ria, ggp_C_Eff, 30, QStringLiteral("S"), opzioni_.Incl_Ria)};
  return ultimiImporti_->importi;
}

bool Generazione_Tfr::aggiornaTrovata(const QString& aa, const QString& mm, const QString& Prog_s, double STI,
                                      double Iis, double Ria, int ggp_C_Eff, const QString& Ser_Util) {
  platform::db::Connessione& c = ambiente_.connessione();
  try {
    platform::db::TransactionScope scope(c);
    const QVariantMap importi = Importi_Riga_Tfr(STI, Iis, Ria, ggp_C_Eff, 30, Ser_Util, opzioni_.Incl_Ria);
    QStringList assegna;
    QVariantList valori;
    for (auto it = importi.cbegin(); it != importi.cend(); ++it) {
      assegna << it.key() + QStringLiteral(" = ?");
      valori << it.value();
    }
    valori << chiaveTfr(dipendente_.id, aa, mm, Sc_Elab_) << Prog_s;
    const int cambiate =
        c.execute(QStringLiteral("UPDATE tb_sti_tfr_triv SET ") + assegna.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE ") + kDoveChiaveTfr + QStringLiteral(" AND fs_triv_prog = ?"),
                  valori);
    modificheProprie_ += cambiate;
    if (cambiate != 1)
      throw platform::Errore(platform::codici::NessunRecordCorrente,
                             QStringLiteral("Dettaglio TFR non trovato"));
    scope.commit();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Aggiorna_Rec_Tfr"), e);
    return false;
  }
  return true;
}

}  // namespace payroll::tfr_details
