#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"
#include "support/scripted_host.h"
#include "voved/ambiente_demo.h"
#include "voved/demo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Every column of every staff record and service period, read as text: the floor of any print
// of those rows.
qint64 letturaSemplice(platform::db::Connessione& c) {
  qint64 righe = 0;
  for (const char* sql : {"SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn",
                          "SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"}) {
    auto rs = c.query(QString::fromLatin1(sql));
    for (; !rs.eof(); rs.moveNext()) {
      for (int i = 0; i < rs.fieldCount(); ++i) benchmark::DoNotOptimize(rs.text(rs.fieldName(i)));
      ++righe;
    }
  }
  return righe;
}

// The staff print of a large school to the preview: personal data and every service period, against
// a plain read of the same rows in the same process. The ratio is printed; the aim is below 5.
void StampaPersonaleServizi(benchmark::State& state) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  voved::OpzioniDemo opzioni;
  opzioni.scala = int(state.range(0));
  const voved::AmbienteDemo demo =
      voved::preparaAmbienteDemo(ini, dir.filePath(QStringLiteral("dati")), opzioni);

  support::ScriptedHost host;
  platform::Cartelle cartelle;
  cartelle.localIni = ini;
  cartelle.dataDir = dir.filePath(QStringLiteral("installazione"));
  cartelle.userDataDir = dir.filePath(QStringLiteral("dati"));
  QDir().mkpath(cartelle.dataDir);
  platform::Ambiente ambiente(host, cartelle);
  auto& c = ambiente.connessione();
  c.open({platform::db::Backend::Sqlite, demo.fileDatabase, {}, {}, {}});

  platform::ini::writeString(ini, output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host.printer().current()));
  const QString temp = dir.filePath(QStringLiteral("temp"));
  QDir().mkpath(temp);
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), prints::staff::Sezione_Selezioni_Dipendenti,
                             QStringLiteral("Selezione000"),
                             QStringLiteral("|Personale e servizi|0001030405060709|00010304070809||||0|1|"));

  const auto conta = [&c](const char* tabella) {
    auto rs = c.query(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabella));
    return rs.value(0).toLongLong();
  };
  state.counters["dipendenti"] = double(conta("tb_cnl_dip"));
  state.counters["servizi"] = double(conta("tb_per_scol"));

  auto owned = std::make_unique<prints::staff::QVDISTDI>(ambiente);
  prints::staff::QVDISTDI& form = *owned;
  host.showForm(std::move(owned));
  form.Anno_Sc1.setText(QStringLiteral("9999"));
  form.Scelta_Anno();
  form.dstampa(1).click();

  double lettura = 0;
  double stampa = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(letturaSemplice(c));
    lettura += double(t.nsecsElapsed());

    t.restart();
    form.CmdOk.click();
    stampa += double(t.nsecsElapsed());
    if (auto* video = host.findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"))) {
      state.counters["pagine"] = video->Numero_Pagine();
      host.closeForm(*video);
    }
  }
  const double rapporto = lettura > 0 ? stampa / lettura : 0;
  state.counters["lettura_ms"] = lettura / 1e6 / double(state.iterations());
  state.counters["stampa_ms"] = stampa / 1e6 / double(state.iterations());
  state.counters["rapporto"] = rapporto;
  std::printf(
      "Stampa personale e servizi: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo < 5)\n",
      stampa / 1e6 / double(state.iterations()), lettura / 1e6 / double(state.iterations()), rapporto);
}
BENCHMARK(StampaPersonaleServizi)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
