#include "db_fixture.h"

#include "platform/db/transaction_scope.h"
#include "platform/db/value_kinds.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

using platform::db::Recordset;
using platform::db::ValueKind;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// Values of every storage class under columns of every declared kind, as SQLite lets a table hold
// them: the recordset must give what the driver gives, read as the column's kind.
class LetturaRigheTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    creaMisti(db_);
  }
};

// Against the rows as Qt's own driver reads them from the same file, each value made the column's
// kind: the recordset's faster read must not change a single value or kind.
TEST_P(LetturaRigheTest, EveryValueIsTheOneTheDriverGives) {
  if (GetParam() != Backend::Sqlite) GTEST_SKIP() << "the declared kinds below are SQLite's";
  const QString sql = QStringLiteral(
      "SELECT id, n, v, d, g, t, r, b, n + 1, v || '!', NULL, 0.5, x'01' FROM misti ORDER BY id");
  const QList<ValueKind> kinds = {ValueKind::Integer, ValueKind::Integer, ValueKind::Text,
                                  ValueKind::DateTime, ValueKind::Date,   ValueKind::Time,
                                  ValueKind::Real,    ValueKind::Blob,    ValueKind::Auto,
                                  ValueKind::Auto,    ValueKind::Auto,    ValueKind::Auto,
                                  ValueKind::Auto};
  QList<QList<QVariant>> expected;
  {
    QSqlQuery plain(db_.database());
    ASSERT_TRUE(plain.exec(sql));
    while (plain.next()) {
      QList<QVariant> row;
      for (int i = 0; i < kinds.size(); ++i) row << platform::db::normalizedValue(kinds[i], plain.value(i));
      expected << row;
    }
  }
  ASSERT_EQ(expected.size(), 5);
  Recordset rs = db_.query(sql);
  ASSERT_EQ(rs.fieldCount(), kinds.size());
  for (int r = 0; r < expected.size(); ++r, rs.moveNext()) {
    ASSERT_FALSE(rs.eof());
    for (int i = 0; i < kinds.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", field " << i);
      const QVariant v = rs.value(i);
      EXPECT_EQ(v.metaType(), expected[r][i].metaType());
      EXPECT_EQ(v.isNull(), expected[r][i].isNull());
      EXPECT_EQ(v, expected[r][i]);
    }
  }
  EXPECT_TRUE(rs.eof());
}

// The same texts on both back ends: accented text whole, Null apart from "", a text that is no date
// kept as it is (SQLite), and a date read again on a later row the same as on the first.
TEST_P(LetturaRigheTest, TextsDatesAndNullsReadTheSameOnBothBackEnds) {
  Recordset rs = db_.query(QStringLiteral("SELECT id, v, d, g FROM misti ORDER BY id"));
  EXPECT_EQ(rs.value(QStringLiteral("v")).toString(), QStringLiteral("àèì – testo ☃"));
  EXPECT_EQ(rs.value(QStringLiteral("d")), QVariant(QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12))));
  rs.moveNext();
  EXPECT_FALSE(rs.isNull(QStringLiteral("v")));
  EXPECT_EQ(rs.value(QStringLiteral("v")).toString(), QString());
  // The ODBC driver reads such texts as dates of its own; SQLite gives them as stored.
  if (GetParam() == Backend::Sqlite) {
    EXPECT_EQ(rs.value(QStringLiteral("d")), QVariant(QStringLiteral("non una data")));
    EXPECT_EQ(rs.value(QStringLiteral("g")), QVariant(QStringLiteral("2024-02-30")));
  }
  rs.moveNext();
  rs.moveNext();
  EXPECT_TRUE(rs.isNull(QStringLiteral("v")));
  EXPECT_TRUE(rs.isNull(QStringLiteral("d")));
  rs.moveNext();
  EXPECT_EQ(rs.value(QStringLiteral("d")), QVariant(QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12))));
  EXPECT_EQ(rs.value(QStringLiteral("g")), QVariant(QDate(2024, 2, 3)));
}

