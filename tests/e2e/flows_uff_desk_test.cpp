// The suite on a Linux desktop as a school office first meets it: a fresh home without a PDF reader,
// the staff list with a name beyond the Windows code page, the first PDF saved.
#include "e2e/flow.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace e2e {

// Named apart from the other flows' file-local names, with which it may share a unity batch.
namespace flussi_desk {
namespace {

// One desktop with a window manager is enough here: what these flows check does not depend on the
// screen's size.
constexpr Screen kScreens[] = {{"Screen1366x768WindowManager", 1366, 768, true}};

class DesktopUfficio : public FlowTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen screen() const override { return GetParam(); }

  // A fresh home: the suite on the demo, the administrator's password set at the first start.
  void startOnAFreshHome() {
    d().startSuite(Demo::MadeBefore);
    setTheAdministratorsPassword();
  }

  // The staff print window from the menu, logging in; a fresh home takes the printer proposed.
  void openStaffWindow() {
    logInFromTheMenu(QStringLiteral("PERSONALE"), QStringLiteral("Stampe Parametriche da Personale"));
    takeTheProposedPrinter();
    d().waitForWindow(kStaff);
  }

  // The message box on the screen now, closed with Return once read; gives its text.
  QString readTheMessage(const QString& what) {
    const Tree t = d().waitUntil(what, [](const Tree& now) { return now.messageBox() >= 0; });
    const QString said = t.labels(t.messageBox());
    d().answerTheMessageBox(t);
    return said;
  }
};

// The test desktop has no program for PDF files: "?" says so, and where the manual lies, which is
// where the manual is indeed; no error number, no routine's name.
TEST_P(DesktopUfficio, TheManualWithoutAPdfReaderSaysWhatIsMissingAndWhereTheManualIs) {
  startOnAFreshHome();
  openStaffWindow();
  d().click(kStaff, kButton, QStringLiteral("Visualizza il manuale della procedura"));
  const QString said = readTheMessage(QStringLiteral("the message of the manual"));
  EXPECT_TRUE(said.contains(
      QStringLiteral("Il manuale <QVDISTDI.PDF> si legge con un programma per i file PDF, che su "
                     "questo computer non è disponibile.")))
      << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("non è stato trovato"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("Leggi_Manuale"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("errore"))) << said.toStdString();
  const QString marker = QStringLiteral("Il file si trova nella cartella:");
  ASSERT_TRUE(said.contains(marker)) << said.toStdString();
  const QString folder = said.mid(said.indexOf(marker) + marker.size()).trimmed();
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("QVDISTDI.PDF"))).isFile())
      << folder.toStdString();
  d().waitForWindow(kStaff);
}

// The demo's employee ȘTEFĂNESCU ȘTEFANIA on the screen as stored, as the PDF of the same print
// shows her.
TEST_P(DesktopUfficio, TheStaffListOnTheScreenShowsEveryLetterAsStored) {
  startOnAFreshHome();
  openStaffWindow();
  choose(kStaff, QStringLiteral("Video"));
  d().click(kStaff, kButton, QStringLiteral("OK"));
  d().waitForWindow(kPreview);
  Tree t = d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
    const int tutto = now.find(now.window(kPreview), kButton, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  const QRegularExpression pages(QStringLiteral("^Pagina (\\d+) di (\\d+)$"));
  QString all = previewText(t);
  for (int page = 1; page < 100; ++page) {
    const QRegularExpressionMatch m = pages.match(pageLabel(t));
    ASSERT_TRUE(m.hasMatch()) << pageLabel(t).toStdString();
    if (m.captured(1) == m.captured(2) || all.contains(QStringLiteral("ȘTEFĂNESCU"))) break;
    const QString next = QStringLiteral("Pagina %1 di %2").arg(page + 1).arg(m.captured(2));
    d().click(kPreview, kButton, QStringLiteral("Successiva >"));
    t = d().waitUntil(next, [&](const Tree& now) { return pageLabel(now) == next; });
    all += previewText(t);
  }
  d().screenshot(QStringLiteral("preview-stefanescu"));
  EXPECT_TRUE(all.contains(QStringLiteral("ȘTEFĂNESCU"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("ȘTEFANIA"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("?TEF?NESCU"))) << all.toStdString();
  d().click(kPreview, kButton, QStringLiteral("Fine"));
  d().waitForWindowGone(kPreview);
}

// The first PDF of a fresh home: the save dialog opens in the person's documents folder (never the
// suite's hidden cache), so a bare name lands there; the folder is remembered for the next PDF.
TEST_P(DesktopUfficio, APdfSaveOnAFreshHomeProposesTheDocumentsFolder) {
  startOnAFreshHome();
  openStaffWindow();
  choose(kStaff, QStringLiteral("Stampa"));
  d().click(kStaff, kButton, QStringLiteral("OK"));
  const QString wide = QStringLiteral("Attenzione!");
  d().waitForWindow(wide);
  d().click(wide, kButton, QStringLiteral("Sì"));
  d().waitForWindowGone(wide);

  // The save dialog, its name field in focus: only a name is typed, no folder.
  QString dialog;
  waitForTheSaveDialog(dialog);
  d().screenshot(QStringLiteral("save-dialog"));
  d().key(QStringLiteral("ctrl+a"));
  d().type(QStringLiteral("elenco-personale.pdf"));
  d().key(QStringLiteral("Return"));

  const QString documents = QDir(d().home()).filePath(QStringLiteral("Documents"));
  const QString pdf = QDir(documents).filePath(QStringLiteral("elenco-personale.pdf"));
  const QString where = readTheMessage(QStringLiteral("the message that tells where the PDF was saved"));
  EXPECT_TRUE(where.contains(pdf)) << where.toStdString();
  EXPECT_FALSE(where.contains(QStringLiteral(".cache"))) << where.toStdString();
  d().waitUntil(QStringLiteral("\"Elaborazione terminata\""), [](const Tree& now) {
    return now.messageBox() >= 0 &&
           now.labels(now.messageBox()).contains(QStringLiteral("Elaborazione terminata"));
  });
  d().key(QStringLiteral("Return"));
  d().waitUntil(QStringLiteral("the message closed"), [](const Tree& now) { return now.messageBox() < 0; });
  EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
  EXPECT_EQ(d().setting(QStringLiteral("CARTELLE_SALVATAGGIO"), QStringLiteral("Ultima_Cartella_Pdf")),
            QDir::toNativeSeparators(documents));
  d().waitForWindow(kStaff);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesktopUfficio, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
}  // namespace flussi_desk
}  // namespace e2e
