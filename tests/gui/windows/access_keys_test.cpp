// Alt and a letter inside the main window: the active window's own buttons first, the menu bar's
// only when that window has none for the letter, never a window behind.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "support/sample_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

using support::SampleForm;

class AccessKeysTest : public guiwin::FormOnScreen {
 protected:
  void SetUp() override {
    personale = window.addMenu(QStringLiteral("&PERSONALE"));
    personale->addAction(QStringLiteral("&Stampe Parametriche da Personale"));
    window.addMenu(QStringLiteral("&FINE"));
    FormOnScreen::SetUp();
    if (HasFatalFailure()) return;
    // A second window over the first, the one the person works in.
    auto owned = std::make_unique<SampleForm>(host);
    front = owned.get();
    host.showForm(std::move(owned));
    guiwin::settle();
    ASSERT_EQ(host.activeView(), host.viewOf(*front));
    form->Cod_In.setText(QStringLiteral("ROSSI"));
    form->log.clear();
    front->log.clear();
  }
  void TearDown() override {
    if (front != nullptr && front->isLoaded()) host.closeForm(*front);
    FormOnScreen::TearDown();
  }

  void altAnd(Qt::Key letter) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, letter, Qt::AltModifier);
    guiwin::settle();
  }

  QMenu* personale = nullptr;
  SampleForm* front = nullptr;
};

TEST_F(AccessKeysTest, TheActiveWindowsButtonComesBeforeTheMenuBar) {
  // "&OK": the menu bar has no O; "&Fine": the menu bar's "&FINE" waits.
  altAnd(Qt::Key_O);
  EXPECT_EQ(front->log.count("Click:CmdOk"), 1);
  EXPECT_EQ(form->log.count("Click:CmdOk"), 0);
  altAnd(Qt::Key_F);
  EXPECT_FALSE(front->isLoaded());
  EXPECT_TRUE(form->isLoaded()) << "the window behind closed";
  EXPECT_EQ(form->Cod_In.text(), QStringLiteral("ROSSI"));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu bar took the key";
}

TEST_F(AccessKeysTest, ALetterNoButtonHasGoesToTheMenuBar) {
  altAnd(Qt::Key_P);
  EXPECT_EQ(QApplication::activePopupWidget(), personale);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  guiwin::settle();
  EXPECT_TRUE(front->isLoaded());
  EXPECT_TRUE(front->log.filter("Click:").isEmpty());
}

TEST_F(AccessKeysTest, ADisabledButtonLeavesTheLetterToTheMenuBar) {
  front->CmdExit.setEnabled(false);
  altAnd(Qt::Key_F);
  EXPECT_TRUE(front->isLoaded());
  EXPECT_TRUE(form->isLoaded());
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  guiwin::settle();
}

}  // namespace
