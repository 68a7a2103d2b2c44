// The windows against the screen: the main window's place, the staff and student windows inside it
// without scrolling, the preview large, dialogs as large as their contents; and screenshots of them
// into the build folder, build/screenshots/<platform>/.

#include "windows_helpers.h"

#include "app/feature_forms.h"
#include "app/main_menu.h"
#include "attendance/credits/qvorgecd.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/finestre/qvorsedi.h"
#include "attendance/finestre/qvortpor.h"
#include "attendance/finestre/qvortpre.h"
#include "attendance/punches/qvorgelb.h"
#include "attendance/prints/qvorstfp.h"
#include "attendance/schedules/qvorgeor.h"
#include "gui/form_view.h"
#include "inventory/revaluation/qvmariin.h"
#include "inventory/revaluation/valstima.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "output/frm_video.h"
#include "payroll/tfr_details/scstgtfr.h"
#include "output/stampante.h"
#include "payroll/withholding_links/qvbistbi.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ini/ini.h"
#include "payroll/unemployment/par_st_ds.h"
#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/qvststds.h"
#include "prints/budget/ordcon.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/varbil.h"
#include "prints/inventory/qvmastin.h"
#include "payroll/par_st_st.h"
#include "prints/payroll/qvststst.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff_documents/qvdistdo.h"
#include "prints/students/qvalstal.h"
#include "prints/warehouse/qvmastma.h"
#include "payroll/central/frm_par_cu.h"
#include "payroll/central/qvstficu.h"
#include "payroll/central/qvstgecu.h"
#include "payroll/central/tabelle_cu.h"
#include "payroll/central/var_prot.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/dma/int_qua.h"
#include "returns/m770/qvstm770.h"
#include "returns/dma/vers_qz2.h"
#include "returns/m770/inps_x770.h"
#include "returns/m770/scansione_770.h"
#include "returns/monthly/cococo.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/monthly/ver_dm10.h"
#include "returns/par_dm10.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "shell/parametri.h"
#include "shell/password.h"
#include "shell/utenti.h"
#include "support/ambiente_prova.h"
#include "support/recording_printer.h"
#include "tools/iban/qvibiban.h"
#include "tools/sql_commands/qvcmdsql.h"
#include "tools/xml_cleaner/ctrl_xml.h"
#include "textbooks/qvlistli.h"
#include "textbooks/sce_cla.h"
#include "exchange/sidi_students/form/qvalimpo.h"
#include "exchange/students/form/qvalimex.h"
#include "exchange/scrutiny/form/qvalievo.h"
#include "exchange/scrutiny/form_sidi/qvalexva.h"
#include "exchange/staff/form/qvdiimpo.h"
#include "exchange/inventory/form/par_exin.h"
#include "exchange/inventory/form/qvmaexin.h"
#include <QFile>

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

using prints::staff::QVDISTDI;
using prints::students::QVALSTAL;

// Answers every message box that comes up with its default button and keeps its text: the windows
// may greet the demo data with a notice, which is not what these tests look at.
class BoxAnswerer {
 public:
  // A ten-millisecond timer does the watching because a message box shown modally runs an event
  // loop of its own: the code that raised it is blocked until the box closes, but timers still
  // fire inside that loop. This is how the box gets its answer without the test knowing when, or
  // whether, one will come up.
  BoxAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The cast lets through message boxes and nothing else. A modal form of the suite is no
      // QMessageBox, so it is left to the handler that the test armed for it.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      // The text is taken before the click, since the click closes the box and whoever raised it
      // is then free to destroy it.
      seen << box->text();
      // A box with no default button gets its first one instead. That first() needs a box with at
      // least one button.
      QAbstractButton* button =
          box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().first();
      button->click();
    });
    // Watching begins with the object itself, so a box raised while the rest of a test is being
    // set up is answered too.
    timer_.start();
  }
  QStringList seen;

 private:
  // Held by value, so the timer dies with the object and its connection, which captures this, goes
  // with it.
  QTimer timer_;
};

// Each Qt platform gets a folder of its own, so a run on "offscreen" does not overwrite the
// pictures of a run on a real desktop. mkpath succeeds when the folder is already there; if it
// cannot be made, the failure shows up in screenshot(), where the save is checked.
QString screenshotFolder() {
  const QString folder = QStringLiteral(BRONDAL_BUILD_DIR "/screenshots/") + QGuiApplication::platformName();
  QDir().mkpath(folder);
  return folder;
}

void screenshot(QWidget* window, const QString& name) {
  // Pending layout and paint events are handled first, so that the picture shows the state the
  // test has just set.
  QCoreApplication::processEvents();
  const QString file = screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
  // grab() renders the widget and its children itself, so another window lying over it does not
  // spoil the picture. A failed save is reported with the file's path but lets the test go on to
  // its other checks.
  EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
}

// The widgets of a form that a person reads or uses: each control and the label beside it.
std::vector<QWidget*> controlWidgets(const gui::FormView& view) {
  // Goes by the form's controls instead of the view's child widgets, so that inner parts of a Qt
  // widget, such as a list's viewport, are not measured as if they were controls. A control
  // without a widget or without a label adds nothing for the one it lacks.
  std::vector<QWidget*> widgets;
  for (platform::Control* control : view.form().controls()) {
    if (QWidget* w = view.widgetOf(*control)) widgets.push_back(w);
    if (QWidget* l = view.labelOf(*control)) widgets.push_back(l);
  }
  return widgets;
}

// Nothing of the form is cut: every visible control lies inside its parent and inside the part of
// the window on view, and has at least the room its text needs.
void expectNothingClipped(const gui::FormView& view, const QWidget* visibleArea) {
  // The visible area in screen coordinates. Controls can sit at different depths of parents, and
  // the screen is the one system in which they can all be compared with it.
  const QRect shown(visibleArea->mapToGlobal(QPoint(0, 0)), visibleArea->size());
  for (QWidget* w : controlWidgets(view)) {
    // Visibility is asked relative to the view: a control hidden by the form's present mode is
    // skipped. A window that changes its fields with the chosen job therefore has to be measured
    // again after each choice.
    if (!w->isVisibleTo(&view)) continue;
    // Labels and other widgets may carry no object name; the class name then tells at least what
    // kind of widget failed.
    SCOPED_TRACE(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString());
    // geometry() is in the parent's coordinates, hence the comparison with the parent's own
    // rect(). In a parent 200 wide, a widget at x 150 and 60 wide covers 150 to 209 while the
    // parent ends at 199, so it counts as cut.
    const QRect inParent = w->geometry();
    EXPECT_TRUE(w->parentWidget()->rect().contains(inParent))
        << "outside its parent: " << inParent.x() << "," << inParent.y() << " " << inParent.width() << "x"
        << inParent.height();
    // The second check catches what the first cannot: a control may lie well inside its group box
    // while the group box itself runs past the visible part of the window.
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_TRUE(shown.contains(global)) << "outside the window's view";
    // Buttons, option and check boxes among them, and labels have a minimum size hint that follows
    // their text, so less room than the hint means cut text. Text boxes and lists are left out
    // because they can scroll what does not fit.
    if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr) {
      EXPECT_GE(w->width(), w->minimumSizeHint().width()) << "its text is cut";
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << "its text is cut";
    }
  }
}

// A dialog whole on the screen: its form in a scroll area that shows no scroll bar, the frame inside
// the screen, nothing clipped. False, after the failure, when the dialog shows no form.
bool expectDialogFits(QWidget* modal) {
  // EXPECT followed by a plain return stands in for ASSERT here: the ASSERT macros return without
  // a value and so do not compile in a function that returns bool.
  auto* scroll = modal->findChild<QScrollArea*>();
  EXPECT_NE(scroll, nullptr);
  if (scroll == nullptr) return false;
  auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
  EXPECT_NE(view, nullptr);
  if (view == nullptr) return false;
  // These two checks come before the clipping check for a reason: with a scroll bar on view the
  // form is larger than the viewport, and the clipping failures that follow are its consequence.
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  // frameGeometry() counts the title bar and the borders, and availableGeometry() leaves out the
  // room taken by panels and task bars, so the dialog has to be reachable as a person would see
  // it.
  EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
  // The viewport is passed, not the scroll area, because the scroll area's own rectangle also
  // includes its frame and the room for scroll bars.
  expectNothingClipped(*view, scroll->viewport());
  return true;
}

// Sets up a complete program for each test: a host, an environment with its settings and login, a
// main window and its menu bar. Tests first write whatever settings a window needs at its load,
// then call showMainWindow(), open() a form and measure it. Forms opened that way belong to the
// host, while dialogs shown with showModal() are locals of the test.
class WindowFitTest : public ::testing::Test {
 protected:
  // The menu takes the environment from prova, which works because prova is declared before menu
  // and is therefore already built.
  WindowFitTest() : menu(prova.ambiente()) {}

