#include "prints/staff/estensioni.h"

namespace prints::staff {

Estensioni_QVDISTDI Estensioni_Predefinite() {
  // The field dialogs and the export register themselves here when they are built.
  return {};
}

}  // namespace prints::staff
