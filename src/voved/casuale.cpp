/*
 * SplitMix64 pseudo-random draws that all step stato_ through prossimo(), so adding or reordering
 * calls changes later results.
 */
#include "voved/casuale.h"

namespace voved {

std::uint64_t Casuale::prossimo() {
  std::uint64_t z = (stato_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Casuale::intero(int minimo, int massimo) {
  // An empty or reversed range consumes no draw.
  if (massimo <= minimo) return minimo;
  const std::uint64_t ampiezza = std::uint64_t(massimo - minimo) + 1;
  return minimo + int(prossimo() % ampiezza);
}

bool Casuale::probabilita(double p) {
  // The top 53 bits scale into [0, 1), so p = 0 never succeeds and p = 1 always does.
  return double(prossimo() >> 11) * (1.0 / 9007199254740992.0) < p;
}

QDate Casuale::data(const QDate& da, const QDate& a) {
  const qint64 giorni = da.daysTo(a);
  // Both ends are possible; a reversed range yields da.
  return da.addDays(intero(0, int(giorni)));
}

}  // namespace voved
