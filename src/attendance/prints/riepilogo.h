#pragma once

#include "attendance/prints/pagina.h"
#include "attendance/prints/stato_stampa.h"

#include <QString>

#include <vector>

namespace platform {
class Ambiente;
}

namespace attendance::prints {

// One opening-balance entry of the carry-over: its duration "hh:mm", code and kind ("T" credit with
// the opening credit code, "P" debit with the opening debit code).
struct Scrittura_Saldo {
  QString durata;
  QString codice;
  QString tipo;
};

// The closing balance in entries: a "23:00" entry for each whole 1380 minutes and one for the rest
// when it is not zero; none for a zero balance.
std::vector<Scrittura_Saldo> Scritture_Saldo(long long saldo, const QString& Cod_Saldo_Crediti,
                                             const QString& Cod_Saldo_Debiti);

// What the summary row of an employee leaves for the run: his closing balance in minutes and, in the
// carry-over, the entries to write (the run writes them all in one transaction at its end).
struct Esito_Riepilogo {
  long long saldo = 0;
  std::vector<Scrittura_Saldo> scritture;
};

// Prints the current employee's row of the monthly summary (`Stampa_Riepilogo`) through the page
// control, then the rule (heading line 5). With Ok_Da_Contatori the previous month's progressives are
// loaded first and the month's stored after the row (in a transaction of their own); with Rip_Saldo
// the opening-balance entries of the closing balance are handed back, not written.
Esito_Riepilogo Stampa_Riepilogo(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita);

}  // namespace attendance::prints
