/*
 * Declares a form that exchanges data with its caller through a shared array of strings instead of
 * a return value. Slot 2 works in both directions: it brings in the current value and takes out
 * the answer. The answer is held in risposta_ while the form is open and reaches the array only on
 * unload. The controls are created by member initializers, so they already exist when the
 * constructor body attaches their handlers.
 */
#pragma once

#include "platform/forms/form.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace inventory::revaluation {

// The estimate dialog "Valore di Stima del Bene": shows the asset's number (slot 0), description
// (slot 1) and current value (slot 2) and gives back in slot 2 the estimate typed, or "Esci" when
// the person abandons the run ("&Abbandona", Escape or the close box). Enter confirms.
class ValStima : public platform::Form {
 public:
  // Keeps references to both arguments, without copying the array, so both must outlive the form.
  // Slots 0 to 2 must be filled before the form loads.
  ValStima(platform::Ambiente& ambiente, std::array<QString, 11>& Parametri_Form);

  // Must stay declared ahead of the controls that take its address, since members are initialized
  // in declaration order. Those controls use row and column numbers inside this frame; the two
  // buttons name no frame and sit on row 1, below it.
  platform::Frame& Frame1 =
      add<platform::Frame>({.name = QStringLiteral("Frame1"), .grid = {.row = 0, .column = 0}});
  platform::Label& Lb_Inv = add<platform::Label>({.name = QStringLiteral("Lb_Inv"),
                                                  .frame = &Frame1,
                                                  .caption = QStringLiteral("Inventario N.ro"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::Label& N_Inv = add<platform::Label>(
      {.name = QStringLiteral("N_Inv"), .frame = &Frame1, .grid = {.row = 0, .column = 1}});
  platform::Label& Lb_Des = add<platform::Label>({.name = QStringLiteral("Lb_Des"),
                                                  .frame = &Frame1,
                                                  .caption = QStringLiteral("Descrizione"),
                                                  .grid = {.row = 1, .column = 0}});
  // Starts at column 1 and spans three, so it covers columns 1 to 3 and ends level with
  // Val_Storico on the row below.
  platform::Label& Des_Bene =
      add<platform::Label>({.name = QStringLiteral("Des_Bene"),
                            .frame = &Frame1,
                            .grid = {.row = 1, .column = 1, .columnSpan = 3, .width = 50}});
  platform::TextBox& Stima = add<platform::TextBox>({.name = QStringLiteral("Stima"),
                                                     .frame = &Frame1,
                                                     .label = QStringLiteral("Valore di Stima"),
                                                     .statusHint = QString(),
                                                     .grid = {.row = 2, .column = 0, .width = 14}});
  platform::Label& Lb_Attuale = add<platform::Label>({.name = QStringLiteral("Lb_Attuale"),
                                                      .frame = &Frame1,
                                                      .caption = QStringLiteral("Valore Attuale"),
                                                      .grid = {.row = 2, .column = 2}});
  // Shows slot 2 as it was on load, for comparison with the new estimate; typing in Stima does not
  // change it.
  platform::Label& Val_Storico = add<platform::Label>({.name = QStringLiteral("Val_Storico"),
                                                       .frame = &Frame1,
                                                       .grid = {.row = 2, .column = 3, .width = 14}});
  platform::Button& Cmd_Annulla =
      add<platform::Button>({.name = QStringLiteral("Cmd_Annulla"),
                             .caption = QStringLiteral("&Abbandona"),
                             .hint = QStringLiteral("Consente di abbandonare il lavoro"),
                             .statusHint = QString(),
                             .grid = {.row = 1, .column = 0}});
  platform::Button& CmdOK = add<platform::Button>({.name = QStringLiteral("CmdOK"),
                                                   .caption = QStringLiteral("&Ok"),
                                                   .statusHint = QString(),
                                                   .grid = {.row = 1, .column = 1}});

  // What the dialog will give back: "Esci" until an estimate is confirmed.
  const QString& risposta() const { return risposta_; }

 protected:
  void onLoad() override;
  void onUnload() override;

 private:
  // Validates the text in Stima and unloads the form only if it passes.
  void conferma();

  platform::Ambiente& ambiente_;
  std::array<QString, 11>& Parametri_Form_;
  // Starts as the abandon answer so that closing the form without pressing a button still reports
  // "Esci"; only a successful conferma() replaces it with an estimate.
  QString risposta_ = QStringLiteral("Esci");
};

}  // namespace inventory::revaluation
