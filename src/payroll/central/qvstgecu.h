/*
 * Builds the window through member initialisers that create the controls one after another, so the
 * order of declaration is also the order of creation. The run mode, kept in Tp_Opz, has to exist
 * first because some captions and hints depend on it. User actions reach private handlers, many of
 * which take a box or option number. State, controls and row procedures are public because the
 * hooks of Estensioni_QVSTGECU are given the window to work on and reach the rest through it. Rows
 * live as text lines in the list box and are edited through the input boxes below it.
 */
#pragma once

#include "output/array_stampa.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "platform/forms/form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
// Only a reference to the environment is stored here, so this declaration is enough. Source code
// that calls its members has to include the full type.
class Ambiente;
}

namespace payroll::cedolino_unico {

// Breaks a circle: the hook types below name the window, while the window holds the struct by
// value and so needs it complete first.
class QVSTGECU;

// The parts of the list window that come with the later central-payroll work: storing, searching
// and removing lists, the prints and the loading of a list, the salary computation of a supply
// teacher and the events of the output options. A hook not given leaves its step out.
struct Estensioni_QVSTGECU {
  // An empty std::function throws std::bad_function_call when it is called, so a hook has to be
  // tested before use. The window is the sole argument here: what the hook needs must be reachable
  // through the public members.
  std::function<void(QVSTGECU&)> Salva;
  std::function<void(QVSTGECU&)> Ricerca;
  std::function<void(QVSTGECU&)> Rimuovi;
  std::function<void(QVSTGECU&)> Stampa;
  // `salta`: 0 rows added, 1 nothing added, 2 the service month or year missing.
  std::function<void(QVSTGECU&, short& salta, const QString& codice)> Calcoli_X_Stipendi;
  // Connects the events of the output options once the window has loaded.
  std::function<void(QVSTGECU&)> Eventi_Stampa;
};

// The window of the central-payroll liquidation lists (Cedolino Unico, NoiPA), in run mode "A"
// (accessory pay) or "S" (supply-teacher salaries), fixed when it is made: the header of a list,
// its rows in the list box with the input row below it, the list's total and what is left on its
// funding chapter, the five work kinds and the output options.
class QVSTGECU : public platform::Form {
 public:
  // `modo` is text, while the class tests the number Tp_Opz. With `estensioni` left out, every
  // hook is empty. The environment is kept by reference and must outlive the window.
  QVSTGECU(platform::Ambiente& ambiente, const QString& modo, Estensioni_QVSTGECU estensioni = {});
  ~QVSTGECU() override;

  // Inline lets the header define these strings inside the class, while the source files that
  // include it share one object of each.
  static inline const QString Codice = QStringLiteral("QVSTGECU");
  static inline const QString Manuale = QStringLiteral("QVSTGECU.pdf");
  // One of two titles chosen by run mode: this one goes with Tp_Opz 0, Titolo_Stipendi with 1.
  static inline const QString Titolo_Accessori =
      QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI COMPENSI ACCESSORI SU CEDOLINO UNICO");
  static inline const QString Titolo_Stipendi =
      QStringLiteral("GESTIONE TABELLE DI LIQUIDAZIONI DEGLI STIPENDI SU CEDOLINO UNICO");
  static inline const QString Messaggio_Senza_Parametri =
      QStringLiteral("Senza i Parametri per Cedolino Unico la gestione delle liste non può essere aperta.");
  static inline const QString Messaggio_Disponibilita =
      QStringLiteral("Attenzione!!! è stata superata la disponibilità sul Capitolo di spesa.");
  static inline const QString Messaggio_Valore = QStringLiteral("Valore non ammesso.");
  static inline const QString Messaggio_Compensi_Uguali =
      QStringLiteral("Attenzione!! I compensi di colonna 7 e 8 non possono essere uguali");
  static inline const QString Messaggio_Riga_Obbligatoria = QStringLiteral(
      "Occorre compilare i campi obbligatori della riga (Codice Dipendente e Importo Lordo da Pagare)");
  static inline const QString Messaggio_Scegli_Dipendente = QStringLiteral("Occorre scegliere il Dipendente da Elaborare");
  static inline const QString Messaggio_Riga_Da_Variare = QStringLiteral("Scegliere la riga da variare");
  static inline const QString Messaggio_Codice_Dipendente = QStringLiteral("Occorre impostare il Codice del Dipendente");
  static inline const QString Messaggio_Importo_Lordo = QStringLiteral("Occorre impostare l'importo Lordo del Dipedente");
  static inline const QString Messaggio_Riga_Da_Cancellare = QStringLiteral("Scegliere la riga da Cancellare");
  // The limit comes from the room an amount has in the text line of a row: 99.999,99 still fits,
  // 100.000,00 does not. Raising it means widening the line wherever it is written and read.
  static inline const QString Messaggio_Importo_Massimo =
      QStringLiteral("L'importo lordo della riga non può superare 99.999,99");
  // Being static, it can build the question from the position alone, without a window.
  static QString Domanda_Cancellazione(int posizione);

