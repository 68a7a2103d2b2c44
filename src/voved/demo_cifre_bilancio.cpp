// The institute's budget of the demo's year as the budget documents read it: the forecast of every
// income aggregate, the financing sheets of both sides, variations, assessments and commitments of
// every kind, collections and payments, petty cash, the presumed situation and the asset account.

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

// A few cents drawn from the area's stream, so that the sums are not all round.
double importoBilancio(Casuale& x, int euro) {
  // Dividing by 100.0 rather than 100 keeps the cents, which integer division would drop: 12000
  // with a draw of 37 gives 12000.37. The result is never below the whole euros passed in, and
  // each call takes one draw from the stream.
  return euro + x.intero(0, 99) / 100.0;
}

}  // namespace

// Fills the budget tables for one school in a single pass, from forecast to asset account. Rows of
// different tables are tied together only by the literal numbers written here, such as 9001 or
// project 90, so changing one means changing it wherever it recurs.
void generaCifreBilancio(Contesto& c) {
  // With the option off the function leaves before drawing from the stream or writing a row.
  if (!c.opzioni.cifreBilancio) return;
  // The amounts with cents draw from this one stream in the order of the code, so a draw added in
  // the middle shifts the cents of the rows after it.
  Casuale x = c.flusso(411);
  // Only the first school gets a budget. Qt's value() returns a default value instead of reading
  // out of range when the list is empty.
  const QString sc = c.scuole.value(0);
  const int anno = c.opzioni.annoScolastico;
  // These three strings must stay named locals: some of the tables below keep references to them
  // rather than copies, and they live until the function returns.
  const QString a = QString::number(anno);
  const QString prima = QString::number(anno - 1);
  const QString dopo = QString::number(anno + 1);
  const auto giorno = [](int y, int m, int d) { return QDate(y, m, d); };

  // Forecast of the income aggregates on the chart of accounts, and the clearing account 99.
  const int previsioni[] = {12000, 45000, 3000, 8000, 15000};
  // Aggregate 1 takes previsioni[0], and so on up to 5. This is an UPDATE, so the chart rows must
  // already exist, as a missing one would simply be left without a forecast. Entry and sub-entry 0
  // select the row of the aggregate itself and leave its detail rows alone.
  for (int aggr = 1; aggr <= 5; ++aggr)
    c.connessione.execute(
        QStringLiteral(
            "UPDATE tb_cnt_pcon SET fdc_pcon_prev = ? WHERE fs_pcon_anno = ? AND fs_pcon_sc = ? AND "
            "fs_pcon_eu = 'E' AND fi_pcon_aggr = ? AND fi_pcon_voce = 0 AND fi_pcon_svoce = 0"),
        {importoBilancio(x, previsioni[aggr - 1]), a, sc, aggr});
  // Unlike aggregates 1 to 5, this row is inserted, with a fixed 2500 that matches the whole euros
  // of the aggregate 99 expense sheet, assessment, collection, commitment and payment below.
  c.inserisci("tb_cnt_pcon", {{"fs_pcon_anno", a}, {"fs_pcon_sc", sc}, {"fs_pcon_eu", "E"}, {"fi_pcon_aggr", 99},
                              {"fi_pcon_voce", 0}, {"fi_pcon_svoce", 0}, {"fs_pcon_desc", "Partite di giro"},
                              {"fdc_pcon_prev", 2500.0}});

  // The other project types the summary tells apart: one "PFP" and one of no known type.
  c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", sc}, {"fs_prgatt_aggr_id", "P"}, {"fi_prgatt_id", 90},
                                {"fs_prgatt_den", "Orientamento"}, {"fs_prgatt_desc", "PFP - Percorsi di orientamento"}});
  // Projects 90 and 91 under letter "P" are taken up again by the financing sheets and the
  // commitment rows. This description lacks the "PFP" prefix that the one before it has.
  c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", sc}, {"fs_prgatt_aggr_id", "P"}, {"fi_prgatt_id", 91},
                                {"fs_prgatt_den", "Orto didattico"}, {"fs_prgatt_desc", "Orto e giardino della scuola"}});

  // Financing sheets: the surplus (income aggregate 1) to its four destinations, and the expense
  // forecast of every activity and project.
  struct Scheda {
    const char* eu;
    const char* lettera;
    // Number of the activity or project within its letter, so "A" 1, "P" 1 and "G" 1 are three
    // different ones.
    int numero;
    int aggr;
    int voce;
    // Whole euros; the cents are added at the insert.
    int euro;
  };
  // Before cents, the income sheets share out 3000 + 4000 + 2000 + 1000 + 500 = 10500 of the 12000
  // forecast for aggregate 1. The expense sheets come to 82000, plus 2500 on aggregate 99. Expense
  // activity "A" 1 appears twice, told apart by the aggregate.
  static const Scheda schede[] = {
      {"E", "A", 1, 1, 1, 3000}, {"E", "A", 2, 1, 2, 4000}, {"E", "P", 4, 1, 1, 2000}, {"E", "G", 1, 1, 2, 1000},
      {"E", "R", 98, 1, 1, 500},  {"U", "A", 1, 2, 0, 20000}, {"U", "A", 2, 3, 0, 15000}, {"U", "A", 3, 2, 0, 8000},
      {"U", "A", 5, 3, 0, 6000},  {"U", "P", 1, 3, 0, 5000}, {"U", "P", 2, 3, 0, 4000},  {"U", "P", 3, 2, 0, 7000},
      {"U", "P", 4, 6, 0, 9000},  {"U", "P", 90, 3, 0, 3000}, {"U", "P", 91, 2, 0, 2000}, {"U", "G", 1, 2, 0, 1000},
      {"U", "R", 98, 3, 0, 500},  {"U", "Z", 101, 2, 0, 1500}, {"U", "A", 1, 99, 0, 2500}};
  for (const Scheda& s : schede)
    c.inserisci("tb_cnt_schfin", {{"fs_schfin_sc", sc},
                                  {"fs_schfin_anno", a},
                                  {"fs_schfin_eu", s.eu},
                                  {"fs_schfin_aggr_id", s.lettera},
                                  {"fi_schfin_prgatt", s.numero},
                                  {"fi_schfin_aggr_id", s.aggr},
                                  {"fi_schfin_voce_id", s.voce},
                                  {"fi_schfin_svoce_id", 0},
                                  {"fdc_schfin_imp", importoBilancio(x, s.euro)}});

  // Variations of the year: income rows and expense rows, one of each sign, and aggregate 99.
  c.inserisci("tb_cnt_var", {{"fs_var_sc", sc}, {"fs_var_anno", a}, {"fi_var_num", 9001}, {"fi_var_prgcnt", 1},
                             {"fs_var_desc", "Variazione per documenti di bilancio"}, {"fs_var_tp", "C"}});
  // The rows belong to the variation header 9001 with counter 1. Leaving aggregate 99 aside they
  // net to 3000 - 500 = 2500.
  const struct {
    int aggr;
    double euro;
  } entrate[] = {{2, 3000}, {5, -500}, {99, 300}};
  for (const auto& e : entrate)
    c.inserisci("tb_cnt_varp", {{"fs_varp_sc", sc}, {"fs_varp_anno", a}, {"fi_varp_num", 9001}, {"fi_varp_prgcnt", 1},
                                {"fs_varp_aggr_id", "A"}, {"fi_varp_prg_id", 1}, {"fi_varp_aggr", e.aggr},
                                {"fi_varp_voce", 0}, {"fi_varp_svoce", 0}, {"fdc_varp_imp", e.euro}, {"fs_varp_eu", "E"}});
  // Aggregate 99 moves by 300 here as on the income side, so the clearing account stays level. The
  // other rows net to 2000 - 1000 + 700 = 1700.
  const struct {
    const char* lettera;
    int numero;
    int aggr;
    double euro;
  } spese[] = {{"A", 1, 2, 2000}, {"P", 4, 6, -1000}, {"Z", 101, 2, 700}, {"A", 1, 99, 300}};
  for (const auto& s : spese)
    c.inserisci("tb_cnt_vars", {{"fs_vars_sc", sc}, {"fs_vars_anno", a}, {"fi_vars_num", 9001}, {"fi_vars_prgcnt", 1},
                                {"fs_vars_eu", "U"}, {"fs_vars_aggr_id", s.lettera}, {"fi_vars_prg_id", s.numero},
                                {"fi_vars_aggr", s.aggr}, {"fi_vars_voce", 0}, {"fi_vars_svoce", 0},
                                {"fdc_vars_imp", s.euro}});

  // Assessments of competence and of residue, one of aggregate 99; their residue variations.
  const struct {
    int numero;
    // A reference to one of the year strings above. An assessment whose year of origin equals the
    // budget year is of competence; 9005, which comes from the year before, is a residue.
    const QString& annoc;
    int aggr;
    int euro;
  } accertamenti[] = {{9001, a, 2, 44000}, {9002, a, 3, 3000}, {9003, a, 5, 14000}, {9004, a, 99, 2500},
                      {9005, prima, 2, 5000}};
  // These amounts are exact, with no cents drawn. The cast makes the bound value a floating-point
  // one instead of an integer.
  for (const auto& r : accertamenti)
    c.inserisci("tb_cnt_acc", {{"fs_acc_sc", sc}, {"fs_acc_anno", a}, {"fi_acc_num", r.numero}, {"fi_acc_prgcnt", 1},
                               {"fs_acc_annoc", r.annoc}, {"fd_acc_data", giorno(anno, 2, 1)},
                               {"fs_acc_desc", "Accertamento per documenti di bilancio"}, {"fdc_acc_imp", double(r.euro)},
                               {"fi_acc_aggr", r.aggr}, {"fi_acc_voce", 1}, {"fi_acc_svoce", 0}, {"fs_acc_annull", "0"}});
  // One increase and one decrease, both on the previous year. The amounts are written as 400.0 and
  // -250.0 because a braced list in a range-for needs a single element type; an integer in one
  // pair would not compile.
  for (const auto& [numero, euro] : {std::pair{9001, 400.0}, std::pair{9002, -250.0}})
    c.inserisci("tb_cnt_varac", {{"fs_varac_sc", sc}, {"fs_varac_anno", a}, {"fi_varac_num", numero},
                                 {"fi_varac_prgcnt", 1}, {"fs_varac_annoc", prima}, {"fdc_varac_imp", euro}});

  // Commitments: one of competence with account rows of every project type and of level-1 numbers
  // 8, 9 and 99, one of residue; their residue variations.
  for (const auto& [numero, annoc] : {std::pair{9001, a}, std::pair{9002, prima}})
    c.inserisci("tb_cnt_imp", {{"fs_imp_sc", sc}, {"fs_imp_anno", a}, {"fi_imp_num", numero}, {"fi_imp_prgcnt", 1},
                               {"fs_imp_annoc", annoc}, {"fd_imp_data", giorno(anno, 2, 15)},
                               {"fs_imp_desc", "Impegno per documenti di bilancio"}, {"fs_imp_stato", "0"}});
  const struct {
    // Ties the row to its commitment header, which carries no amount of its own: the money is only
    // in these rows. Those of 9001 come to 61200 before cents, plus 2500 on aggregate 99. Project
    // "P" 3 has an expense sheet but no row here, so it shows a forecast with nothing committed.
    int numero;
    const char* lettera;
    int prg;
    int aggr;
    int voce;
    int euro;
  } righe[] = {{9001, "A", 1, 2, 1, 15000}, {9001, "A", 1, 3, 1, 2000}, {9001, "A", 2, 3, 1, 12000},
               {9001, "A", 3, 2, 1, 6000},  {9001, "A", 5, 3, 1, 5500}, {9001, "P", 1, 3, 1, 4500},
               {9001, "P", 2, 3, 1, 3500},  {9001, "P", 4, 6, 1, 7000}, {9001, "P", 90, 3, 1, 2500},
               {9001, "P", 91, 2, 1, 1500}, {9001, "G", 1, 2, 1, 800},  {9001, "R", 98, 3, 1, 400},
               {9001, "A", 1, 8, 1, 300},   {9001, "A", 1, 9, 1, 200},  {9001, "A", 1, 99, 1, 2500},
               {9002, "A", 1, 2, 1, 3000}};
  // The year of origin is worked out from the number and has to agree with the header loop above,
  // where 9001 is of the year and 9002 of the year before. Any further number would be filed under
  // the previous year.
  for (const auto& r : righe)
    c.inserisci("tb_cnt_ipc", {{"fs_ipc_sc", sc},
                               {"fs_ipc_anno", a},
                               {"fi_ipc_num", r.numero},
                               {"fi_ipc_prgcnt", 1},
                               {"fs_ipc_annoc", r.numero == 9001 ? a : prima},
                               {"fs_ipc_aggr_id", r.lettera},
                               {"fi_ipc_prgatt_id", r.prg},
                               {"fi_ipc_aggr", r.aggr},
                               {"fi_ipc_voce", r.voce},
                               {"fi_ipc_svoce", 0},
                               {"fdc_ipc_imp", importoBilancio(x, r.euro)}});
  // Again one variation of each sign on the previous year, netting to 200 - 150 = 50.
  for (const auto& [numero, euro] : {std::pair{9002, 200.0}, std::pair{9003, -150.0}})
    c.inserisci("tb_cnt_varimp", {{"fs_varimp_sc", sc}, {"fs_varimp_anno", a}, {"fi_varimp_num", numero},
                                  {"fi_varimp_prgcnt", 1}, {"fs_varimp_annoc", prima}, {"fdc_varimp_imp", euro}});

  // Cash: the opening balance, collections by competence and residue (one on aggregate 99, one
  // whose assessment is missing), payments by competence and residue; the residues collected and
  // paid early in the following year.
  c.inserisci("tb_cnt_prog", {{"fs_prog_sc", sc}, {"fs_prog_anno", a}, {"fdc_prog_ini", 30000.0}});
  const struct {
    // The year in which the collection is recorded, while annoc is the year its assessment comes
    // from. Equal years mean competence; a recorded year later than annoc means a residue, as for
    // 9003 (previous year) and for the row recorded in dopo.
    const QString& esercizio;
    int numero;
    // Number of the assessment collected. 9999 is in none of the assessments above and so gives
    // the collection without one; 9004 leads to aggregate 99. Assessment 9005 is collected only in
    // part, about 4000 of 5000.
    int nacc;
    const QString& annoc;
    QDate data;
    int euro;
  } riscossioni[] = {{a, 9001, 9001, a, giorno(anno, 3, 10), 8000},     {a, 9002, 9003, a, giorno(anno, 5, 12), 6000},
                     {a, 9003, 9005, prima, giorno(anno, 4, 2), 4000},  {a, 9004, 9004, a, giorno(anno, 6, 20), 2500},
                     {a, 9005, 9999, a, giorno(anno, 7, 1), 600},       {dopo, 9001, 9001, a, giorno(anno + 1, 1, 20), 1000}};
  for (const auto& r : riscossioni)
    c.inserisci("tb_cnt_ris", {{"fs_ris_sc", sc},
                               {"fs_ris_anno", r.esercizio},
                               {"fi_ris_num", r.numero},
                               {"fi_ris_nacc", r.nacc},
                               {"fi_ris_prgcnt", 1},
                               {"fs_ris_annoc", r.annoc},
                               {"fd_ris_data", r.data},
                               {"fs_ris_desc", "Reversale per documenti di bilancio"},
                               {"fdc_ris_imp", importoBilancio(x, r.euro)},
                               {"fs_ris_stato", "0"}});
  const struct {
    const QString& esercizio;
    // Numbers are counted per recorded year, so 9001 in a and 9001 in dopo are two orders. The two
    // rows numbered 9001 in a are one order split over aggregates 2 and 99.
    int numero;
    const QString& annoc;
    QDate data;
    int aggr;
    int euro;
  } pagamenti[] = {{a, 9001, a, giorno(anno, 3, 15), 2, 12000},     {a, 9001, a, giorno(anno, 3, 15), 99, 2500},
                   {a, 9002, prima, giorno(anno, 4, 8), 2, 2500},    {a, 9003, a, giorno(anno, 9, 30), 3, 4200},
                   {dopo, 9001, a, giorno(anno + 1, 1, 25), 2, 700}};
  for (const auto& p : pagamenti) {
    // The aggregate 99 row is the second account row of an order whose header the row before it
    // has written, and a header here would duplicate it. Five entries thus give four headers and
    // five account rows. A new aggregate 99 entry needs a companion with the same year and number
    // on another aggregate.
    if (p.aggr != 99)
      c.inserisci("tb_cnt_ord_pag", {{"fs_pag_sc", sc}, {"fs_pag_anno", p.esercizio}, {"fi_pag_num", p.numero},
                                     {"fi_pag_nimp", 9001}, {"fi_pag_prgcnt", 1}, {"fs_pag_annoc", p.annoc},
                                     {"fd_pag_Data", p.data}, {"fs_pag_desc", "Mandato per documenti di bilancio"},
                                     {"fdc_pag_imp", 0.0}, {"fs_pag_stato", "0"}});
    // The amount goes here, while the header holds 0. This row has no year of origin, so telling
    // competence from residue takes the header with the same year and number.
    c.inserisci("tb_cnt_pcp", {{"fs_pcp_sc", sc},
                               {"fs_pcp_anno", p.esercizio},
                               {"fi_pcp_num", p.numero},
                               {"fi_pcp_prgcnt", 1},
                               {"fs_pcp_aggr_id", "A"},
                               {"fi_pcp_prgatt_id", 1},
                               {"fi_pcp_aggr", p.aggr},
                               {"fi_pcp_voce", 1},
                               {"fi_pcp_svoce", 0},
                               {"fdc_pcp_imp", importoBilancio(x, p.euro)}});
  }

  // Petty cash: an advance, expenses, a refund and the closing.
  const struct {
    int numero;
    // "A" is the advance, "S" an expense, "R" the refund and "C" the closing. Before cents the
    // refund of 200 covers the expenses of 120 + 80, which brings the fund back to the 500 that
    // the closing returns.
    const char* tipo;
    QDate data;
    int euro;
  } minute[] = {{1, "A", giorno(anno, 1, 20), 500}, {2, "S", giorno(anno, 2, 14), 120},
                {3, "S", giorno(anno, 4, 3), 80},   {4, "R", giorno(anno, 5, 6), 200},
                {5, "C", giorno(anno, 12, 15), 500}};
  // Cents are drawn separately for each movement, so the refund matches the expenses, and the
  // closing the advance, only to within a couple of euros.
  for (const auto& m : minute)
    c.inserisci("tb_cnt_spe", {{"fs_spe_sc", sc},
                               {"fs_spe_anno", a},
                               {"fi_spe_num", m.numero},
                               {"fs_spe_tpmov", m.tipo},
                               {"fd_spe_regis", m.data},
                               {"fs_spe_desc", "Minuta spesa"},
                               {"fdc_spe_imp", importoBilancio(x, m.euro)}});

  // The presumed administrative situation and the asset account.
  c.inserisci("tb_cnt_sitamm", {{"fs_sitamm_sc", sc},          {"fs_sitamm_anno", a},         {"fdc_sitamm_fdoc", 28000.0},
                                {"fdc_sitamm_risc_c", 6000.0}, {"fdc_sitamm_risc_r", 1500.0}, {"fdc_sitamm_pag_c", 9000.0},
                                {"fdc_sitamm_pag_r", 1200.0},  {"fdc_sitamm_ra_es", 2000.0},  {"fdc_sitamm_ra_ap", 800.0},
                                {"fdc_sitamm_rp_es", 1500.0},  {"fdc_sitamm_rp_ap", 600.0},   {"fdc_sitamm_risc_p", 3000.0},
                                {"fdc_sitamm_pag_p", 4000.0},  {"fdc_sitamm_vra", 100.0},     {"fdc_sitamm_vrp", 50.0}});
  const struct {
    const char* lato;
    // Unique only together with lato: "A" and "B" occur on both sides.
    const char* voce;
    int iniziale;
    // Signed change over the year, stored beside the opening value and not added to it: the first
    // row opens at 48000 and changes by 2500, which makes 50500 at the end.
    int variazione;
  } patrimonio[] = {{"A", "A", 48000, 2500}, {"A", "B", 1200, -300}, {"A", "C", 31000, 2800}, {"P", "A", 900, 100},
                    {"P", "B", 0, 0}};
  // The last entry is written even though both amounts are zero, so the "P" side has its "B" row
  // as well.
  for (const auto& p : patrimonio)
    c.inserisci("tb_cnt_cpatri", {{"fs_cpatri_sc", sc}, {"fs_cpatri_anno", a}, {"fs_cpatri_eu", p.lato},
                                  {"fs_cpatri_id", p.voce}, {"fdc_cpatri_ini", double(p.iniziale)},
                                  {"fdc_cpatri_var", double(p.variazione)}});
}

}  // namespace voved::demo
