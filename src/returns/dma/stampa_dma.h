#pragma once

// The control listing of the DMA return: the page headers of its three sheets (quadri E0-V1,
// quadro E1, quadro Z2), the line of each sheet built from an employee's (or the institute's)
// record string, and the E0/V1 lines of one employee sent through the listing's frame.

#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/scelte_elenco.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

inline constexpr int Foglio_E0_V1 = 0;
inline constexpr int Foglio_E1 = 1;
inline constexpr int Foglio_Z2 = 2;

// The column lists of the sheets, two digits a column.
inline constexpr const char* Campi_Foglio_E0_V1 = "0001020309102627282931323337383940424344";
inline constexpr const char* Campi_Foglio_E1 = "00010304050607080911121415161718192021";
inline constexpr const char* Campi_Foglio_Z2 = "010203040506070817182627282930";

// Fills the header lines and the column list of `foglio`. `Da_Log` is "Riepilogo da File di Log".
// On a text file only the column lines (5 to 8) are filled.
void Prepara_Intestazione_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                              int foglio, bool Da_Log = false);

// The E0-V1 line of row `Nr` (from 1) of `Quadro` ("E0" or "V1"); `Trovata` is 0 when the row has
// no field 01 (the line is then not to be printed).
void Crea_Riga_Di_Stampa_da_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                                const Stato_Elenco& stato, const QString& Stringa, QString& Riga, int Nr,
                                const QString& Quadro, const QString& Anno_Rif, int& Trovata);

// The E1 line of row `Nr`; the name comes from employee `id`. A row without field 001 leaves the
// line as it is and sets `Trovata` to 0.
void Crea_Riga_Di_Stampa_da_FP(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                               const Stato_Elenco& stato, QString id, const QString& Stringa, QString& Riga,
                               int Nr, int& Trovata);

// The Z2 line of payment slip `Nr_Distinta` ("001" first).
void Crea_Riga_Di_Stampa_da_Z2(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                               const Stato_Elenco& stato, const QString& Stringa, QString& Riga,
                               const QString& Nr_Distinta);

// Prints the E0 (`Quadro_Sel` 0) or V1 (any other) lines of one employee record, row by row up to
// the first missing row, with a rule after each when "Stampa riga separazine" is ticked.
void Stampa_Righe_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                      const QString& id, const QString& Stringa, int Quadro_Sel, const QString& Anno_Rif);

}  // namespace returns::dma
