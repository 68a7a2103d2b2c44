/*
 * Prints real PDF files with QtPrinter into a temporary folder and reads them back with the
 * command-line tools pdftotext, pdffonts and pdfinfo, which must be installed for these tests to
 * pass. The fixture selects the PDF printer and sets the output file; a test then prints, ends the
 * document and only after that inspects the file, because it does not exist under its name before
 * endDoc. Other tests check the measures alone, or what is left in the folder after a document is
 * dropped or cannot be started.
 */
#include "gui/qt_printer.h"
#include "platform/errors/errore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace gui {
namespace {

using platform::Errore;
using platform::Orientation;

// Returns the program's standard output. A program that cannot start, runs over 60 seconds or
// exits with an error adds a test failure and gives an empty string; the calling test goes on, so
// its later checks may fail as well.
QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The line of 132 columns that the test prints as line `n` of page `page`.
QString wideLine(int page, int n) {
  QString line = QStringLiteral("P%1R%2|àèìòù€|").arg(page).arg(n, 2, 10, QLatin1Char('0'));
  while (line.size() < 132) line += QString::number(line.size() % 10);
  return line;
}

class QtPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(printer_.selectPdf());
    printer_.setOutputFile(pdf_);
  }
  QStringList folderEntries() const {
    // Hidden files are listed too, so a temporary file left behind by the printer would be
    // noticed.
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // The order of these members matters: pdf_ is built from dir_, and the printer is destroyed
  // before the folder is removed.
  QTemporaryDir dir_;
  const QString pdf_ = dir_.filePath(QStringLiteral("Stampa_Dipendenti_20240131.pdf"));
  QtPrinter printer_;
};

TEST_F(QtPrinterTest, ThePdfPrinterIsAlwaysOffered) {
  const QList<platform::PrinterInfo> all = printer_.printers();
  ASSERT_FALSE(all.isEmpty());
  const platform::PrinterInfo pdf = all.last();
  EXPECT_EQ(pdf.deviceName, QStringLiteral("PDF"));
  EXPECT_EQ(pdf.driverName, QStringLiteral("PDF"));
  EXPECT_EQ(pdf.port, QStringLiteral("FILE"));
  EXPECT_TRUE(pdf.isPdf);
  // Everything before the last entry is a system printer; the loop has nothing to do on a machine
  // without any.
  for (const platform::PrinterInfo& p : all.first(all.size() - 1)) {
    EXPECT_EQ(p.driverName, QStringLiteral("CUPS"));
    EXPECT_EQ(p.port, p.deviceName);
    EXPECT_FALSE(p.isPdf);
  }
  // Depends on the machine: only where no system printer exists is PDF the default and the choice
  // of a new QtPrinter.
  if (all.size() == 1) {
    EXPECT_TRUE(pdf.isDefault);
    EXPECT_TRUE(QtPrinter().current().isPdf);
  }
  EXPECT_FALSE(
      printer_.select(platform::PrinterInfo{.deviceName = QStringLiteral("Nessuna stampante con questo nome"),
                                            .driverName = QStringLiteral("CUPS"),
                                            .port = QStringLiteral("Nessuna stampante con questo nome")}));
  EXPECT_TRUE(printer_.current().isPdf);
}

