#pragma once

#include "attendance/engine/stato.h"

namespace platform {
class Ambiente;
}

// The compensatory-rest days taken before the selected month, into entry 1 of Progressivi_Mese.
namespace attendance::engine {

// Adds the minutes of the rest days from `dti` to `dtf` (yyyymmdd) of the current employee: each day
// worth Min_Rip_Com when set, else its weekday's minutes on the module in force on the first day;
// on a flexible module the module's average day (then Min_Rip_Com, then 360) every day. The period
// is cut into calendar months; a period within one month on a flexible module takes the module
// named by the last coded entry punch earlier in that month. A period ending before it starts adds
// nothing.
void Conta_Riposo_Prima(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dti,
                        const QString& dtf);

// The code typed with the employee's first punch of kind `tipo` on `giorno` (yyyy-mm-dd): "" for
// none or "0000"; `non_trovato` 1 when there is no such punch (or a failure was shown).
void Leggi_Id_Tim_E_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int& non_trovato,
                                     const QString& dipendente, const QString& giorno, const QString& tipo,
                                     QString& codice);

}  // namespace attendance::engine
