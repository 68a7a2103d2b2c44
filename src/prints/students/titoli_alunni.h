#pragma once

#include "output/conversione_xlsx.h"

#include <QString>

namespace prints::students {

// The column title of a field of the student print: area 0 personal data, 1 family members,
// 2 curriculum, 3 enrolments, 4 miscellaneous (codes 0 to 9 only: the free fields take the captions
// of the miscellaneous picker, the personal data's L1 to L4 their heading boxes). A null text for a
// code the area's table does not hold.
QString Titolo_Campo_Alunni(int area, int codice);

// The kind of a field's column in the print's workbook: the birth and enrolment dates dates, the
// count and the hours numbers, the free fields and the votes and credits (whose content the print
// does not know) Non_Noto, every other field (codes, fiscal codes, postcodes, phone numbers, ids,
// descriptions) text.
output::Tipo_Colonna Tipo_Campo_Alunni(int area, int codice);

}  // namespace prints::students
