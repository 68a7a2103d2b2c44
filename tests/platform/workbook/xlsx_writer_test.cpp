/*
 * Writes workbooks with writeXlsx into a temporary folder and checks what is then on disk with
 * outside tools: the unzip command, Python's zipfile and openpyxl. For most value checks the parts
 * are unzipped, parsed into lookup tables, and the cells asked for by reference such as B2. The
 * failure tests catch Errore, compare its number, then look at the folder: an old workbook must
 * keep its bytes and no stray file may remain. Two tests change settings of the whole process, the
 * numeric locale and the time zone, and put them back before reading the result.
 */
#include "platform/workbook/xlsx_writer.h"
#include "platform/errors/errore.h"
#include "support/cartella_openpyxl.h"
#include "support/disco_pieno.h"
#include "support/python_sistema.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <limits>
#include <string>

#include <time.h>
#include <unistd.h>

namespace platform::workbook {
namespace {

// `optional`: a workbook without texts has no shared strings part.
QByteArray unzipEntry(const QString& workbook, const QString& entry, bool optional = false) {
  // unzip takes the entry as a wildcard pattern, not as a plain name, so a name with square
  // brackets has to be escaped by the caller.
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, entry});
  // False both when unzip cannot be started and when it runs past 30 seconds. The exit code means
  // something only after a finished run, so this flag is tested before it.
  const bool finished = unzip.waitForFinished(30000);
  // unzip exits with 11 when the entry is not in the archive.
  if (optional && finished && unzip.exitCode() == 11) return {};
  // ADD_FAILURE marks the test as failed without leaving it, since the ASSERT macros cannot be
  // used in a function that returns a value. The caller goes on with empty bytes, so further
  // failures may follow from this one.
  if (!finished || unzip.exitCode() != 0) {
    ADD_FAILURE() << "unzip -p " << entry.toStdString()
                  << " failed: " << unzip.readAllStandardError().toStdString();
    return {};
  }
  return unzip.readAllStandardOutput();
}

// A cell as the sheet's XML has it, nothing resolved: for type "s" the value is an index into the
// shared strings, and the style is an index into the cellXfs list of the styles part.
struct XmlCell {
  QString type;   // the t attribute: "s" for a shared string, "" for a number
  int style = 0;  // the s attribute
  QString value;  // the text of <v>
};

// The parts of an .xlsx that say what each cell holds, as a spreadsheet would read them.
class WrittenWorkbook {
 public:
  // The four parts can be read in any order, because indexes are resolved when a test asks and not
  // while parsing. Just the shared strings may be missing; the lack of another part is reported as
  // a failure.
  explicit WrittenWorkbook(const QString& path) {
    readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    readStrings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml"), true));
    readStyles(unzipEntry(path, QStringLiteral("xl/styles.xml")));
    readSheetNames(unzipEntry(path, QStringLiteral("xl/workbook.xml")));
  }

  bool has(const QString& ref) const { return cells_.contains(ref); }
  // An absent reference gives a default cell: no type, style 0, empty value. That looks like a
  // General number without a value, so absence has to be tested with has().
  XmlCell cell(const QString& ref) const { return cells_.value(ref); }
  // Counts distinct references: a cell written twice under one reference would count once.
  int cellCount() const { return int(cells_.size()); }
  // The text of a shared-string cell.
  QString text(const QString& ref) const {
    // A cell of another kind gives a message instead of a text, so the failed comparison shows
    // which type was found. An index beyond the list gives an empty string.
    const XmlCell c = cell(ref);
    if (c.type != QLatin1String("s")) return QStringLiteral("<not a shared string: t=\"%1\">").arg(c.type);
    return strings_.value(c.value.toInt());
  }
  // The number format code of a cell ("General" when it has none).
  QString format(const QString& ref) const {
    // Two steps: the cell's style picks an entry of xfFormats_, which gives a format id, and
    // formats_ gives the code of that id. Id 0 is General; an id the workbook does not declare,
    // say 14, comes out as "builtin 14".
    const int id = xfFormats_.value(cell(ref).style, 0);
    return id == 0 ? QStringLiteral("General") : formats_.value(id, QStringLiteral("builtin %1").arg(id));
  }
  const QStringList& sheetNames() const { return sheetNames_; }

