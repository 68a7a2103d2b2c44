/*
 * Builds the tax code left to right, from the name letters to the place code, then computes the
 * check character over that text. The helpers first cut names down to plain capitals, which the
 * check tables can index.
 */
#include "voved/codice_fiscale.h"

namespace voved {

namespace {

bool vocale(QChar c) {
  return QStringLiteral("AEIOU").contains(c);
}

// Form D splits an accented letter into base and mark, so È leaves E; marks, blanks and
// apostrophes drop out.
QString lettere(const QString& testo) {
  QString s;
  for (QChar c : testo.toUpper().normalized(QString::NormalizationForm_D))
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) s += c;
  return s;
}

QString consonanti(const QString& s) {
  QString r;
  for (QChar c : s)
    if (!vocale(c)) r += c;
  return r;
}

QString vocali(const QString& s) {
  QString r;
  for (QChar c : s)
    if (vocale(c)) r += c;
  return r;
}

QString treLettere(const QString& s, bool nome) {
  QString cons = consonanti(s);
  // FRANCESCO has the consonants FRNCSC and gives FNC; RE falls through to the line below and ends
  // as REX.
  if (nome && cons.size() >= 4) return QString(cons[0]) + cons[2] + cons[3];
  QString r = (cons + vocali(s)).left(3);
  while (r.size() < 3) r += QLatin1Char('X');
  return r;
}

// Digits 0-9 share the first ten entries with A-J; other characters have no entry.
int valoreDispari(QChar c) {
  static const int tabella[] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
  const int i = c.isDigit() ? c.digitValue() : c.toLatin1() - 'A';
  return tabella[i];
}

int valorePari(QChar c) {
  return c.isDigit() ? c.digitValue() : c.toLatin1() - 'A';
}

}  // namespace

QString codiceFiscale(const QString& cognome, const QString& nome, const QDate& nascita, QChar sesso,
                      const QString& codiceCatastale) {
  static const char mesi[] = "ABCDEHLMPRST";
  QString cf = treLettere(lettere(cognome), false) + treLettere(lettere(nome), true);
  cf += QStringLiteral("%1").arg(nascita.year() % 100, 2, 10, QLatin1Char('0'));
  cf += QLatin1Char(mesi[nascita.month() - 1]);
  // A woman born on the 5th gets 45.
  const int giorno = nascita.day() + (sesso.toUpper() == QLatin1Char('F') ? 40 : 0);
  cf += QStringLiteral("%1").arg(giorno, 2, 10, QLatin1Char('0'));
  cf += codiceCatastale.toUpper();
  int somma = 0;
  // i starts at 0, so even indexes are the odd positions of the code.
  for (int i = 0; i < cf.size(); ++i) somma += (i % 2 == 0) ? valoreDispari(cf[i]) : valorePari(cf[i]);
  cf += QLatin1Char(char('A' + somma % 26));
  return cf;
}

}  // namespace voved
