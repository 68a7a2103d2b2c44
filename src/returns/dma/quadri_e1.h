#pragma once

// Quadro E1 of an employee's DMA record: the supplementary pension fund, one module per service row
// of the month (its amounts split over the rows) and one per period the person types in the
// pension-fund dialog.

#include "returns/dma/quadri_e0.h"

#include <QString>

namespace returns::dma {

// Appends module `Nr` (of `Ndet`) of quadro E1 for the service row `Riga_Ser` (empty: the whole
// payroll month) to `Rdma`, when Pro(32) to Pro(40) do not add up to 0; `stato.Ok_Espero` becomes
// 1 then. The shares of Pro(32) to (35), (37) and (38) are split by the row's weight over
// `Tot_Ore`, the earlier rows' shares added to Pru.
void Prepara_Record_C_Quadro_E1_DMA(platform::Ambiente& ambiente, Stato_Quadri& stato, int Nr, int Ndet,
                                    const QString& Riga_Ser, monthly::Importi_Riga& Pro,
                                    monthly::Importi_Riga& Pru, double Tot_Ore, QString& Rdma);

// One module for each 100-character period record of the pension-fund dialog (`Periodi`, as the
// dialog leaves them), in order: the period's amounts and rates replace Pro(32) to (46), Pru(32) to
// (46) start at 0, and the module carries them whole. `Moduli` counts the modules of the employee
// (the service rows' ones already in it) and grows by one per period.
void Moduli_E1_Da_Periodi(platform::Ambiente& ambiente, Stato_Quadri& stato, const QString& Periodi,
                          monthly::Importi_Riga& Pro, monthly::Importi_Riga& Pru, int& Moduli, QString& Rdma);

}  // namespace returns::dma
