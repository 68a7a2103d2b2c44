#pragma once

// The end of the monthly returns' control listing: the totals lines by service kind (or the DMA
// employee totals), the line of the individual UniEmens listing, and the closing lines with the
// print date and the notes.

#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/cud_inpdap.h"

#include <QString>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The totals of a run as the listing keeps them.
struct Totali_Elenco {
  // By service kind (rows 0 full time, 1 part time, 2 accessory pay, 3 outside staff, 4 the
  // general total built while the totals are printed) and column.
  Tabella_Totali_DM10 Totali_DM10{};
  // "*" at 1 when the user changed a contributions total in the review, at 2 a count of men, at 3 a
  // count of women.
  QString Totali_DM10_Variati = QStringLiteral("   ");
  // "(*)" once a period line was marked for INPS hours that differ from "Ore", "(**)" once for
  // INPS hours 0 on the payroll row.
  std::array<QString, 2> Note_Ore_Inps{};
  // The service kind of the totals line being built (1 to 5), 0 afterwards.
  int TpSer = 0;
};

// What the totals block needs beside the listing: the review of the contributions (shown when
// "Varia Contributi Calcolati" is ticked) and the DMA employee totals line (the Dma1 job).
struct Azioni_Totali {
  std::function<void(Totali_Elenco&)> Mostra_VerDm10;
  std::function<void(const QString& cod_dip, QString& riga)> Prepara_Riga_Totali_da_DMA;
};

// The blank end of a totals line: the cells of "Ore S", "Ca" and "Ore Ri" with their separators.
QString Coda_Riga_Totali(const QString& Br);

// Prints a totals line and the rule line under it, with a new page when the page is full (never
// on a file); the line is not padded.
void Stampa_Riga_Totali(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                        const QString& riga);

// Appends to `riga` the cells of the DM10 totals line of kind `totali.TpSer` (1 to 5). A cell
// whose value fails is told and left blank.
void Prepara_Riga_Totali_DM10(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Totali_Elenco& totali,
                              QString& riga);

// The totals block: the rule line (unless every record has its own), then on the Dma1 job the
// employee's DMA totals line, on the others the review when asked and the lines "TOTALE GENERALE"
// down to "Totale da Servizio Tempo Pieno" ("Totale Estranei Amministraz." is built and counted
// but not printed on the DM10/M job). `riga` holds the last line built.
void Stampa_Totali(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                   Totali_Elenco& totali, const Azioni_Totali& azioni, const QString& cod_dip, QString& riga);

// One line of the individual UniEmens listing: number, name, the 1995 flag ("0"/"1"; shown after
// 2014 only), qualification, weekly pattern and one cell per day of the month ("X" a blank cell).
void Stampa_Riga_UniemensInd(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                             int numero, const QString& cod_dip, const QString& qualifica,
                             const QString& settimana, const QString& mese, const QString& flag);

// The closing lines: the print (or execution) date, the legend of the DMA or the notes of the
// INPS-hours marks, and the note of the totals the user changed.
void Stampa_Fine_Pagina(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                        const Totali_Elenco& totali);

}  // namespace returns::monthly
