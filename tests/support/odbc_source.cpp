/*
 * Finds the SQLite ODBC driver, writes a private ODBC configuration that uses it and points the
 * process's environment at that configuration. The constructor runs these steps in order and
 * throws on failure; the environment is changed last, so a failed setup leaves the process with
 * its former ODBC settings.
 */
#include "support/odbc_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <stdexcept>

namespace testsupport {

namespace {

void writeIfChanged(const QString& path, const QByteArray& text) {
  QFile current(path);
  // A file that already holds the text is left untouched; a missing or unreadable one goes on to
  // be written.
  if (current.open(QIODevice::ReadOnly) && current.readAll() == text) return;
  current.close();
  QSaveFile file(path);
  // QSaveFile writes a temporary file and renames it at commit, so a process reading meanwhile
  // sees the old text or the new, never a part.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

bool isDriverLibrary(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.fileName().startsWith(QLatin1String("libsqlite3odbc")) &&
         info.fileName().contains(QLatin1String(".so"));
}

}  // namespace

QString OdbcSource::defaultFolder() {
  return QStringLiteral(BRONDAL_BUILD_DIR "/odbc");
}

QString OdbcSource::sqliteDriverPath() {
  const QString fromEnvironment = qEnvironmentVariable("BRONDAL_SQLITE_ODBC_DRIVER");
  // A path set by hand is final: if it does not exist the result is empty, with no search
  // elsewhere.
  if (!fromEnvironment.isEmpty()) return QFileInfo::exists(fromEnvironment) ? fromEnvironment : QString();

  QProcess dpkg;
  dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), QStringLiteral("libsqliteodbc")});
  // Without dpkg, without the package or after 10 seconds, the search goes on in the folders
  // below.
  if (dpkg.waitForFinished(10000) && dpkg.exitCode() == 0) {
    const QStringList files = QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& f : files)
      if (isDriverLibrary(f.trimmed())) return f.trimmed();
  }

  QStringList folders;
  for (const QString& lib : {QStringLiteral("/usr/lib"), QStringLiteral("/usr/local/lib")}) {
    folders << lib + QStringLiteral("/odbc");
    for (const QString& arch : QDir(lib).entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs))
      folders << lib + QLatin1Char('/') + arch + QStringLiteral("/odbc");
  }
  for (const QString& folder : folders)
    for (const QFileInfo& f :
         QDir(folder).entryInfoList({QStringLiteral("libsqlite3odbc*.so*")}, QDir::Files))
      return f.absoluteFilePath();
  return QString();
}

OdbcSource::OdbcSource(const QString& folder) : folder_(QDir(folder).absolutePath()) {
  driverPath_ = sqliteDriverPath();
  if (driverPath_.isEmpty())
    throw std::runtime_error("the SQLite ODBC driver (package libsqliteodbc) is not installed");
  if (!QDir().mkpath(folder_)) throw std::runtime_error("cannot create " + folder_.toStdString());

  const QByteArray driver = QByteArray("[") + kDriverName +
                            "]\nDescription=SQLite3 ODBC driver for the tests\n" +
                            "Driver=" + driverPath_.toUtf8() + "\nSetup=" + driverPath_.toUtf8() + "\n";
  // Driver must repeat the section name written in odbcinst.ini, by which the driver manager finds
  // the library.
  const QByteArray source = QByteArray("[") + kSourceName +
                            "]\nDescription=Test database\nDriver=" + kDriverName +
                            "\nDatabase=" + (folder_ + QStringLiteral("/brondal_test.db")).toUtf8() + "\n";
  writeIfChanged(folder_ + QStringLiteral("/odbcinst.ini"), driver);
  writeIfChanged(folder_ + QStringLiteral("/odbc.ini"), source);
  // ODBCSYSINI names a folder, ODBCINI a file.
  qputenv("ODBCSYSINI", QFile::encodeName(folder_));
  qputenv("ODBCINI", QFile::encodeName(folder_ + QStringLiteral("/odbc.ini")));
}

QString OdbcSource::connectionString(const QString& databaseFile) const {
  // A relative path is resolved against the current directory, so the driver gets an absolute one.
  return QStringLiteral("DSN=%1;Database=%2").arg(sourceName(), QDir(databaseFile).absolutePath());
}

}  // namespace testsupport
