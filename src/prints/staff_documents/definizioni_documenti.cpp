/*
 * Converts a staff document definition between its stored text, with parts closed by "|", and the
 * description and five fields the window uses. Testo_Definizione writes the layout that
 * Leggi_Definizione reads back, so the two must change together.
 */
#include "prints/staff_documents/definizioni_documenti.h"

#include "output/definizioni.h"
#include "platform/errors/errore.h"

namespace prints::staff_documents {

QString Sezione_Documenti_Personale() {
  return output::Sezione_Selezioni(QStringLiteral("DOCUMENTI PERSONALE"));
}

std::optional<Definizione_Documento> Leggi_Definizione(const QString& valore) {
  // The first character is dropped without being looked at, so a value must begin with its bar.
  QString resto = valore.mid(1);
  if (resto.trimmed().isEmpty()) return std::nullopt;
  const qsizetype barra = resto.indexOf(QLatin1Char('|'));
  if (barra < 0) {
    throw platform::Errore(platform::codici::ArgomentoNonValido,
                           platform::descrizioneErrore(platform::codici::ArgomentoNonValido), valore);
  }
  Definizione_Documento d;
  d.descrizione = resto.left(barra);
  resto = resto.mid(barra + 1);
  for (QString& campo : d.campi) {
    const qsizetype fine = resto.indexOf(QLatin1Char('|'));
    // A field counts only when a bar closes it: "|D|a.rtf|b" gives "a.rtf" and four empty fields.
    if (fine < 0) continue;  // no field left: empty, the rest unchanged
    campo = resto.left(fine).trimmed();
    resto = resto.mid(fine + 1);
  }
  return d;
}

QString Testo_Definizione(const QString& descrizione, const std::array<QString, 5>& campi, int& modo) {
  modo = 0;
  QString testo = QLatin1Char('|') + descrizione + QLatin1Char('|');
  for (const QString& campo : campi) {
    if (!campo.trimmed().isEmpty()) {
      testo += campo.trimmed();
      modo = 1;
    }
    // Added for blank fields too, because a field is known only by its place between the bars.
    testo += QLatin1Char('|');
  }
  return testo;
}

}  // namespace prints::staff_documents
