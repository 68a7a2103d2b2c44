#pragma once

// What the benchmarks of the readers on large files share: the file written, the reader's peak of
// memory and its time measured against the file's size.

#include "platform/errors/errore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <algorithm>
#include <functional>

namespace bench {

inline constexpr qint64 kByteGrandi = 100ll * 1024 * 1024;

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read. An open
// refused for a passing lack (of descriptors, of memory on a loaded machine) is tried again.
inline qint64 statoKb(const char* voce) {
  for (int prova = 0; prova < 5; ++prova) {
    if (prova > 0) QThread::msleep(20);
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& riga : f.readAll().split('\n'))
      if (riga.startsWith(voce)) return riga.mid(qstrlen(voce) + 1).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}

// Sets the process's high water mark back to what it holds now; false when the system refuses.
// Written without a buffer, so that a refused write is seen (a buffered one fails unseen at the
// close, and the peak would then be an earlier benchmark's), and tried again when interrupted.
inline bool azzeraPicco() {
  for (int prova = 0; prova < 5; ++prova) {
    if (prova > 0) QThread::msleep(20);
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (azzera.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && azzera.write("5", 1) == 1) return true;
  }
  return false;
}

// Runs `lettura` once and gives the peak of the memory it took in bytes, from the process's high
// water mark set back to what it holds now (the memory the allocator keeps is given back first).
// The kernel's counts of resident pages are kept per CPU and summed now and then, and a loaded
// machine takes back pages of the process's own files (its libraries) meanwhile: a reading that
// takes next to nothing may end with a peak a little below where it began. That is a peak of 0,
// not a measure that failed.
inline qint64 piccoDi(const std::function<void()>& lettura) {
  mi_collect(true);
  if (!azzeraPicco()) return -1;
  const qint64 prima = statoKb("VmRSS:");
  lettura();
  const qint64 picco = statoKb("VmHWM:");
  if (prima < 0 || picco < 0) return -1;
  return std::max<qint64>(0, picco - prima) * 1024;
}

// A file of `riga` repeated up to `byte` bytes, in `dir`.
inline QString scriviRipetuto(const QTemporaryDir& dir, const QString& nome, const QByteArray& intestazione,
                              const std::function<QByteArray(qint64)>& riga, qint64 byte) {
  const QString percorso = dir.filePath(nome);
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly)) return {};
  qint64 scritti = f.write(intestazione);
  for (qint64 n = 0; scritti < byte; ++n) scritti += f.write(riga(n));
  return percorso;
}

inline void misura(benchmark::State& state, const QString& percorso,
                   const std::function<QString()>& lettura) {
  if (percorso.isEmpty()) {
    state.SkipWithError("the input file could not be written");
    return;
  }
  const qint64 byte = QFile(percorso).size();
  QString errore;
  qint64 picco = 0;
  double ms = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    picco = piccoDi([&] {
      try {
        errore = lettura();
      } catch (const platform::Errore& e) {
        errore = e.descrizione();
      }
    });
    ms = double(t.nsecsElapsed()) / 1e6;
  }
  if (!errore.isEmpty()) {
    state.SkipWithError(errore.toStdString().c_str());
    return;
  }
  if (picco < 0) {
    state.SkipWithError("the memory of the process cannot be measured here");
    return;
  }
  state.counters["MB_file"] = double(byte) / (1024 * 1024);
  state.counters["MB_picco"] = double(picco) / (1024 * 1024);
  state.counters["volte_il_file"] = double(picco) / double(byte);
  state.counters["entro_3_volte"] = picco <= 3 * byte ? 1 : 0;
  state.counters["ms"] = ms;
}

}  // namespace bench
