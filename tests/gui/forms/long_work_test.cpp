/*
 * Checks what the host lets through while a WorkScope is alive: clicks and keys are dropped, while
 * timers, message boxes and the progress display go on working. The scope's lifetime is the
 * switch, so the tests use inner blocks to compare the state during the work with the state after
 * it. Input is sent to a plain panel outside the main window, so the hold must cover other windows
 * too.
 */
#include "gui_test_helpers.h"

#include "gui/main_window.h"
#include "gui/qt_host.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the panel goes first, taking its button and edit with
// it, and the host goes before the main window it points to. The panel is activated after the main
// window is shown, so that it receives the keys.
class LongWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    auto* layout = new QVBoxLayout(&panel);
    button = new QPushButton("Vai", &panel);
    edit = new QLineEdit(&panel);
    layout->addWidget(button);
    layout->addWidget(edit);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    window.show();
    guitest::activate(&panel);
    edit->setFocus();
  }

  gui::MainWindow window;
  gui::QtHost host;
  QWidget panel;
  QPushButton* button = nullptr;
  QLineEdit* edit = nullptr;
  int clicks = 0;
};

TEST_F(LongWorkTest, InputIsHeldBackUntilTheWorkEnds) {
  {
    platform::WorkScope work(host, "Stampa in corso");
    guitest::clickWithMouse(button);
    guitest::typeText(edit, "abc");
    host.doEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "");

    { platform::WorkScope inner(host, "Sotto-elaborazione"); }  // scopes nest
    // The inner scope has ended, but the outer one still holds the input back.
    guitest::typeText(edit, "x");
    EXPECT_EQ(edit->text(), "");
  }
  // Exactly one click and "abc" arrive now: what was sent during the work was thrown away, not
  // saved up.
  guitest::clickWithMouse(button);
  guitest::typeText(edit, "abc");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(edit->text(), "abc");
}

TEST_F(LongWorkTest, WindowsKeepPaintingAndTimersRun) {
  platform::WorkScope work(host, "Elaborazione");
  bool fired = false;
  QTimer::singleShot(0, [&fired] { fired = true; });
  host.doEvents();
  EXPECT_TRUE(fired);
}

TEST_F(LongWorkTest, AQuestionOfTheWorkStillTakesItsAnswer) {
  platform::WorkScope work(host, "Stampa in corso");
  // Queued before messageBox, which blocks until it is answered.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    guitest::clickWithMouse(box->button(QMessageBox::No));
  });
  QTimer::singleShot(5000, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the question took no answer";
      // Yes differs from the expected No, so a forced end cannot pass for the real answer.
      box->done(QMessageBox::Yes);
    }
  });
  EXPECT_EQ(host.messageBox("Stampare il dipendente?", platform::mb::YesNo), platform::mb::No);
  guitest::clickWithMouse(button);
  EXPECT_EQ(clicks, 0);
}

TEST_F(LongWorkTest, ProgressShowsInTheStatusBar) {
  EXPECT_FALSE(window.progressBar()->isVisible());
  {
    platform::WorkScope work(host, "Stampa in corso");
    EXPECT_TRUE(window.progressBar()->isVisible());
    EXPECT_EQ(window.progressLabel()->text(), "Stampa in corso");
    host.progress(3, 10, "Dipendente: ROSSI");
    EXPECT_EQ(window.progressBar()->maximum(), 10);
    EXPECT_EQ(window.progressBar()->value(), 3);
    EXPECT_EQ(window.progressLabel()->text(), "Dipendente: ROSSI");
    EXPECT_TRUE(host.isWorking());
  }
  EXPECT_FALSE(host.isWorking());
  EXPECT_FALSE(window.progressBar()->isVisible());
}

TEST(LongWorkWithoutMainWindowTest, ProgressHasAWindowOfItsOwn) {
  gui::QtHost host;
  {
    platform::WorkScope work(host, "Elaborazione");
    // With no text given, the caption of the scope stays on the label.
    host.progress(1, 4);
    QWidget* progress = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->findChild<QProgressBar*>() != nullptr) progress = widget;
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->findChild<QLabel*>()->text(), "Elaborazione");
    EXPECT_EQ(progress->findChild<QProgressBar*>()->value(), 1);
  }
  EXPECT_FALSE(host.isWorking());
}

}  // namespace
