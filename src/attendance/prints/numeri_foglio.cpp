#include "attendance/prints/numeri_foglio.h"

#include <cmath>
#include <cstdlib>

namespace attendance::prints {

QString Testo_Numero(long long n) {
  return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString Testo_Numero(double n) {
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
