#include "platform/db/credenziali.h"

#include <QRegularExpression>

namespace platform::db {

QString senzaCredenziali(const QString& testo) {
  // The key, its "=", then a value in braces (which may hold anything but "}") or a run up to the
  // next separator of a connection string or of the message around it.
  static const QRegularExpression chiave(
      QStringLiteral(R"((\b(?:PWD|PASSWORD|UID)\s*=\s*)(\{[^}]*\}?|[^;\s'"]*))"),
      QRegularExpression::CaseInsensitiveOption);
  QString risultato = testo;
  risultato.replace(chiave, QStringLiteral("\\1****"));
  return risultato;
}

}  // namespace platform::db
