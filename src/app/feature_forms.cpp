#include "app/feature_forms.h"

#include "prints/staff/qvdistdi.h"
#include "shell/menu.h"

namespace app {

void registerFeatureForms(shell::Menu_Principale& menu) {
  menu.Registra_Form(QStringLiteral("QVDISTDI"), [](platform::Ambiente& ambiente, const QString&) {
    return std::make_unique<prints::staff::QVDISTDI>(ambiente);
  });
}

}  // namespace app
