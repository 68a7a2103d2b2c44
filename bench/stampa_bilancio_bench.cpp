/*
 * Times the budget print beside a plain read of the rows it draws on. The benchmark first has
 * generaBilancio replace the budget data, then sets up the form once and hands
 * bench::Misura_Stampa two callbacks, one for the read and one that presses OK. The generator, the
 * form and the queries all take the year from banco.opzioni; if one of them used another year, the
 * ratio would compare different rows.
 */
#include "banco_stampa.h"

#include "prints/budget/qvbistma.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Answers OK at once and keeps no text, so no message box waits for a person.
class HostBilancio : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int, const QString&) override { return platform::mb::Ok; }
};

// A large budget over every school of the demo and two years: `impegni` commitments with two account
// rows each, and two payment orders for each commitment, each with its account row.
void generaBilancio(platform::db::Connessione& c, int impegni, int anno) {
  const QStringList scuole{"0001", "0002", "0003", "0004", "0005"};
  c.beginTrans();
  // tb_cnt_varimp is emptied but not filled again, so no row of the demo data stays there beside
  // the new commitments.
  for (const char* tabella : {"tb_cnt_imp", "tb_cnt_ipc", "tb_cnt_ord_pag", "tb_cnt_pcp", "tb_cnt_varimp"})
    c.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
  const QList<int> sottoconti{1, 5, 8, 9, 12};
  // Every school has the two activities and the accounts the rows name, as a real budget has.
  for (const QString& scuola : scuole) {
    // Clears all the 'A' rows of the school, not just numbers 1 and 2, so the inserts below can't
    // meet a row already there.
    c.execute(QStringLiteral("DELETE FROM tb_cnt_prgatt WHERE fs_prgatt_sc = ? AND fs_prgatt_aggr_id = 'A'"),
              {scuola});
    for (int attivita = 1; attivita <= 2; ++attivita)
      c.execute(QStringLiteral("INSERT INTO tb_cnt_prgatt (fs_prgatt_sc, fs_prgatt_aggr_id, fi_prgatt_id, "
                               "fs_prgatt_den, fs_prgatt_desc) VALUES (?, 'A', ?, ?, ?)"),
                {scuola, attivita, QStringLiteral("Attività %1").arg(attivita),
                 QStringLiteral("Funzionamento %1").arg(attivita)});
    for (const int esercizio : {anno - 1, anno}) {
      c.execute(QStringLiteral("DELETE FROM tb_cnt_pcon WHERE fs_pcon_anno = ? AND fs_pcon_sc = ? AND "
                               "fs_pcon_eu = 'U' AND fi_pcon_aggr = 2 AND fi_pcon_voce = 1"),
                {QString::number(esercizio), scuola});
      // The 0 is an extra account row, "Conto 2/1/0", which no commitment or order row names; the
      // other five are the ones the loop below picks from.
      for (const int sotto : QList<int>{0} + sottoconti)
        c.execute(
            QStringLiteral("INSERT INTO tb_cnt_pcon (fs_pcon_anno, fs_pcon_sc, fs_pcon_eu, fi_pcon_aggr, "
                           "fi_pcon_voce, fi_pcon_svoce, fs_pcon_desc) VALUES (?, ?, 'U', 2, 1, ?, ?)"),
            {QString::number(esercizio), scuola, sotto, QStringLiteral("Conto 2/1/%1").arg(sotto)});
    }
  }
  // Runs on over all schools and years without a restart: commitment i gets orders 2i - 1 and 2i.
  int mandato = 0;
  for (int i = 1; i <= impegni; ++i) {
    const QString scuola = scuole.at(i % scuole.size());
    const QString esercizio = QString::number(anno - (i % 2));
    // School and year depend only on i % 10, so ten commitments in a row fall on ten different
    // pairs and can share a number. For example, i = 3 and i = 13 both go to school "0004" in the
    // year before, with numbers 1 and 2. Changing the count of schools or years means changing the
    // 10 too, or numbers may repeat within a pair.
    const int numero = i / 10 + 1;
    // The day stays within 1 to 28, so the date exists in every month, and its year is that of the
    // commitment.
    const QDate data(anno - (i % 2), 1 + i % 12, 1 + i % 28);
    const double importo = 100.0 + (i % 97) * 12.5;
    c.execute(QStringLiteral(
                  "INSERT INTO tb_cnt_imp (fs_imp_sc, fs_imp_anno, fi_imp_num, fi_imp_prgcnt, fs_imp_annoc, "
                  "fd_imp_data, fs_imp_desc, fs_imp_debcre, fdc_imp_imp, fs_imp_stato, fs_imp_impcont) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0')"),
              {scuola, esercizio, numero, i, esercizio, data, QStringLiteral("Impegno numero %1").arg(i),
               QStringLiteral("00000%1").arg(1 + i % 5), importo});
    // Each pass writes one account row, one order and the order's account row, all for half the
    // amount, so both the rows and the orders add up to the commitment: i = 3 gives 137.5, split
    // into 68.75 twice.
    for (int r = 0; r < 2; ++r) {
      // Neighbouring entries, wrapping at the end, keep the two rows on different accounts: i = 4
      // takes 12 and then 1.
      const int sotto = sottoconti.at((i + r) % sottoconti.size());
      c.execute(
          QStringLiteral(
              "INSERT INTO tb_cnt_ipc (fs_ipc_sc, fs_ipc_anno, fi_ipc_num, fi_ipc_prgcnt, fs_ipc_annoc, "
              "fs_ipc_aggr_id, fi_ipc_prgatt_id, fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce, fdc_ipc_imp) "
              "VALUES (?, ?, ?, ?, ?, 'A', ?, 2, 1, ?, ?)"),
          {scuola, esercizio, numero, i, esercizio, 1 + r, sotto, importo / 2});
      ++mandato;
      c.execute(
          QStringLiteral("INSERT INTO tb_cnt_ord_pag (fs_pag_sc, fs_pag_anno, fi_pag_num, fi_pag_nimp, "
                         "fi_pag_prgcnt, fs_pag_annoc, fd_pag_Data, fs_pag_desc, fdc_pag_imp, fs_pag_mod, "
                         "fs_pag_stato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '1', '0')"),
          {scuola, esercizio, mandato, numero, i, esercizio, data, QStringLiteral("Mandato %1").arg(mandato),
           importo / 2});
      // Repeats the activity, account and amount of the commitment row written in the same pass,
      // so the two sides agree.
      c.execute(
          QStringLiteral(
              "INSERT INTO tb_cnt_pcp (fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, "
              "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, fdc_pcp_imp) VALUES (?, ?, ?, ?, "
              "'A', ?, 2, 1, ?, ?)"),
          {scuola, esercizio, mandato, i, 1 + r, sotto, importo / 2});
    }
  }
  c.commitTrans();
}

