#pragma once

#include "attendance/engine/stato.h"

namespace platform {
class Ambiente;
}

// The lookups of the codes the engine meets: justification codes, absence types, holidays and the
// flags of the absence totals.
namespace attendance::engine {

// A justification code (trimmed, of the state's staff kind and school order). `nc` 0: the make-up
// flag followed by the maximum duration "hh.mm" ("00.00" none); 1: the kind letter; 2: the
// description; other: "". `ok` 1 when the code is missing (no message; "00.00" for mode 0) or a
// failure was shown.
void Leggi_Id_Tipo_Reg(platform::Ambiente& ambiente, const Stato_QVORSTFP& s, const QString& id, int nc,
                       int& ok, QString& descrizione);
// An absence type's description and totals group. A missing type is reported once per code and run
// and leaves both as they were.
void Leggi_Id_Tipo_Assenza(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& id,
                           QString& descrizione, QString& cod_tot);
// A holiday's description. A missing id is reported once per id and run.
void Leggi_Id_Giorno_Festivo(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& id,
                             QString& descrizione);
// fs_total_fest of the totals row (`cod_ass`, group `id`); "0" when there is none.
void Leggi_Id_Totali_Assenze(platform::Ambiente& ambiente, const QString& id, const QString& cod_ass,
                             QString& descrizione);

}  // namespace attendance::engine
