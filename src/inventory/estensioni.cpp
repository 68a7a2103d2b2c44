/*
 * Whether a job is offered rests on its hooks being filled; none is called here, so what
 * `Verifica_Esistenza_file` or the others would answer plays no part.
 */
#include "inventory/estensioni.h"

namespace inventory {

bool Lavoro_Disponibile(const Estensioni_QVMASTIN& e, Lavoro_Inventario lavoro) {
  switch (lavoro) {
    case Lavoro_Inventario::Stampa:
      return true;
    case Lavoro_Inventario::Duplica:
      return e.Duplica_Genera_Inventario && e.R_W_Contatore;
    case Lavoro_Inventario::Rimuovi:
      return e.Rimuovi_Inventario && e.R_W_Contatore;
    case Lavoro_Inventario::Genera:
      return e.Duplica_Genera_Inventario && e.R_W_Contatore && e.Verifica_Tb_mag_riv_brondal;
    case Lavoro_Inventario::Importa:
      return e.Importa_Inventario && e.Verifica_Esistenza_file && e.R_W_Contatore;
    case Lavoro_Inventario::Esporta:
      // Unlike the import, the export needs no counter hook.
      return e.Esporta_Inventario && e.Verifica_Esistenza_file;
  }
  return false;
}

}  // namespace inventory
