#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// Opens Asse on the absences of the current employee (Dip), by start date; Salta becomes 1 when
// there are none (otherwise it is left as it was).
void Leggi_Tutte_Le_Assenze(QVDISTDI& form, int& Salta);

// Prints one line per absence of the current employee that passes the period and the absence
// options, with its dates clipped to the period: the employee's part (Riga as it comes) on the first
// line only, blank columns in its place on the others, then the chosen absence fields. Sums the
// days of the three pay periods and of the day count under the absence's totals type.
void RigaDiStampa_da_Assenze(QVDISTDI& form, QString& Riga);

// The index in Tipi_Totali_Assenze of the totals type of the current absence (Asse), added when it
// is new. A null type has none (0, whose sums no totals line prints); a 51st type is error 9.
void Cerca_Contatore_Assenza(QVDISTDI& form, int& N_Tot);

}  // namespace prints::staff