  void SetUp() override {
    // The login is done here, so tests can expect the user ADMIN in the status bar without logging
    // in themselves.
    guiwin::prepareSettingsAndLogin(prova, host);

    host.setMainWindow(&window);
    // The feature forms go into the menu before the menu bar is built over it, and the host
    // already knows its main window by then. Keep this order when adding steps.
    app::registerFeatureForms(menu);
    barra = std::make_unique<app::MainMenu>(window, menu, prova.ambiente());
    window.setWindowTitle(QStringLiteral("Brondal Report"));
  }
  // Runs while every member is still alive. The forms were built from prova.ambiente() and are
  // shown in window, so they have to go before the fixture's members are destroyed.
  void TearDown() override { host.closeAllForms(); }

  void showMainWindow() {
    window.show();
    // Activation is the window system's answer and arrives through the event loop, so it is waited
    // for; qWaitFor goes on handling events until the condition holds or its default time of five
    // seconds is over. Clicks and focus would be unreliable on a window that is not active yet.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    guiwin::settle();
  }

  // Builds a form with the environment as first argument and the caller's arguments, typically the
  // mode letter, after it. The host takes ownership, so the returned reference is good until that
  // form is closed or unloaded, and a test must not touch it afterwards.
  template <class F, class... Args>
  F& open(Args&&... args) {
    auto form = std::make_unique<F>(prova.ambiente(), std::forward<Args>(args)...);
    // The reference is taken before the move, because form holds null once showForm has received
    // it.
    F& f = *form;
    host.showForm(std::move(form));
    // Placing and laying out the new window takes some turns of the event loop; measuring before
    // them would read provisional sizes.
    guiwin::settle();
    return f;
  }

  QMdiSubWindow* subWindowOf(const platform::Form& form) const {
    gui::FormView* view = host.viewOf(form);
    // The view lies below the sub-window, inside its scroll area, so the match is made by ancestry
    // and not by comparing widgets. The result is null for a form that has no sub-window here,
    // such as a modal dialog.
    for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
      if (sub->isAncestorOf(view)) return sub;
    return nullptr;
  }

  // Starts at (0,0) because sub-windows are children of the area's viewport and give their
  // geometry in its coordinates. The two rectangles can thus be compared without any conversion.
  QRect room() const { return QRect(QPoint(0, 0), window.mdiArea()->viewport()->size()); }

  // The window opens inside the main window's area, whole, with no scroll bar anywhere.
  void expectFitsWithoutScrolling(const platform::Form& form) {
    QMdiSubWindow* sub = subWindowOf(form);
    // ASSERT ends this helper and not the test that called it; a test goes on with its next step
    // after such a failure.
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(room().contains(sub->geometry()))
        << "sub-window " << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height()
        << " in an area of " << room().width() << "x" << room().height();
    // In the main window's area the scroll area is the sub-window's own widget, so it can be cast
    // directly. Dialogs are searched with findChild instead.
    auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // The area would show scroll bars of its own if one of its windows stuck out of it. Checking
    // them also covers windows left open by earlier steps of the same test.
    EXPECT_FALSE(window.mdiArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.mdiArea()->verticalScrollBar()->isVisible());
    expectNothingClipped(*host.viewOf(form), scroll->viewport());
  }

  // The order of these members is part of the setup: prova is built from host and menu from prova,
  // and destruction runs the other way round. Moving one of them above what it depends on would
  // hand it an object that is not built yet.
  gui::QtHost host{std::make_unique<support::RecordingPrinter>()};
  support::AmbienteProva prova{host};
  gui::MainWindow window;
  shell::Menu_Principale menu;
  std::unique_ptr<app::MainMenu> barra;
  // Declared last, so it is the first member destroyed. Until then it answers message boxes raised
  // during SetUp, the test body and TearDown alike.
  BoxAnswerer boxes;
};

// Follows the placement through a whole cycle: shown for the first time, changed, closed, read
// back from the local ini file and restored into a second main window.
TEST_F(WindowFitTest, TheMainWindowOpensMaximizedThenAsItWasLeft) {
  showMainWindow();
  EXPECT_TRUE(window.isMaximized());
  const QRect screen = window.screen()->availableGeometry();
  // boundedTo() takes the smaller width and the smaller height, so the result equals the screen's
  // size just when the frame is at least as large both ways. On a 1366 x 768 screen, a frame 1300
  // wide gives 1300 x 768 and fails, while one a few pixels larger than the screen passes.
  EXPECT_EQ(window.frameGeometry().size().boundedTo(screen.size()), screen.size());
  EXPECT_EQ(window.userLabel()->text(), "Utente: ADMIN");
  screenshot(&window, QStringLiteral("main_window"));

  // Left smaller and elsewhere: the next start opens it there.
  window.showNormal();
  // showNormal() comes first, so that this geometry is set on a normal window and not on a
  // maximized one. The offsets of 40 and 30 keep it away from the screen's corner, where a window
  // that ignored the saved position might end up by chance.
  window.setGeometry(QRect(QPoint(screen.x() + 40, screen.y() + 30), QSize(900, 600)));
  guiwin::settle();
  // The geometry is read back after settling, not taken from the numbers requested, because a
  // window manager may adjust them. What has to come back is where the window really stood.
  const QRect left = window.geometry();
  // Closing is the step that has to save the placement, since the ini file is read straight after
  // it.
  window.close();
  const QString saved = platform::ini::readString(prova.localIni(), QStringLiteral("FINESTRA_PRINCIPALE"),
                                                  QStringLiteral("Posizione"), {});
  // A placement that was not written stops the test here, instead of showing up later as a
  // puzzling difference in geometry.
  ASSERT_FALSE(saved.isEmpty());
  gui::MainWindow next;
  // The placement is restored before the second window is shown, so that it appears in its place
  // at once.
  next.restorePlacement(saved);
  next.show();
  guiwin::settle();
  EXPECT_FALSE(next.isMaximized());
  EXPECT_EQ(next.geometry(), left);
}

TEST_F(WindowFitTest, TheStatusBarShowsWhoIsLoggedIn) {
  showMainWindow();
  EXPECT_EQ(window.userLabel()->text(), "Utente: ADMIN");
  EXPECT_TRUE(window.userLabel()->isVisible());
  // The login state is changed directly in the globals, and the label follows at barra->refresh().
  // The test walks from ADMIN to nobody, where the label must disappear, and on to another user,
  // where it must come back with the new name.
  shell::Globali& g = shell::globali(prova.ambiente());
  g.Stato_Login = 0;
  g.Utente.clear();
  barra->refresh();
  EXPECT_FALSE(window.userLabel()->isVisible());
  g.Stato_Login = 1;
  g.Utente = QStringLiteral("SEGRETERIA");
  barra->refresh();
  EXPECT_EQ(window.userLabel()->text(), "Utente: SEGRETERIA");
}

TEST_F(WindowFitTest, TheStaffAndStudentWindowsFitTheAreaWithoutScrolling) {
  showMainWindow();
  QVDISTDI& staff = open<QVDISTDI>();
  {
    SCOPED_TRACE("staff window");
    expectFitsWithoutScrolling(staff);
  }
  screenshot(&window, QStringLiteral("staff_window"));
  // The staff window is closed before the student one is opened, so the second picture shows a
  // single window and a scroll bar of the area could not be put down to the first.
  host.closeForm(staff);
  guiwin::settle();

  QVALSTAL& students = open<QVALSTAL>(QStringLiteral("E"));
  {
    SCOPED_TRACE("student window");
    expectFitsWithoutScrolling(students);
  }
  screenshot(&window, QStringLiteral("student_window"));
}

TEST_F(WindowFitTest, ThePayrollWindowFitsTheAreaWithoutScrolling) {
  showMainWindow();
  prints::payroll::QVSTSTST& payroll = open<prints::payroll::QVSTSTST>();
  {
    SCOPED_TRACE("payroll window");
    expectFitsWithoutScrolling(payroll);
  }
  screenshot(&window, QStringLiteral("payroll_window"));
}