TEST_F(QtPrinterTest, A4PageHolds132ColumnsAt7PointsAnd66LinesAtOneSixthInch) {
  printer_.setFont(QStringLiteral("Courier New"), 7, false);
  EXPECT_EQ(printer_.fontFamily(), QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(printer_.fontSize(), 7);
  EXPECT_FALSE(printer_.fontBold());

  EXPECT_NEAR(printer_.pageWidth(), (210 - 14) / 25.4, 0.01);
  EXPECT_NEAR(printer_.pageHeight(), (297 - 16) / 25.4, 0.01);
  EXPECT_LE(printer_.textWidth(QString(132, QLatin1Char('M'))), printer_.pageWidth());
  EXPECT_NEAR(printer_.textWidth(QString(132, QLatin1Char('M'))), 132 * 0.6 * 7 / 72, 0.01);
  // 66 lines at 1/6 inch need 11 inches, and the page has 281 / 25.4 = 11.06. The line height must
  // lie between the 7-point font size and that 1/6 inch, so that lines do not overlap.
  EXPECT_GE(printer_.pageHeight(), 66.0 / 6);
  EXPECT_LT(printer_.lineHeight(), 1.0 / 6);
  EXPECT_GT(printer_.lineHeight(), 7.0 / 72);

  printer_.setOrientation(Orientation::Landscape);
  EXPECT_EQ(printer_.orientation(), Orientation::Landscape);
  EXPECT_NEAR(printer_.pageWidth(), (297 - 14) / 25.4, 0.01);
  EXPECT_NEAR(printer_.pageHeight(), (210 - 16) / 25.4, 0.01);

  printer_.setMargins(10, 20, 0, 5);
  // Only the horizontal margins 0 and 5 reduce the width; the vertical ones, 10 + 20, come off the
  // height.
  EXPECT_NEAR(printer_.pageWidth(), (297 - 5) / 25.4, 0.01);
  EXPECT_NEAR(printer_.pageHeight(), (210 - 30) / 25.4, 0.01);
  EXPECT_THROW(printer_.setMargins(-1, 0, 0, 0), Errore);
}

TEST_F(QtPrinterTest, TheFontsOfTheSuiteAreDrawnInLiberationMono) {
  // The name is mapped without regard to case, and a family outside the mapping comes back
  // unchanged. It concerns the drawing alone: fontFamily() still gives the name that was asked
  // for.
  EXPECT_EQ(QtPrinter::drawnFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QtPrinter::drawnFamily(QStringLiteral("courier")), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QtPrinter::drawnFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
  printer_.setFont(QStringLiteral("Courier New"), 12, true);
  EXPECT_TRUE(printer_.fontBold());
  EXPECT_NEAR(printer_.textWidth(QStringLiteral("0123456789")), 10 * 0.6 * 12 / 72, 0.01);
}

TEST_F(QtPrinterTest, PrintsTwoPagesOf132ColumnLinesIntoThePdf) {
  printer_.setFont(QStringLiteral("Courier New"), 7, false);
  EXPECT_FALSE(printer_.documentStarted());
  EXPECT_EQ(printer_.pageCount(), 0);
  // Dividing by 6.0 keeps the fraction; with an integer division, six lines in a row would fall on
  // the same position.
  for (int n = 0; n < 66; ++n) printer_.textAt(0, n / 6.0, wideLine(1, n));
  EXPECT_TRUE(printer_.documentStarted());
  EXPECT_EQ(printer_.pageCount(), 1);
  printer_.newPage();
  // Bold on the second page only, so that the file must hold two faces of the font.
  printer_.setFont(QStringLiteral("Courier New"), 7, true);
  for (int n = 0; n < 3; ++n) printer_.textAt(0, n / 6.0, wideLine(2, n));
  EXPECT_EQ(printer_.pageCount(), 2);
  // The file appears only when the document is complete.
  EXPECT_FALSE(QFile::exists(pdf_));
  printer_.endDoc();
  EXPECT_FALSE(printer_.documentStarted());
  EXPECT_EQ(folderEntries(), QStringList{QFileInfo(pdf_).fileName()});

  const QString text =
      run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_, QStringLiteral("-")});
  // pdftotext ends each page with a form feed, so two pages split into three pieces, the last one
  // blank.
  QStringList pages = text.split(QLatin1Char('\f'));
  ASSERT_EQ(pages.size(), 3) << "two pages and what follows the last form feed";
  EXPECT_TRUE(pages.last().trimmed().isEmpty());
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    QStringList lines = pages.at(page - 1).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    ASSERT_EQ(lines.size(), page == 1 ? 66 : 3);
    for (int n = 0; n < lines.size(); ++n) EXPECT_EQ(lines.at(n).trimmed(), wideLine(page, n));
  }

  const QString fonts = run(QStringLiteral("pdffonts"), {pdf_});
  // Matches a pdffonts row by its end: three yes/no columns and the two numbers of the object. The
  // first of the three says whether the font is embedded and must be "yes". Group 1 holds "-Bold"
  // for the bold face and is empty for the regular one.
  const QRegularExpression embedded(
      QStringLiteral("^\\S*LiberationMono(-Bold)?\\s.*\\s(yes)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"),
      QRegularExpression::MultilineOption);
  int regular = 0;
  int bold = 0;
  for (auto it = embedded.globalMatch(fonts); it.hasNext();) {
    const auto m = it.next();
    (m.captured(1).isEmpty() ? regular : bold)++;
  }
  EXPECT_EQ(regular, 1) << fonts.toStdString();
  EXPECT_EQ(bold, 1) << fonts.toStdString();
  // The first two lines are the table's heading. Any other font in the rows would mean that some
  // character, such as an accented letter or the euro sign, was drawn in a substitute.
  for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
    if (!line.trimmed().isEmpty()) {
      EXPECT_TRUE(line.contains(QLatin1String("LiberationMono"))) << line.toStdString();
    }
  }
}

// Word boxes of the PDF in points from the page's top-left corner.
struct Word {
  double x;
  double y;
  QString text;
};

// Reads the XHTML that pdftotext -bbox writes, one element for each word with its corners as
// attributes. A parse error also ends the loop, so an empty or broken output gives the words found
// so far, possibly none.
QList<Word> words(const QString& pdf) {
  const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  QList<Word> list;
  QXmlStreamReader r(html);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("word")) {
      const double x = r.attributes().value(QLatin1String("xMin")).toDouble();
      const double y = r.attributes().value(QLatin1String("yMin")).toDouble();
      list.append({x, y, r.readElementText()});
    }
  }
  return list;
}

