/*
 * Fills the payroll tables behind the TFR returns with demo rows, first the amounts and codes that
 * depend on pay levels, staff and absence types, then a few invented employees whose services and
 * absences hit the awkward cases. The pay levels are read once at the start, and their order sets
 * the amounts and picks the levels the invented staff use. The levels, the staff list and the
 * absence-type codes must therefore be in place before generaDettagliTfr runs. Its helpers each
 * write one row through the Contesto, except for the lookup that guards tables other areas may
 * also fill.
 */
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace voved::demo {

namespace {

// Passed to c.flusso to obtain this area's random draws; generaDisoccupazione passes 451, so the
// two stay on different numbers.
constexpr std::uint64_t Flusso_Dettagli_Tfr = 440;

// Rounds to whole cents, halves away from zero. The IVC of April for the fourth level is 5.0 +
// 0.35 * 3, stored as 6.05.
double centTfr(double valore) {
  return std::round(valore * 100.0) / 100.0;
}

// True when the query yields at least one row. The values bind to the question marks in the order
// given, so the list must follow the order of the conditions in the SQL.
bool esisteTfr(Contesto& c, const QString& sql, const QVariantList& valori) {
  return !c.connessione.query(sql, valori).eof();
}

// Writes one employee under a fixed id, without looking for an existing row, so the id must still
// be free. The birthplace is the comune "0001" for everyone created here.
void dipendenteTfr(Contesto& c, const QString& id, const char* cognome, const char* nome, char sesso,
                   const QDate& nascita, bool docente) {
  const Persona p = personaFissa(QString::fromUtf8(cognome), QString::fromUtf8(nome), QLatin1Char(sesso),
                                 nascita, comuneDemo("0001"));
  // The columns from anagraficaDipendente are appended to these six, so a column added here must
  // not also come from there.
  c.inserisci(QStringLiteral("tb_cnl_dip"),
              QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), id},
                                              {QStringLiteral("fs_dip_cogn"), p.cognome},
                                              {QStringLiteral("fs_dip_nome"), p.nome},
                                              {QStringLiteral("fs_dip_doc_ata"), docente ? "D" : "A"},
                                              {QStringLiteral("fs_dip_estr_amm"), "N"},
                                              {QStringLiteral("fs_dip_sosp"), "0"}} +
                  anagraficaDipendente(p));
}

// Writes one service period. An invalid end date means the service is still open and an empty
// level means no qualification; both are stored as null. The flag cattedra sets two columns in
// opposite senses: true gives fs_scol_doc_ata "0" and fs_scol_catted "1".
void servizioTfr(Contesto& c, const QString& dip, int prog, const QDate& da, const QDate& a,
                 const QString& scuola, const QString& livello, double ore, bool cattedra = false) {
  // The school year follows from the start date alone, with September as its first month: a start
  // on 16 September 2023 gives 2023/2024, and so does one on 3 March 2024.
  const int as = da.month() >= 9 ? da.year() : da.year() - 1;
  // The progressive number is padded to six digits, 1 becoming "000001", so that text order equals
  // numeric order.
  c.inserisci(QStringLiteral("tb_per_scol"),
              {{QStringLiteral("fs_scol_dip_id"), dip},
               {QStringLiteral("fs_scol_prog"), QStringLiteral("%1").arg(prog, 6, 10, QLatin1Char('0'))},
               {QStringLiteral("fs_scol_anno1"), QString::number(as)},
               {QStringLiteral("fs_scol_anno2"), QString::number(as + 1)},
               {QStringLiteral("fd_scol_ini"), da},
               {QStringLiteral("fd_scol_end"), a.isValid() ? QVariant(a) : QVariant()},
               {QStringLiteral("fs_scol_sc_serv"), scuola},
               {QStringLiteral("fs_scol_doc_ata"), cattedra ? "0" : "1"},
               {QStringLiteral("fs_scol_cat"), "N01"},
               {QStringLiteral("fs_scol_liv"), livello.isEmpty() ? QVariant() : QVariant(livello)},
               {QStringLiteral("fs_scol_catted"), cattedra ? "1" : "0"},
               {QStringLiteral("fn_scol_ore_cont"), ore},
               {QStringLiteral("fn_scol_ore_comp"), 0}});
}

