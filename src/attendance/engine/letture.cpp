/*
 * Hands the engine's request for one owner's rows on unchanged to the lookup memory in output;
 * callers take an empty optional as the cue to run their own query.
 */
#include "attendance/engine/letture.h"

#include "output/memo_letture.h"

namespace attendance::engine {

std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave) {
  return output::Righe_Della_Corsa(ambiente, sql, tabella, colonne, chiave);
}

}  // namespace attendance::engine
