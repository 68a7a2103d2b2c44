#pragma once

#include "platform/db/connessione.h"

#include <QVariantList>

#include <initializer_list>
#include <optional>

namespace platform {
class Ambiente;
}

namespace attendance::engine {

// The rows of one owner out of a run's lookup memory: see output::Righe_Della_Corsa.
std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave);

}  // namespace attendance::engine
