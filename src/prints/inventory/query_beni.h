#pragma once

// The query of the inventory print's record loop: the records of tb_mag_inv in number order,
// restricted by the first case that applies of the window's choices.

#include "platform/db/connessione.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace prints::inventory {

struct Query_Beni {
  QString sql;
  QVariantList valori;
  QString condizioni;  // what follows the WHERE of `sql`, before its ORDER BY
};

// `scuola`: the chosen school (empty: none); `inventario`: the chosen inventory code (empty: none);
// `ubicazione`: the chosen location id; `daN`, `adN`: the number range (used only when neither is
// 0 and an inventory is chosen); `lettera`: "E" or "U". The school, when chosen, restricts the
// query too: the filter would drop the other schools' records anyway.
Query_Beni Componi_Query_Beni(const QString& scuola, const QString& inventario, std::optional<int> ubicazione,
                              long daN, long adN, const QString& lettera);

// The records of `q`, in the order of its ORDER BY. On SQLite they are read without it and put in
// that order here when the order is certain to be the same, record for record: every number stored
// as a whole number, every school and inventory code as plain ASCII text, the table comparing the
// codes by their characters or (NOCASE) without regard to ASCII capitals, and no two records with
// the same three as it compares them. Otherwise, and on any error, `q.sql` is run as it stands.
// `ordinati`, when given, tells whether they were put in order here.
platform::db::Recordset Leggi_Beni(platform::db::Connessione& connessione, const Query_Beni& q,
                                   bool* ordinati = nullptr);

}  // namespace prints::inventory
