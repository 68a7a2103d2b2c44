#include "prints/inventory/query_beni.h"

#include "platform/db/dialect.h"
#include "platform/db/tabelle.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace prints::inventory {

Query_Beni Componi_Query_Beni(const QString& scuola, const QString& inventario, std::optional<int> ubicazione,
                              long daN, long adN, const QString& lettera) {
  QStringList condizioni;
  QVariantList valori;
  const auto condizione = [&](const char* testo, const QVariant& valore) {
    condizioni << QString::fromLatin1(testo);
    valori << valore;
  };
  if (!scuola.isEmpty()) condizione("fs_inv_sc = ?", scuola);
  const bool conInventario = !inventario.isEmpty();
  if (ubicazione && !conInventario) {
    condizione("fi_inv_rep_id = ?", *ubicazione);
  } else if (conInventario && daN != 0 && adN != 0) {
    condizione("fs_inv_quale = ?", inventario);
    condizione("fn_inv_num >= ?", static_cast<qlonglong>(daN));
    condizione("fn_inv_num <= ?", static_cast<qlonglong>(adN));
  } else if (conInventario && !ubicazione) {
    condizione("fs_inv_quale = ?", inventario);
  } else if (conInventario && ubicazione) {
    condizione("fi_inv_rep_id = ?", *ubicazione);
    condizione("fs_inv_quale = ?", inventario);
  }
  condizione("fs_inv_carscar = ?", lettera);
  const QString dove = condizioni.join(QStringLiteral(" AND "));
  return {QStringLiteral("SELECT * FROM tb_mag_inv WHERE ") + dove +
              QStringLiteral(" ORDER BY fn_inv_num, fs_inv_sc, fs_inv_quale"),
          valori, dove};
}

namespace {

// The kinds SQLite keeps the sort fields in, before the table's fields.
const QString kSenzaOrdine = QStringLiteral(
    "SELECT typeof(fn_inv_num), typeof(fs_inv_sc), typeof(fs_inv_quale), * FROM tb_mag_inv WHERE ");
constexpr int kTipi = 3;

bool soloAscii(const QString& testo) {
  for (const QChar c : testo)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The records of `q` put in its order here, or nothing when that order is not certain to be SQLite's.
std::optional<platform::db::Recordset> ordinatiQui(platform::db::Connessione& c, const Query_Beni& q) {
  if (!c.isSqliteEngine()) return std::nullopt;
  // The codes are ordered by the collation the table declares for them.
  const std::optional<QString> schema = platform::db::istruzioneCreazione(c, QStringLiteral("tb_mag_inv"));
  if (!schema) return std::nullopt;
  const QString& create = *schema;
  using platform::db::dialect::Collation;
  const std::optional<Collation> perScuola =
      platform::db::dialect::declaredCollation(create, QLatin1StringView("fs_inv_sc"));
  const std::optional<Collation> perInventario =
      platform::db::dialect::declaredCollation(create, QLatin1StringView("fs_inv_quale"));
  if (!perScuola || !perInventario) return std::nullopt;
  // A plain ASCII code as that collation compares it.
  const auto chiaveDi = [](const QString& codice, Collation collazione) {
    return collazione == Collation::NoCase ? codice.toLower() : codice;
  };

  platform::db::Recordset tutte = c.query(kSenzaOrdine + q.condizioni, q.valori);
  const int numero = tutte.fieldIndex(QStringLiteral("fn_inv_num"));
  const int scuola = tutte.fieldIndex(QStringLiteral("fs_inv_sc"));
  const int inventario = tutte.fieldIndex(QStringLiteral("fs_inv_quale"));
  if (numero < kTipi || scuola < kTipi || inventario < kTipi) return std::nullopt;
  struct Chiave {
    qlonglong numero;
    QString scuola;
    QString inventario;
    int riga;
  };
  std::vector<Chiave> chiavi;
  chiavi.reserve(std::size_t(tutte.recordCount()));
  const QString intero = QStringLiteral("integer");
  const QString testo = QStringLiteral("text");
  for (int riga = 0; !tutte.eof(); tutte.moveNext(), ++riga) {
    // Numbers stored as whole numbers and codes as plain texts compare here as SQLite compares them.
    if (tutte.valueAt(0).toString() != intero || tutte.valueAt(1).toString() != testo ||
        tutte.valueAt(2).toString() != testo)
      return std::nullopt;
    const QVariant& n = tutte.valueAt(numero);
    const QVariant& s = tutte.valueAt(scuola);
    const QVariant& i = tutte.valueAt(inventario);
    if ((n.typeId() != QMetaType::LongLong && n.typeId() != QMetaType::Int) ||
        s.typeId() != QMetaType::QString || i.typeId() != QMetaType::QString)
      return std::nullopt;
    const QString scuolaRiga = s.toString();
    const QString inventarioRiga = i.toString();
    if (!soloAscii(scuolaRiga) || !soloAscii(inventarioRiga)) return std::nullopt;
    chiavi.push_back(
        {n.toLongLong(), chiaveDi(scuolaRiga, *perScuola), chiaveDi(inventarioRiga, *perInventario), riga});
  }
  const auto prima = [](const Chiave& a, const Chiave& b) {
    if (a.numero != b.numero) return a.numero < b.numero;
    if (const int k = a.scuola.compare(b.scuola); k != 0) return k < 0;
    return a.inventario < b.inventario;
  };
  std::sort(chiavi.begin(), chiavi.end(), prima);
  QList<int> righe;
  righe.reserve(qsizetype(chiavi.size()));
  for (std::size_t k = 0; k < chiavi.size(); ++k) {
    // Two records of the same three (as the collation compares them): their order is SQLite's to
    // choose.
    if (k > 0 && !prima(chiavi[k - 1], chiavi[k])) return std::nullopt;
    righe.append(chiavi[k].riga);
  }
  return tutte.view(righe, kTipi);
}

}  // namespace

platform::db::Recordset Leggi_Beni(platform::db::Connessione& connessione, const Query_Beni& q,
                                   bool* ordinati) {
  if (ordinati) *ordinati = false;
  try {
    if (std::optional<platform::db::Recordset> beni = ordinatiQui(connessione, q)) {
      if (ordinati) *ordinati = true;
      return std::move(*beni);
    }
  } catch (const std::exception&) {
    // The ordered query below meets the error and gives it.
  }
  return connessione.query(q.sql, q.valori);
}

}  // namespace prints::inventory
