#pragma once

// The three records of a DMA file that describe the whole supply: A, its header; B, the
// frontispiece of the institute (with the counts of its quadri, written at the end); Z, its tail.

#include <QString>

namespace platform {
class Host;
}

namespace returns::dma {

class Corsa_DMA;

// The longest `Campo_RsvS` that record A holds (from position 1698 to 1897).
inline constexpr int Massimo_Campo_RsvS = 200;

// False, after telling the person (information icon, `Titolo`), when `Campo_RsvS` is longer than
// record A holds: nothing of the supply may be written.
bool Controlla_Campo_RsvS(platform::Host& host, const QString& Titolo, const QString& Campo_RsvS);

// The complete record A: "A", "INP" and the year's last two digits at 16, "01" at 21, the
// institute's fiscal code at 23, zeros at 522-529, `Campo_RsvS` from 1698 (one blank when empty).
QString Genera_Record_A_DMA(Corsa_DMA& corsa);

// The complete record B, its four counts at 968-999 as zeros.
QString Genera_Record_B_DMA(Corsa_DMA& corsa);

// Writes into record B its counts: employees at 968, Z1 modules at 976, Z2 slips at 984, 1 at 992
// when quadro Z3 is present.
void Scrivi_Conteggi_Record_B_DMA(Corsa_DMA& corsa, QString& Record_B, int Dipendenti, int Moduli_Z1,
                                  int Distinte_Z2, bool Con_Z3);

// The complete record Z, with the number of records C and D of the file.
QString Genera_Record_Z_DMA(Corsa_DMA& corsa, int Record_C, int Record_D);

}  // namespace returns::dma