TEST_F(WindowFitTest, TheLiquidationWindowFitsTheAreaInEachMode) {
  showMainWindow();
  // The same window is opened afresh in each mode, because the mode is given to its constructor.
  // It is closed at the end of each round, which also ends the life of the reference liquidazioni.
  for (const char* modo : {"X", "P", "M"}) {
    SCOPED_TRACE(modo);
    auto& liquidazioni = open<payroll::liquidations::QVSTEXLI>(QString::fromLatin1(modo));
    expectFitsWithoutScrolling(liquidazioni);
    screenshot(&window, QStringLiteral("liquidation_window_") + QString::fromLatin1(modo));
    if (QLatin1String(modo) == QLatin1String("X")) {
      // The widths dialog over it.
      bool looked = false;
      // The handler is armed before the click that opens the dialog. That click does not return
      // until the dialog has closed, so nothing written after it could look at the open dialog or
      // close it. For the same reason the handler may capture locals of the test by reference:
      // they outlive the dialog.
      guiwin::onNextModal([&](QWidget* modal) {
        looked = true;
        auto* scroll = modal->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
        ASSERT_NE(view, nullptr);
        // The handler can run as soon as the dialog is up, so the layout is given time to finish
        // before the scroll bars and sizes are read.
        guiwin::settle();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
        expectNothingClipped(*view, scroll->viewport());
        screenshot(modal, QStringLiteral("liquidation_widths_dialog"));
        modal->close();  // its close box
      });
      guiwin::click(host.viewOf(liquidazioni)->widgetOf(liquidazioni.Altre_Sel4));
      // The checks live in the handler, and if no dialog came up they would simply not run. The
      // flag turns that case into a failure; the other dialog tests use it in the same way.
      EXPECT_TRUE(looked);
    }
    host.closeForm(liquidazioni);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheMonthlyReturnsWindowFitsTheAreaWithoutScrolling) {
  // Written before the window is opened, because open() also runs the form's load and returns with
  // it finished. The section is the one of the year 2024.
  platform::ini::writeString(shell::File_Ini_Condiviso(prova.ambiente()), returns::Sezione_Dm10(2024),
                             returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  showMainWindow();
  returns::monthly::QVSTDM10& denunce = open<returns::monthly::QVSTDM10>();
  // A window can give up during its load. There would then be nothing to measure, so the test
  // stops instead of reporting a series of misleading size failures.
  ASSERT_TRUE(denunce.isLoaded());
  {
    SCOPED_TRACE("monthly returns window");
    expectFitsWithoutScrolling(denunce);
  }
  screenshot(&window, QStringLiteral("monthly_returns_window"));
  // With every option of the past periods and of the UniEmens return on view.
  denunce.Tp_st(4).setValue(true);
  denunce.Tp_st(3).setValue(true);
  // Set from code here, since only the layout matters. That a person's click has the same effect
  // is tested by TheMonthlyReturnsPastPeriodsOpenOnAClick.
  denunce.Dma_Pregresse.setValue(1);
  guiwin::settle();
  {
    SCOPED_TRACE("monthly returns window, past periods");
    expectFitsWithoutScrolling(denunce);
  }
}

TEST_F(WindowFitTest, TheModello770WindowFitsTheAreaWithoutScrolling) {
  // The year the window proposes (VOVED's year less one) with its parameters, so that the
  // parameters dialog does not open.
  const QString file = shell::File_Ini_Condiviso(prova.ambiente());
  platform::ini::writeString(file, returns::Sezione_Dm10(2023), returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  platform::ini::writeString(file, returns::Sezione_Dm10(2023), returns::Chiave_Path_Files,
                             QStringLiteral("C:\\EXPORT\\"));
  showMainWindow();
  returns::m770::QVSTM770& m770 = open<returns::m770::QVSTM770>();
  ASSERT_TRUE(m770.isLoaded());
  {
    SCOPED_TRACE("770 window");
    expectFitsWithoutScrolling(m770);
  }
  screenshot(&window, QStringLiteral("m770_window"));
  // The drafts with the year of the INPDAP choice on view.
  m770.Tipo_Lav(3).setValue(true);
  // Both choices are made before the window settles and is measured again, so the fields they
  // bring into view have to fit together.
  m770.St_Sce(3).setValue(true);
  guiwin::settle();
  {
    SCOPED_TRACE("770 window, drafts");
    expectFitsWithoutScrolling(m770);
  }
}

TEST_F(WindowFitTest, TheAccessoryPayReturnWindowFitsTheAreaWithoutScrolling) {
  platform::ini::writeString(shell::File_Ini_Condiviso(prova.ambiente()), returns::Sezione_Dm10(2024),
                             returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  showMainWindow();
  returns::accessori::QVST_DMA& dma = open<returns::accessori::QVST_DMA>();
  ASSERT_TRUE(dma.isLoaded());
  {
    SCOPED_TRACE("accessory-pay return window");
    expectFitsWithoutScrolling(dma);
  }
  screenshot(&window, QStringLiteral("accessory_pay_return_window"));
  // A click on the past periods' box opens them.
  gui::FormView* v = host.viewOf(dma);
  // The click goes to the real widget, not to the control's value, so it takes the way of a
  // person's mouse. Three results are then checked: the box is ticked, its frame is enabled and
  // option 2 of Tp_Var is chosen.
  guiwin::click(v->widgetOf(dma.Dma_Pregresse));
  guiwin::settle();
  EXPECT_TRUE(dma.Dma_Pregresse.isTicked());
  EXPECT_TRUE(dma.Frm_Ret.enabled());
  EXPECT_TRUE(dma.Tp_Var(2).value());
  {
    SCOPED_TRACE("accessory-pay return window, past periods");
    expectFitsWithoutScrolling(dma);
  }
}

// A click on the past periods' box reaches it after the click on the job kind, and opens them.
TEST_F(WindowFitTest, TheMonthlyReturnsPastPeriodsOpenOnAClick) {
  platform::ini::writeString(shell::File_Ini_Condiviso(prova.ambiente()), returns::Sezione_Dm10(2024),
                             returns::Chiave_Parametri,
                             QStringLiteral("0001      000123    0002      000456"));
  showMainWindow();
  returns::monthly::QVSTDM10& f = open<returns::monthly::QVSTDM10>();
  gui::FormView* v = host.viewOf(f);
  // The job kind is clicked first and its effect confirmed before the second click, so that a
  // failure can be placed in one of the two steps.
  guiwin::click(v->widgetOf(f.Tp_st(2)));
  guiwin::settle();
  EXPECT_TRUE(f.Tp_st(2).value());
  guiwin::click(v->widgetOf(f.Dma_Pregresse));
  guiwin::settle();
  EXPECT_TRUE(f.Dma_Pregresse.isTicked());
  EXPECT_TRUE(f.Frm_Ret.enabled());
  // The past periods choose option 1 here, while in the accessory-pay window the same box chooses
  // option 2. Checking that option 0 is off shows that the choice has really moved.
  EXPECT_TRUE(f.Tp_Var(1).value());
  EXPECT_FALSE(f.Tp_Var(0).value());
}

TEST_F(WindowFitTest, ThePayrollSectionDialogsOpenWholeOnTheScreen) {
  showMainWindow();
  prints::payroll::QVSTSTST& payroll = open<prints::payroll::QVSTSTST>();
  // Pairs each button with the name used both for the failure trace and for the picture's file.
  // The pointers stay valid because the payroll window remains open throughout the loop.
  const std::pair<platform::Button*, const char*> pulsanti[] = {
      {&payroll.Altri_Dati1, "payroll_withholdings_dialog"},
      {&payroll.Altri_Dati2, "payroll_items_dialog"},
      {&payroll.Altri_Dati3, "payroll_periods_dialog"},
      {&payroll.Altri_Dati4, "payroll_tfr_dialog"}};
  for (const auto& [pulsante, nome] : pulsanti) {
    SCOPED_TRACE(nome);
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      auto* scroll = modal->findChild<QScrollArea*>();
      ASSERT_NE(scroll, nullptr);
      auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
      ASSERT_NE(view, nullptr);
      guiwin::settle();
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
      expectNothingClipped(*view, scroll->viewport());
      screenshot(modal, QString::fromLatin1(nome));
      modal->close();  // its close box
    });
    // Each round's click comes back with its dialog already closed, so the next handler is armed
    // with no dialog on the screen and cannot catch the wrong one.
    guiwin::click(host.viewOf(payroll)->widgetOf(*pulsante));
    EXPECT_TRUE(looked);
  }
}

TEST_F(WindowFitTest, TheArrearsParametersDialogOpensWholeOnTheScreen) {
  showMainWindow();
  prints::payroll::QVSTSTST& payroll = open<prints::payroll::QVSTSTST>();
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    auto* scroll = modal->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
    ASSERT_NE(view, nullptr);
    guiwin::settle();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
    expectNothingClipped(*view, scroll->viewport());
    screenshot(modal, QStringLiteral("payroll_arrears_dialog"));
    modal->close();  // its close box
  });
  // The dialog is reached through the payroll window's own button, so the test covers the way to
  // it as well as its size.
  guiwin::click(host.viewOf(payroll)->widgetOf(payroll.Par_Cnl));
  EXPECT_TRUE(looked);
}

TEST_F(WindowFitTest, AWindowLargerThanTheAreaKeepsItsTopLeftInViewAndScrollsInside) {
  // The size is set before the window is shown, so the staff window opens straight into an area
  // too small for it. That is why showMainWindow() is not used here; the next test shrinks the
  // main window after the staff window is open.
  window.showNormal();
  window.resize(900, 560);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
  guiwin::settle();
  QVDISTDI& staff = open<QVDISTDI>();
  QMdiSubWindow* sub = subWindowOf(staff);
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(room().contains(sub->geometry()));
  // With too little room both ways the window starts at the area's corner, which keeps its title
  // bar and first fields in reach.
  EXPECT_EQ(sub->pos(), QPoint(0, 0));
  auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
  ASSERT_NE(scroll, nullptr);
  // One scroll bar is enough: which of the two is needed depends on whether the width, the height
  // or both fall short. It has to be the form's own, while the area around it must not scroll
  // sideways.
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window.mdiArea()->horizontalScrollBar()->isVisible());
}

