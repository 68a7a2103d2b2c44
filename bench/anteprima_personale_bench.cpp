#include "banco_stampa.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "output/frm_video.h"
#include "platform/ini/ini.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/qvdistdi.h"
#include "shell/globali.h"
#include "support/recording_printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// The program's own host, its windows offscreen; a message box is answered OK and counted instead
// of waiting for a person. While a stopwatch runs, the first preview window it shows is painted at
// once and the time taken.
class HostQtSilenzioso : public gui::QtHost {
 public:
  HostQtSilenzioso() : gui::QtHost(std::make_unique<support::RecordingPrinter>()) {}
  int messageBox(const QString& text, int, const QString&) override {
    ++messaggi[text];
    return platform::mb::Ok;
  }
  void showForm(std::unique_ptr<platform::Form> form) override {
    auto* video = dynamic_cast<output::FrmVideo*>(form.get());
    gui::QtHost::showForm(std::move(form));
    if (video == nullptr || cronometro == nullptr || primaPaginaMs >= 0) return;
    gui::FormView* vista = viewOf(*video);
    if (vista == nullptr) return;
    // The first page painted: the events the opening left pending, then the window drawn.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(vista->window()->grab());
    primaPaginaMs = double(cronometro->nsecsElapsed()) / 1e6;
  }
  std::map<QString, int> messaggi;
  const QElapsedTimer* cronometro = nullptr;
  double primaPaginaMs = -1;
};

// The staff print of about a thousand employees (personal data and every service period) to the
// preview, as the person starts it: from the click on "&Ok" of the window in the main window to the
// preview window on screen with its first page painted, while the run goes on. The aim is below
// 300 ms. The whole run is given beside it.
void AnteprimaPersonalePrimaPagina(benchmark::State& state) {
  HostQtSilenzioso host;
  gui::MainWindow finestra;
  host.setMainWindow(&finestra);
  finestra.show();
  bench::BancoStampa banco(host, int(state.range(0)));
  platform::Ambiente& ambiente = banco.ambiente;
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), prints::staff::Sezione_Selezioni_Dipendenti,
                             QStringLiteral("Selezione000"),
                             QStringLiteral("|Personale e servizi|0001030405060709|00010304070809||||0|1|"));
  {
    auto rs = ambiente.connessione().query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip"));
    state.counters["dipendenti"] = rs.value(0).toDouble();
  }

  auto owned = std::make_unique<prints::staff::QVDISTDI>(ambiente);
  prints::staff::QVDISTDI& form = *owned;
  host.showForm(std::move(owned));
  form.Anno_Sc1.setText(QStringLiteral("9999"));
  form.Scelta_Anno();
  form.dstampa(1).click();
  gui::FormView* vista = host.viewOf(form);
  auto* ok = vista ? qobject_cast<QPushButton*>(vista->widgetOf(form.CmdOk)) : nullptr;
  if (!ok) {
    state.SkipWithError("il pulsante Ok della finestra non è sullo schermo");
    return;
  }

  double ms = 0;
  double corsaMs = 0;
  int righe = 0;
  for (auto _ : state) {
    // The press of the mouse puts the focus on the button before the click.
    QApplication::setActiveWindow(&finestra);
    ok->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QElapsedTimer t;
    host.primaPaginaMs = -1;
    host.cronometro = &t;
    t.start();
    // A long run shows its preview from its first page while it goes on; a short one at its end.
    ok->click();
    const double corsa = double(t.nsecsElapsed()) / 1e6;
    host.cronometro = nullptr;
    output::FrmVideo* video = nullptr;
    for (platform::Form* aperta : host.openForms())
      if (auto* v = dynamic_cast<output::FrmVideo*>(aperta)) video = v;
    gui::FormView* anteprima = video ? host.viewOf(*video) : nullptr;
    auto* testo =
        anteprima ? qobject_cast<QPlainTextEdit*>(anteprima->widgetOf(video->Testo_Video)) : nullptr;
    if (!testo) {
      for (const auto& [messaggio, volte] : host.messaggi)
        std::printf("messaggio (%d volte): %s\n", volte, qPrintable(messaggio.simplified()));
      for (platform::Form* aperta : host.openForms())
        std::printf("finestra aperta: %s\n", qPrintable(aperta->name()));
      state.SkipWithError("l'anteprima non si è aperta");
      return;
    }
    double questa = host.primaPaginaMs;
    if (questa < 0) {
      // The first page painted: the events the click left pending, then the window drawn.
      QCoreApplication::processEvents();
      benchmark::DoNotOptimize(anteprima->window()->grab());
      questa = double(t.nsecsElapsed()) / 1e6;
    }
    ms += questa;
    corsaMs += corsa;
    state.SetIterationTime(questa / 1e3);
    righe = int(testo->document()->blockCount());
    state.counters["pagine"] = video->Numero_Pagine();
    host.closeForm(*video);
    QCoreApplication::processEvents();
  }
  ms /= double(state.iterations());
  corsaMs /= double(state.iterations());
  state.counters["prima_pagina_ms"] = ms;
  state.counters["corsa_intera_ms"] = corsaMs;
  state.counters["righe_pagina"] = righe;
  for (const auto& [testo, volte] : host.messaggi)
    std::printf("messaggio (%d volte): %s\n", volte, qPrintable(testo.simplified()));
  if (bench::Fallita_Per_Errori(state, host.messaggi)) return;
  std::printf("Stampa personale a video, da Ok alla prima pagina: %.0f ms (obiettivo < 300); "
              "corsa intera: %.0f ms\n",
              ms, corsaMs);
}
// 60 employees a scale step: 17 gives 1,020.
BENCHMARK(AnteprimaPersonalePrimaPagina)
    ->Arg(17)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

}  // namespace
