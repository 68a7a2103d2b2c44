/*
 * Runs reports through the preview device on a real Qt host and checks what the widgets then hold:
 * page text, page label and button states. Both tests write the temporary folder into the shared
 * ini file and choose the video device before opening it and writing lines. The host then leads
 * from the single open form to its view and widgets. One test pages through a finished report, the
 * other watches a run still inside its WorkScope.
 */
#include "file_video.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "output/dispositivo.h"
#include "output/frm_video.h"
#include "output/report_prova.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/recording_printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using output::FrmVideo;

// The test report run through the preview device and shown by the Qt host as the person sees it.
class ReportVideoQtTest : public ::testing::Test {
 protected:
  void TearDown() override { host.closeAllForms(); }

  // The lines of the page shown, as the window holds them.
  QStringList righeMostrate(const QPlainTextEdit& testo) const {
    // Rows come back joined by newlines, so blank rows at the end count too: 66 rows hold 65
    // newlines and split into 66 entries.
    return testo.toPlainText().split(QLatin1Char('\n'));
  }
  // Records fill 132 columns, so each expected line is padded to that width; leftJustified leaves
  // a longer line uncut. Page 1 gives 6 lines (title, rule, column titles, rule, two rows), page 2
  // gives 5.
  static QStringList attese(int pagina) {
    QStringList righe;
    for (const QString& r : prova::righePagina(pagina, QStringLiteral("|"), false))
      righe << r.leftJustified(132);
    return righe;
  }

  // Declaration order matters: ambiente is built from host and from paths in dir, so both come
  // before it and are destroyed after it.
  QTemporaryDir dir;
  gui::QtHost host{std::make_unique<support::RecordingPrinter>()};
  platform::Ambiente ambiente{host,
                              {dir.filePath(QStringLiteral("BrondalReport.ini")), dir.path(), dir.path()}};
};

TEST_F(ReportVideoQtTest, TheReportOfThePreviewDeviceIsShownPageByPage) {
  const QString temp = dir.filePath(QStringLiteral("temp")) + QLatin1Char('/');
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
  output::dispositivo(ambiente).Tipo_Dispositivo = output::Dispositivo_Video;
  int risposta = -1;
  ASSERT_EQ(output::Init_Dispositivo(ambiente, 60, risposta), 0);
  prova::scriviReport(ambiente, QStringLiteral("|"), false);
  output::Chiudi_Disp_Stampa(ambiente, QStringLiteral("|"));
  // The temporary file is already gone here, so the page changes below must work without it.
  EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("videotmp.txt")));

  ASSERT_EQ(host.openForms().size(), 1u);
  auto* video = dynamic_cast<FrmVideo*>(host.openForms().front());
  ASSERT_NE(video, nullptr);
  gui::FormView* view = host.viewOf(*video);
  ASSERT_NE(view, nullptr);
  // Showing the window and handling pending events lets Qt lay it out before the cursor and
  // viewport are measured.
  view->window()->show();
  QApplication::setActiveWindow(view->window());
  QCoreApplication::processEvents();
  auto* testo = qobject_cast<QPlainTextEdit*>(view->widgetOf(video->Testo_Video));
  auto* pagina = qobject_cast<QLabel*>(view->widgetOf(video->Pagina_Video));
  auto* successiva = qobject_cast<QPushButton*>(view->widgetOf(video->CmdSuccessiva));
  auto* precedente = qobject_cast<QPushButton*>(view->widgetOf(video->CmdPrecedente));
  ASSERT_NE(testo, nullptr);
  ASSERT_NE(pagina, nullptr);
  ASSERT_NE(successiva, nullptr);
  ASSERT_NE(precedente, nullptr);

  // Page 1: the report's first page, then blank records up to 66.
  QStringList righe = righeMostrate(*testo);
  ASSERT_EQ(righe.size(), 66);
  EXPECT_EQ(righe.mid(0, attese(1).size()), attese(1));
  EXPECT_EQ(righe.last(), QString(132, QLatin1Char(' ')));
  EXPECT_EQ(pagina->text(), "Pagina 1 di 2");
  {
    QTextCursor fineRiga(testo->document()->firstBlock());
    fineRiga.movePosition(QTextCursor::EndOfBlock);
    testo->setTextCursor(fineRiga);
    testo->ensureCursorVisible();
    EXPECT_EQ(fineRiga.positionInBlock(), 132);
    EXPECT_LE(testo->cursorRect().right(), testo->viewport()->width());
  }

  // click() leaves the focus where it is, so the test moves it first, as a mouse press would.
  successiva->setFocus(Qt::MouseFocusReason);
  successiva->click();
  QCoreApplication::processEvents();
  // The last page is not filled up to 66 rows: its whole text must be the 5 lines of page 2.
  EXPECT_EQ(righeMostrate(*testo), attese(2));
  EXPECT_EQ(pagina->text(), "Pagina 2 di 2");
  EXPECT_FALSE(successiva->isEnabled());

  precedente->setFocus(Qt::MouseFocusReason);
  precedente->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(righeMostrate(*testo).mid(0, attese(1).size()), attese(1));
  EXPECT_EQ(pagina->text(), "Pagina 1 di 2");
}

