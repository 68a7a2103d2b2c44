#pragma once

#include "output/conversione_xlsx.h"

#include <QString>

namespace prints::budget {

class QVBISTMA;

// The column title of a code of the main area (1) or of the orders (2) in a run mode.
QString Titolo_Colonna(int area, int codice, const QString& modo);
// The kind of that column in the print's workbook: numbers of the register, of the acts and years
// and the free columns found from their values, the dates dates, the totals numbers, codes, bank
// details and descriptions text.
output::Tipo_Colonna Tipo_Colonna_Bilancio(int area, int codice, const QString& modo);

// The description of a payment ("C") or collection ("D") mode of the chosen school; empty when none.
void Leggi_Id_Mod_Pag(QVBISTMA& form, const QString& codice, const QString& tipo, QString& Descr);
// The description of a financing type; empty when none.
void Leggi_Id_Tipo_Fin(QVBISTMA& form, const QString& codice, QString& Descr);

// The header lines, the column positions and the width of a control print; on the printer a short
// line asks for the 80 columns. Called before the device opens.
void PreparaIntestazione(QVBISTMA& form);

}  // namespace prints::budget
