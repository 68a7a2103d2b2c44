/*
 * Checks how column values travel through the database layer: which QVariant type each declared
 * column type gives back, and which text is stored for dates and times. Each test fills the wide
 * table made in SetUp, then reads it either through a Recordset, which converts by column, or
 * through SQL expressions that expose the stored text. The date tests depend on that text sorting
 * and comparing in calendar order, and take boundValue as the reference for its form.
 */
#include "db_fixture.h"

#include "platform/db/value_kinds.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

using platform::db::Recordset;

namespace dbtest {
namespace {

class TypesTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    // Only id is required, so a test can insert just the columns it needs and the others stay
    // null. The test that reads every column relies on id being the first one.
    db_.execute(QStringLiteral(
        "CREATE TABLE tipi (id integer NOT NULL, s smallint, v varchar(10), c char(3), lv long varchar, "
        "d datetime, g date, t time, ts timestamp, n numeric(9,2), n0 numeric(9,0), f double, dc "
        "decimal(10,2), "
        "PRIMARY KEY (id))"));
  }
};

// Pairs a column with the exact QVariant it must give. The type held by the value matters as much
// as the value itself, so an integer has to be written as qlonglong and a number with decimals as
// a double.
struct Expected {
  const char* field;
  QVariant value;
};

// The same table gives the same kinds of value on both back ends.
TEST_P(TypesTest, BothBackEndsGiveTheSameKindsOfValue) {
  db_.execute(QStringLiteral("INSERT INTO tipi VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {1, 2, QStringLiteral("testo"), QStringLiteral("abc"), QStringLiteral("lungo"),
               QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12)), QDate(2024, 2, 3), QTime(8, 30),
               QDateTime(QDate(2023, 12, 31), QTime(0, 0)), 12.5, 3, 1.25, 7.75});
  // Integral values in number columns are still numbers with decimals.
  db_.execute(QStringLiteral("INSERT INTO tipi (id, n, n0, f, dc) VALUES (2, 12, 4, 6, 8)"));
  // Every column but id is left null here, for the last check of this test.
  db_.execute(QStringLiteral("INSERT INTO tipi (id) VALUES (3)"));

  // The rows are read in id order: 1 has all values bound, 2 has integral literals, 3 has nulls.
  // The code below moves forward once between one group of checks and the next.
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM tipi ORDER BY id"));
  const Expected first[] = {
      {"id", qlonglong(1)},
      {"s", qlonglong(2)},
      {"v", QStringLiteral("testo")},
      {"c", QStringLiteral("abc")},
      {"lv", QStringLiteral("lungo")},
      {"d", QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12))},
      {"g", QDate(2024, 2, 3)},
      {"t", QTime(8, 30)},
      {"ts", QDateTime(QDate(2023, 12, 31), QTime(0, 0))},
      {"n", 12.5},
      {"n0", 3.0},
      {"f", 1.25},
      {"dc", 7.75},
  };
  for (const Expected& e : first) {
    SCOPED_TRACE(e.field);
    const QVariant v = rs.value(QString::fromLatin1(e.field));
    // The type is compared on its own because QVariant equality converts between numeric types: a
    // qlonglong 3 equals a double 3.0, so the value check alone would let a wrong type pass.
    EXPECT_EQ(v.metaType(), e.value.metaType());
    EXPECT_EQ(v, e.value);
  }
  rs.moveNext();
  // SQLite's numeric affinity keeps a value such as 12 as an integer in n, n0 and dc, so the
  // double expected here has to follow from the column's declared type and not from how the value
  // is stored.
  const Expected second[] = {{"n", 12.0}, {"n0", 4.0}, {"f", 6.0}, {"dc", 8.0}};
  for (const Expected& e : second) {
    SCOPED_TRACE(e.field);
    const QVariant v = rs.value(QString::fromLatin1(e.field));
    EXPECT_EQ(v.metaType(), e.value.metaType());
    EXPECT_EQ(v, e.value);
  }
  rs.moveNext();
  // Starts at 1 to skip id, the one column that has a value in this row. A null must come back as
  // an invalid QVariant, whatever the column's type.
  for (int i = 1; i < rs.fieldCount(); ++i) {
    SCOPED_TRACE(rs.fieldName(i).toStdString());
    EXPECT_FALSE(rs.value(i).isValid());
  }
}

