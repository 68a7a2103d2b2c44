#include "banco_stampa.h"
#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>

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

// The rows of `sql` read by a plain loop over the SQLite C API on a connection of its own, every
// column as text: the floor of any read of those rows.
qint64 Lettura_Sqlite(const QString& file, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return -1;
  }
  sqlite3_stmt* stmt = nullptr;
  qint64 righe = 0;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    const int colonne = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int i = 0; i < colonne; ++i) benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
      ++righe;
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return righe;
}

// 379,800 punch-like rows of eight text columns, written straight by SQLite.
void Genera_Righe_Testo(const QString& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE banco_righe (a varchar(10), b varchar(10), c varchar(10), d varchar(10), "
               "e varchar(10), f varchar(10), g varchar(10), h varchar(10));"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 379800) "
               "INSERT INTO banco_righe SELECT printf('B%05d', i / 1266), printf('2025%04d', i % 1266), "
               "printf('%02d:%02d', i % 24, i % 60), CASE i % 3 WHEN 0 THEN '1' ELSE '0' END, '0000', "
               "printf('%d', i), 'x', NULL FROM n;",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The same query read through the database layer (every field as text, by name, as the reports
// read) and by the plain loop above, in the same run; the best of the rounds of each.
// Arg 0: the staff of a large generated school; arg 1: 379,800 rows of eight text columns.
// The aim: the layer within three times the plain loop.
void LetturaRighe(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("voved.db"));
  const bool testo = state.range(0) == 1;
  if (testo) Genera_Righe_Testo(file);
  platform::db::Connessione c;
  c.open({platform::db::Backend::Sqlite, file, {}, {}, {}});
  if (!testo) {
    voved::OpzioniDemo opzioni;
    opzioni.scala = 90;
    voved::creaDatabaseDemo(c, opzioni);
  }
  const char* sql = testo ? "SELECT * FROM banco_righe" : "SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn";
  double nsStrato = std::numeric_limits<double>::max();
  double nsSqlite = std::numeric_limits<double>::max();
  qint64 righe = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    righe = bench::Lettura_Semplice(c, QString::fromLatin1(sql));
    nsStrato = std::min(nsStrato, double(t.nsecsElapsed()));
    t.restart();
    benchmark::DoNotOptimize(Lettura_Sqlite(file, sql));
    nsSqlite = std::min(nsSqlite, double(t.nsecsElapsed()));
  }
  state.counters["righe"] = double(righe);
  state.counters["strato_ms"] = nsStrato / 1e6;
  state.counters["sqlite_ms"] = nsSqlite / 1e6;
  state.counters["rapporto"] = nsStrato / nsSqlite;
  std::printf("Lettura di %lld righe (%s): strato %.0f ms, SQLite %.0f ms, rapporto %.2f (obiettivo: 3)\n",
              righe, sql, nsStrato / 1e6, nsSqlite / 1e6, nsStrato / nsSqlite);
}
BENCHMARK(LetturaRighe)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
