/*
 * Keeps quantities and values in two flat arrays sharing one index, each public access checking
 * its ranges before computing it.
 */
#include "prints/inventory/totali.h"

#include <cmath>

namespace prints::inventory {

void Totali_Categorie::azzera() {
  quantita_.fill(0);
  valore_.fill(0);
}

// Does no range check: row 21 would land on row 1 of the next state. Inventory 2, state 1, row 3
// gives (1 * 2 + 0) * 20 + 2 = 42.
std::size_t Totali_Categorie::indice(int inventario, int stato, int riga) {
  return static_cast<std::size_t>(((inventario - 1) * Stati + (stato - 1)) * Righe + (riga - 1));
}

bool Totali_Categorie::aggiungi(const QString& quale, const QString& scSn, int riga, double quantita,
                                double valoreIva) {
  bool ok = false;
  const int inventario = quale.trimmed().toInt(&ok);
  if (!ok || inventario < 1 || inventario > Inventari || riga < 1 || riga > Righe) return false;
  const int stato = scSn == QLatin1String("N") ? 1 : 2;
  const std::size_t i = indice(inventario, stato, riga);
  // Fractions are lost at each step: two additions of 0.4 leave 0 here, while the value below
  // counts both in full.
  quantita_[i] = std::llround(static_cast<double>(quantita_[i]) + quantita);
  valore_[i] += quantita * valoreIva;
  return true;
}

// An out-of-range request gives 0, just like an empty total.
long long Totali_Categorie::quantita(int inventario, int stato, int riga) const {
  if (inventario < 1 || inventario > Inventari || stato < 1 || stato > Stati || riga < 1 || riga > Righe) return 0;
  return quantita_[indice(inventario, stato, riga)];
}

double Totali_Categorie::valore(int inventario, int stato, int riga) const {
  if (inventario < 1 || inventario > Inventari || stato < 1 || stato > Stati || riga < 1 || riga > Righe) return 0;
  return valore_[indice(inventario, stato, riga)];
}

}  // namespace prints::inventory