  // ---- Form state (before the controls: the run mode shapes some of them) ----------------------
 private:
  // First of the members to be initialised, so the environment is already available to the control
  // initialisers below.
  platform::Ambiente& ambiente_;

 public:
  // 0 accessory pay, 1 supply-teacher salaries.
  const int Tp_Opz;
  int Tipo_Lavoro = 0;
  long Id_Lista = 0;
  int Lista_Caricata = 0;
  QString Scuola_Lista;
  QString Scuola_Selezionata;
  // The description of the school for the headings of the prints.
  QString Descrizione_Scuola;
  // Separate from Totale_Lista, which belongs to the list on screen. Changing one does not move
  // the other.
  double Totale_Lista_Caricata = 0;
  // The total of the list on screen, as a number.
  double Totale_Lista = 0;
  QString Br = QStringLiteral("|");
  int Caricamento_Da_Servizi = 0;
  int Caricamento_In_Corso = 0;
  Parametri_CU Parametri;
  // The salary string inside the parameters record is unpacked by Rileggi_Parametri. After the
  // stored record changes, call it so that this copy and Parametri do not lag behind.
  Parametri_Stipendi Stipendi;
  // The services found by the salary computation: element 0 their count.
  QStringList Righe_Periodi{QStringLiteral("0")};
  long Numero_Elementi = 0;
  // The print layouts of the window's prints (areas 0 to 2) and the other working arrays of the
  // output dialogs.
  output::Array_Stampa Array;

  // Tp_Opz is const, so the answer stays the same for the life of the window. Some control
  // initialisers compare Tp_Opz with 1 directly and must agree with this test if the values ever
  // change.
  bool stipendi() const { return Tp_Opz == 1; }
  // A const method may hand out a modifiable environment because the member is a reference, and
  // constness of the window does not extend to what it refers to.
  platform::Ambiente& ambiente() const { return ambiente_; }
  // Const, so a caller can test and run the hooks but cannot replace them after the window is
  // made.
  const Estensioni_QVSTGECU& estensioni() const { return estensioni_; }
  // Gives the mode as text, "0" for accessory pay and "1" for salaries.
  QString area() const { return QString::number(Tp_Opz); }

  // ---- Controls --------------------------------------------------------------------------------

