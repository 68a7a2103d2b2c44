/*
 * Fills the hooks of the list window with lambdas that pass the window on to the library's
 * functions; they capture nothing, so the returned object depends on no other.
 */
#include "payroll/central/estensioni_cu.h"

#include "payroll/central/calcoli_stipendi_cu.h"
#include "payroll/central/opzioni_stampa_cu.h"
#include "payroll/central/ricerca_lista_cu.h"
#include "payroll/central/salva_lista_cu.h"

namespace payroll::cedolino_unico {

Estensioni_QVSTGECU Estensioni_Predefinite_QVSTGECU() {
  Estensioni_QVSTGECU e;
  e.Salva = [](QVSTGECU& f) { Salva_Lista_Click(f); };
  e.Ricerca = [](QVSTGECU& f) { Ricerca_Click(f); };
  e.Rimuovi = [](QVSTGECU& f) { Rimuovi_Lista_Click(f); };
  e.Stampa = [](QVSTGECU& f) { Stampa_Click_CU(f); };
  e.Eventi_Stampa = [](QVSTGECU& f) { Eventi_Stampa_CU(f); };
  // `salta` travels by reference, so what the calculation writes reaches the caller.
  e.Calcoli_X_Stipendi = [](QVSTGECU& f, short& salta, const QString& codice) { Calcoli_X_Stipendi(f, salta, codice); };
  return e;
}

}  // namespace payroll::cedolino_unico
