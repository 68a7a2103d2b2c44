/*
 * Writes a fixed set of demo rows for six supply teachers. One function runs straight through:
 * employees first, then their appointments and absences, then the pay tables, then the family
 * declarations with their allowance bands. The teachers are referred to by their position in the
 * first array, which is turned into the employee id when a dependent row is inserted. Appointment,
 * absence and table dates are computed from the school year in the options, so they move together
 * with it. Salary, IIS and IVC rows are inserted only when a lookup finds none, which leaves rows
 * already present as they are.
 */
#include "platform/db/connessione.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include <QDate>

namespace voved::demo {

namespace {

// True when at least one row matches: a result that is at its end straight after the query holds
// none. The values are bound to the question marks by position, so a caller must list them in the
// order of its SQL.
bool esisteSupplentiCu(Contesto& c, const QString& sql, const QVariantList& valori) {
  return !c.connessione.query(sql, valori).eof();
}

struct Supplente_Cu {
  const char* id;
  const char* cognome;
  const char* nome;
  char sesso;
  QDate nascita;
};

}  // namespace

// The supply teachers whose month the central payroll computes: six teachers with school-paid
// "N01" appointments of the demo's school year (a whole month on a full chair, a "K4" of school
// order "AA" of 25 hours, a "K1" of 18 of 36 hours, two periods in one 31-day month, the whole of
// February, a blank level), their absences (bands at 100, 30 and 0 percent, holidays taken), the
// salary tables of their levels from two dates, the IVC of the parameters' IVC month, two family
// declarations and the allowance bands of July.
void generaSupplentiCedolino(Contesto& c) {
  // First calendar year of the school year. Dates from October to December use anno and those from
  // January to June use anno + 1, so for 2024 the longest appointment runs from 1 October 2024 to
  // 30 June 2025.
  const int anno = c.opzioni.annoScolastico;
  // The position in this array is the key used by the tables below: supplente 3 means id 005404.
  // Add teachers at the end, because an insertion in the middle would hand appointments, absences
  // and family declarations to somebody else.
  const Supplente_Cu supplenti[] = {{"005401", "FERRARI", "GIULIA", 'F', QDate(1988, 3, 7)},
                                    {"005402", "ESPOSITO", "MARCO", 'M', QDate(1985, 10, 19)},
                                    {"005403", "ROMANO", "CHIARA", 'F', QDate(1991, 1, 28)},
                                    {"005404", "COLOMBO", "LUCA", 'M', QDate(1979, 6, 2)},
                                    {"005405", "RICCI", "ELENA", 'F', QDate(1993, 8, 15)},
                                    {"005406", "MARINO", "PAOLO", 'M', QDate(1982, 12, 11)}};
  for (const Supplente_Cu& s : supplenti) {
    const Persona p = personaFissa(QString::fromLatin1(s.cognome), QString::fromLatin1(s.nome),
                                   QLatin1Char(s.sesso), s.nascita, comuneDemo("0001"));
    // The list type is spelled out because a bare braced list cannot be an operand of +. The
    // columns derived from the person are appended to the fixed ones, and both go in as a single
    // row.
    c.inserisci(QStringLiteral("tb_cnl_dip"),
                QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), QString::fromLatin1(s.id)},
                                                {QStringLiteral("fs_dip_cogn"), p.cognome},
                                                {QStringLiteral("fs_dip_nome"), p.nome},
                                                {QStringLiteral("fs_dip_doc_ata"), "D"},
                                                {QStringLiteral("fs_dip_estr_amm"), "N"},
                                                {QStringLiteral("fs_dip_sosp"), "0"}} +
                    anagraficaDipendente(p));
  }
  struct Nomina_Cu {
    int supplente;
    QDate da;
    QDate a;
    const char* ordine;
    const char* livello;
    double ore;
    bool cattedra;
  };
  // Both ends of a period are included: supplente 3 has 1 to 15 and 16 to 31 December, 15 + 16 =
  // 31 days without gap or overlap. The February end comes from daysInMonth(), which gives 29 when
  // anno is 2023 and 28 when it is 2024. No salary row is written below for the empty level of the
  // last entry.
  const Nomina_Cu nomine[] = {
      {0, QDate(anno, 10, 1), QDate(anno, 10, 31), "MM", "K5", 18, true},
      {1, QDate(anno, 10, 1), QDate(anno + 1, 6, 30), "AA", "K4", 25, false},
      {2, QDate(anno, 11, 1), QDate(anno + 1, 1, 31), "EE", "K1", 18, false},
      {3, QDate(anno, 12, 1), QDate(anno, 12, 15), "MM", "K5", 18, true},
      {3, QDate(anno, 12, 16), QDate(anno, 12, 31), "MM", "K5", 18, true},
      {4, QDate(anno + 1, 2, 1), QDate(anno + 1, 2, QDate(anno + 1, 2, 1).daysInMonth()), "MM", "K6", 18, true},
      {5, QDate(anno, 10, 1), QDate(anno, 10, 31), "MM", "", 18, true},
  };
  // Runs on across the teachers instead of restarting, so supplente 3 gets 000004 and 000005. The
  // same counter gives the protocol numbers 1201 to 1207.
  int prog = 0;
  for (const Nomina_Cu& n : nomine) {
    ++prog;
    c.inserisci(QStringLiteral("tb_per_scol"),
                {{QStringLiteral("fs_scol_dip_id"), QString::fromLatin1(supplenti[n.supplente].id)},
                 {QStringLiteral("fs_scol_prog"), QStringLiteral("%1").arg(prog, 6, 10, QLatin1Char('0'))},
                 {QStringLiteral("fs_scol_anno1"), QString::number(anno)},
                 {QStringLiteral("fs_scol_anno2"), QString::number(anno + 1)},
                 {QStringLiteral("fd_scol_ini"), n.da},
                 {QStringLiteral("fd_scol_end"), n.a},
                 {QStringLiteral("fd_scol_dec_eco"), n.da},
                 {QStringLiteral("fs_scol_ord_sc"), QString::fromLatin1(n.ordine)},
                 {QStringLiteral("fs_scol_doc_ata"), "0"},
                 {QStringLiteral("fs_scol_cat"), "N01"},
                 {QStringLiteral("fs_scol_liv"), QString::fromLatin1(n.livello)},
                 {QStringLiteral("fs_scol_pag"), QStringLiteral(" ")},  // blank: paid by the school
                 {QStringLiteral("fn_scol_ore_cont"), n.ore},
                 {QStringLiteral("fn_scol_ore_comp"), 0},
                 {QStringLiteral("fs_scol_catted"), n.cattedra ? "1" : "0"},
                 {QStringLiteral("fs_scol_prot_cont"), QString::number(1200 + prog)},
                 {QStringLiteral("fd_scol_dt_prov"), n.da.addDays(-2)}});
  }
  struct Assenza_Cu {
    int supplente;
    QDate da;
    QDate a;
    const char* totale;
    // Parallel to perc: gg[i] days go with perc[i]. The days of a row add up to its period with
    // both ends counted, as 10 to 14 November makes 5 = 2 + 2 + 1. An unused band has 0 days,
    // which tells it from a real band at 0 percent.
    int gg[3];
    double perc[3];
  };
  // Each absence falls inside an appointment of the same teacher, a match to keep when dates
  // change in either array.
  const Assenza_Cu assenze[] = {
      {0, QDate(anno, 10, 13), QDate(anno, 10, 14), "CO", {2, 0, 0}, {100, 0, 0}},
      {1, QDate(anno, 11, 10), QDate(anno, 11, 14), "MAL", {2, 2, 1}, {100, 30, 0}},
      {2, QDate(anno, 11, 20), QDate(anno, 11, 20), "COAP", {1, 0, 0}, {100, 0, 0}},
  };
  for (const Assenza_Cu& a : assenze)
    c.inserisci(QStringLiteral("tb_per_assdip"), {{QStringLiteral("fs_assdip_dip_id"), QString::fromLatin1(supplenti[a.supplente].id)},
                                                  {QStringLiteral("fd_assdip_dt_ini"), a.da},
                                                  {QStringLiteral("fd_assdip_dt_end"), a.a},
                                                  {QStringLiteral("fs_assdip_tot_ass"), QString::fromLatin1(a.totale)},
                                                  {QStringLiteral("fi_assdip_gg1"), a.gg[0]},
                                                  {QStringLiteral("fn_assdip_perc1"), a.perc[0]},
                                                  {QStringLiteral("fi_assdip_gg2"), a.gg[1]},
                                                  {QStringLiteral("fn_assdip_perc2"), a.perc[1]},
                                                  {QStringLiteral("fi_assdip_gg3"), a.gg[2]},
                                                  {QStringLiteral("fn_assdip_perc3"), a.perc[2]},
                                                  {QStringLiteral("fi_assdip_inv_rag"), 0},
                                                  {QStringLiteral("fi_assdip_comp_acc"), 0},
                                                  {QStringLiteral("fs_assdip_sc"), "0"}});

  // The salary tables of the levels, where the host's own rows do not have them already.
  struct Livello_Cu {
    const char* livello;
    // Annual amount at the older of the two dates. The IVC amount is also derived from it, as 0.5
    // percent of one twelfth: for K1, 19800 / 12 * 0.005 = 8.25.
    double annuo;
    double iis;
  };
  // Covers the non-blank levels of the appointments above, so a new level there needs an entry
  // here unless the database already has its rows.
  const Livello_Cu livelli[] = {{"K1", 19800, 520.5}, {"K4", 21600, 530.2}, {"K5", 23400, 540.1}, {"K6", 24000, 545.3}};
  // Ids continue after the highest one present, and COALESCE turns the NULL of an empty table into
  // 0, so numbering then starts at 1. The counter advances only when a row is really inserted, so
  // skipped rows leave no gaps.
  int iis = c.connessione.query(QStringLiteral("SELECT COALESCE(MAX(fi_iis_id), 0) FROM tb_sti_iis")).value(0).toInt();
  for (const Livello_Cu& l : livelli) {
    const QString livello = QString::fromLatin1(l.livello);
    // With anno 2024, k = 0 gives 1 January 2022 and k = 1 gives 1 January 2024. The second salary
    // is 600 higher (K1: 19800, then 20400), while the IIS amount is the same for both years.
    for (int k = 0; k < 2; ++k) {
      // From the parameters' last contract (1 January two years before) and from the school year's.
      const QDate dal(anno - 2 + 2 * k, 1, 1);
      if (!esisteSupplentiCu(c, QStringLiteral("SELECT 1 FROM tb_sti_stip WHERE fs_stip_liv_id = ? AND fd_stip_dec = ? AND fi_stip_pos = 1"),
                             {livello, dal}))
        c.inserisci(QStringLiteral("tb_sti_stip"), {{QStringLiteral("fs_stip_liv_id"), livello},
                                                    {QStringLiteral("fd_stip_dec"), dal},
                                                    {QStringLiteral("fi_stip_pos"), 1},
                                                    {QStringLiteral("fdc_stip_imp"), l.annuo + 600 * k}});
      const QString annoIis = QString::number(anno - 2 + 2 * k);
      if (!esisteSupplentiCu(c, QStringLiteral("SELECT 1 FROM tb_sti_iis WHERE fs_iis_liv_id = ? AND fs_iis_anno = ?"),
                             {livello, annoIis}))
        c.inserisci(QStringLiteral("tb_sti_iis"), {{QStringLiteral("fi_iis_id"), ++iis},
                                                   {QStringLiteral("fs_iis_liv_id"), livello},
                                                   {QStringLiteral("fs_iis_anno"), annoIis},
                                                   {QStringLiteral("fdc_iis_att"), l.iis}});
    }
    // The IVC of the parameters' last-IVC month (April of the year before).
    if (!esisteSupplentiCu(c, QStringLiteral("SELECT 1 FROM tb_sti_ivc WHERE fs_ivc_anno = ? AND fs_ivc_mese = '04' AND fs_ivc_liv_id = ?"),
                           {QString::number(anno - 1), livello}))
      c.inserisci(QStringLiteral("tb_sti_ivc"), {{QStringLiteral("fs_ivc_anno"), QString::number(anno - 1)},
                                                 {QStringLiteral("fs_ivc_mese"), "04"},
                                                 {QStringLiteral("fs_ivc_liv_id"), livello},
                                                 {QStringLiteral("fdc_ivc_imp"), l.annuo / 12 * 0.005}});
  }

  // Family declarations: two children (table "0013") and a couple with one child (table "0011").
  const struct {
    // Position in supplenti, as in the appointments and absences.
    int supplente;
    int nucleo;
    int figli;
    double reddito;
    const char* tabella;
  } famiglie[] = {{1, 2, 2, 18500, "0013"}, {2, 3, 1, 26300, "0011"}};
  int anf = c.connessione.query(QStringLiteral("SELECT COALESCE(MAX(fi_anf_id), 0) FROM tb_sti_anf")).value(0).toInt();
  for (const auto& f : famiglie) {
    c.inserisci(QStringLiteral("tb_sti_fam"), {{QStringLiteral("fs_fam_dip_id"), QString::fromLatin1(supplenti[f.supplente].id)},
                                               {QStringLiteral("fd_fam_dec"), QDate(anno, 9, 1)},
                                               {QStringLiteral("fi_fam_nucleo"), f.nucleo},
                                               {QStringLiteral("fi_fam_an_fig"), f.figli},
                                               {QStringLiteral("fi_fam_an_mag"), 0},
                                               {QStringLiteral("fi_fam_an_alt"), 0},
                                               {QStringLiteral("fi_fam_an_ina"), 0},
                                               {QStringLiteral("fdc_fam_ann_pre"), f.reddito}});
    // Writes two years of three bands for each family. The bands are 0 to 15000, 15000.01 to 30000
    // and 30000.01 to 45000; the extra cent keeps a limit from belonging to two bands. With two
    // children the amounts are 204, 144 and 84, so the income of 18500 lies in the 144 band. With
    // one child they are 192, 132 and 72, and 26300 lies in the 132 band.
    for (int a : {anno, anno + 1})
      for (int banda = 0; banda < 3; ++banda)
        c.inserisci(QStringLiteral("tb_sti_anf"), {{QStringLiteral("fi_anf_id"), ++anf},
                                                   {QStringLiteral("fs_anf_des_id"), QString::fromLatin1(f.tabella)},
                                                   {QStringLiteral("fs_anf_anno"), QString::number(a)},
                                                   {QStringLiteral("fs_anf_mese"), "07"},
                                                   {QStringLiteral("fi_anf_n_nucleo"), f.nucleo},
                                                   {QStringLiteral("fdc_anf_da"), banda * 15000.0 + (banda > 0 ? 0.01 : 0)},
                                                   {QStringLiteral("fdc_anf_a"), (banda + 1) * 15000.0},
                                                   {QStringLiteral("fdc_anf_imp_ass"), 180.0 - 60 * banda + 12 * f.figli}});
  }
}

}  // namespace voved::demo
