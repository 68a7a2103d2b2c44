/*
 * Declares the window that exports the staff set to the exchange folder or imports it from there.
 * The controls are members built in place by their initialisers, and the constructor then connects
 * their events. A run starts from the OK button, goes to esporta or importa by the chosen option,
 * and takes its filter from a Selezione_Personale filled from the controls. The folder fields come
 * from the settings and must be loaded before a run. The counters keep the outcome of the last
 * run.
 */
#pragma once

#include "exchange/staff/import_personale.h"
#include "exchange/staff/selezione.h"
#include "platform/forms/form.h"

#include <QString>

namespace platform {
// A forward declaration is enough, as the class holds only a reference; code that calls into it
// needs the full header.
class Ambiente;
}

namespace exchange::staff {

// Both values go into the shared globals when the window loads. Being inline, they are one object
// for all the sources that include this header.
inline const QString Programma_Scambio_Personale = QStringLiteral("201");
inline const QString Area_Scambio_Personale = QStringLiteral("PER");

// The staff exchange window "IMPORT/EXPORT PERSONALE DA VOVED": writes the selected employees with
// their services and absences into Ana_Dip.txt, Ser_Dip.txt and Ass_Dip.txt in the exchange folder,
// or reads such a set into this database.
class QVDIIMPO : public platform::Form {
 public:
  // The environment is kept by reference and must outlive the window.
  explicit QVDIIMPO(platform::Ambiente& ambiente);
  ~QVDIIMPO() override;

  // ---- Controls -------------------------------------------------------------------------------

