#pragma once

// The progressive totals of a DMA supply: each employee's quadri E0 or V1 and E1 summed into the
// run's table, from which the summary quadri Z1 and Z3 are made.

#include "returns/monthly/cud_inpdap.h"

#include <QString>

namespace platform {
class Host;
}

namespace returns::dma {

// Rows of the quadro E0/V1 columns (0 to 3) of the totals.
inline constexpr int Riga_Imponibile_Pensione = 1;      // field 032
inline constexpr int Riga_Contributo_Pensione = 2;      // field 033
inline constexpr int Riga_Imponibile_Tfr = 3;           // field A37
inline constexpr int Riga_Contributo_Tfr = 4;           // field A38
inline constexpr int Riga_Imponibile_Credito = 5;       // field 039
inline constexpr int Riga_Contributo_Credito = 6;       // field 040
inline constexpr int Riga_Amministrazione_Fondo1 = 7;   // E6x, F6x (8) of the blocks of fund code 1
inline constexpr int Riga_Amministrazione_Fondo8 = 9;   // of fund code 8 (10)
inline constexpr int Riga_Amministrazione_Fondo9 = 11;  // of fund code 9 (12)
// Columns of the pension-fund quadro.
inline constexpr int Colonna_E1_Raggruppata = 4;
inline constexpr int Colonna_E1_Per_Campo = 5;

// Adds the amounts of an employee's record `Riga` (his code-and-value fields, the first one at the
// start; its first two characters name the quadro, "E0" or "V1") to column `Nc` (0 to 3) of
// `Totali`, and its quadro E1 amounts to columns 4 and 5. A field is found by the first occurrence
// of its code; each field is summed over the modules 001, 002 ... up to the first module without
// it. A value that is no number is told and not added; the summing goes on.
void Somma_Su_Progressivi(platform::Host& host, const QString& Riga, int Nc,
                          monthly::Tabella_Totali_DM10& Totali);

// Whether every amount that Somma_Su_Progressivi reads of the record string `Riga` is a number: a
// record whose amounts were damaged (a "," made ";", a changed character) would be summed without
// them.
bool Progressivi_Leggibili(const QString& Riga);

}  // namespace returns::dma
