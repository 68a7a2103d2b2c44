#pragma once

#include "attendance/prints/pagina.h"
#include "attendance/prints/stato_stampa.h"

namespace platform {
class Ambiente;
}

namespace attendance::prints {

// Prints the current employee's monthly attendance sheet (`Stampa_Foglio_Presenza`) from the month
// the engine worked out in the state: heading, the week of the module of the first working day,
// the balances before the month, a row a day up to Fine_gg_Stampa, the totals, the balances after
// the month, the leave and note lines and the signatures. Every sheet after the first of a run
// starts on the device's next page. With Ok_Da_Contatori the previous month's progressives are
// loaded first and the month's are stored after the totals.
// `flag` is 1 only when the sheet stopped after its fifth line because the module of the first
// working day does not exist (nothing was stored then); otherwise 0.
void Stampa_Foglio_Presenza(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita, int& flag);

}  // namespace attendance::prints
