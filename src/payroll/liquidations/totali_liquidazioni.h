#pragma once

#include <QString>

namespace payroll::liquidations {

class QVSTEXLI;

// The totals block of a printed run (modes "X" and "P": the sections of the layout; mode "M": the
// Modello M totals when "Stampa Totali" is ticked), and the general section's cells of it.
void Stampa_Totali_Liquidazioni(QVSTEXLI& f, QString& riga);
void Totali_da_Generale(QVSTEXLI& f, QString& riga);

// The closing block of a printed run (the flow, its variations, the summaries of mode "X" when
// asked for, the print date), and the DM10 rounding of an amount: what takes it up to the next
// euro from 50 cents (1234.56 gives 0.44), else 0.
void Stampa_Fine_Pagina_Liquidazioni(QVSTEXLI& f);
double Arrotondamento_Dm10(double importo);

// ---- Modello M ------------------------------------------------------------------------------------

// The slot (3 to 6, emolument type 1 to 4) of a pay structure: 1 to 3 and 38 to 132 slot 3, 5 and
// 13 slot 4, 18, 197 and 198 slot 5, anything else (a code without leading digits too) slot 6.
int Slot_Mod_M(const QString& struttura);
// A figure of c_modm.txt: plain notation, only the decimals it needs, no 0 before the point
// (1234.5, 1000, .25, -3.1).
QString Figura_C_Modm(double valore);

void Intestazione_Mod_M(QVSTEXLI& f);
// The line of the group of key year + month + category + structure, from slot 1.
void RigaDiStampa_Mod_M(QVSTEXLI& f, const QString& chiave, QString& riga);
// The totals cells, from slot 2.
void Totali_da_Mod_M(QVSTEXLI& f, QString& riga);
// Adds the pay summary in hand to the group, the run and the month of its type (`slot`).
void Aggiorna_Progressivi_Mod_M(QVSTEXLI& f, int slot);
// The rows of one month of c_modm.txt (the first call of a run starts the file anew), and the file
// put in place whole at the end of the run.
void Riga_C_Modm(QVSTEXLI& f, int contatore, const QString& annoMese);
void Chiudi_C_Modm(QVSTEXLI& f);

}  // namespace payroll::liquidations