  platform::Frame& Frame_Principali = add<platform::Frame>({.name = QStringLiteral("Frame_Principali"),
                                                            .caption = QStringLiteral("Selezioni Principali"),
                                                            .grid = {.row = 0, .column = 0}});
  // Members are initialised in the order they are declared, so a frame has to stand above the
  // controls that take its address. Moving one below its children would hand them a reference not
  // yet bound.
  platform::Frame& Frame_Ricerca = add<platform::Frame>({.name = QStringLiteral("Frame_Ricerca"),
                                                         .frame = &Frame_Principali,
                                                         .caption = QStringLiteral("Ricerca su:"),
                                                         .grid = {.row = 0, .column = 0}});
  // The bounds 0 and 3 are both included, which makes four buttons. Their order carries meaning:
  // the index plus one is the search type, so a button inserted in the middle would shift the
  // types after it.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frame_Ricerca, .statusHint = QString()}, 0, 3,
      [](platform::ControlSpec& spec) {
        // Captions and hints are picked by button index, so both arrays need an entry for each
        // index up to the upper bound.
        static const char* const captions[] = {"Solo Docenti", "Solo Ata", "Doc.+ Ata", "Solo Estranei"};
        static const char* const hints[] = {"Tratta solo i docenti", "Tratta solo il personale a.t.a.",
                                            "Tratta i docenti e il personale a.t.a.",
                                            "Tratta Solo gli estranei all'amministrazione"};
        spec.caption = QString::fromUtf8(captions[spec.index]);
        spec.hint = QString::fromUtf8(hints[spec.index]);
        // Fills two columns row by row: index 1 goes to row 0, column 1, and index 2 to row 1,
        // column 0.
        spec.grid = {.row = spec.index / 2, .column = spec.index % 2};
      });
  // Becomes soloSospesi in the selection, and combines with the search type instead of replacing
  // it.
  platform::CheckBox& Sospesi =
      add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                               .frame = &Frame_Principali,
                               .caption = QStringLiteral("Solo i Sospesi"),
                               .hint = QStringLiteral("Se spuntato prende in esame esclusivamente i sospesi"),
                               .statusHint = QString(),
                               .grid = {.row = 1, .column = 0}});
  // Lower end of the surname range. The constructor limits both boxes to 20 characters, and
  // leaving a box rewrites its text.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("Da Cognome"),
                              .statusHint = QStringLiteral("Cognome Iniziale del Dipendente da Trattare"),
                              .grid = {.row = 2, .column = 0, .width = 22}});
  // Upper end of the range. Unlike the lower one it can also change after a run, when the
  // selection comes back with another final surname.
  platform::TextBox& Cod_Fi =
      add<platform::TextBox>({.name = QStringLiteral("Cod_Fi"),
                              .frame = &Frame_Principali,
                              .label = QStringLiteral("A   Cognome"),
                              .statusHint = QStringLiteral("Cognome Finale del Dipendente da trattare"),
                              .grid = {.row = 3, .column = 0, .width = 22}});

  platform::Frame& Frame_Lavoro = add<platform::Frame>({.name = QStringLiteral("Frame_Lavoro"),
                                                        .caption = QStringLiteral("Scelta Lavoro"),
                                                        .grid = {.row = 0, .column = 1}});
  // Index 0 imports and index 1 exports. Tasto_CmdOk tests index 1 by number, so the order can't
  // be changed here alone. The load selects the import.
  platform::ControlArray<platform::OptionButton> Opz = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Opz"), .frame = &Frame_Lavoro, .statusHint = QString()}, 0, 1,
      [](platform::ControlSpec& spec) {
        spec.caption = spec.index == 0 ? QStringLiteral("Importa su Voved") : QStringLiteral("Esporta da Voved");
        spec.hint = spec.index == 0
                        ? QStringLiteral("Consente di Importare il Personale e relativi servizi e assenze")
                        : QStringLiteral("Consente di Esportare il Personale e relativi servizi e assenze");
        spec.grid = {.row = spec.index, .column = 0};
      });

  platform::Frame& Frame_Altre = add<platform::Frame>({.name = QStringLiteral("Frame_Altre"),
                                                       .caption = QStringLiteral("Altre Selezioni"),
                                                       .grid = {.row = 1, .column = 1}});
  // Becomes `pilotata` in the selection, which is passed to the export and to the import alike.
  platform::CheckBox& St_Pilotata = add<platform::CheckBox>(
      {.name = QStringLiteral("St_Pilotata"),
       .frame = &Frame_Altre,
       .caption = QStringLiteral("Chiedi Conferma sui Nominativi"),
       .hint = QStringLiteral("Se attivo la procedura chiede conferma su ogni  Nominativo"),
       .statusHint = QString(),
       .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // Opens the settings dialog, after which the exchange folder is read again.
  platform::Button& Altre_Sel4 =
      add<platform::Button>({.name = QStringLiteral("Altre_Sel4"),
                             .frame = &Frame_Altre,
                             .caption = QStringLiteral("&Parametri"),
                             .hint = QStringLiteral("Consente di definire alcuni parametri della procedura"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 0}});
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frame_Altre,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale della procedura"),
                                                  .statusHint = QString(),
                                                  .grid = {.row = 1, .column = 1}});

  platform::Frame& Frm_Comandi = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Comandi"), .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // The constructor makes this the default button.
  platform::Button& CmdOk = add<platform::Button>({.name = QStringLiteral("CmdOk"),
                                                   .frame = &Frm_Comandi,
                                                   .caption = QStringLiteral("&OK"),
                                                   .hint = QStringLiteral("Lancia l'esecuzione del Programma"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 0, .column = 0}});
  // Unloads the window, which also closes the database when the window was not started from the
  // menu.
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .frame = &Frm_Comandi,
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 0, .column = 1}});
  // Emptied before and after each run, so no text of a finished or failed run stays on view.
  platform::StatusPanel& pannello = add<platform::StatusPanel>(
      {.name = QStringLiteral("pannello"), .grid = {.row = 3, .column = 0, .columnSpan = 2}});

  // ---- Form state -----------------------------------------------------------------------------

  // The exchange folder as the settings give it (the form the messages show), and on this machine.
  QString Path_File;
  // The form used for file access, after conversion to a native path and a search that ignores
  // case; Path_File is not to be opened directly.
  QString Cartella;
  // From 1 to 4, the index of the chosen Tp_st button plus one. The initial 3 matches the button
  // that the load turns on.
  int Tipo_Ricerca = 3;
  // Employees handled by the last run: those exported, or deciso.nuovi after an import. It stays 0
  // when the run was refused, stopped or called off.
  int PrRiga = 0;
  // Errors counted by the import log; from 1 up the saved log is opened at the end. An export
  // leaves it at 0.
  int Ok_Errori = 0;
  int Caricamento_In_Corso = 0;

  // ---- Procedures -----------------------------------------------------------------------------

  void leggi_Parametri_Area();
  // Entry point of a run. It handles standard exceptions itself, so esporta and importa can let
  // theirs through.
  void Tasto_CmdOk();

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  void collegaEventi();
  void parametri();
  // Returns a separate object, so a run can alter its selection without touching the controls.
  Selezione_Personale selezione() const;
  void esporta();
  // Needs Cartella to be set, and asks for confirmation before it reads any file.
  void importa();

  platform::Ambiente& ambiente_;
  // It lives as long as the window and not just for one run, so a second import still finds what
  // the first one recorded.
  Mappa_Comuni_Personale mappa_;  // municipalities created while the window is open
};

}  // namespace exchange::staff
