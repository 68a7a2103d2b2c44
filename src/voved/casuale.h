#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

namespace voved {

// A small deterministic generator (splitmix64): the same seed gives the same demo data on every
// machine and library version.
class Casuale {
 public:
  explicit Casuale(std::uint64_t seme) : stato_(seme) {}

  std::uint64_t prossimo();
  // An integer in [minimo, massimo].
  int intero(int minimo, int massimo);
  bool probabilita(double p);
  QDate data(const QDate& da, const QDate& a);
  template <class T>
  const T& scegli(const QList<T>& elenco) {
    return elenco.at(intero(0, int(elenco.size()) - 1));
  }

 private:
  std::uint64_t stato_;
};

}  // namespace voved
