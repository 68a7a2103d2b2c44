#pragma once

#include "platform/errors/errore.h"

#include <QSqlError>
#include <QString>

namespace platform::db {

// The one place where the engines' failures become the numbers the features test: "already exists"
// (a table, a column, an index, a key) gives E_FAIL as on the host, so that the features that create
// their tables at every run pass over it; a broken statement gives DB_E_ERRORSINCOMMAND; a duplicate
// key or another violated constraint the integrity violation.
long errorNumber(const QString& message, const QString& nativeCode);

// The error to throw for a failed operation, carrying the engine's message; `sql` is its origin.
Errore databaseError(const QSqlError& error, const QString& sql = {});

}  // namespace platform::db
