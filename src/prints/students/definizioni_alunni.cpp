#include "prints/students/definizioni_alunni.h"

#include "output/lunghezze.h"
#include "platform/errors/errore.h"

namespace prints::students {

QString Sezione_Selezioni(const QString& modo) {
  return modo == QLatin1String("D") ? Sezione_Selezioni_Documenti : Sezione_Selezioni_Alunni;
}

const std::array<QString, 5>& Lunghezze_Predefinite() {
  static const std::array<QString, 5> lunghezze = {
      QStringLiteral("040816302001160630021010153006300502500430202050101010102004"),
      QStringLiteral("083020011606200210100620055004203020202040101010"),
      QStringLiteral("090210201020303020040202992020202020202003010202020204"
                     "991020301030100202022005102020202020202020"),
      QStringLiteral("091010202099200202303030303020202020202020200210101010101010"),
      QStringLiteral("20994020999904300202101010101010101010101010101010101010101010101010101010101010"),
  };
  return lunghezze;
}

bool Lunghezza_Accettata(int area, const QString& stringa) {
  switch (area) {
    case 0: return stringa.size() >= 60;
    case 2: return stringa.size() >= 96;
    default: return !stringa.isEmpty();
  }
}

void Dividi_Lunghezze(const QString& stringa, std::span<int> larghezze) {
  const qsizetype coppie = (stringa.size() + 1) / 2;
  if (coppie > qsizetype(larghezze.size())) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  output::Leggi_Stringa_Lunghezze(stringa, larghezze);
}

QString Selezione_Anagrafica_Vuota() {
  return QString(40, QLatin1Char('0')) + QString(5, QLatin1Char(' ')) + QStringLiteral("*");
}

QString Selezione_Curricolo_Vuota() {
  return QString(43, QLatin1Char('0')) + QString(22, QLatin1Char(' ')) + QString(13, QLatin1Char('0'));
}

QString Selezione_Varie_Vuota() {
  return QString(40, QLatin1Char('0'));
}

}  // namespace prints::students
