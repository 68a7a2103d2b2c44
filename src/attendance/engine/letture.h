#pragma once

#include "platform/db/connessione.h"

#include <QVariantList>

#include <optional>

namespace platform {
class Ambiente;
}

namespace attendance::engine {

// Inside a print run, the rows of one owner (`chiave`, the values of the first `chiavi` fields of
// `sql`) out of the run's lookup memory, which reads the whole of `sql` once; the fields after the
// key must begin with one that is never Null. Outside a run (or where the memory cannot answer) no
// value: the caller reads the owner's rows itself.
std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         int chiavi, const QVariantList& chiave);

}  // namespace attendance::engine
