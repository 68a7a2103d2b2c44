/*
 * Turns a failed Qt SQL operation into an Errore by choosing the message first, then deriving the
 * number from that message and the engine's native code.
 */
#include "platform/db/db_errors.h"

namespace platform::db {

namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (text.contains(QLatin1String(p), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

long errorNumber(const QString& message, const QString& nativeCode) {
  // Tested first, so these wordings win even over a native code that means a constraint.
  if (containsAny(message, {"already exists", "duplicate column", "more than one primary key",
                            "already has a primary key"}))
    return codici::ErroreGenerico;
  bool numeric = false;
  // An extended code keeps its primary code in the low byte: 2067 & 0xff is 19. When the native
  // code is not a number, the wording alone decides.
  const int code = nativeCode.toInt(&numeric);
  // SQLITE_CONSTRAINT and its extended codes
  if ((numeric && code > 0 && (code & 0xff) == 19) ||
      containsAny(message,
                  {"constraint failed", "not unique", "unique constraint", "primary key must be unique"}))
    return codici::VincoloViolato;
  if (containsAny(message, {"syntax error", "incomplete input", "unrecognized token", "no such table",
                            "no such column", "no such index", "ambiguous column", "parameter count mismatch",
                            "near \"", "wrong number of", "has no column"}))
    return codici::ErroriNelComando;
  return codici::ErroreGenerico;
}

Errore databaseError(const QSqlError& error, const QString& sql) {
  QString message = error.databaseText().trimmed();
  // Qt's SQLite driver gives "Parameter count mismatch" as driver text with no database text, so
  // errorNumber meets it only through this fallback.
  if (message.isEmpty()) message = error.driverText().trimmed();
  if (message.isEmpty()) message = descrizioneErrore(codici::ErroreGenerico);
  return Errore(errorNumber(message, error.nativeErrorCode()), message, sql);
}

}  // namespace platform::db
