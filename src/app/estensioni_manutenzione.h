#pragma once

#include "inventory/estensioni.h"
#include "inventory/maintenance/duplica_genera.h"

namespace platform {
class Ambiente;
}  // namespace platform

namespace inventory::manutenzione {

// Fills the hooks of the maintenance jobs of the inventory window: "Duplica", "Genera", "Rimuovi",
// "Importa", "Esporta", the file check and the inventory counter. `ambiente` must outlive the window.
void Aggiungi_Estensioni_Manutenzione(inventory::Estensioni_QVMASTIN& estensioni,
                                      platform::Ambiente& ambiente);

// The selections of "Duplica" and "Genera" as the window holds them.
Selezioni_Copia Selezioni_Della_Finestra(prints::inventory::QVMASTIN& f);

}  // namespace inventory::manutenzione
