#pragma once

// The whole-year DMA summary read back from the twelve monthly DMA logs of the year: for each
// employee his records of the year as DMA control lines, summed, and his totals line.

#include "returns/monthly/scrittore_emens.h"
#include "returns/monthly/totali_elenco.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The log of month `mese` (1-12): Path_Files, "DMA\TMP\DMA_", the month, "_", the year, ".LOG".
QString File_Log_Dma(const QString& Path_Files, int mese, const QString& Anno_Sel);

// The twelve logs of a run, read at the first use and kept: nothing writes them during the run.
class Riepilogo_Log {
 public:
  Riepilogo_Log(platform::Ambiente& ambiente, QString Path_Files, QString Anno_Sel, QString Titolo);

  // Prints the records of employee `cod_dip` (the current payroll row's) found in the logs, in the
  // order of the months and, within a month, of the log, summing them into `totali`; then his
  // totals line (through `azioni`, the DMA totals) and clears the totals. `Dip_stampato` becomes
  // `cod_dip` when a record was printed and is left as it was otherwise. False, with nothing
  // printed, once the person gave up reading a log the drive refused or was told that a log is
  // damaged (`ramo` checks the logs, all of them before the first record is printed).
  bool Stampa_Riepilogo_da_File_Log(const Scelte_Elenco& scelte, Stato_Elenco& elenco, Totali_Elenco& totali,
                                    Ramo_DMA& ramo, const QString& cod_dip, QString& Dip_stampato);

 private:
  // False when the person gave up a log the drive refused, or a log is damaged.
  bool leggi(const Ramo_DMA& ramo);

  platform::Ambiente& ambiente_;
  QString pathFiles_;
  QString anno_;
  QString titolo_;
  bool letti_ = false;
  bool annullato_ = false;
  // The lines of each month's log, without their end; an empty list for a missing or empty log.
  std::array<QStringList, 12> righe_{};
};

}  // namespace returns::monthly
