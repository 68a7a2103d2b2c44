#pragma once

#include <QString>

namespace platform::db {

class Connessione;

// True when `tabella` can be read on the connection: a query of it that returns no row runs. Tells
// a missing table (which the engines report in different ways, none of them "missing") from an
// empty one. A closed connection, or a table that cannot be read for any reason, gives false.
bool tabellaPresente(Connessione& connessione, const QString& tabella);

}  // namespace platform::db
