#pragma once

#include <QString>
#include <QVariant>

namespace platform::text {

// The one conversion of a database value into text, used wherever the suite reads "the value as
// text": a date as "dd/mm/yyyy" (a date-time keeps only its date when the time is midnight, else
// "dd/mm/yyyy hh:mm:ss"), a number with "," decimals and no thousands grouping (no trailing zeros,
// at most 15 significant digits), a boolean as "Vero"/"Falso", Null as "".
QString valueToText(const QVariant& value);

}  // namespace platform::text
