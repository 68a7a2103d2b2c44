#pragma once

#include "prints/staff/decodifiche.h"

#include <QString>
#include <QVariant>

#include <span>
#include <vector>

namespace platform::db {
class Recordset;
}

namespace prints::staff {

class QVDISTDI;

// The lookups of the window with the answers of its running print.
Decodifiche Decodifiche_Di(QVDISTDI& form);

namespace detail {

// The field codes of a code list, two characters each, read as numbers (a last single character
// too).
std::vector<int> Codici_Di(const QString& campi);

// The width of `codice` in the widths of its area: error 9 beyond them, as an array subscript.
int Larghezza(std::span<const int> larghezze, int codice);

// A date column as "dd/mm/yyyy"; "" when it is null.
QString Data_Testo(const platform::db::Recordset& rs, const QString& colonna);
// A date text "dd/mm/yyyy" as a date; error 13 when it is none.
QDate Data_Da_Testo(const QString& testo);
// Days from `inizio` to `fine`, both counted (dd/mm/yyyy texts).
qint64 Giorni_Compresi(const QString& inizio, const QString& fine);

// A number written with "," or "." for decimals; error 13 when the text is none.
double Numero_Da_Testo(const QString& testo);
// A number as plain decimal text for the field formatter ("." decimals, no grouping).
QString Testo_Numero(double valore);

// "Si è verificato un errore sul campo " + codice + " della Sub " + nome + resto + LF CR + number
// "-" description: the message of a field that failed in a line builder.
void Mostra_Errore_Campo(platform::Ambiente& ambiente, const QString& campo, const QString& dellaSub,
                         const QString& resto, const std::exception& errore);

}  // namespace detail

}  // namespace prints::staff
