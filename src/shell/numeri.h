#pragma once

#include <QString>

namespace shell {

// The number a text begins with, as the forms read their boxes: leading blanks skipped, a sign,
// digits and a "." with decimals; 0 when it begins with no number ("59abc" is 59, "abc" is 0).
double Valore_Iniziale(const QString& testo);

// `valore` rounded to two decimals half away from zero, on its decimal text of 15 significant
// digits (1.005 gives 1.01, -1.005 gives -1.01); a value under half a cent gives 0, never -0.
// Throws platform::Errore 6 for an infinite or NaN value.
double Arrotonda_Due_Decimali(double valore);

// A currency amount in Italian words, as on cheques: the integer part in one word ("ventuno",
// "centouno", "duemilauno", "unmilione"), "/" and the two digits of the cents, rounded half away
// from zero; "meno " in front of a negative amount; "zero/00" for zero.
// Throws platform::Errore 6 outside the range of a currency amount, or for infinite or NaN.
QString Converte_Importo_In_Lettere(double importo);

}  // namespace shell
