/*
 * Reads a known workbook and compares its cells by value and kind, then as displayed text, and
 * checks which error number each unreadable path gives. The sound-file tests share one fixture,
 * which is only read. The error tests write or create their input in a temporary folder and turn
 * the thrown error into a number to compare.
 */
#include "platform/workbook/xls_reader.h"
#include "platform/errors/errore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::workbook {

// googletest finds this by argument-dependent lookup when a comparison fails, so it must stay
// outside the unnamed namespace below.
void PrintTo(const Cell& cell, std::ostream* os) {
  // Indexed by the value of kind(): keep the names in the enumeration's order, and add one with
  // each new kind, or the index runs past the end.
  static const char* const kinds[] = {"Empty", "Text", "Number", "Date"};
  *os << kinds[int(cell.kind())] << "(" << cell.toText().toStdString() << ")";
}

namespace {

const QString fixture = QStringLiteral(BRONDAL_TEST_DATA "/xls/fixture.xls");

TEST(XlsReaderTest, ReadsTheFirstSheetKeepingEachCellsKind) {
  const QList<Row> rows = readXlsFirstSheet(fixture);
  const QList<Row> expected = {
      {Cell::text(QStringLiteral("Codice")), Cell::text(QStringLiteral("Importo")),
       Cell::text(QStringLiteral("Data")), Cell::text(QStringLiteral("Note")),
       Cell::text(QStringLiteral("Denominazione"))},
      {Cell::text(QStringLiteral("00123")), Cell::number(1234.5), Cell::date(QDate(2024, 1, 31)), Cell(),
       Cell::text(QStringLiteral("Società Àèìòù"))},
      {Cell::text(QStringLiteral("007")), Cell::number(42),
       Cell::dateTime(QDateTime(QDate(2023, 3, 15), QTime(10, 30))), Cell(),
       Cell::text(QStringLiteral("Perché ‘sì’ €"))},
  };
  // Stops here on a different row count, since the loop indexes both lists by the same r.
  ASSERT_EQ(rows.size(), expected.size());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows.at(r), expected.at(r));
  }
}

TEST(XlsReaderTest, CellsShowAsTheSuiteShowsValues) {
  const QList<Row> rows = readXlsFirstSheet(fixture);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1][0].toText(), QStringLiteral("00123"));
  EXPECT_EQ(rows[1][1].toText(), QStringLiteral("1234,5"));
  EXPECT_EQ(rows[1][2].toText(), QStringLiteral("31/01/2024"));
  EXPECT_EQ(rows[1][3].toText(), QString());
  EXPECT_EQ(rows[2][2].toText(), QStringLiteral("15/03/2023 10:30:00"));
  // The cell holds 10:30 as well; toDate() gives the day alone.
  EXPECT_EQ(rows[2][2].toDate(), QDate(2023, 3, 15));
}

class XlsReaderErrorTest : public ::testing::Test {
 protected:
  // Each call replaces the previous case's bytes. The QFile closes on return, so they are on disk
  // before the reader opens the path.
  QString fileWith(const QByteArray& bytes) {
    const QString path = dir_.filePath(QStringLiteral("alunni.xls"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // A path that reads without error fails the test and gives 0.
  long errorNumber(const QString& path) {
    try {
      readXlsFirstSheet(path);
    } catch (const Errore& e) {
      // Without the extension, so that the folder's name matches too.
      EXPECT_TRUE(e.descrizione().contains(QStringLiteral("alunni"))) << e.what();
      return e.numero();
    }
    ADD_FAILURE() << "no error";
    return 0;
  }
  QTemporaryDir dir_;
};

TEST_F(XlsReaderErrorTest, MissingFileIs53) {
  EXPECT_EQ(errorNumber(dir_.filePath(QStringLiteral("alunni.xls"))), codici::FileNonTrovato);
}

TEST_F(XlsReaderErrorTest, AFolderIs75) {
  const QString path = dir_.filePath(QStringLiteral("alunni"));
  ASSERT_TRUE(QDir().mkdir(path));
  EXPECT_EQ(errorNumber(path), codici::ErroreAccessoPercorso);
}

TEST_F(XlsReaderErrorTest, FilesThatAreNotXlsWorkbooksAre321) {
  QFile original(fixture);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray xls = original.readAll();
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"text", QByteArray("Codice\tNome\r\n00123\tRossi\r\n")},
      {"zip", QByteArray("PK\x03\x04", 4) + QByteArray(600, '\0')},
      {"truncated", xls.left(700)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorNumber(fileWith(c.bytes)), 321);
  }
}

}  // namespace
}  // namespace platform::workbook
