#include "banco_stampa.h"

#include "platform/ini/ini.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Every column of every staff record and service period, read as text: the floor of any print
// of those rows.
qint64 letturaSemplice(platform::db::Connessione& c) {
  return bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn")) +
         bench::Lettura_Semplice(
             c, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
}

// The staff print of a large school to the preview: personal data and every service period, against
// a plain read of the same rows in the same process. The ratio is printed; the aim is at most 2.
void StampaPersonaleServizi(benchmark::State& state) {
  support::ScriptedHost host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();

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

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host, [&] { benchmark::DoNotOptimize(letturaSemplice(c)); }, [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  std::printf(
      "Stampa personale e servizi: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
      tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(StampaPersonaleServizi)->Arg(90)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
