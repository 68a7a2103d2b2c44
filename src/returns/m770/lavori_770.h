#pragma once

// The 770 window's jobs on the real operations: the LOG files of the scans, the record builders,
// the control print, the final file and the drafts.

#include "returns/m770/file_definitivo.h"
#include "returns/m770/record_ab.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

class QVSTM770;
struct Lavori_770;

// The lookups of records A and B on VOVED's tables: the principal institute `Istituto` and the
// head of institute `Capo` (staff id), as the year's parameters name them.
Letture_Frontespizio Letture_Frontespizio_Voved(platform::Ambiente& ambiente, const QString& Istituto,
                                                const QString& Capo);

// What the final file takes from the window as it stands: its caption, the output folder and the
// year, the frontispiece's data (the check boxes, the auditors, the ministry's code of the year's
// parameters, the date of office, the producer's and the ATECO codes) and the lookups above.
Contesto_File_Definitivo Contesto_Da_Finestra(platform::Ambiente& ambiente, const QVSTM770& f);

// Fills every operation of `lavori`: the LOG file of the job (one store per run, emptied first when
// "Azzera" is ticked), the examination of each staff row through the builders of records G and H,
// the control print's lines through the print engine the drafts use, and the final file.
void Collega_Lavori_770(platform::Ambiente& ambiente, Lavori_770& lavori);

}  // namespace returns::m770
