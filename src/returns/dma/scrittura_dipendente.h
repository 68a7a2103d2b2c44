#pragma once

// The employee side of the DMA mirror in tb_sti_st_mod_dma: the key record and quadro D0, and the
// period rows of quadro E0 or V1, each row under the number of its period.

#include "returns/dma/chiavi_dma.h"

#include <QString>

namespace returns::dma {

// The key record (group "0003", section "0000") and the quadro D0 fields of employee `Dma_Di`, read
// from VOVED's staff and municipality tables. An empty value writes nothing. False, after the
// field's message, when a write fails: the rest of the record is not written.
bool Scrive_Record_C_D0_DMA_Voved(Corsa_DMA& corsa, const QString& Dma_Di, int Progr);

// The E0 (group "0004") or V1 (group "0008") rows of employee `Dma_Di` from `Rdma`, his run of
// 24-character fields; fields of another quadro (E1) are passed over. False as above.
bool Scrive_Record_C_E0_V1_DMA_Voved(Corsa_DMA& corsa, const QString& Dma_Di, const QString& Rdma);

// The number under which module `N_riga` of quadro `Tp_Rec` of `Riga_Dma` is stored: the row whose
// stored period (fields "0010" and "0020") equals the module's, else the lowest number without a
// row. False, told with the common message, when the table cannot be read or every one of the
// 9999 numbers is taken.
bool Cerca_Key2_su_Voved(Corsa_DMA& corsa, const QString& N_riga, int& Punt, const QString& Tp_Rec,
                         const QString& Dma_Di, const QString& Dma_Sc, const QString& Dma_Anno,
                         const QString& Dma_Mese, const QString& Dma_StId, const QString& Dma_Grup,
                         const QString& Dma_Camid, const QString& Riga_Dma);

// One stored field of tb_sti_st_mod_dma: `Salta` 0 and its value, or 1 and "" when there is none.
// A fault of the database is told with the common message and gives false.
bool Leggi_Id_su_Tb_sti_st_mod_dma(Corsa_DMA& corsa, int& Salta, const QString& Cod_Di, const QString& Cod_Sc,
                                   const QString& Anno, const QString& Mese, const QString& Key2,
                                   const QString& St_Id, const QString& Gruppo, const QString& Cam_id,
                                   const QString& Scam, QString& campo);

// The stored field number of field code `codice` of a quadro E0 or V1 ("A61" gives "0611", "015"
// gives "0150", "000" gives "0005").
QString Campo_Memorizzato_E0_V1(const QString& codice);

}  // namespace returns::dma
