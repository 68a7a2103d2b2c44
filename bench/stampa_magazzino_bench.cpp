/*
 * Times the warehouse print beside a plain read of the articles and of one year's movements. The
 * tables are refilled by generaMagazzino, the form is set up once, and bench::Misura_Stampa
 * receives the read and the press of OK as callbacks. The year from banco.opzioni is shared by
 * generator, form and query, and must stay the same in all three for the ratio to mean anything.
 */
#include "banco_stampa.h"

#include "prints/warehouse/qvmastma.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class HostMagazzino : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int, const QString&) override { return platform::mb::Ok; }
};

// A large warehouse over every school of the demo and two years: `articoli` articles with twenty
// movements each, half of them in the demo's year.
void generaMagazzino(platform::db::Connessione& c, int articoli, int anno) {
  const QStringList scuole{"0001", "0002", "0003", "0004", "0005"};
  c.beginTrans();
  // Movements name their article by id, so they are removed before the articles.
  c.execute(QStringLiteral("DELETE FROM tb_mag_movdt"));
  c.execute(QStringLiteral("DELETE FROM tb_mag_art"));
  int riga = 0;
  for (int a = 1; a <= articoli; ++a) {
    const QString scuola = scuole.at(a % scuole.size());
    // The id is set to `a` here, so the movements below can name the article without reading it
    // back.
    c.execute(QStringLiteral(
                  "INSERT INTO tb_mag_art (fn_art_id, fs_art_sc, fs_art_cod, fs_art_desc, fs_art_ubicaz, "
                  "fs_art_cat_id, fi_art_mac_id, fi_art_set_id, fs_art_um, fn_art_iva, fn_art_costo_euro, "
                  "fs_art_tipo, fs_art_f_fac) VALUES (?, ?, ?, ?, ?, 'CAN', 1, 1, 'PZ', 22, 1.5, 'N', 'S')"),
              {a, scuola, QStringLiteral("ART%1").arg(a, 6, 10, QLatin1Char('0')),
               QStringLiteral("Articolo numero %1").arg(a), QString::number(a % 3 + 1)});
    // Even m falls in the demo's year and odd m in the year before, ten each. In either year the
    // "E" quantities add up to 20 and the "U" ones to 10.
    for (int m = 0; m < 20; ++m) {
      const int annoMovimento = anno - (m % 2);
      // With m at most 19, the day is at most 20 and valid in every month. The VAT is null when m
      // is 0, 4, 8, 12 or 16, so all five such rows of an article fall in the demo's year.
      c.execute(QStringLiteral(
                    "INSERT INTO tb_mag_movdt (fn_movdt_art_id, fs_movdt_anno, fs_movdt_sc, fi_movdt_id, "
                    "fd_movdt_data, fs_movdt_tipo, fs_movdt_carscar, fn_movdt_qua, fn_movdt_imp, "
                    "fn_movdt_iva) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {a, QString::number(annoMovimento), scuola, ++riga, QDate(annoMovimento, 1 + m % 12, 1 + m),
                 QString::number(m % 11), m % 3 == 0 ? QStringLiteral("U") : QStringLiteral("E"), 1 + m % 5,
                 1.25 * (1 + m % 7), m % 4 == 0 ? QVariant() : QVariant(22)});
    }
  }
  c.commitTrans();
}

// The built-in "STAMPA ESISTENZA ARTICOLI CON PROGRESSIVI CARICHI E SCARICHI" of every school to the
// preview, against a plain read of the articles and of their movements of the year in the same
// process. The ratio is printed; the aim is at most 2.
void StampaMagazzinoProgressivi(benchmark::State& state) {
  HostMagazzino host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const QString anno = QString::number(banco.opzioni.annoScolastico);
  generaMagazzino(c, int(state.range(0)), banco.opzioni.annoScolastico);
  state.counters["articoli"] = double(state.range(0));
  // Counts both years: 10000 articles give 200000 movements, of which the read below takes 100000.
  state.counters["movimenti"] = double(state.range(0) * 20);

  auto owned = std::make_unique<prints::warehouse::QVMASTMA>(ambiente);
  prints::warehouse::QVMASTMA& form = *owned;
  host.showForm(std::move(owned));
  form.Anno_Sel.setText(anno);
  form.Stampa_Sel.choose(1);
  form.N_I(2).click();
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.St_Riepilogo.setValue(1);
  form.dstampa(1).click();

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_mag_art ORDER BY fn_art_id")) +
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_mag_movdt WHERE fs_movdt_anno = ?"),
                                    {anno}));
      },
      [&] { form.CmdOk.click(); });
  // A failed run leaves here, so no ratio is printed for it.
  if (tempi.fallita) return;
  std::printf(
      "Stampa magazzino, progressivi: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
      tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(StampaMagazzinoProgressivi)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
