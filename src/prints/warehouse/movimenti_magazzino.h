#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

namespace platform {
class Errore;
}

namespace prints::warehouse {

// The movement type of a movement of tb_mag_movdt: 7 for "R", otherwise the number its type begins
// with (0 when it begins with none).
int Tipo_Movimento_Magazzino(const QString& tipo);

// One movement as the sums read it.
struct Movimento_Magazzino {
  QString data;  // yyyymmdd, empty when Null
  QString tipo;
  QString carscar;  // "E" a load, anything else an unload
  QVariant quantita;
  QVariant importo;
  QVariant iva;
};

// The figures of the current article and the values by movement type of the whole run.
struct Somme_Magazzino {
  // 0 opening stock, 1 loaded quantity (opening stock included), 2 unloaded quantity, 3 net value,
  // 4 gross value.
  std::array<double, 5> Progressivi_Articolo{};
  // By type 0 to 10: 0 the net value, 1 the gross value.
  std::array<std::array<double, 2>, 11> Totali_Carichi{};
  std::array<std::array<double, 2>, 11> Totali_Scarichi{};

  void Azzera_Articolo() { Progressivi_Articolo.fill(0); }
  void Azzera_Tutto();

  // Adds one movement. `DtIn` and `DtFi` are yyyymmdd or empty; a movement without a date is always
  // in the period. A step that cannot be done (a Null quantity or amount, a type beyond 0 to 10)
  // is told to `errore` and left out; the other steps of the movement still count.
  void Somma(const Movimento_Magazzino& m, const QString& DtIn, const QString& DtFi, bool soloCarichi,
             const std::function<void(const platform::Errore&)>& errore);

  // The loads of types 1 to 5 less the unloads of types 1 to 6, net (0) or gross (1).
  double Calcola_Totale(int colonna) const;

  // The current stock: loaded less unloaded quantity.
  double Giacenza() const { return Progressivi_Articolo[1] - Progressivi_Articolo[2]; }
};

// A number as FormattaStringa reads it: "." for the decimals, no exponent, no trailing zeros.
QString Testo_Numero_Magazzino(double valore);

}  // namespace prints::warehouse
