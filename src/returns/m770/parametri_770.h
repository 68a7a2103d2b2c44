#pragma once

// The year's Modello 770 parameters in memory: the five texts of the parameters dialog cut into the
// arrays that the record builders, the file writer and the prints read.

#include "returns/parametri_anno.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Parametri_770 {
  // 0 principal institute, 1 head of institute, 2 INPS contributions withholding, 3 always empty
  // (the INPS sender is not taken), 4 the folder of the generated files. Trimmed.
  std::array<QString, 5> Par_Gen_770{};
  // 0-12 the liquidation codes of ordinary pay, 13 the ministry's fiscal code, 14 the fiscal code
  // of the body paying the fixed salary (all trimmed), 15 the flag "propose the INPS data" ("1" or
  // "0"; empty with the rest when no codes are stored).
  std::array<QString, 16> Codici_Liq_770{};
  // [0] ordinary pay, [1] accessory pay; each field as wide as its slot (not trimmed).
  std::array<std::array<QString, 6>, 2> Posizioni_Inps_770{};
};

// Fills `p` from `Parametri_Form` (0 Parametri_, 1 Comp_Ordin, 2 Comp_Acces, 3 Path_Files,
// 4 Codici_770), rewriting the entries 0, 1, 2 and 4 in place to their fixed widths (30, 43, 43,
// 166) when they are not blank. An older Parametri_ of exactly 12 characters holds three codes of 4.
void Passa_Par_A_Variabili(returns::Parametri_Form& Parametri_Form, Parametri_770& p);

// The institute's payroll parameters (tb_sti_par_ist): kind 0 the INPS number, 1 the activity
// code, 2 the INPDAP code, as stored. No row: the empty text without a message; another kind leaves
// `Risultato` as it came.
void Leggi_Parametri_Stipendi(platform::Ambiente& ambiente, const QString& Istituto, QString& Risultato,
                              int Tipo);

}  // namespace returns::m770
