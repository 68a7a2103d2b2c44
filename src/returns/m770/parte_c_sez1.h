#pragma once

// Part C section 1 of record G: the INPS data of the CUD, rectified, split between the positions
// of principal and accessory pay and, on request, completed by the person in the INPS dialog.

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// Appends the fields DC00n001 to DC00n008 of each INPS position whose taxable pay is not 0. `Fine`
// becomes 2, with nothing appended or printed, when the person ends the job in the INPS dialog.
void Prepara_Record_G_Parte_C_Sez1(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga, int& Fine);

// The INPS taxable pay of the year's withholding rows of the employee in hand: (1) the rows settled
// under an ordinary-pay liquidation code, (2) the others. `Mesi_Lav` has one character a month,
// "0" for a month with other pay, "1" otherwise.
void Calcola_Inps(platform::Ambiente& ambiente, Scansione_770& s, std::array<double, 3>& Cm,
                  QString& Mesi_Lav);

// The number a cell holds, read the Italian way ("1.234,5" is 1234.5); a text that is no such
// number counts its leading number ("12A" is 12, "" and "A" are 0).
double Valore_Cella(const QString& cella);

}  // namespace returns::m770