TEST_P(TypesTest, ExpressionsGiveIntegersAsLongLong) {
  db_.execute(QStringLiteral("INSERT INTO tipi (id, n) VALUES (1, 2.5)"));
  Recordset rs = db_.query(QStringLiteral("SELECT COUNT(*) AS quanti, MAX(n) AS massimo FROM tipi"));
  // COUNT(*) is an expression with no declared column type to go by, yet its result must have the
  // same integer type as an integer column.
  EXPECT_EQ(rs.value(QStringLiteral("quanti")).metaType(), QMetaType::fromType<qlonglong>());
  EXPECT_EQ(rs.value(QStringLiteral("quanti")).toLongLong(), 1);
  EXPECT_EQ(rs.value(QStringLiteral("massimo")).toDouble(), 2.5);
}

// Mixes the Qt types with the column types on purpose: a QDate goes into the datetime column d and
// a QDateTime into the date column g.
TEST_P(TypesTest, DatesAreStoredAsSortableText) {
  db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g) VALUES (?, ?, ?)"),
              {1, QDate(2024, 1, 5), QDateTime(QDate(2024, 3, 9), QTime(0, 0))});
  db_.execute(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"),
              {2, QDateTime(QDate(2024, 1, 5), QTime(0, 0))});
  db_.execute(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"),
              {3, QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12, 345))});
  // Appending an empty string turns the column into a plain text expression, so the stored
  // characters are read without any conversion to a date.
  Recordset rs = db_.query(
      QStringLiteral("SELECT d || '' AS testo, g || '' AS giorno, typeof(d) AS tipo FROM tipi ORDER BY id"));
  EXPECT_EQ(rs.value(QStringLiteral("testo")).toString(), QStringLiteral("2024-01-05"));
  EXPECT_EQ(rs.value(QStringLiteral("giorno")).toString(), QStringLiteral("2024-03-09"));
  // A datetime column has numeric affinity in SQLite, which turns text that looks like a number
  // into one; the dashes keep this value as text.
  EXPECT_EQ(rs.value(QStringLiteral("tipo")).toString(), QStringLiteral("text"));
  rs.moveNext();
  EXPECT_EQ(rs.value(QStringLiteral("testo")).toString(), QStringLiteral("2024-01-05"));
  rs.moveNext();
  // The 345 milliseconds of the bound value are gone, while a time other than midnight is kept
  // after the day.
  EXPECT_EQ(rs.value(QStringLiteral("testo")).toString(), QStringLiteral("2024-01-05 10:11:12"));
}

// A date is stored as the text boundValue gives it, whatever its year, by a statement run many
// times, a single one, or next to a value the driver binds; a null date is Null.
TEST_P(TypesTest, EveryDateIsStoredAsItsBoundText) {
  // The list takes in years with fewer and more than four digits, a year before Christ, a leap day
  // and a null date. The position in the list becomes the row id, so the leap day is row 3.
  const QList<QDate> date{QDate(1, 1, 5),      QDate(999, 12, 31), QDate(1000, 1, 1), QDate(2024, 2, 29),
                          QDate(9999, 12, 31), QDate(10000, 1, 5), QDate(-44, 3, 15), QDate()};
  platform::db::Comando comando = db_.prepare(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"));
  // Each date is written in three ways, with ids i, 100 + i and 200 + i. The list is far shorter
  // than 100, so the ranges cannot meet, and base + i finds the three copies again below.
  for (int i = 0; i < date.size(); ++i) {
    comando.execute({i, date[i]});
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"), {100 + i, date[i]});
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g) VALUES (?, ?, ?)"),
                {200 + i, date[i], QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12))});
  }
  for (int i = 0; i < date.size(); ++i) {
    const QVariant atteso = platform::db::boundValue(QVariant(date[i]), true);
    for (int base : {0, 100, 200}) {
      const QVariant letto = scalar(QStringLiteral("SELECT d || '' FROM tipi WHERE id = ?"), {base + i});
      // A null date has no text to compare: concatenating Null with a string gives Null in SQL, so
      // the read value must be null too.
      if (date[i].isNull())
        EXPECT_TRUE(letto.isNull()) << i;
      else
        EXPECT_EQ(letto.toString(), atteso.toString()) << i << " " << base;
    }
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT d FROM tipi WHERE id = 3")).toDate(), QDate(2024, 2, 29));
}

