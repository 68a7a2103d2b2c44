#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// Counts the current employee (Dip) into Contatori_Totali: men or women, teachers, A.T.A. staff or
// outside staff, suspended. Errors go to the caller.
void Somma_Su_Totali_da_Anagrafe(QVDISTDI& form);

// The totals block when "Stampa riga dei Totali" is ticked: the head counts of a list of employees,
// the sums of a list of services or one line per absence-totals type, then the column rule.
void Stampa_Totali(QVDISTDI& form);
void Stampa_Totali_da_Anagrafe(QVDISTDI& form);
void Stampa_Totali_da_Servizi(QVDISTDI& form);
void Stampa_Totali_da_Assenze(QVDISTDI& form);

}  // namespace prints::staff
