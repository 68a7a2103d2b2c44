/*
 * Measures how long the monthly return window takes to produce a month's output, set against a
 * plain read of two of the tables filled for it. Corsa builds a test database, has generaMese fill
 * it and write the ini parameters, then sets the form's fields and clicks its OK button in the
 * timed loop. HostCorsa stands in for the user and collects the message texts, which decide at the
 * end whether the summary is printed. The data must be in place before the form is built, and the
 * year and month must agree in the inserts, the form and the plain read.
 */
#include "banco_stampa.h"

#include "platform/ini/ini.h"
#include "returns/monthly/esecuzione.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace returns::monthly;

// Every message answered Ok (the end of the run) and the listing's save dialog answered with a file.
class HostCorsa : public support::ScriptedHost {
 public:
  // The style argument is ignored, so a yes/no question would get Ok as well.
  int messageBox(const QString& testo, int, const QString&) override {
    ++testi[testo];
    // The end message is tested first, so altri skips it; primo keeps the text seen when altri was
    // still 0, and later ones are just counted.
    if (testo != QStringLiteral("Elaborazione terminata") && altri++ == 0) primo = testo;
    return platform::mb::Ok;
  }
  // An empty optional would mean no file chosen; elenco must therefore be set before the run asks
  // for it.
  std::optional<QString> saveFileName(const platform::FileDialogRequest&) override { return elenco; }
  QString elenco;
  int altri = 0;
  QString primo;
  std::map<QString, int> testi;
};

constexpr int kDipendentiDm10 = 1000;

