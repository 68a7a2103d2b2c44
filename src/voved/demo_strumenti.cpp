// The rows of the utilities (OpzioniDemo::strumentiUtilita): at the selected seat, assessments of
// the year with and without collection orders, an order without its assessment, one spread over
// projects in part and one in full, the seat's projects and activities and its income accounts.

#include "platform/db/connessione.h"
#include "voved/ambiente_demo.h"
#include "voved/demo_aree.h"

#include <QDate>

namespace voved::demo {

void generaStrumentiUtilita(Contesto& c) {
  if (!c.opzioni.strumentiUtilita) return;
  Casuale x = c.flusso(652);
  const QString sede = Scuola_Demo_Selezionata;
  const int anno = c.opzioni.annoScolastico;
  const QString esercizio = QString::number(anno);

  // The seat's projects and activities; the last one ended before the year.
  const struct {
    const char* aggregato;
    int id;
    const char* denominazione;
    int fineAnno;  // 0: no end
  } progetti[] = {{"A", 1, "Funzionamento didattico del plesso", 0},
                  {"P", 2, "Uscite didattiche", 0},
                  {"P", 3, "Laboratorio musicale", 0},
                  {"P", 4, "Progetto concluso", anno - 1}};
  for (const auto& p : progetti)
    c.inserisci(QStringLiteral("tb_cnt_prgatt"),
                {{QStringLiteral("fs_prgatt_sc"), sede},
                 {QStringLiteral("fs_prgatt_aggr_id"), QString::fromLatin1(p.aggregato)},
                 {QStringLiteral("fi_prgatt_id"), p.id},
                 {QStringLiteral("fs_prgatt_den"), QString::fromUtf8(p.denominazione)},
                 {QStringLiteral("fs_prgatt_desc"), QString::fromUtf8(p.denominazione)},
                 {QStringLiteral("fd_prgatt_end"), p.fineAnno == 0 ? QVariant() : QVariant(QDate(p.fineAnno, 6, 30))}});

  // The income accounts of the seat's assessments.
  const struct {
    int aggr, voce, svoce;
    const char* descrizione;
  } conti[] = {{4, 5, 0, "Contributi da Enti locali"},
               {5, 2, 0, "Contributi da privati vincolati"},
               {5, 2, 1, "Famiglie per uscite didattiche"}};
  for (const auto& k : conti)
    c.inserisci(QStringLiteral("tb_cnt_pcon"), {{QStringLiteral("fs_pcon_anno"), esercizio},
                                               {QStringLiteral("fs_pcon_sc"), sede},
                                               {QStringLiteral("fs_pcon_eu"), QStringLiteral("E")},
                                               {QStringLiteral("fi_pcon_aggr"), k.aggr},
                                               {QStringLiteral("fi_pcon_voce"), k.voce},
                                               {QStringLiteral("fi_pcon_svoce"), k.svoce},
                                               {QStringLiteral("fs_pcon_desc"), QString::fromUtf8(k.descrizione)}});

  // Assessments: 1 and 2 collected by orders, 3 without orders, 4 generated automatically.
  const struct {
    int numero;
    const char* descrizione;
    double importo;
    int aggr, voce, svoce;
    const char* automatico;
  } accertamenti[] = {{1, "Quote delle famiglie per le uscite didattiche", 1500.00, 5, 2, 1, "0"},
                      {2, "Contributo del Comune per il trasporto", 800.00, 4, 5, 0, "0"},
                      {3, "Contributo volontario delle famiglie", 600.00, 5, 2, 0, "0"},
                      {4, "Interessi attivi", 12.40, 4, 5, 0, "1"}};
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

  // Orders: 1 not spread, 2 spread in part, 3 in full, 4 of an assessment that is not there.
  const struct {
    int numero, accertamento;
    const char* descrizione;
    double importo;
  } reversali[] = {{1, 1, "Versamento quote uscita a Roma", 900.00},
                   {2, 1, "Versamento quote uscita ad Assisi", 600.00},
                   {3, 2, "Contributo trasporto primo semestre", 800.00},
                   {4, 9, "Versamento senza accertamento", 50.00}};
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

  // The spread rows: order 2 (assessment 1) in part, order 3 (assessment 2) in full.
  const struct {
    int reversale, accertamento;
    const char* aggregato;
    int progetto;
    int aggr, voce, svoce;
    double importo;
    const char* nota;
  } ripartizioni[] = {{2, 1, "P", 2, 5, 2, 1, 250.00, "Acconto uscita ad Assisi"},
                      {3, 2, "A", 1, 4, 5, 0, 800.00, "Trasporto del plesso"}};
  for (const auto& r : ripartizioni) {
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
