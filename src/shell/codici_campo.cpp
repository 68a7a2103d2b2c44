/*
 * Keeps a selection of fields as one text of two-digit codes, read in pairs from the start, so
 * "0102" does not contain code 10. Ticking first removes the code and then appends it, so it
 * appears once and the latest tick stands last.
 */
#include "shell/codici_campo.h"

namespace shell {

namespace {

// The value of a pair of digits, -1 for anything else.
int valoreCoppia(QChar a, QChar b) {
  const auto cifra = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  if (!cifra(a) || !cifra(b)) return -1;
  return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

}  // namespace

void Elimina_Codice_Campo(QString& ListaCodici, int codice) {
  QString risultato;
  qsizetype i = 0;
  for (; i + 1 < ListaCodici.size(); i += 2) {
    const int valore = valoreCoppia(ListaCodici[i], ListaCodici[i + 1]);
    if (valore < 0 || valore != codice) risultato += ListaCodici.mid(i, 2);
  }
  // With an odd length `i` stops at the last character: "01023" without 1 gives "02", then "3".
  risultato += ListaCodici.mid(i);
  ListaCodici = risultato;
}

void Sposta_Codice_Campo(QString& ListaCodici, int codice, bool spuntato) {
  Elimina_Codice_Campo(ListaCodici, codice);
  if (spuntato) ListaCodici += QStringLiteral("%1").arg(codice, 2, 10, QLatin1Char('0'));
}

QString Testo_Selezioni_Correnti(int codice, const QString& ListaCodici) {
  QString testo =
      QStringLiteral("%1").arg(codice, 2, 10, QLatin1Char('0')) + QStringLiteral(" - Selezioni Correnti:");
  for (qsizetype p = 0; p + 1 < ListaCodici.size(); p += 2)
    testo += ListaCodici.mid(p, 2) + QStringLiteral("-");
  return testo;
}

}  // namespace shell
