/*
 * Checks how a connection opens, closes and reports errors, on real SQLite files reached directly
 * and through ODBC. The parameterised tests run once for each back end on the fixture's db_,
 * already open when they start. The ConnectionOpen tests build their own connections, because they
 * need settings that fail or are written in unusual ways. Errors are compared by number where the
 * program defines one, and by the driver's text where the cause lies outside it.
 */
#include "db_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

using platform::db::Backend;
using platform::db::ConnectionSettings;
using platform::db::Connessione;
namespace codici = platform::codici;

namespace dbtest {
namespace {

class ConnectionTest : public DbTest {};

TEST_P(ConnectionTest, BothBackEndsAreSqliteEngines) {
  EXPECT_TRUE(db_.isOpen());
  EXPECT_EQ(db_.backend(), GetParam());
  EXPECT_TRUE(db_.isSqliteEngine());
  EXPECT_EQ(db_.database().driverName(),
            GetParam() == Backend::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QODBC"));
}

TEST_P(ConnectionTest, EveryOperationOnAClosedConnectionGives3709) {
  db_.close();
  EXPECT_FALSE(db_.isOpen());
  Connessione never;
  // A connection closed after use and one never opened must behave alike.
  for (Connessione* c : {&db_, &never}) {
    EXPECT_EQ(errorOf([&] { c->execute(QStringLiteral("CREATE TABLE t (a integer)")); }),
              codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->query(QStringLiteral("SELECT 1")); }), codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->table(QStringLiteral("t")); }), codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->beginTrans(); }), codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->commitTrans(); }), codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->rollbackTrans(); }), codici::OggettoChiuso);
    EXPECT_EQ(errorOf([&] { c->isSqliteEngine(); }), codici::OggettoChiuso);
    // These two answer on a closed connection instead of raising the error, so they can be asked
    // at any time.
    EXPECT_FALSE(c->inTransaction());
    EXPECT_FALSE(c->database().isValid());
  }
}

TEST_P(ConnectionTest, EachConnectionHasItsOwnQtConnectionRemovedAtClose) {
  // This count already includes the connection of db_, which is why it falls to before - 1 once
  // db_ is closed.
  const qsizetype before = QSqlDatabase::connectionNames().size();
  db_.execute(QStringLiteral("CREATE TABLE t (a integer)"));
  {
    Connessione second;
    second.open(settings());
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 1);
    // Outside a transaction the insert is committed at once, so db_ sees the row on the next line
    // through its own connection.
    second.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {5});
    EXPECT_EQ(scalar(QStringLiteral("SELECT a FROM t")).toInt(), 5);
  }
  // `second` was never closed by hand: its destructor has to remove the Qt connection.
  EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
  db_.close();
  EXPECT_EQ(QSqlDatabase::connectionNames().size(), before - 1);
  db_.open(settings());
  EXPECT_EQ(scalar(QStringLiteral("SELECT a FROM t")).toInt(), 5);
}

TEST_P(ConnectionTest, TableNamesAreNeverPastedIntoSql) {
  // A name that is not a plain identifier gets the same error as a table that does not exist.
  EXPECT_EQ(errorOf([&] { db_.table(QStringLiteral("t; DROP TABLE x")); }), codici::ErroriNelComando);
  EXPECT_EQ(errorOf([&] { db_.table(QStringLiteral("tabella_che_manca")); }), codici::ErroriNelComando);
}

// Without this line the TEST_P bodies above would have no parameter to run with.
BRONDAL_DB_BACKENDS(ConnectionTest);

