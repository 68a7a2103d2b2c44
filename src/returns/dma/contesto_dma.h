#pragma once

// What the DMA path of one run shares between the final file, its mirror in VOVED, the UniEmens
// list and the control listing: one bundle the run fills once, handed to every operation.

#include "returns/dma/chiavi_dma.h"
#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/scelte_elenco.h"
#include "returns/monthly/totali_elenco.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {
class Scrittore_Emens;
}

namespace returns::dma {

struct Contesto_DMA {
  platform::Ambiente& ambiente;
  // The writers' run: the institute, the year, the month ("13" in a whole-year summary), the codes.
  Corsa_DMA& corsa;
  // The listing: the window's choices (Riepilogo, Riga_Sep, Br, Titolo ...) and its state (header
  // lines, Cr, PrRiga).
  const Scelte_Elenco& scelte;
  Stato_Elenco& stato;
  // The run's totals; Totali_DM10 holds the DMA progressive totals.
  monthly::Totali_Elenco& totali;

  QString Path_Files;   // the output root as the settings write it ("C:\EXPORT\")
  bool Da_Log = false;  // "Riepilogo da File di Log"
  // The arrears lists of the year's parameters (10 structure codes of 4 characters each).
  QString Arretrati_Anno_Prima;
  QString Arretrati_Due_Anni_Prima;
  // The reason of variation of a past-period return (Tp_Var as its option gives it).
  int TpV = 0;
  // The CUD section of a whole-year summary ("Aggiorna CUD Dipendenti", Mese_Cud).
  monthly::Contesto_Cud Cud;
  QString Mese_Cud;
  // The UniEmens writer of the DMA pass of a "UniEMens-Dma2" run; null in a "Dma1" run.
  monthly::Scrittore_Emens* UniEmens = nullptr;
  // Set by the generation when a record of the log holds a quadro E1 module: the run prints the
  // quadro E1 sheet even when the month was built only from an existing log.
  bool Moduli_E1 = false;
};

// The month of the run as its files name it: 1 to 12, 13 in a whole-year summary.
int Mese_DMA(const Contesto_DMA& c);

// The month's log ("DMA\TMP\DMA_MM_YYYY.LOG") and final file ("DMA\DMA_MM_YYYY.TXT"), as the
// settings write paths.
QString Nome_Log(const Contesto_DMA& c);
QString Nome_File_DMA(const Contesto_DMA& c);

}  // namespace returns::dma