// A long run: its preview is on screen from its first page while the run goes on, and can be
// printed once the run has ended.
TEST_F(ReportVideoQtTest, ALongRunShowsItsFirstPageWhileItGoesOn) {
  const QString temp = dir.filePath(QStringLiteral("temp")) + QLatin1Char('/');
  platform::ini::writeString(shell::File_Ini_Condiviso(ambiente), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
  output::dispositivo(ambiente).Tipo_Dispositivo = output::Dispositivo_Video;
  // At 66 lines a page, 140 records make two full pages and a third of 8 lines.
  const QStringList righe = provavideo::records(140);
  std::optional<platform::WorkScope> lavoro(std::in_place, host, QStringLiteral("Stampa"));
  int risposta = -1;
  ASSERT_EQ(output::Init_Dispositivo(ambiente, 132, risposta), 0);
  // These lines exactly fill page 1, and the form must be open straight after them, before the
  // test handles any events.
  for (int i = 0; i < 66; ++i) output::Scrive_Riga_Dispositivo(ambiente, QStringLiteral("|"), righe.at(i));

  ASSERT_EQ(host.openForms().size(), 1u);
  auto* video = dynamic_cast<FrmVideo*>(host.openForms().front());
  ASSERT_NE(video, nullptr);
  gui::FormView* view = host.viewOf(*video);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  auto* testo = qobject_cast<QPlainTextEdit*>(view->widgetOf(video->Testo_Video));
  auto* pagina = qobject_cast<QLabel*>(view->widgetOf(video->Pagina_Video));
  auto* successiva = qobject_cast<QPushButton*>(view->widgetOf(video->CmdSuccessiva));
  auto* stampaPagina = qobject_cast<QPushButton*>(view->widgetOf(video->CmdStampaPagina));
  auto* stampaTutto = qobject_cast<QPushButton*>(view->widgetOf(video->CmdStampaTutto));
  ASSERT_TRUE(testo && pagina && successiva && stampaPagina && stampaTutto);
  EXPECT_EQ(righeMostrate(*testo), righe.mid(0, 66));
  EXPECT_EQ(pagina->text(), "Pagina 1 di 1");
  EXPECT_FALSE(successiva->isEnabled());
  EXPECT_FALSE(stampaPagina->isEnabled());
  EXPECT_FALSE(stampaTutto->isEnabled());

  // Records 67 to 132 complete page 2; the last 8 begin a page that is not counted yet, so the
  // label says 2 until the device is closed.
  for (int i = 66; i < 140; ++i) output::Scrive_Riga_Dispositivo(ambiente, QStringLiteral("|"), righe.at(i));
  QCoreApplication::processEvents();
  EXPECT_EQ(pagina->text(), "Pagina 1 di 2");
  EXPECT_TRUE(successiva->isEnabled());
  EXPECT_FALSE(stampaPagina->isEnabled());
  EXPECT_FALSE(stampaTutto->isEnabled());

  ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente, QStringLiteral("|")));
  // The print buttons are checked only after both the device is closed and the scope has ended;
  // closing also brings in the 8-line third page.
  lavoro.reset();
  QCoreApplication::processEvents();
  ASSERT_EQ(host.openForms().size(), 1u);
  // The form must be the same object, since the widget pointers taken during the run are read
  // again below.
  EXPECT_EQ(host.openForms().front(), video);
  EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("videotmp.txt")));
  EXPECT_EQ(pagina->text(), "Pagina 1 di 3");
  EXPECT_TRUE(stampaPagina->isEnabled());
  EXPECT_TRUE(stampaTutto->isEnabled());
  EXPECT_EQ(righeMostrate(*testo), righe.mid(0, 66));
}

}  // namespace
