#pragma once

#include "platform/forms/form.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace output {

// The text of a dialog's date box as it is left: a date "dd/mm/yyyy" when it reads as one (blanks
// around the pieces, a two-digit year), "00/00/0000" when nothing was typed, else as it stands.
QString Normalizza_Data(const QString& testo);

// The value of a date box: "00000000" for "00/00/0000", else the text turned into yyyymmdd.
QString Valore_Data(const QString& testo);

// The period of a dialog: two masked date boxes, kept as yyyymmdd in Data_Iniziale and
// Data_Finale ("00000000" for no date, or empty with `nessunaDataVuota`; empty while the box has
// not been left since the load).
class Periodo_Scelta {
 public:
  struct Opzioni {
    // Shown when the end box is left with a date before the start.
    QString messaggioOrdine;
    // Whether "d" types today's date (and other keys are refused) in each box.
    bool filtroDa = true;
    bool filtroA = true;
    // The panel texts while each box has the focus; with them the panel is emptied on leaving.
    QString pannelloDa;
    QString pannelloA;
    // A box left with a text that is neither a date nor "00/00/0000" (a typed one never gets
    // there; a saved selection may show one) says "Data non valida" and takes the focus back, its
    // bound left empty.
    bool rifiutaDataImpossibile = false;
    // "00/00/0000" gives the empty bound (no bound) rather than "00000000".
    bool nessunaDataVuota = false;
  };

  Periodo_Scelta(platform::Ambiente& ambiente, platform::Form& dialogo, platform::DateBox& da,
                 platform::DateBox& a, Opzioni opzioni);

  QString Data_Iniziale;
  QString Data_Finale;

  // Connects GotFocus, KeyPress and LostFocus of both boxes.
  void Collega();
  // Both boxes "00/00/0000", both values empty.
  void Svuota();
  // Takes the period from characters 1-16 of a selection text; a date that is not 0 is shown in its
  // box as dd/mm/yyyy.
  void Mostra(const QString& selezione);
  // Characters 1-16 of a selection text: each value as the last eight characters of "00000000" and
  // the value.
  QString Testo() const;

 private:
  void lascia(platform::DateBox& casella);

  platform::Ambiente& ambiente_;
  platform::Form& dialogo_;
  platform::DateBox& da_;
  platform::DateBox& a_;
  Opzioni opzioni_;
};

}  // namespace output
