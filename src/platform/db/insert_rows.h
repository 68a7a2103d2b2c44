#pragma once

#include "platform/db/connessione.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace platform::db {

// Inserts `rows` into `table`, each row the values of `columns` in their order, and gives the rows
// inserted. On SQLite several rows go in one statement; elsewhere each row is a statement of its
// own. A failure may leave the rows before it written: callers that need all or nothing hold a
// transaction scope around it. A table or column that is no plain name is refused.
int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               const QList<QVariantList>& rows);
// The same, taking the values of `rows` over instead of copying them (`rows` is left empty).
int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               QList<QVariantList>&& rows);

// The same for rows that share the values `fixedValues` of the columns `fixedColumns` (the row's
// columns come after them): on SQLite each statement binds the shared values once, however many
// rows it carries.
int insertRows(Connessione& connessione, const QString& table, const QStringList& fixedColumns,
               const QVariantList& fixedValues, const QStringList& columns, const QList<QVariantList>& rows);
// The same with the rows' values one after the other in `values`, the values of `columns` for each
// row: no list of its own to make for every row. A count of values that makes no whole number of
// rows is refused.
int insertRowsOneAfterAnother(Connessione& connessione, const QString& table, const QStringList& fixedColumns,
                              const QVariantList& fixedValues, const QStringList& columns,
                              const QVariantList& values);

// Rows of one table written one at a time, each by a statement prepared once for its columns: for
// rows whose columns change from row to row (a value left out where a file gives none), which
// statements of many rows would split into statements of a few. A row's columns are the names of
// its values, a column given twice keeping its last value; the values `fixed` gives every row ends
// with keep their columns (a row's value of such a column is not written). On SQLite a column of
// the table without a default value that a row leaves out is bound Null, which is what it would
// hold: rows that differ only in such columns share one statement. Each row is written when it is
// given: a failure throws the database's error, and callers that need all or nothing
// hold a transaction scope around the rows. A table or column that is no plain name is refused.
class RowInserter {
 public:
  using Values = QList<QPair<QString, QVariant>>;
  RowInserter(Connessione& connessione, const QString& table, const Values& fixed = {});
  ~RowInserter();
  RowInserter(const RowInserter&) = delete;
  RowInserter& operator=(const RowInserter&) = delete;

  // Writes one row; gives the rows inserted (1).
  int insert(const Values& values);

 private:
  struct Plan;
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace platform::db
