#include "attendance/engine/letture.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"

namespace attendance::engine {

std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         int chiavi, const QVariantList& chiave) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (!memo.attivo()) return std::nullopt;
  const output::Righe_Per_Chiave* righe = memo.righe(ambiente.connessione(), sql, {}, 0, chiavi);
  if (!righe) return std::nullopt;
  const QString testo = output::Righe_Per_Chiave::Chiave(chiave);
  if (!righe->conosce(testo) && righe->divise()) return std::nullopt;
  return righe->righe(testo);
}

}  // namespace attendance::engine