// A row that fails while the rows are being read (here an integer overflow on the third) is an error
// of the query, not a shorter result; the connection and the statement serve again afterwards.
TEST_P(LetturaRigheTest, ARowThatFailsInTheMiddleOfTheReadIsAnError) {
  const QString sql = QStringLiteral(
      "SELECT id, CASE WHEN id = ? THEN abs(-9223372036854775807 - 1) ELSE id END FROM misti ORDER BY id");
  try {
    db_.query(sql, {3});
    ADD_FAILURE() << "no error";
  } catch (const platform::Errore& e) {
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("overflow"), Qt::CaseInsensitive))
        << e.descrizione().toStdString();
  }
  Recordset rs = db_.query(sql, {99});
  EXPECT_EQ(rs.recordCount(), 5);
  EXPECT_EQ(db_.query(QStringLiteral("SELECT COUNT(*) FROM misti")).value(0), QVariant(qlonglong(5)));
}

// Every kind of value written by execute() is stored as the driver stores it when it binds the same
// value: the same storage class and the same content, Null for a null text, "" apart from Null.
TEST_P(LetturaRigheTest, ValuesWrittenAreStoredAsTheDriverStoresThem) {
  db_.execute(QStringLiteral("CREATE TABLE scritti (k integer NOT NULL, x varchar(30), PRIMARY KEY (k))"));
  const QVariantList valori = {QVariant(),
                               QString(),
                               QString(""),
                               QStringLiteral("àè ☃ testo"),
                               QByteArray(),
                               QByteArray(""),
                               QByteArray("\x00\x01z", 3),
                               int(-7),
                               true,
                               uint(4000000000u),
                               qlonglong(-9007199254740993LL),
                               qulonglong(18446744073709551615ULL),
                               2.5,
                               float(0.1f),
                               QDate(2024, 2, 29),
                               QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)),
                               QTime(7, 5, 3),
                               QDate()};
  const QString leggi = QStringLiteral("SELECT typeof(x), quote(x) FROM scritti WHERE k = ?");
  for (int i = 0; i < valori.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "value " << i << " " << valori[i].typeName());
    db_.execute(QStringLiteral("INSERT INTO scritti (k, x) VALUES (?, ?)"), {2 * i, valori[i]});
    {
      QSqlQuery plain(db_.database());
      ASSERT_TRUE(plain.prepare(QStringLiteral("INSERT INTO scritti (k, x) VALUES (?, ?)")));
      plain.addBindValue(2 * i + 1);
      plain.addBindValue(platform::db::boundValue(valori[i], db_.isSqliteEngine()));
      ASSERT_TRUE(plain.exec()) << plain.lastError().text().toStdString();
    }
    Recordset nostro = db_.query(leggi, {2 * i});
    Recordset driver = db_.query(leggi, {2 * i + 1});
    ASSERT_FALSE(nostro.eof());
    ASSERT_FALSE(driver.eof());
    EXPECT_EQ(nostro.value(0), driver.value(0));
    EXPECT_EQ(nostro.value(1), driver.value(1));
  }
  // An update counts the rows it changed; a key taken twice is the constraint's error.
  EXPECT_EQ(db_.execute(QStringLiteral("UPDATE scritti SET x = ? WHERE k < ?"), {QStringLiteral("n"), 6}), 6);
  EXPECT_EQ(errorOf([&] {
              db_.execute(QStringLiteral("INSERT INTO scritti (k, x) VALUES (?, ?)"), {0, QStringLiteral("d")});
            }),
            codici::VincoloViolato);
  EXPECT_EQ(db_.execute(QStringLiteral("INSERT INTO scritti (k, x) VALUES (?, ?)"), {1000, QStringLiteral("d")}), 1);
}

// A query run again is read straight off the engine: every value, kind and Null as its first run
// read it, for values of every storage class under every declared kind.
TEST_P(LetturaRigheTest, AQueryRunAgainReadsEveryValueAsItsFirstRun) {
  const QString sql = QStringLiteral(
      "SELECT id, n, v, d, g, t, r, b, n + 1, v || '!', NULL, 0.5, x'01' FROM misti WHERE id > ? ORDER BY "
      "id");
  const auto righe = [&] {
    QList<QList<QVariant>> lette;
    for (Recordset rs = db_.query(sql, {0}); !rs.eof(); rs.moveNext()) {
      QList<QVariant> riga;
      for (int i = 0; i < rs.fieldCount(); ++i) riga << rs.value(i);
      lette << riga;
    }
    return lette;
  };
  const QList<QList<QVariant>> prima = righe();
  ASSERT_EQ(prima.size(), 5);
  for (int volta = 0; volta < 2; ++volta) {
    const QList<QList<QVariant>> ancora = righe();
    ASSERT_EQ(ancora.size(), prima.size());
    for (int r = 0; r < prima.size(); ++r)
      for (int i = 0; i < prima[r].size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", field " << i);
        EXPECT_EQ(ancora[r][i].metaType(), prima[r][i].metaType());
        EXPECT_EQ(ancora[r][i].isNull(), prima[r][i].isNull());
        EXPECT_EQ(ancora[r][i], prima[r][i]);
      }
  }
}

