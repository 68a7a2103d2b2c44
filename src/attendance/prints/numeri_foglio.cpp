/*
 * Turns numbers into the fixed-width texts of the sheets, with a place for the sign in front, and
 * splits minutes into days, hours and minutes.
 */
#include "attendance/prints/numeri_foglio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace attendance::prints {

QString Testo_Numero(long long n) {
  return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString Testo_Numero(double n) {
  // Whole values take the integer form, so 5.0 gives " 5"; the limit of 1e15 keeps the cast in
  // range.
  if (n == std::floor(n) && std::fabs(n) < 1e15) return Testo_Numero(static_cast<long long>(n));
  QString t = QString::number(std::fabs(n), 'g', 15);
  if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
  return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

QString A_Destra(const QString& testo, int n) {
  return testo.size() >= n ? testo.right(n) : QString(n - testo.size(), QLatin1Char(' ')) + testo;
}

QString A_Sinistra(const QString& testo, int n) {
  return testo.leftJustified(n, QLatin1Char(' '), true);
}

void Accoda_Numero_A_Destra(QString& riga, long long numero, int n) {
  // Left to A_Destra so that the result is the same: nothing for 0, the whole text for a negative
  // width.
  if (n <= 0) {
    riga += A_Destra(Testo_Numero(numero), n);
    return;
  }
  // The sign's place and the digits, from the right.
  char16_t testo[24];
  char16_t* fine = testo + std::size(testo);
  char16_t* inizio = fine;
  // Negated as unsigned, because the lowest long long has no positive counterpart.
  unsigned long long valore =
      numero < 0 ? 0ULL - static_cast<unsigned long long>(numero) : static_cast<unsigned long long>(numero);
  do {
    *--inizio = char16_t(u'0' + valore % 10);
    valore /= 10;
  } while (valore != 0);
  *--inizio = numero < 0 ? u'-' : u' ';
  const qsizetype lunghezza = fine - inizio;
  // With -130, a width of 6 gives two blanks and "-130"; a width of 3 keeps only "130".
  if (lunghezza < n) riga.resize(riga.size() + (n - lunghezza), QLatin1Char(' '));
  const qsizetype tenuti = std::min<qsizetype>(lunghezza, n);
  riga.append(reinterpret_cast<const QChar*>(fine - tenuti), tenuti);
}

// 500 minutes are 8 hours and 20 minutes, hence 1 day, 2 hours and 20 minutes. The sign is lost,
// so a caller that needs it must keep it.
Giorni_Ore_Minuti Dividi_Minuti(long long m) {
  const long long a = std::llabs(m);
  Giorni_Ore_Minuti r;
  r.ore = a / 60;
  r.minuti = a - 60 * r.ore;
  r.giorni = r.ore / 6;
  r.ore -= 6 * r.giorni;
  return r;
}

}  // namespace attendance::prints
