#pragma once

// The year's parameters of the monthly returns cut into the working values the runs use.

#include "returns/parametri_anno.h"

#include <QString>

#include <array>

namespace returns::monthly {

// What Passa_Par_A_Variabili fills from the five parameter texts of the year.
struct Variabili_Anno {
  // 0 principal institute, 1 head of institute, 2 INPS contributions withholding, 3 INPS sender
  // (employee codes), 4 the folder of the generated files.
  std::array<QString, 5> Codici_Generali{};
  // [0] ordinary pay, [1] accessory pay: registration number, competent office, CSC, CA, full-time
  // code, part-time code, as wide as they are stored.
  std::array<std::array<QString, 6>, 2> Posizioni_Inps{};
  // The 11-character pieces of the 770 codes, trimmed; emptied at every reading.
  std::array<QString, 16> Codici_Liquidazione_Ordinari{};
  // The ministry's and the paying body's fiscal codes (770 fields 14 and 15, not trimmed).
  QString Cf_Dicast;
  QString Cf_Amm_ne;
};

// Fills `v` from the parameter texts (0 Parametri_, 1 Comp_Ordin, 2 Comp_Acces, 3 Path_Files,
// 4 Codici_770). The first three, when not blank, are brought in place to their stored widths
// (40, 43, 43). The 770 codes are emptied first and take at most the 16 pieces they hold: a longer
// text loses the rest.
void Passa_Par_A_Variabili(Parametri_Form& Parametri_Form, Variabili_Anno& v);

}  // namespace returns::monthly
