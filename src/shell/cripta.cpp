#include "shell/cripta.h"

namespace shell {

QString Cripta_Decripta(const QString& Modo, const QString& Testo) {
  if (Modo == QStringLiteral("C") || Modo == QStringLiteral("D")) {
    // Placeholder: waits for the terminals' algorithm (see the header).
    return Testo;
  }
  return QString();
}

}  // namespace shell
