#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Reading every staff record of a large generated school, field by field as the reports do.
void LetturaPersonale(benchmark::State& state) {
  QTemporaryDir dir;
  platform::db::Connessione c;
  c.open({platform::db::Backend::Sqlite, dir.filePath(QStringLiteral("voved.db")), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  opzioni.scala = int(state.range(0));
  voved::creaDatabaseDemo(c, opzioni);
  qint64 righe = 0;
  for (auto _ : state) {
    auto rs = c.query(QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn"));
    for (; !rs.eof(); rs.moveNext()) {
      for (int i = 0; i < rs.fieldCount(); ++i) benchmark::DoNotOptimize(rs.text(rs.fieldName(i)));
      ++righe;
    }
  }
  state.SetItemsProcessed(righe);
}
BENCHMARK(LetturaPersonale)->Arg(10)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