// Splits an absence into bands of days, each with its pay percentage; the third band is always
// zero. Nothing checks the split against the dates, so the caller must pass gg1 and gg2 that add
// up to the days from da to a, both included.
void assenzaDettagliTfr(Contesto& c, const QString& dip, const QDate& da, const QDate& a, const QString& tipo,
                        const QString& totale, int gg1, double perc1, int gg2, double perc2) {
  c.inserisci(QStringLiteral("tb_per_assdip"), {{QStringLiteral("fs_assdip_dip_id"), dip},
                                                {QStringLiteral("fd_assdip_dt_ini"), da},
                                                {QStringLiteral("fd_assdip_dt_end"), a},
                                                {QStringLiteral("fs_assdip_assen"), tipo},
                                                {QStringLiteral("fs_assdip_tot_ass"), totale},
                                                {QStringLiteral("fi_assdip_gg1"), gg1},
                                                {QStringLiteral("fn_assdip_perc1"), perc1},
                                                {QStringLiteral("fi_assdip_gg2"), gg2},
                                                {QStringLiteral("fn_assdip_perc2"), perc2},
                                                {QStringLiteral("fi_assdip_gg3"), 0},
                                                {QStringLiteral("fn_assdip_perc3"), 0},
                                                {QStringLiteral("fi_assdip_inv_rag"), 0},
                                                {QStringLiteral("fi_assdip_comp_acc"), 0},
                                                {QStringLiteral("fs_assdip_sc"), "0"}});
}

}  // namespace

