#pragma once

#include "attendance/engine/stato.h"

namespace platform {
class Ambiente;
}

// Counting a timed entry into the employee's working tables.
namespace attendance::engine {

// The column of a kind letter ("P" is decided by its code; anything unknown is service).
int Colonna_Tipo(const QString& tipo);

// Counts a duration ("h.mm", "hh.mm" or a time text "h.mm.ss"; negative hours allowed) of the code
// `cod_as` of kind `tp_as`: on day `gg` of the month, or with `solo_tot` 1 into the running totals
// of the days before it. Permits not to be made up are split at the code's maximum, the excess to
// column 2. Entries under the balance and deduction codes (compared only when configured) go to
// Progressivi_Mese, the deduction code also to Minuti_Detratti. `tot_ser_gg` grows by everything
// but recoveries, overtime and other activity.
void Conta_Scrittura(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int solo_tot, int gg,
                     const QString& cod_as, const QString& tp_as, const QString& durata, int& tot_ser_gg);

// The duration between two clock texts as hours (with their sign, at least two digits), "." and
// two digits of minutes: 08.15.00 to 12.05.30 is "03.50", 12.00.00 to 11.30.00 is "-1.30".
QString Calcola_Durata(const QString& ora_e, const QString& ora_u);

// The minutes of a duration text: hours before the first ".", minutes in the two characters after.
// No "." is error 5 (platform::Errore).
int Minuti_Durata(const QString& durata);

}  // namespace attendance::engine
