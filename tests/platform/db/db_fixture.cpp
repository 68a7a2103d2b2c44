#include "db_fixture.h"

namespace platform::db {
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
    if (!odbc) odbc.emplace();
    s.odbcSource = odbc->connectionString(file);
  }
  return s;
}

void DbTest::SetUp() {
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

}  // namespace dbtest
