#include "prints/payroll/estensioni_stipendi.h"

#include "prints/payroll/par_st_st.h"
#include "prints/payroll/qvststst.h"

namespace prints::payroll {

Estensioni_QVSTSTST Estensioni_Predefinite() {
  Estensioni_QVSTSTST e;
  e.ParStSt = [](QVSTSTST& f) { Mostra_ParStSt(f.ambiente(), f.Arrays); };
  return e;
}

}  // namespace prints::payroll