// Texts that take turns down a column (kinds "1", "0", "1", ...), with Null, "", accented and long
// texts among them: every value is the one stored, read on a first run and on the runs again.
TEST_P(LetturaRigheTest, TextsThatTakeTurnsDownAColumnAreEachTheOneStored) {
  db_.execute(QStringLiteral("CREATE TABLE turni (k integer NOT NULL, x varchar(300), PRIMARY KEY (k))"));
  const QString lungo = QString(200, QLatin1Char('z'));
  const QVariantList valori = {QStringLiteral("1"),
                               QStringLiteral("0"),
                               QStringLiteral("1"),
                               QStringLiteral("0"),
                               QVariant(),
                               QStringLiteral("0"),
                               QStringLiteral(""),
                               QStringLiteral("0"),
                               QStringLiteral(""),
                               QStringLiteral("è"),
                               QStringLiteral("0"),
                               QStringLiteral("è"),
                               lungo,
                               QStringLiteral("1"),
                               lungo,
                               QStringLiteral("1"),
                               QStringLiteral("10"),
                               QStringLiteral("1")};
  for (int i = 0; i < valori.size(); ++i)
    db_.execute(QStringLiteral("INSERT INTO turni (k, x) VALUES (?, ?)"), {i, valori[i]});
  const QString sql = QStringLiteral("SELECT x FROM turni WHERE k >= ? ORDER BY k");
  for (int volta = 0; volta < 3; ++volta) {
    Recordset rs = db_.query(sql, {0});
    QList<QVariant> letti;
    for (; !rs.eof(); rs.moveNext()) letti << rs.value(0);
    ASSERT_EQ(letti.size(), valori.size());
    for (int i = 0; i < valori.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "run " << volta + 1 << ", row " << i);
      EXPECT_EQ(letti[i].isNull(), valori[i].isNull());
      if (!valori[i].isNull()) {
        EXPECT_EQ(letti[i].toString(), valori[i].toString());
      }
    }
  }
}

