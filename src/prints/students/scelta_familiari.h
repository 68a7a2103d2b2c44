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

// The captions of the family-member fields 0 to 23 (the second member's boxes 24 to 47 carry them).
const QStringList& Didascalie_Familiari();

// The family-member fields picker "Dati in stampa da Familiari" (data area 1): two boxes per field,
// the first member's (codes 0 to 23) and the second's (24 to 47), in print order; and whether each
// family member of a student gets a line of its own (`Stampa_Tutti_Familiari`, set by its "&Ok").
class Familiar : public platform::Form {
 public:
  Familiar(platform::Ambiente& ambiente, output::Array_Stampa& arrays, int& Stampa_Tutti_Familiari);

  platform::Label& Intestazione = add<platform::Label>(
      {.name = QStringLiteral("Intestazione"), .caption = QStringLiteral("1° 2° (*)"), .grid = {.row = 0}});
  // Code n (0 to 23) the first member's narrow box, n + 24 the second's with the caption.
  platform::ControlArray<platform::CheckBox> Familiari = addArray<platform::CheckBox>(
      {.name = QStringLiteral("Familiari")}, 0, 47, [](platform::ControlSpec& spec) {
        const int campo = spec.index % 24;
        if (spec.index >= 24) spec.caption = Didascalie_Familiari().at(campo);
        spec.grid = {.row = 1 + campo % 8, .column = (campo / 8) * 2 + (spec.index >= 24 ? 1 : 0)};
      });
  platform::Label& Nota = add<platform::Label>({.name = QStringLiteral("Nota"),
                                                .caption = QStringLiteral("(*) 1° Tutore 2° Tutore"),
                                                .grid = {.row = 9, .column = 0, .columnSpan = 3}});
  platform::CheckBox& All_Tutor = add<platform::CheckBox>(
      {.name = QStringLiteral("All_Tutor"),
       .caption = QStringLiteral("Stampa tutti i Familiari"),
       .hint = QStringLiteral(
           "Stampa per ciascun alunni tutti i tutori indicati nella sezione Genitori/Tutori della anagrafe "
           "alunni"),
       .grid = {.row = 10, .column = 0, .columnSpan = 3}});
  platform::Button& CmdOk = add<platform::Button>(
      {.name = QStringLiteral("CmdOk"), .caption = QStringLiteral("&Ok"), .grid = {.row = 11, .column = 0}});
  platform::Button& CmdExit = add<platform::Button>({.name = QStringLiteral("CmdExit"),
                                                     .caption = QStringLiteral("&Annulla"),
                                                     .grid = {.row = 11, .column = 1}});
  platform::StatusPanel& pannello = add<platform::StatusPanel>({.name = QStringLiteral("pannello")});

  output::Scelta_Campi& scelta() { return scelta_; }

 protected:
  void onLoad() override;
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

 private:
  void conferma();

  int& tuttiFamiliari_;
  output::Scelta_Campi scelta_;
};

// Shows the dialog modally over the student report window, on its print arrays.
void Mostra_Familiar(QVALSTAL& f);

}  // namespace prints::students
