#include "banco_stampa.h"

#include "output/dispositivo.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The preview device alone: 690,000 lines of a salary items listing (as many as the salary items
// print writes), each written as one record of the preview file, on the smallest demo school. The
// lines take turns from a page of 66, some with accented letters and the euro sign.
void DispositivoVideo(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  QStringList pagina;
  for (int i = 0; i < output::Righe_Pagina_Video; ++i) {
    QString riga = QStringLiteral("%1 ROSSI MARIO%2 |0100|STIPENDIO TABELLARE   |%3|      1.234,56|        12,00|")
                       .arg(i + 1, 6, 10, QLatin1Char('0'))
                       .arg(i % 7 == 0 ? QStringLiteral(" NICOLÒ") : QString())
                       .arg(i % 11 == 0 ? QStringLiteral("€") : QStringLiteral(" "));
    if (i % 5 == 0) riga += QStringLiteral("   ");
    pagina.append(riga.leftJustified(i % 3 == 0 ? 100 : 128));
  }
  constexpr int kRighe = 690000;
  const QString separatore = QStringLiteral("|");
  double ns = 0;
  for (auto _ : state) {
    output::Stato_Dispositivo& s = output::dispositivo(ambiente);
    s.Tipo_Dispositivo = output::Dispositivo_Video;
    int risposta = 0;
    if (output::Init_Dispositivo(ambiente, 132, risposta, {}) != 0) {
      state.SkipWithError("anteprima non aperta");
      return;
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRighe; ++i) output::Scrive_Riga_Dispositivo(ambiente, separatore, pagina.at(i % pagina.size()));
    ns += double(t.nsecsElapsed());
    state.PauseTiming();
    s.File_Video->close();
    s.File_Video.reset();
    s.Num_File_Stampa = 0;
    state.ResumeTiming();
  }
  const double ms = ns / 1e6 / double(state.iterations());
  state.counters["scrittura_ms"] = ms;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf("Dispositivo video: %d righe in %.0f ms, %.0f ns la riga\n", kRighe, ms, ms * 1e6 / kRighe);
}
BENCHMARK(DispositivoVideo)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
