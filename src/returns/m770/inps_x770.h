#pragma once

// The INPS dialog of record G part C section 1: the person checks and completes the three INPS
// positions of an employee before they are written.

#include "platform/forms/form.h"

namespace returns::m770 {

struct Scansione_770;

// Shown modally by part C section 1 with the cells (0..2, 1..8) of `Elenco_Righe` and the
// employee's name in `Valore_Lista`. "&Ok" copies the 24 boxes back into the cells; "&Fine",
// confirmed, sets `Modo_Chiamata` to 99 and leaves the cells alone; the close box does neither.
class InpsX770 : public platform::Form {
  Scansione_770& s_;

 public:
  InpsX770(platform::Host& host, Scansione_770& scansione);

  // The box of field f (1 to 8) of position p (0 to 2).
  platform::TextBox& Casella(int p, int f) const { return Inps_0(20 * p + f); }

  platform::ControlArray<platform::Frame> Frame1;
  platform::ControlArray<platform::Label> Label1;
  platform::ControlArray<platform::Label> Label2;
  platform::ControlArray<platform::TextBox> Inps_0;

 private:
  // The three frames come before the buttons in the order of the window.
  bool cornici_ = costruisciCornici();

 public:
  platform::Button& CmdOK = add<platform::Button>(
      {.name = QStringLiteral("CmdOK"), .caption = QStringLiteral("&Ok"), .grid = {.row = 3, .column = 0}});
  platform::Button& Cmd_Fine = add<platform::Button>({.name = QStringLiteral("Cmd_Fine"),
                                                      .caption = QStringLiteral("&Fine"),
                                                      .grid = {.row = 3, .column = 1}});

 protected:
  void onLoad() override;

 private:
  bool costruisciCornici();
  void lascia(int indice);
  void ok();
  void fine();
};

}  // namespace returns::m770
