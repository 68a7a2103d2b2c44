#pragma once

#include <QString>
#include <QStringList>

namespace prints::budget {

class QVBISTMA;

// "SELEZIONI SU STAMPE BILANCIO SPESE" (run mode "U") or "... ENTRATE" (any other).
QString Sezione_Selezioni_Bilancio(const QString& modo);
// "LUNGHEZZA CAMPI SU STAMPE BILANCIO".
QString Sezione_Lunghezze_Bilancio();
// The keys of the three width strings of a run mode: the main area, the orders, the variations.
QStringList Chiavi_Lunghezze_Bilancio(const QString& modo);
// The four built-in selections of a run mode, in their order.
QStringList Selezioni_Predefinite(const QString& modo);

// Reads the run mode's saved selections into Stampe_Salvate, seeding the section first when it is
// empty (the four built-ins) or holds exactly three (the fourth built-in only, in place 003), and the
// three width strings.
void leggi_Parametri_Area(QVBISTMA& form);
// The selection the window shows, as it is saved: "|" description "|", five areas, the two flags.
QString Definizione_Corrente(QVBISTMA& form);
// Offers to save the selection the window shows; Annullato 1 when the person cancelled.
void Salva_New_Stampa(QVBISTMA& form, int& Annullato);
// The click of "Salva Stampa": saves and brings the list of saved selections up to date.
void Salva_Stampa(QVBISTMA& form);
// Puts saved selection `posto` into the window (-1: nothing).
void Passa_A_Form_La_Selezione(QVBISTMA& form, int posto);
// Writes the widths of the 24 columns of the main area, as their boxes show them.
void Salva_Len_Campi(QVBISTMA& form);

}  // namespace prints::budget
