/*
 * Runs one set of typed tests against two printer classes, so both must give the same measures,
 * page counts and errors. The fixture hands each test a fresh printer, already set to PDF and
 * pointed at a file in a temporary folder. The tests then take a document from its first text,
 * startDoc or newPage to endDoc or killDoc and read the state back in between. Measures depend on
 * the font, orientation and margins set before them.
 */
#include "gui/qt_printer.h"
#include "platform/errors/errore.h"
#include "support/recording_printer.h"

#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

#include <memory>

// What every platform::Printer does, checked on the Qt printer and on the tests' recording printer
// alike, so that a report tested on the recording printer behaves the same on paper.
namespace {

using platform::Errore;
using platform::Orientation;

template <class T>
class PrinterContractTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without the PDF
  // printer selected.
  void SetUp() override {
    ASSERT_TRUE(printer_.selectPdf());
    printer_.setOutputFile(dir_.filePath(QStringLiteral("stampa.pdf")));
  }
  // Declared before the printer, so that the printer is destroyed first, while the folder still
  // exists.
  QTemporaryDir dir_;
  T printer_;
};

using Printers = ::testing::Types<gui::QtPrinter, support::RecordingPrinter>;
// Each TYPED_TEST below is built once for each type in Printers; a class added to that list comes
// under the same contract.
TYPED_TEST_SUITE(PrinterContractTest, Printers);

TYPED_TEST(PrinterContractTest, OffersThePdfPrinterLast) {
  // The fixture is a template, so its members are reached through this->; a bare printer_ would
  // not be found in a typed test.
  const platform::PrinterInfo pdf = this->printer_.printers().last();
  EXPECT_EQ(pdf.deviceName, QStringLiteral("PDF"));
  EXPECT_EQ(pdf.driverName, QStringLiteral("PDF"));
  EXPECT_EQ(pdf.port, QStringLiteral("FILE"));
  EXPECT_TRUE(pdf.isPdf);
  EXPECT_TRUE(this->printer_.current().isPdf);
  // An unknown printer is refused through the return value, not by an exception, and the earlier
  // choice stays current.
  EXPECT_FALSE(this->printer_.select(platform::PrinterInfo{.deviceName = QStringLiteral("Inesistente"),
                                                           .driverName = QStringLiteral("CUPS"),
                                                           .port = QStringLiteral("Inesistente")}));
  EXPECT_TRUE(this->printer_.current().isPdf);
}

TYPED_TEST(PrinterContractTest, TheDocumentBeginsAtTheFirstTextAndCountsItsPages) {
  auto& p = this->printer_;
  EXPECT_FALSE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 0);
  p.textAt(0, 0, QStringLiteral("uno"));
  EXPECT_TRUE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 1);
  p.newPage();
  p.newPage();
  EXPECT_EQ(p.pageCount(), 3);
  p.endDoc();
  EXPECT_FALSE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 0);
  p.endDoc();  // nothing to end
  EXPECT_FALSE(p.documentStarted());

  // With no document open, newPage starts one and moves on at once, so the count is 2: a blank
  // page 1 and the current page 2.
  p.newPage();
  EXPECT_TRUE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 2);
  p.killDoc();
  EXPECT_FALSE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 0);

  // Started on purpose: one empty page, the texts that follow on it.
  p.startDoc();
  EXPECT_TRUE(p.documentStarted());
  EXPECT_EQ(p.pageCount(), 1);
  // A second startDoc on an open document adds no page, and the text goes on the page already
  // there.
  p.startDoc();
  p.textAt(0, 0, QStringLiteral("uno"));
  EXPECT_EQ(p.pageCount(), 1);
  p.killDoc();
}

// Italic, underline and strike-out ride on the font set; a new font is a plain one. The unit of
// measure is only kept: measures stay in inches.
TYPED_TEST(PrinterContractTest, TheStyleOfTheFontIsKeptUntilTheNextFont) {
  auto& p = this->printer_;
  p.setFont(QStringLiteral("Courier New"), 7, false);
  const double larga = p.textWidth(QStringLiteral("0123456789"));
  EXPECT_FALSE(p.fontItalic() || p.fontUnderline() || p.fontStrikeOut());
  // The arguments are italic, underline and strike-out, in that order; size and weight stay as
  // setFont left them.
  p.setFontStyle(true, false, true);
  EXPECT_TRUE(p.fontItalic());
  EXPECT_FALSE(p.fontUnderline());
  EXPECT_TRUE(p.fontStrikeOut());
  EXPECT_EQ(p.fontSize(), 7);
  EXPECT_FALSE(p.fontBold());
  p.setFontStyle(false, true, false);
  EXPECT_FALSE(p.fontItalic());
  EXPECT_TRUE(p.fontUnderline());
  EXPECT_FALSE(p.fontStrikeOut());
  p.setFont(QStringLiteral("Courier New"), 7, true);
  EXPECT_FALSE(p.fontItalic() || p.fontUnderline() || p.fontStrikeOut());
  EXPECT_TRUE(p.fontBold());

  const double pagina = p.pageWidth();
  p.setScaleMode(5);
  EXPECT_EQ(p.scaleMode(), 5);
  p.setScaleMode(0);
  EXPECT_EQ(p.scaleMode(), 0);
  // The bold font set above is replaced by the one `larga` was measured with, so only the scale
  // mode could make the widths differ.
  p.setFont(QStringLiteral("Courier New"), 7, false);
  EXPECT_DOUBLE_EQ(p.pageWidth(), pagina);
  EXPECT_NEAR(p.textWidth(QStringLiteral("0123456789")), larga, 1e-9);
}