 private:
  void readSheet(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    // Kept across turns of the loop: a <v> carries no reference of its own and belongs to the <c>
    // opened just before it.
    QString ref;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("c")) {
        ref = r.attributes().value(QLatin1String("r")).toString();
        XmlCell c;
        c.type = r.attributes().value(QLatin1String("t")).toString();
        c.style = r.attributes().value(QLatin1String("s")).toInt();
        cells_.insert(ref, c);
      } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
        // The cell was already inserted at its <c>, so this fills in its value. A <c> without a
        // <v> stays in the table with an empty value.
        cells_[ref].value = r.readElementText();
      }
    }
    // The loop also ends on malformed or truncated XML. Without this check a broken sheet would
    // look like one with fewer cells.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  }
  // No check for XML errors here: a workbook without texts hands over empty bytes, which the
  // parser counts as an error, and the list must then simply stay empty.
  void readStrings(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
      r.readNext();
      // The position in strings_ serves as the shared string index. This holds as long as each
      // shared string has one <t>; a string split into formatted runs would shift those after it.
      if (r.isStartElement() && r.name() == QLatin1String("t")) strings_.append(r.readElementText());
    }
  }
  void readStyles(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    // The styles part can hold <xf> elements outside cellXfs too, in cellStyleXfs. Counting those
    // would shift the indexes that the cells' styles refer to.
    bool inCellXfs = false;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
        formats_.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                        r.attributes().value(QLatin1String("formatCode")).toString());
      } else if (r.name() == QLatin1String("cellXfs")) {
        // Reached at both the opening and the closing tag: the first sets the flag, the second
        // clears it.
        inCellXfs = r.isStartElement();
      } else if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
        xfFormats_.append(r.attributes().value(QLatin1String("numFmtId")).toInt());
      }
    }
  }
  void readSheetNames(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("sheet"))
        sheetNames_.append(r.attributes().value(QLatin1String("name")).toString());
    }
  }

  QHash<QString, XmlCell> cells_;
  QStringList strings_;
  QHash<int, QString> formats_;
  // The position is the cell style index and the value is the number format id, so the order of
  // the file must be kept.
  QList<int> xfFormats_;
  QStringList sheetNames_;
};

// A file that cannot be opened reads as empty, so a comparison with the old content fails for a
// lost workbook as well as for a changed one.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves this helper but not the test that called it. The file is closed on
// return, so the bytes are on disk before the writer runs.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// GoogleTest builds a new fixture for each test, so every test starts from an empty folder of its
// own, which QTemporaryDir removes at the end.
class XlsxWriterTest : public ::testing::Test {
 protected:
  QString file(const QString& name) const { return dir_.filePath(name); }
  // Hidden files are listed too, so that a temporary file whose name starts with a dot cannot go
  // unnoticed. Subfolders are left out, and the order by name makes the list comparable.
  QStringList folderEntries() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir_;
};

