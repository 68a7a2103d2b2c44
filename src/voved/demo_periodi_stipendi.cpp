// The demo's paid service periods and severance-pay (TFR) details behind the pay summaries, with
// the absences that cut the pay and the codes the contract arrears need, from a stream of their own.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDate>

#include <cmath>
#include <tuple>

namespace voved::demo {

// Fills the lookup tables first, then reads the absence codes and the monthly pay summaries back
// from the database and derives the detail rows from them. Both tables must therefore be filled
// before the call: without summaries no period or TFR detail is written, and without absence codes
// there are no user rows and no descriptions.
void generaPeriodiStipendi(Contesto& c) {
  // The absences that cut the pay: the share of pay kept, "9999" the maternity leave.
  static const std::tuple<const char*, const char*, double> assenze[] = {{"A050", "MALATTIA RIDOTTA AL 50%", 50.0},
                                                                         {"A000", "ASPETTATIVA SENZA ASSEGNI", 0.0},
                                                                         {"A100", "FERIE", 100.0},
                                                                         {"9999", "CONGEDO DI MATERNITA'", 80.0}};
  // These rows go in before the periods that refer to them: A050, 9999 and A000 are used further
  // down, while A100 is only listed here. The percentage is what remains of the pay, so A050 keeps
  // half and A000 nothing.
  for (const auto& [id, descrizione, perc] : assenze)
    c.inserisci(QStringLiteral("tb_sti_ass"), {{QStringLiteral("fs_ass_id"), QString::fromLatin1(id)},
                                               {QStringLiteral("fs_ass_des"), QString::fromUtf8(descrizione)},
                                               {QStringLiteral("fdc_ass_perc"), perc}});
  // The salary items and qualifications of the built-in arrears parameters that the catalogues lack.
  static const std::pair<const char*, const char*> voci[] = {{"0015", "FERIE NON GODUTE"},
                                                             {"0035", "TREDICESIMA SU STIPENDIO"},
                                                             {"0037", "TREDICESIMA SU ORE ECCEDENTI"},
                                                             {"0038", "INDENNITA' DI MATERNITA'"}};
  // Inserted without looking for an existing row, so these ids must stay absent from what the
  // other generators put in the catalogue; the same holds for the levels below.
  for (const auto& [id, descrizione] : voci)
    c.inserisci(QStringLiteral("tb_sti_voci_retr"), {{QStringLiteral("fs_vret_id"), QString::fromLatin1(id)},
                                                     {QStringLiteral("fs_vret_des"), QString::fromUtf8(descrizione)}});
  static const std::pair<const char*, const char*> livelli[] = {{"KC", "Collaboratore scolastico istruttore"},
                                                                {"KD", "Coordinatore amministrativo"},
                                                                {"KB", "Direttore S.G.A."}};
  for (const auto& [id, descrizione] : livelli)
    c.inserisci(QStringLiteral("tb_cnl_cod_liv"), {{QStringLiteral("fs_liv_id"), QString::fromLatin1(id)},
                                                   {QStringLiteral("fs_liv_desc"), QString::fromUtf8(descrizione)}});

  // The staff absences with their TFR codes, and the TFR codes described for January of each year.
  QList<std::pair<QString, QString>> assenzeTfr;
  {
    // The order matters because an absence is later picked by its position in the list. The
    // enclosing block ends the recordset's life before the inserts begin.
    platform::db::Recordset rs = c.connessione.query(
        QStringLiteral("SELECT fs_tass_id_wa, fs_tass_id_tfr FROM tb_sti_tfr_ass ORDER BY fs_tass_id_wa"));
    // In each pair, first is the staff absence code and second the TFR code it maps to.
    for (; !rs.eof(); rs.moveNext()) assenzeTfr << std::pair{rs.text(QStringLiteral("fs_tass_id_wa")), rs.text(QStringLiteral("fs_tass_id_tfr"))};
  }

  // The part of a pay summary that the detail rows repeat, copied out so that no recordset stays
  // open while the loop writes.
  struct Riepilogo {
    // Year and month stay text because they are written back as read; the loop converts them only
    // to build dates. An empty qualifica is written as null.
    QString dip, anno, mese, scuola, struttura, qualifica;
  };
  QList<Riepilogo> riepiloghi;
  {
    // The sort keys fix the order in which summaries consume random values; in another order the
    // same employee would get different periods and amounts.
    platform::db::Recordset rs = c.connessione.query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id"));
    for (; !rs.eof(); rs.moveNext())
      riepiloghi << Riepilogo{rs.text(QStringLiteral("fs_rst_dip_id")),  rs.text(QStringLiteral("fs_rst_anno")),
                              rs.text(QStringLiteral("fs_rst_mese")),    rs.text(QStringLiteral("fs_rst_istl_id")),
                              rs.text(QStringLiteral("fs_rst_strl_id")), rs.text(QStringLiteral("fs_rst_qual_id"))};
  }
  // Years that received at least one user's TFR row, each kept once; only these get descriptions
  // at the end.
  QStringList anniDescritti;
  // One stream serves periods and TFR details in turn, so adding, removing or moving a draw shifts
  // the values of everything generated after it.
  Casuale x = c.flusso(403);
  const QVariant nulla;
  // Both counters live outside the loop and are incremented before use, so ids start at 1 and run
  // on across all summaries instead of restarting each month.
  int periodo = 0;
  int tfr = 0;
  for (const Riepilogo& r : riepiloghi) {
    const int anno = r.anno.toInt();
    const int mese = r.mese.toInt();
    // Needs a numeric year and a month from 1 to 12; other text converts to 0 and gives an invalid
    // date with no days.
    const QDate inizio(anno, mese, 1);
    // Used only for the payroll's TFR row, which follows the calendar: 29 days in February 2024.
    // The service periods count a 30-day month instead.
    const int giorniMese = inizio.daysInMonth();
    // Service periods: a full month, or part-time and an absence, or a month with extra hours.
    const auto servizio = [&](int giorni, double ore, double su, const char* cattedra, const QVariant& assenza,
                              const QVariant& nota) {
      c.inserisci(QStringLiteral("tb_sti_rst_per"),
                  {{QStringLiteral("fs_rtpe_per_id"), ++periodo},
                   {QStringLiteral("fs_rtpe_dip_id"), r.dip},
                   {QStringLiteral("fs_rtpe_anno"), r.anno},
                   {QStringLiteral("fs_rtpe_mese"), r.mese},
                   {QStringLiteral("fs_rtpe_ist_liq"), r.scuola},
                   {QStringLiteral("fs_rtpe_strl_id"), r.struttura},
                   {QStringLiteral("fi_rtpe_gg"), giorni},
                   {QStringLiteral("fdc_rtpe_ore"), ore},
                   {QStringLiteral("fdc_rtpe_su_ore"), su},
                   {QStringLiteral("fs_rtpe_cat"), QString::fromLatin1(cattedra)},
                   {QStringLiteral("fs_rtpe_ass_id"), assenza},
                   {QStringLiteral("fs_rtpe_nota"), nota},
                   {QStringLiteral("fs_rtpe_liv_id"), r.qualifica.isEmpty() ? nulla : QVariant(r.qualifica)},
                   {QStringLiteral("fs_rtpe_sc_id"), r.scuola}});
    };
    // Of the ten values, five give a full month, two a part-time month with an absence, and one
    // each extra hours, maternity leave and unpaid leave. In every branch the days add up to 30.
    const int tipo = x.intero(0, 9);
    if (tipo <= 4) {
      servizio(30, 18.0, 18.0, "S", nulla, nulla);
    } else if (tipo <= 6) {
      // Kept in a variable because the two periods must complete each other: 12 part-time days
      // leave 18 days under A050.
      const int prima = x.intero(10, 20);
      servizio(prima, double(x.intero(6, 15)), 18.0, "N", nulla, QStringLiteral("PART TIME"));
      servizio(30 - prima, 18.0, 18.0, "S", QStringLiteral("A050"), nulla);
    } else if (tipo == 7) {
      // The hours start at 19 so that they always exceed the 18 they are measured against.
      servizio(30, double(x.intero(19, 24)), 18.0, "S", nulla, QStringLiteral("ORE ECCEDENTI"));
    } else if (tipo == 8) {
      servizio(20, 18.0, 18.0, "S", nulla, nulla);
      servizio(10, 18.0, 18.0, "S", QStringLiteral("9999"), nulla);
    } else {
      servizio(25, 18.0, 18.0, "S", nulla, nulla);
      servizio(5, 18.0, 18.0, "S", QStringLiteral("A000"), nulla);
    }

    // TFR details: the payroll's row of the month, now and then a user's row of a school outside the
    // installation, not useful, with the staff and TFR absences, and a payroll row of another school.
    const auto dettaglio = [&](const char* inserita, const QString& scuola, const QString& struttura, int da,
                               int a, double stipendio, const char* utile, const QString& sede,
                               const std::pair<QString, QString>* assenza) {
      // Days count both ends, so 10 to 14 gives 5. The monthly TFR share is a twelfth of the pay
      // rounded to cents, 1300.00 giving 108.33, just as 3.75 is a twelfth of 45. Without an
      // absence its five columns stay null. The list also consumes one draw, for fdc_triv_altro.
      QList<QPair<QString, QVariant>> v = {
          {QStringLiteral("fi_triv_id"), ++tfr},
          {QStringLiteral("fs_triv_cnl_idk"), r.dip},
          {QStringLiteral("fs_triv_annok"), r.anno},
          {QStringLiteral("fs_triv_mesek"), r.mese},
          {QStringLiteral("fs_triv_istl_k"), scuola},
          {QStringLiteral("fs_triv_strl"), struttura},
          {QStringLiteral("fs_triv_row_i"), QString::fromLatin1(inserita)},
          {QStringLiteral("fd_triv_ini"), QDate(anno, mese, da)},
          {QStringLiteral("fd_triv_end"), QDate(anno, mese, a)},
          {QStringLiteral("fi_triv_gg"), a - da + 1},
          {QStringLiteral("fi_triv_sgg"), a - da + 1},
          {QStringLiteral("fdc_triv_ore"), 18.0},
          {QStringLiteral("fdc_triv_sore"), 18.0},
          {QStringLiteral("fs_triv_ass"), assenza != nullptr ? QVariant(QStringLiteral("A050")) : nulla},
          {QStringLiteral("fs_triv_ASS_WA"), assenza != nullptr ? QVariant(assenza->first) : nulla},
          {QStringLiteral("fs_triv_ass_tfr"), assenza != nullptr ? QVariant(assenza->second) : nulla},
          {QStringLiteral("fs_triv_anno"), assenza != nullptr ? QVariant(r.anno) : nulla},
          {QStringLiteral("fs_triv_mese"), assenza != nullptr ? QVariant(r.mese) : nulla},
          {QStringLiteral("fs_triv_liv_id"), r.qualifica.isEmpty() ? nulla : QVariant(r.qualifica)},
          {QStringLiteral("fs_triv_sc_id"), sede},
          {QStringLiteral("fdc_triv_sti"), stipendio},
          {QStringLiteral("fdc_triv_iis"), 45.0},
          {QStringLiteral("fdc_triv_t_sti"), std::round(stipendio / 12.0 * 100.0) / 100.0},
          {QStringLiteral("fdc_triv_t_iis"), 3.75},
          {QStringLiteral("fdc_triv_altro"), x.probabilita(0.2) ? 25.0 : 0.0},
          {QStringLiteral("fs_triv_ser_utl"), QString::fromLatin1(utile)},
          {QStringLiteral("fs_triv_inter"), QStringLiteral("N")},
          // The payroll liquidates its own rows under the ordinary pay's code.
          {QStringLiteral("fs_triv_liq"), inserita[0] == 'R' ? QVariant(QStringLiteral("0001")) : nulla}};
      c.inserisci(QStringLiteral("tb_sti_tfr_triv"), v);
    };
    const QString esterna = QStringLiteral("PGEE00100A");
    // About one summary in ten gets no payroll row. The pay is drawn in whole cents, from 1200.00
    // to 1900.00, and only when the row is written.
    if (x.probabilita(0.9))
      dettaglio("R", r.scuola, r.struttura, 1, giorniMese, double(x.intero(120000, 190000)) / 100.0, "S", r.scuola,
                nullptr);
    // The empty check comes first because the index range below would otherwise end at -1.
    if (!assenzeTfr.isEmpty() && x.probabilita(0.25)) {
      // The reference points into assenzeTfr, which no longer changes, so its address stays valid
      // during the call.
      const std::pair<QString, QString>& a = assenzeTfr.at(x.intero(0, int(assenzeTfr.size()) - 1));
      dettaglio("U", esterna, QStringLiteral("0009"), 10, 14, 300.0, "N", esterna, &a);
      if (!anniDescritti.contains(r.anno)) anniDescritti << r.anno;
    }
    // Drawn independently of the two cases above, so a summary can end up with anything from no
    // TFR row to three.
    if (x.probabilita(0.1)) dettaglio("R", esterna, r.struttura, 15, 20, 250.0, "S", esterna, nullptr);
  }
  for (const QString& anno : anniDescritti)
    for (const auto& [wa, codice] : assenzeTfr) {
      bool ok = true;
      // Several staff absences may share one TFR code. The first in the sorted list inserts the
      // description, with its own code in brackets; the next finds that row here and is skipped,
      // as is a row that existed before.
      platform::db::Recordset gia = c.connessione.query(
          QStringLiteral("SELECT 1 FROM tb_sti_tfr_assm WHERE fs_tass_anno = ? AND fs_tass_mese = '01' AND "
                         "fs_tass_id_tfr = ?"),
          {anno, codice});
      // At the end straight after opening means that no row matched.
      ok = gia.eof();
      // Closed before the insert, so the lookup is finished when the same table is written.
      gia.close();
      if (ok)
        c.inserisci(QStringLiteral("tb_sti_tfr_assm"), {{QStringLiteral("fs_tass_anno"), anno},
                                                        {QStringLiteral("fs_tass_mese"), QStringLiteral("01")},
                                                        {QStringLiteral("fs_tass_id_tfr"), codice},
                                                        {QStringLiteral("fs_tass_des"),
                                                         QStringLiteral("ASSENZA TFR ") + codice + QStringLiteral(" (") + wa + QStringLiteral(")")}});
    }
}

}  // namespace voved::demo
