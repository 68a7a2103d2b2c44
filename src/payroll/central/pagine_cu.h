#pragma once

#include <QStringList>

namespace payroll::cedolino_unico {

// Sorts the lines of a list by the beneficiary name (characters 5 to 30), by character code, so
// upper case before lower case: the exchange sort of the list window, whose exchanges set the order
// of lines with equal names.
void Ordina_Lista(QStringList& righe);

}  // namespace payroll::cedolino_unico
