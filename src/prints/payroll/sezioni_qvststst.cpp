/*
 * Passes the print window's section calls on to the builders that work on a Contesto_Sezioni,
 * asking Contesto_Stipendi for the context at each call.
 */
#include "prints/payroll/sezioni_qvststst.h"

#include "prints/payroll/qvststst.h"

namespace prints::payroll {

// The type of the first argument picks the other overload, so this does not call itself.
void RigaDiStampa_da_Parziali(QVSTSTST& f, QString& Riga) {
  RigaDiStampa_da_Parziali(Contesto_Stipendi(f), Riga);
}

void Totali_da_Parziali(QVSTSTST& f, QString& Riga) {
  Totali_da_Parziali(Contesto_Stipendi(f), Riga);
}

void RigaDiStampa_da_Periodi(QVSTSTST& f, QString& Riga) {
  RigaDiStampa_da_Periodi(Contesto_Stipendi(f), Riga);
}

void RigaDiStampa_da_TFR(QVSTSTST& f, QString& Riga) {
  RigaDiStampa_da_TFR(Contesto_Stipendi(f), Riga);
}

void Totali_da_TFR(QVSTSTST& f, QString& Riga) {
  Totali_da_TFR(Contesto_Stipendi(f), Riga);
}

}  // namespace prints::payroll