// March 2031 for 1,000 employees of the institute 0001: a payroll row each (every fourth part time,
// every fifth a woman), the INPS withholding and a month's service; the year's parameters.
void generaMese(platform::Ambiente& ambiente, const QString& uscita) {
  auto& c = ambiente.connessione();
  c.beginTrans();
  // A prefix put before each INSERT ... SELECT: the recursion starts at 1 and adds rows while i <
  // 1000, so n holds 1 to 1000 and each statement makes one row per employee.
  const QString numeri =
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
          .arg(kDipendentiDm10);
  c.execute(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = '94012340549', fs_user_cap = '06100', "
                           "fs_user_tel = '075123456' WHERE fs_user_id = '0001'"));
  // OR REPLACE lets these fixed rows take the place of ones with the same key. The two ids are
  // named again in the ini parameters below.
  c.execute(QStringLiteral("INSERT OR REPLACE INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, "
                           "fs_dip_cod_fisc) VALUES ('000123', 'VERDI', 'LUCA', 'M', 'VRDLCU60A01G478Z'), "
                           "('000456', 'NERI', 'ANNA', 'F', 'NRENNA65A41G478W')"));
  c.execute(QStringLiteral("INSERT OR REPLACE INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES "
                           "('0001', '81245')"));
  c.execute(QStringLiteral("INSERT OR REPLACE INTO tb_sti_des_rit (fs_des_rit_id, fs_des_rit_Tip, fs_des_rit_des) "
                           "VALUES ('0002', '0', 'INPS CONTRIBUTI')"));
  c.execute(QStringLiteral("INSERT OR REPLACE INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES "
                           "('9901', 'STIPENDIO')"));
  // The negative substr keeps the last characters, which pads with zeros: i = 7 gives '000007' and
  // then 'B00007', i = 1000 gives 'B01000'. The inserts below repeat the same expression, and that
  // is what ties their rows to these employees.
  c.execute(numeri + QStringLiteral(
                         "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fs_dip_cod_fisc) "
                         "SELECT 'B' || substr('00000' || i, -5), 'COGNOME' || substr('0000' || i, -4), 'NOME' || i, "
                         "CASE WHEN i % 5 = 0 THEN 'F' ELSE 'M' END, 'CF' || substr('00000000000000' || i, -14) "
                         "FROM n"));
  c.execute(numeri + QStringLiteral(
                         "INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                         "fs_rst_strl_id, fi_rst_g_inps, fi_rst_s_inps) SELECT 'B' || substr('00000' || i, -5), "
                         "'2031', '03', 'PGIC81200X', '9901', 26, 4 FROM n"));
  // The amount differs by employee, from 1001 for i = 1 to 2000 for i = 1000; the other figures
  // are the same for all.
  c.execute(numeri + QStringLiteral(
                         "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
                         "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
                         "fdc_rtir_rit_dip, fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) "
                         "SELECT 'B' || substr('00000' || i, -5), '2031', '03', 'PGIC81200X', '9901', '0002', "
                         "1000 + i, 9, 24, 90, 240, 0, 0, '2031' FROM n"));
  // Ids run from 9800001 to 9801000. Employees with i divisible by 4 get 18 hours out of 36, which
  // makes 250 part-timers; 125 and 3.75 are a twelfth of 1500 and 45.
  c.execute(numeri + QStringLiteral(
                         "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
                         "fs_triv_istl_k, fs_triv_strl, fs_triv_liq, fs_triv_row_i, fd_triv_ini, fd_triv_end, "
                         "fi_triv_gg, fi_triv_sgg, fdc_triv_ore, fdc_triv_sore, fs_triv_liv_id, fs_triv_sc_id, "
                         "fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis) SELECT 9800000 + i, "
                         "'B' || substr('00000' || i, -5), '2031', '03', 'PGIC81200X', '9901', '0001', 'R', "
                         "'2031-03-01', '2031-03-31', 31, 31, CASE WHEN i % 4 = 0 THEN 18 ELSE 36 END, 36, 'D1', "
                         "'PGIC81200X', 1500, 45, 125, 3.75 FROM n"));
  c.commitTrans();

  // The parameters of the demo's years, which the window opens on, and of the year of the run.
  const QString ini = shell::File_Ini_Condiviso(ambiente);
  for (int anno : {2023, 2024, 2025, 2031}) {
    // Four fields padded with blanks to ten characters each, so the trailing blanks belong to the
    // value.
    platform::ini::writeString(ini, returns::Sezione_Dm10(anno), returns::Chiave_Parametri,
                               QStringLiteral("0001      000123    0002      000456    "));
    platform::ini::writeString(ini, returns::Sezione_Dm10(anno), returns::Chiave_Comp_Ordin,
                               QStringLiteral("12345678905501123450100000000000001FT01PT02"));
    platform::ini::writeString(ini, returns::Sezione_Dm10(anno), returns::Chiave_Path_Files, uscita);
    platform::ini::writeString(ini, returns::Sezione_Dm10(anno), returns::Chiave_Codice_Ateco,
                               QStringLiteral("852000"));
    // The adjacent literals join into one string with no separator: fifteen fields of eleven
    // characters, then the final digit.
    platform::ini::writeString(ini, returns::Sezione_770(anno), returns::Chiave_Codici_770,
                               QStringLiteral("0001       0005       0009       0010       0011       "
                                              "0000       0000       0000       0000       0000       "
                                              "0000       0000       0000       80185250588"
                                              "00000000000"
                                              "1"));
  }
}

