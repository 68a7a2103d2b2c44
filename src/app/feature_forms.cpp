#include "app/feature_forms.h"

#include "shell/menu.h"

namespace app {

void registerFeatureForms(shell::Menu_Principale& menu) {
  // Each feature adds its form here as it is built: menu.Registra_Form("QVDISTDI", ...).
  (void)menu;
}

}  // namespace app
