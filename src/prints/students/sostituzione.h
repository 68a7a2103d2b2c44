#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// Writes Vlc into one column of the school situation on which the window's Sit stands, stores the
// row and closes Sit. id chooses the column: 1 insured, 2 sports group, 3 canteen, 4 after-canteen,
// 5 pre-school, 6 post-school, 7 group, 8 transport, 9 to 16 the optional activities 1 to 8, 17 the
// weekly timetable (the option is the first three characters, the weekly hours the rest), 18 the
// start of attendance (Vlc "dd/mm/yyyy"), 19 the time fraction. Any other id stores the row as it
// is. An error is shown with the procedure's name and the rest still runs; a change the host
// refuses is dropped, so Sit always ends closed.
void Sostituisci_Campi(QVALSTAL& f, const QString& Vlc, int id);

}  // namespace prints::students
