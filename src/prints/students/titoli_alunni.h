#pragma once

#include <QString>

namespace prints::students {

// The column title of a field of the student print: area 0 personal data, 1 family members,
// 2 curriculum, 3 enrolments, 4 miscellaneous (codes 0 to 9 only: the free fields take the captions
// of the miscellaneous picker, the personal data's L1 to L4 their heading boxes). A null text for a
// code the area's table does not hold.
QString Titolo_Campo_Alunni(int area, int codice);

}  // namespace prints::students
