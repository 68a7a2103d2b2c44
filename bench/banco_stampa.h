#pragma once

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"
#include "support/scripted_host.h"
#include "voved/ambiente_demo.h"
#include "voved/demo.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>

namespace exchange::sidi_students {
struct Scelte_Sidi;
}

namespace bench {

// A generated school of the given scale in a folder of its own, opened in an Ambiente on `host`,
// with the host's printer chosen and a temporary-files folder set: the ground of a print benchmark.
struct BancoStampa {
  BancoStampa(platform::Host& host, int scala);
  // The same on the demo made with `opzioni`.
  BancoStampa(platform::Host& host, const voved::OpzioniDemo& opzioni);

  QTemporaryDir dir;
  voved::OpzioniDemo opzioni;
  voved::AmbienteDemo demo;
  platform::Ambiente ambiente;
};

// The process's CPU time in milliseconds: on a shared machine it swings less than the clock.
double Cpu_Ms();

// Every column of every row of `sql` read as text, the floor of any print of those rows; returns the
// number of rows.
qint64 Lettura_Semplice(platform::db::Connessione& c, const QString& sql, const QVariantList& valori = {});

// Times `lettura` (the plain read of the rows) and `stampa` (the print to the preview) once per
// iteration, closes the preview after each print and sets the counters pagine, lettura_ms, stampa_ms
// and rapporto (print time over read time) on `state`, unless a print met an error box.
struct Tempi {
  double lettura_ms = 0;
  double stampa_ms = 0;
  double rapporto = 0;
  // The runs met an error box (see Fallita_Per_Errori): the state is marked failed, no ratio set.
  bool fallita = false;
};
Tempi Misura_Stampa(benchmark::State& state, support::ScriptedHost& host,
                    const std::function<void()>& lettura, const std::function<void()>& stampa);
// As Misura_Stampa, for a run of a few milliseconds that one measure would leave to the moment's
// load: `giri` rounds of the read and the print each iteration, `azzera` (when given) before each
// print bringing the window back to where the first round found it; the best read and the best
// print of all the rounds are kept.
Tempi Misura_Stampa_Migliore(benchmark::State& state, support::ScriptedHost& host, int giri,
                             const std::function<void()>& lettura, const std::function<void()>& stampa,
                             const std::function<void()>& azzera = {});

// A benchmark whose run met an error box (the report of a trapped error, "Si è verificato ...", a
// run that says it ended with errors, the database in use by another workstation) did not measure
// the work it names: it is marked failed, with the first such text, and true is
// returned so that no ratio is printed over it. `messaggi` counts the texts of the boxes shown.
bool Fallita_Per_Errori(benchmark::State& state, const std::map<QString, int>& messaggi);
// The same over the boxes `host` has shown so far.
bool Fallita_Per_Errori(benchmark::State& state, const support::ScriptedHost& host);

// A host that answers Yes to every question and OK to every other box, counting the texts shown, for
// a run that asks nothing the benchmark must choose (check them with Fallita_Per_Errori).
class HostSiOk : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int style, const QString&) override {
    ++testi[testo];
    const int bottoni = style & 7;
    return bottoni == platform::mb::YesNo || bottoni == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                  : platform::mb::Ok;
  }
  std::map<QString, int> testi;
};

// The SQL command tool's ground on `prova`: every right given, its command folder made under the
// test's folder and set in the local settings; gives that folder, with its closing slash.
QString Cartella_Comandi_Sql(support::AmbienteProva& prova);

// The choices of an import of students from SIDI into class 1A of the demo's school 0005, school
// year 2024/25, enrolled on 12/09/2024.
exchange::sidi_students::Scelte_Sidi Scelte_Sidi_1A(platform::Ambiente& ambiente);

// The payroll of a large school, written by the database itself (see stampa_stipendi_bench.cpp):
// 3,000 employees with ten years of monthly pay summaries up to `ultimoAnno`, with withholding rows,
// salary items and service periods.
void Genera_Stipendi_Grandi(platform::db::Connessione& c, int ultimoAnno);

// A large inventory in place of the demo's, over `scuole` schools ("0001" on): `beni` items of
// inventory 01 in turn, one unload row every tenth.
void Genera_Inventario(platform::db::Connessione& c, int beni, int scuole = 10);

}  // namespace bench
