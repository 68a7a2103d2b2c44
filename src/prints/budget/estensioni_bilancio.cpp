/*
 * Fills the window's hook with Apri_VarBil, so that the dialog's button works.
 */
#include "prints/budget/estensioni_bilancio.h"

#include "prints/budget/varbil.h"

namespace prints::budget {

Estensioni_QVBISTMA Estensioni_Predefinite() {
  return {.VarBil = Apri_VarBil};
}

}  // namespace prints::budget