TYPED_TEST(PrinterContractTest, PageAndFontMeasuresAgree) {
  auto& p = this->printer_;
  p.setFont(QStringLiteral("Courier New"), 7, false);
  EXPECT_EQ(p.fontFamily(), QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(p.fontSize(), 7);
  EXPECT_FALSE(p.fontBold());
  // A character is 0.6 of the font size wide and a point is 1/72 inch: 132 * 0.6 * 7 / 72 = 7.7
  // inches, just inside the page's 196 / 25.4 = 7.717.
  EXPECT_NEAR(p.textWidth(QString(132, QLatin1Char('x'))), 132 * 0.6 * 7 / 72, 0.005);
  EXPECT_LE(p.textWidth(QString(132, QLatin1Char('x'))), p.pageWidth());
  EXPECT_NEAR(p.lineHeight(), 1.1328 * 7 / 72, 0.005);
  // The default margins take 14 mm of A4's 210 mm width and 16 mm of its 297 mm height.
  EXPECT_NEAR(p.pageWidth(), 196 / 25.4, 1e-6);
  EXPECT_NEAR(p.pageHeight(), 281 / 25.4, 1e-6);

  p.setFont(QStringLiteral("Courier"), 12, true);
  EXPECT_TRUE(p.fontBold());
  // This is 8 inches, more than the page is wide: textWidth measures the text without cutting it
  // at the margin.
  EXPECT_NEAR(p.textWidth(QString(80, QLatin1Char('x'))), 80 * 0.6 * 12 / 72, 0.005);

  p.setOrientation(Orientation::Landscape);
  EXPECT_EQ(p.orientation(), Orientation::Landscape);
  EXPECT_NEAR(p.pageWidth(), 283 / 25.4, 1e-6);
  EXPECT_NEAR(p.pageHeight(), 194 / 25.4, 1e-6);
  // The first two margins are vertical and the last two horizontal, in millimetres: 297 - 20 - 5 =
  // 272 wide and 210 - 0 - 10 = 200 high.
  p.setMargins(0, 10, 20, 5);
  EXPECT_NEAR(p.pageWidth(), 272 / 25.4, 1e-6);
  EXPECT_NEAR(p.pageHeight(), 200 / 25.4, 1e-6);
}

TYPED_TEST(PrinterContractTest, RefusesImpossibleMargins) {
  // A negative margin is refused, and so is a pair that adds up to 210 mm, the short side of A4.
  // The pair 150 + 60 would leave 87 mm on an upright sheet but nothing on a turned one.
  for (const auto& m : {std::array<double, 4>{-1, 0, 0, 0}, std::array<double, 4>{0, 0, 105, 105},
                        std::array<double, 4>{150, 60, 0, 0}}) {
    try {
      this->printer_.setMargins(m[0], m[1], m[2], m[3]);
      ADD_FAILURE() << "no error for " << m[0] << " " << m[1] << " " << m[2] << " " << m[3];
    } catch (const Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ErroreStampante);
    }
  }
  // The refused values left the earlier margins in force.
  EXPECT_NEAR(this->printer_.pageWidth(), 196 / 25.4, 1e-6);
}

TYPED_TEST(PrinterContractTest, APdfWithoutAFileFailsWith482) {
  this->printer_.setOutputFile(QString());
  // Whether the document starts with a text or on purpose.
  for (const bool apposta : {false, true}) {
    try {
      if (apposta)
        this->printer_.startDoc();
      else
        this->printer_.textAt(0, 0, QStringLiteral("riga"));
      ADD_FAILURE() << "no error";
    } catch (const Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ErroreStampante);
    }
    // The failed start leaves no document open, so the second pass begins from the same state as
    // the first.
    EXPECT_FALSE(this->printer_.documentStarted());
  }
}

}  // namespace
