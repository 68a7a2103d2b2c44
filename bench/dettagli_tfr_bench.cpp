#include "banco_stampa.h"

#include "output/frm_video.h"
#include "payroll/tfr_details/scstgtfr.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Answers Yes to every question and OK to the rest.
class HostSiTfr : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int stile, const QString&) override {
    ++messaggi;
    ++testi[testo];
    return (stile & 0xF) == platform::mb::YesNo || (stile & 0xF) == platform::mb::YesNoCancel
               ? platform::mb::Yes
               : platform::mb::Ok;
  }
  int messaggi = 0;
  std::map<QString, int> testi;
};

// A generation (not a simulation) of one school year for every employee of a large school to the
// preview, against a plain read of the same services, absences and pay rows plus as many plain
// INSERTs of detail rows in one transaction for the run. The aim: at most 2. A run that meets an
// error box is not measured: the benchmark fails.
void GenerazioneDettagliTfr(benchmark::State& state) {
  HostSiTfr host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  const int anno = banco.opzioni.annoScolastico;
  const QString da = QStringLiteral("01/09/%1").arg(anno);
  const QString a = QStringLiteral("31/08/%1").arg(anno + 1);
  double letturaMs = 0;
  double corsaMs = 0;
  qint64 righe = 0;
  for (auto _ : state) {
    const qint64 prima =
        c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong();
    auto owned = std::make_unique<payroll::tfr_details::SCSTGTFR>(ambiente);
    payroll::tfr_details::SCSTGTFR& form = *owned;
    host.showForm(std::move(owned));
    form.Da_Dt.setText(da);
    form.A_Dt.setText(a);
    QElapsedTimer t;
    t.start();
    form.CmdOk.click();
    corsaMs += double(t.nsecsElapsed()) / 1e6;
    for (platform::Form* aperta : host.openForms())
      if (auto* v = dynamic_cast<output::FrmVideo*>(aperta)) host.closeForm(*v);
    host.closeForm(form);
    righe = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")).value(0).toLongLong() - prima;

    t.restart();
    bench::Lettura_Semplice(c,
                            QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_stip"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_iis"));
    bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_ric"));
    // A table of the same database, so that its commits cost what the run's do (a temporary
    // table's would cost nothing, and the ratio would time the commits, not the work).
    c.execute(QStringLiteral("CREATE TABLE bench_tfr (id integer, dip varchar(6), importo numeric(12,2))"));
    {
      platform::db::TransactionScope scope(c);
      for (qint64 i = 0; i < righe; ++i)
        c.execute(QStringLiteral("INSERT INTO bench_tfr VALUES (?, ?, ?)"),
                  {i, QStringLiteral("B00001"), 1500.0});
      scope.commit();
    }
    c.execute(QStringLiteral("DROP TABLE bench_tfr"));
    letturaMs += double(t.nsecsElapsed()) / 1e6;
  }
  const double n = double(state.iterations());
  state.counters["righe"] = double(righe);
  state.counters["rapporto"] = letturaMs > 0 ? corsaMs / letturaMs : 0;
  state.counters["righe_al_secondo"] = corsaMs > 0 ? double(righe) * n / (corsaMs / 1000.0) : 0;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf("dettagli TFR: %lld righe, rapporto %.2f, %.0f righe al secondo, %d messaggi\n",
              static_cast<long long>(righe), letturaMs > 0 ? corsaMs / letturaMs : 0.0,
              corsaMs > 0 ? double(righe) * n / (corsaMs / 1000.0) : 0.0, host.messaggi);
}

}  // namespace

// Scale 50: 3,000 employees.
BENCHMARK(GenerazioneDettagliTfr)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
