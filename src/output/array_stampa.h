#pragma once

#include "output/lunghezze.h"

#include <QString>

#include <array>

namespace output {

// The working arrays a report form shares with the dialogs it shows. Each form instance owns one
// set, empties it at its load and hands it to its dialogs; two open windows never share them.
struct Array_Stampa {
  // The confirmed field lists of a print definition, and the working ones, per data area (0 to 5).
  std::array<QString, 6> Campi_Selezionati{};
  std::array<QString, 6> Campi_In_Stampa{};
  // Selection strings of a report form and its dialogs.
  std::array<QString, 5> Selezioni_Stampa{};
  // Texts exchanged between a form and its dialogs.
  std::array<QString, 11> Parametri_Form{};
  // The saved print definitions of the running form (at most 201).
  std::array<QString, 201> Stampe_Salvate{};
  // Field-width strings per data area, and the widths by field code parsed from them
  // (Lunghezze_Area_1 to _5, see Carica_Lunghezze_Aree), which the width dialogs read and set.
  std::array<QString, 5> Lunghezze_Campi_Aree{};
  Lunghezze_Aree Lunghezze{};
  // 1 while code (not the person) fills the form's controls or a long operation runs.
  int Caricamento_In_Corso = 0;
  std::array<int, 11> Contatori_Totali{};
  // Rows a form offers a dialog (services, absences, positions): Elenco_Righe[cell][row].
  std::array<std::array<QString, 51>, 3> Elenco_Righe{};
  // How many rows of Elenco_Righe are in use (at most 50).
  int Nr_Elenco_Righe = 0;

  void svuota() { *this = Array_Stampa(); }
};

}  // namespace output
