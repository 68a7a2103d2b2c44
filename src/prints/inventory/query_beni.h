#pragma once

// The query of the inventory print's record loop: the records of tb_mag_inv in number order,
// restricted by the first case that applies of the window's choices.

#include <QString>
#include <QVariantList>

#include <optional>

namespace prints::inventory {

struct Query_Beni {
  QString sql;
  QVariantList valori;
};

// `scuola`: the chosen school (empty: none); `inventario`: the chosen inventory code (empty: none);
// `ubicazione`: the chosen location id; `daN`, `adN`: the number range (used only when neither is
// 0 and an inventory is chosen); `lettera`: "E" or "U". The school, when chosen, restricts the
// query too: the filter would drop the other schools' records anyway.
Query_Beni Componi_Query_Beni(const QString& scuola, const QString& inventario, std::optional<int> ubicazione,
                              long daN, long adN, const QString& lettera);

}  // namespace prints::inventory