// The built-in "ELENCO IMPEGNI & MANDATI" with the creditor, project and account descriptions, sorted
// by account, of every school of the year to the preview, against a plain read of the commitments,
// their rows, the orders and their rows in the same process. The ratio is printed; the aim is at most 2.
void StampaBilancioImpegniMandati(benchmark::State& state) {
  HostBilancio host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const QString anno = QString::number(banco.opzioni.annoScolastico);
  generaBilancio(c, int(state.range(0)), banco.opzioni.annoScolastico);
  state.counters["impegni"] = double(state.range(0));
  // Both counters cover the two years, while the print and the read take one: of 20000
  // commitments, the 10000 with an even i.
  state.counters["mandati"] = double(state.range(0) * 2);

  auto owned = std::make_unique<prints::budget::QVBISTMA>(ambiente, prints::budget::Modo_Uscite);
  // Taken before the move, since `owned` is null afterwards; the form itself stays where it is.
  prints::budget::QVBISTMA& form = *owned;
  host.showForm(std::move(owned));
  form.Stampa_Sel.choose(2);
  form.Anno_Sel.setText(anno);
  for (const int colonna : {16, 17, 18}) form.Stampa1(colonna).click();
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.Ordina.setValue(1);
  form.dstampa(1).click();

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        // The results are summed and passed on so that the compiler can't drop the reads.
        benchmark::DoNotOptimize(
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnt_imp WHERE fs_imp_anno = ?"),
                                    {anno}) +
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnt_ipc WHERE fs_ipc_anno = ?"),
                                    {anno}) +
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_anno = ?"),
                                    {anno}) +
            bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnt_pcp WHERE fs_pcp_anno = ?"),
                                    {anno}));
      },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  std::printf(
      "Stampa bilancio, impegni e mandati: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= "
      "2)\n",
      tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
// The argument is the number of commitments. The data is built inside the function but outside the
// measured callbacks.
BENCHMARK(StampaBilancioImpegniMandati)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
