#pragma once

// The month's final DMA file, made from the month's log: records A and B, each employee's records
// C (quadri D0, E0 or V1, E1, with continuation records), the institute's records D (quadri Z1,
// Z2 when asked, Z3) and record Z; every record mirrored in VOVED's model tables, each employee's
// control lines printed and, in a "UniEMens-Dma2" run, his periods added to the UniEmens file. The
// month's file and rows change whole or not at all. A whole-year summary writes no file: it prints
// each employee's lines and totals.

#include "returns/dma/contesto_dma.h"

#include <QString>

namespace platform {
class Host;
}

namespace returns {
class File_Record_Telematici;
}

namespace returns::dma {

inline const QString Messaggio_DMA_Non_Generata = QStringLiteral(
    "La denuncia DMA non è stata generata. Il file e le scritture su Voved del mese sono rimasti "
    "come prima dell'elaborazione.");

// The settings key that turns quadro Z2 on ("1") in the year's section.
inline const QString Chiave_Genera_Quadro_Z2 = QStringLiteral("Genera_Quadro_Z2");

// Writes summary record `Rec_Dma` (positional part and one quadro's fields) into `file` as record
// `Rec_Pro` + 1, `Rec_Pro` advanced first; `Rec_Dma` becomes the whole record. False, after the
// person has been told, when the content passes 1897 characters or the record cannot be written.
bool Memorizza_Record_Tipo_D(platform::Host& host, const QString& Titolo, File_Record_Telematici& file,
                             QString& Rec_Dma, int& Rec_Pro);

// Generates the month's DMA (or the whole-year summary). True (`Uscita` 0) when the file is in
// place and the caller goes on with its totals and sheets; false (`Uscita` 1) when the caller stops:
// the log is missing or empty, the generation failed (told; the month's earlier file and rows as
// they were), or a whole-year summary has finished. `Z2` receives the Z2 fields written (empty
// while quadro Z2 is off).
bool Genera_File_Definitivo_DMA(Contesto_DMA& c, QString& Z2);

}  // namespace returns::dma