TEST_F(XlsxWriterTest, CellsKeepTheirKindInTheSheet) {
  const QString path = file(QStringLiteral("Stampa_Dipendenti_20240131.xlsx"));
  const QList<Row> rows = {
      {Cell::text(QStringLiteral("Codice")), Cell::text(QStringLiteral("Importo")),
       Cell::text(QStringLiteral("Data")), Cell::text(QStringLiteral("Note")),
       Cell::text(QStringLiteral("Denominazione"))},
      {Cell::text(QStringLiteral("00123")), Cell::number(1234.56, amountFormat()),
       Cell::date(QDate(2024, 1, 31)), Cell(), Cell::text(QStringLiteral("Società"))},
      {Cell::text(QStringLiteral("007")), Cell::number(-12.5, amountFormat()),
       Cell::dateTime(QDateTime(QDate(2023, 3, 15), QTime(10, 30))), Cell::number(42),
       Cell::text(QStringLiteral("Perché <A & B> ‘sì’ €"))},
      {Cell::date(QDate(1899, 1, 1))},
  };
  writeXlsx(path, QStringLiteral("Attività"), rows);

  const WrittenWorkbook book(path);
  EXPECT_EQ(book.sheetNames(), QStringList{QStringLiteral("Attività")});

  EXPECT_EQ(book.text(QStringLiteral("A1")), QStringLiteral("Codice"));
  EXPECT_EQ(book.text(QStringLiteral("E1")), QStringLiteral("Denominazione"));

  EXPECT_EQ(book.text(QStringLiteral("A2")), QStringLiteral("00123"));
  EXPECT_EQ(book.cell(QStringLiteral("B2")).type, QString());
  EXPECT_EQ(book.cell(QStringLiteral("B2")).value, QStringLiteral("1234.56"));
  EXPECT_EQ(book.format(QStringLiteral("B2")), QStringLiteral("#,##0.00"));
  EXPECT_EQ(book.cell(QStringLiteral("C2")).type, QString());
  // Days counted from 30 December 1899: 1 January 2024 is 45292, and 30 days later is 45322.
  EXPECT_EQ(book.cell(QStringLiteral("C2")).value, QStringLiteral("45322"));
  EXPECT_EQ(book.format(QStringLiteral("C2")), QStringLiteral("dd/mm/yyyy"));
  // An empty cell inside a row leaves no element at all in the sheet, rather than one without a
  // value.
  EXPECT_FALSE(book.has(QStringLiteral("D2")));
  EXPECT_EQ(book.text(QStringLiteral("E2")), QStringLiteral("Società"));

  EXPECT_EQ(book.text(QStringLiteral("A3")), QStringLiteral("007"));
  EXPECT_EQ(book.cell(QStringLiteral("B3")).value, QStringLiteral("-12.5"));
  EXPECT_EQ(book.format(QStringLiteral("B3")), QStringLiteral("#,##0.00"));
  // 15 March 2023 is day 45000, and half past ten is 10.5 / 24 = 0.4375 of a day.
  EXPECT_DOUBLE_EQ(book.cell(QStringLiteral("C3")).value.toDouble(), 45000.4375);
  EXPECT_EQ(book.format(QStringLiteral("C3")), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
  EXPECT_EQ(book.cell(QStringLiteral("D3")).value, QStringLiteral("42"));
  EXPECT_EQ(book.format(QStringLiteral("D3")), QStringLiteral("General"));
  EXPECT_EQ(book.text(QStringLiteral("E3")), QStringLiteral("Perché <A & B> ‘sì’ €"));

  // A spreadsheet has no dates before 1900: the date stays readable as text.
  EXPECT_EQ(book.text(QStringLiteral("A4")), QStringLiteral("01/01/1899"));
  // The second row has five cells but counts four, as its empty Note cell is not written.
  EXPECT_EQ(book.cellCount(), 5 + 4 + 5 + 1);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Stampa_Dipendenti_20240131.xlsx")});
}

TEST_F(XlsxWriterTest, EmptySheetNameAndNoRowsGiveAnEmptyFoglio1) {
  const QString path = file(QStringLiteral("vuoto.xlsx"));
  writeXlsx(path, QString(), {});
  const WrittenWorkbook book(path);
  EXPECT_EQ(book.sheetNames(), QStringList{QStringLiteral("Foglio1")});
  EXPECT_EQ(book.cellCount(), 0);
}

// The widths given are the columns' own, in characters; none, 0 or one beyond the list keeps the
// default, and no column is wider than a sheet allows.
TEST_F(XlsxWriterTest, ColumnsTakeTheWidthsGiven) {
  const QString path = file(QStringLiteral("larghe.xlsx"));
  writeXlsx(path, QStringLiteral("Elenco"),
            {{Cell::text(QStringLiteral("a")), Cell::text(QStringLiteral("b")),
              Cell::text(QStringLiteral("c")), Cell::text(QStringLiteral("d"))}},
            {12.5, 0, 400});
  const std::optional<support::Foglio_Openpyxl> f = support::leggiConOpenpyxl(path);
  ASSERT_TRUE(f) << "python3-openpyxl";
  // The width stored in the file may be a fraction of a character more than the one asked for, as
  // the format counts the cell's padding in it. Hence a range of one character and not an exact
  // value.
  EXPECT_GE(f->larghezze.value(1), 12.5);
  EXPECT_LT(f->larghezze.value(1), 13.5);
  EXPECT_FALSE(f->larghezze.contains(2));
  // 400 is cut to 255, the widest a column may be, with the same allowance for padding.
  EXPECT_GE(f->larghezze.value(3), 255);
  EXPECT_LT(f->larghezze.value(3), 256);
  EXPECT_FALSE(f->larghezze.contains(4));
  // Three widths for four columns: the cell beyond the list must still be written.
  EXPECT_EQ(f->cella(1, 4)->valore, QStringLiteral("d"));
}

TEST_F(XlsxWriterTest, ReplacesAnExistingWorkbookKeepingItsPermissions) {
  const QString path = file(QStringLiteral("elenco.xlsx"));
  writeBytes(path, "vecchio contenuto");
  // Mode 0640, which differs from what a newly created file usually gets, so a replacement that
  // did not take over the old permissions would show.
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, permissions));

  writeXlsx(path, QStringLiteral("Elenco"), {{Cell::text(QStringLiteral("nuovo"))}});

  EXPECT_EQ(WrittenWorkbook(path).text(QStringLiteral("A1")), QStringLiteral("nuovo"));
  // Qt also reports the current user's rights, in the 0x0700 bits, which were not among those set.
  // The mask keeps owner, group and others: 0x6640 becomes 0x6040, the value compared.
  const auto ownerGroupOther = QFile::Permissions(0x7077);
  EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, permissions);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("elenco.xlsx")});
}

