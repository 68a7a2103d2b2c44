#pragma once

#include <QString>
#include <QVariant>

namespace shell {

// "dd/mm/yyyy" into "yyyymmdd", the form in which the suite compares dates as text. Purely by
// position (characters 7-10, 4-5 and 1-2), with no check: "dd/mm/yy" gives "yymmdd", the empty
// masked field "  /  /    " eight blanks, "00/00/0000" (no date) "00000000", a shorter text the
// pieces that exist.
QString RovesciaData(const QString& data);

// "yyyymmdd" back into "dd/mm/yyyy", purely by position; "" stays "".
QString RaddrizzaData(const QString& data);

// A date read from the database as "dd/mm/yyyy": a date or date-time value, or a text that begins
// with "yyyy-mm-dd" or "dd/mm/yyyy". Anything else throws platform::Errore 13 (type mismatch).
// The caller decides what a null value means.
QString Data_Da_Valore(const QVariant& valore);

}  // namespace shell
