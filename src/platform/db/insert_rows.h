#pragma once

#include "platform/db/connessione.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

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

}  // namespace platform::db
