// A command file of 10,000 INSERT lines through the SQL command tool's runner (answered Yes at the
// end), against the same statements executed in one transaction, in the same process.

#include "banco_stampa.h"

#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"
#include "tools/sql_commands/qvcmdsql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

void ComandiSql10000(benchmark::State& state) {
  support::AmbienteProva prova;
  // Yes to the question on keeping the changes, OK to the end message.
  prova.host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    const int pulsanti = m.style & 0xF;
    return pulsanti == platform::mb::YesNo || pulsanti == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                     : platform::mb::Ok;
  });
  const QString cartella = bench::Cartella_Comandi_Sql(prova);
  auto& db = prova.ambiente().connessione();
  db.execute(QStringLiteral("CREATE TABLE banco_cmd (id INTEGER, testo TEXT)"));
  QByteArray comandi;
  QStringList righe;
  for (int i = 0; i < 10000; ++i) {
    const QString riga = QStringLiteral("INSERT INTO banco_cmd (id, testo) VALUES (%1, 'riga numero %1')").arg(i);
    righe << riga;
    comandi += riga.toLatin1() + "\r\n";
  }
  {
    QFile f(cartella + QStringLiteral("banco.sql"));
    if (!f.open(QIODevice::WriteOnly) || f.write(comandi) != comandi.size()) state.SkipWithError("no command file");
  }
  auto form = std::make_unique<tools::sql_commands::QVCMDSQL>(prova.ambiente(), QStringLiteral("0"));
  tools::sql_commands::QVCMDSQL& f = *form;
  prova.host().showForm(std::move(form));
  f.Nome_Testo.setText(QStringLiteral("banco.sql"));
  // The best of the rounds of each: the machine is shared.
  double corsa = 0;
  double semplice = 0;
  bool primo = true;
  for (auto _ : state) {
    db.execute(QStringLiteral("DELETE FROM banco_cmd"));
    QElapsedTimer t;
    t.start();
    f.Tasto_Esecuzione_Comando();
    const double c = double(t.nsecsElapsed()) / 1e6;
    corsa = primo ? c : std::min(corsa, c);
    db.execute(QStringLiteral("DELETE FROM banco_cmd"));
    t.restart();
    db.beginTrans();
    for (const QString& riga : righe) db.execute(riga);
    db.commitTrans();
    const double p = double(t.nsecsElapsed()) / 1e6;
    semplice = primo ? p : std::min(semplice, p);
    primo = false;
  }
  state.counters["corsa_ms"] = corsa;
  state.counters["semplice_ms"] = semplice;
  state.counters["rapporto"] = semplice > 0 ? corsa / semplice : 0;
  if (bench::Fallita_Per_Errori(state, prova.host())) return;
  std::printf("Command file of 10000 INSERT lines: runner %.1f ms, one transaction %.1f ms, ratio %.2f\n", corsa,
              semplice, semplice > 0 ? corsa / semplice : 0.0);
}

}  // namespace

BENCHMARK(ComandiSql10000)->Unit(benchmark::kMillisecond)->Iterations(3);