TEST_F(WindowFitTest, AMainWindowMadeSmallerBringsItsWindowsBackInside) {
  showMainWindow();
  QVDISTDI& staff = open<QVDISTDI>();
  QMdiSubWindow* sub = subWindowOf(staff);
  ASSERT_NE(sub, nullptr);
  // The window was opened in a maximized main window, so at this point its place and size suit a
  // much larger area. Shrinking the area must move it, reduce it or both.
  window.showNormal();
  window.resize(800, 500);
  guiwin::settle();
  EXPECT_TRUE(room().contains(sub->geometry()));
  auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible());
}

TEST_F(WindowFitTest, ThePreviewOpensLargeAndClosingItMovesNoOtherWindow) {
  showMainWindow();
  QVDISTDI& staff = open<QVDISTDI>();
  QMdiSubWindow* staffSub = subWindowOf(staff);
  ASSERT_NE(staffSub, nullptr);
  // Taken before the preview opens, as the place the staff window must still have when the preview
  // has gone.
  const QRect staffPlace = staffSub->geometry();

  // click() reports whether the control took it; a refused click stops the test here instead of
  // failing later for want of a preview. The device is chosen first because CmdOk starts the print
  // on the device chosen at that moment.
  ASSERT_TRUE(staff.dstampa(1).click());
  ASSERT_TRUE(staff.CmdOk.click());
  guiwin::settle();
  // The preview is taken to be the form opened last. The cast confirms it, and gives null if the
  // print has opened something else or nothing, in which case the last form is still the staff
  // window.
  auto* video = dynamic_cast<output::FrmVideo*>(host.openForms().back());
  ASSERT_NE(video, nullptr);
  QMdiSubWindow* sub = subWindowOf(*video);
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(room().contains(sub->geometry()));
  // Nine tenths in whole numbers: in an area 1000 wide the preview must be at least 900 wide.
  // Multiplying before dividing matters, because 9 / 10 on its own is 0 in integer arithmetic.
  EXPECT_GE(sub->width(), room().width() * 9 / 10);
  EXPECT_GE(sub->height(), room().height() * 9 / 10);
  auto* text = qobject_cast<QPlainTextEdit*>(host.viewOf(*video)->widgetOf(video->Testo_Video));
  ASSERT_NE(text, nullptr);
  // The text takes the window's room: the buttons under it and the margins, nothing else.
  EXPECT_GE(text->height(), sub->height() * 3 / 4);
  screenshot(&window, QStringLiteral("preview"));

  // Checks that the text alone absorbs a change of height. With the window 100 pixels lower the
  // text must lose exactly 100; a smaller loss would mean that a margin or the row of buttons had
  // given up room too.
  const int before = text->height();
  sub->resize(sub->width(), sub->height() - 100);
  guiwin::settle();
  EXPECT_EQ(text->height(), before - 100);

  host.closeForm(*video);
  guiwin::settle();
  // The preview covered nearly the whole area, so this would catch an area that rearranges its
  // remaining windows when one of them closes.
  EXPECT_EQ(staffSub->geometry(), staffPlace);
}

TEST_F(WindowFitTest, ThePreviewShowsAWhole66LinePageWhereTheAreaIsTallEnough) {
  // A tall desktop: the main window larger than the office screen.
  window.showNormal();
  // Larger than any place where the earlier tests put the window, so that 66 lines can fit at the
  // text's own font size. The size is again set before the window is shown.
  window.resize(1600, 1200);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
  guiwin::settle();
  QVDISTDI& staff = open<QVDISTDI>();
  ASSERT_TRUE(staff.dstampa(1).click());
  ASSERT_TRUE(staff.CmdOk.click());
  guiwin::settle();
  auto* video = dynamic_cast<output::FrmVideo*>(host.openForms().back());
  ASSERT_NE(video, nullptr);
  auto* text = qobject_cast<QPlainTextEdit*>(host.viewOf(*video)->widgetOf(video->Testo_Video));
  ASSERT_NE(text, nullptr);
  // A plain-text document has one block for each line, so this confirms that the preview holds a
  // page of exactly 66 lines before its height is judged.
  ASSERT_EQ(text->document()->blockCount(), 66);
  // The document keeps a margin above and below the text, so it is taken off twice. With a
  // viewport 1100 high and a margin of 4, 1092 is left, enough for 66 lines of 16 pixels, which
  // need 1056. The local name hides the fixture's room() in this test.
  const int room = text->viewport()->height() - 2 * int(text->document()->documentMargin());
  EXPECT_GE(room, 66 * text->fontMetrics().lineSpacing());
  // The arithmetic above could agree while the widget still scrolled, so the scroll bar is checked
  // as well.
  EXPECT_FALSE(text->verticalScrollBar()->isVisible());
}

TEST_F(WindowFitTest, ADialogOfTheStaffWindowOpensWholeWhateverItsStatusText) {
  showMainWindow();
  QVDISTDI& staff = open<QVDISTDI>();
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    auto* scroll = modal->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
    ASSERT_NE(view, nullptr);
    guiwin::settle();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    expectNothingClipped(*view, scroll->viewport());
    // A long hint in the status panel is cut, it never widens the dialog.
    const int width = view->minimumSizeHint().width();
    // The status text is changed through the form, as the program would do it, and the minimum
    // width is compared with the value read just before.
    view->form().setStatusText(QString(400, QLatin1Char('x')));
    EXPECT_EQ(view->minimumSizeHint().width(), width);
    screenshot(modal, QStringLiteral("staff_services_dialog"));
    modal->close();  // its close box
  });
  guiwin::click(host.viewOf(staff)->widgetOf(staff.Altri_Dati1));
  EXPECT_TRUE(looked);
}

TEST_F(WindowFitTest, TheUsersDialogIsAsLargeAsItsContents) {
  showMainWindow();
  // The limits set in the environment are the same ones used to compute the administrator's hash
  // below, so the stored user agrees with the settings the dialog works under.
  shell::Limiti_Hash(prova.ambiente()) = shell::LimitiHash::minimi();
  // The table has to exist before Aggiungi_Utente can store the administrator in it.
  shell::Crea_Tabella_Password(prova.ambiente());
  shell::Utente_Password admin;
  admin.utente = shell::Utente_Amministratore;
  admin.hash = shell::Calcola_Hash_Password(QStringLiteral("segreto1"), shell::LimitiHash::minimi());
  admin.diritti = shell::Diritti_Completi();
  admin.scadenza = QDate(2099, 12, 31);
  shell::Aggiungi_Utente(prova.ambiente(), admin);

  // The rights listed with the menu entries that share them, as the menu's own dialog lists them.
  shell::Utenti dialogo(prova.ambiente(), [](int gruppo, int voce) {
    // Several menu entries can share one pair of gruppo and voce, so the answer is a list, and an
    // empty one when no entry matches. Each caption is copied before the ampersand that marks its
    // shortcut key is removed, because remove() changes the string it is called on and the menu
    // table must stay as it is.
    QStringList captions;
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.gruppo == gruppo && v.voce == voce) captions << QString(v.caption).remove(QLatin1Char('&'));
    return captions;
  });
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    // The view is looked up inside the handler, while the dialog is on the screen and its widgets
    // exist.
    gui::FormView& view = *host.viewOf(dialogo);
    expectNothingClipped(view, modal);
    const QRect screen = modal->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(modal->frameGeometry()));
    // Each list as wide as its longest line, as far as the screen allows.
    for (auto* list : view.findChildren<QListWidget*>()) {
      SCOPED_TRACE(list->objectName().toStdString());
      // Starts at 0, so an empty list passes whatever its width.
      int widest = 0;
      for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
      // The wish is capped at four fifths of the screen: on a screen 1000 wide a line of 600 asks
      // for 600, while a line of 1200 asks for no more than 800. Without the cap a single long
      // caption would demand a dialog that cannot fit the screen.
      EXPECT_GE(list->viewport()->width(), std::min(widest, screen.width() * 4 / 5));
    }
    screenshot(modal, QStringLiteral("users_dialog"));
    // Closed with the dialog's own button, so the button must work as well. If it did not close
    // the dialog, showModal() below would not return.
    guiwin::click(view.widgetOf(dialogo.Cmd_Fine));
  });
  // dialogo is a local of the test and the host merely shows it; unlike the forms passed to
  // showForm(), it is not handed over.
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
}

}  // namespace

// This test and those after it stand outside the unnamed namespace. WindowFitTest and the helpers
// remain visible to them because they are in the same source file.
TEST_F(WindowFitTest, TheWarehouseWindowFitsTheAreaWithoutScrolling) {
  showMainWindow();
  prints::warehouse::QVMASTMA& magazzino = open<prints::warehouse::QVMASTMA>();
  {
    SCOPED_TRACE("warehouse window");
    expectFitsWithoutScrolling(magazzino);
  }
  screenshot(&window, QStringLiteral("warehouse_window"));
}

