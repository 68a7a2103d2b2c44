#pragma once

#include "payroll/sezioni_stipendi.h"

#include <QString>

namespace payroll::liquidations {

class QVSTEXLI;

// The detail sections of the prospect are the payroll print's: this is what they are given of the
// liquidation window (its run state, layouts, page engine and totals).
payroll::Contesto_Sezioni Contesto_Liquidazioni(QVSTEXLI& f);

// The hooks of the three detail sections: the lines of the pay summary in hand, and the cells of
// the totals line (the salary-item section prints the totals line and its own lines under it).
void RigaDiStampa_da_Parziali_Liquidazioni(QVSTEXLI& f, QString& riga);
void Totali_da_Parziali_Liquidazioni(QVSTEXLI& f, QString& riga);
void RigaDiStampa_da_Periodi_Liquidazioni(QVSTEXLI& f, QString& riga);
void RigaDiStampa_da_TFR_Liquidazioni(QVSTEXLI& f, QString& riga);
void Totali_da_TFR_Liquidazioni(QVSTEXLI& f, QString& riga);

}  // namespace payroll::liquidations
