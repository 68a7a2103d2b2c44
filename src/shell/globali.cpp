/*
 * Reaches the one Globali kept by the environment and derives the settings paths from it, so the
 * shared path follows whatever Path_Ini_Condiviso holds at each call.
 */
#include "shell/globali.h"

#include "platform/ambiente/ambiente.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

Globali& globali(platform::Ambiente& ambiente) {
  return ambiente.stato<Globali>();
}

QString File_Ini_Locale(platform::Ambiente& ambiente) {
  return ambiente.cartelle().localIni;
}

QString File_Ini_Condiviso(platform::Ambiente& ambiente) {
  const QString cartella = globali(ambiente).Path_Ini_Condiviso;
  const QString locale = File_Ini_Locale(ambiente);
  if (cartella.isEmpty()) return locale;
  // Both sides are cleaned because the shared folder carries a final "/" that absolutePath() does
  // not: "/dati/" and "/dati" must count as the same folder.
  if (QDir::cleanPath(cartella) == QDir::cleanPath(QFileInfo(locale).absolutePath())) return locale;
  return QDir(cartella).filePath(QStringLiteral("BrondalReport.ini"));
}

}  // namespace shell
