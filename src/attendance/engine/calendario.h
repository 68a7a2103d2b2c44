#pragma once

#include "attendance/engine/stato.h"

namespace platform {
class Ambiente;
}

// The selected month: the month lengths of the year, the bounds, the weekdays and the holidays.
namespace attendance::engine {

// Giorni_Mesi for the year in Anno_Sel. A year that is no number throws platform::Errore (13).
void Crea_Tot_Giorni_Mesi(Stato_QVORSTFP& s);
// Elenco_Festivi from tb_usr_holiday, by id; an empty table is no error. Failures are shown.
void Leggi_Giorni_Festivi(platform::Ambiente& ambiente, Stato_QVORSTFP& s);
// The month in Mese_Sel of the year in Anno_Sel: Mese, its bounds, Data_Fi_Lett and
// Calendario_Mese. It starts a run: what the previous run reported is forgotten. Failures shown.
void Crea_Giorni_Mese(platform::Ambiente& ambiente, Stato_QVORSTFP& s);
// The holiday id of a date "dd/mm/yyyy" (its first five characters), 0 when none.
int Verifica_Se_Festivo(const Stato_QVORSTFP& s, const QString& data);
// "DOM." .. "SAB." for 1 .. 7; any other weekday leaves `testo` as it is.
void Leggi_Giorno(int giorno_settimana, QString& testo);

}  // namespace attendance::engine
