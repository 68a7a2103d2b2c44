#pragma once

#include "output/conversione_xlsx.h"

#include <QString>

namespace prints::staff {

class QVDISTDI;

// The column title of a field code of a data area (0 personal data, 1 services, 2 absences,
// 3 accounting data); "" for a code without a title. The free personal-data columns 27 to 31 take
// theirs from the window's boxes LR(0) to LR(4), which this does not read.
QString Titolo_Campo(int area, int codice);
// The kind of the column of a field code of a data area in the print's workbook: dates, amounts,
// hours and days as such; codes, ids, postcodes, phone numbers and descriptions text; the free
// columns, whose content the print does not know, Non_Noto.
output::Tipo_Colonna Tipo_Campo(int area, int codice);
// Whether the code of the area is an option of the print rather than a column (services 36,
// absences 20 to 22).
bool Codice_Opzione(int area, int codice);

// Each appends the columns of its area's chosen fields to the column rule, the titles and the
// empty columns (header lines 5, 6 and 8), their kinds to the form's Tipi_Colonne, and records the start of
// the totalled columns. A code beyond its area's widths throws error 9, which leaves the rest of the area
// out.
void Intesta_Da_Anagrafico(QVDISTDI& form);
void Intesta_Da_Contabili(QVDISTDI& form);
void Intesta_Da_Servizi(QVDISTDI& form);
void Intesta_Da_Assenze(QVDISTDI& form);

}  // namespace prints::staff
