/*
 * Turns the first record of a query into a lookup from column name to value.
 */
#include "attendance/righe.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

namespace attendance {

Riga_Memorizzata Leggi_Riga(platform::Ambiente& ambiente, const QString& sql, const QVariantList& valori) {
  Riga_Memorizzata riga;
  platform::db::Recordset rs = ambiente.connessione().query(sql, valori);
  if (rs.eof()) return riga;
  riga.trovata = true;
  // Keys are lower case, so lookups don't depend on the driver's spelling.
  for (int i = 0; i < rs.fieldCount(); ++i) riga.colonne.insert(rs.fieldName(i).toLower(), rs.value(i));
  return riga;
}

}  // namespace attendance
