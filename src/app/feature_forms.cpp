/*
 * Gives the main menu a factory for each window, under the window's code and the run modes it
 * serves. A factory builds the window from the environment and hands over its ownership; where a
 * window has one fixed mode the argument is dropped, where it can have several it goes to the
 * constructor. Windows that rely on other modules receive them at construction, as hooks or
 * callbacks. The factories capture nothing themselves, but some of those callbacks hold the
 * environment by reference, so it has to outlive the windows.
 */
#include "app/feature_forms.h"

#include "attendance/credits/qvorgecd.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/finestre/qvorsedi.h"
#include "attendance/finestre/qvortpor.h"
#include "attendance/finestre/qvortpre.h"
#include "attendance/prints/qvorstfp.h"
#include "attendance/punches/qvorgelb.h"
#include "attendance/schedules/qvorgeor.h"
#include "attendance/sedi.h"
#include "exchange/scrutiny/form/qvalievo.h"
#include "exchange/scrutiny/form_sidi/qvalexva.h"
#include "exchange/inventory/form/qvmaexin.h"
#include "exchange/sidi_students/form/qvalimpo.h"
#include "exchange/students/form/qvalimex.h"
#include "exchange/staff/form/qvdiimpo.h"
#include "inventory/estensioni_inventario.h"
#include "payroll/withholding_links/qvbistbi.h"
#include "payroll/liquidations/qvstexli.h"
#include "inventory/revaluation/qvmariin.h"
#include "app/estensioni_manutenzione.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/liste_cu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/qvstficu.h"
#include "payroll/unemployment/qvststds.h"
#include "payroll/tfr_details/scstgtfr.h"
#include "prints/budget/estensioni_bilancio.h"
#include "prints/budget/qvbistma.h"
#include "prints/inventory/qvmastin.h"
#include "prints/payroll/qvststst.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff_documents/qvdistdo.h"
#include "prints/students/estensioni_alunni.h"
#include "prints/students/qvalstal.h"
#include "prints/warehouse/qvmastma.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/dma/ramo_dma_qvstdm10.h"
#include "returns/m770/qvstm770.h"
#include "returns/monthly/esecuzione.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/par_dm10.h"
#include "shell/menu.h"
#include "textbooks/qvlistli.h"
#include "tools/iban/qvibiban.h"
#include "tools/sql_commands/qvcmdsql.h"
#include "tools/xml_cleaner/ctrl_xml.h"

