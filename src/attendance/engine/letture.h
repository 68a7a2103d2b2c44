#pragma once

#include "platform/db/connessione.h"

#include <QVariantList>

#include <initializer_list>
#include <optional>

namespace platform {
class Ambiente;
}

namespace attendance::engine {

// Inside a print run, the rows of one owner (`chiave`, the values of the key columns `colonne` of
// `tabella`, which are the first fields of `sql`) out of the run's lookup memory, which reads the
// whole of `sql` once; the fields after the key must begin with one that is never Null. Only where
// that read finds an owner's rows exactly as his own read by `colonna = ?` does: on SQLite, key
// columns of integer affinity or of text compared by its characters or without case (the key then
// folded); never through ODBC, whose database may compare otherwise (trailing blanks, its own
// collations). Outside a run, or where the memory cannot answer, no value: the caller reads the
// owner's rows itself.
std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave);

}  // namespace attendance::engine
