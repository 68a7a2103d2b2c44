#pragma once

#include "platform/db/connessione.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace platform::db {

// How a read of one table is ordered, so that its rows can be put in that order here: the table
// (named `alias` in the read), what follows the read's WHERE, and the columns of its ORDER BY, in
// that order, with which of them are texts (the others hold integers).
struct Ordine {
  QString tabella;
  QString alias;
  QString dove;
  QStringList colonne;
  QList<bool> testo;
};

// Every field of the rows that `ordine` picks for `valori`, in its order, read without its ORDER BY
// and put in that order here, when the order is certain to be SQLite's, row for row: the engine is
// SQLite (without ODBC when the order has integers), every integer of the order is stored as an
// integer, every text as plain ASCII text, the table declares BINARY or NOCASE for each text column
// and text affinity for it, and no two rows are the same as it compares them. A read-only recordset of the table's fields, on the first. Nothing
// otherwise, and on any error: the read with its own ORDER BY answers then.
std::optional<Recordset> Ordinate_Qui(Connessione& connessione, const Ordine& ordine, const QVariantList& valori);

}  // namespace platform::db
