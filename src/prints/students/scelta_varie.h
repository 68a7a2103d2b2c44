#pragma once

#include "output/array_stampa.h"
#include "output/scelta_campi.h"
#include "platform/forms/form.h"
#include "prints/students/campi_liberi.h"

namespace platform {
class Ambiente;
}

namespace prints::students {

// The miscellaneous fields picker "Dati in stampa da Varie Alunni e Campi Aggiuntivi" (data area 4
// of the student print): the students' miscellaneous data (codes 00 to 09) and the free fields that
// the school added in the host to students (10 to 19), tutors (20 to 29) and curricula (30 to 39),
// in print order. The free-field boxes take the host's labels as captions at every load; the print
// titles its columns with the same captions. Its OK writes Campi_Selezionati(4).
class Varie : public platform::Form {
 public:
  Varie(platform::Ambiente& ambiente, output::Array_Stampa& arrays, const Etichette_Campi_Liberi& etichette);

  platform::Frame& Frm_Varie = add<platform::Frame>({.name = QStringLiteral("Frm_Varie"),
                                                     .caption = QStringLiteral("Da Varie Alunni"),
                                                     .grid = {.row = 0, .column = 0}});
  platform::Frame& Frm_Alunni = add<platform::Frame>({.name = QStringLiteral("Frm_Alunni"),
                                                      .caption = QStringLiteral("Da Campi Aggiuntivi Alunni"),
                                                      .grid = {.row = 0, .column = 1}});
  platform::Frame& Frm_Tutori = add<platform::Frame>({.name = QStringLiteral("Frm_Tutori"),
                                                      .caption = QStringLiteral("Da Campi Aggiuntivi Tutori"),
                                                      .grid = {.row = 0, .column = 2}});
  platform::Frame& Frm_Curricolo =
      add<platform::Frame>({.name = QStringLiteral("Frm_Curricolo"),
                            .caption = QStringLiteral("Da Campi Aggiuntivi Curricolo"),
                            .grid = {.row = 0, .column = 3}});
  // The index of each box is its field code; each frame holds one column of ten.
  platform::ControlArray<platform::CheckBox> VarieInSt = addArray<platform::CheckBox>(
      {.name = QStringLiteral("VarieInSt")}, 0, 39, [this](platform::ControlSpec& spec) {
        static const std::array<QString, 40> progetto = Didascalie_Varie({});
        platform::Frame* cornici[] = {&Frm_Varie, &Frm_Alunni, &Frm_Tutori, &Frm_Curricolo};
        spec.caption = progetto[std::size_t(spec.index)];
        spec.frame = cornici[spec.index / 10];
        spec.grid = {.row = spec.index % 10, .column = 0};
      });
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 1, .column = 2}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 1, .column = 3}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  const Etichette_Campi_Liberi& etichette_;
  output::Scelta_Campi scelta_;
};

// Shows the picker modally over the student report window, with the labels of its free fields.
class QVALSTAL;
void Mostra_Varie(QVALSTAL& finestra);

}  // namespace prints::students
