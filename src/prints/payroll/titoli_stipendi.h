#pragma once

#include "output/conversione_xlsx.h"

#include <QString>

namespace prints::payroll {

// The column captions of the payroll print by section and field code; "" for a code without one.
// The free general columns 30 to 33 take the headings typed on the window, not these.
QString Titolo_Campo(int sezione, int codice);
// The kind of a field's column in the print's workbook: amounts, days, hours and rates numbers, the
// service dates dates, codes, fiscal codes and descriptions text, the free fields and those whose
// content the print does not know Non_Noto.
output::Tipo_Colonna Tipo_Campo_Stipendi(int sezione, int codice);
// The second caption row of a general column ("" for most).
QString Titolo_Seconda_Riga(int codice);

}  // namespace prints::payroll
