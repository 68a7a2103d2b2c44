#include "app/feature_forms.h"

#include "prints/staff/qvdistdi.h"
#include "prints/students/qvalstal.h"
#include "shell/menu.h"

namespace app {

void registerFeatureForms(shell::Menu_Principale& menu) {
  menu.Registra_Form(QStringLiteral("QVDISTDI"), [](platform::Ambiente& ambiente, const QString&) {
    return std::make_unique<prints::staff::QVDISTDI>(ambiente);
  });
  // Student lists ("E") and school documents ("D"): the window keeps the mode of its entry.
  menu.Registra_Form(QStringLiteral("QVALSTAL"), [](platform::Ambiente& ambiente, const QString& modo) {
    return std::make_unique<prints::students::QVALSTAL>(ambiente, modo);
  });
}

}  // namespace app
