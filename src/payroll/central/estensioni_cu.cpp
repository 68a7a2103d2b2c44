#include "payroll/central/estensioni_cu.h"

#include "payroll/central/salva_lista_cu.h"

namespace payroll::cedolino_unico {

Estensioni_QVSTGECU Estensioni_Predefinite_QVSTGECU() {
  Estensioni_QVSTGECU e;
  e.Salva = [](QVSTGECU& f) { Salva_Lista_Click(f); };
  return e;
}

}  // namespace payroll::cedolino_unico