// Large results read one after another, and while an earlier one is still open: the room a closed
// result leaves is used again, and every value, kind, Null and "" is the one stored, on the first
// run of the query, on its runs again, on a smaller result of the same query and after rows are
// added to one of them.
TEST_P(LetturaRigheTest, LargeResultsReadOneAfterAnotherGiveEveryValueStored) {
  db_.execute(QStringLiteral(
      "CREATE TABLE grandi (k integer NOT NULL, a varchar(20), b varchar(20), n integer, d datetime, "
      "PRIMARY KEY (k))"));
  constexpr int righe = 30000;  // 150,000 values: a large result
  db_.execute(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
      "INSERT INTO grandi SELECT i, CASE i % 7 WHEN 0 THEN NULL WHEN 1 THEN '' WHEN 2 THEN 'è' || i "
      "ELSE 'a' || (i / 3) END, CASE i % 2 WHEN 0 THEN '1' ELSE '0' END, CASE i % 5 WHEN 0 THEN NULL "
      "ELSE i END, '2025-01-' || printf('%02d', 1 + i % 28) || ' 08:30:00' FROM n")
                  .arg(righe - 1));
  const auto atteso = [](int i, int campo) -> QVariant {
    switch (campo) {
      case 0: return qlonglong(i);
      case 1:
        switch (i % 7) {
          case 0: return QVariant();
          case 1: return QStringLiteral("");
          case 2: return QStringLiteral("è") + QString::number(i);
          default: return QStringLiteral("a") + QString::number(i / 3);
        }
      case 2: return i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0");
      case 3: return i % 5 == 0 ? QVariant() : QVariant(qlonglong(i));
      default: return QDateTime(QDate(2025, 1, 1 + i % 28), QTime(8, 30));
    }
  };
  // Rows da..a-1, then the end of the result or (`aggiunta`) the row added last.
  const auto controlla = [&](Recordset& rs, int da, int a, const char* quale, bool aggiunta = false) {
    SCOPED_TRACE(quale);
    int i = da;
    for (; !rs.eof() && i < a; rs.moveNext(), ++i)
      for (int campo = 0; campo < 5; ++campo) {
        const QVariant v = rs.value(campo);
        const QVariant e = atteso(i, campo);
        if (v.isNull() != e.isNull() || (!e.isNull() && (v.toString() != e.toString() ||
                                                         (campo == 1 && v.typeId() != QMetaType::QString) ||
                                                         (campo == 4 && v.typeId() != QMetaType::QDateTime)))) {
          ADD_FAILURE() << "row " << i << ", field " << campo << ": " << qPrintable(v.toString());
          return;
        }
      }
    EXPECT_EQ(i, a);
    if (aggiunta) {
      ASSERT_FALSE(rs.eof());
      EXPECT_EQ(rs.value(QStringLiteral("a")).toString(), QStringLiteral("nuova"));
      EXPECT_TRUE(rs.isNull(QStringLiteral("n")));
      rs.moveNext();
    }
    EXPECT_TRUE(rs.eof());
  };
  const QString sql = QStringLiteral("SELECT k, a, b, n, d FROM grandi WHERE k >= ? ORDER BY k");
  {
    Recordset prima = db_.query(sql, {0});
    controlla(prima, 0, righe, "first run");
  }
  Recordset aperta = db_.query(sql, {0});
  {
    Recordset altra = db_.query(sql, {0});
    controlla(altra, 0, righe, "while another is open");
  }
  controlla(aperta, 0, righe, "the one kept open");
  {
    Recordset minore = db_.query(sql, {righe * 3 / 4});
    controlla(minore, righe * 3 / 4, righe, "a smaller result");
  }
  {
    Recordset ancora = db_.query(sql, {0});
    controlla(ancora, 0, righe, "again");
    ancora.addNew();
    ancora.setValue(QStringLiteral("k"), righe);
    ancora.setValue(QStringLiteral("a"), QStringLiteral("nuova"));
    ancora.update();
    EXPECT_EQ(ancora.recordCount(), righe + 1);
    EXPECT_EQ(ancora.value(QStringLiteral("a")).toString(), QStringLiteral("nuova"));
    ancora.moveFirst();
    controlla(ancora, 0, righe, "after a row was added", true);
  }
  Recordset ultima = db_.query(sql, {0});
  EXPECT_EQ(ultima.recordCount(), righe + 1);
  controlla(ultima, 0, righe, "read after the row was added", true);
}

// Date, date-time and time columns whose texts come back again and again among many others (more
// than a read keeps at hand; in the second table, so many that the read keeps more at hand), with
// texts that are no dates, "" and Null among them: every value and kind is the one the driver gives,
// on the first run and on the runs again.
TEST_P(LetturaRigheTest, DateTextsThatComeBackAreEachTheValueTheDriverGives) {
  if (GetParam() != Backend::Sqlite) GTEST_SKIP() << "the declared kinds below are SQLite's";
  const auto controlla = [&](const QString& tabella, int date, int righe) {
    SCOPED_TRACE(tabella.toStdString());
    db_.execute(QStringLiteral("CREATE TABLE ") + tabella +
                QStringLiteral(" (k integer NOT NULL, d datetime, g date, t time, PRIMARY KEY (k))"));
    QStringList testi = {QStringLiteral("non una data"),        QStringLiteral(""),
                         QStringLiteral("2024-02-30"),          QStringLiteral("08:30"),
                         QStringLiteral("1900-01-01 08:30:00"), QStringLiteral("è")};
    for (int i = 0; i < date; ++i)
      testi << QStringLiteral("%1-%2-%3 %4:00:00")
                   .arg(2025 - i / 168)
                   .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(i % 24, 2, 10, QLatin1Char('0'));
    platform::db::TransactionScope scope(db_);
    for (int k = 0; k < righe; ++k) {
      const auto testo = [&](int passo) -> QVariant {
        const int n = (k * passo + k / 7) % (int(testi.size()) + 1);
        return n == testi.size() ? QVariant() : QVariant(testi[n]);
      };
      db_.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" VALUES (?, ?, ?, ?)"),
                  {k, testo(1), testo(3), testo(5)});
    }
    scope.commit();
    const QString sql =
        QStringLiteral("SELECT d, g, t FROM ") + tabella + QStringLiteral(" WHERE k >= ? ORDER BY k");
    const QList<ValueKind> kinds = {ValueKind::DateTime, ValueKind::Date, ValueKind::Time};
    // From the first row, and from the second, whose first text in `d` is the empty one.
    for (const int inizio : {0, 1}) {
      SCOPED_TRACE(inizio);
      QList<QList<QVariant>> expected;
      {
        QSqlQuery plain(db_.database());
        ASSERT_TRUE(plain.prepare(sql));
        plain.addBindValue(inizio);
        ASSERT_TRUE(plain.exec());
        while (plain.next()) {
          QList<QVariant> row;
          for (int i = 0; i < kinds.size(); ++i)
            row << platform::db::normalizedValue(kinds[i], plain.value(i));
          expected << row;
        }
      }
      ASSERT_EQ(expected.size(), righe - inizio);
      for (int volta = 0; volta < 2; ++volta) {
        Recordset rs = db_.query(sql, {inizio});
        for (int r = 0; r < expected.size(); ++r, rs.moveNext()) {
          ASSERT_FALSE(rs.eof());
          for (int i = 0; i < kinds.size(); ++i) {
            const QVariant v = rs.value(i);
            if (v.metaType() != expected[r][i].metaType() || v.isNull() != expected[r][i].isNull() ||
                v != expected[r][i]) {
              ADD_FAILURE() << "run " << volta + 1 << ", row " << r << ", field " << i << ": "
                            << qPrintable(v.toString()) << " against "
                            << qPrintable(expected[r][i].toString());
              return;
            }
          }
        }
        EXPECT_TRUE(rs.eof());
      }
    }
  };
  controlla(QStringLiteral("ritorni"), 70, 400);
  controlla(QStringLiteral("ritorni_molti"), 700, 4000);
}