TEST(ConnectionOpen, AFailedOpenCarriesTheDriversMessage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile notADatabase(dir.filePath(QStringLiteral("testo.db")));
  ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
  // Long enough to hold a whole SQLite header, but with the wrong content. SQLite reads a file
  // only when it is first used, so open() must already touch it for the error to appear there.
  notADatabase.write(QByteArray(4096, 'x'));
  notADatabase.close();

  std::optional<testsupport::OdbcSource> odbc;
  // SQLite creates a missing file but not a missing folder.
  ConnectionSettings missingFolder =
      settingsFor(Backend::Sqlite, dir.filePath(QStringLiteral("manca/db.db")), odbc);
  ConnectionSettings wrongFile = settingsFor(Backend::Sqlite, notADatabase.fileName(), odbc);
  ConnectionSettings missingSource = settingsFor(Backend::Odbc, dir.filePath(QStringLiteral("x.db")), odbc);
  missingSource.odbcSource = QStringLiteral("origine_che_non_esiste");
  const struct {
    ConnectionSettings settings;
    const char* message;
  } cases[] = {
      {missingFolder, "unable to open database file"},
      {wrongFile, "file is not a database"},
      {missingSource, "Data source name not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Connessione db;
    try {
      db.open(c.settings);
      // Reached only when open() raises nothing. Without it a successful opening would skip the
      // checks in the handler.
      ADD_FAILURE() << "opened";
    } catch (const platform::Errore& e) {
      EXPECT_NE(e.numero(), 0);
      EXPECT_TRUE(e.descrizione().contains(QLatin1String(c.message), Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_FALSE(db.isOpen());
  }
}

TEST(ConnectionOpen, AnOdbcSourceIsADataSourceNameOrAFullConnectionString) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Filled in by settingsFor for the ODBC back end, so it may be dereferenced only after the call
  // below.
  std::optional<testsupport::OdbcSource> odbc;
  const QString file = dir.filePath(QStringLiteral("odbc.db"));
  ConnectionSettings viaOdbc = settingsFor(Backend::Odbc, file, odbc);
  {
    Connessione db;
    db.open(viaOdbc);  // "DSN=...;Database=<file>"
    db.execute(QStringLiteral("CREATE TABLE t (a varchar(3))"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("abc")});
  }
  // The attributes may come in either order, and the second string does without a DSN by naming
  // the driver's own path.
  const QString attributesFirst = QStringLiteral("Database=%1;DSN=%2").arg(file, odbc->sourceName());
  const QString withDriver = QStringLiteral("DRIVER=%1;Database=%2").arg(odbc->driverPath(), file);
  for (const QString& source : {attributesFirst, withDriver}) {
    SCOPED_TRACE(source.toStdString());
    ConnectionSettings s = viaOdbc;
    s.odbcSource = source;
    Connessione db;
    db.open(s);
    EXPECT_EQ(db.query(QStringLiteral("SELECT a FROM t")).value(0).toString(), QStringLiteral("abc"));
  }
  // The data source by its name alone opens the database its configuration names.
  ConnectionSettings byName = viaOdbc;
  // No Database attribute here, so the driver must take the file from the configuration of the
  // source.
  byName.odbcSource = odbc->sourceName();
  Connessione db;
  db.open(byName);
  EXPECT_TRUE(db.isSqliteEngine());
  // And the same file reached directly holds the same rows.
  Connessione direct;
  direct.open(settingsFor(Backend::Sqlite, file, odbc));
  // The stored value is "abc": finding it with "ABC" shows that text is compared without regard to
  // case on the direct connection.
  EXPECT_EQ(
      direct.query(QStringLiteral("SELECT a FROM t WHERE a = ?"), {QStringLiteral("ABC")}).recordCount(), 1);
}

TEST(ConnectionOpen, AnSqliteConnectionKeepsSixtyFourMegabytesOfPagesInMemory) {
  QTemporaryDir cartella;
  ASSERT_TRUE(cartella.isValid());
  ConnectionSettings s;
  s.backend = Backend::Sqlite;
  s.sqliteFile = cartella.filePath(QStringLiteral("cache.db"));
  Connessione c;
  c.open(s);
  // SQLite reads a negative cache_size as KiB and a positive one as pages: 65536 KiB are 64 MiB,
  // whatever the page size.
  EXPECT_EQ(c.query(QStringLiteral("PRAGMA cache_size")).value(0).toInt(), -65536);
  // Durability stays SQLite's own: full syncs and a rollback journal.
  EXPECT_EQ(c.query(QStringLiteral("PRAGMA synchronous")).value(0).toInt(), 2);
  EXPECT_EQ(c.query(QStringLiteral("PRAGMA journal_mode")).value(0).toString(), QStringLiteral("delete"));
}

}  // namespace
}  // namespace dbtest
