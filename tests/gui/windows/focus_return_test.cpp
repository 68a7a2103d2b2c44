// The window that closes hands the keyboard back to the one the person used before it, or, for a
// window a form's code opened (a print's preview), to the window that opened it; never to the
// windows by the order they were opened.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "support/sample_form.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using support::SampleForm;

class FocusReturnTest : public guiwin::FormOnScreen {
 protected:
  SampleForm* open() {
    auto owned = std::make_unique<SampleForm>(host);
    SampleForm* opened = owned.get();
    host.showForm(std::move(owned));
    guiwin::settle();
    return opened;
  }
  void use(SampleForm& form) {
    host.activateForm(form);
    guiwin::settle();
  }
  void TearDown() override {
    for (platform::Form* open : host.openForms())
      if (open != form) host.closeForm(*open);
    FormOnScreen::TearDown();
  }
  QWidget* frameOf(const platform::Form& of) const {
    gui::FormView* shown = host.viewOf(of);
    for (QWidget* w = shown; w != nullptr; w = w->parentWidget())
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    return nullptr;
  }
  QWidget* activeFrame() const { return window.mdiArea()->activeSubWindow(); }
};

TEST_F(FocusReturnTest, ClosingAWindowActivatesTheOneUsedBeforeIt) {
  SampleForm* second = open();
  SampleForm* third = open();
  use(*second);
  use(*third);
  form->log.clear();
  second->log.clear();
  host.closeForm(*third);
  guiwin::settle();
  EXPECT_EQ(activeFrame(), frameOf(*second));
  EXPECT_EQ(host.activeView(), host.viewOf(*second));
  EXPECT_TRUE(second->log.contains("Activate")) << second->log.join(' ').toStdString();
  EXPECT_FALSE(form->log.contains("Activate")) << "the first window opened took the keyboard";
  // Its keys are its own again: Alt+F closes it and only it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  guiwin::settle();
  EXPECT_FALSE(second->isLoaded());
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(activeFrame(), frameOf(*form));
}

TEST_F(FocusReturnTest, APreviewGivesTheKeyboardBackToTheWindowThatOpenedIt) {
  SampleForm* asking = open();
  SampleForm* preview = nullptr;
  asking->CmdOk.onClick = [this, &preview] { preview = open(); };
  guiwin::click(host.viewOf(*asking)->widgetOf(asking->CmdOk));
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(activeFrame(), frameOf(*preview));
  // The person looks at another window, then back at the preview, and closes it.
  use(*form);
  use(*preview);
  form->log.clear();
  host.closeForm(*preview);
  guiwin::settle();
  EXPECT_EQ(activeFrame(), frameOf(*asking));
  EXPECT_FALSE(form->log.contains("Activate"));
}

TEST_F(FocusReturnTest, AWindowClosedBehindTheActiveOneChangesNothing) {
  SampleForm* second = open();
  SampleForm* third = open();
  use(*third);
  host.closeForm(*second);
  guiwin::settle();
  EXPECT_EQ(activeFrame(), frameOf(*third));
}

}  // namespace
