/*
 * Accepts a year made only of digits once the blanks around it are trimmed, so "-2024" and "20 24"
 * are refused.
 */
#include "prints/staff/valori.h"

namespace prints::staff {

bool Anno_Valido(const QString& testo, int* anno) {
  const QString t = testo.trimmed();
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  bool ok = false;
  const int valore = t.toInt(&ok);
  // Digits alone can still overflow an int, as "99999999999" does.
  if (!ok) return false;
  if (anno != nullptr) *anno = valore;
  return true;
}

}  // namespace prints::staff
