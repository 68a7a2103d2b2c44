#include "banco_stampa.h"

#include "prints/inventory/qvmastin.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class HostSilenzioso : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int, const QString&) override { return platform::mb::Ok; }
};

// A large inventory over ten schools: `beni` items of inventory 01, one unload row every tenth.
void generaInventario(platform::db::Connessione& c, int beni) {
  c.beginTrans();
  c.execute(QStringLiteral("DELETE FROM tb_mag_inv"));
  for (int b = 1; b <= beni; ++b) {
    const QString scuola = QStringLiteral("%1").arg(1 + b % 10, 4, 10, QLatin1Char('0'));
    const QDate data(1995 + b % 30, 1 + b % 12, 1 + b % 28);
    const QString insert = QStringLiteral(
        "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fs_inv_sc_sn, "
        "fd_inv_data, "
        "fs_inv_car_anno, fs_inv_desc, fi_inv_rep_id, fn_inv_art_id, fn_inv_iva, fs_inv_fornit_id, "
        "fs_inv_caus_cod, "
        "fi_inv_tbriv_id, fs_inv_cond, fn_inv_qua, fn_inv_imp, fn_inv_valatt) VALUES (?, '01', ?, ?, ?, ?, "
        "?, ?, ?, ?, "
        "22, 'IN0001', '10', 1, 'B', 1, ?, ?)");
    const bool scaricato = b % 10 == 0;
    c.execute(insert, {scuola, b, QStringLiteral("E"), scaricato ? "S" : "N", data,
                       QString::number(data.year()), QStringLiteral("Bene numero %1").arg(b), 1 + b % 12,
                       6 + b % 4, 100.0 + b % 900, 80.0 + b % 900});
    if (scaricato)
      c.execute(insert, {scuola, b, QStringLiteral("U"), "S", data.addYears(1), QString::number(data.year()),
                         QStringLiteral("Bene numero %1").arg(b), 1 + b % 12, 6 + b % 4, 100.0 + b % 900,
                         80.0 + b % 900});
  }
  c.commitTrans();
}

// The two built-in definitions with the summary, every school and inventory to the preview, against a
// plain read of the same rows in the same process. The aim for the first is within 5.
void StampaInventario(benchmark::State& state) {
  HostSilenzioso host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  generaInventario(c, int(state.range(1)));
  state.counters["beni"] = double(state.range(1));

  auto owned = std::make_unique<prints::inventory::QVMASTIN>(ambiente);
  prints::inventory::QVMASTIN& form = *owned;
  host.showForm(std::move(owned));
  form.Stampa_Sel.choose(int(state.range(0)));
  form.Scuola_Sel(0).setListIndex(form.Scuola_Sel(0).listCount() - 1);
  form.Inv_Sel(0).setListIndex(-1);
  form.St_Riepilogo.setValue(1);
  form.dstampa(1).click();

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_mag_inv WHERE fs_inv_carscar = 'E' ORDER BY fn_inv_num")));
      },
      [&] { form.CmdOk.click(); });
  std::printf("Stampa inventario, definizione %d: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f%s\n",
              int(state.range(0)) + 1, tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto,
              state.range(0) == 0 ? " (obiettivo < 5)" : "");
}
BENCHMARK(StampaInventario)
    ->Args({0, 50000})
    ->Args({1, 50000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
