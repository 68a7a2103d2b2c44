/*
 * Declares a form whose controls are built by the member initializers, each of which registers its
 * control with the form and keeps a reference to it. Initializers run in the order of declaration,
 * so that order is also the order in which controls are added, and a frame has to stand above the
 * controls that name it. Only after all of them have run does the constructor body set them up and
 * attach the logging. Tests drive the controls directly through the public members and read the
 * outcome in log.
 */
#pragma once

#include "platform/forms/form.h"

#include <QStringList>

namespace support {

// A small form with every kind of control, as the suite's forms declare them, for the tests of the
// form model, of the scripted host and of the Qt renderer. Every event it receives is logged as
// "<event>:<control>" (e.g. "Click:Tp_st(1)", "KeyPress:Cod_In:97").
class SampleForm : public platform::Form {
 public:
  // The host goes on to the base form, which is built before the controls below, as they are added
  // to it.
  explicit SampleForm(platform::Host& host);

  // Public and changeable, so a test can clear it between steps. The constructor leaves it empty.
  QStringList log;
  // QueryUnload cancels while this is set; the last mode it was asked with.
  bool refuseClose = false;
  // Empty until the form is first asked to close, which tells "never asked" from any real mode.
  std::optional<platform::UnloadMode> lastUnloadMode;

  // The controls below take this frame's address in their own initializers. Moved under them, the
  // reference would be used before it is bound.
  platform::Frame& Frm_Sel = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Sel"), .caption = QStringLiteral("Selezioni Principali")});
  // Rows and columns count from 0. The width of 20 matches the maximum length the constructor
  // sets.
  platform::TextBox& Cod_In =
      add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                              .frame = &Frm_Sel,
                              .label = QStringLiteral("Da Cognome"),
                              .hint = QStringLiteral("Cognome iniziale del dipendente"),
                              .grid = {.row = 0, .column = 0, .width = 20}});
  // Shares row 0 with Cod_In, one column to the right.
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Sel,
                                                       .label = QStringLiteral("Da Data"),
                                                       .hint = QStringLiteral("Data iniziale"),
                                                       .grid = {.row = 0, .column = 1}});
  platform::ComboBox& Sesso_Sel = add<platform::ComboBox>({.name = QStringLiteral("Sesso_Sel"),
                                                           .frame = &Frm_Sel,
                                                           .label = QStringLiteral("Sesso"),
                                                           .hint = QStringLiteral("Sesso del dipendente"),
                                                           .grid = {.row = 1, .column = 0}});
  // Made editable by the constructor, unlike Sesso_Sel, so the form has a combo box of each kind.
  platform::ComboBox& Scuola_Sel = add<platform::ComboBox>({.name = QStringLiteral("Scuola_Sel"),
                                                            .frame = &Frm_Sel,
                                                            .label = QStringLiteral("Sede servizio"),
                                                            .grid = {.row = 1, .column = 1}});
  // A frame inside a frame: it sits in Frm_Sel and in turn holds Tp_st and Sospesi.
  platform::Frame& Frm_Tipo = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Tipo"), .frame = &Frm_Sel, .caption = QStringLiteral("Ricerca su:")});
  // Held by value, unlike the single controls: the array is a handle through which one element is
  // reached by index, as in Tp_st(2). The three captions make three options under one name, told
  // apart in the log by the index.
  platform::ControlArray<platform::OptionButton> Tp_st = addArray<platform::OptionButton>(
      {.name = QStringLiteral("Tp_st"), .frame = &Frm_Tipo},
      {QStringLiteral("Doc."), QStringLiteral("Ata"), QStringLiteral("Doc.+Ata")});
  platform::CheckBox& Sospesi = add<platform::CheckBox>({.name = QStringLiteral("Sospesi"),
                                                         .frame = &Frm_Tipo,
                                                         .caption = QStringLiteral("Sosp."),
                                                         .hint = QStringLiteral("Solo i sospesi")});
  // Stands outside any frame. The constructor locks it and fills it with "A001", which gives tests
  // a read-only field with known content.
  platform::TextBox& Codice = add<platform::TextBox>({.name = QStringLiteral("Codice"),
                                                      .label = QStringLiteral("Codice"),
                                                      .hint = QStringLiteral("Calcolato")});
  platform::TextBox& Note = add<platform::TextBox>(
      {.name = QStringLiteral("Note"), .label = QStringLiteral("Note"), .statusHint = QString()});
  // Allows several selections at once, while Ordine below is the sorted list; the constructor sets
  // both.
  platform::ListBox& Campi = add<platform::ListBox>({.name = QStringLiteral("Campi"),
                                                     .label = QStringLiteral("Campi in stampa"),
                                                     .hint = QStringLiteral("Campi da stampare")});
  platform::ListBox& Ordine =
      add<platform::ListBox>({.name = QStringLiteral("Ordine"), .label = QStringLiteral("Ordine")});
  platform::Label& Nome_Stampante = add<platform::Label>(
      {.name = QStringLiteral("Nome_Stampante"), .caption = QStringLiteral("PDF su CUPS")});
  platform::Frame& Frm_Ana = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Ana"), .caption = QStringLiteral("Dati in stampa da Anagrafico")});
  platform::ControlArray<platform::CheckBox> Da_Anagrafico = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Da_Anagrafico"), .frame = &Frm_Ana}, 0, 3, [](platform::ControlSpec& spec) {
        // Runs for each element with its index already in the spec. Index 2 gives the caption
        // "Campo 2" and the status hint "02 - selezionare ", the number being padded to two digits
        // with a zero.
        spec.caption = QStringLiteral("Campo %1").arg(spec.index);
        spec.statusHint = QStringLiteral("%1 - selezionare ").arg(spec.index, 2, 10, QLatin1Char('0'));
      });
  // The form's default button. Its click is only logged, so the form stays open, whereas CmdExit,
  // the cancel button, also unloads it.
  platform::Button& CmdOk =
      add<platform::Button>({.name = QStringLiteral("CmdOk"),
                             .caption = QStringLiteral("&OK"),
                             .hint = QStringLiteral("Lancia l'esecuzione della stampa")});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Fine"),
                                                     .hint = QStringLiteral("Chiude il programma")});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

 protected:
  // Each override writes its own line to log, so a test can check the order of the form's events
  // against those of its controls.
  void onLoad() override;
  void onActivate() override;
  // Sets cancel from refuseClose at each call, so a test can refuse one close and then let the
  // next one through.
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;
  void onUnload() override;

 private:
  // Assigns the handlers outright, so it replaces any a control already has.
  void logEvents(platform::Control& control);
};

}  // namespace support
