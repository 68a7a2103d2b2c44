#pragma once

#include <QString>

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
