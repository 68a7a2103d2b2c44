/*
 * Two stateless conversions of typed text: "9999" gives "10000", and only spaces, not tabs, are
 * cut at the end.
 */
#include "shell/campi.h"

namespace shell {

QString Anno_Seguente(const QString& testo) {
  bool ok = false;
  const int anno = testo.trimmed().toInt(&ok);
  return ok ? QString::number(anno + 1) : QString();
}

QString Senza_Blank_Finali(const QString& testo) {
  qsizetype n = testo.size();
  while (n > 0 && testo.at(n - 1) == QLatin1Char(' ')) --n;
  return testo.left(n);
}

}  // namespace shell
