/*
 * Times a revaluation started from its own form against a floor of plain SQL on the same
 * connection. The benchmark fills one school with generated items and a coefficient table, opens
 * the form under a scripted host, sets its controls and then passes two lambdas to Misura_Stampa:
 * the floor and the click on CmdOk. Data and controls must be ready before that call, since the
 * click works on whatever they hold. The floor and the run store their results in the same table,
 * so a marker date keeps the two apart in the final count.
 */
#include "banco_stampa.h"

#include "inventory/revaluation/qvmariin.h"
#include "inventory/riv_brondal.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <cstdio>

namespace {

// Says yes to the run's questions, ok to its messages, and gives the file of the run.
class HostRivalutazione : public support::ScriptedHost {
 public:
  explicit HostRivalutazione(QString file) : file_(std::move(file)) {}
  int messageBox(const QString&, int style, const QString&) override {
    // The low three bits of the style hold the button set; the mask drops whatever is added above
    // them, so a style of 36 is compared as 4.
    return (style & 7) == platform::mb::YesNo || (style & 7) == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                          : platform::mb::Ok;
  }
  std::optional<QString> saveFileName(const platform::FileDialogRequest&) override { return file_; }

 private:
  QString file_;
};

// `beni` items of inventory 01 of the institute, loaded from 2000 on, in place of the demo's.
void generaBeni(platform::db::Connessione& c, int beni) {
  // One transaction holds the delete and all the inserts, so the setup does not pay for a commit
  // on each row.
  c.beginTrans();
  // The delete takes every inventory of the school, while the loop fills inventory 01 alone.
  c.execute(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = '0001'"));
  for (int b = 1; b <= beni; ++b) {
    // Days stop at 28, so the date is valid in every month. Item 1 gets 2 February 2001, item 24
    // gets 25 January 2000, and the years run from 2000 to 2023.
    const QDate data(2000 + b % 24, 1 + b % 12, 1 + b % 28);
    // Each item names coefficient table 1, which the benchmark inserts. Item 950 ends with the
    // values 8, 150 and 130, the last always 20 below the one before it.
    c.execute(QStringLiteral(
                  "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, "
                  "fs_inv_sc_sn, fd_inv_data, fs_inv_car_anno, fs_inv_desc, fi_inv_rep_id, fn_inv_art_id, "
                  "fn_inv_iva, fi_inv_tbriv_id, fs_inv_cond, fn_inv_qua, fn_inv_imp, fn_inv_valatt) VALUES "
                  "('0001', '01', ?, 'E', 'N', ?, ?, ?, 1, ?, 22, 1, 'B', 1, ?, ?)"),
              {b, data, QString::number(data.year()), QStringLiteral("Bene numero %1").arg(b), 6 + b % 4,
               100.0 + b % 900, 80.0 + b % 900});
  }
  c.commitTrans();
}

// A revaluation by coefficients of 10,000 items of one school to a "|" file, without questions per
// item, against a plain read of the same rows plus as many single-row inserts of results, each
// committed on its own as the run stores them. The aim is at most 2.
void Rivalutazione(benchmark::State& state) {
  // Declared first, so the folder is removed last, after the host and the bench.
  QTemporaryDir cartella;
  HostRivalutazione host(cartella.filePath(QStringLiteral("rivaluta.txt")));
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int beni = int(state.range(0));
  generaBeni(c, beni);
  // Table 1 of the school, the one the items refer to: 25 coefficients rising by 0.01 from 1.01 to
  // 1.25.
  c.execute(QStringLiteral(
      "INSERT INTO tb_mag_tbriv (fs_tbriv_sc, fi_tbriv_id, fs_tbriv_desc, fn_tbriv_ca1, "
      "fn_tbriv_ca2, fn_tbriv_ca3, fn_tbriv_ca4, fn_tbriv_ca5, fn_tbriv_ca6, fn_tbriv_ca7, "
      "fn_tbriv_ca8, fn_tbriv_ca9, fn_tbriv_ca10, fn_tbriv_ca11, fn_tbriv_ca12, fn_tbriv_ca13, "
      "fn_tbriv_ca14, fn_tbriv_ca15, fn_tbriv_ca16, fn_tbriv_ca17, fn_tbriv_ca18, fn_tbriv_ca19, "
      "fn_tbriv_ca20, fn_tbriv_ca21, fn_tbriv_ca22, fn_tbriv_ca23, fn_tbriv_ca24, fn_tbriv_ca25) "
      "VALUES ('0001', 1, 'Tabella', 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.1, "
      "1.11, 1.12, 1.13, 1.14, 1.15, 1.16, 1.17, 1.18, 1.19, 1.2, 1.21, 1.22, 1.23, 1.24, 1.25)"));
  state.counters["beni"] = double(beni);

  // The host takes ownership of the form, so a reference is kept to reach its controls after the
  // move.
  auto owned = std::make_unique<inventory::revaluation::QVMARIIN>(ambiente);
  inventory::revaluation::QVMARIIN& form = *owned;
  host.showForm(std::move(owned));
  // The school is found by the code its entry starts with, so its place in the list does not
  // matter.
  for (int i = 0; i < form.Scuola_Sel(0).listCount(); ++i)
    if (form.Scuola_Sel(0).list(i).startsWith(QLatin1String("0001"))) form.Scuola_Sel(0).setListIndex(i);
  // The focus passes from the school to the year before an inventory is chosen, in the order a
  // user would fill the window.
  form.Scuola_Sel(0).focus();
  form.Anno_Sel.focus();
  form.Inv_Sel(0).setListIndex(0);
  form.Tp_Val(0).click();
  form.Pilota.setValue(0);
  form.Azzera_Tb_Riv.setValue(1);
  form.Dt_No_Rinnovo.setText(QStringLiteral("01/06/2023"));
  form.dstampa(2).click();

  // The first lambda is the floor, reported as lettura_ms; the second is the run itself, reported
  // as stampa_ms.
  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral(
                   "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' ORDER BY "
                   "fn_inv_num")));
        // The fixed '19000101' marks the floor's rows, so that the count after the measurement can
        // leave them out.
        for (int b = 1; b <= beni; ++b)
          c.execute(QStringLiteral(
                        "INSERT INTO tb_mag_riv_brondal VALUES ('0001', '01', '20000101', ?, '19000101', "
                        "'100', '101', 'C', '1', '1,01', '', 0, '')"),
                    {b});
      },
      [&] { form.CmdOk.click(); });
  // A failed run prints no figures.
  if (tempi.fallita) return;
  const qint64 righe =
      c.query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_riv_brondal WHERE fs_riv_data_riv <> '19000101'"))
          .value(0)
          .toLongLong();
  std::printf(
      "Rivalutazione di %d beni su file: %.0f ms, lettura e scritture semplici: %.0f ms, rapporto %.2f "
      "(obiettivo <= 2), risultati %lld\n",
      beni, tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto, righe);
}
// Nothing here undoes the writes: a further iteration would make the floor insert numbers 1 to
// 10,000 again.
BENCHMARK(Rivalutazione)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
