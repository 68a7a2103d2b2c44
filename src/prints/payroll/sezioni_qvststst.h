#pragma once

// The section builders of the payroll print window itself: each on the window's own context.

#include "payroll/sezioni_stipendi.h"

#include <vector>

namespace prints::payroll {

using ::payroll::Contesto_Sezioni;

class QVSTSTST;

// The payroll print's own context.
Contesto_Sezioni Contesto_Stipendi(QVSTSTST& f);

// The columns of every chosen withholding for the current pay summary, and the totals cells.
void RigaDiStampa_da_Ritenute(QVSTSTST& f, QString& Riga);
void Totali_da_Ritenute(QVSTSTST& f, QString& Riga);

// The salary-item, service-period and TFR sections (see payroll/sezioni_stipendi.h) on the window's
// context.
void RigaDiStampa_da_Parziali(QVSTSTST& f, QString& Riga);
void Totali_da_Parziali(QVSTSTST& f, QString& Riga);
void RigaDiStampa_da_Periodi(QVSTSTST& f, QString& Riga);
void RigaDiStampa_da_TFR(QVSTSTST& f, QString& Riga);
void Totali_da_TFR(QVSTSTST& f, QString& Riga);

// ---- Contract arrears of the salary-item rows ------------------------------------------------------

// One paid service period as the arrears read it.
struct Periodo_Servizio {
  double giorni = 0.0;
  double ore = 0.0;
  double riferimento = 0.0;  // the hours of a full post
  QString cattedra;          // "N": not on a full post
  QString assenza;           // four characters, "0000" when none
};
// The periods of the current pay summary (TpLet 0: its month) or of its year up to its month not
// yet counted for the cumulative kind TpLet (1 to 3), which are then marked as counted for the
// summary's employee, school and structure.
std::vector<Periodo_Servizio> Leggi_Periodi_Servizio(QVSTSTST& f, int TpLet);
// The arrears of the current salary-item row (`voci`) of the pay summary `Gen`.
void Calcola_Conguaglio(QVSTSTST& f, float& Tot_Gg, double& Tot_Arr, double& Tot_Rid);
// Empties the month marks of the arrears at the start of a pass.
void Azzera_Totali_Dettagli(QVSTSTST& f);

// ---- 2007 correction ------------------------------------------------------------------------------

// Rewrites the five tax fields of the current pay summary, all or none.
void Aggiorna_Detrazioni_2007(QVSTSTST& f);

}  // namespace prints::payroll
