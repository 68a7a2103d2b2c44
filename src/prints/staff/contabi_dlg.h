#pragma once

#include "output/array_stampa.h"
#include "output/scelta_campi.h"
#include "platform/forms/form.h"

#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::staff {

// The captions of the accounting fields, by field code (0 to 19).
const QStringList& Didascalie_Contabili();

// The accounting fields picker "Dati in Stampa da Contabili" (data area 3 of the staff print): the
// accounting fields of each employee in print order. No period, no selection text, no check.
class Dialogo_Contabi : public platform::Form {
 public:
  Dialogo_Contabi(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Dati = add<platform::Frame>({.name = QStringLiteral("Frm_Dati"),
                                                    .caption = QStringLiteral("Dati in stampa"),
                                                    .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  // The index of each box is its field code.
  platform::ControlArray<platform::CheckBox> Contabi = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Contabi"), .frame = &Frm_Dati}, 0, 19, [](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Contabili().at(spec.index);
        spec.grid = {.row = spec.index % 10, .column = spec.index / 10};
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  output::Scelta_Campi scelta_;
};

}  // namespace prints::staff
