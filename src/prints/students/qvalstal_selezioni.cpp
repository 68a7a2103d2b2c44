// The three selection dialogs of the student report window.

#include "prints/students/qvalstal.h"

namespace prints::students {

void QVALSTAL::mostraSelezione(int dialogo) {
  (void)dialogo;
}

}  // namespace prints::students