// Rows for IVC, CIA and absence codes are written only where missing. Personal salaries, the
// invented staff and the stored rows are inserted without a check, so this expects to run once on
// a given database.
void generaDettagliTfr(Contesto& c) {
  Casuale x = c.flusso(Flusso_Dettagli_Tfr);
  // The first calendar year of the school year, which runs from September of anno into anno + 1.
  const int anno = c.opzioni.annoScolastico;
  QStringList livelli;
  {
    // The levels of the pay tables, as the returns' area reads them, whatever staff other areas add.
    platform::db::Recordset rs = c.connessione.query(QStringLiteral(
        "SELECT fs_liv_id FROM tb_cnl_cod_liv WHERE length(fs_liv_id) = 2 ORDER BY fs_liv_id"));
    // The position in this sorted list matters later: it scales the IVC and CIA amounts, and the
    // last entry is the level left without CIA.
    for (; !rs.eof(); rs.moveNext()) livelli << rs.text(QStringLiteral("fs_liv_id"));
  }
  // The IVC of April and July 2010, which every later month takes.
  for (qsizetype i = 0; i < livelli.size(); ++i)
    for (const char* mese : {"04", "07"})
      if (!esisteTfr(
              c,
              QStringLiteral("SELECT 1 FROM tb_sti_ivc WHERE fs_ivc_anno = '2010' AND fs_ivc_mese = ? AND "
                             "fs_ivc_liv_id = ?"),
              {QString::fromLatin1(mese), livelli.at(i)}))
        c.inserisci(
            QStringLiteral("tb_sti_ivc"),
            {{QStringLiteral("fs_ivc_anno"), "2010"},
             {QStringLiteral("fs_ivc_mese"), QString::fromLatin1(mese)},
             {QStringLiteral("fs_ivc_liv_id"), livelli.at(i)},
             {QStringLiteral("fdc_ivc_imp"), centTfr((mese[1] == '4' ? 5.0 : 9.5) + 0.35 * double(i))}});
  // The CIA ("0063") of the school year's two calendar years for every level but the last, which
  // has none; rows already there (another area's) are kept.
  for (qsizetype i = 0; i + 1 < livelli.size(); ++i)
    for (int a : {anno, anno + 1})
      for (int m = 1; m <= 12; ++m) {
        // Two digits, as the column stores them: with "1" instead of "01" the lookup below would
        // miss existing rows.
        const QString mese = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        // generaDisoccupazione also writes item "0063" for anno; where its rows are already
        // present, their amounts stay.
        if (esisteTfr(
                c,
                QStringLiteral("SELECT 1 FROM tb_sti_ca_tivr WHERE fs_tivr_liv_id = ? AND fs_tivr_anno = ? "
                               "AND fs_tivr_mese = ? AND fs_tivr_vret_id = '0063'"),
                {livelli.at(i), QString::number(a), mese}))
          continue;
        // The amount grows with the level's position and is the same in all months: 60.00 for the
        // first level, 69.00 for the third.
        c.inserisci(QStringLiteral("tb_sti_ca_tivr"),
                    {{QStringLiteral("fs_tivr_liv_id"), livelli.at(i)},
                     {QStringLiteral("fs_tivr_anno"), QString::number(a)},
                     {QStringLiteral("fs_tivr_mese"), mese},
                     {QStringLiteral("fs_tivr_vret_id"), "0063"},
                     {QStringLiteral("fdc_tivr_imp"), centTfr(60.0 + 4.5 * double(i))}});
      }
  // Personal salaries for one in three of the staff records, from the school year's first day; the others
  // take the initial salary of their level.
  const qsizetype base = std::min<qsizetype>(c.dipendenti.size(), 60 * std::max(1, c.opzioni.scala));
  // With a scale of 1 and at least 60 staff this takes positions 0, 3, up to 57, so 20 records;
  // staff beyond the cap get none. Each record uses two draws, first imp1 and then imp4, so an
  // extra draw in between would shift the salaries that follow. A first draw of 250000 gives
  // 21500.00.
  for (qsizetype i = 0; i < base; i += 3)
    c.inserisci(QStringLiteral("tb_sti_ric"),
                {{QStringLiteral("fs_ric_dip_id"), c.dipendenti.at(i)},
                 {QStringLiteral("fd_ric_data"), QDate(anno, 9, 1)},
                 {QStringLiteral("fdc_ric_imp1"), centTfr(19000 + x.intero(0, 900000) / 100.0)},
                 {QStringLiteral("fdc_ric_imp4"), centTfr(700 + x.intero(0, 60000) / 100.0)}});
  // The TFR codes of the absence types for January of each year, as the types have them; strikes
  // keep none.
  {
    // The pairs are collected in full before anything is written, because the loop below inserts
    // into the same table this query reads.
    QList<QPair<QString, QString>> codici;
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT DISTINCT fs_tass_id_wa, fs_tass_id_tfr FROM tb_sti_tfr_ass ORDER BY "
                       "fs_tass_id_wa"));
    for (; !rs.eof(); rs.moveNext())
      codici << qMakePair(rs.text(QStringLiteral("fs_tass_id_wa")),
                          rs.text(QStringLiteral("fs_tass_id_tfr")));
    for (int a : {anno, anno + 1})
      for (const auto& [tipo, codice] : codici) {
        // A type that carries two different codes appears twice in the list. For each year only
        // the first can be written, since the second then finds that row and is skipped.
        if (esisteTfr(
                c,
                QStringLiteral("SELECT 1 FROM tb_sti_tfr_ass WHERE fs_tass_anno = ? AND fs_tass_mese = '01' "
                               "AND fs_tass_id_wa = ?"),
                {QString::number(a), tipo}))
          continue;
        c.inserisci(QStringLiteral("tb_sti_tfr_ass"), {{QStringLiteral("fs_tass_anno"), QString::number(a)},
                                                       {QStringLiteral("fs_tass_mese"), "01"},
                                                       {QStringLiteral("fs_tass_id_wa"), tipo},
                                                       {QStringLiteral("fs_tass_id_tfr"), codice},
                                                       {QStringLiteral("fs_tass_id_ws"), "0008"}});
      }
  }
  // The tables above are filled whatever this option says; only the invented staff and their rows
  // depend on it.
  if (!c.opzioni.areeSuccessive) return;

  // The cases of the generation, for staff of their own.
  const QString istituto = QStringLiteral("PGIC81200X");
  const QString infanzia = QStringLiteral("PGAA81201T");
  const QString fuori = QStringLiteral("PGIS00300B");
  // The fallback keeps the services below supplied with a level even when no two-character level
  // exists.
  const QString livello = livelli.isEmpty() ? QStringLiteral("D1") : livelli.first();
  // Must stay the level that the CIA loop above leaves out, which is the last one. With a single
  // level it coincides with livello.
  const QString senzaCia = livelli.isEmpty() ? livello : livelli.last();
  // The ids 005201 to 005204 are reserved for these cases; generaDisoccupazione uses 005101 to
  // 005105.
  dipendenteTfr(c, QStringLiteral("005201"), "ANSELMI", "MARTA", 'F', QDate(1979, 2, 14), false);
  // Mid-month start and end, with an unpaid absence across New Year after paid days and a sick
  // spell over a month's end.
  servizioTfr(c, QStringLiteral("005201"), 1, QDate(anno, 9, 16), QDate(anno + 1, 6, 14), istituto, livello,
              36);
  // 14 days in December and 10 in January make 24: the first 4 paid in full, the other 20 unpaid.
  assenzaDettagliTfr(c, QStringLiteral("005201"), QDate(anno, 12, 18), QDate(anno + 1, 1, 10),
                     QStringLiteral("AS"), QStringLiteral("ASP"), 4, 100, 20, 0);
  // 5 days in January and 20 in February, all 25 in the fully paid band.
  assenzaDettagliTfr(c, QStringLiteral("005201"), QDate(anno + 1, 1, 27), QDate(anno + 1, 2, 20),
                     QStringLiteral("MA"), QStringLiteral("ASM"), 25, 100, 0, 0);
  dipendenteTfr(c, QStringLiteral("005202"), "BERTOLDI", "LUCA", 'M', QDate(1983, 7, 9), true);
  // Services that join (same level and hours) and one that does not (part-time).
  servizioTfr(c, QStringLiteral("005202"), 1, QDate(anno, 9, 1), QDate(anno, 10, 15), istituto, livello, 36);
  // Starts the day after the first service ends; a gap of even one day would spoil the joining
  // case. The third service is adjacent too, so its 18 hours are what sets it apart.
  servizioTfr(c, QStringLiteral("005202"), 2, QDate(anno, 10, 16), QDate(anno, 12, 31), istituto, livello,
              36);
  servizioTfr(c, QStringLiteral("005202"), 3, QDate(anno + 1, 1, 1), QDate(anno + 1, 6, 30), istituto,
              livello, 18);
  dipendenteTfr(c, QStringLiteral("005203"), "CASTELLANI", "ROSA", 'F', QDate(1976, 12, 1), true);
  // A "K4" teacher at the infant school, whose chair is 25 hours.
  servizioTfr(c, QStringLiteral("005203"), 1, QDate(anno, 9, 1), QDate(), infanzia, QStringLiteral("K4"), 25,
              true);
  dipendenteTfr(c, QStringLiteral("005204"), "DONATI", "PAOLO", 'M', QDate(1969, 5, 22), false);
  // A service without a qualification, one at a school outside the institute, one of a level
  // without CIA.
  servizioTfr(c, QStringLiteral("005204"), 1, QDate(anno, 9, 1), QDate(anno, 11, 30), istituto, QString(),
              36);
  servizioTfr(c, QStringLiteral("005204"), 2, QDate(anno, 12, 1), QDate(anno + 1, 2, 28), fuori, livello, 36);
  // Starting on 3 March leaves at least two days without service after the previous period, three
  // in a leap year.
  servizioTfr(c, QStringLiteral("005204"), 3, QDate(anno + 1, 3, 3), QDate(anno + 1, 6, 30), istituto,
              senzaCia, 36);
  // Stored rows of the user for October: "0001" to "0003" with other periods, one of another id
  // with the service's own period, and one with the same period that the generation finds.
  int id = 0;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT MAX(fi_triv_id) FROM tb_sti_tfr_triv"));
    // MAX over an empty table still returns one row, holding null, which toInt turns into 0, so
    // the first id written is 1.
    id = rs.eof() ? 0 : rs.value(0).toInt();
  }
  // Writes one stored row for employee 005202, taking the next id through the captured counter.
  // Year, month and days in the month all come from da, so a period must stay within one calendar
  // month.
  const auto riga = [&](const QString& prog, const QString& tid, const QDate& da, const QDate& a) {
    // daysTo leaves out the starting day, hence the + 1: 1 to 5 October gives 5 days out of 31.
    c.inserisci(QStringLiteral("tb_sti_tfr_triv"),
                {{QStringLiteral("fi_triv_id"), ++id},
                 {QStringLiteral("fs_triv_cnl_idk"), QStringLiteral("005202")},
                 {QStringLiteral("fs_triv_annok"), QString::number(da.year())},
                 {QStringLiteral("fs_triv_mesek"), da.toString(QStringLiteral("MM"))},
                 {QStringLiteral("fs_triv_istl_k"), istituto},
                 {QStringLiteral("fs_triv_id"), tid},
                 {QStringLiteral("fs_triv_row_i"), "U"},
                 {QStringLiteral("fs_triv_prog"), prog},
                 {QStringLiteral("fd_triv_ini"), da},
                 {QStringLiteral("fd_triv_end"), a},
                 {QStringLiteral("fi_triv_gg"), int(da.daysTo(a)) + 1},
                 {QStringLiteral("fi_triv_sgg"), da.daysInMonth()},
                 {QStringLiteral("fs_triv_liv_id"), livello},
                 {QStringLiteral("fs_triv_sc_id"), istituto},
                 {QStringLiteral("fdc_triv_sti"), 100.0},
                 {QStringLiteral("fs_triv_ser_utl"), "S"},
                 {QStringLiteral("fs_triv_inter"), "N"}});
  };
  // These three periods cover 1 to 12 October, while the first service runs to the 15th and the
  // second starts on the 16th, so none of them equals a service's own span in that month.
  riga(QStringLiteral("0001"), QStringLiteral("0001"), QDate(anno, 10, 1), QDate(anno, 10, 5));
  riga(QStringLiteral("0002"), QStringLiteral("0001"), QDate(anno, 10, 6), QDate(anno, 10, 10));
  riga(QStringLiteral("0003"), QStringLiteral("0001"), QDate(anno, 10, 11), QDate(anno, 10, 12));
  // The second service covers the whole of November and December, so these two full-month rows
  // match its period; only the id passed as tid tells the two cases apart.
  riga(QStringLiteral("0001"), QStringLiteral("0002"), QDate(anno, 11, 1), QDate(anno, 11, 30));
  riga(QStringLiteral("0001"), QStringLiteral("0001"), QDate(anno, 12, 1), QDate(anno, 12, 31));
}

}  // namespace voved::demo
