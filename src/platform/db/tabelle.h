#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {

class Connessione;

// True when `tabella` can be read on the connection: a query of it that returns no row runs. Tells
// a missing table (which the engines report in different ways, none of them "missing") from an
// empty one. A closed connection, or a table that cannot be read for any reason, gives false.
bool tabellaPresente(Connessione& connessione, const QString& tabella);

// The columns of a table in their order and its primary key in the key's order (empty when it has
// none), as the engine describes them. Nothing for a table that does not exist.
struct StrutturaTabella {
  QStringList colonne;
  QStringList chiavePrimaria;
  // On SQLite, the columns without a default value, in their order: a row inserted without one of
  // them holds Null there. Empty on another engine, which does not tell.
  QStringList senzaPredefinito;
  // Without regard to case, as the engines match names.
  bool haColonna(const QString& colonna) const { return colonne.contains(colonna, Qt::CaseInsensitive); }
};
std::optional<StrutturaTabella> strutturaTabella(Connessione& connessione, const QString& tabella);

// The CREATE TABLE statement SQLite keeps for `tabella` (its name without regard to case; a
// temporary table too): what a column's declared collation and affinity are read from. Nothing on
// another engine, or when the name does not read exactly one table (a temporary view of the name
// is read in its place). Throws what the query throws.
std::optional<QString> istruzioneCreazione(Connessione& connessione, const QString& tabella);

}  // namespace platform::db
