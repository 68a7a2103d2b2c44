#include "payroll/liquidations/estensioni.h"

namespace payroll::liquidations {

Estensioni_QVSTEXLI Estensioni_Predefinite() {
  return {};
}

}  // namespace payroll::liquidations