TEST_F(WindowFitTest, TheTextbookWindowAndItsMappingDialogFitWithoutScrolling) {
  showMainWindow();
  textbooks::QVLISTLI& libri = open<textbooks::QVLISTLI>();
  {
    SCOPED_TRACE("textbook window");
    expectFitsWithoutScrolling(libri);
  }
  screenshot(&window, QStringLiteral("textbook_window"));
  // One dialog class serves both mappings and the mode is given to its constructor, so a new
  // dialog is built for each. The two offered lines differ in length on purpose of the check: the
  // longer one shows whether the dialog has room for it.
  for (const int modo : {textbooks::Sce_Cla::Modo_Classe, textbooks::Sce_Cla::Modo_Materia}) {
    textbooks::Sce_Cla dialogo(host, modo,
                               {QStringLiteral("1A + MM01 - SECONDARIA DI I GRADO"),
                                QStringLiteral("3D + MM02 - SECONDARIA DI I GRADO AD INDIRIZZO MUSICALE")},
                               QStringLiteral("1A - SECONDARIA I GRADO"));
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      gui::FormView& view = *host.viewOf(dialogo);
      expectNothingClipped(view, modal);
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
      // The mode's number becomes part of the file name; without it the second picture would
      // replace the first.
      screenshot(modal, QStringLiteral("textbook_mapping_dialog_%1").arg(modo));
      modal->close();
    });
    host.showModal(dialogo);
    EXPECT_TRUE(looked);
  }
}

TEST_F(WindowFitTest, TheBudgetWindowsAndTheirOrderDialogFitWithoutScrolling) {
  showMainWindow();
  for (const QString& modo : {prints::budget::Modo_Uscite, prints::budget::Modo_Entrate}) {
    prints::budget::QVBISTMA& bilancio = open<prints::budget::QVBISTMA>(modo);
    {
      SCOPED_TRACE(("budget window " + modo).toStdString());
      expectFitsWithoutScrolling(bilancio);
    }
    screenshot(&window, QStringLiteral("budget_window_") + modo);
    // Built from the open budget window, not from the environment, so that window has to be open
    // before the dialog is made.
    prints::budget::OrdCon dialogo(bilancio);
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      gui::FormView& view = *host.viewOf(dialogo);
      expectNothingClipped(view, modal);
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
      screenshot(modal, QStringLiteral("budget_orders_dialog_") + modo);
      // CmdOk must accept the dialog just as it opened, with nothing filled in, because
      // showModal() returns when the dialog closes.
      guiwin::click(view.widgetOf(dialogo.CmdOk));
    });
    host.showModal(dialogo);
    EXPECT_TRUE(looked);
    prints::budget::VarBil variazioni(bilancio);
    // A flag of its own for the second dialog: looked is already true by now and would hide a
    // variations dialog that did not come up.
    bool lookedVariations = false;
    guiwin::onNextModal([&](QWidget* modal) {
      lookedVariations = true;
      gui::FormView& view = *host.viewOf(variazioni);
      expectNothingClipped(view, modal);
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
      screenshot(modal, QStringLiteral("budget_variations_dialog_") + modo);
      guiwin::click(view.widgetOf(variazioni.CmdOk));
    });
    host.showModal(variazioni);
    EXPECT_TRUE(lookedVariations);
    // Closed before the next mode is opened, so that each mode is measured and photographed alone
    // in the area.
    host.closeForm(bilancio);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheBudgetDocumentWindowsFitWithoutScrolling) {
  // The document settings, so that the window does not ask for them at its load.
  const QString cartella = prova.cartella();
  // The two folders really exist on the disk before their paths are written to the settings.
  QDir().mkpath(cartella + QStringLiteral("/modelli"));
  QDir().mkpath(cartella + QStringLiteral("/documenti"));
  const QString condiviso = shell::File_Ini_Condiviso(prova.ambiente());
  // The folder paths go to the shared ini file and end with a slash, while the editor below goes
  // to the local one. A setting written to the wrong one of the two files would not be found.
  platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Bil"),
                             cartella + QStringLiteral("/modelli/"));
  platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QStringLiteral("Path_File_Bil"),
                             cartella + QStringLiteral("/documenti/"));
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                             QStringLiteral("lowriter"));
  showMainWindow();
  // The same window class as in the previous test, in the two modes that work on documents. They
  // are kept apart because they need the settings above, and the modes of payments and receipts
  // are tested without them.
  for (const QString& modo : {prints::budget::Modo_Documenti_Bilancio, prints::budget::Modo_Mandati}) {
    prints::budget::QVBISTMA& bilancio = open<prints::budget::QVBISTMA>(modo);
    {
      SCOPED_TRACE(("budget document window " + modo).toStdString());
      expectFitsWithoutScrolling(bilancio);
    }
    screenshot(&window, QStringLiteral("budget_window_") + modo);
    host.closeForm(bilancio);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheInventoryWindowFitsTheAreaWithoutScrolling) {
  showMainWindow();
  prints::inventory::QVMASTIN& inventario = open<prints::inventory::QVMASTIN>();
  {
    SCOPED_TRACE("inventory window");
    expectFitsWithoutScrolling(inventario);
  }
  screenshot(&window, QStringLiteral("inventory_window"));
  // Each maintenance job with the fields it shows.
  for (int k = 1; k <= 5; ++k) {
    // Choosing a job changes which fields are on view, and hidden controls are not measured. The
    // window is therefore measured after each of the five choices; a single check at the end would
    // cover the fifth alone.
    inventario.Tipo_Lav(k).setValue(true);
    guiwin::settle();
    // Lives for one round of the loop, so a failure names the job that was chosen at the time.
    SCOPED_TRACE(("inventory window, job " + std::to_string(k)));
    expectFitsWithoutScrolling(inventario);
  }
}

TEST_F(WindowFitTest, TheRevaluationWindowAndItsEstimateDialogFit) {
  showMainWindow();
  inventory::revaluation::QVMARIIN& rivalutazione = open<inventory::revaluation::QVMARIIN>();
  {
    SCOPED_TRACE("revaluation window");
    expectFitsWithoutScrolling(rivalutazione);
  }
  screenshot(&window, QStringLiteral("revaluation_window"));
  // The dialog works on this array itself: the caller fills in the starting values and later reads
  // the outcome from the same place. It must therefore outlive the dialog.
  std::array<QString, 11> parametri;
  parametri[0] = QStringLiteral("123456");
  // Eighty capital W, among the widest letters, give the dialog a description much longer than an
  // ordinary one.
  parametri[1] = QString(80, QLatin1Char('W'));
  parametri[2] = QStringLiteral("1234567,89");
  inventory::revaluation::ValStima stima(prova.ambiente(), parametri);
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    gui::FormView& view = *host.viewOf(stima);
    expectNothingClipped(view, modal);
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
    screenshot(modal, QStringLiteral("revaluation_estimate_dialog"));
    guiwin::click(view.widgetOf(stima.Cmd_Annulla));
  });
  host.showModal(stima);
  EXPECT_TRUE(looked);
  // Cancelling is reported in the array: the amount 1234567,89 in element 2 has been replaced by
  // the word "Esci". This also proves that the dialog was given the caller's array and not a copy.
  EXPECT_EQ(parametri[2], QStringLiteral("Esci"));
}

TEST_F(WindowFitTest, TheStaffDocumentsWindowFitsTheAreaWithoutScrolling) {
  // The document settings, so that the window does not ask for them at its load.
  const QString cartella = prova.cartella();
  QDir().mkpath(cartella + QStringLiteral("/modelli"));
  QDir().mkpath(cartella + QStringLiteral("/documenti"));
  const QString condiviso = shell::File_Ini_Condiviso(prova.ambiente());
  // The keys end in _Per here and in _Bil for the budget documents, so the two kinds of document
  // keep separate folders even though both sets of keys share the section AMBIENTE.
  platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QStringLiteral("Path_Img_Per"),
                             cartella + QStringLiteral("/modelli/"));
  platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QStringLiteral("Path_File_Per"),
                             cartella + QStringLiteral("/documenti/"));
  platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                             QStringLiteral("lowriter"));
  showMainWindow();
  prints::staff_documents::QVDISTDO& documenti = open<prints::staff_documents::QVDISTDO>();
  {
    SCOPED_TRACE("staff documents window");
    expectFitsWithoutScrolling(documenti);
  }
  screenshot(&window, QStringLiteral("staff_documents_window"));
}

