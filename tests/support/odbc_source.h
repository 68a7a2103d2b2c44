#pragma once

#include <QString>

namespace testsupport {

// A private ODBC configuration for the tests: odbcinst.ini declares the SQLite ODBC driver of the
// installed libsqliteodbc package, odbc.ini one SQLite data source, and ODBCSYSINI / ODBCINI point
// at them, so nothing in /etc is read or written. The files are replaced atomically and only when
// their text changes, so test processes running side by side can all set up the same folder.
class OdbcSource {
 public:
  static constexpr const char* kDriverName = "Brondal SQLite3";
  static constexpr const char* kSourceName = "brondal_test";

  // Writes the configuration into `folder` (default: <build>/odbc) and points the process's
  // environment at it; call it before the first ODBC connection of the process. Throws
  // std::runtime_error when the driver cannot be found or the files cannot be written.
  explicit OdbcSource(const QString& folder = defaultFolder());

  static QString defaultFolder();
  // The driver library: $BRONDAL_SQLITE_ODBC_DRIVER, else the one that `dpkg -L libsqliteodbc`
  // lists, else one found in the usual ODBC library folders. Empty when there is none.
  static QString sqliteDriverPath();

  const QString& folder() const { return folder_; }
  const QString& driverPath() const { return driverPath_; }
  // The data source's name: its database is <folder>/brondal_test.db.
  QString sourceName() const { return QString::fromLatin1(kSourceName); }
  // A connection string for the data source on another database file.
  QString connectionString(const QString& databaseFile) const;

 private:
  QString folder_;
  QString driverPath_;
};

}  // namespace testsupport
