#pragma once

#include <QString>

#include <array>

namespace prints::staff {

class QVDISTDI;

// The detail rows of one service, 1 to 20 (element 0 unused).
using Righe_Dettaglio_Servizio = std::array<QString, 21>;
inline constexpr int Max_Righe_Dettaglio = 20;

// Gathers, once per service (Primst 0 on entry, 1 after), the subjects and classes the employee
// teaches in the current service (Serv): the rows of tb_alu_am_dt of the service's school year and
// start date, stored from NrFile(Nr + 1) as school (4), subject (10), class (10) and hours (10).
// LenRgCl becomes LenRiga; Salta is 0 when a row was found, else 1.
void Leggi_Materie_Classi(QVDISTDI& form, int& Primst, int& LenRgCl, int LenRiga, int& Nr,
                          Righe_Dettaglio_Servizio& NrFile, int& Salta);
// The same for the completion schools of the service (tb_per_comp with the service's progressive),
// stored as school (10), hours (10) and progressive (10).
void Leggi_Servizi_Complementari(QVDISTDI& form, int& Primst, int& LenRgCl, int LenRiga, int& Nr,
                                 Righe_Dettaglio_Servizio& NrFile, int& Salta);

// The value and the formatter kind of detail field `codice` (30 to 35) of a stored row; `anno` is
// the service's school year. The hours in class (32) are not added to any total here.
QString Valore_Dettaglio(QVDISTDI& form, int codice, const QString& riga, const QString& anno, int& tipo);

// Prints rows 2 to Nr under the service line: blank columns up to LenRgCl, then the fields of
// Sel_da_Mat. Errors (a row beyond the 20th, hours that are not a number) go to the caller.
void Stampa_Righe_materie_Classi_Serv_Compl(QVDISTDI& form, int Nr, int LenRgCl, const QString& Sel_da_Mat,
                                            const Righe_Dettaglio_Servizio& NrFile);

}  // namespace prints::staff
