/*
 * Writes a fixed set of budget variations, each as one header in tb_cnt_var followed by its rows
 * in tb_cnt_varp and tb_cnt_vars. The cases are laid out in a local table of Testata values, and
 * one loop at the end turns them into inserts. School, year, variation number and a constant 1 are
 * repeated in the three tables and tie the rows to their header. The schools come from c.scuole
 * and the years from c.opzioni, so both must be filled in beforehand.
 */
#include "voved/demo_aree.h"

#include <QDate>

#include <utility>
#include <vector>

namespace voved::demo {

namespace {

// Takes the year first. QDate doesn't fail on an impossible day such as 30 February but becomes an
// invalid date, so the dates written below must exist in whatever year the options give.
QVariant dataVariazione(int anno, int mese, int giorno) {
  return QDate(anno, mese, giorno);
}

// A row of a variation: the project or activity, the account, the amount and the note.
struct RigaVariazione {
  // The letter and the number below identify the project or activity together: "A" 5 and "P" 3 are
  // different entries, and the number alone is ambiguous.
  const char* lettera;
  int progetto;
  // Zeros mark the levels left out: 5, 0, 0 is a row on the aggregate, 5, 2, 0 on the item and 5,
  // 2, 3 on the sub-item.
  int aggr, voce, svoce;
  double importo;
  const char* nota;
};

}  // namespace

// The budget variations of the institute and of its seat over the demo's year and the year before:
// headers of the three types with their proposal and approval (some of them Null), the rows of the
// annual programme and the income and expense rows of the projects and activities at aggregate,
// item and sub-item level. Written out case by case; no stream is drawn.
void generaVariazioni(Contesto& c) {
  // The demo's school year also serves as the budget year; the earlier variations use anno - 1.
  const int anno = c.opzioni.annoScolastico;
  // value() returns an empty string when the list is too short, so running this before the schools
  // are generated would not stop here but would write rows with no school.
  const QString istituto = c.scuole.value(0);
  // The fifth school, id "0005" in the list built by generaUtenti.
  const QString sede = c.scuole.value(4);
  // A default QVariant, used wherever a number or date has to be stored as Null.
  const QVariant nulla;
  // The number restarts for each school and year: in the current year the institute has 1 to 4 and
  // the seat 1 and 2, while each has a 1 in the year before. A new case must not repeat a
  // combination of school, year and number, or its rows would mix with another variation's.
  struct Testata {
    QString scuola;
    int anno;
    int numero;
    const char* descrizione;
    const char* tipo;
    // QVariant rather than int and QDate, so that a field can be Null. A proposal or approval has
    // its number and date both set or both Null; the expected date varies on its own. In the
    // current year, proposal numbers run across the two schools, 1 to 5, and approvals 1 to 3.
    QVariant proposta, dataProposta, approvazione, dataApprovazione, dataPrevista;
    std::vector<RigaVariazione> programma;  // tb_cnt_varp
    std::vector<RigaVariazione> entrate;    // tb_cnt_vars, side "E"
    std::vector<RigaVariazione> uscite;     // tb_cnt_vars, side "U"
  };
  // Not static, because the entries depend on the context's year and schools. Fields are given by
  // position, so their order must follow Testata. Where a variation has income rows, they add up
  // to its expense rows: 800 + 350 against 1150 + 0 in the first case. The set also covers the
  // edge cases: rows with a zero amount, a header with no proposal and no rows, and expenses
  // without income.
  const std::vector<Testata> testate = {
      {istituto,
       anno,
       1,
       "Variazione per viaggio di istruzione a Firenze",
       "C",
       1,
       dataVariazione(anno, 2, 5),
       1,
       dataVariazione(anno, 2, 20),
       nulla,
       {{"A", 5, 5, 0, 0, 1200.0, "Contributi delle famiglie"},
        {"A", 5, 5, 2, 0, 800.0, "Quota viaggio"},
        {"A", 5, 5, 2, 3, 350.0, "Uscite didattiche"},
        {"A", 1, 2, 1, 0, 0.0, "Riga senza importo"}},
       {{"A", 5, 5, 2, 0, 800.0, "Entrata per viaggio"}, {"A", 5, 5, 2, 3, 350.0, "Entrata per uscite"}},
       {{"A", 5, 3, 12, 0, 1150.0, "Spesa per viaggio"}, {"A", 5, 3, 0, 0, 0.0, "Senza importo"}}},
      {sede,
       anno,
       1,
       "Variazione del plesso per materiale didattico",
       "C",
       2,
       dataVariazione(anno, 3, 1),
       nulla,
       nulla,
       nulla,
       {{"A", 3, 2, 1, 0, 500.0, "Dotazione ordinaria"}},
       {{"A", 3, 2, 1, 0, 500.0, "Dotazione del plesso"}},
       {{"A", 3, 2, 1, 1, 300.0, "Carta"}, {"A", 3, 2, 3, 0, 200.0, "Materiali"}}},
      {istituto,
       anno,
       2,
       "Prelievo dal fondo di riserva",
       "F",
       3,
       dataVariazione(anno, 4, 10),
       2,
       dataVariazione(anno, 4, 15),
       dataVariazione(anno, 4, 12),
       {{"R", 98, 1, 0, 0, 250.0, "Avanzo"}},
       {{"R", 98, 1, 0, 0, 250.0, "Dal fondo di riserva"}},
       {{"A", 2, 3, 6, 12, 250.0, "Riparazione impianti"}}},
      {istituto,
       anno,
       3,
       "Entrate finalizzate PON",
       "E",
       4,
       dataVariazione(anno, 5, 2),
       nulla,
       nulla,
       nulla,
       {{"P", 3, 4, 5, 0, 15000.0, "Fondi europei"}},
       {{"P", 3, 4, 5, 0, 15000.0, "Finanziamento PON"}},
       {{"P", 3, 1, 1, 1, 9000.0, "Compensi docenti"}, {"P", 3, 6, 3, 9, 6000.0, "Personal computer"}}},
      {istituto,
       anno,
       4,
       "Variazione annullata in attesa di delibera",
       "C",
       nulla,
       nulla,
       nulla,
       nulla,
       nulla,
       {},
       {},
       {}},
      {sede,
       anno,
       2,
       "Contributo del Comune per la biblioteca",
       "E",
       5,
       dataVariazione(anno, 6, 3),
       3,
       dataVariazione(anno, 6, 20),
       dataVariazione(anno, 6, 10),
       {{"P", 1, 4, 5, 0, 700.0, "Comune vincolati"}},
       {{"P", 1, 4, 5, 0, 700.0, "Contributo comunale"}},
       {{"P", 1, 2, 1, 5, 700.0, "Cancelleria per la biblioteca"}}},
      {istituto,
       anno - 1,
       1,
       "Variazione dell'anno precedente",
       "C",
       1,
       dataVariazione(anno - 1, 3, 3),
       1,
       dataVariazione(anno - 1, 3, 20),
       nulla,
       {{"A", 1, 2, 1, 0, 400.0, "Dotazione ordinaria"}},
       {{"A", 1, 2, 1, 0, 400.0, "Dotazione"}},
       {{"A", 1, 2, 1, 0, 400.0, "Acquisto di beni"}}},
      {sede,
       anno - 1,
       1,
       "Variazione del plesso dell'anno precedente",
       "F",
       1,
       dataVariazione(anno - 1, 9, 9),
       nulla,
       nulla,
       dataVariazione(anno - 1, 9, 12),
       {{"R", 98, 1, 0, 0, 100.0, "Avanzo"}},
       {},
       {{"A", 1, 3, 6, 0, 100.0, "Manutenzione"}}},
  };
  for (const Testata& t : testate) {
    // The year goes into text columns while the number stays an integer, so it is converted once
    // here for the three tables.
    const QString annoTesto = QString::number(t.anno);
    // The header goes in before its rows. Descriptions and notes are read as UTF-8, while the
    // type, side and letter codes are plain ASCII, for which Latin-1 is enough.
    c.inserisci("tb_cnt_var", {{"fs_var_sc", t.scuola},
                               {"fs_var_anno", annoTesto},
                               {"fi_var_num", t.numero},
                               {"fi_var_prgcnt", 1},
                               {"fs_var_desc", QString::fromUtf8(t.descrizione)},
                               {"fs_var_tp", QString::fromLatin1(t.tipo)},
                               {"fi_var_pro", t.proposta},
                               {"fd_var_pro", t.dataProposta},
                               {"fi_var_appr_num", t.approvazione},
                               {"fd_var_del", t.dataApprovazione},
                               {"fd_var_prv", t.dataPrevista}});
    // An empty list inserts nothing, which leaves the variation with its header alone.
    for (const RigaVariazione& r : t.programma)
      c.inserisci("tb_cnt_varp", {{"fs_varp_sc", t.scuola},
                                  {"fs_varp_anno", annoTesto},
                                  {"fi_varp_num", t.numero},
                                  {"fi_varp_prgcnt", 1},
                                  {"fs_varp_aggr_id", QString::fromLatin1(r.lettera)},
                                  {"fi_varp_prg_id", r.progetto},
                                  {"fi_varp_aggr", r.aggr},
                                  {"fi_varp_voce", r.voce},
                                  {"fi_varp_svoce", r.svoce},
                                  {"fdc_varp_imp", r.importo},
                                  {"fs_varp_note", QString::fromUtf8(r.nota)}});
    // Both sides share one table and differ by the letter in fs_vars_eu. The pairs hold pointers,
    // so the row vectors are not copied; they stay valid because t outlives the loop. The first
    // variation gives two "E" rows and then two "U" rows.
    for (const auto& [lato, righe] : {std::pair{"E", &t.entrate}, std::pair{"U", &t.uscite}})
      for (const RigaVariazione& r : *righe)
        c.inserisci("tb_cnt_vars", {{"fs_vars_sc", t.scuola},
                                    {"fs_vars_anno", annoTesto},
                                    {"fi_vars_num", t.numero},
                                    {"fi_vars_prgcnt", 1},
                                    {"fs_vars_eu", QString::fromLatin1(lato)},
                                    {"fs_vars_aggr_id", QString::fromLatin1(r.lettera)},
                                    {"fi_vars_prg_id", r.progetto},
                                    {"fi_vars_aggr", r.aggr},
                                    {"fi_vars_voce", r.voce},
                                    {"fi_vars_svoce", r.svoce},
                                    {"fdc_vars_imp", r.importo},
                                    {"fs_vars_note", QString::fromUtf8(r.nota)}});
  }
}

}  // namespace voved::demo
