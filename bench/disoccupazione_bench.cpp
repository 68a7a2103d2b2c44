#include "banco_stampa.h"

#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/qvststds.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/parametri.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Answers OK to every message; the declarations go to the file it is given.
class HostDisoccupazione : public support::ScriptedHost {
 public:
  int messageBox(const QString&, int stile, const QString&) override {
    ++messaggi;
    return (stile & 0xF) == platform::mb::YesNo || (stile & 0xF) == platform::mb::YesNoCancel
               ? platform::mb::Yes
               : platform::mb::Ok;
  }
  int messaggi = 0;
};

// The DL 86/88 bis of every employee of a generated staff (three years of services, absences and pay
// items each) to a text file, against a plain read of the same service, absence and pay-item rows.
// The aim: a ratio of at most 2.
void DichiarazioniDL86(benchmark::State& state) {
  HostDisoccupazione host;
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::db::Connessione& c = ambiente.connessione();
  shell::globali(ambiente).Cod_Area = QStringLiteral("RET");
  shell::leggi_Parametri_Generali(ambiente);
  const QString anno = shell::globali(ambiente).Anno_Selezionato;
  payroll::unemployment::Scrivi_Valori_Dialogo(shell::File_Ini_Condiviso(ambiente), anno,
                                               payroll::unemployment::Valori_Da_Testi({}, {}));
  const QString percorso = banco.dir.filePath(payroll::unemployment::File_DL86);
  const qint64 dipendenti = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip")).value(0).toLongLong();
  double letturaMs = 0;
  double corsaMs = 0;
  qint64 righeLette = 0;
  qint64 byte = 0;
  for (auto _ : state) {
    auto owned = std::make_unique<payroll::unemployment::QVSTSTDS>(ambiente);
    payroll::unemployment::QVSTSTDS& form = *owned;
    host.showForm(std::move(owned));
    form.Pilota.setValue(0);
    form.Mese_Sel.setListIndex(11);
    form.dstampa(2).click();
    host.answerSaveFile(percorso);
    QElapsedTimer t;
    t.start();
    form.CmdOk.click();
    corsaMs += double(t.nsecsElapsed()) / 1e6;
    host.closeForm(form);
    byte = QFile(percorso).size();

    t.restart();
    righeLette = bench::Lettura_Semplice(c, QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome"));
    righeLette += bench::Lettura_Semplice(
        c, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"));
    righeLette += bench::Lettura_Semplice(
        c, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini"));
    righeLette += bench::Lettura_Semplice(
        c, QStringLiteral("SELECT * FROM tb_sti_rsp_voci ORDER BY fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese"));
    letturaMs += double(t.nsecsElapsed()) / 1e6;
  }
  const double rapporto = letturaMs > 0 ? corsaMs / letturaMs : 0;
  state.counters["dipendenti"] = double(dipendenti);
  state.counters["righe_lette"] = double(righeLette);
  state.counters["rapporto"] = rapporto;
  std::printf("DL 86/88 bis: %lld dipendenti, %lld righe lette, %lld byte scritti, rapporto %.2f (obiettivo <= 2), "
              "%d messaggi\n",
              static_cast<long long>(dipendenti), static_cast<long long>(righeLette), static_cast<long long>(byte),
              rapporto, host.messaggi);
}

}  // namespace

// Scale 17: about 1,000 employees.
BENCHMARK(DichiarazioniDL86)->Arg(17)->Iterations(1)->Unit(benchmark::kMillisecond);