TEST_F(WindowFitTest, TheAttendanceWindowsFitTheAreaWithoutScrolling) {
  showMainWindow();
  {
    SCOPED_TRACE("attendance parameters");
    attendance::ParStFp& parametri = open<attendance::ParStFp>();
    expectFitsWithoutScrolling(parametri);
    screenshot(&window, QStringLiteral("attendance_parameters"));
    parametri.Att_Lettore.setValue(0);
    host.closeForm(parametri);
  }
  {
    // From here on the windows are left open, each new one over the others, and TearDown closes
    // them. The check still holds for the newest one, and its look at the area's scroll bars
    // covers the whole pile.
    SCOPED_TRACE("schedule modules");
    attendance::QVOrTpOr& moduli = open<attendance::QVOrTpOr>();
    expectFitsWithoutScrolling(moduli);
    screenshot(&window, QStringLiteral("attendance_modules"));
  }
  {
    SCOPED_TRACE("justification codes");
    attendance::QVORTPRE& codici = open<attendance::QVORTPRE>();
    expectFitsWithoutScrolling(codici);
    screenshot(&window, QStringLiteral("attendance_codes"));
  }
  {
    SCOPED_TRACE("terminal sites");
    attendance::QVORSEDI& sedi = open<attendance::QVORSEDI>();
    expectFitsWithoutScrolling(sedi);
    screenshot(&window, QStringLiteral("attendance_sites"));
  }
  {
    SCOPED_TRACE("punches");
    attendance::gestione::QVORGELB& timbrature = open<attendance::gestione::QVORGELB>();
    expectFitsWithoutScrolling(timbrature);
    screenshot(&window, QStringLiteral("attendance_punches"));
  }
  {
    SCOPED_TRACE("credits and debits");
    attendance::crediti::QVORGECD& crediti = open<attendance::crediti::QVORGECD>();
    expectFitsWithoutScrolling(crediti);
    screenshot(&window, QStringLiteral("attendance_credits"));
  }
  {
    SCOPED_TRACE("attendance prints");
    attendance::prints::QVORSTFP& stampa = open<attendance::prints::QVORSTFP>();
    expectFitsWithoutScrolling(stampa);
    screenshot(&window, QStringLiteral("attendance_prints"));
    // The punch selections shown, as the listings show them.
    stampa.Sce_St(4).setEnabled(true);
    // The test enables the option itself on the line above instead of first choosing a listing
    // that would do so. The window is then measured a second time with the selections on view.
    stampa.Sce_St(4).click();
    expectFitsWithoutScrolling(stampa);
  }
}

TEST_F(WindowFitTest, TheEmployeeSchedulesWindowFitsTheAreaInBothJobs) {
  // The school of the modules, so that the window opens without its warning; reader model 4 shows
  // every button.
  platform::ini::writeString(prova.cartellaVoved() + QStringLiteral("/PER.INI"), QStringLiteral("Application"),
                             QStringLiteral("AppSelSc"), QStringLiteral("0001"));
  // The reader model is changed in the database before the window opens, and for the same school,
  // 0001, that was just written to PER.INI. A different code in one of the two places would leave
  // the model without effect.
  prova.ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_tp_ril = '4' WHERE fs_parm_id = '0001'"));
  showMainWindow();
  for (const char* modo : {"0", "1"}) {
    SCOPED_TRACE(modo);
    attendance::orari::QVORGEOR& orari = open<attendance::orari::QVORGEOR>(QString::fromLatin1(modo));
    // Proof that the setup took effect. With a button hidden the window would be measured in a
    // smaller layout, and the test would pass without having seen the fullest one.
    EXPECT_TRUE(orari.Salva_Su_Tutti.visible());
    expectFitsWithoutScrolling(orari);
    screenshot(&window, QStringLiteral("attendance_schedules_") + QString::fromLatin1(modo));
    host.closeForm(orari);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheYearsParametersDialogOpensWholeInBothLayouts) {
  showMainWindow();
  for (const int modo : {0, 1}) {
    SCOPED_TRACE(modo);
    // The dialog is for 2024, and the parameters it starts from are read for 2023 and 2024
    // together, with 2023 passed again as its last argument.
    returns::ParDm10 dialogo(prova.ambiente(), 2024, modo,
                             returns::Leggi_Parametri_Anno(prova.ambiente(), 2023, 2024), 2023);
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      guiwin::settle();
      // The scroll area is looked at if there is one and is not required. The checks on the frame
      // and on clipping below apply in either case.
      if (auto* scroll = modal->findChild<QScrollArea*>()) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
      }
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
          << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
      expectNothingClipped(*host.viewOf(dialogo), modal);
      screenshot(modal, QStringLiteral("returns_parameters_dialog_%1").arg(modo));
      modal->close();  // its close box: nothing is written
    });
    host.showModal(dialogo);
    EXPECT_TRUE(looked);
    // Closing by the close box must count as not confirmed, so that a caller does not take over
    // values the person has abandoned.
    EXPECT_FALSE(dialogo.confermato());
  }
}

TEST_F(WindowFitTest, TheUnemploymentWindowFitsTheAreaWithoutScrolling) {
  // The year the window proposes has its parameters: no dialog comes up at its load.
  shell::globali(prova.ambiente()).Cod_Area = QStringLiteral("RET");
  // The area code is set first and the general parameters are read after it; the selected year is
  // taken from the globals after that reading. Asking for the year earlier would give the value
  // from before it.
  shell::leggi_Parametri_Generali(prova.ambiente());
  const QString anno = shell::globali(prova.ambiente()).Anno_Selezionato;
  // The year becomes part of the ini section's name. Anything other than four characters would put
  // the parameters in a section that does not belong to a year.
  ASSERT_EQ(anno.size(), 4);
  // The keys are produced by the module's own functions from two empty sets of texts, so the
  // section gets the names the program itself uses without the test repeating them.
  platform::ini::writeStrings(
      shell::File_Ini_Condiviso(prova.ambiente()), payroll::unemployment::Sezione_Anno(anno),
      payroll::unemployment::Chiavi_Anno(payroll::unemployment::Valori_Da_Testi({}, {})));
  showMainWindow();
  payroll::unemployment::QVSTSTDS& finestra = open<payroll::unemployment::QVSTSTDS>();
  ASSERT_TRUE(finestra.isLoaded());
  {
    SCOPED_TRACE("unemployment window");
    expectFitsWithoutScrolling(finestra);
  }
  screenshot(&window, QStringLiteral("unemployment_window"));
}

TEST_F(WindowFitTest, TheUnemploymentParametersDialogOpensWholeWithTheMinistryFrame) {
  // The codes the dialog proposes, which it looks up at its load.
  for (const char* voce : {"0015", "0016", "0019", "0035", "0036", "0037"})
    prova.ambiente().connessione().execute(
        QStringLiteral("INSERT OR IGNORE INTO tb_sti_voci_retr (fs_vret_id, fs_vret_des) VALUES (?, 'VOCE')"),
        {QLatin1String(voce)});
  // OR IGNORE keeps a row the test database may already hold. A plain INSERT would fail on a
  // duplicate key and stop the test before the dialog opens.
  prova.ambiente().connessione().execute(
      QStringLiteral("INSERT OR IGNORE INTO tb_usr_enti (fs_enti_id, fs_enti_desc) VALUES ('0003', 'TESORO')"));
  showMainWindow();
  payroll::unemployment::ParStDs dialogo(prova.ambiente(), QStringLiteral("2024"), QString());
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (auto* scroll = modal->findChild<QScrollArea*>()) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
        << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
    expectNothingClipped(*host.viewOf(dialogo), modal);
    screenshot(modal, QStringLiteral("unemployment_parameters_dialog"));
    modal->close();
  });
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
  // In this dialog the close box does write, unlike in the yearly returns parameters, where the
  // same gesture leaves confermato() false. Keep the difference in mind when sharing code between
  // the two.
  EXPECT_TRUE(dialogo.scritto());
}

TEST_F(WindowFitTest, TheDm10TotalsReviewOpensWhole) {
  showMainWindow();
  returns::monthly::Totali_Elenco totali;
  // Six-figure amounts with decimals test the width of the boxes. The number 28765.43 stands at
  // index 5 of the row, and it is the one read back at the end.
  totali.Totali_DM10[0] = {0, 440, 0, 0, 123456.78, 28765.43, 0, 0, 12, 31, 0, 0, 0};
  totali.Totali_DM10[1] = {0, 0, 0, 520, 23456.7, 5432.1, 0, 0, 3, 9, 0, 0, 0};
  returns::monthly::VerDm10 dialogo(prova.ambiente(), totali);
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (auto* scroll = modal->findChild<QScrollArea*>()) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
        << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
    expectNothingClipped(*host.viewOf(dialogo), modal);
    screenshot(modal, QStringLiteral("returns_dm10_totals_review"));
    modal->close();  // its close box: nothing is stored
  });
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
  // An exact comparison of doubles is sound here because no arithmetic is expected: the value must
  // be the very one stored above. A rounding on the way through a text box would show as a
  // difference.
  EXPECT_EQ(totali.Totali_DM10[0][5], 28765.43);
  // Three blanks stand for a review in which no change was recorded, which is what closing without
  // storing must leave.
  EXPECT_EQ(totali.Totali_DM10_Variati, QStringLiteral("   "));
}

TEST_F(WindowFitTest, TheInpsDialogOfThe770OpensWholeWithItsThreePositions) {
  showMainWindow();
  returns::m770::Scansione_770 scansione;
  scansione.Valore_Lista = QStringLiteral("DELLA VALLE FIORENTINI MARIA ADDOLORATA");
  // All three positions are filled, so that the dialog has a number, an amount and a string of
  // twelve flags to show in each of them.
  for (int p = 0; p <= 2; ++p) {
    scansione.Elenco_Righe[p][1] = QStringLiteral("7000000001");
    scansione.Elenco_Righe[p][4] = QStringLiteral("1234567,50");
    scansione.Elenco_Righe[p][8] = QStringLiteral("110101111111");
  }
  returns::m770::InpsX770 dialogo(host, scansione);
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (auto* scroll = modal->findChild<QScrollArea*>()) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
        << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
    expectNothingClipped(*host.viewOf(dialogo), modal);
    screenshot(modal, QStringLiteral("returns_m770_inps_dialog"));
    modal->close();  // its close box: the rows stay as they were
  });
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
  EXPECT_EQ(scansione.Modo_Chiamata, 0);
}

