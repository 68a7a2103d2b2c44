#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

#include <cmath>

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

// The code under which the payroll knows the employee stored with a zero-padded code: the monthly
// returns find him only by padding it with zeros.
const QString Codice_Breve = QStringLiteral("9999");
const QString Codice_Completo = QStringLiteral("009999");

}  // namespace

void generaInvii(Contesto& c) {
  if (!c.opzioni.denunceMensili) return;
  Casuale x = c.flusso(405);
  const int anno = c.opzioni.annoScolastico;

  // The pay structures that the DMA treats apart: the past periods' declarations (V1).
  static const std::pair<const char*, const char*> strutture[] = {
      {"9001", "ARRETRATI ANNO 2006"},
      {"9002", "ARRETRATI GENNAIO 2007"},
      {"9003", "ARRETRATI FEBBRAIO-DICEMBRE 2007"},
      {"9004", "ARRETRATI GENNAIO 2008"},
      {"9005", "ARRETRATI FEBBRAIO 2008"},
      {"9006", "CONGUAGLIO GENNAIO 2008"},
      {"9007", "CONGUAGLIO ANNO 2006"},
      {"9008", "CONGUAGLIO ANNO 2007"},
      {"9301", "PERIODI PREGRESSI APRILE-GIUGNO 2008"},
      {"9302", "PERIODI PREGRESSI LUGLIO-DICEMBRE 2008"},
      {"9303", "PERIODI PREGRESSI GENNAIO 2009"},
      {"9304", "PERIODI PREGRESSI FEBBRAIO 2009"},
      {"9305", "PERIODI PREGRESSI MARZO 2009"},
      {"9306", "PERIODI PREGRESSI APRILE 2009"},
      {"9307", "PERIODI PREGRESSI MAGGIO 2009"}};
  for (const auto& [id, descrizione] : strutture)
    c.inserisci(QStringLiteral("tb_sti_stru_liq"),
                {{QStringLiteral("fs_strl_id"), QString::fromLatin1(id)},
                 {QStringLiteral("fs_strl_des"), QString::fromLatin1(descrizione)}});

  // The liquidations of ordinary pay that the Modello 770 and the monthly returns count, beside
  // the ordinary instalment that the payroll area made.
  static const std::pair<const char*, const char*> liquidazioni[] = {{"0005", "RATA ARRETRATI"},
                                                                     {"0009", "SUPPLENZE BREVI"},
                                                                     {"0010", "TREDICESIMA MENSILITA'"},
                                                                     {"0011", "CONGUAGLIO CONTRATTUALE"}};
  for (const auto& [id, descrizione] : liquidazioni)
    c.inserisci(QStringLiteral("tb_sti_liq"), {{QStringLiteral("fs_liq_id"), QString::fromLatin1(id)},
                                               {QStringLiteral("fs_liq_des"), QString::fromLatin1(descrizione)}});

  // A municipality that the registry keeps without its cadastral code.
  c.inserisci(QStringLiteral("tb_usr_comuni"), {{QStringLiteral("fs_comuni_id"), QStringLiteral("0099")},
                                                {QStringLiteral("fs_comuni_desc"), QStringLiteral("PIETRALUNGA")},
                                                {QStringLiteral("fs_comuni_pr"), QStringLiteral("PG")},
                                                {QStringLiteral("fs_comuni_cap"), QStringLiteral("06026")},
                                                {QStringLiteral("fs_comuni_codcat"), QVariant()},
                                                {QStringLiteral("fs_comuni_sta_id"), QStringLiteral("100")}});

  // The two Espero funds, each with its quota in two periods: the school year before the demo's
  // and the one from then on. INPDAP knows a fund by a number: the DMA writes it in numeric fields.
  struct Fondo {
    int id;
    const char* descrizione;
    double fissa;
    const char* inpdap;
    double quote[2];
  };
  static const Fondo fondi[] = {{1, "FONDO ESPERO - PERSONALE DELLA SCUOLA", 1.000, "0000001", {2.000, 2.500}},
                                {2, "FONDO ESPERO - ADESIONE CONTRATTUALE", 0.000, "0000002", {1.000, 1.500}}};
  for (const Fondo& f : fondi) {
    c.inserisci(QStringLiteral("tb_per_fondo"), {{QStringLiteral("fi_fondo_id"), f.id},
                                                 {QStringLiteral("fs_fondo_desc"), QString::fromLatin1(f.descrizione)},
                                                 {QStringLiteral("fi_perc_Fissa_dip"), f.fissa},
                                                 {QStringLiteral("fs_codice_inpdap"), QString::fromLatin1(f.inpdap)}});
    c.inserisci(QStringLiteral("tb_per_quo_fdl"), {{QStringLiteral("fi_fondo_id"), f.id},
                                                   {QStringLiteral("fd_data_ini_val"), QDate(anno - 5, 1, 1)},
                                                   {QStringLiteral("fd_data_fin_val"), QDate(anno - 1, 8, 31)},
                                                   {QStringLiteral("fdc_perc_quota_f"), f.quote[0]}});
    c.inserisci(QStringLiteral("tb_per_quo_fdl"), {{QStringLiteral("fi_fondo_id"), f.id},
                                                   {QStringLiteral("fd_data_ini_val"), QDate(anno - 1, 9, 1)},
                                                   {QStringLiteral("fd_data_fin_val"), QDate(anno + 5, 12, 31)},
                                                   {QStringLiteral("fdc_perc_quota_f"), f.quote[1]}});
  }
  // Some permanent staff have joined a fund.
  int iscritti = 0;
  for (const Dipendente& d : c.personale) {
    if (!d.diRuolo || d.estraneo || iscritti >= 6) continue;
    if (!x.probabilita(0.3)) continue;
    c.inserisci(QStringLiteral("tb_per_isc_fon"),
                {{QStringLiteral("fs_scol_dip_id"), d.id},
                 {QStringLiteral("fi_fondo_id"), 1 + iscritti % 2},
                 {QStringLiteral("fd_data_adesione"), QDate(anno - 1 - x.intero(0, 4), 1 + x.intero(0, 11), 1)},
                 {QStringLiteral("fi_perc_var_dip"), double(x.intero(0, 2))}});
    ++iscritti;
  }

  // An employee stored with a zero-padded code, whose pay summaries the payroll keeps under the
  // short one.
  const Persona p = nuovaPersona(x, QDate(anno - 55, 1, 1), QDate(anno - 30, 12, 31));
  inserisciDipendente(
      c, Codice_Completo, p, false,
      {{QStringLiteral("fs_dip_cod_inps"), QStringLiteral("5%1").arg(x.intero(100000000, 999999999))},
       {QStringLiteral("fs_dip_cod_liq"), QStringLiteral("02")},
       {QStringLiteral("fs_dip_qual_assic"), QStringLiteral("1")}});

  QString scuola;
  {
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (!rs.eof()) scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }
  const Dipendente breve{Codice_Breve, false, false, true, p.sesso, p.nascita};
  for (const int a : {anno - 1, anno}) {
    for (int mese = 1; mese <= 12; ++mese) {
      const double lordo = centesimi(1650.0 + x.intero(0, 20000) / 100.0);
      riepilogoMensile(c, x, breve, a, mese, scuola, QStringLiteral("1"), lordo);
      // The INPS contributions withholding of the month.
      ritenutaRiepilogo(
          c,
          {Codice_Breve, QString::number(a), QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0')), scuola,
           QStringLiteral("1")},
          QStringLiteral("0002"), lordo, 0.0, 2.5, 0.0, centesimi(lordo * 0.025));
    }
  }

  generaValoriInvii(c, x, scuola);
  generaInviiXml(c);
  generaCompensiAccessori(c);
  generaInvii770(c);
}

}  // namespace voved::demo
