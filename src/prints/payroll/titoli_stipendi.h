#pragma once

#include <QString>

namespace prints::payroll {

// The column captions of the payroll print by section and field code; "" for a code without one.
// The free general columns 30 to 33 take the headings typed on the window, not these.
QString Titolo_Campo(int sezione, int codice);
// The second caption row of a general column ("" for most).
QString Titolo_Seconda_Riga(int codice);

}  // namespace prints::payroll
