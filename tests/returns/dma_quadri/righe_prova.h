#pragma once

#include <QString>
#include <QStringList>

namespace prova {

// A service row of 39 characters: start and end "dd/mm/yyyy", days (2), weekly hours (5), full-time
// hours (5), level (4), the flag of position 37 and the service kind (2).
inline QString Riga(const char* inizio, const char* fine, const char* giorni, const char* ore,
                    const char* ore_intere, char segno = ' ', const char* tipo = "04") {
  const auto campo = [](const char* v, int w) { return (QString(w, QLatin1Char(' ')) + QString::fromLatin1(v)).right(w); };
  return QString::fromLatin1(inizio) + QString::fromLatin1(fine) + campo(giorni, 2) + campo(ore, 5) +
         campo(ore_intere, 5) + QStringLiteral("0001") + QLatin1Char(segno) + campo(tipo, 2);
}

}  // namespace prova

namespace prova {

// One code-and-value field: the code and the value right-aligned in 16 characters.
inline QString Campo(const char* codice, const char* valore) {
  return QString::fromLatin1(codice) + (QString(16, QLatin1Char(' ')) + QString::fromLatin1(valore)).right(16);
}

// The fields of a record text, 24 characters each, as "code|value" with the value trimmed.
inline QStringList Campi(const QString& testo) {
  QStringList campi;
  for (qsizetype i = 0; i + 24 <= testo.size(); i += 24)
    campi << testo.mid(i, 8) + QLatin1Char('|') + testo.mid(i + 8, 16).trimmed();
  return campi;
}

}  // namespace prova

#include <ostream>

// Texts shown as text in the tests' failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
