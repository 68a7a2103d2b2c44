#pragma once

#include "output/array_stampa.h"
#include "output/scelta_campi.h"
#include "platform/forms/form.h"

#include <QStringList>

namespace platform {
class Ambiente;
}

namespace prints::students {

class QVALSTAL;

// The captions of the enrolment fields 0 to 29.
const QStringList& Didascalie_Iscrizioni();

// The enrolment fields picker "Dati in Stampa da Iscrizioni" (data area 3), in print order.
class Iscrizio : public platform::Form {
 public:
  Iscrizio(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::ControlArray<platform::CheckBox> Iscrizioni = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Iscrizioni")}, 0, 29, [](platform::ControlSpec& spec) {
        spec.caption = Didascalie_Iscrizioni().at(spec.index);
        spec.grid = {.row = spec.index % 10, .column = spec.index / 10};
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 10, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 10, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  output::Scelta_Campi scelta_;
};

// Shows the dialog modally over the student report window, on its print arrays.
void Mostra_Iscrizio(QVALSTAL& f);

}  // namespace prints::students
