#pragma once

// The category totals of the inventory print: quantity and value with VAT per inventory (1 to 20),
// state (1 not passed on, 2 passed on or unloaded) and category row (1 to 20).

#include <QString>

#include <array>

namespace prints::inventory {

class Totali_Categorie {
 public:
  static constexpr int Inventari = 20;
  static constexpr int Stati = 2;
  static constexpr int Righe = 20;

  // Every total back to 0, as at the start of a run.
  void azzera();
  // Adds an item of inventory `quale` ("01" to "20"), state `scSn` ("N": row 1 of the states, any
  // other: row 2), category row `riga` (1 to 20): its quantity and its quantity times `valoreIva`.
  // The quantity total stays a whole number (each sum rounded). False, and nothing added, for an
  // inventory code outside 1 to 20 or a row outside 1 to 20.
  bool aggiungi(const QString& quale, const QString& scSn, int riga, double quantita, double valoreIva);

  long long quantita(int inventario, int stato, int riga) const;
  double valore(int inventario, int stato, int riga) const;

 private:
  static std::size_t indice(int inventario, int stato, int riga);
  std::array<long long, Inventari * Stati * Righe> quantita_{};
  std::array<double, Inventari * Stati * Righe> valore_{};
};

}  // namespace prints::inventory
