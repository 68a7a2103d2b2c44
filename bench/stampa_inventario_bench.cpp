#include "banco_stampa.h"

#include "prints/inventory/qvmastin.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class HostInventario : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int, const QString&) override { return platform::mb::Ok; }
};

// The two built-in definitions with the summary, every school and inventory to the preview, against a
// plain read of the same rows in the same process. The aim for both is at most 2.
void StampaInventario(benchmark::State& state) {
  HostInventario host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  bench::Genera_Inventario(c, int(state.range(1)));
  state.counters["beni"] = double(state.range(1));

  auto owned = std::make_unique<prints::inventory::QVMASTIN>(ambiente);
  prints::inventory::QVMASTIN& form = *owned;
  host.showForm(std::move(owned));
  form.Stampa_Sel.choose(int(state.range(0)));
  form.Scuola_Sel(0).setListIndex(form.Scuola_Sel(0).listCount() - 1);
  form.Inv_Sel(0).setListIndex(-1);
  form.St_Riepilogo.setValue(1);
  form.dstampa(1).click();

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_mag_inv WHERE fs_inv_carscar = 'E' ORDER BY fn_inv_num")));
      },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  std::printf(
      "Stampa inventario, definizione %d: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= "
      "2)\n",
      int(state.range(0)) + 1, tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(StampaInventario)
    ->Args({0, 50000})
    ->Args({1, 50000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
