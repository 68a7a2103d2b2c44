#include "banco_stampa.h"

#include "output/frm_video.h"
#include "prints/inventory/qvmastin.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The first inventory print after 2,000 goods were added without a VAT value, which it sets, against
// the print that follows it, which has nothing to set. The aim is at most 2.
void StampaInventarioDopoNuoviBeni(benchmark::State& state) {
  bench::HostSiOk host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int beni = int(state.range(0));
  bench::Genera_Inventario(c, beni, 1);
  state.counters["beni"] = double(beni);

  auto owned = std::make_unique<prints::inventory::QVMASTIN>(ambiente);
  prints::inventory::QVMASTIN& form = *owned;
  host.showForm(std::move(owned));
  form.Stampa_Sel.choose(0);
  form.Scuola_Sel(0).setListIndex(form.Scuola_Sel(0).listCount() - 1);
  form.Inv_Sel(0).setListIndex(-1);
  form.St_Riepilogo.setValue(1);
  form.dstampa(1).click();

  const auto stampa = [&] {
    QElapsedTimer t;
    t.start();
    form.CmdOk.click();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (auto* video = host.findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"))) host.closeForm(*video);
    return ms;
  };
  double prima = 0;
  double seconda = 0;
  for (auto _ : state) {
    // The goods just added: none has its VAT value yet.
    c.execute(QStringLiteral("UPDATE tb_mag_inv SET fn_inv_iva = NULL"));
    prima += stampa();
    seconda += stampa();
  }
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  const double rapporto = seconda > 0 ? prima / seconda : 0;
  state.counters["prima_ms"] = prima / double(state.iterations());
  state.counters["seconda_ms"] = seconda / double(state.iterations());
  state.counters["rapporto"] = rapporto;
  std::printf(
      "Stampa inventario dopo %d beni nuovi: prima %.0f ms, seconda %.0f ms, rapporto %.2f (obiettivo <= "
      "2)\n",
      beni, prima / double(state.iterations()), seconda / double(state.iterations()), rapporto);
}
BENCHMARK(StampaInventarioDopoNuoviBeni)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