TEST_F(QtPrinterTest, PositionsAreInchesFromThePrintableCornerWithTheTextTopAtY) {
  printer_.setFont(QStringLiteral("Courier New"), 7, false);
  printer_.textAt(0, 0, QStringLiteral("primo"));
  printer_.textAt(1, 1.0 / 6, QStringLiteral("secondo"));
  printer_.textAt(2.5, 5, QStringLiteral("terzo"));
  printer_.endDoc();

  const QList<Word> found = words(pdf_);
  ASSERT_EQ(found.size(), 3);
  // The default margins in points: 7 mm is 19.84 and 8 mm is 22.68. An inch adds 72, so "secondo",
  // at 1 and 1/6 inch, is expected at 91.84 and 34.68.
  const double left = 7 / 25.4 * 72;
  const double top = 8 / 25.4 * 72;
  const struct {
    double x;
    double y;
    const char* text;
  } expected[] = {{left, top, "primo"}, {left + 72, top + 12, "secondo"}, {left + 180, top + 360, "terzo"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(found[i].text, QString::fromUtf8(expected[i].text));
    EXPECT_NEAR(found[i].x, expected[i].x, 0.5);
    EXPECT_NEAR(found[i].y, expected[i].y, 0.5);
  }
}

TEST_F(QtPrinterTest, KillDocDiscardsTheDocumentAndKeepsAnOldFile) {
  {
    // The inner scope closes the file before printing starts, so its content is on disk by then.
    QFile old(pdf_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
  }
  printer_.textAt(0, 0, QStringLiteral("da scartare"));
  printer_.newPage();
  EXPECT_EQ(printer_.pageCount(), 2);
  printer_.killDoc();
  EXPECT_FALSE(printer_.documentStarted());
  EXPECT_EQ(printer_.pageCount(), 0);
  // An endDoc after killDoc must not write the dropped document over the old file.
  printer_.endDoc();  // nothing to end

  QFile old(pdf_);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("vecchio"));
  EXPECT_EQ(folderEntries(), QStringList{QFileInfo(pdf_).fileName()});
}

TEST_F(QtPrinterTest, ANewPageFirstLeavesABlankFirstSheet) {
  printer_.newPage();
  printer_.textAt(0, 0, QStringLiteral("seconda"));
  printer_.endDoc();
  const QStringList pages =
      run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_, QStringLiteral("-")})
          .split(QLatin1Char('\f'));
  // A blank sheet, the page with the text, and the empty piece after the last form feed.
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[0].trimmed().isEmpty());
  EXPECT_EQ(pages[1].trimmed(), QStringLiteral("seconda"));
}

TEST_F(QtPrinterTest, AChangeDuringADocumentAppliesToTheNextOne) {
  printer_.textAt(0, 0, QStringLiteral("verticale"));
  printer_.setOrientation(Orientation::Landscape);
  EXPECT_FALSE(printer_.select(platform::PrinterInfo{.deviceName = QStringLiteral("Inesistente"),
                                                     .driverName = QStringLiteral("CUPS"),
                                                     .port = QStringLiteral("Inesistente")}));
  printer_.endDoc();
  // A4 in points is 595 by 842, still upright although the orientation changed while the document
  // was open. This has to be read now, because the next document goes to the same file.
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf_}).contains(QLatin1String("595 x 842 pts (A4)")));
  EXPECT_GT(printer_.pageWidth(), printer_.pageHeight());

  printer_.textAt(0, 0, QStringLiteral("orizzontale"));
  printer_.endDoc();
  EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf_}).contains(QLatin1String("842 x 595 pts (A4)")));
}

TEST_F(QtPrinterTest, APdfThatCannotBeWrittenFailsAtTheFirstLineWith482) {
  // No file name, a file in a folder that does not exist, and a path that is itself a folder.
  const QString cases[] = {QString(), dir_.filePath(QStringLiteral("manca/stampa.pdf")), dir_.path()};
  for (const QString& target : cases) {
    SCOPED_TRACE(target.toStdString());
    printer_.setOutputFile(target);
    try {
      printer_.textAt(0, 0, QStringLiteral("riga"));
      ADD_FAILURE() << "no error";
    } catch (const Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ErroreStampante);
      EXPECT_FALSE(e.descrizione().isEmpty());
    }
    // One printer goes through all three cases, so a failed start must leave it ready for the next
    // attempt.
    EXPECT_FALSE(printer_.documentStarted());
  }
  EXPECT_TRUE(folderEntries().isEmpty());
}

}  // namespace
}  // namespace gui
