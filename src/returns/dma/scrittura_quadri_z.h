#pragma once

// Quadri Z1 and Z3 of the institute's record D mirrored in tb_sti_st_mod_t: only their quadro
// fields, no keys. Amounts are stored in the plain form ("," before the decimals, no grouping, no
// trailing zeros, "0" for zero). Each gives false, after the field's message, when a write fails.

#include "returns/dma/chiavi_dma.h"
#include "returns/monthly/cud_inpdap.h"

#include <QString>

namespace returns::dma {

// An amount as the Z quadri store it: 1234.5 gives "1234,5", 1000 "1000", 0 "0".
QString Importo_Semplice(double importo);

// One row of quadro Z1 (number `Key2`): `Cassa` the fund 1, 7 or 9, whose two fields take `Impon`
// and `Riten`; `Nc` 0 for the month's pay, else past periods (their year is the run's `Anno_V1`, or
// else `Periodo_Su_V1` of the year's settings, which then holds for the run); `Miur` "S" for the part
// paid by the body that pays the fixed pay.
bool Scrive_Record_Z1_DMA_Voved(Corsa_DMA& corsa, double Impon, double Riten, int Cassa, const QString& Key2,
                                int Nc, const QString& Miur);

// Quadro Z3: the supplementary-pension totals of the month (row 4 of the totals, columns 1 to 7).
bool Scrive_Record_Z3_DMA_Voved(Corsa_DMA& corsa, const monthly::Tabella_Totali_DM10& Totali_DM10);

}  // namespace returns::dma