// The storage classes of each field over the rows read, as typeof() tells them row by row, on the
// first run of a query and on the next ones (read straight off the engine); 0 without rows. Through
// ODBC, and for a view, a copy or a field that is not there, they are not known.
TEST_P(LetturaRigheTest, TheStorageClassesOfAFieldAreThoseTypeofTellsOfItsRows) {
  const QString colonne = QStringLiteral("id, n, v, d, g, t, r, b, n + 1, NULL");
  const QString sql = QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM misti WHERE id >= ? ORDER BY id");
  const int campi = 10;
  // Bit 1 << SQLITE_INTEGER (1), SQLITE_FLOAT (2), SQLITE_TEXT (3), SQLITE_BLOB (4), SQLITE_NULL (5).
  const auto classe = [](const QString& tipo) {
    const QStringList nomi{QString(), QStringLiteral("integer"), QStringLiteral("real"), QStringLiteral("text"),
                           QStringLiteral("blob"), QStringLiteral("null")};
    return 1 << nomi.indexOf(tipo);
  };
  // The first run of each text of the query with rows, then without any.
  const struct {
    QString sql;
    int da;
  } letture[] = {{sql, 1}, {sql, 3}, {sql, 9}, {sql + QStringLiteral(" "), 9}, {sql + QStringLiteral(" "), 1}};
  for (const auto& [testo, da] : letture) {
    SCOPED_TRACE(testo.toStdString() + " " + std::to_string(da));
    QList<int> attese(campi, 0);
    for (Recordset tipi = db_.query(QStringLiteral("SELECT typeof(id), typeof(n), typeof(v), typeof(d), typeof(g), "
                                                   "typeof(t), typeof(r), typeof(b), typeof(n + 1), typeof(NULL) "
                                                   "FROM misti WHERE id >= ?"),
                                    {da});
         !tipi.eof(); tipi.moveNext())
      for (int i = 0; i < campi; ++i) attese[i] |= classe(tipi.valueAt(i).toString());
    for (int volta = 0; volta < 3; ++volta) {
      const Recordset rs = db_.query(testo, {da});
      for (int i = 0; i < campi; ++i)
        EXPECT_EQ(rs.storageClasses(i), GetParam() == Backend::Sqlite ? attese[i] : -1) << i << " " << volta;
      EXPECT_EQ(rs.storageClasses(-1), -1);
      EXPECT_EQ(rs.storageClasses(campi), -1);
      if (rs.eof()) continue;
      EXPECT_EQ(rs.view({0}).storageClasses(1), -1);
      EXPECT_EQ(rs.copy({0}).storageClasses(1), -1);
    }
  }
}

BRONDAL_DB_BACKENDS(LetturaRigheTest);

}  // namespace
}  // namespace dbtest
