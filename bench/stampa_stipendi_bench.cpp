#include "banco_stampa.h"

#include "prints/payroll/estensioni_stipendi.h"
#include "prints/payroll/qvststst.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Every message box is answered OK and counted by its text; the messages are listed at the end.
class HostStipendi : public support::ScriptedHost {
 public:
  int messageBox(const QString& text, int, const QString&) override {
    ++messaggi[text];
    return platform::mb::Ok;
  }
  std::map<QString, int> messaggi;
};

// One of the built-in liquidation tables of the whole year to the preview, against a plain read
// of the year's pay summaries and of their `dettagli` rows, in the same process. The ratio is
// printed; the aim is at most 2.
void stampaTabella(benchmark::State& state, int definizione, const QList<std::pair<QString, QString>>& dettagli,
                   bool conguaglio = false) {
  HostStipendi host;
  bench::BancoStampa banco(host, 10);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int ultimoAnno = banco.opzioni.annoScolastico;
  bench::Genera_Stipendi_Grandi(c, ultimoAnno);
  const QString anno = QString::number(ultimoAnno);

  auto owned = std::make_unique<prints::payroll::QVSTSTST>(ambiente);
  prints::payroll::QVSTSTST& form = *owned;
  host.showForm(std::move(owned));
  form.Stampa_Sel.choose(definizione);
  form.Anno_Sel.setText(anno);
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.Da_Mese_Sel.setListIndex(0);
  form.A_Mese_Sel.setListIndex(11);
  form.dstampa(1).click();
  if (conguaglio) form.Conguaglio.setValue(1);
  state.counters["riepiloghi"] = double(
      c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = ?"), {anno}).value(0).toLongLong());

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        auto letti =
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ?"), {anno});
        for (const auto& [tabella, colonnaAnno] : dettagli)
          letti += bench::Lettura_Semplice(
              c, QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + colonnaAnno + QStringLiteral(" = ?"),
              {anno});
        benchmark::DoNotOptimize(letti);
      },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  for (const auto& [testo, volte] : host.messaggi)
    std::printf("messaggio (%d volte): %s\n", volte, qPrintable(testo.simplified()));
  if (bench::Fallita_Per_Errori(state, host.messaggi)) return;
  std::printf("Stampa stipendi, definizione %d: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= 2)\n",
              definizione, tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}

// "TABELLA DI LIQUIDAZIONE - RITENUTE CARICO DIPENDENTE (OP FG Add.Re Add.Co)": general columns and
// five withholdings of three fields.
void StampaStipendiRitenute(benchmark::State& state) {
  stampaTabella(state, 1, {{QStringLiteral("tb_sti_rst_irit"), QStringLiteral("fs_rtir_anno")}});
}
BENCHMARK(StampaStipendiRitenute)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// "TABELLA DI LIQUIDAZIONE PARZIALI - DETTAGLIO VOCI RETRIBUTIVE".
void StampaStipendiVoci(benchmark::State& state) {
  stampaTabella(state, 3, {{QStringLiteral("tb_sti_rsp_voci"), QStringLiteral("fs_rpvo_anno")}});
}
BENCHMARK(StampaStipendiVoci)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// "TABELLA DI LIQUIDAZIONE PERIODI SERVIZIO LIQUIDATI".
void StampaStipendiPeriodi(benchmark::State& state) {
  stampaTabella(state, 5, {{QStringLiteral("tb_sti_rst_per"), QStringLiteral("fs_rtpe_anno")}});
}
BENCHMARK(StampaStipendiPeriodi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// "TABELLA DI LIQUIDAZIONE PARZIALI - DETTAGLIO VOCI RETRIBUTIVE" with "Conguaglio CCNL": the salary
// items with their arrears, computed on the periods.
void StampaStipendiConguaglio(benchmark::State& state) {
  stampaTabella(state, 3,
                {{QStringLiteral("tb_sti_rsp_voci"), QStringLiteral("fs_rpvo_anno")},
                 {QStringLiteral("tb_sti_rst_per"), QStringLiteral("fs_rtpe_anno")}},
                true);
}
BENCHMARK(StampaStipendiConguaglio)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

namespace bench {

namespace {
constexpr int kDipendentiStipendi = 3000;
constexpr int kAnniStipendi = 10;
}  // namespace


// The payroll of a large school, written by the database itself: kDipendentiStipendi employees with
// kAnniStipendi years of monthly pay summaries (to the demo's year), five withholding rows and fifteen
// salary items each.
void Genera_Stipendi_Grandi(platform::db::Connessione& c, int ultimoAnno) {
  c.beginTrans();
  for (const char* tabella : {"tb_sti_rst_mas", "tb_sti_rst_irit", "tb_sti_rsp_voci", "tb_sti_rsp_mas", "tb_sti_rst_per"})
    c.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
  const QString numeri = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
  c.execute(numeri.arg(kDipendentiStipendi) +
            QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc) "
                           "SELECT 'B' || substr('0000' || i, -5), 'COGNOME' || i, 'NOME' || i, 'CF' || i FROM n"));
  c.execute(numeri.arg(kDipendentiStipendi * kAnniStipendi * 12) +
            QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                           "fs_rst_strl_id, fs_rst_cat, fs_rst_cod_liq, fs_rst_qual_id, fi_rst_g_det, fdc_rst_lordo, "
                           "fdc_rst_rd_tot, fdc_rst_il_ir_s, fdc_rst_il_ir_x, fdc_rst_il_ir_m, fdc_rst_n_irp_s, "
                           "fdc_rst_n_irp_x, fdc_rst_n_irp_m, fdc_rst_arr, fdc_rst_netto, fdc_rst_rs_tot) "
                           "SELECT 'B' || substr('0000' || ((i - 1) / %1 + 1), -5), "
                           "CAST(%2 - ((i - 1) / 12) % %3 AS TEXT), substr('0' || ((i - 1) % 12 + 1), -2), "
                           "'PGIC81200X', '1', 'R01', '01', 'K5', 30, 2000 + i % 500, 180, 1250, 500, 0, 200, 100, 0, "
                           "0.5, 1500, 650 FROM n")
                .arg(kAnniStipendi * 12)
                .arg(ultimoAnno)
                .arg(kAnniStipendi));
  for (const char* ritenuta : {"0005", "0013", "0014", "0102", "0107"})
    c.execute(QStringLiteral("INSERT INTO tb_sti_rst_irit SELECT fs_rst_dip_id, fs_rst_anno, fs_rst_mese, "
                             "fs_rst_istl_id, fs_rst_strl_id, ?, fdc_rst_lordo, 8.8, 24.2, 176, 484, 0, 0, "
                             "fs_rst_anno FROM tb_sti_rst_mas"),
              {QString::fromLatin1(ritenuta)});
  for (int voce = 1; voce <= 15; ++voce)
    c.execute(QStringLiteral("INSERT INTO tb_sti_rsp_voci SELECT rowid * 16 + ?, fs_rst_dip_id, fs_rst_anno, "
                             "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, substr('000' || ?, -4), 100 + ?, 30, "
                             "?, NULL FROM tb_sti_rst_mas"),
              {voce, voce % 7 + 1, voce, voce % 3 == 0 ? 5.0 : 0.0});
  // Two service periods per summary: a part-time one and one of an absence paid at 50%.
  c.execute(QStringLiteral("DELETE FROM tb_sti_ass WHERE fs_ass_id = 'A050'"));
  c.execute(QStringLiteral("INSERT INTO tb_sti_ass VALUES ('A050', 'MALATTIA RIDOTTA', 50)"));
  c.execute(QStringLiteral("INSERT INTO tb_sti_rst_per SELECT rowid * 2, fs_rst_dip_id, fs_rst_anno, fs_rst_mese, "
                           "fs_rst_istl_id, fs_rst_strl_id, 20, 12, 18, 'N', NULL, NULL, 'K5', 'PGIC81200X' "
                           "FROM tb_sti_rst_mas"));
  c.execute(QStringLiteral("INSERT INTO tb_sti_rst_per SELECT rowid * 2 + 1, fs_rst_dip_id, fs_rst_anno, "
                           "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, 10, 18, 18, 'S', 'A050', NULL, 'K5', "
                           "'PGIC81200X' FROM tb_sti_rst_mas"));
  c.commitTrans();
}

}  // namespace bench