TEST_F(WindowFitTest, TheAdditionalInformationDialogOpensWholeForEachCaller) {
  showMainWindow();
  struct Caso {
    int modo;
    const char* testo;
  };
  // The text handed over has a different shape for each caller, so every mode is paired with a
  // text of its own kind. The trace carries the mode's number, which also ends up in the picture's
  // name.
  for (const Caso& c : {Caso{returns::monthly::Cococo_Collaboratore, "1105   01/03/200931/03/20093372"},
                        Caso{returns::monthly::Cococo_Supplente, "426    01/03/200931/03/2009"},
                        Caso{returns::monthly::Cococo_Maternita_Dma, " 10    01/03/200910/03/2009"},
                        Caso{returns::monthly::Cococo_Periodo_V1, "03/2010  /  /      /  /    "},
                        Caso{returns::monthly::Cococo_Giorni_Lavorati, ""}}) {
    SCOPED_TRACE(c.modo);
    returns::monthly::Scambio_Dialogo_Cococo scambio{QStringLiteral("00000911-VERDI LUCA|1234-ARRETRATI"),
                                                     QString::fromLatin1(c.testo), 2009};
    scambio.Nome_Mese = QStringLiteral("MARZO");
    // One letter for each of the 31 days of March 2009. The month began on a Sunday, and the
    // letters N stand at days 8, 15, 22 and 29, the Sundays after it.
    scambio.Calendario_Dip = QStringLiteral("XXSSSSSNSSSSSSNSSSSSSNSSSSSSNSS");
    scambio.Settimana_Dip = QStringLiteral("PXXXXXX");
    // Builds the weekdays of the month, one digit a day, with Qt's numbering from 1 for Monday to
    // 7 for Sunday. March 2009 gives 7123456712 and so on up to 31 digits; the loop ends when
    // adding a day brings the date into April.
    for (QDate g(2009, 3, 1); g.month() == 3; g = g.addDays(1))
      scambio.Giorni_Settimana_Mese += QString::number(g.dayOfWeek());
    // Also one character a day, so it must have the same 31 as the calendar and the weekdays. A
    // change of month in this test means changing all three together.
    scambio.Festivi_Mese = QString(31, QLatin1Char('0'));
    returns::monthly::Cococo dialogo(prova.ambiente(), c.modo, scambio);
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      guiwin::settle();
      if (auto* scroll = modal->findChild<QScrollArea*>()) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
      }
      EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
          << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
      expectNothingClipped(*host.viewOf(dialogo), modal);
      screenshot(modal, QStringLiteral("returns_additional_information_%1").arg(c.modo));
      modal->close();
    });
    host.showModal(dialogo);
    EXPECT_TRUE(looked);
    EXPECT_FALSE(dialogo.confermato());
  }
}

TEST_F(WindowFitTest, TheSupplementaryPensionPeriodsDialogOpensWhole) {
  showMainWindow();
  // The second text holds five numbers, each right-aligned in ten characters and with a comma for
  // decimals: 100, 0, 50, 1,15 and 2,25. Removing a blank would shift the numbers after it into
  // the wrong columns.
  returns::dma::Int_Qua dialogo(prova.ambiente(),
                                {QStringLiteral("00000911-VERDI LUCA"),
                                 QStringLiteral("       100         0        50      1,15      2,25")});
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (auto* scroll = modal->findChild<QScrollArea*>()) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
        << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
    expectNothingClipped(*host.viewOf(dialogo), modal);
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("Integrazione Quadro E1 Previdenza Complementare"));
    screenshot(modal, QStringLiteral("returns_dma_supplementary_pension"));
    modal->close();  // its close box: no period
  });
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
  // The dialog was opened with periods to look at, and closing it by its close box must still give
  // back none as accepted.
  EXPECT_TRUE(dialogo.Periodi_Accettati().isEmpty());
}

TEST_F(WindowFitTest, ThePaymentSlipsDialogOpensWhole) {
  showMainWindow();
  // The first ten characters are followed by three amounts, each right-aligned in ten: 1500,25,
  // then 300, then 20,5. The blanks are part of the format.
  returns::dma::VersQZ2 dialogo(prova.ambiente(), QStringLiteral("0001201203   1500,25       300      20,5"));
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (auto* scroll = modal->findChild<QScrollArea*>()) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()))
        << modal->frameGeometry().width() << "x" << modal->frameGeometry().height();
    expectNothingClipped(*host.viewOf(dialogo), modal);
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("Inserimento/Variazione Distinte di Versamento"));
    screenshot(modal, QStringLiteral("returns_dma_payment_slips"));
    modal->close();  // its close box
  });
  // With no slip stored, closing may warn: answered with its default button.
  BoxAnswerer risposte;
  host.showModal(dialogo);
  EXPECT_TRUE(looked);
}

TEST_F(WindowFitTest, TheWithholdingLinksWindowFitsTheAreaWithoutScrolling) {
  showMainWindow();
  payroll::collegamenti::QVBISTBI& collegamenti = open<payroll::collegamenti::QVBISTBI>();
  ASSERT_TRUE(collegamenti.isLoaded());
  {
    SCOPED_TRACE("withholding links window");
    // The first measure is of the window as it opens; the second, after the file device is chosen,
    // includes a box that was not on view before.
    expectFitsWithoutScrolling(collegamenti);
  }
  screenshot(&window, QStringLiteral("withholding_links_window"));
  // The file device with its separator box open.
  collegamenti.dstampa(2).setValue(true);
  guiwin::settle();
  {
    SCOPED_TRACE("withholding links window, file");
    expectFitsWithoutScrolling(collegamenti);
  }
}

TEST_F(WindowFitTest, TheCentralPayrollWindowAndItsParametersDialogFitInBothModes) {
  short esito = 0;
  // Creates the tables the next statement writes to, so it must stay ahead of it. The result code
  // comes back through esito.
  payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(prova.ambiente(), esito);
  // The INSERT names no columns, so its values follow the order of the table's columns. A column
  // added to or moved in that table means changing this statement too.
  prova.ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_sti_cu_par_brondal VALUES (1, '0022', 'RM', 'A1B2', 'C:\\BRONDAL\\CU\\IMG\\', "
                     "'C:\\', 'DECRETO_SPESA_CEDOLINO_UNICO.RTF', ?)"),
      {QStringLiteral("  /  /    111111") + QString(14, QLatin1Char('0')) + QStringLiteral("  /  /    CO        COAP")});
  showMainWindow();
  for (const char* modo : {"A", "S"}) {
    SCOPED_TRACE(modo);
    auto& lista = open<payroll::cedolino_unico::QVSTGECU>(QString::fromLatin1(modo));
    ASSERT_TRUE(lista.isLoaded());
    expectFitsWithoutScrolling(lista);
    screenshot(&window, QStringLiteral("central_payroll_window_") + QString::fromLatin1(modo));
    bool looked = false;
    guiwin::onNextModal([&](QWidget* modal) {
      looked = true;
      guiwin::settle();
      // expectDialogFits() has already recorded the failure when it returns false; the title and
      // the picture of a dialog without a form would add nothing.
      if (!expectDialogFits(modal)) return;
      EXPECT_EQ(modal->windowTitle(), payroll::cedolino_unico::FrmParCU::Titolo);
      screenshot(modal, QStringLiteral("central_payroll_parameters_") + QString::fromLatin1(modo));
      modal->close();  // its close box: nothing written
    });
    guiwin::click(host.viewOf(lista)->widgetOf(lista.Altre_Sel4));
    EXPECT_TRUE(looked);
    // The window closes itself here through unload() instead of being closed by the host, and
    // lista must not be used after it.
    lista.unload();
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheAppointmentReferenceDialogFits) {
  showMainWindow();
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    guiwin::settle();
    if (!expectDialogFits(modal)) return;
    EXPECT_EQ(modal->windowTitle(), payroll::cedolino_unico::Var_Prot::Titolo);
    screenshot(modal, QStringLiteral("central_payroll_appointment_reference"));
    // Protocol and date are there: its close box closes it.
    modal->close();
  });
  // Fields divided by bars and padded to fixed widths, such as 4521 followed by two blanks. The 44
  // characters written out and the 85 blanks make a text of 129.
  const QString riferimento = QStringLiteral("|4521  |02/09/2024|K3|05/09/2024|30/09/2024|") + QString(85, QLatin1Char(' '));
  // mostra() builds and shows the dialog itself, so there is no dialog object in the test and no
  // showModal(). The handler is armed above because this call returns once the dialog has closed.
  payroll::cedolino_unico::Var_Prot::mostra(prova.ambiente(), QStringLiteral("ROSSI MARIO"), riferimento);
  EXPECT_TRUE(looked);
}

