/*
 * Times two ways of bringing the same workbook of students into a demo database and reports their
 * ratio. Each round first deletes the students an earlier round left, then times a bare read with
 * INSERTs that is rolled back, then times the real import on the same file. The rollback between
 * the two halves matters, since both must start from a database without these students. The best
 * time of each half over the rounds goes into the counters and the printed line.
 */
#include "banco_stampa.h"

#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "platform/db/transaction_scope.h"
#include "platform/workbook/xls_reader.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString kFileTremila =
    QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/../tests/data/students/sidi/tremila.xls");

// The import of a SIDI workbook of 3,000 new students into the first class of the lower secondary
// school, every question answered Yes, against a plain read of the same sheet and 3,000 plain
// INSERTs of the same students and curriculum rows (the same columns, bound the same way) in one
// transaction.
void ImportazioneSidi(benchmark::State& state) {
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Yes; });
  bench::BancoStampa banco(host, 1);
  auto& c = banco.ambiente.connessione();
  namespace ss = exchange::sidi_students;
  const ss::Scelte_Sidi scelte1A = bench::Scelte_Sidi_1A(banco.ambiente);
  double importazione = 0;
  double semplice = 0;
  int importati = 0;
  constexpr int kGiri = 3;
  for (auto _ : state) {
    importazione = 0;
    semplice = 0;
    for (int giro = 0; giro < kGiri; ++giro) {
      // Curriculum rows go first because they are found through the students' tax codes; with the
      // students already deleted, the subquery would match nothing and the rows would stay behind.
      c.execute(
          QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id IN (SELECT fs_alu_id FROM tb_alu_alunni "
                         "WHERE fs_alu_cf LIKE 'STUD%')"));
      c.execute(QStringLiteral("DELETE FROM tb_alu_alunni WHERE fs_alu_cf LIKE 'STUD%'"));

      QElapsedTimer t;
      t.start();
      {
        const platform::workbook::NamedSheet foglio =
            platform::workbook::readXlsFirstSheetNamed(kFileTremila);
        platform::db::TransactionScope scope(c);
        // Row 0 holds the headings, so the students start at row 1.
        for (qsizetype r = 1; r < foglio.rows.size(); ++r) {
          const platform::workbook::Row& riga = foglio.rows.at(r);
          // Eight characters, a 9 and the row number padded to seven digits: row 1 gives 90000001,
          // row 3000 gives 90003000.
          const QString id = QStringLiteral("9%1").arg(r, 7, 10, QLatin1Char('0'));
          // Columns are counted from 1 as in the sheet, so cella(8) reads index 7 of the row.
          const auto cella = [&riga](int colonna) { return riga.at(colonna - 1).toText().trimmed(); };
          // The date is cut by position, day first: 05/09/2013 is stored as 2013-09-05.
          const QString nascita = cella(12);
          c.execute(
              QStringLiteral(
                  "INSERT INTO tb_alu_alunni (fs_alu_id, fs_alu_cogn, fs_alu_nome, fs_alu_cn_id, "
                  "fd_alu_dtn, fs_alu_sex, fs_alu_stato_id, fs_alu_citt_id, fs_alu_indi, fs_alu_cap, "
                  "fs_alu_com_id, fs_alu_cf, fs_alu_sc_id, fi_alu_flg_dp, fs_alu_no_comp, "
                  "fs_alu_st_civ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {id, cella(8), cella(9), cella(11),
               nascita.right(4) + QLatin1Char('-') + nascita.mid(3, 2) + QLatin1Char('-') + nascita.left(2),
               cella(10), QStringLiteral("0001"), QStringLiteral("0001"), cella(16), cella(17), cella(14),
               cella(7), QStringLiteral("0005"), 1, QStringLiteral("0"), QStringLiteral("0")});
          c.execute(
              QStringLiteral("INSERT INTO tb_alu_sit (fs_sit_sc_id, fs_sit_alu_id, fs_sit_as, fs_sit_progr, "
                             "fd_sit_dt_iscr, fi_sit_vltiscr, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, "
                             "fs_sit_cla_id, fs_sit_note, fi_sit_cr_sco, fi_sit_pos_reg, fs_sit_flg_Priv, "
                             "fs_sit_flg_ass, fs_sit_flg_gs, fs_sit_flg_me, fs_sit_flg_act) VALUES "
                             "(?, ?, ?, ?, ?, 1, ?, ?, ?, ?, '', 0, 0, '0', '0', '0', '0', '1')"),
              {QStringLiteral("0005"), id, QStringLiteral("2024"), QStringLiteral("0001"),
               QStringLiteral("2024-09-12"), QStringLiteral("MM01"), 1, QStringLiteral("A"),
               QStringLiteral("000001")});
        }
        // Undone inside the timed stretch, so the import below meets the same students as new.
        scope.rollback();
      }
      const double s = double(t.nsecsElapsed()) / 1e6;
      // The first round seeds the minimum, which would otherwise stay at its initial 0; times of
      // 120, 100 and 110 ms give 100.
      semplice = giro == 0 ? s : std::min(semplice, s);

      t.restart();
      // A fresh copy each round, so that nothing the import changes in its choices reaches the
      // next one.
      ss::Scelte_Sidi scelte = scelte1A;
      importati =
          ss::Importa_Sidi(banco.ambiente, scelte, kFileTremila, QStringLiteral("tremila.xls")).importati;
      const double i = double(t.nsecsElapsed()) / 1e6;
      importazione = giro == 0 ? i : std::min(importazione, i);
    }
  }
  state.counters["semplice_ms"] = semplice;
  state.counters["importazione_ms"] = importazione;
  state.counters["rapporto"] = semplice > 0 ? importazione / semplice : 0;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf(
      "Importazione SIDI (%d studenti): %.0f ms, lettura e INSERT semplici: %.0f ms, rapporto %.2f "
      "(obiettivo <= 2)\n",
      importati, importazione, semplice, semplice > 0 ? importazione / semplice : 0);
}
// One iteration is enough because the rounds repeat inside it. The time the library reports covers
// the deletes and both halves together, so the counters are the figures to compare.
BENCHMARK(ImportazioneSidi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