  platform::Frame& Frm_Sel = add<platform::Frame>({.name = QStringLiteral("Frm_Sel"),
                                                   .caption = QStringLiteral("Selezioni sulle liquidazioni"),
                                                   .grid = {.row = 0, .column = 0, .columnSpan = 5}});
  // sel is a member function called while the object is still being built. It may use the Form
  // base and the members declared above this point, but not T_Sel, R_Com, estensioni_ or
  // somma_lista_, whose lifetime has not begun.
  platform::TextBox& T_Sel0 = sel(0, &Frm_Sel, QStringLiteral("Anno :"), {.row = 0, .column = 0, .width = 5});
  // &Frm_Sel works because that reference is already bound. A control moved above its frame would
  // use the reference before its initialisation, so each frame must stay ahead of its contents.
  platform::TextBox& T_Sel1 = sel(1, &Frm_Sel, QStringLiteral("Mese :"), {.row = 0, .column = 1, .width = 3});
  platform::TextBox& T_Sel2 = sel(2, &Frm_Sel, QStringLiteral("Capitolo :"), {.row = 0, .column = 2, .width = 5});
  platform::TextBox& T_Sel3 = sel(3, &Frm_Sel, QString(), {.row = 0, .column = 3, .width = 3});
  platform::TextBox& T_Sel4 = sel(4, &Frm_Sel, QStringLiteral("Compenso :"), {.row = 0, .column = 4, .width = 5});
  // The index belongs to the labels' own numbering under the shared name T_Lb. It need not match
  // the box alongside: label 4 stands by T_Sel4, but label 5 stands by T_Sel27.
  platform::Label& T_Lb4 = add<platform::Label>(
      {.name = QStringLiteral("T_Lb"), .index = 4, .frame = &Frm_Sel, .grid = {.row = 0, .column = 5, .columnSpan = 2}});
  // Designated initialisers must follow the order in which ControlSpec declares its fields. Keep
  // the sequence name, index, frame, label, hint and grid when adding one, or the code will not
  // compile.
  platform::DateBox& Dt0 = add<platform::DateBox>({.name = QStringLiteral("Dt"),
                                                   .index = 0,
                                                   .frame = &Frm_Sel,
                                                   .label = QStringLiteral("Data Inizio"),
                                                   .grid = {.row = 0, .column = 7}});
  // Box numbers follow neither layout nor order of creation: 29 and 27 come here, ahead of 28 and
  // 5. Numbers 0 to 31 are all taken, so a new box needs a number beyond 31 or the handlers would
  // confuse it with an existing one.
  platform::TextBox& T_Sel29 = sel(29, &Frm_Sel, QStringLiteral("Tipo Tass.ne"), {.row = 1, .column = 0, .width = 3});
  // The same box carries a salary percentage in mode 1 and a sub-compensation in mode 0. Code that
  // reads it must look at the run mode before giving the text a meaning.
  platform::TextBox& T_Sel27 = sel(27, &Frm_Sel, Tp_Opz == 1 ? QStringLiteral("%stipendio") : QStringLiteral("SottComp.:"),
                                   {.row = 1, .column = 4, .width = 5});
  platform::Label& T_Lb5 = add<platform::Label>(
      {.name = QStringLiteral("T_Lb"), .index = 5, .frame = &Frm_Sel, .grid = {.row = 1, .column = 5, .columnSpan = 2}});
  platform::DateBox& Dt1 = add<platform::DateBox>({.name = QStringLiteral("Dt"),
                                                   .index = 1,
                                                   .frame = &Frm_Sel,
                                                   .label = QStringLiteral("Data Fine "),
                                                   .grid = {.row = 1, .column = 7}});
  platform::TextBox& T_Sel28 =
      sel(28, &Frm_Sel, QStringLiteral("Oggetto Spesa"), {.row = 2, .column = 0, .columnSpan = 4, .width = 40});
  platform::TextBox& T_Sel5 =
      sel(5, &Frm_Sel, QStringLiteral("Nome del File"), {.row = 2, .column = 4, .columnSpan = 4, .width = 30});
  // A nested frame with a grid of its own: rows and columns start again from zero, so T_Sel6 at
  // row 0, column 0 does not collide with T_Sel0 in the outer frame.
  platform::Frame& Frm_Colonne =
      add<platform::Frame>({.name = QStringLiteral("Frm_Colonne"), .frame = &Frm_Sel,
                            .grid = {.row = 3, .column = 0, .columnSpan = 8}});
  // Descriptions T_Sel6 to T_Sel13 stand above unit values T_Sel14 to T_Sel21, so the value's
  // number is the description's plus 8. The description in T_Sel9, at column 3, has its value in
  // T_Sel17, also at column 3.
  platform::TextBox& T_Sel6 = sel(6, &Frm_Colonne, QStringLiteral("Descr. Compenso:"), {.row = 0, .column = 0, .width = 10});
  platform::TextBox& T_Sel7 = sel(7, &Frm_Colonne, QString(), {.row = 0, .column = 1, .width = 10});
  platform::TextBox& T_Sel8 = sel(8, &Frm_Colonne, QString(), {.row = 0, .column = 2, .width = 10});
  platform::TextBox& T_Sel9 = sel(9, &Frm_Colonne, QString(), {.row = 0, .column = 3, .width = 10});
  platform::TextBox& T_Sel10 = sel(10, &Frm_Colonne, QString(), {.row = 0, .column = 4, .width = 10});
  platform::TextBox& T_Sel11 = sel(11, &Frm_Colonne, QString(), {.row = 0, .column = 5, .width = 10});
  platform::TextBox& T_Sel12 = sel(12, &Frm_Colonne, QString(), {.row = 0, .column = 6, .width = 10});
  platform::TextBox& T_Sel13 = sel(13, &Frm_Colonne, QString(), {.row = 0, .column = 7, .width = 10});
  // The label is given once and serves the seven unlabelled boxes to its right as well.
  platform::TextBox& T_Sel14 = sel(14, &Frm_Colonne, QStringLiteral("Val. Comp.Unitario:"), {.row = 1, .column = 0, .width = 10});
  platform::TextBox& T_Sel15 = sel(15, &Frm_Colonne, QString(), {.row = 1, .column = 1, .width = 10});
  platform::TextBox& T_Sel16 = sel(16, &Frm_Colonne, QString(), {.row = 1, .column = 2, .width = 10});
  platform::TextBox& T_Sel17 = sel(17, &Frm_Colonne, QString(), {.row = 1, .column = 3, .width = 10});
  platform::TextBox& T_Sel18 = sel(18, &Frm_Colonne, QString(), {.row = 1, .column = 4, .width = 10});
  platform::TextBox& T_Sel19 = sel(19, &Frm_Colonne, QString(), {.row = 1, .column = 5, .width = 10});
  platform::TextBox& T_Sel20 = sel(20, &Frm_Colonne, QString(), {.row = 1, .column = 6, .width = 10});
  platform::TextBox& T_Sel21 = sel(21, &Frm_Colonne, QString(), {.row = 1, .column = 7, .width = 10});
  // Records an approval given elsewhere, as the hint says. Abilita_Pulsanti_Righe receives the
  // authorised state as an argument, so the row buttons follow a change only when that procedure
  // is called.
  platform::CheckBox& Autorizzato = add<platform::CheckBox>(
      {.name = QStringLiteral("Autorizzato"),
       .frame = &Frm_Sel,
       .caption = QStringLiteral("Pag. Autorizzato"),
       .hint = QStringLiteral("Da Spuntare se il pagamento è stato autorizzato dal MEF"),
       .statusHint = QString(),
       .grid = {.row = 4, .column = 0, .columnSpan = 2}});
  // Shares its name with a hook. This member is the control, while the search itself is reached
  // through estensioni().Ricerca.
  platform::Button& Ricerca = add<platform::Button>({.name = QStringLiteral("Ricerca"),
                                                     .frame = &Frm_Sel,
                                                     .caption = QStringLiteral("&Ricerca"),
                                                     .hint = QStringLiteral("Consente di ricercare le liquidazioni in linea"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 4, .column = 4}});
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frm_Sel,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire alcuni parametri della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 4, .column = 5}});

  // Grid rows 0 to 3 stack the titles, the list box, the input frame and the totals, which keeps
  // the input boxes directly under the lines they edit.
  platform::Frame& Frm_Righe = add<platform::Frame>({.name = QStringLiteral("Frm_Righe"),
                                                     .caption = QStringLiteral("Lista Scritture dell'elenco"),
                                                     .grid = {.row = 1, .column = 0, .columnSpan = 5}});
  // One label spans the width of the rows and shows the titles held separately in the string array
  // R_Lb. Changing a string there is not visible until Aggiorna_Intestazione runs.
  platform::Label& Intestazione = add<platform::Label>(
      {.name = QStringLiteral("R_Lb"), .frame = &Frm_Righe, .grid = {.row = 0, .column = 0, .columnSpan = 8}});
  // Each line is a row in text form. A line has to be chosen before it can be varied or cleared,
  // which is what Messaggio_Riga_Da_Variare and Messaggio_Riga_Da_Cancellare ask for.
  platform::ListBox& List_Comp =
      add<platform::ListBox>({.name = QStringLiteral("List_Comp"),
                              .frame = &Frm_Righe,
                              .hint = QStringLiteral("Fare un Click sulla scrittura da Trattare"),
                              .statusHint = QString(),
                              .grid = {.row = 1, .column = 0, .columnSpan = 8, .width = 130}});
  platform::Frame& Frm_Input =
      add<platform::Frame>({.name = QStringLiteral("Frm_Input"),
                            .frame = &Frm_Righe,
                            .caption = QStringLiteral("Caricamento/Variazione Compensi"),
                            .grid = {.row = 2, .column = 0, .columnSpan = 8}});
  // From left to right the input row is R_Com0, then 2 to 9, then 10 and 11. R_Com1 breaks the
  // sequence because it is a wide text placed on the line below.
  platform::TextBox& R_Com0 = com(0, QStringLiteral("Codice"), {.row = 0, .column = 0, .width = 16});
  // By position, column k of the eight, counted from 0, is R_Com number 2+k, title R_Lb[3+k],
  // description T_Sel number 6+k and unit value 14+k. For k = 3 that gives R_Com5, R_Lb[6], T_Sel9
  // and T_Sel17.
  platform::TextBox& R_Com2 = com(2, QString(), {.row = 0, .column = 1, .width = 7});
  platform::TextBox& R_Com3 = com(3, QString(), {.row = 0, .column = 2, .width = 7});
  platform::TextBox& R_Com4 = com(4, QString(), {.row = 0, .column = 3, .width = 7});
  platform::TextBox& R_Com5 = com(5, QString(), {.row = 0, .column = 4, .width = 7});
  platform::TextBox& R_Com6 = com(6, QString(), {.row = 0, .column = 5, .width = 7});
  platform::TextBox& R_Com7 = com(7, QString(), {.row = 0, .column = 6, .width = 7});
  platform::TextBox& R_Com8 = com(8, QString(), {.row = 0, .column = 7, .width = 7});
  platform::TextBox& R_Com9 = com(9, QString(), {.row = 0, .column = 8, .width = 7});
  // The gross amount to pay. Messaggio_Riga_Obbligatoria names it, together with the employee code
  // in R_Com0, as a field the row cannot do without.
  platform::TextBox& R_Com10 = com(10, QStringLiteral("Importo"), {.row = 0, .column = 9, .width = 9});
  platform::Label& Des_Dip = add<platform::Label>(
      {.name = QStringLiteral("Des_Dip"), .frame = &Frm_Input, .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // Holds the reference of the appointment in salary mode and a free note on the row in accessory
  // mode, so the same stored text has two meanings.
  platform::TextBox& R_Com1 = com(1, Tp_Opz == 1 ? QStringLiteral("Rif.Nomina") : QStringLiteral("Nota su Riga"),
                                  {.row = 1, .column = 2, .columnSpan = 6, .width = 50});
  // One button with two jobs: it adds the input row in accessory mode and starts the salary
  // computation from the month's services in salary mode. The code behind the click therefore has
  // to choose by run mode.
  platform::Button& Ins_Riga = add<platform::Button>(
      {.name = QStringLiteral("Ins_Riga"),
       .frame = &Frm_Input,
       .caption = Tp_Opz == 1 ? QStringLiteral("Calcola Stip.") : QStringLiteral("&Ins.  Riga"),
       .hint = Tp_Opz == 1 ? QStringLiteral("Consente di calcolare lo stipendio sulla base dei servizi in linea nel mese")
                           : QStringLiteral("Inserisce la riga nella lista"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 8}});
  platform::Button& Var_Riga = add<platform::Button>({.name = QStringLiteral("Var_Riga"),
                                                      .frame = &Frm_Input,
                                                      .caption = QStringLiteral("&Varia Riga"),
                                                      .hint = QStringLiteral("Salva la riga modificata nella lista"),
                                                      .statusHint = QString(),
                                                      .grid = {.row = 1, .column = 9}});
  // As the hint tells the user, the row is only zeroed here and leaves the list when the list is
  // saved. Until then code that walks the lines must expect a cleared row among them.
  platform::Button& Canc_Riga = add<platform::Button>(
      {.name = QStringLiteral("Canc_Riga"),
       .frame = &Frm_Input,
       .caption = QStringLiteral("&Canc.Riga"),
       .hint = QStringLiteral(
           "Azzera la riga selezionata dalla lista (la rimozione avverrà con il salvataggio della lista)"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 10}});
  // Declared after the buttons but shown at the right end of the input row, in column 10. The
  // abbreviation is explained in the hint of T_Lb20: days of holiday calculated.
  platform::TextBox& R_Com11 = com(11, QStringLiteral("G.Fe."), {.row = 0, .column = 10, .width = 5});
  // The text counterpart of the number in Totale_Lista. The two have to be brought up to date
  // together when rows change.
  platform::TextBox& T_Sel22 = sel(22, &Frm_Righe, QStringLiteral("Totale Lista"), {.row = 3, .column = 0, .width = 12});
  platform::TextBox& T_Sel25 = sel(25, &Frm_Righe, QStringLiteral("N.ro Tabella"), {.row = 3, .column = 1, .width = 6});
  platform::TextBox& T_Sel26 =
      sel(26, &Frm_Righe, QStringLiteral("Tot. Disponibilità"), {.row = 3, .column = 2, .width = 12});
  // This label covers two boxes, the month here and the year in T_Sel31. They give the period of
  // service, apart from the list's own year and month in T_Sel0 and T_Sel1. If either is missing,
  // the salary computation sets `salta` to 2.
  platform::TextBox& T_Sel30 =
      sel(30, &Frm_Righe, QStringLiteral("Mese/Anno servizio"), {.row = 3, .column = 3, .width = 3});
  platform::TextBox& T_Sel31 = sel(31, &Frm_Righe, QString(), {.row = 3, .column = 4, .width = 5});
  platform::CheckBox& Calcola_Ferie = add<platform::CheckBox>(
      {.name = QStringLiteral("Calcola_Ferie"),
       .frame = &Frm_Righe,
       .caption = QStringLiteral("Calcola Ferie Maturate"),
       .hint = QStringLiteral("Se attivato la procedura calcola il compenso per le ferie maturare nel periodo"),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 5}});
  // Settles the holidays of the whole year and takes off days already used, so its result depends
  // on the absences entered. Calcola_Ferie looks at the period alone.
  platform::CheckBox& Ricalcola_Ferie = add<platform::CheckBox>(
      {.name = QStringLiteral("Ricalcola_Ferie"),
       .frame = &Frm_Righe,
       .caption = QStringLiteral("Ricalcola Ferie Anno"),
       .hint = QStringLiteral("Se spuntato la procedura conguaglia le ferie da pagare per l'intero anno tenendo "
                              "conto dei giorni di ferie fruiti, caricati da assenze del personale."),
       .statusHint = QString(),
       .grid = {.row = 3, .column = 6}});
  platform::Label& T_Lb20 = add<platform::Label>(
      {.name = QStringLiteral("T_Lb"),
       .index = 20,
       .frame = &Frm_Righe,
       .caption = QStringLiteral("QU Pa Ri Ore C G.Fe."),
       .hint = QStringLiteral("<QU>=Qualifica <Pa>=Giorni Pagati <Ri>=Giorni con assegni ridotti <Ore>=Ore "
                              "settimanali di lavoro <C>=1 se cattedra <G.Fe.>=Giorni di Ferie calcolati"),
       .grid = {.row = 3, .column = 7}});

  // Grid row 2 of the window holds five frames side by side, in columns 0 to 4. The frames above
  // and the status panel span 5 columns to match, so a sixth frame would mean widening those
  // spans.
  platform::Frame& Frm_Lavoro = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Lavoro"), .caption = QStringLiteral("Scelta Lavoro "), .grid = {.row = 2, .column = 0}});
  // Both bounds are included, so 0 and 4 make five options. The function runs for each option with
  // s.index already set and fills in what differs.
  platform::ControlArray<platform::OptionButton> Tp_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_Lav"), .frame = &Frm_Lavoro, .statusHint = QString()}, 0, 4,
      [](platform::ControlSpec& s) {
        // The number of texts must match the upper bound given above: an index of 5 would read
        // past the end of both arrays.
        const char* const voci[] = {"Caricamento", "Variazione/Visualizz.ne", "Stampa Tabella",
                                    "Stampa Liquid. per Dipendente", "Stampa Riep. Liquidazioni"};
        const char* const suggerimenti[] = {
            "Consente di caricare una nuova Tabella di liquidazione",
            "Consenti di Variare/Visualizzare una Tabella di Liquidazione Esistente",
            "Consente di stampare la lista selezionato",
            "Consente di stampare le liquidazioni disposte per ciascun dipendente nel periodo Selezionato",
            "Consente di stampare il riepilogo delle liquidazioni disposte nel periodo selezionato"};
        // fromUtf8 copies the text into a QString, so the caption does not depend on the local
        // array once the function returns.
        s.caption = QString::fromUtf8(voci[s.index]);
        s.hint = QString::fromUtf8(suggerimenti[s.index]);
        // The index doubles as the grid row: option 3, the print by employee, lands on row 3.
        s.grid = {.row = s.index, .column = 0};
      });
  platform::Frame& Frm_Opzioni = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Opzioni"), .caption = QStringLiteral("Opzioni di stampa"), .grid = {.row = 2, .column = 1}});
  platform::CheckBox& Una_Pag_x_Dip =
      add<platform::CheckBox>({.name = QStringLiteral("Una_Pag_x_Dip"),
                               .frame = &Frm_Opzioni,
                               .caption = QStringLiteral("Una pagina per ogni Nominativo"),
                               .hint = QStringLiteral("Se attivo, stampa una pagina per ogni nominativo trattato"),
                               .statusHint = QString(),
                               .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::CheckBox& Stampa_CF_Dip = add<platform::CheckBox>(
      {.name = QStringLiteral("Stampa_CF_Dip"),
       .frame = &Frm_Opzioni,
       .caption = QStringLiteral("Stampa Cod.Fisc. Dip. su Tabella"),
       .hint = QStringLiteral("Se attivo, stampa anche il codice fiscale dei dipendenti nella Tabella"),
       .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // The lower end of the name range, with T_Sel24 as the upper end. Filtra_Dipendenti applies the
  // range to the per-employee print.
  platform::TextBox& T_Sel23 = sel(23, &Frm_Opzioni, QStringLiteral("Da Nome"), {.row = 2, .column = 0, .width = 20});
  platform::TextBox& T_Sel24 = sel(24, &Frm_Opzioni, QStringLiteral("A  Nome"), {.row = 3, .column = 0, .width = 20});
  platform::DateBox& Data_Stampa =
      add<platform::DateBox>({.name = QStringLiteral("Data_Stampa"),
                              .frame = &Frm_Opzioni,
                              .label = QStringLiteral("Data di Stampa"),
                              .hint = QStringLiteral("Data di stampa . Verrà stampata in calce al documento."),
                              .grid = {.row = 4, .column = 0}});
  platform::Frame& Frm_Dir_St = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Dir_St"), .caption = QStringLiteral("Direzione Stampa"), .grid = {.row = 2, .column = 2}});
  // Three options, again with both bounds included: 0 printer, 1 screen, 2 Excel file. The
  // position of a text fixes the meaning of its index, so reordering the texts would change what a
  // stored choice means.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frm_Dir_St, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& s) {
        const char* const voci[] = {"Stampa", "Video", "File Excel "};
        s.caption = QString::fromUtf8(voci[s.index]);
        s.grid = {.row = s.index, .column = 0};
      });
  // Takes the decimal code of the separator and not the character itself: a semicolon is entered
  // as 59. Grid row 3 puts the box under the three options in rows 0 to 2, so a fourth option
  // would need it moved down.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"),
       .frame = &Frm_Dir_St,
       .label = QStringLiteral("Separat.di Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .grid = {.row = 3, .column = 0, .width = 4}});
  platform::Frame& Frm_Sce_St = add<platform::Frame>({.name = QStringLiteral("Frm_Sce_St"),
                                                      .caption = QStringLiteral("Scelta/Imposta Stampante"),
                                                      .grid = {.row = 2, .column = 3}});
  platform::Button& scegli = add<platform::Button>({.name = QStringLiteral("scegli"),
                                                    .frame = &Frm_Sce_St,
                                                    .caption = QStringLiteral("&Imposta"),
                                                    .hint = QStringLiteral("Consente di impostala stampante"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 0, .column = 0}});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frm_Sce_St, .grid = {.row = 1, .column = 0}});
  // Groups the actions on the whole list and the window, while the buttons in Frm_Input act on a
  // single row.
  platform::Frame& Frm_Salva =
      add<platform::Frame>({.name = QStringLiteral("Frm_Salva"), .grid = {.row = 2, .column = 4}});
  platform::Button& Salva_Lista = add<platform::Button>({.name = QStringLiteral("Salva_Lista"),
                                                         .frame = &Frm_Salva,
                                                         .caption = QStringLiteral("&Salva Lista"),
                                                         .hint = QStringLiteral("Salva l'intera liquidazione"),
                                                         .statusHint = QString(),
                                                         .grid = {.row = 0, .column = 0}});
  // Concerns the entire list, unlike Canc_Riga. The removal belongs to the Rimuovi hook, so
  // without that hook the step is left out.
  platform::Button& Rimuovi_Lista = add<platform::Button>({.name = QStringLiteral("Rimuovi_Lista"),
                                                           .frame = &Frm_Salva,
                                                           .caption = QStringLiteral("&Canc. Lista"),
                                                           .hint = QStringLiteral("Cancella  l'intera lista (liquidazione)"),
                                                           .statusHint = QString(),
                                                           .grid = {.row = 1, .column = 0}});
  platform::Button& Stampa = add<platform::Button>({.name = QStringLiteral("Stampa"),
                                                    .frame = &Frm_Salva,
                                                    .caption = QStringLiteral("&Stampa"),
                                                    .hint = QStringLiteral("Lancia l'esecuzione della stampa"),
                                                    .statusHint = QString(),
                                                    .grid = {.row = 2, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Salva,
                                                     .caption = QStringLiteral("&Fine Lavoro"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 3, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Salva,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 4, .column = 0}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 5}});

  // T_Sel and R_Com give access by number to the boxes that also have a named reference. Standing
  // after those references, they can be filled from them once the boxes exist.
  platform::ControlArray<platform::TextBox> T_Sel;
  platform::ControlArray<platform::TextBox> R_Com;
  platform::ControlArray<platform::DateBox> Dt;
  // The titles over the rows: (0) "N. ", (1) the name, (3) to (10) the columns, (11) "Importo".
  QString R_Lb[12];

  // ---- Procedures that the other central-payroll work calls ------------------------------------

  void Imposta_Campi_Riga();
  void Abilita_Colonne_Riga();
  void Abilita_Pulsanti_Righe(int autorizzato);
  void Carica_Parametri_Stipendi();
  // Reads record 1 again into Parametri and unpacks its salary string.
  void Rileggi_Parametri();
  void Scegli_Da_Lista(int tipo_lista);
  // The per-employee print's surname range for the employee of that surname and name.
  short Filtra_Dipendenti(const QString& cognome, const QString& nome) const;

  // The rows: `indice` 0 for the input row, 1 to 31 for the service of Righe_Periodi. Both give
  // false, with the message, for an amount too wide for the line.
  bool Ins_Riga_Su_Lista(int indice);
  // Takes no index because it works on the chosen line and the input row. Test the result before
  // going on, since false means that the amount did not fit.
  bool Var_Riga_Su_Lista();
  // Receives the row as text, so it relies on the line layout used when rows are inserted and
  // varied. A change of field width or order has to be made on both sides, or values end up in the
  // wrong boxes.
  void Legge_Riga_da_Lista(const QString& riga);
  void Azzera_Riga();
  void Calcola_Importo_Riga();
  void Calcola_Totale_Lista();
  // Run it after Calcola_Totale_Lista when rows have changed, because a total that is out of date
  // would make the comparison with the chapter's availability meaningless.
  void Verifica_Disponibilita_Capitolo();
  // The lines of the list box.
  QStringList Righe_Lista() const;
  // Updates the column titles over the rows.
  void Aggiorna_Intestazione();
  // Selects a work kind, as its option does.
  void Scegli_Lavoro(int indice);

 protected:
  // Reached by virtual call once the window is fully built. A call made from the Form constructor
  // would not arrive here, so work that needs the controls can be done at this point.
  void onLoad() override;

 private:
  // The returned reference is stored in a member for the life of the window, so it must refer to a
  // control the form keeps and never to a local object.
  platform::TextBox& sel(int indice, platform::Frame* frame, const QString& etichetta, platform::GridHint griglia);
  // Has no frame argument, unlike sel, because the R_Com boxes belong together in Frm_Input. That
  // frame must therefore be declared before the first of them.
  platform::TextBox& com(int indice, const QString& etichetta, platform::GridHint griglia);
  void collegaEventi();
  // One handler serves the 32 boxes made by sel, numbered 0 to 31, and tells them apart by number.
  // Renumbering a box means checking each place that tests its index.
  void entraSel(int indice);
  void lasciaSel(int indice);
  // The key code is passed by reference, so the handler can change it and the caller goes on with
  // the new value.
  void tastoSel(int indice, int& codice);
  // `indice` runs from 0 to 11, the twelve R_Com boxes, and is independent of the T_Sel numbering.
  void entraCom(int indice);
  void lasciaCom(int indice);
  void lasciaMese();
  void lasciaColonna(int indice);
  void lasciaCodiceDipendente();
  // `indice` is the Tp_Lav option, 0 to 4. Other code goes through the public Scegli_Lavoro, which
  // has the effect of choosing the option.
  void lavoro(int indice);
  // Three similar names with different roles: Ins_Riga is the button, insRiga the private step
  // behind it, and Ins_Riga_Su_Lista the public procedure that writes the line and reports
  // failure. Varying a row follows the same pattern.
  void insRiga();
  void varRiga();
  void cancRiga();
  void clickLista();
  void parametri();
  // A quantity, unit value or amount that is not a number: the message, and the focus back.
  bool numeroAmmesso(platform::TextBox& campo);
  void informa(const QString& testo);

  // Built after the controls, so no control initialiser may call a hook. It is the window's own
  // object: changing the struct passed to the constructor later has no effect here.
  Estensioni_QVSTGECU estensioni_;
  // The sum of the list's amounts after each row the list loading adds.
  Somma_Righe_CU somma_lista_;
};

}  // namespace payroll::cedolino_unico