// A whole run of the window's "&OK" for March 2031 over 1,000 employees, the listing to a file and
// the month's files in the output folder, against a plain read of the same payroll and withholding
// rows in the same process. The run's lookups are remembered for the run and its scan is one ordered
// query, so the aim is a run within `obiettivo` times the plain read (5 for the DM10, 3 for the
// UniEMens).
void Corsa(benchmark::State& state, int lavoro, const char* nome, int obiettivo) {
  // Declared before banco, so it is destroyed after it.
  HostCorsa host;
  bench::BancoStampa banco(host, 1);
  platform::Ambiente& ambiente = banco.ambiente;
  const QString uscita = banco.dir.filePath(QStringLiteral("uscita")) + QLatin1Char('/');
  host.elenco = banco.dir.filePath(QStringLiteral("elenco.txt"));
  generaMese(ambiente, uscita);
  QFile::copy(QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/Elementi.txt"),
              banco.dir.filePath(QStringLiteral("installazione/Elementi.txt")));

  Esecuzioni_QVSTDM10 e;
  e.Lavori[Lavoro_DM10] = [](QVSTDM10& f) { Esegui_Corsa_DM10(f); };
  e.Lavori[Lavoro_Emens] = [](QVSTDM10& f) { Esegui_Corsa_Xml(f); };
  e.Lavori[Lavoro_UniEmens] = [](QVSTDM10& f) { Esegui_Corsa_Xml(f); };
  auto form = std::make_unique<QVSTDM10>(ambiente, [](int, int, returns::Parametri_Form&) { return false; }, e);
  // Taken before the move: ownership passes to the host, while the form itself stays at the same
  // address.
  QVSTDM10& f = *form;
  host.showForm(std::move(form));
  f.Anno_Sel.focus();
  f.Anno_Sel.setText(QStringLiteral("2031"));
  // Moving the focus away makes the year field lose it, so whatever the form does on leaving that
  // field happens with 2031 already typed.
  f.Cod_In.focus();
  f.Tp_st(lavoro).click();
  // The list counts from zero, so index 2 is March, the '03' of the inserted rows and of the
  // queries below.
  f.Mese_Sel.setListIndex(2);
  f.dstampa(2).setValue(true);
  f.Cf_Brondal = QStringLiteral("01234567897");
  if (lavoro == Lavoro_UniEmens) f.UniEmens_Ind.setValue(false);

  double lettura = 0;
  double corsa = 0;
  for (auto _ : state) {
    // Setup stays outside the loop, so both rounds click the same form on the same data. The time
    // the library reports covers read and run together; the separate figures are in the counters.
    QElapsedTimer t;
    t.start();
    qint64 letti = 0;
    for (const char* sql :
         {"SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2031' AND fs_rst_mese = '03'",
          "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_anno = '2031' AND fs_rtir_mese = '03'"})
      letti += bench::Lettura_Semplice(ambiente.connessione(), QString::fromLatin1(sql));
    // Keeps the row count in use, so the compiler cannot drop it as unneeded.
    benchmark::DoNotOptimize(letti);
    lettura += double(t.nsecsElapsed()) / 1e6;
    t.restart();
    f.CmdOk.click();
    corsa += double(t.nsecsElapsed()) / 1e6;
  }
  // The sums become averages per round: 10 ms and 14 ms over two rounds give 12.
  lettura /= double(state.iterations());
  corsa /= double(state.iterations());
  const double rapporto = lettura > 0 ? corsa / lettura : 0;
  state.counters["lettura_ms"] = lettura;
  state.counters["corsa_ms"] = corsa;
  state.counters["rapporto"] = rapporto;
  QFile elenco(host.elenco);
  // Counts line feeds in the listing; a file that cannot be opened gives 0 here, not a failure.
  const qint64 righe = elenco.open(QIODevice::ReadOnly) ? elenco.readAll().count('\n') : 0;
  // The counters are already set by now; a true result just leaves out the summary line.
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  // The aim is printed, not enforced: a higher ratio does not fail the benchmark. The message
  // count and first text cover the host's whole life, not just the timed clicks. Line feeds become
  // spaces to keep the summary on one line.
  std::printf(
      "Corsa %s (%d dipendenti, %lld righe di elenco): %.0f ms, lettura semplice: %.0f ms, rapporto %.2f "
      "(obiettivo <= %d); altri messaggi: %d %s\n",
      nome, kDipendentiDm10, static_cast<long long>(righe), corsa, lettura, rapporto, obiettivo, host.altri,
      qPrintable(host.primo.left(300).replace(QLatin1Char(10), QLatin1Char(32))));
}

void CorsaDm10(benchmark::State& state) {
  Corsa(state, Lavoro_DM10, "DM10/M", 5);
}
void CorsaUniEmens(benchmark::State& state) {
  Corsa(state, Lavoro_UniEmens, "UniEMens", 3);
}
// Each benchmark calls Corsa afresh, with its own database and form, so neither depends on the
// other having run.
BENCHMARK(CorsaDm10)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(CorsaUniEmens)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
