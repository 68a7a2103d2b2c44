#pragma once

#include "platform/db/connessione.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>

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
  // The fields read, by their names: every field of the table when empty. They hold the order's
  // columns.
  QStringList campi = {};
};

// The fields of the rows that `ordine` picks for `valori` (every field of its table unless it names
// them), in its order, read without its ORDER BY and put in that order here, when the order is
// certain to be SQLite's, row for row: the engine is SQLite (without ODBC when the order has
// integers), every integer of the order is stored as an integer, every text as plain ASCII text, the
// table declares BINARY or NOCASE for each text column and text affinity for it, and no two rows are
// the same as it compares them. A read-only recordset of those fields, on the first. Nothing
// otherwise, and on any error: the read with its own ORDER BY answers then.
std::optional<Recordset> Ordinate_Qui(Connessione& connessione, const Ordine& ordine,
                                      const QVariantList& valori);

// The pieces of Ordinate_Qui, for a caller that puts the rows in order its own way (in groups).
// A read of `ordine` without its ORDER BY: its fields (every field of its table unless it names
// them), through ODBC after a first one
// that tells, row by row, whether SQLite keeps every text of the order as a text (a blob would be
// read as one by its column's type; a text column of text affinity keeps texts, a number becoming
// its text, which the read gives as texts); where the table's fields start (1 with that first field,
// 0 directly on SQLite); the fields of the order's columns; and for each whether its texts compare
// with ASCII capitals as small letters. Directly on SQLite every integer of the order is kept as an
// integer in every row, as the read tells (Recordset::storageClasses), and a value is read as the
// kind it is kept as. Nothing where the order cannot be certain to be SQLite's (see Ordinate_Qui);
// errors are thrown.
struct Senza_Ordine {
  Recordset righe;
  int primoCampo = 0;
  QList<int> campi;
  QList<bool> minuscole;
};
std::optional<Senza_Ordine> Leggi_Senza_Ordine(Connessione& connessione, const Ordine& ordine,
                                               const QVariantList& valori);
// Whether the current row of a read without order has every value of the order of the kind it is
// taken for (see Senza_Ordine): always directly on SQLite.
bool Tipi_Della_Riga(const Senza_Ordine& letti);
// Appends to `chiave` the bytes of a value of the order, which compare, one value after the other,
// as the table compares the values: a text (a QString of plain ASCII) as its characters, small
// letters for `minuscole`, closed by a zero byte; an integer as eight bytes. False for any other
// value, which SQLite alone can order (`chiave` is then as it was).
bool Aggiungi_Valore_Ordine(std::string& chiave, const QVariant& valore, bool testo, bool minuscole);
// Whether Aggiungi_Valore_Ordine takes the value.
bool Valore_Ordinabile(const QVariant& valore, bool testo);
// How two values it takes compare as their bytes would (below zero, zero or above), for a caller that
// compares a few rows without writing the bytes of every one.
int Confronta_Valori_Ordine(const QVariant& a, const QVariant& b, bool testo, bool minuscole);

}  // namespace platform::db
