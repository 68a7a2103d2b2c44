#include "output/conversione_xlsx.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

namespace {

// The lines of a TAB print to a file: `righe` lines of ten columns (codes with leading zeros, names
// with letters beyond Windows-1252, amounts with a decimal comma, whole numbers, dates, an empty
// column), each closed by the separator, under a line of column titles.
QStringList righeTab(int righe) {
  QStringList testo;
  testo.reserve(righe + 1);
  testo << QStringLiteral("Codice\tCognome\tNome\tImporto\tGiorni\tData\tVuota\tClasse\tRitenuta\tNota\t");
  for (int r = 0; r < righe; ++r) {
    const int giorno = 1 + r % 28;
    const int mese = 1 + r % 12;
    testo << QStringLiteral(
                 "%1\t\u0218TEF\u0102NESCU%2\tMARIO\t%3.%4,%5\t%6\t%7/%8/19%9\t\tA%10\t-%11,50\tNOTA %12\t")
                 .arg(r, 8, 10, QLatin1Char('0'))
                 .arg(r % 977)
                 .arg(1 + r % 97)
                 .arg(r % 1000, 3, 10, QLatin1Char('0'))
                 .arg(r % 100, 2, 10, QLatin1Char('0'))
                 .arg(r % 40)
                 .arg(giorno, 2, 10, QLatin1Char('0'))
                 .arg(mese, 2, 10, QLatin1Char('0'))
                 .arg(50 + r % 50)
                 .arg(r % 9)
                 .arg(r % 300)
                 .arg(r);
  }
  return testo;
}

// The workbook made from a TAB print of 10,000, 50,000 and 100,000 lines, the kinds of half its
// columns given by the print and the others found from their values: the time should grow with the
// lines (the same per line) and stay below 5 s for 100,000.
void ConversioneTabXlsx(benchmark::State& state) {
  using output::Tipo_Colonna;
  const int righe = int(state.range(0));
  QTemporaryDir dir;
  const QString xlsx = dir.filePath(QStringLiteral("stampa.xlsx"));
  const QList<Tipo_Colonna> tipi{Tipo_Colonna::Testo, Tipo_Colonna::Testo, Tipo_Colonna::Testo,
                                 Tipo_Colonna::Numero, Tipo_Colonna::Numero};
  double ms = 0;
  for (auto _ : state) {
    const QStringList testo = righeTab(righe);
    QElapsedTimer t;
    t.start();
    try {
      output::Scrive_Cartella_Da_Righe(testo, tipi, xlsx);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    const double questa = double(t.nsecsElapsed()) / 1e6;
    ms += questa;
    state.SetIterationTime(questa / 1e3);
  }
  ms /= double(state.iterations());
  state.counters["righe"] = righe;
  state.counters["ms"] = ms;
  state.counters["us_per_riga"] = ms * 1e3 / righe;
  state.counters["xlsx_kb"] = double(QFileInfo(xlsx).size()) / 1024.0;
  std::printf(
      "Conversione TAB -> xlsx, %d righe di 10 colonne: %.0f ms, %.1f us per riga (obiettivo < 5000 ms a "
      "100.000 righe)\n",
      righe, ms, ms * 1e3 / righe);
}
BENCHMARK(ConversioneTabXlsx)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
