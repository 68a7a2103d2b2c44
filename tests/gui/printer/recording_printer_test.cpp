/*
 * Checks the printer that other tests use in place of a real one: it keeps the printed documents,
 * page by page, and a log of the calls made on it. A document enters the list when it starts and
 * stays there whether it is ended or killed. An error can also be arranged in advance for the
 * start of the next document.
 */
#include "support/recording_printer.h"
#include "platform/errors/errore.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(RecordingPrinterTest, KeepsEachDocumentPageByPageWithFonts) {
  RecordingPrinter p;
  EXPECT_EQ(p.current().deviceName, QStringLiteral("Segreteria"));
  EXPECT_EQ(p.current().driverName, QStringLiteral("CUPS"));
  p.setFont(QStringLiteral("Courier New"), 12, true);
  p.textAt(0, 0, QStringLiteral("TITOLO"));
  p.setFont(QStringLiteral("Courier New"), 7, false);
  p.textAt(0, 1.0 / 6, QStringLiteral("riga 1"));
  p.newPage();
  p.textAt(0.5, 0, QStringLiteral("riga 2"));
  p.endDoc();

  // The printer is changed between documents; each recorded document keeps the one it was printed
  // on.
  ASSERT_TRUE(p.selectPdf());
  p.setOutputFile(QStringLiteral("/tmp/stampa.pdf"));
  p.textAt(0, 0, QStringLiteral("scartata"));
  p.killDoc();

  ASSERT_EQ(p.documents().size(), 2);
  const RecordingPrinter::Document& first = p.documents().at(0);
  EXPECT_EQ(first.printer.deviceName, QStringLiteral("Segreteria"));
  EXPECT_TRUE(first.ended);
  EXPECT_FALSE(first.killed);
  ASSERT_EQ(first.pages.size(), 2);
  // texts() counts pages from 1, while the pages list is indexed from 0.
  EXPECT_EQ(first.texts(1), (QStringList{QStringLiteral("TITOLO"), QStringLiteral("riga 1")}));
  EXPECT_EQ(first.texts(2), QStringList{QStringLiteral("riga 2")});
  // Each text carries the font in force when it was printed, so the later change to 7 points
  // leaves the title at 12 bold.
  const RecordingPrinter::Text& title = first.pages[0][0];
  EXPECT_EQ(title.family, QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(title.size, 12);
  EXPECT_TRUE(title.bold);
  EXPECT_DOUBLE_EQ(first.pages[0][1].y, 1.0 / 6);
  EXPECT_FALSE(first.pages[0][1].bold);
  EXPECT_DOUBLE_EQ(first.pages[1][0].x, 0.5);

  const RecordingPrinter::Document& second = p.documents().at(1);
  EXPECT_TRUE(second.printer.isPdf);
  EXPECT_EQ(second.outputFile, QStringLiteral("/tmp/stampa.pdf"));
  EXPECT_TRUE(second.killed);
  EXPECT_FALSE(second.ended);

  // Calls are logged in order, with numbers at six significant digits (1/6 becomes 0.166667) and
  // "bold" only when set. Queries such as current() leave no entry.
  EXPECT_EQ(
      p.calls(),
      (QStringList{QStringLiteral("setFont Courier New 12 bold"), QStringLiteral("textAt 0 0 TITOLO"),
                   QStringLiteral("setFont Courier New 7"), QStringLiteral("textAt 0 0.166667 riga 1"),
                   QStringLiteral("newPage"), QStringLiteral("textAt 0.5 0 riga 2"), QStringLiteral("endDoc"),
                   QStringLiteral("select PDF"), QStringLiteral("setOutputFile /tmp/stampa.pdf"),
                   QStringLiteral("textAt 0 0 scartata"), QStringLiteral("killDoc")}));
}

TEST(RecordingPrinterTest, AFailureCanBeArrangedForTheNextDocument) {
  RecordingPrinter p;
  // The error is raised by the first text, not here, and only once: the failed document is not
  // recorded, and the same text then starts one normally.
  p.failNextDocument(platform::codici::StampanteNonDisponibile);
  try {
    p.textAt(0, 0, QStringLiteral("riga"));
    ADD_FAILURE() << "no error";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::StampanteNonDisponibile);
  }
  EXPECT_FALSE(p.documentStarted());
  EXPECT_TRUE(p.documents().isEmpty());
  p.textAt(0, 0, QStringLiteral("riga"));
  EXPECT_TRUE(p.documentStarted());
}

}  // namespace
}  // namespace support
