/*
 * Builds the SELECT of the record loop from the window's choices and runs it. Componi_Query_Beni
 * returns the whole statement and also its bare conditions, because Leggi_Beni first tries to read
 * by the conditions and sort here, then falls back on the statement.
 */
#include "prints/inventory/query_beni.h"

#include "platform/db/ordine_qui.h"

#include <QStringList>

#include <optional>

namespace prints::inventory {

Query_Beni Componi_Query_Beni(const QString& scuola, const QString& inventario, std::optional<int> ubicazione,
                              long daN, long adN, const QString& lettera) {
  QStringList condizioni;
  QVariantList valori;
  // Text and value are added together, so that the values stay in the order of the question marks.
  const auto condizione = [&](const char* testo, const QVariant& valore) {
    condizioni << QString::fromLatin1(testo);
    valori << valore;
  };
  if (!scuola.isEmpty()) condizione("fs_inv_sc = ?", scuola);
  const bool conInventario = !inventario.isEmpty();
  if (ubicazione && !conInventario) {
    condizione("fi_inv_rep_id = ?", *ubicazione);
  } else if (conInventario && daN != 0 && adN != 0) {
    // With a full range the location is not put in the query, even if chosen; Bene_Escluso still
    // tests it.
    condizione("fs_inv_quale = ?", inventario);
    // QVariant has no constructor for long, hence the cast.
    condizione("fn_inv_num >= ?", static_cast<qlonglong>(daN));
    condizione("fn_inv_num <= ?", static_cast<qlonglong>(adN));
  } else if (conInventario && !ubicazione) {
    condizione("fs_inv_quale = ?", inventario);
  } else if (conInventario && ubicazione) {
    condizione("fi_inv_rep_id = ?", *ubicazione);
    condizione("fs_inv_quale = ?", inventario);
  }
  // Added in every case, so the WHERE is never left empty.
  condizione("fs_inv_carscar = ?", lettera);
  const QString dove = condizioni.join(QStringLiteral(" AND "));
  return {QStringLiteral("SELECT * FROM tb_mag_inv WHERE ") + dove +
              QStringLiteral(" ORDER BY fn_inv_num, fs_inv_sc, fs_inv_quale"),
          valori, dove};
}

platform::db::Recordset Leggi_Beni(platform::db::Connessione& connessione, const Query_Beni& q,
                                   bool* ordinati) {
  if (ordinati) *ordinati = false;
  // The records put in the query's order here where that order is certain to be SQLite's.
  if (std::optional<platform::db::Recordset> beni = platform::db::Ordinate_Qui(
          connessione,
          {QStringLiteral("tb_mag_inv"), QStringLiteral("b"), q.condizioni,
           {QStringLiteral("fn_inv_num"), QStringLiteral("fs_inv_sc"), QStringLiteral("fs_inv_quale")},
           {false, true, true}},
          q.valori)) {
    if (ordinati) *ordinati = true;
    // Moves the records out of the local optional instead of copying them.
    return std::move(*beni);
  }
  return connessione.query(q.sql, q.valori);
}

}  // namespace prints::inventory
