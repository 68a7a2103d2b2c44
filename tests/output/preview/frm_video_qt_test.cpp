/*
 * Shows the preview form through the Qt host and compares the real widgets with the form behind
 * them. The fixture writes a file of 100 records, hands a form on that file to the host, and then
 * looks up the view, the text area and the page label that the tests read. A click goes to the
 * push button, and the result is read from the widgets or from the form's page number. The host
 * owns the form, so the fixture's pointers hold only while the form is open.
 */
#include "file_video.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "output/frm_video.h"
#include "platform/ambiente/ambiente.h"
#include "support/recording_printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

using output::FrmVideo;

// The preview as the person sees it: the Qt host, its own window, no main window.
class FrmVideoQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const QString percorso = dir.filePath(QStringLiteral("videotmp.txt"));
    provavideo::scrivi(percorso, righe);
    host.showForm(std::make_unique<FrmVideo>(ambiente, percorso));
    ASSERT_EQ(host.openForms().size(), 1u);
    video = dynamic_cast<FrmVideo*>(host.openForms().front());
    ASSERT_NE(video, nullptr);
    view = host.viewOf(*video);
    ASSERT_NE(view, nullptr);
    QWidget* finestra = view->window();
    finestra->show();
    // The window is made active so that the focus set in clicca can take effect, and the pending
    // events are run before the widgets are looked up.
    QApplication::setActiveWindow(finestra);
    QCoreApplication::processEvents();
    testo = qobject_cast<QPlainTextEdit*>(view->widgetOf(video->Testo_Video));
    pagina = qobject_cast<QLabel*>(view->widgetOf(video->Pagina_Video));
    ASSERT_NE(testo, nullptr);
    ASSERT_NE(pagina, nullptr);
  }
  void TearDown() override {
    // This runs even when SetUp stopped at a failed assertion, so the pointer may still be null.
    // It is also null when a test has already closed the form.
    if (video != nullptr) host.closeForm(*video);
  }

  QPushButton* tasto(const platform::Button& b) const {
    return qobject_cast<QPushButton*>(view->widgetOf(b));
  }
  // The person clicks the button: the press takes the focus, then the click.
  void clicca(const platform::Button& b) {
    QPushButton* widget = tasto(b);
    ASSERT_NE(widget, nullptr);
    widget->setFocus(Qt::MouseFocusReason);
    widget->click();
  }
  // Pages count from 1 and hold 66 lines; mid stops at the end of the list, so page 2 of the 100
  // records has 34. The lines are joined with a bare line feed because toPlainText returns them
  // that way, while the form's own text uses CR LF.
  QString pagina_(int n) const { return righe.mid((n - 1) * 66, 66).join(QLatin1Char('\n')); }

  // The declaration order matters: ambiente is built from dir and host, so both must come before
  // it, and they are destroyed after it.
  QTemporaryDir dir;
  gui::QtHost host{std::make_unique<support::RecordingPrinter>()};
  platform::Ambiente ambiente{host,
                              {dir.filePath(QStringLiteral("BrondalReport.ini")), dir.path(), dir.path()}};
  const QStringList righe = provavideo::records(100);
  FrmVideo* video = nullptr;
  gui::FormView* view = nullptr;
  QPlainTextEdit* testo = nullptr;
  QLabel* pagina = nullptr;
};

