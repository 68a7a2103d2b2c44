#include "platform/db/insert_rows.h"

#include "platform/db/db_errors.h"
#include "platform/errors/errore.h"

#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

namespace platform::db {

namespace {

template <typename Rows>
int insertRowsOf(Connessione& connessione, const QString& table, const QStringList& columns, Rows& rows) {
  static const QRegularExpression plainName(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#@]*(\\.[A-Za-z_][A-Za-z0-9_$#@]*)?$"));
  static const QRegularExpression plainColumn(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#@]*$"));
  if (!plainName.match(table).hasMatch())
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di tabella non valido: '%1'").arg(table));
  if (columns.isEmpty())
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nessuna colonna da inserire"));
  for (const QString& column : columns)
    if (!plainColumn.match(column).hasMatch())
      throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di colonna non valido: '%1'").arg(column));
  for (const QVariantList& row : rows)
    if (row.size() != columns.size())
      throw Errore(codici::ErroriNelComando,
                   QStringLiteral("La riga ha %1 valori per %2 colonne").arg(row.size()).arg(columns.size()));
  if (rows.isEmpty()) return 0;
  const QString marks =
      QLatin1Char('(') + QStringLiteral("?, ").repeated(columns.size() - 1) + QStringLiteral("?)");
  const QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                       columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
  // 999 values to a statement: the least any SQLite allows.
  const qsizetype perStatement =
      connessione.isSqliteEngine() ? std::max<qsizetype>(1, 999 / columns.size()) : 1;
  int inserted = 0;
  QVariantList values;
  for (qsizetype from = 0; from < rows.size(); from += perStatement) {
    const qsizetype count = std::min(perStatement, rows.size() - from);
    QString sql = head;
    sql.reserve(head.size() + count * (marks.size() + 2));
    values.clear();
    values.reserve(count * columns.size());
    for (qsizetype r = from; r < from + count; ++r) {
      if (r > from) sql += QStringLiteral(", ");
      sql += marks;
      if constexpr (std::is_const_v<Rows>) {
        values += rows[r];
      } else {
        for (QVariant& value : rows[r]) values.append(std::move(value));
      }
    }
    inserted += connessione.execute(sql, values);
  }
  return inserted;
}

}  // namespace

int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               const QList<QVariantList>& rows) {
  return insertRowsOf(connessione, table, columns, rows);
}

int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               QList<QVariantList>&& rows) {
  QList<QVariantList> taken = std::move(rows);
  rows.clear();
  return insertRowsOf(connessione, table, columns, taken);
}

}  // namespace platform::db