// A date and time is stored as the text boundValue gives it (the day alone at midnight, the
// milliseconds left out), whatever its year, by a statement run many times, a single one, or next
// to a value the driver binds; a null one is Null.
TEST_P(TypesTest, EveryDateTimeIsStoredAsItsBoundText) {
  // The position is again the row id. Entry 3 is half a second past midnight: once its
  // milliseconds are dropped it is midnight, so it is stored as the day alone.
  const QList<QDateTime> momenti{QDateTime(QDate(1899, 12, 30), QTime(7, 58, 12)),
                                 QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                                 QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)),
                                 QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0, 500)),
                                 QDateTime(QDate(1, 1, 5), QTime(10, 0)),
                                 QDateTime(QDate(9999, 12, 31), QTime(0, 0, 1)),
                                 QDateTime(QDate(10000, 1, 5), QTime(10, 11, 12)),
                                 QDateTime(QDate(-44, 3, 15), QTime(12, 0)),
                                 QDateTime(QDate(2024, 1, 5), QTime(8, 0), Qt::UTC),
                                 QDateTime()};
  platform::db::Comando comando = db_.prepare(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"));
  for (int i = 0; i < momenti.size(); ++i) {
    comando.execute({i, momenti[i]});
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"), {100 + i, momenti[i]});
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g) VALUES (?, ?, ?)"),
                {200 + i, momenti[i], QDate(10000, 1, 5)});
  }
  for (int i = 0; i < momenti.size(); ++i) {
    const QVariant atteso = platform::db::boundValue(QVariant(momenti[i]), true);
    for (int base : {0, 100, 200}) {
      const QVariant letto = scalar(QStringLiteral("SELECT d || '' FROM tipi WHERE id = ?"), {base + i});
      if (momenti[i].isNull())
        EXPECT_TRUE(letto.isNull()) << i;
      else
        EXPECT_EQ(letto.toString(), atteso.toString()) << i << " " << base;
    }
  }
  // Literal texts are checked as well, because the loop above compares only with boundValue and
  // would not notice if the form it gives changed.
  EXPECT_EQ(scalar(QStringLiteral("SELECT d || '' FROM tipi WHERE id = 0")).toString(),
            QStringLiteral("1899-12-30 07:58:12"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT d || '' FROM tipi WHERE id = 3")).toString(),
            QStringLiteral("2024-02-29"));
}

TEST_P(TypesTest, DatesComeBackAsDatesAndAsItalianText) {
  db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g, t) VALUES (?, ?, ?, ?)"),
              {1, QDate(2024, 1, 5), QDate(2024, 2, 29), QTime(23, 59, 58)});
  db_.execute(QStringLiteral("INSERT INTO tipi (id, d) VALUES (?, ?)"),
              {2, QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9))});
  Recordset rs = db_.query(QStringLiteral("SELECT id, d, g, t FROM tipi ORDER BY id"));
  // A datetime column gives a QDateTime even when only the day was stored, with the time at
  // midnight. The text form then leaves the time out, while row 2, at 07:08:09, shows it.
  EXPECT_EQ(rs.value(QStringLiteral("d")), QVariant(QDateTime(QDate(2024, 1, 5), QTime(0, 0))));
  EXPECT_EQ(rs.text(QStringLiteral("d")), QStringLiteral("05/01/2024"));
  EXPECT_EQ(rs.text(QStringLiteral("g")), QStringLiteral("29/02/2024"));
  EXPECT_EQ(rs.text(QStringLiteral("t")), QStringLiteral("23:59:58"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("d")), QStringLiteral("05/01/2024 07:08:09"));
}