TEST_F(FrmVideoQtTest, MostraLaPrimaPaginaIn132ColonneAPassoFisso) {
  EXPECT_EQ(view->window()->windowTitle(), "Visualizza file su Video");
  EXPECT_EQ(testo->toPlainText(), pagina_(1));
  EXPECT_EQ(testo->toPlainText().split(QLatin1Char('\n')).size(), 66);
  EXPECT_TRUE(testo->isReadOnly());
  EXPECT_EQ(testo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(QFontInfo(testo->font()).fixedPitch());
  // Every one of the 132 columns in view, or within reach of the sideways scroll on a narrow screen.
  {
    // The cursor goes to the end of the first line and the area scrolls to it, so the check holds
    // whether or not the screen is wide enough for all the columns.
    QTextCursor fineRiga(testo->document()->firstBlock());
    fineRiga.movePosition(QTextCursor::EndOfBlock);
    testo->setTextCursor(fineRiga);
    testo->ensureCursorVisible();
    EXPECT_EQ(fineRiga.positionInBlock(), 132);
    EXPECT_LE(testo->cursorRect().right(), testo->viewport()->width());
  }
  EXPECT_EQ(pagina->text(), "Pagina 1 di 2");
  EXPECT_FALSE(tasto(video->CmdPrecedente)->isEnabled());
  EXPECT_FALSE(tasto(video->CmdPrima)->isEnabled());
  EXPECT_TRUE(tasto(video->CmdSuccessiva)->isEnabled());
}

TEST_F(FrmVideoQtTest, SiMuoveTraLePagineConITasti) {
  clicca(video->CmdSuccessiva);
  EXPECT_EQ(testo->toPlainText(), pagina_(2));
  EXPECT_EQ(testo->toPlainText().split(QLatin1Char('\n')).size(), 34);
  EXPECT_EQ(pagina->text(), "Pagina 2 di 2");
  EXPECT_FALSE(tasto(video->CmdSuccessiva)->isEnabled());
  EXPECT_FALSE(tasto(video->CmdUltima)->isEnabled());
  EXPECT_TRUE(tasto(video->CmdPrecedente)->isEnabled());

  clicca(video->CmdPrecedente);
  EXPECT_EQ(testo->toPlainText(), pagina_(1));
  EXPECT_EQ(pagina->text(), "Pagina 1 di 2");

  clicca(video->CmdUltima);
  EXPECT_EQ(video->Pagina_Corrente(), 2);
  clicca(video->CmdPrima);
  EXPECT_EQ(video->Pagina_Corrente(), 1);
  EXPECT_EQ(testo->toPlainText(), pagina_(1));
}

TEST_F(FrmVideoQtTest, IlTastoFineChiudeLaFinestra) {
  clicca(video->CmdExit);
  QCoreApplication::processEvents();
  EXPECT_TRUE(host.openForms().empty());
  // The host has already let the form go, and clearing the pointer keeps TearDown from closing it
  // a second time.
  video = nullptr;
}

// A line wider than 132 characters is shown whole: the text area scrolls sideways to its end.
TEST_F(FrmVideoQtTest, UnaRigaLargaSiLeggeTuttaScorrendoDiLato) {
  // Each block of ten is a digit and nine dots. The loop stops at 260 characters, the cut leaves
  // 259 and the # becomes column 260, so a lost last column would show in the comparison.
  QString larga;
  while (larga.size() < 259)
    larga += QString::number((larga.size() / 10) % 10).leftJustified(10, QLatin1Char('.'));
  larga = larga.left(259) + QLatin1Char('#');
  const QString percorso = dir.filePath(QStringLiteral("largo.txt"));
  {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(provavideo::byte(larga));
    file.write(provavideo::byte(QStringLiteral("breve").leftJustified(260)));
  }
  // The file has no line ends, so the width given here must match the 260 characters of both
  // records, which is why the short one is padded.
  host.showForm(std::make_unique<FrmVideo>(ambiente, percorso, 260));
  auto* largo = dynamic_cast<FrmVideo*>(host.openForms().back());
  ASSERT_NE(largo, nullptr);
  gui::FormView* vista = host.viewOf(*largo);
  vista->window()->show();
  QCoreApplication::processEvents();
  auto* area = qobject_cast<QPlainTextEdit*>(vista->widgetOf(largo->Testo_Video));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->toPlainText().split(QLatin1Char('\n')).first(), larga);
  EXPECT_EQ(area->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_NE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Scrolled to its end, the last column is in view.
  QScrollBar* barra = area->horizontalScrollBar();
  // A range above zero proves that the line really is wider than the area; otherwise the check at
  // the end of the scroll would prove nothing.
  ASSERT_GT(barra->maximum(), 0);
  barra->setValue(barra->maximum());
  const int fine = QFontMetrics(area->font()).horizontalAdvance(larga);
  EXPECT_LE(fine - barra->value(), area->viewport()->width());
  // TearDown closes only the fixture's own form, so this second one is closed here.
  host.closeForm(*largo);
}

}  // namespace
