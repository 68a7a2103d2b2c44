#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// Opens Serv on the service periods of the current employee (Dip), by start date; Salta becomes 1
// when there are none (otherwise it is left as it was).
void Leggi_Tutti_I_Servizi(QVDISTDI& form, int& Salta);
// Opens Serv afresh on the service periods of the current employee; false, with Serv closed, when
// there are none or the query could not be run (that has reported itself): nothing to walk.
bool Servizi_Da_Scorrere(QVDISTDI& form);

// Prints one line per service period of the current employee that passes the appointment-type
// choice and the period: the employee's part (Riga as it comes) on the first line only, blank
// columns in its place on the others, then the chosen service fields; the subject or completion
// rows beyond the first follow each line. Adds the days, hours in class and costs to
// Totali_Servizi; OkStampato tells whether a line was printed.
void RigaDiStampa_da_Servizi(QVDISTDI& form, QString& Riga);

// The daily rates of a pay qualification: employee cost (code 27) and state charges (code 28).
double Tariffa_Giornaliera(const QString& qualifica, int codice);

}  // namespace prints::staff
