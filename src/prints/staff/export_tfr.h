#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// The export of the staff's services and absences for the outside severance-pay (TFR) program: the
// staff loop of the window hands it one employee at a time, the lines collect in the window's four
// export arrays (Righe_Dipendenti, Righe_Nomine, Righe_Assenze_Zero, Righe_Assenze_Ridotte) and
// the writer puts them into the four files at the end of the run.

// The employee on which Dip stands: his service periods that start inside the export period, the
// absences attached to each, his staff record once something of his went out, and the control
// list of his exported services on the run's device. Riga comes back "Fine" when a line array is
// full: the run stops there, and what the employee had added is taken back out, so that the files
// hold whole employees only.
void Export_Servizi_Assenze(QVDISTDI& form, QString& Riga);

// Keeps (Salta 0) or passes over (Salta 1) the current service period by its start date, against
// the period of Selezioni_Stampa(Sel); Dt_In and Dt_Fi ("dd/mm/yyyy") come back rebuilt.
void Filtra_Ser_X_Export(QVDISTDI& form, int Sel, int& Salta, QString& Dt_In, QString& Dt_Fi);

// The appointment record of the current service period (Serv) from Dt_In to Dt_Fi ("dd/mm/yyyy").
void Prepara_Riga_Servizio_X_Export(QVDISTDI& form, QString& Riga, const QString& Dt_In,
                                    const QString& Dt_Fi);

// The column titles of the control list: header lines 5, 6 and 8 of the window.
void Intesta_x_Export(QVDISTDI& form);

// Adds one line per pay tranche, not at full pay, of each absence of the employee (Asse) that
// overlaps the service from Dt_In to Dt_Fi: the tranches follow one another from the absence's
// own first day, and each goes out for its days inside the service and the absence. Testa_rec and
// Coda_Rec are the first 29 and last 9 characters of the service's appointment record.
// Ok_Exportato becomes 1 when a line is added; Salta comes back 2 when an array was full
// (reported), else 0.
void Filtra_Ass_X_Export(QVDISTDI& form, QString& Dt_In, QString& Dt_Fi, const QString& Testa_rec,
                         const QString& Coda_Rec, int& Ok_Exportato, int& Salta);

// Writes the four export files from the arrays and marks in the host database every service
// period and absence written. All of it or nothing: the files are written beside their final names
// and take their place only once the marks are in, which are undone when the files cannot be put in
// place. The end of the export period becomes the date of the last export.
void Scrivi_Files_Export(QVDISTDI& form);

}  // namespace prints::staff
