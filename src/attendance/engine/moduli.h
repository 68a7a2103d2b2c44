#pragma once

#include "attendance/engine/stato.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

// The readers of the schedule modules: the module in force for an employee, his assignments, a
// module's header, its week, a weekday's minutes, the scheduled time a punch is measured against,
// and the average day of a flexible module.
namespace attendance::engine {

// The module in force on `data` (yyyymmdd) for the employee at the site: the latest assignment
// starting on or before that day (among equal starts the highest progressive); before every
// assignment the earliest; 1 without any. Failures are shown and leave `modulo` as it was got so far.
void Leggi_Modulo_Orario_Dip(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                             const QString& data, int& modulo);

// One assignment of an employee (any site).
struct Assegnazione {
  QString sede;
  std::optional<int> modulo;  // Null: none
  int progressivo = 0;
  QString inizio;  // yyyymmdd, "" for Null
  QString fine;    // yyyymmdd, "" for Null
};
// Every assignment of the employee, by start, then progressive. `salta` becomes 1 when there is
// none. Failures are shown (an empty list).
std::vector<Assegnazione> Leggi_Tutti_Moduli_Orario(platform::Ambiente& ambiente, const QString& dipendente,
                                                    int& salta);

// The header of a module: `id` blank becomes "1"; `ok` 0 found, 1 not (reported once per module
// and run); `descrizione` the stored description (kept when missing); the block flags from its
// characters 37 and 38.
void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& sede, QString& id,
                            int& ok, QString& descrizione, int& blocco_e, int& blocco_u);

// The module's week into Orario_Settimana: "hh.mm-hh.mm-hh.mm-hh.mm" and the day's minutes in
// three characters. A weekday without a row keeps its entry.
void Leggi_Orario_Settimanale(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& sede,
                              int modulo);

// The scheduled minutes of a weekday; two shifts of more than 540 minutes are alternatives chosen
// by the first entry punch (clock text, or "").
void Leggi_Orario_Giornaliero(platform::Ambiente& ambiente, const QString& sede, int modulo,
                              int giorno_settimana, const QString& prima_entrata, int& ora_rif);

// The scheduled time (hh.mm.ss, or "0") a punch is measured against; `salta` 1 when the module has
// no row for the weekday. `orario` is left as it is when nothing applies.
void Leggi_Id_tb_peo_orario(platform::Ambiente& ambiente, const QString& sede, int modulo,
                            int giorno_settimana, const QString& e_u, const QString& ora_timbr, int& salta,
                            QString& orario);

// The average day of a flexible module from its 12-character tail. False, with nothing changed,
// when the tail marks no working day.
bool Calcola_Orario_Medio_Giornaliero(int giorno_settimana, const QString& tp_orario, int& media_gio,
                                      int& minuti_gio);

}  // namespace attendance::engine
