#pragma once

#include "platform/errors/errore.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Connessione;
class Recordset;
}  // namespace platform::db

namespace output {

// One column of a keyed read of a code table: its value in the first row found, or the error that
// reading it gives (3021 when no row has the key, 3265 when the table has no such column). A run
// keeps thousands of them, nearly all read: the rare error is held apart, not in each column.
struct Valore_Letto {
  QVariant valore;
  std::shared_ptr<const platform::Errore> errore;
};

// The columns `colonne` of the first row of `tabella` whose `chiavi` equal `valori` (passed as
// parameters, compared by the database). Throws the error of a query that cannot be run.
std::vector<Valore_Letto> Leggi_Colonne(platform::db::Connessione& connessione, const QString& tabella,
                                        const QStringList& chiavi, const QStringList& valori,
                                        const QStringList& colonne);

// The columns `colonne` of the current row of `rs`, each with its value or the error reading it gives.
std::vector<Valore_Letto> Leggi_Riga_Corrente(const platform::db::Recordset& rs, const QStringList& colonne);

// The value of column `colonna` of a read: throws its error, or 5 when the read has no such column.
QVariant Valore_Colonna(const std::vector<Valore_Letto>& valori, int colonna);

}  // namespace output
