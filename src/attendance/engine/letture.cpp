#include "attendance/engine/letture.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"

namespace attendance::engine {

namespace {

bool numero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

}  // namespace

std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (!memo.attivo()) return std::nullopt;
  const output::Confronto_Colonne risposta = output::Confronto_Delle_Chiavi(ambiente, tabella, colonne);
  if (risposta.confronto == output::Confronto_Chiave::Nessuno || qsizetype(colonne.size()) != chiave.size())
    return std::nullopt;
  for (qsizetype i = 0; i < chiave.size(); ++i) {
    if (risposta.intera(int(i)) && !numero(chiave[i])) return std::nullopt;
    // A Null or empty key: Null rows and empty ones come together in the read, which no keyed read
    // finds together.
    if (chiave[i].isNull() || platform::text::valueToText(chiave[i]).isEmpty()) return std::nullopt;
  }
  const bool piega = risposta.confronto == output::Confronto_Chiave::Piegato;
  const output::Righe_Per_Chiave* righe =
      memo.righe(ambiente.connessione(), sql, {}, 0, int(colonne.size()), piega);
  if (!righe) return std::nullopt;
  QString testo = output::Righe_Per_Chiave::Chiave(chiave);
  if (piega) testo = platform::text::foldAscii(testo);
  if (!righe->conosce(testo) && righe->divise()) return std::nullopt;
  return righe->righe(testo);
}

}  // namespace attendance::engine
