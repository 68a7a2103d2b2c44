#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A long run stored in chunks on a database file, and what letting a waiting workstation in between
// its chunks adds to it when nobody waits: the look at the waiting workstations' file after each
// chunk, timed on its own as many times as the run has chunks (with the file there, as after an
// earlier wait). The aim: the run with it at most 5 % longer than without.
void CorsaABlocchiSenzaAttese(benchmark::State& state) {
  QTemporaryDir dir;
  platform::db::ConnectionSettings s;
  s.sqliteFile = dir.filePath(QStringLiteral("voved.db"));
  platform::db::Connessione c;
  c.open(s);
  c.execute(
      QStringLiteral("CREATE TABLE beni (n integer NOT NULL, descrizione varchar(60), PRIMARY KEY (n))"));
  {
    QFile marker(s.sqliteFile + QStringLiteral("-attesa"));
    marker.open(QIODevice::WriteOnly);
  }
  const int items = int(state.range(0));
  double corsa = 0;
  double guardate = 0;
  int blocchi = 0;
  for (auto _ : state) {
    c.execute(QStringLiteral("DELETE FROM beni"));
    blocchi = 0;
    QElapsedTimer t;
    t.start();
    {
      platform::db::ChunkedTransaction run(c, {{}, {}, [&blocchi] { ++blocchi; }});
      platform::db::Comando insert = c.prepare(QStringLiteral("INSERT INTO beni VALUES (?, ?)"));
      for (int n = 1; n <= items; ++n) {
        platform::db::TransactionScope item(c);
        insert.execute({n, QStringLiteral("Bene numero %1").arg(n)});
        item.commit();
        run.itemDone();
      }
      run.commit();
    }
    corsa += double(t.nsecsElapsed());
    t.restart();
    for (int i = 0; i < blocchi; ++i) c.yieldToWaiting();
    guardate += double(t.nsecsElapsed());
  }
  const double senza = corsa - guardate;
  const double rapporto = senza > 0 ? corsa / senza : 0;
  state.counters["blocchi"] = blocchi;
  state.counters["corsa_ms"] = corsa / 1e6 / double(state.iterations());
  state.counters["attese_ms"] = guardate / 1e6 / double(state.iterations());
  state.counters["rapporto"] = rapporto;
  std::printf(
      "Corsa a blocchi di %d beni (%d blocchi): %.0f ms, di cui guardare chi attende %.3f ms, rapporto "
      "%.4f (obiettivo <= 1.05)\n",
      items, blocchi, corsa / 1e6 / double(state.iterations()), guardate / 1e6 / double(state.iterations()),
      rapporto);
}
BENCHMARK(CorsaABlocchiSenzaAttese)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
