/*
 * Fills the table of callbacks through which the payroll window opens its section dialogs and runs
 * its detail builders. Each entry takes the window by reference at call time, so the returned
 * table holds no window of its own.
 */
#include "prints/payroll/estensioni_stipendi.h"

#include "payroll/par_st_st.h"
#include "prints/payroll/dialoghi_stipendi.h"
#include "prints/payroll/par_cnl_03.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"

namespace prints::payroll {

using ::payroll::Mostra_ParStSt;

Estensioni_QVSTSTST Estensioni_Predefinite() {
  Estensioni_QVSTSTST e;
  e.Ritenute = Mostra_Ritenute;
  e.VociRetr = Mostra_VociRetr;
  e.Periodi = Mostra_Periodi;
  e.DetTfr = Mostra_DetTfr;
  // This dialog takes the environment and the print arrays instead of the window, so a lambda
  // adapts the signature.
  e.ParStSt = [](QVSTSTST& f) { Mostra_ParStSt(f.ambiente(), f.Arrays); };
  e.ParCnl03 = [](QVSTSTST& f) { Mostra_ParCnl03(f.ambiente(), f.Arrays); };
  e.RigaDiStampa_da_Ritenute = RigaDiStampa_da_Ritenute;
  e.Totali_da_Ritenute = Totali_da_Ritenute;
  // The cast fixes one signature, because std::function cannot pick among overloads of a name.
  e.RigaDiStampa_da_Parziali = static_cast<void (*)(QVSTSTST&, QString&)>(RigaDiStampa_da_Parziali);
  e.Totali_da_Parziali = static_cast<void (*)(QVSTSTST&, QString&)>(Totali_da_Parziali);
  e.RigaDiStampa_da_Periodi = static_cast<void (*)(QVSTSTST&, QString&)>(RigaDiStampa_da_Periodi);
  e.RigaDiStampa_da_TFR = static_cast<void (*)(QVSTSTST&, QString&)>(RigaDiStampa_da_TFR);
  e.Totali_da_TFR = static_cast<void (*)(QVSTSTST&, QString&)>(Totali_da_TFR);
  e.Calcola_Conguaglio = Calcola_Conguaglio;
  e.Azzera_Totali = Azzera_Totali_Dettagli;
  e.Aggiorna_Detrazioni_2007 = Aggiorna_Detrazioni_2007;
  return e;
}

}  // namespace prints::payroll
