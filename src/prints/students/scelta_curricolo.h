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

// The captions of the curriculum fields 0 to 47.
const QStringList& Didascalie_Curricolo();

// The curriculum fields picker "Dati In Stampa da Curricolo" (data area 2): one box per field of
// the school situation, the optional activities apart, in print order.
class Curricul : public platform::Form {
 public:
  Curricul(platform::Ambiente& ambiente, output::Array_Stampa& arrays);

  platform::Frame& Frm_Curricolo =
      add<platform::Frame>({.name = QStringLiteral("Frm_Curricolo"),
                            .caption = QStringLiteral("Curriculum/Varie/Trasferimenti"),
                            .grid = {.row = 0, .column = 0, .columnSpan = 2}});
  platform::Frame& Frm_Attivita =
      add<platform::Frame>({.name = QStringLiteral("Frm_Attivita"),
                            .caption = QStringLiteral("Attività Opzionali e Alternative"),
                            .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ControlArray<platform::CheckBox> Curricolo = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Curricolo")}, 0, 47, [this](platform::ControlSpec& spec) {
        const int i = spec.index;
        spec.caption = Didascalie_Curricolo().at(i);
        if (i < 40) {
          spec.frame = &Frm_Curricolo;
          spec.grid = {.row = i % 10, .column = i / 10};
        } else {
          spec.frame = &Frm_Attivita;
          spec.grid = {.row = (i - 40) % 2, .column = (i - 40) / 2};
        }
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 2, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 2, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  output::Scelta_Campi scelta_;
};

// Shows the dialog modally over the student report window, on its print arrays.
void Mostra_Curricul(QVALSTAL& f);

}  // namespace prints::students
