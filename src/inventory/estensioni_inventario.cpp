/*
 * Fills a single hook and leaves the others as they are; the lambda keeps `ambiente` by reference.
 */
#include "inventory/estensioni_inventario.h"

#include "inventory/riv_brondal.h"

namespace inventory {

void Aggiungi_Estensioni_Inventario(Estensioni_QVMASTIN& estensioni, platform::Ambiente& ambiente) {
  estensioni.Verifica_Tb_mag_riv_brondal = [&ambiente](prints::inventory::QVMASTIN&) {
    return Verifica_Tb_mag_riv_brondal(ambiente);
  };
}

}  // namespace inventory
