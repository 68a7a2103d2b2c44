#include "platform/workbook/xlsx_writer.h"
#include "platform/errors/errore.h"
#include "support/cartella_openpyxl.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

namespace platform::workbook {
namespace {

// `optional`: a workbook without texts has no shared strings part.
QByteArray unzipEntry(const QString& workbook, const QString& entry, bool optional = false) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, entry});
  const bool finished = unzip.waitForFinished(30000);
  // unzip exits with 11 when the entry is not in the archive.
  if (optional && finished && unzip.exitCode() == 11) return {};
  if (!finished || unzip.exitCode() != 0) {
    ADD_FAILURE() << "unzip -p " << entry.toStdString()
                  << " failed: " << unzip.readAllStandardError().toStdString();
    return {};
  }
  return unzip.readAllStandardOutput();
}

struct XmlCell {
  QString type;   // the t attribute: "s" for a shared string, "" for a number
  int style = 0;  // the s attribute
  QString value;  // the text of <v>
};

// The parts of an .xlsx that say what each cell holds, as a spreadsheet would read them.
class WrittenWorkbook {
 public:
  explicit WrittenWorkbook(const QString& path) {
    readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    readStrings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml"), true));
    readStyles(unzipEntry(path, QStringLiteral("xl/styles.xml")));
    readSheetNames(unzipEntry(path, QStringLiteral("xl/workbook.xml")));
  }

  bool has(const QString& ref) const { return cells_.contains(ref); }
  XmlCell cell(const QString& ref) const { return cells_.value(ref); }
  int cellCount() const { return int(cells_.size()); }
  // The text of a shared-string cell.
  QString text(const QString& ref) const {
    const XmlCell c = cell(ref);
    if (c.type != QLatin1String("s")) return QStringLiteral("<not a shared string: t=\"%1\">").arg(c.type);
    return strings_.value(c.value.toInt());
  }
  // The number format code of a cell ("General" when it has none).
  QString format(const QString& ref) const {
    const int id = xfFormats_.value(cell(ref).style, 0);
    return id == 0 ? QStringLiteral("General") : formats_.value(id, QStringLiteral("builtin %1").arg(id));
  }
  const QStringList& sheetNames() const { return sheetNames_; }

 private:
  void readSheet(const QByteArray& xml) {
    QXmlStreamReader r(xml);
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
        cells_[ref].value = r.readElementText();
      }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  }
  void readStrings(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("t")) strings_.append(r.readElementText());
    }
  }
  void readStyles(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    bool inCellXfs = false;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
        formats_.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                        r.attributes().value(QLatin1String("formatCode")).toString());
      } else if (r.name() == QLatin1String("cellXfs")) {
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
  QList<int> xfFormats_;
  QStringList sheetNames_;
};

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class XlsxWriterTest : public ::testing::Test {
 protected:
  QString file(const QString& name) const { return dir_.filePath(name); }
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
  EXPECT_EQ(book.cell(QStringLiteral("C2")).value, QStringLiteral("45322"));
  EXPECT_EQ(book.format(QStringLiteral("C2")), QStringLiteral("dd/mm/yyyy"));
  EXPECT_FALSE(book.has(QStringLiteral("D2")));
  EXPECT_EQ(book.text(QStringLiteral("E2")), QStringLiteral("Società"));

  EXPECT_EQ(book.text(QStringLiteral("A3")), QStringLiteral("007"));
  EXPECT_EQ(book.cell(QStringLiteral("B3")).value, QStringLiteral("-12.5"));
  EXPECT_EQ(book.format(QStringLiteral("B3")), QStringLiteral("#,##0.00"));
  EXPECT_DOUBLE_EQ(book.cell(QStringLiteral("C3")).value.toDouble(), 45000.4375);
  EXPECT_EQ(book.format(QStringLiteral("C3")), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
  EXPECT_EQ(book.cell(QStringLiteral("D3")).value, QStringLiteral("42"));
  EXPECT_EQ(book.format(QStringLiteral("D3")), QStringLiteral("General"));
  EXPECT_EQ(book.text(QStringLiteral("E3")), QStringLiteral("Perché <A & B> ‘sì’ €"));

  // A spreadsheet has no dates before 1900: the date stays readable as text.
  EXPECT_EQ(book.text(QStringLiteral("A4")), QStringLiteral("01/01/1899"));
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
  EXPECT_GE(f->larghezze.value(1), 12.5);
  EXPECT_LT(f->larghezze.value(1), 13.5);
  EXPECT_FALSE(f->larghezze.contains(2));
  EXPECT_GE(f->larghezze.value(3), 255);
  EXPECT_LT(f->larghezze.value(3), 256);
  EXPECT_FALSE(f->larghezze.contains(4));
  EXPECT_EQ(f->cella(1, 4)->valore, QStringLiteral("d"));
}

TEST_F(XlsxWriterTest, ReplacesAnExistingWorkbookKeepingItsPermissions) {
  const QString path = file(QStringLiteral("elenco.xlsx"));
  writeBytes(path, "vecchio contenuto");
  const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, permissions));

  writeXlsx(path, QStringLiteral("Elenco"), {{Cell::text(QStringLiteral("nuovo"))}});

  EXPECT_EQ(WrittenWorkbook(path).text(QStringLiteral("A1")), QStringLiteral("nuovo"));
  const auto ownerGroupOther = QFile::Permissions(0x7077);
  EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, permissions);
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("elenco.xlsx")});
}

TEST_F(XlsxWriterTest, ANameAtTheSystemLimitIsWritten) {
  const QString name = QString(250, QLatin1Char('n')) + QStringLiteral(".xlsx");
  writeXlsx(file(name), QStringLiteral("Elenco"), {{Cell::number(1)}});
  EXPECT_EQ(WrittenWorkbook(file(name)).cell(QStringLiteral("A1")).value, QStringLiteral("1"));
  EXPECT_EQ(folderEntries(), QStringList{name});
}

TEST_F(XlsxWriterTest, AFailedWriteLeavesTheOldWorkbookAndNoTemporaryFile) {
  const QString path = file(QStringLiteral("elenco.xlsx"));
  writeBytes(path, "vecchio contenuto");
  const QList<Row> rows = {{Cell::text(QStringLiteral("a"))},
                           {Cell::number(std::numeric_limits<double>::quiet_NaN())}};
  EXPECT_THROW(writeXlsx(path, QStringLiteral("Elenco"), rows), Errore);
  EXPECT_EQ(readAll(path), QByteArray("vecchio contenuto"));
  EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("elenco.xlsx")});
}

TEST_F(XlsxWriterTest, AReadOnlyFolderGives75AndKeepsTheOldWorkbook) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString sub = file(QStringLiteral("solalettura"));
  ASSERT_TRUE(QDir().mkdir(sub));
  const QString path = sub + QStringLiteral("/elenco.xlsx");
  writeBytes(path, "vecchio contenuto");
  ASSERT_TRUE(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));

  try {
    writeXlsx(path, QStringLiteral("Elenco"), {{Cell::text(QStringLiteral("nuovo"))}});
    ADD_FAILURE() << "no error";
  } catch (const Errore& e) {
    EXPECT_EQ(e.numero(), codici::ErroreAccessoPercorso);
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("elenco.xlsx"))) << e.what();
  }
  QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readAll(path), QByteArray("vecchio contenuto"));
  EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("elenco.xlsx")});
}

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

const QList<Row> oneCell = {{Cell::text(QStringLiteral("x"))}};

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
