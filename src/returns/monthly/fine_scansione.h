#pragma once

// The end of a monthly-returns scan: the last employee's returns, the totals block, the XML files
// closed, the final DMA file, the page-end notes, the payment slips of quadro Z2, the DM10/M files
// and the individual UniEmens listing.

#include "returns/monthly/denuncia_emens.h"
#include "returns/monthly/denunce_dipendente.h"
#include "returns/monthly/scansione.h"
#include "returns/monthly/totali_elenco.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

struct Azioni_Fine {
  // The final DMA file of the month: false when it was not completed (the run stops); `Z2` the
  // payment slips for their sheet.
  std::function<bool(QString& Z2)> Genera_File_Definitivo_DMA;
  std::function<void(const QString& Z2)> Stampa_Righe_Distinte_Z2;
  // The DM10/M files: false when the person gave up writing them.
  std::function<bool()> Scrivi_Files_DM10;
  std::function<void(const QString& testo)> Pannello;
  // The review of the totals and the DMA employee totals line.
  Azioni_Totali Totali;
};

// What the end took of the run: the returns of the employees (EMENS and UniEMens runs), the rows of
// the individual listing, the pass of a "UniEMens-Dma2" run.
struct Dati_Fine {
  Denunce_Dipendenti* Denunce = nullptr;
  Vettori_Emens* Emens = nullptr;
  const QList<Riga_Elenco_UniEmens>* Elenco_Righe = nullptr;
  bool Da_Log = false;
};

// False when the run must stop: a file the person gave up writing or a final DMA file not
// completed; the remaining steps are then skipped.
bool Fine_Scansione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                    Totali_Elenco& totali, const Esito_Scansione& scansione, const Dati_Fine& dati,
                    const Azioni_Fine& azioni);

// The four legend lines of the individual UniEmens listing.
const QStringList& Legenda_UniemensInd();

}  // namespace returns::monthly
