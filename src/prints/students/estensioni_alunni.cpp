#include "prints/students/estensioni_alunni.h"

namespace prints::students {

Estensioni_QVALSTAL Estensioni_Predefinite() {
  return {};
}

}  // namespace prints::students
