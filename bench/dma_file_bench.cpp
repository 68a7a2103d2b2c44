// The final DMA file of a large supply: 10,000 employee records C of 1,900 characters (positional
// part and 75 code-and-value fields prepared in memory), with records A, B (written again at the
// end with its counts) and Z, through the telematic record writer into the temporary name and put
// in place; against the same 19,000,000 bytes written at once to a temporary file, flushed and
// renamed into place, in the same process.

#include "banco_stampa.h"

#include "output/riprova_disco.h"
#include "returns/record_telematico.h"
#include "support/scripted_host.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The literals written into records B and Z below spell this count as well, so they must change
// together with it.
constexpr int kDipendentiDma = 10000;

// The first 26 characters are fixed text and the employee number in eight digits, blanks fill up
// to 89, and each of the 75 fields adds 24 (8 of code, 16 of value): 89 + 75 * 24 = 1889 before
// the record is closed. The value n * 100 + c is different for each employee and field, as c stays
// below 100: employee 12, field 7 gives 1207.
QString recordC(int n) {
  QString r = QStringLiteral("C00743110157123451") + QString::number(n).rightJustified(8, QLatin1Char('0'));
  r = r.leftJustified(89, QLatin1Char(' '));
  for (int c = 1; c <= 75; ++c)
    r += QStringLiteral("E0001%1").arg(c, 3, 10, QLatin1Char('0')) +
         QString::number(n * 100 + c).rightJustified(16, QLatin1Char(' '));
  return returns::Chiudi_Record_Telematico(r);
}

void DmaFileDefinitivo(benchmark::State& state) {
  support::ScriptedHost host;
  QTemporaryDir dir;
  QStringList c;
  c.reserve(kDipendentiDma);
  for (int n = 1; n <= kDipendentiDma; ++n) c << recordC(n);
  const QString a = returns::Chiudi_Record_Telematico(QStringLiteral("A               INP1201"));
  const QString b0 = returns::Chiudi_Record_Telematico(QStringLiteral("B").leftJustified(967) +
                                                       QString(32, QLatin1Char('0')));
  QString b = b0;
  // The 32 zeros start right after 967 characters, so position 968 is the first of them, and the
  // count 10000 takes the first eight.
  returns::Scrivi_In_Posizione(b, 968, 8, QStringLiteral("00010000"));
  const QString z =
      returns::Chiudi_Record_Telematico(QStringLiteral("Z               000000001000010000000000000"));
  double scrittore = 0;
  double semplice = 0;
  for (auto _ : state) {
    const QString finale = dir.filePath(QStringLiteral("DMA_05_2012.TXT"));
    QElapsedTimer t;
    t.start();
    {
      returns::File_Record_Telematici f(host, QStringLiteral("DMA"),
                                        QStringLiteral("Genera_File_Definitivo_DMA"), finale);
      // After a failed call ok stays false and the && chains skip the remaining writes.
      bool ok = f.aggiungi(a) && f.aggiungi(b0);
      for (const QString& r : c) ok = ok && f.aggiungi(r);
      // Record 2 is B, because A was added first; it is rewritten once Z is in, and the file is
      // put in place last.
      ok = ok && f.aggiungi(z) && f.scrivi(2, b) && f.metti_a_posto();
      if (!ok) state.SkipWithError("the writer failed");
    }
    scrittore = double(t.nsecsElapsed()) / 1e6;

    const QString altro = dir.filePath(QStringLiteral("SEMPLICE.TXT"));
    t.restart();
    {
      QByteArray tutto;
      tutto.reserve(qsizetype(kDipendentiDma + 3) * returns::Lunghezza_Record_Telematico);
      tutto += returns::Byte_Record_Telematico(a);
      // The final B goes in directly, so this side has no second write of that record.
      tutto += returns::Byte_Record_Telematico(b);
      for (const QString& r : c) tutto += returns::Byte_Record_Telematico(r);
      tutto += returns::Byte_Record_Telematico(z);
      QFile f(altro + QStringLiteral(".tmp"));
      // Unbuffered leaves out QFile's own buffer: the whole array goes to the system in one call.
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
          f.write(tutto) != tutto.size() || !f.flush())
        state.SkipWithError("the plain write failed");
      // The file is closed before the rename, since Windows does not normally let an open file be
      // replaced.
      f.close();
      output::Sostituisci_File(altro + QStringLiteral(".tmp"), altro);
    }
    semplice = double(t.nsecsElapsed()) / 1e6;
    // Equal sizes show that both sides wrote the same amount; the contents are not compared.
    if (QFile(finale).size() != QFile(altro).size()) state.SkipWithError("the two files differ in size");
  }
  state.counters["scrittore_ms"] = scrittore;
  state.counters["semplice_ms"] = semplice;
  state.counters["rapporto"] = semplice > 0 ? scrittore / semplice : 0;
  if (bench::Fallita_Per_Errori(state, host)) return;
  std::printf("DMA file of %d employees: writer %.1f ms, plain write %.1f ms, ratio %.2f\n", kDipendentiDma,
              scrittore, semplice, semplice > 0 ? scrittore / semplice : 0.0);
}

}  // namespace

BENCHMARK(DmaFileDefinitivo)->Unit(benchmark::kMillisecond)->Iterations(3);
