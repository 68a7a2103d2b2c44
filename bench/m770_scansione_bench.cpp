/*
 * Times the Scansione_770 scan over generated rows of tb_sti_st_mod and compares it with a plain
 * read of the month's rows on the same connection. The rows are stored before the timed loop, and
 * the scan is then called once per employee with one shared state object. Its two output callbacks
 * only count, so no print or record file weighs on the time. The host gathers the messages raised
 * on the way, and these decide whether the figures are printed or the run counts as failed.
 */
#include "banco_stampa.h"

#include "returns/m770/scansione_770.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class Host770 : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int, const QString&) override {
    ++testi[testo];
    // The old value is tested, so primo keeps the first text while messaggi goes on counting.
    if (messaggi++ == 0) primo = testo;
    return platform::mb::Ok;
  }
  int messaggi = 0;
  QString primo;
  std::map<QString, int> testi;
};

constexpr int kDipendenti770 = 300;

// The CUD 2013 of 300 employees: the personal data, the fiscal part of record G part B and the INPS
// data, 125 rows each.
void generaCud(platform::db::Connessione& c) {
  c.beginTrans();
  // The arg call fills in the row limit here, before the text is joined to the rest, so the `i %
  // 100` further down is never taken for a placeholder.
  const QString numeri = QStringLiteral(
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                             "f(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM f WHERE j < 110) ")
                             .arg(kDipendenti770);
  const QString inserisci = QStringLiteral(
      "INSERT INTO tb_sti_st_mod (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, fs_stm_mese, "
      "fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, fs_stm_scam, fs_stm_cam_s) ");
  // j runs from 1 to 12 and is shifted by 13, which gives the codes '0014' to '0025'.
  c.execute(
      numeri + inserisci +
      QStringLiteral("SELECT 'C' || substr('00000' || i, -5), '9901', '2014', '2013', '12', '0001', '0001', "
                     "'0002', '0001', '0000', substr('0000' || (13 + j), -4), 'VALORE ' || i FROM n, f "
                     "WHERE j <= 12"));
  // All 110 values of j are used here, and the amount depends on the employee: 7 gets 107 and 300
  // gets 100.
  c.execute(
      numeri + inserisci +
      QStringLiteral("SELECT 'C' || substr('00000' || i, -5), '9901', '2014', '2013', '12', '0001', '0001', "
                     "'0002', '0001', substr('0000' || j, -4), '0001', CAST(100 + i % 100 AS TEXT) FROM n, f "));
  for (const char* campo : {"0005", "0158", "0159"})
    c.execute(
        numeri + inserisci +
            QStringLiteral("SELECT 'C' || substr('00000' || i, -5), '9901', '2014', '2013', '12', '0001', "
                           "'0001', '0002', '0002', ?, '0001', '1' FROM n WHERE i > 0 GROUP BY i"),
        {QString::fromLatin1(campo)});
  c.commitTrans();
}

// The employee scan of 300 CUDs, parts A, B and C section 1 with the control print's checks,
// against a plain read of the CUD rows of the month.
void Scansione770(benchmark::State& state) {
  Host770 host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  generaCud(c);
  returns::m770::Scansione_770 s;
  // These three values must match the year, key and month written by generaCud.
  s.Cud.Anno_Sel = QStringLiteral("2013");
  s.Cud.Id_Scuola = QStringLiteral("9901");
  s.Cud.Mese = QStringLiteral("12");
  s.Segnala_Err = true;
  int righe = 0;
  s.Operazioni.Stampa_Riga = [&righe](const QString&) { ++righe; };
  qint64 caratteri = 0;
  s.Operazioni.Scrive_Record_Temporanei = [&caratteri](QString& r) {
    caratteri += r.size();
    return true;
  };
  double lettura = 0;
  double scansione = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(bench::Lettura_Semplice(
        c,
        QStringLiteral("SELECT * FROM tb_sti_st_mod WHERE fs_stm_anno_sel = '2013' AND fs_stm_mese = '12'")));
    lettura = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    // The state outlives a round, so the count printed as "trattati" restarts here.
    s.PrRiga = 0;
    for (int i = 1; i <= kDipendenti770; ++i) {
      // Padding to five digits gives C00007 for 7, the same id the SQL builds with substr.
      s.Cud.Nuovo_Dipendente(QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("COGNOME"),
                             QStringLiteral("NOME"));
      int fine = 0;
      returns::m770::EsaminaRecord(ambiente, s, fine);
    }
    scansione = double(t.nsecsElapsed()) / 1e6;
  }
  state.counters["lettura_ms"] = lettura;
  state.counters["scansione_ms"] = scansione;
  state.counters["rapporto"] = lettura > 0 ? scansione / lettura : 0;
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  std::printf(
      "Scansione 770 (%d dipendenti, %d trattati, %lld caratteri, %d righe di controllo): %.0f ms, lettura "
      "semplice: %.0f ms, rapporto %.2f; messaggi: %d %s\n",
      kDipendenti770, s.PrRiga, static_cast<long long>(caratteri), righe, scansione, lettura,
      lettura > 0 ? scansione / lettura : 0, host.messaggi,
      qPrintable(host.primo.left(300).replace(QLatin1Char(10), QLatin1Char(32))));
}
// With one iteration, righe and caratteri, which are never reset, hold the totals of a single
// scan.
BENCHMARK(Scansione770)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
