#include "prints/budget/estensioni_bilancio.h"

namespace prints::budget {

Estensioni_QVBISTMA Estensioni_Predefinite() {
  return {};
}

}  // namespace prints::budget
