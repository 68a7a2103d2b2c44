#pragma once

// Another workstation on the same database: this test program started again, in a process of its own,
// on one test that does that workstation's work. (Not a fork: a process forked while it holds the
// database file open would share SQLite's own record of its locks.)

#include "platform/ambiente/ambiente.h"
#include "support/scripted_host.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace support {

class Altra_Postazione {
 public:
  // Starts this program on test `test` (a DISABLED_ one, which it runs), handing it `ordini`.
  Altra_Postazione(const QString& test, const QStringList& ordini);
  ~Altra_Postazione();
  Altra_Postazione(const Altra_Postazione&) = delete;
  Altra_Postazione& operator=(const Altra_Postazione&) = delete;

  // Waits for it to end; false, with the reason added to the test's failures, when it did not end
  // with its test passed.
  bool attendi(int millisecondi = 120000);

  // In the other workstation: the orders it was started with; empty when the test runs on its own
  // (then it has nothing to do).
  static QStringList ordini();

 private:
  std::unique_ptr<QProcess> processo_;
};

// What the other workstation works in: its own host and environment on the database file
// `fileDatabase`, with the local settings `localIni` and the folder `cartella` of the test that
// started it, waiting `attesaMs` for another's lock.
struct Ambiente_Postazione {
  Ambiente_Postazione(const QString& fileDatabase, const QString& localIni, const QString& cartella,
                      int attesaMs = 10000);
  // The same on the folders `cartelle` (the installation's folder too, as the test's own).
  Ambiente_Postazione(const QString& fileDatabase, const platform::Cartelle& cartelle, int attesaMs = 10000);
  ScriptedHost host;
  std::unique_ptr<platform::Ambiente> ambiente;
};

}  // namespace support
