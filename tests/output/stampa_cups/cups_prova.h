#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace prova {

// A CUPS scheduler of the test's own: cupsd in the foreground with its configuration, spool, state
// and logs in a temporary folder, listening on a free port of 127.0.0.1 only, with no sharing and no
// discovery. Its queues are raw and print to /dev/null; the documents they took stay in the spool,
// where a test reads them back. While it runs, this process talks to it alone (CUPS_SERVER). The
// destructor ends it by its pid.
class CupsProva {
 public:
  struct Lavoro {
    int id = 0;
    QString coda;
    QString titolo;
    int stato =
        0;  // IPP job state: 3 pending, 4 held, 5 processing, 6 stopped, 7 canceled, 8 aborted, 9 completed
  };

  CupsProva();
  ~CupsProva();
  CupsProva(const CupsProva&) = delete;
  CupsProva& operator=(const CupsProva&) = delete;

  // Why the scheduler cannot run here ("" when it runs): the test says so and skips.
  const QString& assente() const { return assente_; }
  QString server() const;

  // The administration commands, against this scheduler; false when one failed (its output in
  // `ultimoErrore`).
  bool aggiungiCoda(const QString& nome, bool predefinita = false);
  bool rimuoviCoda(const QString& nome);
  bool rifiuta(const QString& nome);   // cupsreject
  bool sospendi(const QString& nome);  // cupsdisable
  const QString& ultimoErrore() const { return ultimoErrore_; }

  // Every job the scheduler has had, in order.
  QList<Lavoro> lavori() const;
  // The document of a job as the scheduler keeps it.
  QByteArray documento(int id) const;
  // The scheduler's error log.
  QString registro() const;

 private:
  bool esegui(const QString& programma, QStringList argomenti);
  void avvia();

  QTemporaryDir cartella_;
  int porta_ = 0;
  std::unique_ptr<QProcess> cupsd_;
  QString assente_;
  QString ultimoErrore_;
  QByteArray serverPrima_;
  bool cerano_ = false;
};

}  // namespace prova
