#pragma once

// The first of the scan's two DMA points: a payroll row's amounts completed (pay items, pay notes,
// severance-pay detail periods, service periods), the pay-notes question, the contribution and
// maternity warnings, and the test that drops a row without contributions.

#include "returns/monthly/giorni_pensione.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/monthly/scansione.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
class Host;
}  // namespace platform

namespace returns::dma {

using returns::monthly::Importi_Riga;
using returns::monthly::Riga_Scansione;

// What the DMA branch keeps of one payroll row between its two points: the scan's working data of
// the row, which the scan empties for every row.
using Stato_Riga_DMA = returns::monthly::Dati_Riga_DMA;

// What the point takes of the window.
struct Scelte_Importi_DMA {
  bool Riepilogo = false;                      // "Riepilogo Intero Anno"
  QString Str_Su_V1;                           // ten 4-character structure codes (monthly run)
  std::array<QString, 2> Strutture_Arretrati;  // ten codes each (whole-year summary)
  QString Caption;                             // the form's caption
};

// The readers the point calls, in their order. `Letture_Voved` gives VOVED's; a test gives its own.
struct Letture_Importi_DMA {
  // Pay items into Pro, then pay notes into Pro and P_n.
  std::function<void(Riga_Scansione& r, Importi_Riga& P_n)> Voci_E_Note;
  // Severance-pay detail periods into Serv[1..20] and Serv_Ret[1..20]; 1 when the row has none.
  std::function<int(Riga_Scansione& r, Stato_Riga_DMA& s)> Dettagli_Tfr;
  // Service periods into Serv[0] and Mese_Pr, paid days into Pro[0]; may set Det_sn to 1.
  std::function<void(Riga_Scansione& r, Stato_Riga_DMA& s)> Giorni_Pensione;
  // The description of a pay structure.
  std::function<QString(const QString& struttura)> Descrizione_Struttura;
};

Letture_Importi_DMA Letture_Voved(platform::Ambiente& ambiente, const returns::monthly::Stato_Letture& stato,
                                  const returns::monthly::Scelte_Periodi_Tfr& periodi,
                                  returns::monthly::Mostra_Cococo cococo);

// How the point leaves a row.
enum class Esito_Importi_DMA {
  Prosegue,         // its records follow (Scrivi_Record_DMA)
  Salta,            // no contributions: no question, no record
  Solo_V1_Da_Note,  // a quadro V1 structure: its whole amounts go on one quadro V1 from pay notes
};

// True when `struttura` is one of the quadro V1 structures of the run.
bool Struttura_Su_V1(const Scelte_Importi_DMA& scelte, const QString& struttura);

// True when the amounts carry contributions: the row is kept on them.
bool Con_Contributi(const Importi_Riga& P);

Esito_Importi_DMA Completa_Importi_DMA(platform::Host& host, const Scelte_Importi_DMA& scelte,
                                       const Letture_Importi_DMA& letture, Riga_Scansione& r,
                                       Stato_Riga_DMA& s);

}  // namespace returns::dma
