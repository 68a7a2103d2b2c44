/*
 * Converts the funds' default accounts to and from fixed-width text and keeps them in the shared
 * settings file. Reading and writing pair accounts with keys by their position in Chiavi_Conti, so
 * that order must match the order of the array.
 */
#include "returns/dma/conti_predefiniti.h"

#include "platform/ini/ini.h"
#include "shell/globali.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace returns::dma {

QString Valore_Conti(const Conti_Fondo& conti) {
  const auto largo = [](const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' '), true); };
  return QLatin1Char('|') + largo(conti.Tesoreria, 10) + largo(conti.Ccp, 10) + largo(conti.Iban, 27) +
         QLatin1Char('|');
}

Conti_Fondo Conti_Da_Valore(const QString& valore) {
  // Position 0 is the opening bar, so the accounts start at 1, 11 and 21; these offsets must
  // change together with the widths in Valore_Conti.
  return {valore.mid(1, 10).trimmed(), valore.mid(11, 10).trimmed(), valore.mid(21, 27).trimmed()};
}

Conti_Predefiniti Leggi_Conti_Predefiniti(platform::Ambiente& ambiente) {
  QStringList chiavi;
  for (const char* c : Chiavi_Conti) chiavi << QString::fromLatin1(c);
  const QStringList valori =
      platform::ini::readStrings(shell::File_Ini_Condiviso(ambiente), Sezione_Conti_Predefiniti, chiavi);
  Conti_Predefiniti conti{};
  // If fewer values come back than keys, the remaining funds keep empty accounts.
  for (int i = 0; i < 3 && i < valori.size(); ++i) conti[std::size_t(i)] = Conti_Da_Valore(valori[i]);
  return conti;
}

void Scrivi_Conti_Predefiniti(platform::Ambiente& ambiente, const Conti_Predefiniti& conti) {
  QList<std::pair<QString, QString>> valori;
  for (std::size_t i = 0; i < 3; ++i)
    valori.append({QString::fromLatin1(Chiavi_Conti[i]), Valore_Conti(conti[i])});
  platform::ini::writeStrings(shell::File_Ini_Condiviso(ambiente), Sezione_Conti_Predefiniti, valori);
}

}  // namespace returns::dma
