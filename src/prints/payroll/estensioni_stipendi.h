#pragma once

#include <QString>

#include <functional>

namespace prints::payroll {

class QVSTSTST;

// The parts of the payroll print window that come with their own modules: the section pickers, the
// widths dialog and the run. A button whose part is missing stays disabled.
struct Estensioni_QVSTSTST {
  // Each shows its dialog modally over the window; the dialog talks to it through its print arrays.
  std::function<void(QVSTSTST&)> Ritenute;
  std::function<void(QVSTSTST&)> VociRetr;
  std::function<void(QVSTSTST&)> Periodi;
  std::function<void(QVSTSTST&)> DetTfr;
  std::function<void(QVSTSTST&)> ParStSt;
  // The contract-arrears parameters.
  std::function<void(QVSTSTST&)> ParCnl03;

  // The builders of the withholding and detail sections of one pay summary: each appends its cells
  // to the line (the detail sections print the summary's rows themselves, the first beginning with
  // the line; when they print nothing they take the summary back from PrRiga and empty the line).
  std::function<void(QVSTSTST&, QString& riga)> RigaDiStampa_da_Ritenute;
  std::function<void(QVSTSTST&, QString& riga)> RigaDiStampa_da_Parziali;
  std::function<void(QVSTSTST&, QString& riga)> RigaDiStampa_da_Periodi;
  std::function<void(QVSTSTST&, QString& riga)> RigaDiStampa_da_TFR;
  // Their totals cells (the salary items print their totals lines themselves).
  std::function<void(QVSTSTST&, QString& riga)> Totali_da_Ritenute;
  std::function<void(QVSTSTST&, QString& riga)> Totali_da_Parziali;
  std::function<void(QVSTSTST&, QString& riga)> Totali_da_TFR;
  // The arrears of the current salary-item row (`voci`) of the pay summary `Gen`: the days, the
  // arrears and their reduction, all 0 when the row has none.
  std::function<void(QVSTSTST&, float& Tot_Gg, double& Tot_Arr, double& Tot_Rid)> Calcola_Conguaglio;
  // Empties the totals of those sections at the start of a pass.
  std::function<void(QVSTSTST&)> Azzera_Totali;
  // The 2007 correction of the current pay summary.
  std::function<void(QVSTSTST&)> Aggiorna_Detrazioni_2007;
};

// What the window gets when it is opened from the menu.
Estensioni_QVSTSTST Estensioni_Predefinite();

}  // namespace prints::payroll
