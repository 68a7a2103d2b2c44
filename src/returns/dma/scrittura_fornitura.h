#pragma once

// The supply's own records mirrored in tb_sti_st_mod_t: record A (head), record B (frontispiece
// with the counts), the header of the institute's record D and record Z (tail). Each writes its key
// fields first; an empty value writes nothing, so a value stored by an earlier run stays. Each gives
// false, after the field's message, when a write fails: the rest of the record is not written and the
// caller's scope is to be rolled back.

#include "returns/dma/chiavi_dma.h"

#include <QString>

namespace returns::dma {

bool Scrive_Record_A_Testa_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec);
// `Prm` employees, `Z1` rows of quadro Z1, `Z2` payment slips, `Z3` 1 when quadro Z3 was written.
bool Scrive_Record_B_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, int Prm, int Z1, int Z2, int Z3);
bool Scrive_Record_Testata_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, const QString& Progr);
// `C` employee records (continuations included), `d` records of quadri Z.
bool Scrive_Record_Z_Coda_DMA_Voved(Corsa_DMA& corsa, const QString& Tp_Rec, int C, int d);

}  // namespace returns::dma
