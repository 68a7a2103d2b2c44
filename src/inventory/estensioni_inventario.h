#pragma once

#include "inventory/estensioni.h"

namespace platform {
class Ambiente;
}  // namespace platform

namespace inventory {

// Fills the hooks of the inventory window that this library provides so far: the check of the
// revaluation table. `ambiente` must outlive the window.
void Aggiungi_Estensioni_Inventario(Estensioni_QVMASTIN& estensioni, platform::Ambiente& ambiente);

}  // namespace inventory
