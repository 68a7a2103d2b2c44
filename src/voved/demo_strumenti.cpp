// The rows of the utilities (OpzioniDemo::strumentiUtilita): at the selected seat, assessments of
// the year with and without collection orders, an order without its assessment, one spread over
// projects in part and one in full, and more projects and activities of the seat.

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"
#include "voved/demo_aree.h"

#include <QDate>

namespace voved::demo {

// Writes four groups of rows for one seat and one year: projects, assessments, collection orders,
// then the spread of two orders over projects. The groups are tied only by the numbers written in
// the local tables below, which this function does not check against each other, so a number
// changed in one table must be changed in those that refer to it.
void generaStrumentiUtilita(Contesto& c) {
  // With the option off, the function returns before any number is drawn or any row inserted.
  if (!c.opzioni.strumentiUtilita) return;
  // Used only for dates: one draw per assessment, then one per order. Adding or moving a row in
  // those tables shifts the draws that follow it.
  Casuale x = c.flusso(652);
  const QString sede = Scuola_Demo_Selezionata;
  const int anno = c.opzioni.annoScolastico;
  // The same year as text. Assessments, orders and the assessments' spread rows carry it in both
  // of their year columns, so they all belong to the current year.
  const QString esercizio = QString::number(anno);

  // The seat's projects and activities; the last one ended before the year.
  const struct {
    const char* aggregato;
    // The spread rows refer to a project by aggregate and number together: A 4 and P 6 must stay
    // in this list.
    int id;
    const char* denominazione;
    int fineAnno;  // 0: no end
  } progetti[] = {{"A", 4, "Funzionamento didattico del plesso", 0},
                  {"P", 6, "Uscite didattiche", 0},
                  {"P", 7, "Laboratorio musicale", 0},
                  {"P", 8, "Progetto concluso", anno - 1}};
  // A zero end year is stored as a null date, otherwise the end is 30 June: with anno 2024, the
  // last project ends on 30 June 2023 and the other three stay open.
  for (const auto& p : progetti)
    c.inserisci(QStringLiteral("tb_cnt_prgatt"),
                {{QStringLiteral("fs_prgatt_sc"), sede},
                 {QStringLiteral("fs_prgatt_aggr_id"), QString::fromLatin1(p.aggregato)},
                 {QStringLiteral("fi_prgatt_id"), p.id},
                 {QStringLiteral("fs_prgatt_den"), QString::fromUtf8(p.denominazione)},
                 {QStringLiteral("fs_prgatt_desc"), QString::fromUtf8(p.denominazione)},
                 {QStringLiteral("fd_prgatt_end"), p.fineAnno == 0 ? QVariant() : QVariant(QDate(p.fineAnno, 6, 30))}});

  // Assessments (numbered after the demo budget's own): 71 and 72 collected by orders, 73 without
  // orders, 74 generated automatically.
  const struct {
    int numero;
    const char* descrizione;
    // The orders below use up the first two amounts exactly: 900.00 + 600.00 = 1500.00 for
    // assessment 71, and 800.00 for 72.
    double importo;
    // The spread rows repeat these three codes for their assessment: 5, 2, 3 for 71 and 4, 5, 0
    // for 72.
    int aggr, voce, svoce;
    const char* automatico;
  } accertamenti[] = {{71, "Quote delle famiglie per le uscite didattiche", 1500.00, 5, 2, 3, "0"},
                      {72, "Contributo del Comune per il trasporto", 800.00, 4, 5, 0, "0"},
                      {73, "Contributo volontario delle famiglie", 600.00, 5, 2, 0, "0"},
                      {74, "Interessi attivi", 12.40, 4, 5, 0, "1"}};
  // The dates end on 31 October and those of the orders start on 1 November, so no order precedes
  // its assessment.
  for (const auto& a : accertamenti)
    c.inserisci(QStringLiteral("tb_cnt_acc"),
                {{QStringLiteral("fs_acc_sc"), sede},
                 {QStringLiteral("fs_acc_anno"), esercizio},
                 {QStringLiteral("fi_acc_num"), a.numero},
                 {QStringLiteral("fi_acc_prgcnt"), 1},
                 {QStringLiteral("fs_acc_annoc"), esercizio},
                 {QStringLiteral("fd_acc_data"), x.data(QDate(anno, 9, 1), QDate(anno, 10, 31))},
                 {QStringLiteral("fs_acc_desc"), QString::fromUtf8(a.descrizione)},
                 {QStringLiteral("fdc_acc_imp"), a.importo},
                 {QStringLiteral("fi_acc_aggr"), a.aggr},
                 {QStringLiteral("fi_acc_voce"), a.voce},
                 {QStringLiteral("fi_acc_svoce"), a.svoce},
                 {QStringLiteral("fs_acc_annull"), QStringLiteral("0")},
                 {QStringLiteral("fs_acc_riscont"), QString::fromLatin1(a.automatico)}});

  // Orders: 71 not spread, 72 spread in part, 73 in full, 74 of an assessment that is not there.
  const struct {
    // Two separate numberings that overlap: order 72 collects assessment 71, while assessment 72
    // is collected by order 73. Number 79 must stay out of the assessments above, or order 74
    // would gain one.
    int numero, accertamento;
    const char* descrizione;
    double importo;
  } reversali[] = {{71, 71, "Versamento quote uscita a Roma", 900.00},
                   {72, 71, "Versamento quote uscita ad Assisi", 600.00},
                   {73, 72, "Contributo trasporto primo semestre", 800.00},
                   {74, 79, "Versamento senza accertamento", 50.00}};
  for (const auto& r : reversali)
    c.inserisci(QStringLiteral("tb_cnt_ris"),
                {{QStringLiteral("fs_ris_sc"), sede},
                 {QStringLiteral("fs_ris_anno"), esercizio},
                 {QStringLiteral("fi_ris_num"), r.numero},
                 {QStringLiteral("fi_ris_nacc"), r.accertamento},
                 {QStringLiteral("fi_ris_prgcnt"), 1},
                 {QStringLiteral("fs_ris_annoc"), esercizio},
                 {QStringLiteral("fd_ris_data"), x.data(QDate(anno, 11, 1), QDate(anno, 12, 20))},
                 {QStringLiteral("fs_ris_desc"), QString::fromUtf8(r.descrizione)},
                 {QStringLiteral("fdc_ris_imp"), r.importo},
                 {QStringLiteral("fs_ris_stato"), QStringLiteral("0")}});

  // The spread rows: order 72 (assessment 71) in part, order 73 (assessment 72) in full.
  const struct {
    // The pair must match the one in the orders' table, since each number is written to a
    // different table below.
    int reversale, accertamento;
    const char* aggregato;
    int progetto;
    int aggr, voce, svoce;
    // Measured against the order's amount: 250.00 of the 600.00 of order 72 leaves 350.00 not
    // spread, while 800.00 covers the whole of order 73.
    double importo;
    const char* nota;
  } ripartizioni[] = {{72, 71, "P", 6, 5, 2, 3, 250.00, "Acconto uscita ad Assisi"},
                      {73, 72, "A", 4, 4, 5, 0, 800.00, "Trasporto del plesso"}};
  // Each spread is written twice with the same project, codes, amount and note, so that the
  // assessment's side and the order's side agree.
  for (const auto& r : ripartizioni) {
    // The assessment's side: the row carries the assessment's number and does not say which order
    // the amount came from.
    c.inserisci(QStringLiteral("tb_cnt_apc"), {{QStringLiteral("fs_apc_sc"), sede},
                                              {QStringLiteral("fs_apc_anno"), esercizio},
                                              {QStringLiteral("fi_apc_prgcnt"), 1},
                                              {QStringLiteral("fs_apc_annoc"), esercizio},
                                              {QStringLiteral("fi_apc_num"), r.accertamento},
                                              {QStringLiteral("fs_apc_aggr_id"), QString::fromLatin1(r.aggregato)},
                                              {QStringLiteral("fi_apc_prgatt_id"), r.progetto},
                                              {QStringLiteral("fi_apc_aggr"), r.aggr},
                                              {QStringLiteral("fi_apc_voce"), r.voce},
                                              {QStringLiteral("fi_apc_svoce"), r.svoce},
                                              {QStringLiteral("fdc_apc_imp"), r.importo},
                                              {QStringLiteral("fs_apc_note"), QString::fromUtf8(r.nota)}});
    // The order's side: the row carries the order's number instead, and the assessment can be
    // reached only through the order's own row.
    c.inserisci(QStringLiteral("tb_cnt_rpc"), {{QStringLiteral("fs_rpc_sc"), sede},
                                              {QStringLiteral("fs_rpc_anno"), esercizio},
                                              {QStringLiteral("fi_rpc_prgcnt"), 1},
                                              {QStringLiteral("fi_rpc_num"), r.reversale},
                                              {QStringLiteral("fs_rpc_aggr_id"), QString::fromLatin1(r.aggregato)},
                                              {QStringLiteral("fi_rpc_prgatt_id"), r.progetto},
                                              {QStringLiteral("fi_rpc_aggr"), r.aggr},
                                              {QStringLiteral("fi_rpc_voce"), r.voce},
                                              {QStringLiteral("fi_rpc_svoce"), r.svoce},
                                              {QStringLiteral("fdc_rpc_imp"), r.importo},
                                              {QStringLiteral("fs_rpc_note"), QString::fromUtf8(r.nota)}});
  }
}

}  // namespace voved::demo
