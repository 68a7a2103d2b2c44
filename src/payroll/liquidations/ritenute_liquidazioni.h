#pragma once

#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/sezioni_stipendi.h"

#include <QString>

#include <optional>

namespace payroll::liquidations {

class QVSTEXLI;

// The columns of one withholding row of the pay summary in hand, by column name.
using Riga_Ritenuta_Liq = payroll::Riga_Ritenuta;

// The row of withholding `id` of the pay summary in hand (the first one found); none when the
// summary has no such row or `id` is empty.
std::optional<Riga_Ritenuta_Liq> Leggi_Riga_Ritenuta(QVSTEXLI& f, const QString& id);
// The same for the summary of key `k` (Chiave_Del_Riepilogo of the summary in hand).
std::optional<Riga_Ritenuta_Liq> Leggi_Riga_Ritenuta(QVSTEXLI& f, const Chiave_Riepilogo& k,
                                                     const QString& id);

// The slot of the SPT amounts that column `campo` of the withholding at list position `posizione`
// fills in mode "P"; 0 none.
int Slot_Spt_Ritenuta(int posizione, int campo);
// The withholding group of the SIDI transcoding of column 2 or 4 at a list position; "" otherwise.
QString Gruppo_Sidi_Ritenuta(int posizione, int campo);

// The hooks of the withholding section: its column titles, the columns of the pay summary in hand
// (with the SIDI and SPT amounts) and the cells of the totals line.
void Titoli_Ritenute_Liquidazioni(QVSTEXLI& f);
void RigaDiStampa_da_Ritenute_Liquidazioni(QVSTEXLI& f, QString& riga);
void Totali_da_Ritenute_Liquidazioni(QVSTEXLI& f, QString& riga);

}  // namespace payroll::liquidations
