/*
 * Reads and writes settings keys through platform::ini, and turns a platform::Errore met while
 * writing into a false result. Both writers hand the failure to one helper, whose flag lives in
 * Globali, so the person sees a single message however many writes fail. Reading has no such
 * guard: an exception from readString goes on to the caller.
 */
#include "shell/impostazioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace shell {

QString Leggi_Ini(const QString& chiave, const QString& predefinito, const QString& sezione,
                  const QString& fileIni) {
  return platform::ini::readString(fileIni, sezione, chiave, predefinito);
}

namespace {

void segnalaScritturaIni(platform::Ambiente& ambiente, const QString& fileIni, const platform::Errore& e) {
  Globali& g = globali(ambiente);
  if (g.Errore_Scrittura_Ini_Segnalato) return;
  // Raised before the box is shown, so another write that fails while the message is open finds it
  // already set and stays silent.
  g.Errore_Scrittura_Ini_Segnalato = true;
  ambiente.host().messageBox(QStringLiteral("Impossibile salvare le impostazioni nel file <") + fileIni +
                                 QStringLiteral(">:") + ACapo + Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                             platform::mb::Critical);
}

}  // namespace

bool Scrive_Ini(platform::Ambiente& ambiente, const QString& sezione, const QString& chiave,
                const QString& valore, const QString& fileIni) {
  try {
    platform::ini::writeString(fileIni, sezione, chiave, valore);
    return true;
  } catch (const platform::Errore& e) {
    segnalaScritturaIni(ambiente, fileIni, e);
    return false;
  }
}

bool Scrive_Ini_Chiavi(platform::Ambiente& ambiente, const QString& sezione,
                       const QList<std::pair<QString, QString>>& valori, const QString& fileIni) {
  try {
    platform::ini::writeStrings(fileIni, sezione, valori);
    return true;
  } catch (const platform::Errore& e) {
    segnalaScritturaIni(ambiente, fileIni, e);
    return false;
  }
}

}  // namespace shell
