/*
 * Declares a modifiable set of export options as a form whose controls are built by the member
 * initialisers themselves. The period object links the two date boxes, while the selection lives
 * in the caller's print arrays, so it outlasts the dialog. Declaration order matters: frames come
 * before the controls placed in them, and the controls before the period object that refers to
 * them.
 */
#pragma once

#include "output/array_stampa.h"
#include "output/periodo_scelta.h"
#include "platform/forms/form.h"

namespace platform {
class Ambiente;
}

namespace prints::staff {

// The TFR export options "Export Contratti su procedura TFR on line MediaSoft": which archives go
// into the export, whether records already exported go out again, and the period in which the
// exported contracts start. "&Ok" and "&Annulla" write the 19-character Selezioni_Stampa(4)
// ("0000000000000000110", which "&Annulla" writes, means no export); the close box writes nothing.
class MediaSof : public platform::Form {
 public:
  // Both arguments are kept as references, so they must outlive the form; the arrays are both the
  // source of the options and the place they are written to.
  MediaSof(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Archivi =
      add<platform::Frame>({.name = QStringLiteral("Frm_Archivi"),
                            .caption = QStringLiteral("Scelta archivi da esportare"),
                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // Boxes 0 to 2 are built by one function that picks caption and row by index. The caption table
  // must have an entry for each index, and the order of the boxes is also their order in the
  // selection text.
  platform::ControlArray<platform::CheckBox> Tp_Sel = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Tp_Sel"), .frame = &Frm_Archivi}, 0, 2, [](platform::ControlSpec& spec) {
        static const char* const didascalie[] = {"Esporta Servizi", "Esporta Assenze",
                                                 "Esporta anche le scritture già esportate"};
        spec.caption = QString::fromUtf8(didascalie[spec.index]);
        spec.grid = {.row = spec.index, .column = 0};
      });
  platform::Frame& Frm_Periodo =
      add<platform::Frame>({.name = QStringLiteral("Frm_Periodo"),
                            .caption = QStringLiteral("Export Dati per i Contratti Emessi nel periodo"),
                            .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  // This date and the next are the start dates of the first and the last contract to export, not
  // dates of the export itself.
  platform::DateBox& Da_Data = add<platform::DateBox>({.name = QStringLiteral("Da_Data"),
                                                       .frame = &Frm_Periodo,
                                                       .label = QStringLiteral("Da Data"),
                                                       .grid = {.row = 0, .column = 0}});
  platform::DateBox& A_Data = add<platform::DateBox>({.name = QStringLiteral("A_Data"),
                                                      .frame = &Frm_Periodo,
                                                      .label = QStringLiteral("A   Data"),
                                                      .grid = {.row = 0, .column = 1}});
  platform::Frame& Frm_Ultimo = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Ultimo"), .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  platform::Label& Lab_Ultimo = add<platform::Label>({.name = QStringLiteral("Lab_Ultimo"),
                                                      .frame = &Frm_Ultimo,
                                                      .caption = QStringLiteral("Data ultimo Export"),
                                                      .grid = {.row = 0, .column = 0}});
  // Has no caption until onLoad fills in the date of the last export.
  platform::Label& Dt_Ultimo_Invio = add<platform::Label>(
      {.name = QStringLiteral("Dt_Ultimo_Invio"), .frame = &Frm_Ultimo, .grid = {.row = 0, .column = 1}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 3, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 3, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  // The dialog's element of Selezioni_Stampa.
  static constexpr int Indice_Area = 4;

  // Gives direct access to the form's own period object; the reference is valid as long as the
  // form exists.
  output::Periodo_Scelta& periodo() { return periodo_; }

 protected:
  // Shows the stored selection or, if that is blank, ticks both archives.
  void onLoad() override;

 private:
  // Refuses to close while neither archive is ticked; otherwise stores the selection and unloads
  // the form.
  void conferma();
  // Overwrites an earlier selection instead of keeping it, so cancelling also withdraws an export
  // chosen before.
  void annulla();

  platform::Ambiente& ambiente_;
  output::Array_Stampa& arrays_;
  // Must stay after the date boxes and ambiente_: members are initialised in declaration order,
  // and its constructor is given references to them.
  output::Periodo_Scelta periodo_;
};

}  // namespace prints::staff
