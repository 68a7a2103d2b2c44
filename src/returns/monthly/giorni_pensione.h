#pragma once

// The pension-relevant days of a payroll row and the service lines of its supply periods.

#include "returns/monthly/letture_cedolino.h"

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// What the supply-period dialog ("Integrazione Notizie") and its caller hand each other.
// `Titolo`: the employee id, "-", the name, "|", " (", the pay structure, ") Periodo n." and the
// period's number. `Periodo`: 27 characters, a blank, the days in two digits, four blanks, then the
// start (8-17) and end (18-27) dates "dd/mm/yyyy", which the dialog leaves as the person confirmed.
struct Scambio_Cococo {
  QString Titolo;
  QString Periodo;
};

// Shows the supply-period dialog modally with caller code `Modo_Chiamata`.
using Mostra_Cococo = std::function<void(int Modo_Chiamata, Scambio_Cococo& scambio)>;

// The 39-character service line of a period: dates, days, hours, full-post hours, level, flag, code.
QString Riga_Servizio(const QString& inizio, const QString& fine, int giorni, double ore, double suOre,
                      const QString& livello, const QString& flag, const QString& codice);

// Adds to Pro(0) the days of the ordinary service periods of `riga`; in a month without fixed pay
// (Pro(2) 0) turns each supply period into a service line, its dates confirmed in the dialog
// (taken from the period in a whole-year summary): the first that starts before the month reported
// goes to `Mese_Pr` when that is empty, the others to `Serv`. Supply days stand in for the pension
// days when there are none (`Det_sn` 1). More than 30 days are cut to 30, told unless the run is a
// whole-year summary or reads the payroll notes.
void Leggi_Giorni_Fini_Pensione(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                const Riga_Cedolino& riga, int& Det_sn, Importi_Riga& Pro, QString& Serv,
                                QString& Mese_Pr, Scambio_Cococo& scambio, const Mostra_Cococo& cococo);

}  // namespace returns::monthly
