#pragma once

namespace platform {
class Ambiente;
}

namespace attendance {

// The attendance tables of the suite's own, made in the host database when they are missing. Each
// table is created and then given its primary key "XPK" + table by a statement of its own; a table
// or key that is already there is passed over without a word, so both may run at every opening of
// a window. Every other failure shows the procedure's error message and the run goes on with the
// next statement. They give 0 when nothing but "already exists" failed, 1 otherwise.

// tb_peo_sedi_brondal, tb_peo_note_brondal and tb_peo_parm_brondal.
short Crea_Tabelle_Orario(platform::Ambiente& ambiente);
// tb_peo_pro_dip_brondal, the monthly progressives of the attendance engine.
short Crea_Tabelle_Progressivi_Presenze(platform::Ambiente& ambiente);

}  // namespace attendance
