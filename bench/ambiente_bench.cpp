#include "support/ambiente_prova.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <typeindex>
#include <unordered_map>

namespace {

// Module states of a context in use: the lookups take turns among eight types.
template <int N>
struct StatoBanco {
  long valore = N;
};

template <int... N>
long leggiStati(platform::Ambiente& ambiente, std::integer_sequence<int, N...>) {
  return (ambiente.stato<StatoBanco<N>>().valore + ...);
}

// The lookup of a module's state, eight types in turn (`Ambiente::stato`): the time given is for
// eight lookups.
void StatoAmbiente(benchmark::State& state) {
  support::AmbienteProva prova;
  platform::Ambiente& ambiente = prova.ambiente();
  for (auto _ : state) benchmark::DoNotOptimize(leggiStati(ambiente, std::make_integer_sequence<int, 8>()));
}
BENCHMARK(StatoAmbiente);

// For comparison, the same eight lookups in a map keyed by the type, as the context kept its states
// before.
template <int... N>
long leggiMappa(std::unordered_map<std::type_index, std::shared_ptr<void>>& stati, std::integer_sequence<int, N...>) {
  const auto uno = [&stati]<int M>(StatoBanco<M>*) {
    auto& slot = stati[std::type_index(typeid(StatoBanco<M>))];
    if (!slot) slot = std::make_shared<StatoBanco<M>>();
    return static_cast<StatoBanco<M>*>(slot.get())->valore;
  };
  return (uno(static_cast<StatoBanco<N>*>(nullptr)) + ...);
}

void StatoMappaPerTipo(benchmark::State& state) {
  std::unordered_map<std::type_index, std::shared_ptr<void>> stati;
  for (auto _ : state) benchmark::DoNotOptimize(leggiMappa(stati, std::make_integer_sequence<int, 8>()));
}
BENCHMARK(StatoMappaPerTipo);

}  // namespace
