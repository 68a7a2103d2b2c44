#pragma once

#include <QString>

// The number forms of the attendance sheets and summary.
namespace attendance::prints {

// A number as text: one blank before it when not negative ("5" is " 5", -130 is "-130"); a fraction
// with a point, no trailing zeros and no zero before the point (0.5 is " .5").
QString Testo_Numero(double n);
QString Testo_Numero(long long n);
inline QString Testo_Numero(int n) {
  return Testo_Numero(static_cast<long long>(n));
}
// Blanks before the text, its last n characters kept.
QString A_Destra(const QString& testo, int n);
// Blanks after the text, its first n characters kept.
QString A_Sinistra(const QString& testo, int n);
// Appends A_Destra(Testo_Numero(numero), n) to `riga`, without texts of its own: a sheet writes
// some fourteen numbers on each of its days.
void Accoda_Numero_A_Destra(QString& riga, long long numero, int n);

// Minutes as days of six hours, hours and minutes of their absolute value.
struct Giorni_Ore_Minuti {
  long long giorni = 0;
  long long ore = 0;
  long long minuti = 0;
};
Giorni_Ore_Minuti Dividi_Minuti(long long m);

}  // namespace attendance::prints
