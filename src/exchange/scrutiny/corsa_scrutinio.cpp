/*
 * Joins the exchange folder and a file name with one slash and returns what findCaseInsensitive
 * makes of it.
 */
#include "exchange/scrutiny/corsa_scrutinio.h"

#include "platform/paths/paths.h"

namespace exchange::scrutiny {

QString Corsa_Scrutinio::percorso(const QString& nome) const {
  QString base = cartella;
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  return platform::paths::findCaseInsensitive(base + nome);
}

}  // namespace exchange::scrutiny
