#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// Appends to Riga the accounting fields of Campi_In_Stampa(3) of the current staff row (Dip). When a
// chosen field is not a column of the staff table it asks whether to go on: EscoSn gets the answer
// (6 Yes, 7 No; 0 when nothing was asked) and No ends the line at once.
void RigaDiStampa_da_Contabili(QVDISTDI& form, QString& Riga, int& EscoSn);

}  // namespace prints::staff