namespace app {

namespace {

// The student window prints lists ("E"); it serves the school documents ("D") once their run is
// there, since without it the window could not print anything in that mode.
QStringList modiQVALSTAL() {
  // "E" is there in any case; the documents' mode is added only if the default hooks hold a
  // Documento_Alunno. The test is made when the list is built, so a hook supplied after the
  // registration would not bring the mode in.
  QStringList modi{QStringLiteral("E")};
  if (prints::students::Estensioni_Predefinite().Documento_Alunno) modi << prints::students::Modo_Documenti;
  return modi;
}

}  // namespace

// The program calls this before it builds the menu bar, because the bar's constructor already asks
// the menu which entries are enabled. In main the environment is declared before the menu, so it
// is also destroyed after it.
void registerFeatureForms(shell::Menu_Principale& menu) {
  // The record picker's list of terminal sites, before any attendance window opens.
  attendance::Registra_Liste_Presenze(menu.ambiente());
  // Registered here, once for the environment, and not in the factories below, which may run again
  // for each opening of a window.
  payroll::cedolino_unico::Registra_Liste_Cedolino_Unico(menu.ambiente());
  // The code comes from the class's own constant, so it cannot drift from the one the class uses;
  // where a literal is given instead, the two have to be kept equal by hand.
  menu.Registra_Form(payroll::cedolino_unico::QVSTGECU::Codice, {QStringLiteral("A"), QStringLiteral("S")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       // The default hooks are asked for inside the factory, so every window gets
                       // the result of a call of its own.
                       return std::make_unique<payroll::cedolino_unico::QVSTGECU>(
                           ambiente, modo, payroll::cedolino_unico::Estensioni_Predefinite_QVSTGECU());
                     });
  // The same two modes as QVSTGECU, but this window takes no hooks. The pair of code and mode
  // tells the entries apart, so two windows can use the same mode letters.
  menu.Registra_Form(payroll::cedolino_unico::QVSTFICU::Codice, {QStringLiteral("A"), QStringLiteral("S")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       return std::make_unique<payroll::cedolino_unico::QVSTFICU>(ambiente, modo);
                     });
  // The list holds one element, the empty mode, which is not the same as an empty list: that would
  // name no mode at all. The same form is used for the other windows that run without a mode.
  menu.Registra_Form(QStringLiteral("ParStFp"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::ParStFp>(ambiente);
                     });
  // The code is in mixed case, like "ParStFp" and "Ctrl_Xml", while most are in capitals; it has
  // to be kept letter for letter.
  menu.Registra_Form(QStringLiteral("QVOrTpOr"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::QVOrTpOr>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVORTPRE"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::QVORTPRE>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVORSTFP"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       // This is attendance::prints, not the top-level prints of the windows
                       // further down. A using-directive for attendance in this file would make a
                       // plain prints:: ambiguous.
                       return std::make_unique<attendance::prints::QVORSTFP>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVORSEDI"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::QVORSEDI>(ambiente);
                     });
  // The modes are text, not numbers: "0" is a mode in its own right and differs from the empty
  // one.
  menu.Registra_Form(QStringLiteral("QVORGEOR"), {QStringLiteral("0"), QStringLiteral("1")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       // The namespaces of some attendance windows do not follow their folders:
                       // orari goes with schedules, gestione with punches and crediti with
                       // credits.
                       return std::make_unique<attendance::orari::QVORGEOR>(ambiente, modo);
                     });
  menu.Registra_Form(QStringLiteral("QVORGELB"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::gestione::QVORGELB>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVORGECD"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<attendance::crediti::QVORGECD>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVDISTDI"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<prints::staff::QVDISTDI>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVDISTDO"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<prints::staff_documents::QVDISTDO>(ambiente);
                     });
  // The modes are worked out at this call, not when the window opens: either "E" alone or "E" with
  // the documents' mode. The window is told which one was chosen.
  menu.Registra_Form(QStringLiteral("QVALSTAL"), modiQVALSTAL(),
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       return std::make_unique<prints::students::QVALSTAL>(ambiente, modo);
                     });
  menu.Registra_Form(QStringLiteral("QVMASTMA"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<prints::warehouse::QVMASTMA>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVLISTLI"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<textbooks::QVLISTLI>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVMASTIN"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       // A new table for each window, so that no two windows share hooks.
                       inventory::Estensioni_QVMASTIN estensioni;
                       inventory::Aggiungi_Estensioni_Inventario(estensioni, ambiente);
                       // Runs second, and assigns its fields without looking at them: if the call
                       // above had set one of the same hooks, this one would win. Swapping the two
                       // calls would turn that round.
                       inventory::manutenzione::Aggiungi_Estensioni_Manutenzione(estensioni, ambiente);
                       // The table is moved into the window and must not be used after this. Its
                       // maintenance hooks still refer to the environment.
                       return std::make_unique<prints::inventory::QVMASTIN>(ambiente, std::move(estensioni));
                     });
  // All three modes lead to the same class. Adding a mode to such a list opens its menu entry, so
  // the window has to handle the mode first.
  menu.Registra_Form(QStringLiteral("QVSTEXLI"), {QStringLiteral("X"), QStringLiteral("P"), QStringLiteral("M")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       return std::make_unique<payroll::liquidations::QVSTEXLI>(ambiente, modo);
                     });
  menu.Registra_Form(QStringLiteral("QVALIEVO"), {QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("S")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       return std::make_unique<exchange::scrutiny::QVALIEVO>(ambiente, modo);
                     });
  menu.Registra_Form(QStringLiteral("QVDIIMPO"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<exchange::staff::QVDIIMPO>(ambiente);
                     });
  // The one mode is "D", so the window is not told about it. A second mode here would also need
  // the factory to pass its argument on, or the window could not tell the two apart.
  menu.Registra_Form(QStringLiteral("QVALIMPO"), {QStringLiteral("D")},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<exchange::sidi_students::QVALIMPO>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVALIMEX"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<exchange::students::QVALIMEX>(ambiente);
                     });
  // Again a single mode that the factory drops. The class shares the namespace of QVALIEVO, though
  // its header is in the form_sidi folder.
  menu.Registra_Form(exchange::scrutiny::QVALEXVA::Codice, {QStringLiteral("D")},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<exchange::scrutiny::QVALEXVA>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVMAEXIN"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<exchange::inventory::QVMAEXIN>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVMARIIN"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       // The top-level inventory namespace, which is distinct from
                       // exchange::inventory just above and from prints::inventory, where QVMASTIN
                       // is.
                       return std::make_unique<inventory::revaluation::QVMARIIN>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVSTSTST"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<prints::payroll::QVSTSTST>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVSTSTDS"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<payroll::unemployment::QVSTSTDS>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVSTDM10"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       // Every job has its run: DM10/M, EMENS, UniEMens, and the DMA jobs through
                       // the window's DMA branch.
                       returns::monthly::Esecuzioni_QVSTDM10 esecuzioni;
                       // The runs are filed under the job's number, and each one receives the
                       // window it was started from, so a run needs no capture.
                       esecuzioni.Lavori[returns::monthly::Lavoro_DM10] = [](returns::monthly::QVSTDM10& f) {
                         returns::monthly::Esegui_Corsa_DM10(f);
                       };
                       // Both jobs get the same run. The lambda does not capture lavoro, so
                       // Esegui_Corsa_Xml is given the window alone and has only that to tell
                       // EMENS from UniEMens.
                       for (int lavoro : {returns::monthly::Lavoro_Emens, returns::monthly::Lavoro_UniEmens})
                         esecuzioni.Lavori[lavoro] = [](returns::monthly::QVSTDM10& f) {
                           returns::monthly::Esegui_Corsa_Xml(f);
                         };
                       // A factory is registered and not a finished branch, because the branch is
                       // built on the window, and the window does not exist until the make_unique
                       // below.
                       esecuzioni.Registra_Ramo_DMA([](returns::monthly::QVSTDM10& f) {
                         return std::make_unique<returns::dma::Ramo_DMA_QVSTDM10>(f);
                       });
                       // The window gets its way to the parameters as a callback. It is called
                       // with the year and the mode, and parametri is passed by reference, so what
                       // Apri_ParDm10 puts there reaches the window together with the returned
                       // result.
                       return std::make_unique<returns::monthly::QVSTDM10>(
                           ambiente,
                           [&ambiente](int anno, int modo, returns::Parametri_Form& parametri) {
                             return returns::Apri_ParDm10(ambiente, anno, modo, parametri);
                           },
                           std::move(esecuzioni));
                     });
  menu.Registra_Form(QStringLiteral("QVSTM770"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<returns::m770::QVSTM770>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVBISTBI"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       // The namespace is collegamenti, while the header is in the
                       // withholding_links folder.
                       return std::make_unique<payroll::collegamenti::QVBISTBI>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVST_DMA"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<returns::accessori::QVST_DMA>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("SCSTGTFR"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<payroll::tfr_details::SCSTGTFR>(ambiente);
                     });
  // The budget window prints the control listings of the assessments ("E") and the commitments
  // ("U"), and makes the documents on the budget ("D") and on the picked payment orders ("M").
  menu.Registra_Form(QStringLiteral("QVBISTMA"),
                     {prints::budget::Modo_Entrate, prints::budget::Modo_Uscite,
                      prints::budget::Modo_Documenti_Bilancio, prints::budget::Modo_Mandati},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       // Estensioni_Predefinite here is the one of prints::budget; the student
                       // window has a function of the same name in its own namespace. It is called
                       // for each window, whichever of the four modes is chosen.
                       return std::make_unique<prints::budget::QVBISTMA>(
                           ambiente, modo, prints::budget::Estensioni_Predefinite());
                     });
  // The mode is "1" and not the empty one, so the entry has to ask for it by that text, even
  // though the window never sees it.
  menu.Registra_Form(QStringLiteral("Ctrl_Xml"), {QStringLiteral("1")},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<tools::Ctrl_Xml>(ambiente);
                     });
  menu.Registra_Form(QStringLiteral("QVIBIBAN"), {QString()},
                     [](platform::Ambiente& ambiente, const QString&) {
                       return std::make_unique<tools::QVIBIBAN>(ambiente);
                     });
  // Unlike Ctrl_Xml, this window serves two modes, so the factory must pass on the one chosen.
  menu.Registra_Form(QStringLiteral("QVCMDSQL"), {QStringLiteral("0"), QStringLiteral("1")},
                     [](platform::Ambiente& ambiente, const QString& modo) {
                       return std::make_unique<tools::sql_commands::QVCMDSQL>(ambiente, modo);
                     });
}

}  // namespace app
