#pragma once

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "support/odbc_source.h"

#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace platform::db {
void PrintTo(Backend backend, std::ostream* os);
}  // namespace platform::db

namespace dbtest {

using platform::db::Backend;

// The settings of a database file on `backend`; for ODBC the private data source is set up first.
platform::db::ConnectionSettings settingsFor(Backend backend, const QString& file,
                                             std::optional<testsupport::OdbcSource>& odbc);

// Each test runs once on SQLite directly and once through unixODBC and the SQLite ODBC driver, on a
// fresh database file of its own.
class DbTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;

  QString databaseFile() const { return dir_.filePath(QStringLiteral("test.db")); }
  platform::db::ConnectionSettings settings();
  // The first value of the first row.
  QVariant scalar(const QString& sql, const QVariantList& params = {});

  QTemporaryDir dir_;
  std::optional<testsupport::OdbcSource> odbc_;
  platform::db::Connessione db_;
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

// The table `misti` with five rows of values of every kind, and of storage classes other than their
// column's (a text under an integer, a number under a date, Null everywhere, ...), as SQLite lets a
// table hold them.
void creaMisti(platform::db::Connessione& db);

// The number of the platform::Errore that `f` throws; 0 when it throws none.
template <class F>
long errorOf(F&& f) {
  try {
    f();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0;
}

}  // namespace dbtest

#define BRONDAL_DB_BACKENDS(Suite)                                                            \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                   \
                           ::testing::Values(dbtest::Backend::Sqlite, dbtest::Backend::Odbc), \
                           dbtest::backendName)