TEST_F(XlsxWriterTest, ANameAtTheSystemLimitIsWritten) {
  // 250 characters and the extension make 255, the longest name common Linux file systems take. A
  // temporary file named by adding something to the target's name could not be created here.
  const QString name = QString(250, QLatin1Char('n')) + QStringLiteral(".xlsx");
  writeXlsx(file(name), QStringLiteral("Elenco"), {{Cell::number(1)}});
  EXPECT_EQ(WrittenWorkbook(file(name)).cell(QStringLiteral("A1")).value, QStringLiteral("1"));
  EXPECT_EQ(folderEntries(), QStringList{name});
}

TEST_F(XlsxWriterTest, AFailedWriteLeavesTheOldWorkbookAndNoTemporaryFile) {
  const QString path = file(QStringLiteral("elenco.xlsx"));
  writeBytes(path, "vecchio contenuto");
  // The first row is valid and the second holds a NaN, which a sheet cannot store as a number.
  const QList<Row> rows = {{Cell::text(QStringLiteral("a"))},
                           {Cell::number(std::numeric_limits<double>::quiet_NaN())}};
  EXPECT_THROW(writeXlsx(path, QStringLiteral("Elenco"), rows), Errore);
  EXPECT_EQ(readAll(path), QByteArray("vecchio contenuto"));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("elenco.xlsx")});
}

TEST_F(XlsxWriterTest, AReadOnlyFolderGives75AndKeepsTheOldWorkbook) {
  // Root is not held back by the folder's permissions, so the write would succeed and the test
  // would prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString sub = file(QStringLiteral("solalettura"));
  ASSERT_TRUE(QDir().mkdir(sub));
  const QString path = sub + QStringLiteral("/elenco.xlsx");
  writeBytes(path, "vecchio contenuto");
  // Without the write right no entry can be created or renamed in the folder, while the old file
  // itself stays writable. Overwriting it in place would therefore succeed, and the test would
  // fail for lack of an error.
  ASSERT_TRUE(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));

  try {
    writeXlsx(path, QStringLiteral("Elenco"), {{Cell::text(QStringLiteral("nuovo"))}});
    ADD_FAILURE() << "no error";
  } catch (const Errore& e) {
    EXPECT_EQ(e.numero(), codici::ErroreAccessoPercorso);
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("elenco.xlsx"))) << e.what();
  }
  // The right to write is given back so that the temporary folder can be deleted with its content.
  QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readAll(path), QByteArray("vecchio contenuto"));
  EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("elenco.xlsx")});
}

