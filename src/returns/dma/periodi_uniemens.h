#pragma once

// The DMA of one employee written a second time, inside the month's UniEmens file: one period
// element (ListaPosPA) per module of his quadro E0 or V1, with its service data, part-time data and
// one contribution block per fund, then one supplementary-pension element per module of quadro E1.

#include <QString>

namespace platform {
class Host;
}

namespace returns::monthly {
class Righe_Xml;
}

namespace returns::dma {

// The kinds of value Leggi_Campo_Quadro gives.
inline constexpr int Valore_Come_Letto = 0;  // as found; empty when absent
inline constexpr int Valore_Millesimi = 1;   // the number (decimal comma) times 1000, whole
inline constexpr int Valore_O_Zero = 2;      // as found; "0" when absent or empty
inline constexpr int Valore_Data_Iso = 6;    // ddmmyyyy as yyyy-mm-dd

// Field `Campo` (3 characters) of module `Modulo` of quadro `Quadro` in the record text `R_Dm`: the
// 16 characters after the first occurrence of its code, trimmed, converted by `Tipo`. A kind-1
// value that is no number leaves `Valore` as found and throws platform::Errore (13).
void Leggi_Campo_Quadro(const QString& Quadro, int Modulo, const QString& Campo, int Tipo,
                        const QString& R_Dm, QString& Valore);

// The period and pension-fund elements of record text `R_Dm` (its first two characters name the
// quadro of its periods), appended to `file`. `TpV` is the reason of variation of a past-period
// return. A failing line is told (critical icon, `Titolo`) and the writing goes on with the next.
void Scrivi_Files_DMA_Periodi_Nel_Mese(platform::Host& host, const QString& Titolo, int TpV,
                                       const QString& cod_dip, const QString& R_Dm, monthly::Righe_Xml& file);

}  // namespace returns::dma
