#pragma once

// The output options of the central-payroll list window and its print button: the device, the
// separator, the list layout with or without the tax code, the holiday options, and the loading
// of a whole supply-teacher list from VOVED's services.

#include <QString>

namespace payroll::cedolino_unico {

class QVSTGECU;

inline const QString Aiuto_Separatore_CU =
    QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di campo nel file Generato o "
                   "stampato (consigliato 124 o 9)");

// Connects the events of the output options once the window has loaded.
void Eventi_Stampa_CU(QVSTGECU& f);

// The print button: in run mode "S" with "Caricamento" chosen it loads the list from the services,
// otherwise it prints the chosen work kind.
void Stampa_Click_CU(QVSTGECU& f);

// Adds to the list the month of service of every employee with services of category "N01" whose
// economic start is on or after 1 September of the selected school year, one employee at a time
// through the salary computation. `salta` 2 from the computation ends the loading.
void Carica_Lista(QVSTGECU& f, short& salta);

}  // namespace payroll::cedolino_unico
