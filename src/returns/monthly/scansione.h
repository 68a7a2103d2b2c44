#pragma once

// The payroll scan of a monthly-returns run: the month's (or the year's) payroll rows of VOVED in
// the order of the job, those the window's selections keep, grouped by employee, with the skip
// rules of each job and the piloted question, each kept row handed to the branch of its job.

#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/filtro_cedolini.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/righe_cedolino.h"
#include "returns/monthly/scelte_elenco.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The DMA path's working data of a row, from its amounts to its records; every row starts empty.
struct Dati_Riga_DMA {
  Importi_Riga P_n{};                 // the part of the row's amounts paid through pay notes
  Importi_Riga Pru{};                 // what the quadri have given to the periods so far
  std::array<QString, 21> Serv{};     // period 0: the service periods; 1 to 20: the severance-pay details
  std::array<double, 21> Serv_Ret{};  // the pay of each period
  QString Mese_Pr;                    // the extra period: a service period of an earlier month, or empty
  int Det_sn = 0;                     // the period source: 0 periods 1 to 20, else period 0
  int Ril_Da_Note = 0;                // 1: the notes amounts end the row as a quadro V1
};

// How the DMA amounts leave a row: its records follow, it is passed over, it has been written
// whole as its quadro V1, or the run stops.
enum class Esito_Riga_DMA { Prosegue, Salta, Scritta, Ferma };

// A kept payroll row as the branches receive it.
struct Riga_Scansione {
  Riga_Cedolino riga;
  Colonne_Inps inps;
  // The row's withholding amounts and its INPS liquidation code (Leggi_Ritenute).
  Importi_Riga Pro{};
  QString Cod_Liq;
  // The school order of the service (fs_rst_os).
  QString Ordine_Scuola;
  // The employee's surname and name.
  QString Etichetta;
  // The DMA path's working data of the row, made when the DMA branch first asks for it: the other
  // jobs never build its texts for each row.
  Dati_Riga_DMA& Dma() { return dma_ ? *dma_ : dma_.emplace(); }

 private:
  std::optional<Dati_Riga_DMA> dma_;
};

// What the scan takes of the window beside the listing's choices.
struct Scelte_Scansione {
  bool Da_Log = false;   // "Riepilogo da File di Log"
  bool Pilota = false;   // "Seleziona Dipendenti"
  bool Elimina = false;  // "Elimina Denuncia"
  int Ord_x_Stru = 0;    // 1: the DMA reads the rows by pay structure
  QString Denuncia_In_Corso;
  Stato_Letture Letture;  // what the withholding reader takes
};

// The branches of the jobs; a branch a job does not have is left empty.
struct Rami_Scansione {
  // The EMENS and UniEMens returns of the employee whose rows are over (before a row of another).
  std::function<void(const QString& cod_dip)> Fine_Dipendente;
  // The whole-year DMA summary from the logs: the employee summarised last, in and out.
  std::function<void(const Riga_Scansione& r, QString& Dip_Log)> Riepilogo_Da_Log;
  // The DMA amounts of a row, before the piloted question.
  std::function<Esito_Riga_DMA(Riga_Scansione& r)> Importi_DMA;
  // The listing line of a row (jobs but the DMA) and the DMA records of a row (false stops the run).
  std::function<void(Riga_Scansione& r, const QString& precedente)> Riga_Elenco;
  std::function<bool(Riga_Scansione& r)> Record_DMA;
  // Asked before each row is read and after each branch: true when the run has to stop (a writer
  // whose file the person gave up); no further row is read.
  std::function<bool()> Ferma;
  // The status panel's text.
  std::function<void(const QString& testo)> Pannello;
};

// How a scan ended: every row read, the person cancelled the piloted question, or the run has to
// stop (a branch stopped it, or `Ferma` said so: the end of the scan is not to run); and the
// employee of the last row listed (or turned into DMA records), whose returns are still to close.
struct Esito_Scansione {
  bool Annullata = false;
  bool Fermata = false;
  QString Dip_Precedente;
};

// Runs the scan. `elenco` is reset (PrRiga, Primst, Cr) at the start; `TpSer` set to 0 for each
// listed row. Every row is read in one ordered query of the year (and month, unless a whole-year
// summary): by employee, or by pay structure for the DM10/M job and a DMA run with `Ord_x_Stru`,
// equal keys ordered by employee, year, month, paying institute and structure. A fault on a row is
// told and the scan goes on with the next.
Esito_Scansione EsaminaRecord(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                              const Scelte_Scansione& opzioni, Stato_Elenco& elenco, int& TpSer,
                              const Rami_Scansione& rami);

// The order of the scan's query.
QString Ordine_Scansione(const Scelte_Elenco& scelte, const Scelte_Scansione& opzioni);

}  // namespace returns::monthly
