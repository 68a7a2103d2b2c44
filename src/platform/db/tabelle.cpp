#include "platform/db/tabelle.h"

#include "platform/db/connessione.h"

#include <exception>

namespace platform::db {

bool tabellaPresente(Connessione& connessione, const QString& tabella) {
  try {
    connessione.query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace platform::db
