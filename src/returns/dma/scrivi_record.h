#pragma once

// The second of the scan's two DMA points: the records of a kept payroll row (its theoretical pay,
// its periods counted and split, the pension-fund modules asked in Int_Qua, the quadro V1 of an
// earlier month and the one of the pay notes), each stored in the month's DMA log.

#include "returns/dma/completa_importi.h"
#include "returns/dma/int_qua.h"
#include "returns/dma/quadri_e0.h"

#include <functional>

namespace returns::dma {

// What the point takes of the window.
struct Scelte_Record_DMA {
  bool Riepilogo = false;     // "Riepilogo Intero Anno"
  bool Cambia_Segno = false;  // "Storno delle retribuzioni"
  QString Anno_Ril;
  QString Mese_Ril;
};

// The units the point calls. `Unita_Voved` gives the program's; a test gives its own.
struct Unita_Record_DMA {
  // The quadro builders: E0 (quadro V1 while Tq is "V1") and E1.
  std::function<void(Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, double Retr,
                     Importi_Riga& Pro, Importi_Riga& Pru, double Tot_Ore, QString& Rdma)>
      Quadro_E0;
  std::function<void(Stato_Quadri& q, int Nr, int Ndet, const QString& Riga_Ser, Importi_Riga& Pro,
                     Importi_Riga& Pru, double Tot_Ore, QString& Rdma)>
      Quadro_E1;
  // The pension-fund period records typed in Int_Qua, as the dialog leaves them.
  std::function<void(int Nr, const QString& Periodi, Stato_Quadri& q, Importi_Riga& Pro, Importi_Riga& Pru,
                     int& Moduli, QString& Rdma)>
      Moduli_E1;
  // Counts a period into the row's days, rows and hours (`Giorni_Pagati` the ceiling); a period
  // left without days comes back empty and is not counted.
  std::function<void(QString& Riga_Ser, int& Det, int& gg, double& Ore, double Giorni_Pagati)>
      Calcola_Tot_Ore;
  // Stores a record text in the month's log under the structure, the employee, the quadro (`Tq`)
  // and the payroll row's month. False stops the run (the writer has told why).
  std::function<bool(const QString& struttura, const QString& dipendente, const QString& record,
                     const QString& Tq, const QString& mese)>
      Scrivi_Log;
  // The dialogs: the period of the pay notes (caller code 4) and the pension-fund periods.
  returns::monthly::Mostra_Cococo Cococo;
  std::function<void(Scambio_Int_Qua& scambio)> Int_Qua;
  // The theoretical pay of the row's qualification in the row's month.
  std::function<double(const Riga_Scansione& r)> Retribuzione_Teorica;
  // The description of a pay structure.
  std::function<QString(const QString& struttura)> Descrizione_Struttura;
};

// The program's units around the two the log's unit gives: the period count and the log store.
using Calcola_Tot_Ore_Fn =
    std::function<void(QString& Riga_Ser, int& Det, int& gg, double& Ore, double Giorni_Pagati)>;
using Scrivi_Log_Fn = std::function<bool(const QString& struttura, const QString& dipendente,
                                         const QString& record, const QString& Tq, const QString& mese)>;
// The store of a run's log, for Unita_Voved.
class Log_DMA;
Scrivi_Log_Fn Scrivi_Su_Log(Log_DMA& log);
Unita_Record_DMA Unita_Voved(platform::Ambiente& ambiente, const returns::monthly::Stato_Letture& stato,
                             Calcola_Tot_Ore_Fn calcola, Scrivi_Log_Fn scriviLog,
                             returns::monthly::Mostra_Cococo cococo);

// The row's records after its amounts (Completa_Importi_DMA gave Prosegue): false when the run is to
// stop. `PrRiga` grows by one for each quadro V1 added.
bool Scrivi_Record_DMA(platform::Host& host, const Scelte_Record_DMA& scelte, const Unita_Record_DMA& unita,
                       Stato_Quadri& quadri, Riga_Scansione& r, Stato_Riga_DMA& s, int& PrRiga);

// The quadro V1 of the pay notes (also the whole row of a quadro V1 structure): false when the run
// is to stop.
bool Quadro_V1_Da_Note(const Scelte_Record_DMA& scelte, const Unita_Record_DMA& unita, Stato_Quadri& quadri,
                       Riga_Scansione& r, Stato_Riga_DMA& s, int& PrRiga);

}  // namespace returns::dma