TEST_F(WindowFitTest, TheTfrDetailsWindowFitsTheAreaWithoutScrolling) {
  showMainWindow();
  payroll::tfr_details::SCSTGTFR& tfr = open<payroll::tfr_details::SCSTGTFR>();
  ASSERT_TRUE(tfr.isLoaded());
  {
    SCOPED_TRACE("TFR details window");
    expectFitsWithoutScrolling(tfr);
  }
  screenshot(&window, QStringLiteral("tfr_details_window"));
}

TEST_F(WindowFitTest, TheUtilityWindowsFitTheAreaWithoutScrolling) {
  showMainWindow();
  {
    SCOPED_TRACE("XML cleaner");
    tools::Ctrl_Xml& pulizia = open<tools::Ctrl_Xml>();
    expectFitsWithoutScrolling(pulizia);
    screenshot(&window, QStringLiteral("tools_xml_cleaner"));
  }
  {
    SCOPED_TRACE("IBAN calculator");
    tools::QVIBIBAN& iban = open<tools::QVIBIBAN>();
    expectFitsWithoutScrolling(iban);
    screenshot(&window, QStringLiteral("tools_iban"));
  }
  // The first two tools stay open underneath, while the SQL window is closed after each mode so
  // that its two pictures do not show one copy over the other.
  for (const char* modo : {"0", "1"}) {
    SCOPED_TRACE(modo);
    auto& comandi = open<tools::sql_commands::QVCMDSQL>(QString::fromLatin1(modo));
    expectFitsWithoutScrolling(comandi);
    screenshot(&window, QStringLiteral("tools_sql_commands_") + QString::fromLatin1(modo));
    host.closeForm(comandi);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheFundingLedgerFitsInBothModesAndEveryWorkKind) {
  showMainWindow();
  for (const char* modo : {"A", "S"}) {
    SCOPED_TRACE(modo);
    auto& fondi = open<payroll::cedolino_unico::QVSTFICU>(QString::fromLatin1(modo));
    ASSERT_TRUE(fondi.isLoaded());
    expectFitsWithoutScrolling(fondi);
    screenshot(&window, QStringLiteral("funding_ledger_") + QString::fromLatin1(modo));
    // The carry-over shows the new year, the file device its separator box.
    fondi.Scegli_Lavoro(3);
    // Both choices are made before the window is measured again, so the new year and the separator
    // box are on view together, the fullest layout of the two.
    fondi.dstampa(2).setValue(true);
    guiwin::settle();
    expectFitsWithoutScrolling(fondi);
    host.closeForm(fondi);
    guiwin::settle();
  }
}

// Declared ahead because the two tests that follow use it before its definition. Being outside the
// unnamed namespace it has external linkage, so another source file of the same program must not
// define a function with the same signature.
void expectSchoolsShownWhole(gui::FormView& view);

TEST_F(WindowFitTest, TheSidiStudentImportWindowFits) {
  showMainWindow();
  exchange::sidi_students::QVALIMPO& importa = open<exchange::sidi_students::QVALIMPO>();
  {
    SCOPED_TRACE("SIDI student import window");
    expectFitsWithoutScrolling(importa);
    expectSchoolsShownWhole(*host.viewOf(importa));
  }
  screenshot(&window, QStringLiteral("sidi_student_import_window"));
}

TEST_F(WindowFitTest, TheStudentExchangeWindowFits) {
  showMainWindow();
  exchange::students::QVALIMEX& scambio = open<exchange::students::QVALIMEX>();
  {
    SCOPED_TRACE("student exchange window, import layout");
    expectFitsWithoutScrolling(scambio);
    // The school box is checked in the import layout, before the switch; the export layout below
    // is checked for fit alone.
    expectSchoolsShownWhole(*host.viewOf(scambio));
  }
  scambio.Opz(1).setValue(true);
  guiwin::settle();
  {
    SCOPED_TRACE("student exchange window, export layout");
    expectFitsWithoutScrolling(scambio);
  }
  screenshot(&window, QStringLiteral("student_exchange_window"));
}

// The school box of the student and evaluation windows shows each of its entries whole, the school's
// code first.
void expectSchoolsShownWhole(gui::FormView& view) {
  // Found by the name of the control, which the widget carries as its object name. Renaming the
  // control in a form makes this search return null and the check fail.
  auto* combo = view.findChild<QComboBox*>(QStringLiteral("Scuola_Sel"));
  ASSERT_NE(combo, nullptr);
  // An empty box would pass the loop below without comparing anything, so at least one school is
  // required.
  ASSERT_GT(combo->count(), 0);
  // The style option is filled by hand because the combo box's own function for it is protected.
  // Whether the box is editable and whether it has a frame both affect the room the style gives to
  // the text, so they are copied from the real box.
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  // Asks the style for the part where the text is drawn. The whole width of the box would be too
  // generous, since the arrow button takes some of it: a box 220 wide with an arrow of 20 shows a
  // text of about 200.
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  for (int i = 0; i < combo->count(); ++i)
    EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(combo->itemText(i)))
        << combo->itemText(i).toStdString();
}

TEST_F(WindowFitTest, TheScrutinyExchangeWindowFitsInEachMode) {
  // A returned file and a register file waiting, so that the import modes list them.
  const QString cartella = exchange::sidi_students::Prepara_Cartella_Scambio(prova.ambiente()).nativa;
  for (const char* nome : {"/prova.scr", "/registro.txt"}) {
    // Opening for writing is enough to create the file, and it closes as f goes out of scope at
    // the end of each round. Both files stay empty, since they only need to be listed.
    QFile f(cartella + QString::fromLatin1(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  showMainWindow();
  for (const char* modo : {"E", "I", "S"}) {
    SCOPED_TRACE(modo);
    auto& scrutini = open<exchange::scrutiny::QVALIEVO>(QString::fromLatin1(modo));
    ASSERT_TRUE(scrutini.isLoaded());
    expectFitsWithoutScrolling(scrutini);
    // Mode S is left out of the school check and is still measured for fit. qstrcmp compares the
    // characters; comparing modo with "S" directly would compare addresses.
    if (qstrcmp(modo, "S") != 0) expectSchoolsShownWhole(*host.viewOf(scrutini));
    screenshot(&window, QStringLiteral("scrutiny_exchange_window_") + QString::fromLatin1(modo));
    host.closeForm(scrutini);
    guiwin::settle();
  }
}

TEST_F(WindowFitTest, TheFinalEvaluationsExportWindowFits) {
  showMainWindow();
  exchange::scrutiny::QVALEXVA& esporta = open<exchange::scrutiny::QVALEXVA>();
  {
    SCOPED_TRACE("final evaluations export window");
    expectFitsWithoutScrolling(esporta);
    // The school entries are checked apart from the general fit, because a combo box that cuts its
    // text can still lie wholly inside the window.
    expectSchoolsShownWhole(*host.viewOf(esporta));
  }
  screenshot(&window, QStringLiteral("final_evaluations_export_window"));
}

TEST_F(WindowFitTest, TheStaffExchangeWindowFits) {
  showMainWindow();
  exchange::staff::QVDIIMPO& scambio = open<exchange::staff::QVDIIMPO>();
  {
    SCOPED_TRACE("staff exchange window");
    expectFitsWithoutScrolling(scambio);
  }
  screenshot(&window, QStringLiteral("staff_exchange_window"));
}

TEST_F(WindowFitTest, TheSidiInventoryExportWindowAndItsParametersFit) {
  const QString file = shell::File_Ini_Condiviso(prova.ambiente());
  // Folder and school code are stored before the window opens, the folder with its closing slash.
  platform::ini::writeStrings(file, QStringLiteral("EXPORT INVENTARIO"),
                              {{QStringLiteral("Path_File_Export"), prova.cartella() + QStringLiteral("/sidi/")},
                               {QStringLiteral("Cod_Scu_Ut"), QStringLiteral("0001")}});
  showMainWindow();
  // The underscore is needed because export is a C++ keyword.
  exchange::inventory::QVMAEXIN& export_ = open<exchange::inventory::QVMAEXIN>();
  {
    SCOPED_TRACE("SIDI inventory export window");
    expectFitsWithoutScrolling(export_);
  }
  screenshot(&window, QStringLiteral("sidi_inventory_export_window"));
  bool looked = false;
  guiwin::onNextModal([&](QWidget* modal) {
    looked = true;
    auto* scroll = modal->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* view = dynamic_cast<gui::FormView*>(scroll->widget());
    ASSERT_NE(view, nullptr);
    guiwin::settle();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_TRUE(modal->screen()->availableGeometry().contains(modal->frameGeometry()));
    expectNothingClipped(*view, scroll->viewport());
    screenshot(modal, QStringLiteral("sidi_inventory_parameters_dialog"));
    modal->close();
  });
  guiwin::click(host.viewOf(export_)->widgetOf(export_.Altre_Sel4));
  EXPECT_TRUE(looked);
  // The export window has to stay open until the click has returned, since the button belongs to
  // it; after this line export_ is no longer usable.
  host.closeForm(export_);
  guiwin::settle();
}
