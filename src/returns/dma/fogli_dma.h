#pragma once

// The closing parts of the DMA control listing: the "Quadro E1" sheet read back from the month's
// log, the "Quadro Z2" sheet of the payment slips, and the totals lines of the E0-V1 and E1 sheets.

#include "returns/dma/contesto_dma.h"

#include <QString>

namespace returns::dma {

// Prints the E1 rows of every log record that has a quadro E1; nothing in a whole-year summary. A
// log that cannot be read is told once and the sheet ends.
void Stampa_Righe_Fondo_Pensione(Contesto_DMA& c);

// Builds the Z2 header and prints slips 001, 002 ... of `Z2` up to the first missing number, with a
// closing rule when one was printed; nothing in a whole-year summary.
void Stampa_Righe_Distinte_Z2(Contesto_DMA& c, const QString& Z2);

// Appends to `riga` (which holds the separator) the E0-V1 totals cells: "TOTALI" with the fiscal
// code of `cod_dip` (none for an empty id), the sums of rows 1, 2, 4, 5, 6 of columns 0 to 3, and
// under "Car.Lav." 8.8 % of the first. In a whole-year summary with "Aggiorna CUD Dipendenti" the
// employee's CUD section is then written from the totals.
void Prepara_Riga_Totali_da_DMA(Contesto_DMA& c, const QString& cod_dip, QString& riga);

// Appends to `riga` the E1 totals cells: "TOTALI", blanks, the amounts of column 5.
void Prepara_Riga_Totali_da_Espero(Contesto_DMA& c, QString& riga);

}  // namespace returns::dma
