/*
 * Brings badge texts to the form in which they are stored and compared. Badge_Del_Campo and
 * Badge_Da_Codice share the trimming and the five-character cut.
 */
#include "attendance/schedules/badge.h"

#include <limits>

namespace attendance::orari {

namespace {

QString destraSenzaSpazi(const QString& testo) {
  qsizetype n = testo.size();
  while (n > 0 && testo.at(n - 1) == QLatin1Char(' ')) --n;
  return testo.left(n);
}

QString cinque(const QString& testo) {
  // "123" becomes "00123" and "1234567" becomes "34567"; an empty text would give "00000", hence
  // the early return in Badge_Del_Campo.
  return (QStringLiteral("00000") + testo).right(5);
}

}  // namespace

QString Badge_Del_Campo(const QString& testo, const QString& tipo_rilevatore) {
  const QString badge = destraSenzaSpazi(testo).toUpper();
  if (badge.isEmpty()) return badge;
  const long long modello = Valore_Numerico(tipo_rilevatore);
  if (modello == 0 || modello == 4) return cinque(badge);
  return badge;
}

QString Badge_Da_Codice(const QString& codice) {
  return cinque(destraSenzaSpazi(codice).toUpper());
}

long long Valore_Numerico(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && testo.at(i) == QLatin1Char(' ')) ++i;
  long long valore = 0;
  for (; i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9'); ++i) {
    const int cifra = testo.at(i).unicode() - '0';
    // Tested before multiplying, because a signed overflow would be undefined behaviour.
    if (valore > (std::numeric_limits<long long>::max() - cifra) / 10) return std::numeric_limits<long long>::max();
    valore = valore * 10 + cifra;
  }
  return valore;
}

}  // namespace attendance::orari
