#include "platform/db/tabelle.h"

#include "platform/db/connessione.h"

#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <exception>
#include <utility>

namespace platform::db {

bool tabellaPresente(Connessione& connessione, const QString& tabella) {
  try {
    connessione.query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"));
    return true;
  } catch (const std::exception&) {
    // Only a std::exception means false; anything else thrown goes through to the caller.
    return false;
  }
}

std::optional<StrutturaTabella> strutturaTabella(Connessione& connessione, const QString& tabella) {
  if (!connessione.isOpen()) return std::nullopt;
  StrutturaTabella struttura;
  QSqlDatabase& db = connessione.database();
  if (connessione.isSqliteEngine()) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(
            QStringLiteral("SELECT name, pk, dflt_value IS NULL FROM pragma_table_info(?) ORDER BY cid")))
      return std::nullopt;
    q.addBindValue(tabella);
    if (!q.exec()) return std::nullopt;
    QList<std::pair<int, QString>> chiave;
    while (q.next()) {
      struttura.colonne << q.value(0).toString();
      // pk is 0 outside the key, else the column's place in it from 1, which need not follow cid:
      // for columns a, b with PRIMARY KEY (b, a) the sort below gives b, a.
      if (const int pk = q.value(1).toInt(); pk > 0) chiave.append({pk, q.value(0).toString()});
      if (q.value(2).toInt() != 0) struttura.senzaPredefinito << q.value(0).toString();
    }
    std::sort(chiave.begin(), chiave.end());
    for (const auto& k : chiave) struttura.chiavePrimaria << k.second;
  } else {
    const QSqlRecord record = db.record(tabella);
    for (int i = 0; i < record.count(); ++i) struttura.colonne << record.fieldName(i);
    const QSqlIndex indice = db.primaryIndex(tabella);
    for (int i = 0; i < indice.count(); ++i) struttura.chiavePrimaria << indice.fieldName(i);
  }
  if (struttura.colonne.isEmpty()) return std::nullopt;
  return struttura;
}

std::optional<QString> istruzioneCreazione(Connessione& connessione, const QString& tabella) {
  if (!connessione.isSqliteEngine()) return std::nullopt;
  // A temporary view of that name is what a query of the name reads, not the table: it counts too.
  // A view of the main schema never hides a temporary table, which the name finds first.
  Recordset schema = connessione.query(
      QStringLiteral("SELECT type, sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE "
                     "UNION ALL SELECT type, sql FROM sqlite_temp_master WHERE type IN ('table', 'view') AND "
                     "name = ? COLLATE NOCASE"),
      {tabella, tabella});
  // A table of that name in both the main and the temporary schema gives two rows, hence nothing.
  // The count is tested first, so the values are read only when there is exactly one row.
  if (schema.recordCount() != 1 || schema.valueAt(0).toString() != QLatin1String("table") ||
      schema.valueAt(1).isNull())
    return std::nullopt;
  return schema.valueAt(1).toString();
}

}  // namespace platform::db