// What Python's zipfile finds in the archive: its entries in order, each read back against its CRC,
// or the error it met.
QString zipEntries(const QString& path) {
  QProcess p;
  p.start(support::pythonDiSistema(),
          {QStringLiteral("-c"),
           QStringLiteral("import sys, zipfile\n"
                          "z = zipfile.ZipFile(sys.argv[1])\n"
                          "bad = z.testzip()\n"
                          "print('bad ' + bad if bad else ' '.join(i.filename for i in z.infolist()))\n"),
           path});
  // The Python error is returned as text: it cannot equal an expected list, and the failed
  // comparison prints it.
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return QStringLiteral("zipfile failed: ") + QString::fromUtf8(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The parts a spreadsheet expects, in the order spreadsheets write them; the texts' part only when
// the sheet has texts.
TEST_F(XlsxWriterTest, TheArchiveHoldsThePartsASpreadsheetExpects) {
  const QString conTesti = file(QStringLiteral("testi.xlsx"));
  writeXlsx(conTesti, QStringLiteral("Elenco"), {{Cell::text(QStringLiteral("a")), Cell::number(1)}});
  EXPECT_EQ(
      zipEntries(conTesti).toStdString(),
      "[Content_Types].xml _rels/.rels xl/_rels/workbook.xml.rels xl/worksheets/sheet1.xml xl/workbook.xml "
      "xl/sharedStrings.xml xl/theme/theme1.xml xl/styles.xml docProps/core.xml docProps/app.xml");
  const QString soloNumeri = file(QStringLiteral("numeri.xlsx"));
  writeXlsx(soloNumeri, QStringLiteral("Elenco"), {{Cell::number(1, amountFormat())}});
  EXPECT_EQ(
      zipEntries(soloNumeri).toStdString(),
      "[Content_Types].xml _rels/.rels xl/_rels/workbook.xml.rels xl/worksheets/sheet1.xml xl/workbook.xml "
      "xl/theme/theme1.xml xl/styles.xml docProps/core.xml docProps/app.xml");
  // "[[]" is the wildcard form of a plain "[": written bare, "[Content_Types]" would match one
  // character out of that set. The content types must name the strings part exactly when the
  // archive has it.
  EXPECT_FALSE(unzipEntry(soloNumeri, QStringLiteral("[[]Content_Types].xml")).contains("sharedStrings"));
  EXPECT_TRUE(unzipEntry(conTesti, QStringLiteral("[[]Content_Types].xml")).contains("sharedStrings"));
}

// Texts go through XML as they are: its special characters, spaces at the ends, tabs and line
// feeds; the other control characters, which XML cannot carry, in the _xHHHH_ form a spreadsheet
// turns back into them (openpyxl leaves it as it is). A text ends at a NUL, and a text that is
// empty there leaves its cell empty.
TEST_F(XlsxWriterTest, TextsKeepTheirCharacters) {
  const QString path = file(QStringLiteral("testi.xlsx"));
  QString conNul = QStringLiteral("fino qui");
  conNul += QChar(0);
  conNul += QStringLiteral("non oltre");
  const QStringList testi = {
      QStringLiteral("a & b < c > d \" e ' f"),
      QStringLiteral("&amp; &lt;"),
      QStringLiteral("  due spazi e uno "),
      QStringLiteral("\tcon tab\t"),
      QStringLiteral("riga 1\nriga 2\n"),
      QStringLiteral("a") + QChar(1) + QStringLiteral("b") + QChar(0x1F) + QStringLiteral("c\rd"),
      QString::fromUtf8("Società € 😀"),
      conNul,
      QString(QChar(0)) + QStringLiteral("vuoto"),
  };
  Row row;
  for (const QString& t : testi) row << Cell::text(t);
  writeXlsx(path, QStringLiteral("Testi"), {row});

  const std::optional<support::Foglio_Openpyxl> f = support::leggiConOpenpyxl(path);
  ASSERT_TRUE(f) << "python3-openpyxl";
  // Eight results for nine texts, since the last one begins with a NUL and is checked apart. The
  // carriage return needs the escape although XML allows it: a parser turns a bare one into a line
  // feed.
  const QStringList attesi = {
      testi.at(0), testi.at(1),
      testi.at(2), testi.at(3),
      testi.at(4), QStringLiteral("a_x0001_b_x001F_c_x000D_d"),
      testi.at(6), QStringLiteral("fino qui"),
  };
  for (int c = 0; c < attesi.size(); ++c) {
    // An empty cell comes back as a null pointer, so this must stop the test before the pointer is
    // used below.
    ASSERT_TRUE(f->cella(1, c + 1)) << c;
    EXPECT_EQ(f->cella(1, c + 1)->tipo, QLatin1Char('s')) << c;
    EXPECT_EQ(f->cella(1, c + 1)->valore, attesi.at(c)) << c;
  }
  EXPECT_EQ(f->cella(1, int(attesi.size()) + 1), nullptr);
}

// Numbers are written with a decimal point and at most 16 digits, whatever the C library's locale
// (an Italian one would print a decimal comma); dates are the serial numbers spreadsheets give them,
// 29 February 1900 counted as they count it.
TEST_F(XlsxWriterTest, NumbersAndDatesAreTheValuesSpreadsheetsRead) {
  // The expected value is text and not a number, because the exact digits and the form of the
  // exponent are under test.
  struct Caso {
    Cell cell;
    const char* value;
  };
  // 0.1 + 0.2 is 0.30000000000000004 in a double and becomes 0.3 at 16 digits. From 28 February to
  // 1 March 1900 the serial goes from 59 to 61, as 60 is the day that never was.
  const QList<Caso> casi = {
      {Cell::number(1234.56, amountFormat()), "1234.56"},
      {Cell::number(-0.5), "-0.5"},
      {Cell::number(0.1 + 0.2), "0.3"},
      {Cell::number(1.0 / 3), "0.3333333333333333"},
      {Cell::number(1e20), "1E+20"},
      {Cell::number(1e-5), "1E-05"},
      {Cell::number(123456789012345678.0), "1.234567890123457E+17"},
      {Cell::date(QDate(1900, 1, 1)), "1"},
      {Cell::date(QDate(1900, 2, 28)), "59"},
      {Cell::date(QDate(1900, 3, 1)), "61"},
      {Cell::dateTime(QDateTime(QDate(2024, 2, 29), QTime(12, 0))), "45351.5"},
      {Cell::date(QDate(9999, 12, 31)), "2958465"},
  };
  Row row;
  for (const Caso& c : casi) row << c.cell;
  // A null locale asks for the current one. The answer is copied because a later setlocale may
  // overwrite the text it points to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // If the locale is not installed the call changes nothing, and the values are still checked
  // under the current one.
  std::setlocale(LC_NUMERIC, "it_IT.UTF-8");  // where installed
  const QString path = file(QStringLiteral("numeri.xlsx"));
  writeXlsx(path, QStringLiteral("Numeri"), {row});
  std::setlocale(LC_NUMERIC, before.c_str());

  const WrittenWorkbook book(path);
  for (qsizetype c = 0; c < casi.size(); ++c) {
    // One letter per column, so the list of cases can grow to 26, column Z, before the reference
    // goes wrong. The twelve cases use A to L.
    const QString ref = QChar(char16_t(u'A' + c)) + QStringLiteral("1");
    EXPECT_EQ(book.cell(ref).value, QLatin1String(casi.at(c).value)) << ref.toStdString();
  }
}

// A date is its day whatever the local time zone: Rome's clocks went from midnight to one on
// 4 June 1916, and the day still has no hour (where the zone's history is installed).
TEST_F(XlsxWriterTest, ADateIsItsDayInAnyTimeZone) {
  // An unset TZ and an empty one are different things to the C library, so whether it was set is
  // remembered apart from its value.
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "Europe/Rome");
  // Makes the C library take up the new value; the same is needed after the old one is put back.
  tzset();
  const QString path = file(QStringLiteral("date.xlsx"));
  writeXlsx(path, QStringLiteral("Date"), {{Cell::date(QDate(1916, 6, 4)), Cell::date(QDate(2024, 3, 31))}});
  if (hadZone)
    qputenv("TZ", zone);
  else
    qunsetenv("TZ");
  tzset();
  const WrittenWorkbook book(path);
  // A whole number shows that no hour slipped in: one o'clock would add 1/24 and give about
  // 6000.04.
  EXPECT_EQ(book.cell(QStringLiteral("A1")).value, QStringLiteral("6000"));
  EXPECT_EQ(book.cell(QStringLiteral("B1")).value, QStringLiteral("45382"));
}

// A sheet of several MB, many times the pieces it is compressed in, comes back whole.
TEST_F(XlsxWriterTest, ALargeSheetComesBackWhole) {
  const QString path = file(QStringLiteral("grande.xlsx"));
  QList<Row> rows;
  // The first column has 30,000 different texts and the second just 4,999, repeated, so the shared
  // strings are tried with both new and recurring texts.
  for (int r = 0; r < 30000; ++r) {
    rows << Row{Cell::text(QStringLiteral("%1").arg(r, 8, 10, QLatin1Char('0'))),
                Cell::text(QStringLiteral("COGNOME NOME %1").arg(r % 4999)),
                Cell::number(r * 1.25, amountFormat()), Cell::date(QDate(2000, 1, 1).addDays(r % 9000)),
                Cell::number(r)};
  }
  writeXlsx(path, QStringLiteral("Elenco"), rows);
  EXPECT_GT(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")).size(), 3 * 1024 * 1024);
  // 19 is the length of the first entry's name. A damaged entry or a Python error would make the
  // result begin with other words, so this also confirms that the checksums match.
  EXPECT_EQ(zipEntries(path).left(19).toStdString(), "[Content_Types].xml");

  const WrittenWorkbook book(path);
  ASSERT_EQ(book.cellCount(), 30000 * 5);
  for (int r = 0; r < 30000; ++r) {
    const QString n = QString::number(r + 1);
    ASSERT_EQ(book.text(QStringLiteral("A") + n), rows.at(r).at(0).toText()) << r;
    ASSERT_EQ(book.text(QStringLiteral("B") + n), rows.at(r).at(1).toText()) << r;
    // Multiples of 1.25 up to 37498.75 are exact in a double and short in decimal, so the values
    // can be compared without a tolerance.
    ASSERT_EQ(book.cell(QStringLiteral("C") + n).value.toDouble(), r * 1.25) << r;
    // Counting from 30 December 1899 gives the serial directly for dates from March 1900 on, and
    // these start in 2000: row 0 gives 36526.
    ASSERT_EQ(book.cell(QStringLiteral("D") + n).value.toInt(),
              QDate(1899, 12, 30).daysTo(rows.at(r).at(3).toDate()))
        << r;
    ASSERT_EQ(book.cell(QStringLiteral("E") + n).value, QString::number(r)) << r;
  }
}

// A disk that fills up while the sheet is being written: the write fails as the system tells
// (here a file beyond the process's limit, EFBIG), the old workbook stays and no temporary file is
// left.
TEST_F(XlsxWriterTest, ADiskFullInTheMiddleOfTheSheetKeepsTheOldWorkbook) {
  const QString path = file(QStringLiteral("elenco.xlsx"));
  writeBytes(path, "vecchio contenuto");
  QList<Row> rows;
  for (int r = 0; r < 20000; ++r)
    rows << Row{Cell::text(QStringLiteral("riga %1").arg(r)), Cell::number(r * 3.7),
                Cell::date(QDate(2000, 1, 1).addDays(r))};
  try {
    // The workbook has to need more than these 102,400 bytes, or no error would come. The object
    // is declared inside the try block so that it is destroyed before the handler and the checks
    // after it run.
    support::DiscoPieno disco(100 * 1024);
    writeXlsx(path, QStringLiteral("Elenco"), rows);
    ADD_FAILURE() << "no error";
  } catch (const Errore& e) {
    EXPECT_EQ(e.numero(), codici::ErroreAccessoPercorso) << e.what();
    EXPECT_EQ(e.descrizione(), QStringLiteral("Impossibile scrivere il file %1 (errore di sistema %2).")
                                   .arg(QDir::toNativeSeparators(path))
                                   .arg(EFBIG));
  }
  EXPECT_EQ(readAll(path), QByteArray("vecchio contenuto"));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("elenco.xlsx")});
}

