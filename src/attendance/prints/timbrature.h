#pragma once

#include "attendance/prints/pagina.h"
#include "attendance/prints/stato_stampa.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

// The punch listings: the cells of a row and the listing of one employee's punches over the period
// Dt_In_T .. Dt_Fi_T.
namespace attendance::prints {

// The punch selections of the window that the listings read.
struct Selezioni_Timbrature {
  bool Solo_Da_Utente = false;  // only the punches entered by hand
  bool Stampa_Tutto = false;    // every punch on a row of its own, nothing paired or counted
  QString T_EU;                 // "E", "U", "R", "N", "T" or empty (entries and exits)
  QString Segno;                // comparison sign of the hour selection, empty for none
  QString Id_Ora;               // "hh:mm"
  QString Id_Op;                // justification code of the exits to list with their return
};

// Appends one cell to `riga` (`Prepara_Riga_St_2_3`): the content of column `codice` from the raw
// value, laid out in the column's width of the listing (`elenco` 0 by employee, 1 by day), then the
// separator. Codes 5 and 7 drop "00", "0000"; 6 and 8 give the justification's and the module's
// description, asterisks when there is none.
void Prepara_Riga_St_2_3(platform::Ambiente& ambiente, Stato_Stampa& s, int elenco, int codice,
                         const QString& Vl_Campo, QString& riga);

// Lists the punches of employee `cod_dip` in the period through the page control
// (`Esamina_Presenze_x_Stampa_2`). Gives No_Tim: 1 when no punch was counted, 0 otherwise (the run
// then prints the legend line).
int Esamina_Presenze_x_Stampa_2(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel, const QString& cod_dip);

// The employee check of the listing by day: 0 list his punches, 1 skip them, 2 end the day.
using Verifica_Dipendente = std::function<int(const QString& fs_dip_id)>;

// "surname name" of an employee; nothing when the staff table has no such id. Failures are shown
// naming Leggi_Id_Dipendente (nothing).
std::optional<QString> Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& fs_dip_id);

// Lists the punches of one day (yyyymmdd) of every employee the check lets through, employee after
// employee (`Esamina_Presenze_x_Stampa_3`); gives the punches counted. Each employee starts with no
// pending row. The punches of an id missing from the staff table are listed under a blank name,
// with one message for the day.
int Esamina_Presenze_x_Stampa_3(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel, const QString& giorno,
                                const Verifica_Dipendente& verifica);

// The listing by day over Dt_In_T .. Dt_Fi_T (one month) (`Stampa_Timbrature_x_Giorno`): each day
// on a new page headed with its weekday and date, the legend under a day with punches counted.
// `titolo` gives the heading lines 1 to 4 for a day's text.
void Stampa_Timbrature_x_Giorno(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel,
                                const std::function<void(const QString&)>& titolo,
                                const Verifica_Dipendente& verifica);

// The legend under an employee's punches.
inline constexpr const char* Legenda_Timbrature = "(*)=Scritture inserite manualmente dall'utente";

}  // namespace attendance::prints
