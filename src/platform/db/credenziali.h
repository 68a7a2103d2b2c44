#pragma once

#include <QString>

namespace platform::db {

// A driver's message, or any text that may quote a connection string, with the value of every
// "PWD=", "Password=" and "UID=" (any case, blanks around "=" allowed, a value in braces included)
// replaced by "****", so that no stored login reaches a message, a panel or a log.
QString senzaCredenziali(const QString& testo);

}  // namespace platform::db
