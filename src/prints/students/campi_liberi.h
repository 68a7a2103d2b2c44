#pragma once

#include <QString>

#include <array>

namespace prints::students {

// The free fields that the school added in the host to students (column 0), family members (1) and
// school situations (2): per column, rows 1 to 10 hold a free column's name and its label, in the
// order read; row 0 is not used and an empty name ends a column's rows.
struct Etichette_Campi_Liberi {
  std::array<std::array<QString, 4>, 11> Nomi{};
  std::array<std::array<QString, 4>, 11> Etichette{};
};

// The captions of the 40 boxes of the miscellaneous fields picker, whose index is the field code of
// the miscellaneous area: the fixed ones (00 to 09, "Libero 1" to "Libero 10" in each free-field
// group), each free field with a label giving its caption to the box of its group whose number the
// last four characters of its column name read as (the first 22 characters of the label). A name
// whose number falls outside 0 to 9 names no box and is passed over. The print takes its column
// titles from these captions.
std::array<QString, 40> Didascalie_Varie(const Etichette_Campi_Liberi& etichette);

}  // namespace prints::students
