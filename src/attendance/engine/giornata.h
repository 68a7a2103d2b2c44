#pragma once

#include "attendance/engine/stato.h"

#include <QString>

#include <vector>

namespace platform {
class Ambiente;
}

// The employee's punches worked out day by day, and the rules that compare them with the schedule:
// tolerance, the day's deviation, and the charge of working days without punches.
namespace attendance::engine {

// One line of a day's punch list: "hh.mm.ss|k|code" (the code right-aligned in four characters).
QString Riga_Timbratura(const QString& orologio, const QString& tipo, const QString& codice);

// The absence (code) of the employee covering a day yyyymmdd, "" when none.
void Leggi_Assenza_Dip(platform::Ambiente& ambiente, const QString& dipendente, const QString& data,
                       QString& assenza);

// Reads the employee's entry and exit punches from Data_In_Lett to the month's end and works out
// every day, from the latest; between punch days it charges the working days without punches.
// `fine` 1 when there is no punch at all.
void Leggi_Timbrature_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& fine,
                          const QString& dipendente, const QString& nome);

// Works out one day ("dd/mm/yyyy") of punches `lt` (in time order). `ok` 1 when the day was skipped.
void Elabora_giorno(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& ok, std::vector<QString> lt,
                    const QString& data, const QString& nome);

// Moves the pair's times onto the schedule within the tolerance, or back to it on a blocked module.
void Calcola_Comporto(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& modulo, int giorno_settimana,
                      int punt, int n_ro, QString& timbr_e, QString& timbr_u, const QString& tp_uscita,
                      int blocco_e, int blocco_u);

// Books the day's deviation (service minus schedule): credit to recoveries, shortfall to permits to
// be made up (fixed module) or less recoveries (flexible module); before the month into the totals.
void Calcola_Scostamento(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int gg, int& modulo, int tp_agg,
                         int tot_ser_gg, int giorno_settimana, const QString& assenza, int festivo,
                         const QString& prima_timbr);

// Charges the average day of the module to every working day from the day of `dt_ini` less `decr`
// down to the day of `dt_fin` plus `incr` (dates "dd/mm/yyyy", the month of `dt_ini`), skipping
// absences, holidays and the module's days off.
void Controllo_x_Orario_Flessibile(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int decr, int incr,
                                   const QString& dt_ini, const QString& dt_fin);

enum class Tipo_Stampa { Foglio_Presenza, Riepilogo_Mensile };

// The employee's month, before the sheet or the summary prints it: the tables cleared, absences,
// modules, punches (when Conta_Timb), credit and debit entries; for the sheet also the leave
// counters.
void Prepara_Mese_Dipendente(platform::Ambiente& ambiente, Stato_QVORSTFP& s, Tipo_Stampa tipo);

}  // namespace attendance::engine
