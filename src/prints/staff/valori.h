#pragma once

#include <QString>

namespace prints::staff {

// The number a text begins with, as the window reads its boxes: leading blanks skipped, a sign,
// digits and a "." with decimals; 0 when it begins with no number ("59abc" is 59, "abc" is 0).
double Valore_Iniziale(const QString& testo);

// The year typed in a school-year box, when the box holds a whole number and nothing else.
bool Anno_Valido(const QString& testo, int* anno = nullptr);

}  // namespace prints::staff
