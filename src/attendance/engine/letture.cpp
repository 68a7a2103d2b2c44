#include "attendance/engine/letture.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/dialect.h"
#include "platform/db/tabelle.h"
#include "platform/text/value.h"

#include <exception>
#include <tuple>
#include <vector>

namespace attendance::engine {

namespace {

// How one read of the whole table finds an owner's rows as his own keyed read does.
enum class Confronto { Nessuno, Esatto, Piegato };

struct Confronto_Tabella {
  QString tabella;
  Confronto confronto = Confronto::Nessuno;
  // Per key column, whether it is of integer affinity: its value must then be given as a number,
  // which the column's values, kept as integers, equal exactly when their texts are the same.
  std::vector<bool> intere;
};

Confronto_Tabella confrontoChiavi(platform::db::Connessione& connessione, const QString& tabella,
                                  std::initializer_list<const char*> colonne) {
  namespace dialect = platform::db::dialect;
  Confronto_Tabella risposta{tabella, Confronto::Nessuno, {}};
  if (!connessione.isSqliteEngine()) return risposta;
  try {
    const std::optional<QString> creazione = platform::db::istruzioneCreazione(connessione, tabella);
    if (!creazione) return risposta;
    bool esatte = false;
    bool piegate = false;
    for (const char* colonna : colonne) {
      const QLatin1StringView nome(colonna);
      const bool intera = dialect::declaredAffinity(*creazione, nome) == dialect::Affinity::Integer;
      risposta.intere.push_back(intera);
      if (intera) continue;
      const std::optional<dialect::Collation> c = dialect::declaredTextCollation(*creazione, nome);
      if (!c) return risposta;
      (*c == dialect::Collation::NoCase ? piegate : esatte) = true;
    }
    if (!(esatte && piegate)) risposta.confronto = piegate ? Confronto::Piegato : Confronto::Esatto;
  } catch (const std::exception&) {
  }
  return risposta;
}

bool numero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
  }
}

// The answers of the run, one per table (each is read with the same key columns every time).
struct Confronti_Della_Corsa {
  std::vector<Confronto_Tabella> risposte;
};

}  // namespace

std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  auto* corsa = memo.dellaCorsa<Confronti_Della_Corsa>();
  if (!corsa) return std::nullopt;
  const Confronto_Tabella* risposta = nullptr;
  for (const Confronto_Tabella& r : corsa->risposte)
    if (r.tabella == tabella) {
      risposta = &r;
      break;
    }
  if (!risposta) {
    corsa->risposte.push_back(confrontoChiavi(ambiente.connessione(), tabella, colonne));
    risposta = &corsa->risposte.back();
  }
  if (risposta->confronto == Confronto::Nessuno || qsizetype(risposta->intere.size()) != chiave.size())
    return std::nullopt;
  for (qsizetype i = 0; i < chiave.size(); ++i) {
    if (risposta->intere[std::size_t(i)] && !numero(chiave[i])) return std::nullopt;
    // A Null or empty key: Null rows and empty ones come together in the read, which no keyed read
    // finds together.
    if (chiave[i].isNull() || platform::text::valueToText(chiave[i]).isEmpty()) return std::nullopt;
  }
  const bool piega = risposta->confronto == Confronto::Piegato;
  const output::Righe_Per_Chiave* righe =
      memo.righe(ambiente.connessione(), sql, {}, 0, int(colonne.size()), piega);
  if (!righe) return std::nullopt;
  QString testo = output::Righe_Per_Chiave::Chiave(chiave);
  if (piega) testo = platform::text::foldAscii(testo);
  if (!righe->conosce(testo) && righe->divise()) return std::nullopt;
  return righe->righe(testo);
}

}  // namespace attendance::engine