// A text that another program (or SQLite's own time functions) left in a date, date-time or time
// column, and that is not such a value, reaches the caller as that text, never as Null; asked for
// a date it gives an invalid one. Well-formed values beside them are read as before.
TEST_P(TypesTest, ATextThatIsNoDateStaysThatText) {
  // The SQLite ODBC driver itself gives Null for such a text in a column it reports as a date: the
  // layer never sees the text there.
  if (GetParam() == Backend::Odbc) GTEST_SKIP() << "the SQLite ODBC driver gives no text for it";
  // Some entries are well-formed times but not dates, others are near misses such as month 13 or a
  // day written first. The ids count up from 1 in this order, so reading by id matches each row
  // with its text again.
  const char* const testi[] = {"00:07", "08:00:00", "8:00", "2024-13-01", "05/01/2024", "", "mai"};
  int id = 0;
  for (const char* testo : testi)
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g, t, ts) VALUES (?, ?, ?, ?, ?)"),
                {++id, QString::fromLatin1(testo), QString::fromLatin1(testo), QString::fromLatin1(testo),
                 QString::fromLatin1(testo)});
  Recordset rs = db_.query(QStringLiteral("SELECT id, d, g, t, ts FROM tipi ORDER BY id"));
  for (const char* testo : testi) {
    SCOPED_TRACE(testo);
    // Stops the test if rows run out, so that no value is read past the end.
    ASSERT_FALSE(rs.eof());
    for (const char* colonna : {"d", "g", "ts"}) {
      SCOPED_TRACE(colonna);
      const QVariant v = rs.value(QString::fromLatin1(colonna));
      EXPECT_FALSE(v.isNull());
      EXPECT_EQ(v.metaType(), QMetaType::fromType<QString>());
      EXPECT_EQ(v.toString(), QString::fromLatin1(testo));
      EXPECT_FALSE(v.toDate().isValid());
      EXPECT_EQ(rs.text(QString::fromLatin1(colonna)), QString::fromLatin1(testo));
    }
    // A time column reads the times among them.
    const QVariant t = rs.value(QStringLiteral("t"));
    EXPECT_FALSE(t.isNull());
    // The time column accepts hours and minutes with or without seconds, but needs two digits for
    // the hour: "00:07" becomes a time and "8:00" stays text.
    if (QByteArray(testo) == "00:07")
      EXPECT_EQ(t, QVariant(QTime(0, 7)));
    else if (QByteArray(testo) == "08:00:00")
      EXPECT_EQ(t, QVariant(QTime(8, 0)));
    else
      EXPECT_EQ(t, QVariant(QString::fromLatin1(testo)));
    rs.moveNext();
  }
}

TEST_P(TypesTest, BoundDatesCompareInWhere) {
  // Stored in d, these become 2024-01-04, 2024-01-05, 2024-01-05 10:00:00 and 2024-01-06, with ids
  // 1 to 4. Column g gets the day alone, so rows 2 and 3 are equal there.
  const QVariant days[] = {QDate(2024, 1, 4), QDate(2024, 1, 5), QDateTime(QDate(2024, 1, 5), QTime(10, 0)),
                           QDate(2024, 1, 6)};
  int id = 0;
  for (const QVariant& d : days)
    db_.execute(QStringLiteral("INSERT INTO tipi (id, d, g) VALUES (?, ?, ?)"), {++id, d, d.toDate()});
  // Equality compares the whole text, so row 3, the same day at ten o'clock, does not match.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM tipi WHERE d = ?"), {QDate(2024, 1, 5)}).toInt(), 1);
  // The half-open range is what catches a whole day in d: rows 2 and 3 both sort from 2024-01-05
  // up to, but not including, 2024-01-06.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM tipi WHERE d >= ? AND d < ?"),
                   {QDate(2024, 1, 5), QDate(2024, 1, 6)})
                .toInt(),
            2);
  // Rows 3 and 4 match. Row 2 holds the day alone, a prefix of the bound 2024-01-05 09:00:00, and
  // so sorts before it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM tipi WHERE d > ?"),
                   {QDateTime(QDate(2024, 1, 5), QTime(9, 0))})
                .toInt(),
            2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM tipi WHERE g = ?"), {QDate(2024, 1, 5)}).toInt(), 2);
  // BETWEEN includes both ends, so rows 2, 3 and 4 qualify and the smallest id is 2.
  EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(id) FROM tipi WHERE g BETWEEN ? AND ?"),
                   {QDate(2024, 1, 5), QDate(2024, 1, 6)})
                .toInt(),
            2);
}

BRONDAL_DB_BACKENDS(TypesTest);

}  // namespace
}  // namespace dbtest
