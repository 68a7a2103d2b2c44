#include "prints/staff/valori.h"

namespace prints::staff {

double Valore_Iniziale(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && (testo.at(i) == QLatin1Char(' ') || testo.at(i) == QLatin1Char('\t'))) ++i;
  const qsizetype inizio = i;
  if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) ++i;
  bool cifre = false;
  while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
    ++i;
    cifre = true;
  }
  if (i < testo.size() && testo.at(i) == QLatin1Char('.')) {
    ++i;
    while (i < testo.size() && testo.at(i).isDigit() && testo.at(i).unicode() < 128) {
      ++i;
      cifre = true;
    }
  }
  if (!cifre) return 0;
  bool ok = false;
  const double valore = testo.mid(inizio, i - inizio).toDouble(&ok);
  return ok ? valore : 0;
}

bool Anno_Valido(const QString& testo, int* anno) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  bool ok = false;
  const int valore = t.toInt(&ok);
  if (!ok) return false;
  if (anno != nullptr) *anno = valore;
  return true;
}

}  // namespace prints::staff
