#include "e2e/demo_seed.h"

#include "e2e/desktop.h"
#include "platform/errors/errore.h"
#include "voved/ambiente_demo.h"
#include "voved/demo.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

namespace e2e {

namespace {

// Copies every file of a folder, with its subfolders, into another.
void copyFolderInto(const QString& from, const QString& to) {
  const QDir source(from);
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString file = files.next();
    const QString target = QDir(to).filePath(source.relativeFilePath(file));
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(file, target))
      throw StepFailed("the demo made before cannot be copied to " + target.toStdString());
  }
}

// What the demo depends on besides the day: the generator, as this test program was built with it.
QString demoKey(const QDate& day) {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  return QStringLiteral("%1-v%2-%3-%4")
      .arg(day.toString(QStringLiteral("yyyyMMdd")))
      .arg(voved::Versione_Generatore_Demo)
      .arg(program.lastModified().toMSecsSinceEpoch())
      .arg(program.size());
}

}  // namespace

QString demoMadeToday() {
  const QDate today = QDate::currentDate();
  const QDir cache(QStringLiteral(BRONDAL_BUILD_DIR "/tests/e2e/demo-made"));
  cache.mkpath(QStringLiteral("."));
  const QString key = demoKey(today);
  const QString made = cache.filePath(key);
  if (QFileInfo(made).isDir()) return made;

  QLockFile lock(cache.filePath(key + QStringLiteral(".lock")));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(120000)) throw StepFailed("the demo made once for the tests is locked by another run");
  if (QFileInfo(made).isDir()) return made;
  // Made in a folder of its own and then renamed, so that a folder under its final name is whole.
  QTemporaryDir scratch(cache.filePath(key + QStringLiteral("-XXXXXX")));
  if (!scratch.isValid()) throw StepFailed("no room to make the demo in " + cache.path().toStdString());
  const QString data = scratch.filePath(QStringLiteral("data"));
  QDir().mkpath(data);
  try {
    voved::preparaAmbienteDemo(scratch.filePath(QStringLiteral("BrondalReport.ini")), data,
                               voved::opzioniDemoProgramma(today));
  } catch (const platform::Errore& e) {
    throw StepFailed("the demo cannot be made: " + e.descrizione().toStdString());
  }
  if (!QDir().rename(data, made)) throw StepFailed("the demo made cannot be kept in " + made.toStdString());
  // The demos of earlier builds and days, once no run can still be copying them.
  const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * 3600);
  for (const QFileInfo& other : cache.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (other.fileName() != key && other.lastModified() < old) QDir(other.filePath()).removeRecursively();
  return made;
}

void putDemoInPlace(const QString& dataFolder) {
  copyFolderInto(demoMadeToday(), dataFolder);
}

void putFreshDemoDatabaseInPlace(const QString& dataFolder) {
  const QDir made(demoMadeToday());
  int copied = 0;
  QDirIterator files(made.path(), {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString relative = made.relativeFilePath(files.next());
    const QString target = QDir(dataFolder).filePath(relative);
    if (!QFileInfo::exists(target))
      throw StepFailed("the suite's data folder holds no demo database " + target.toStdString());
    // What SQLite keeps beside a database belongs to the old one.
    for (const char* beside : {"", "-journal", "-wal", "-shm"}) QFile::remove(target + QLatin1String(beside));
    if (!QFile::copy(made.filePath(relative), target))
      throw StepFailed("the fresh demo database cannot be copied to " + target.toStdString());
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    ++copied;
  }
  if (copied == 0) throw StepFailed("the demo made before holds no database in " + made.path().toStdString());
}

}  // namespace e2e