// The name becomes part of the test's name, so it must be unique and made of characters GoogleTest
// accepts there: letters and digits, no spaces.
struct ErrorCase {
  const char* name;
  const char* file;  // relative to the test folder
  QString sheet;
  QList<Row> rows;
  long number;
};

class XlsxWriterErrorTest : public XlsxWriterTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(XlsxWriterErrorTest, FailsWithItsNumberAndWritesNothing) {
  const ErrorCase& c = GetParam();
  // Made for every case, though just TargetIsAFolder writes to it. The check on the folder's
  // entries lists files alone, so this folder does not disturb it.
  ASSERT_TRUE(QDir().mkdir(file(QStringLiteral("cartella.xlsx"))));
  try {
    writeXlsx(file(QString::fromUtf8(c.file)), c.sheet, c.rows);
    ADD_FAILURE() << "no error";
  } catch (const Errore& e) {
    EXPECT_EQ(e.numero(), c.number) << e.what();
    EXPECT_FALSE(e.descrizione().isEmpty());
  }
  EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(QLatin1Char(' ')).toStdString();
}

// Valid content, so that the cases using it can fail only for their path or sheet name.
const QList<Row> oneCell = {{Cell::text(QStringLiteral("x"))}};

// The limits are tried one step beyond: 32 characters where a sheet name may have 31, 32,768 where
// a cell's text may have 32,767, and 16,385 columns where a sheet has 16,384. The folder of
// MissingFolder is never created.
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsxWriterErrorTest,
    ::testing::Values(ErrorCase{"MissingFolder", "manca/elenco.xlsx", QStringLiteral("Elenco"), oneCell,
                                codici::PercorsoNonTrovato},
                      ErrorCase{"TargetIsAFolder", "cartella.xlsx", QStringLiteral("Elenco"), oneCell,
                                codici::ErroreAccessoPercorso},
                      ErrorCase{"SheetNameWithSlash", "a.xlsx", QStringLiteral("Entrate/Uscite"), oneCell, 5},
                      ErrorCase{"SheetNameTooLong", "a.xlsx", QString(32, QLatin1Char('x')), oneCell, 5},
                      ErrorCase{"InfiniteNumber",
                                "a.xlsx",
                                QStringLiteral("Elenco"),
                                {{Cell::number(std::numeric_limits<double>::infinity())}},
                                codici::Overflow},
                      ErrorCase{"TextTooLong",
                                "a.xlsx",
                                QStringLiteral("Elenco"),
                                {{Cell::text(QString(32768, QLatin1Char('a')))}},
                                codici::Overflow},
                      ErrorCase{"BeyondTheLastColumn",
                                "a.xlsx",
                                QStringLiteral("Elenco"),
                                {Row(16385, Cell::number(1))},
                                codici::Overflow}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace platform::workbook
