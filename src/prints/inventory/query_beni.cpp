#include "prints/inventory/query_beni.h"

#include <QStringList>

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
  return {QStringLiteral("SELECT * FROM tb_mag_inv WHERE ") + condizioni.join(QStringLiteral(" AND ")) +
              QStringLiteral(" ORDER BY fn_inv_num, fs_inv_sc, fs_inv_quale"),
          valori};
}

}  // namespace prints::inventory
