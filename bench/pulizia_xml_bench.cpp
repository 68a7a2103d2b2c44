// The XML cleaner on a generated 20 MB Windows-1252 XML file, through the window's own routine
// (read, clean, write under the temporary name, put in place), against a plain read and write of
// the same bytes, in the same process.

#include "banco_stampa.h"

#include "support/ambiente_prova.h"
#include "tools/xml_cleaner/ctrl_xml.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Builds the source in memory, so its exact size is known when the copy is checked. The accented
// letters and signs are single bytes above 0x7F.
QByteArray xmlGenerato() {
  QByteArray dati("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<elenco>\r\n");
  int n = 0;
  // Stops at the first line that passes 20,971,520 bytes, so the result is slightly longer. The
  // literal is split after \xA7 because the digit 4 would otherwise be read as part of the hex
  // escape.
  while (dati.size() < 20 * 1024 * 1024)
    dati += "<voce n=\"" + QByteArray::number(++n) +
            "\">Citt\xE0 di Forl\xEC, perch\xE9 \xA3 12 (netto) 30\xB0 \xA7" "4 `x`</voce>\r\n";
  dati += "</elenco>\r\n";
  return dati;
}

void PuliziaXml20Mb(benchmark::State& state) {
  support::AmbienteProva prova;
  // Each message gets an Ok at once, so the cleaner's routine can run unattended.
  prova.host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  const QString cartella = prova.cartella() + QStringLiteral("/xml");
  QDir().mkpath(cartella);
  const QByteArray dati = xmlGenerato();
  {
    // The block closes the file, and so flushes it, before the cleaner opens it.
    QFile f(cartella + QStringLiteral("/grande.xml"));
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size()) state.SkipWithError("no source");
  }
  auto form = std::make_unique<tools::Ctrl_Xml>(prova.ambiente());
  // Taken before the move, which leaves form empty while the window itself stays where it is, now
  // owned by the host.
  tools::Ctrl_Xml& f = *form;
  prova.host().showForm(std::move(form));
  double pulizia = 0;
  double semplice = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    f.Ctrl_File_Origine(cartella + QLatin1Char('/'), QStringLiteral("grande.xml"));
    pulizia = double(t.nsecsElapsed()) / 1e6;

    t.restart();
    {
      QFile in(cartella + QStringLiteral("/grande.xml"));
      QByteArray letti;
      if (in.open(QIODevice::ReadOnly)) letti = in.readAll();
      QFile out(cartella + QStringLiteral("/semplice.tmp"));
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(letti) != letti.size() || !out.flush())
        state.SkipWithError("the plain write failed");
      out.close();
      // QFile::rename does not replace an existing file, so from the second round on the old copy
      // must go first.
      QFile::remove(cartella + QStringLiteral("/semplice.xml"));
      QFile::rename(cartella + QStringLiteral("/semplice.tmp"), cartella + QStringLiteral("/semplice.xml"));
    }
    semplice = double(t.nsecsElapsed()) / 1e6;
    // Checked outside both times: the cleaned copy must have as many bytes as the source.
    if (QFile(cartella + QStringLiteral("/_grande.xml")).size() != dati.size()) state.SkipWithError("copy size differs");
  }
  state.counters["pulizia_ms"] = pulizia;
  state.counters["semplice_ms"] = semplice;
  // An error before the loop keeps it from running and leaves both times at 0, hence the guard.
  state.counters["rapporto"] = semplice > 0 ? pulizia / semplice : 0;
  if (bench::Fallita_Per_Errori(state, prova.host())) return;
  std::printf("XML cleaner on %lld bytes: cleaner %.1f ms, plain read and write %.1f ms, ratio %.2f\n",
              static_cast<long long>(dati.size()), pulizia, semplice, semplice > 0 ? pulizia / semplice : 0.0);
}

}  // namespace

// Each of the three rounds overwrites the times, so the figures shown are those of the last.
BENCHMARK(PuliziaXml20Mb)->Unit(benchmark::kMillisecond)->Iterations(3);
