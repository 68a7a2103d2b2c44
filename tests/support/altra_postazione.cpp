/*
 * Starts this same test program as a child process and passes it a list of strings in an
 * environment variable. The parent constructs Altra_Postazione and then calls attendi for the
 * verdict; the child's test reads the list with ordini and opens the shared database through
 * Ambiente_Postazione.
 */
#include "support/altra_postazione.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace support {

namespace {

const QString kOrdini = QStringLiteral("BRONDAL_POSTAZIONE");
// Orders are joined by a character that no path or value of theirs holds.
const QChar kSeparatore = QChar(0x1f);

}  // namespace

Altra_Postazione::Altra_Postazione(const QString& test, const QStringList& ordini)
    : processo_(std::make_unique<QProcess>()) {
  // The child inherits the parent's whole environment, with the orders added.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(kOrdini, ordini.join(kSeparatore));
  processo_->setProcessEnvironment(ambiente);
  processo_->setProcessChannelMode(QProcess::MergedChannels);
  processo_->start(
      QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
      {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
  EXPECT_TRUE(processo_->waitForStarted()) << "la postazione " << test.toStdString() << " non parte";
}

Altra_Postazione::~Altra_Postazione() {
  // Reached with the child still running when attendi timed out or was not called.
  if (processo_->state() != QProcess::NotRunning) {
    processo_->kill();
    processo_->waitForFinished();
  }
}

bool Altra_Postazione::attendi(int millisecondi) {
  if (!processo_->waitForFinished(millisecondi)) {
    ADD_FAILURE() << "l'altra postazione non ha finito entro " << millisecondi << " ms";
    return false;
  }
  const QByteArray uscita = processo_->readAll();
  // The exit code alone is not enough: gtest can also end with 0 when the filter matches no test,
  // and the "1 test" text catches a misspelled name.
  if (processo_->exitStatus() != QProcess::NormalExit || processo_->exitCode() != 0 ||
      !uscita.contains("[  PASSED  ] 1 test")) {
    ADD_FAILURE() << "l'altra postazione non è finita bene:\n" << uscita.toStdString();
    return false;
  }
  return true;
}

QStringList Altra_Postazione::ordini() {
  const QString testo = qEnvironmentVariable(kOrdini.toLatin1().constData());
  // Splitting an empty string would give a list of one empty string, not an empty list. Orders "a"
  // and "b" travel as a, 0x1f, b and come back as two.
  return testo.isEmpty() ? QStringList() : testo.split(kSeparatore);
}

namespace {

// Leaves dataDir unset; a test that needs it passes its own Cartelle to the other constructor.
platform::Cartelle cartelleDi(const QString& localIni, const QString& cartella) {
  platform::Cartelle cartelle;
  cartelle.localIni = localIni;
  cartelle.userDataDir = cartella;
  cartelle.documentsDir = QDir(cartella).filePath(QStringLiteral("Documenti"));
  return cartelle;
}

}  // namespace

Ambiente_Postazione::Ambiente_Postazione(const QString& fileDatabase, const QString& localIni,
                                         const QString& cartella, int attesaMs)
    : Ambiente_Postazione(fileDatabase, cartelleDi(localIni, cartella), attesaMs) {}

Ambiente_Postazione::Ambiente_Postazione(const QString& fileDatabase, const platform::Cartelle& cartelle,
                                         int attesaMs) {
  ambiente = std::make_unique<platform::Ambiente>(host, cartelle);
  platform::db::ConnectionSettings impostazioni;
  impostazioni.sqliteFile = fileDatabase;
  impostazioni.lockWaitMs = attesaMs;
  ambiente->connessione().open(impostazioni);
}

}  // namespace support
