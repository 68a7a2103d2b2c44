/*
 * Declares the export window as controls built by default member initialisers, followed by the
 * little state that outlives a click. C++ runs these initialisers in declaration order and before
 * the constructor body, so each frame must stay above the controls that take its address. The
 * lists are filled during loading, and the controls then hold the selections until Tasto_CmdOk
 * copies them for the run. The separator is kept apart in Br, because the parameters, the device
 * buttons and Sep_Campo can each set it.
 */
#pragma once

#include "exchange/inventory/export_sidi.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
// A forward declaration is enough here, since the class only takes and keeps a reference.
class Ambiente;
}

namespace exchange::inventory {

// The window "EXPORT INVENTARIO VERSO SIDI": writes one inventory of a school as the nine files
// that SIDI Inventario imports, afresh or appended to the files already in the export folder.
class QVMAEXIN : public platform::Form {
 public:
  // Sets limits and handlers only; the parameters and the database are not read before onLoad.
  explicit QVMAEXIN(platform::Ambiente& ambiente);

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0}});
  // Entries read "id - type - name - code". Leggi_Tabelle takes the first four characters as the
  // key of the school, so the id must stay in front.
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Scuola_Sel"), .frame = &Frame_Principali, .label = QStringLiteral("Istituto"),
       .statusHint = QString(), .grid = {.row = 0, .column = 0, .columnSpan = 3, .width = 60}});
  // Holds ten numbered entries when the school has a parameter row for the year, and stays empty
  // when it has none. Unlike the category and location lists it has no blank entry.
  platform::ComboBox& Inv_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Inv_Sel"), .frame = &Frame_Principali, .label = QStringLiteral("Inventario"),
       .hint = QStringLiteral("Se indicato limita la eleborazione all'Inventario scelto"), .statusHint = QString(),
       .grid = {.row = 1, .column = 0, .columnSpan = 3, .width = 40}});
  // The text 9999 stands for all years and is also the starting value. The run may write it back
  // here, so the box can change after a click on OK.
  platform::TextBox& Anno_Sel = add<platform::TextBox>(
      {.name = QStringLiteral("Anno_Sel"), .frame = &Frame_Principali, .label = QStringLiteral("Anno :"),
       .hint = QStringLiteral("Anno di competenza delle scritture contabili. Digitare 9999 per operare su tutto "
                              "l'inventario"),
       .statusHint = QStringLiteral("Anno di riferimento per le scritture di Inventario da Trattare. 9999 = Tutti "
                                    "i beni"),
       .grid = {.row = 2, .column = 0, .width = 5}});
  // The range goes to the run as text, together with Ad_N; this window neither converts the two
  // numbers nor compares them.
  platform::TextBox& Da_N = add<platform::TextBox>(
      {.name = QStringLiteral("Da_N"), .frame = &Frame_Principali, .label = QStringLiteral("Da Numero"),
       .hint = QStringLiteral("Numero iniziale dell'inventario da trattare"),
       .statusHint = QStringLiteral("Numero iniziale dell'inventario da trattare"),
       .grid = {.row = 3, .column = 0, .width = 8}});
  platform::TextBox& Ad_N = add<platform::TextBox>(
      {.name = QStringLiteral("Ad_N"), .frame = &Frame_Principali, .label = QStringLiteral("A Numero"),
       .hint = QStringLiteral("Numero finale dell'inventario da Trattare"),
       .statusHint = QStringLiteral("Numero finale dell'inventario da trattare"),
       .grid = {.row = 3, .column = 1, .width = 8}});
  // Entries read "id-description" after a blank first one. Losing focus on Scuola_Sel rebuilds the
  // list and drops the choice made here.
  platform::ComboBox& Cat_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Cat_Sel"), .frame = &Frame_Principali, .label = QStringLiteral("Categoria"),
       .hint = QStringLiteral("Se indicata limita la eleborazione alla categoria scelta"), .statusHint = QString(),
       .grid = {.row = 4, .column = 0, .columnSpan = 3, .width = 40}});
  // Here the description comes first and the number last. A description may itself hold a hyphen,
  // so the number is found by its fixed width of three characters at the end, not by the first
  // hyphen.
  platform::ComboBox& Ubicazione_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Ubicazione_Sel"), .frame = &Frame_Principali, .label = QStringLiteral("Rep./Ubicaz."),
       .hint = QStringLiteral("Se indicato limita la eleborazione alla ubicazione scelta"), .statusHint = QString(),
       .grid = {.row = 5, .column = 0, .columnSpan = 3, .width = 40}});
  // Handed over as typed: the window does not add the increment to any number.
  platform::TextBox& Pro_Id = add<platform::TextBox>(
      {.name = QStringLiteral("Pro_Id"), .frame = &Frame_Principali,
       .label = QStringLiteral("Incremento per numerazione Univoca"),
       .hint = QStringLiteral("Numero da sommare ai numeri reali dell'inventario, ai fini della numerazione univoca"),
       .statusHint = QStringLiteral("Numero da sommare ai numeri reali ai fini di una progressione univoca"),
       .grid = {.row = 6, .column = 0, .width = 8}});
  // Starts as today in the form dd/MM/yyyy, so 5 March 2024 shows as 05/03/2024. The run receives
  // this text and not a date value.
  platform::DateBox& Data_Stampa = add<platform::DateBox>(
      {.name = QStringLiteral("Data_Stampa"), .frame = &Frame_Principali,
       .label = QStringLiteral("Data di Esportazione"),
       .hint = QStringLiteral("Data di Esportazione . Verrà riportata nella testata dell'export"),
       .statusHint = QString(), .grid = {.row = 7, .column = 0}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>(
      {.name = QStringLiteral("Frame_Lavoro"), .caption = QStringLiteral("Scelta Lavoro"), .grid = {.row = 0, .column = 1}});
  // The bounds 0 and 0 are both included, so this is an array of one button, reached as
  // Tipo_Lav(0).
  platform::ControlArray<platform::OptionButton> Tipo_Lav = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tipo_Lav"), .frame = &Frame_Lavoro,
       .caption = QStringLiteral("Export Inventario verso Sidi"),
       .hint = QStringLiteral("Attiva le stampe parametriche da Inventario"), .statusHint = QString(),
       .grid = {.row = 0, .column = 0}},
      0, 0);

  platform::Frame& Frame_Altre = add<platform::Frame>(
      {.name = QStringLiteral("Frame_Altre"), .caption = QStringLiteral("Altre Selezioni"), .grid = {.row = 1, .column = 1}});
  // Filled once in the constructor. The list index itself is the code the run receives: loading
  // selects 1, "In Carico", and 0 stands for "Tutti".
  platform::ComboBox& Tp_sce = add<platform::ComboBox>(
      {.name = QStringLiteral("Tp_sce"), .frame = &Frame_Altre, .label = QStringLiteral("Beni da trattare"),
       .statusHint = QString(), .grid = {.row = 0, .column = 0, .columnSpan = 2, .width = 20}});
  // The caption breaks off before the year, which Anno_Ges shows in the next column of the same
  // row. Loading ticks the box.
  platform::CheckBox& Escludi_Beni = add<platform::CheckBox>(
      {.name = QStringLiteral("Escludi_Beni"), .frame = &Frame_Altre,
       .caption = QStringLiteral("Escludi beni anni succes. al"),
       .hint = QStringLiteral("Se attiva esclude dalla elaborazione i beni acquistati negli esercizi successivi "
                              "all'anno di rilevazione"),
       .statusHint = QString(), .grid = {.row = 1, .column = 0}});
  // Shows the management year from the saved parameters, and changes whenever leggi_Parametri_Area
  // reads them again.
  platform::Label& Anno_Ges =
      add<platform::Label>({.name = QStringLiteral("Anno_Ges"), .frame = &Frame_Altre, .grid = {.row = 1, .column = 1}});
  platform::CheckBox& Pilota = add<platform::CheckBox>(
      {.name = QStringLiteral("Pilota"), .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi conferma dei Beni da esp."),
       .hint = QStringLiteral("Se attiva consente di scegliere i beni  da Esportare"), .statusHint = QString(),
       .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // Opens Par_ExIn as a modal dialog, so a run cannot be started from this window until it closes
  // and the parameters have been read again.
  platform::Button& Altre_Sel4 = add<platform::Button>(
      {.name = QStringLiteral("Altre_Sel4"), .frame = &Frame_Altre, .caption = QStringLiteral("&Parametri"),
       .hint = QStringLiteral("Consente di definire alcuni parametri della procedura"), .statusHint = QString(),
       .grid = {.row = 3, .column = 0}});
  platform::Button& Help = add<platform::Button>(
      {.name = QStringLiteral("Help"), .frame = &Frame_Altre, .caption = QStringLiteral("?"),
       .hint = QStringLiteral("Visualizza il manuale della procedura"), .statusHint = QString(),
       .grid = {.row = 3, .column = 1}});

  platform::Frame& Frame_Direzione = add<platform::Frame>({.name = QStringLiteral("Frame_Direzione"),
                                                           .caption = QStringLiteral("Direzione Stampa"),
                                                           .grid = {.row = 2, .column = 1}});
  // The bounds 0 and 2 give three buttons. The index picks the caption and the column and is also
  // the device number passed to cambiaDispositivo, so a new device needs its caption in the same
  // position.
  platform::ControlArray<platform::OptionButton> dstampa = addArray<platform::OptionButton>(
      {.name = QStringLiteral("dstampa"), .frame = &Frame_Direzione, .statusHint = QString()}, 0, 2,
      [](platform::ControlSpec& spec) {
        static const char* const captions[] = {"Stampa", "Video", "File Excel-Sep.Ca."};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.grid = {.row = 0, .column = spec.index};
      });
  // Holds the code of the character and not the character itself: 124 for '|', 9 for TAB. Loading
  // writes 124 and disables the box, while the Br in use at that point comes from the saved
  // parameters.
  platform::TextBox& Sep_Campo = add<platform::TextBox>(
      {.name = QStringLiteral("Sep_Campo"), .frame = &Frame_Direzione, .label = QStringLiteral("Sep.Campo"),
       .hint = QStringLiteral("Codice Asci del carattere utilizzato per separare i campi: 124='|' 9=TAB"),
       .statusHint = QStringLiteral("Tipo file generato: <9>=File Excel; <diverso da 9>(es.124<|>)=File txt."),
       .grid = {.row = 1, .column = 0, .width = 4}});

  platform::Frame& Frame_Parametri = add<platform::Frame>({.name = QStringLiteral("Frame_Parametri"),
                                                           .caption = QStringLiteral("Parametri di Stampa"),
                                                           .grid = {.row = 1, .column = 0}});
  // Enabled only while device 0 is selected; see cambiaDispositivo.
  platform::Button& scegli = add<platform::Button>(
      {.name = QStringLiteral("scegli"), .frame = &Frame_Parametri, .caption = QStringLiteral("&Imposta"),
       .hint = QStringLiteral("Consente di impostala stampante"), .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  // Shows the description found at load time, then whatever Scegli_Stampante returns after a click
  // on the button.
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .frame = &Frame_Parametri, .grid = {.row = 0, .column = 1}});

  platform::Frame& Frm_Comandi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .frame = &Frm_Comandi, .caption = QStringLiteral("&OK"),
       .hint = QStringLiteral("Lancia l'esecuzione del Programma"), .statusHint = QString(),
       .grid = {.row = 0, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>(
      {.name = QStringLiteral("CmdExit"), .frame = &Frm_Comandi, .caption = QStringLiteral("&Fine"),
       .hint = QStringLiteral("Chiude il programma"), .statusHint = QString(), .grid = {.row = 0, .column = 1}});
  // Not to be confused with Selezione_Sidi::pannello, which is the function given to the run and
  // passes its text to setStatusText.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 4, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  Parametri_Fornitura Parametri_Fornitura_;
  // The separator handed to the next run. The last writer wins: reading the parameters, changing
  // the device, or leaving Sep_Campo with an accepted value.
  QChar Br = QLatin1Char('|');
  // The count of goods from the last run that returned; a run that ends in an exception leaves the
  // earlier count.
  qint32 PrRiga = 0;
  // 1 while onLoad sets the defaults and fills the lists, otherwise 0. Only cambiaDispositivo
  // tests it.
  int Caricamento_In_Corso = 0;

  // False when the person left the function at the parameters' question.
  bool leggi_Parametri_Area();
  // Must come before Leggi_Tabelle during loading, because it selects the school whose tables are
  // then read.
  void Leggi_Scuole_Istituto();
  void Leggi_Tabelle();
  // Parametri_Fornitura_ goes into the run as last read; the settings are not read again at this
  // point.
  void Tasto_CmdOk();

 protected:
  // Can leave by throwing Fine_Programma, either because the person gives up at the parameters or
  // because the export folder cannot be made.
  void onLoad() override;

 private:
  // Called once, from the constructor. The handlers capture this, so the form must stay at the
  // same address for as long as its controls can raise events.
  void collegaEventi();
  void cambiaDispositivo(int indice);
  // Ignores the answer of leggi_Parametri_Area, so unlike onLoad it does not insist on complete
  // parameters.
  void parametri();

  // Not owned: it must outlive the window, whose handlers use it until the form is gone.
  platform::Ambiente& ambiente_;
};

}  // namespace exchange::inventory
