/*
 * Holds the common path of the code lookups, with one error report for each step, and the text
 * helpers that decide whether a code is worth a query.
 */
#include "prints/staff/decodifiche_lettura.h"

#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <optional>

namespace prints::staff::detail {

void Cerca_Codice(Decodifiche& decodifiche, const QString& nomeSub, const QString& tabella,
                  const QStringList& chiavi, const QStringList& valori, const QStringList& colonne,
                  const std::function<void(const Lettura_Codice&)>& usa) {
  platform::Ambiente& env = decodifiche.ambiente();
  std::optional<Lettura_Codice> lettura;
  try {
    lettura = decodifiche.leggi(tabella, chiavi, valori, colonne);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, nomeSub, e);
  }
  try {
    // With no reading to use, this throw makes the second message; the check at the end makes the
    // third.
    if (!lettura) throw platform::Errore(platform::codici::OggettoNonAperto);
    // Errors thrown inside usa, such as a missing row or a refused null, are reported below and do
    // not reach the caller.
    usa(*lettura);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(env, nomeSub, e);
  }
  if (!lettura) shell::Mostra_Errore_Sub(env, nomeSub, platform::Errore(platform::codici::OggettoNonAperto));
}

QString Trim(const QString& testo) {
  qsizetype inizio = 0;
  qsizetype fine = testo.size();
  while (inizio < fine && testo[inizio] == QLatin1Char(' ')) ++inizio;
  while (fine > inizio && testo[fine - 1] == QLatin1Char(' ')) --fine;
  return testo.mid(inizio, fine - inizio);
}

// Collects the characters of the number first and converts them at the end: "- 1 2.5.3" collects
// "-12.5", stops at the second point and gives -12.5.
double Val(const QString& testo) {
  QString numero;
  bool punto = false;
  for (const QChar c : testo) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
      continue;
    if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && numero.isEmpty()) {
      numero.append(c);
    } else if (c.unicode() >= '0' && c.unicode() <= '9') {
      numero.append(c);
    } else if (c == QLatin1Char('.') && !punto) {
      punto = true;
      numero.append(c);
    } else {
      break;
    }
  }
  bool ok = false;
  const double v = numero.toDouble(&ok);
  // A lone sign or point is collected too but does not convert, so it gives 0.
  return ok ? v : 0.0;
}

bool Codice_Vuoto(const QString& id) {
  return Trim(id).isEmpty();
}

}  // namespace prints::staff::detail
