/*
 * Times the SIDI export of a generated inventory against a plain SELECT of the same goods and
 * reports the ratio of the two. The goods are generated once, before the measured loop; each round
 * then times the read, clears the output folder and times the export. The quickest read and the
 * quickest export are kept separately, so they may come from different rounds.
 */
#include "banco_stampa.h"

#include "exchange/inventory/export_sidi.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The SIDI export of one inventory of 33,000 goods against a plain read of the same rows of
// tb_mag_inv in the same run. The aim is at most 2.
void ExportInventarioSidi(benchmark::State& state) {
  bench::HostSiOk host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  bench::Genera_Inventario(c, int(state.range(0)), 1);
  QTemporaryDir dir;
  double lettura = 0, export_ = 0;
  qint32 beni = 0;
  // The best of a few rounds: the machine is shared.
  constexpr int kGiri = 3;
  for (auto _ : state) {
    for (int giro = 0; giro < kGiri; ++giro) {
      QElapsedTimer t;
      t.start();
      // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
      benchmark::DoNotOptimize(bench::Lettura_Semplice(
          c, QStringLiteral("SELECT * FROM tb_mag_inv WHERE fs_inv_carscar = 'E' AND fs_inv_sc = '0001' AND "
                            "fs_inv_quale = '01' ORDER BY fn_inv_num")));
      const double l = double(t.nsecsElapsed()) / 1e6;
      // Round 0 assigns instead of taking the minimum, which would otherwise stay at the initial
      // 0.
      lettura = giro == 0 ? l : std::min(lettura, l);
      // This falls between the two timed stretches, so it costs neither side; each export starts
      // with its target folder absent.
      QDir(dir.path()).removeRecursively();
      exchange::inventory::Selezione_Sidi s;
      s.parametri[exchange::inventory::Cartella] = dir.path() + QStringLiteral("/sidi/");
      s.parametri[exchange::inventory::Cod_Mec_Sc] = QStringLiteral("PGIC81200X");
      s.parametri[exchange::inventory::Cod_Fornit] = QStringLiteral("SX01");
      s.parametri[exchange::inventory::Sep_di_Campo] = QStringLiteral("|");
      s.parametri[exchange::inventory::Anno_di_Gest] = QStringLiteral("2024");
      // School 0001 and inventory 01 must match the WHERE of the plain read, or the two sides
      // would handle different goods.
      s.voceScuola = QStringLiteral("0001");
      s.voceInventario = QStringLiteral("01");
      s.tipo = 0;
      s.escludiBeni = false;
      s.dataStampa = QStringLiteral("15/01/2025");
      t.restart();
      beni = exchange::inventory::Esegui_Export_Sidi(ambiente, s).beni;
      const double e = double(t.nsecsElapsed()) / 1e6;
      export_ = giro == 0 ? e : std::min(export_, e);
    }
  }
  state.counters["lettura_ms"] = lettura;
  state.counters["export_ms"] = export_;
  state.counters["rapporto"] = lettura > 0 ? export_ / lettura : 0;
  state.counters["beni"] = beni;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf("Export inventario SIDI di %d beni: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
              int(beni), export_, lettura, lettura > 0 ? export_ / lettura : 0.0);
}
// The repetition is in the rounds inside the loop, so one iteration is enough; the benchmark's own
// time mixes reads and exports, and the counters are the figures to compare.
BENCHMARK(ExportInventarioSidi)->Arg(33000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
