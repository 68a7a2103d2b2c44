/*
 * Gives each database test a file of its own in a temporary directory and opens it through the
 * engine named by the test parameter. SetUp asks for the settings, which create the ODBC source
 * first when that engine needs one, and then opens the connection that the queries and helpers
 * share.
 */
#include "db_fixture.h"

namespace platform::db {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Backend.
void PrintTo(Backend backend, std::ostream* os) {
  *os << (backend == Backend::Sqlite ? "SQLite" : "ODBC");
}
}  // namespace platform::db

namespace dbtest {

platform::db::ConnectionSettings settingsFor(Backend backend, const QString& file,
                                             std::optional<testsupport::OdbcSource>& odbc) {
  platform::db::ConnectionSettings s;
  s.backend = backend;
  if (backend == Backend::Sqlite) {
    s.sqliteFile = file;
  } else {
    // The caller's optional owns the source, so a second call reuses it.
    if (!odbc) odbc.emplace();
    s.odbcSource = odbc->connectionString(file);
  }
  return s;
}

void DbTest::SetUp() {
  // A failure here returns before the open; a derived SetUp has to check HasFatalFailure before it
  // uses `db_`.
  ASSERT_TRUE(dir_.isValid());
  db_.open(settings());
}

platform::db::ConnectionSettings DbTest::settings() {
  return settingsFor(GetParam(), databaseFile(), odbc_);
}

QVariant DbTest::scalar(const QString& sql, const QVariantList& params) {
  platform::db::Recordset rs = db_.query(sql, params);
  if (rs.eof()) return QVariant();
  return rs.value(0);
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Odbc";
}

void creaMisti(platform::db::Connessione& db) {
  db.execute(QStringLiteral(
      "CREATE TABLE misti (id integer NOT NULL, n integer, v varchar(20), d datetime, g date, t time, "
      "r double, b blob, PRIMARY KEY (id))"));
  const char* rows[] = {
      "INSERT INTO misti VALUES (1, 7, 'àèì – testo ☃', '2024-01-05 10:11:12', '2024-02-03', "
      "'08:30:00', 1.5, x'00ff41')",
      "INSERT INTO misti VALUES (2, 'dodici', '', 'non una data', '2024-02-30', '1900-01-01 08:30:00', "
      "'niente', 'testo')",
      "INSERT INTO misti VALUES (3, 2.5, 'a' || char(0) || 'b', 20240105, 3.25, 830, 4, 12)",
      "INSERT INTO misti VALUES (4, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
      "INSERT INTO misti VALUES (5, 9, 'ultima', '2024-01-05 10:11:12', '2024-02-03 00:00:00', "
      "'08:30', 7, x'')",
  };
  for (const char* row : rows) db.execute(QString::fromUtf8(row));
}

}  // namespace dbtest
