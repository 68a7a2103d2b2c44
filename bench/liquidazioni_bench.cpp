#include "banco_stampa.h"

#include "voved/demo.h"

#include "payroll/liquidations/qvstexli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

class HostLiquidazioni : public support::ScriptedHost {
 public:
  int messageBox(const QString& text, int, const QString&) override {
    ++messaggi[text];
    return platform::mb::Ok;
  }
  std::map<QString, int> messaggi;
};

// The SIDI liquidation types that the window lists at its opening, as the demo's liquidation area
// stores them: without them the opening reports the empty table.
void Tipi_Liquidazione_Sidi(platform::db::Connessione& c) {
  c.execute(QStringLiteral("DELETE FROM tb_sti_liq_sidi"));
  int numero = 0;
  for (const QString& tipo : voved::tipiLiquidazioneSidi())
    c.execute(QStringLiteral("INSERT INTO tb_sti_liq_sidi (PRG_TPO_LIQ, DES_DEN) VALUES (?, ?)"), {++numero, tipo});
}

// One mode-"X" prospect of March to the preview on the large payroll of the payroll print's
// benchmark, against a plain read of the year's pay summaries, of which the loop reads those of its
// month. The ratio is printed; the aim is at most 2.
void ProspettoLiquidazioniMese(benchmark::State& state) {
  HostLiquidazioni host;
  bench::BancoStampa banco(host, 10);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int ultimoAnno = banco.opzioni.annoScolastico;
  bench::Genera_Stipendi_Grandi(c, ultimoAnno);
  Tipi_Liquidazione_Sidi(c);
  const QString anno = QString::number(ultimoAnno);
  // The installed element vocabulary, which the run asks for.
  QFile::copy(QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/Elementi.txt"),
              QDir(ambiente.cartelle().dataDir).filePath(QStringLiteral("Elementi.txt")));

  auto owned = std::make_unique<payroll::liquidations::QVSTEXLI>(
      ambiente, QStringLiteral("X"), payroll::liquidations::Estensioni_QVSTEXLI{});
  payroll::liquidations::QVSTEXLI& form = *owned;
  host.showForm(std::move(owned));
  form.Anno_Sel.setText(anno);
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.Da_Mese_Sel.setListIndex(2);
  form.Sposta_Su_Mese.setListIndex(2);
  form.dstampa(1).click();
  state.counters["riepiloghi"] =
      double(c.query(QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = ?"), {anno})
                 .value(0)
                 .toLongLong());

  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ?"), {anno}));
      },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  for (const auto& [testo, volte] : host.messaggi)
    std::printf("messaggio (%d volte): %s\n", volte, qPrintable(testo.simplified()));
  if (bench::Fallita_Per_Errori(state, host.messaggi)) return;
  std::printf(
      "Prospetto liquidazioni di un mese: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= "
      "2)\n",
      tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto);
}
BENCHMARK(ProspettoLiquidazioniMese)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same month with the window's own parts: the withholding columns, the SIDI file written whole
// and its row registered, the totals and the closing page, against the same plain read.
void ProspettoLiquidazioniConFileSidi(benchmark::State& state) {
  HostLiquidazioni host;
  bench::BancoStampa banco(host, 10);
  platform::Ambiente& ambiente = banco.ambiente;
  auto& c = ambiente.connessione();
  const int ultimoAnno = banco.opzioni.annoScolastico;
  bench::Genera_Stipendi_Grandi(c, ultimoAnno);
  Tipi_Liquidazione_Sidi(c);
  const QString anno = QString::number(ultimoAnno);
  QFile::copy(QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/Elementi.txt"),
              QDir(ambiente.cartelle().dataDir).filePath(QStringLiteral("Elementi.txt")));
  // Every pay summary of March has its settlement, without which the SIDI prospect leaves it out.
  c.execute(
      QStringLiteral(
          "INSERT INTO tb_sti_rsp_mas (fi_rsp_id, fs_rsp_dip_id, fs_rsp_anno, fs_rsp_mese, "
          "fs_rsp_istl_id, fs_rsp_strl_id, fs_rsp_liq_id, fdc_rsp_lordo) SELECT rowid, fs_rst_dip_id, "
          "fs_rst_anno, fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id, (SELECT MIN(fs_liq_id) FROM "
          "tb_sti_liq), fdc_rst_lordo FROM tb_sti_rst_mas WHERE fs_rst_anno = ? AND fs_rst_mese = '03'"),
      {anno});
  // Every settlement code and every amount has its SIDI code.
  c.execute(QStringLiteral("DELETE FROM tb_sti_trasc_liq"));
  c.execute(QStringLiteral("DELETE FROM tb_sti_trasc_rit"));
  c.execute(QStringLiteral("INSERT INTO tb_sti_trasc_liq (FS_LIQ_ID_VOV, PRG_TPO_LIQ_SID) SELECT fs_liq_id, '1' "
                           "FROM tb_sti_liq"));
  for (const char* gruppo : {"RD", "RI", "ER"})
    c.execute(QStringLiteral("INSERT INTO tb_sti_trasc_rit (FS_RIT_TPO_VOV, FS_RIT_ID_VOV, Prg_Rit_Sid) SELECT ?, "
                             "fs_des_rit_id, fs_des_rit_id FROM tb_sti_des_rit"),
              {QString::fromLatin1(gruppo)});
  for (const char* gruppo : {"LD", "NT", "SI"})
    c.execute(QStringLiteral("INSERT INTO tb_sti_trasc_rit (FS_RIT_TPO_VOV, FS_RIT_ID_VOV, Prg_Rit_Sid) VALUES "
                             "(?, '0000', '9000')"),
              {QString::fromLatin1(gruppo)});

  auto owned = std::make_unique<payroll::liquidations::QVSTEXLI>(ambiente, QStringLiteral("X"),
                                                                 payroll::liquidations::Estensioni_Predefinite());
  payroll::liquidations::QVSTEXLI& form = *owned;
  host.showForm(std::move(owned));
  form.Arrays.Parametri_Form[4] = QDir(ambiente.cartelle().dataDir).filePath(QStringLiteral("uscita/"));
  form.Anno_Sel.setText(anno);
  form.Scuola_Sel.setListIndex(form.Scuola_Sel.listCount() - 1);
  form.Da_Mese_Sel.setListIndex(2);
  form.Sposta_Su_Mese.setListIndex(2);
  form.Simulazione.setValue(0);
  form.St_Totali.setValue(1);
  form.dstampa(1).click();

  // The floor: the plain read of the year's summaries (the loop reads those of its month, as the
  // prospect without its parts does) and of what the withholding columns and the SIDI file take of
  // the month: its withholding rows and its settlements. The summaries' read alone is timed too, for
  // the ratio this benchmark printed before.
  double riepiloghiMs = 0;
  const bench::Tempi tempi = bench::Misura_Stampa(
      state, host,
      [&] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ?"), {anno}));
        riepiloghiMs += double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_anno = ? AND fs_rtir_mese = '03'"),
            {anno}));
        benchmark::DoNotOptimize(bench::Lettura_Semplice(
            c, QStringLiteral("SELECT * FROM tb_sti_rsp_mas WHERE fs_rsp_anno = ? AND fs_rsp_mese = '03'"),
            {anno}));
      },
      [&] { form.CmdOk.click(); });
  if (tempi.fallita) return;
  for (const auto& [testo, volte] : host.messaggi)
    std::printf("messaggio (%d volte): %s\n", volte, qPrintable(testo.simplified()));
  if (bench::Fallita_Per_Errori(state, host.messaggi)) return;
  riepiloghiMs /= double(state.iterations());
  const double rapportoRiepiloghi = riepiloghiMs > 0 ? tempi.stampa_ms / riepiloghiMs : 0;
  state.counters["rapporto_riepiloghi"] = rapportoRiepiloghi;
  std::printf(
      "Prospetto con file SIDI e registro: %.0f ms, lettura semplice: %.0f ms, rapporto %.2f (obiettivo <= "
      "2); "
      "contro la sola lettura dei riepiloghi (%.0f ms): %.2f\n",
      tempi.stampa_ms, tempi.lettura_ms, tempi.rapporto, riepiloghiMs, rapportoRiepiloghi);
}
BENCHMARK(ProspettoLiquidazioniConFileSidi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
