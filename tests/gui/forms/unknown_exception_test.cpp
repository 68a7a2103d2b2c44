#include "gui_test_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "shell/fine_programma.h"
#include "support/sample_form.h"

#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

using guitest::widgetOf;

// The Qt host with its message boxes counted instead of shown.
class CountingHost : public gui::QtHost {
 public:
  int messageBox(const QString& text, int, const QString&) override {
    ++messages[text];
    return platform::mb::Ok;
  }
  std::map<QString, int> messages;
};

// A kind of exception no layer of the program knows.
struct Unknown {};

// A form whose close can throw as well.
class ThrowingForm : public support::SampleForm {
 public:
  using SampleForm::SampleForm;
  std::function<void()> onClose;

 protected:
  void onQueryUnload(bool& cancel, platform::UnloadMode mode) override {
    if (onClose) onClose();
    SampleForm::onQueryUnload(cancel, mode);
  }
};

class UnknownExceptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    window.show();
    auto owned = std::make_unique<ThrowingForm>(host);
    form = owned.get();
    host.showForm(std::move(owned));
    view = host.viewOf(*form);
    ASSERT_NE(view, nullptr);
    guitest::activate(view);
  }
  void TearDown() override {
    form->onClose = nullptr;
    host.closeAllForms();
  }
  int boxes() const {
    int n = 0;
    for (const auto& [text, times] : host.messages) n += times;
    return n;
  }

  gui::MainWindow window;
  CountingHost host;
  ThrowingForm* form = nullptr;
  gui::FormView* view = nullptr;
};

// Clicked through the window, a button whose code ends with an exception of a kind the windows do
// not know: the action ends there, the program and its windows go on.
TEST_F(UnknownExceptionTest, AButtonThatThrowsAnUnknownKindEndsOnlyItsAction) {
  struct Case {
    const char* name;
    std::function<void()> thrower;
    bool handler;          // the program has installed its handler
    int genericBoxes;      // generic error boxes shown
  };
  const std::vector<Case> cases = {
      {"end of the program, already told", [] { throw shell::Fine_Programma(); }, true, 0},
      {"unknown kind", [] { throw Unknown(); }, true, 1},
      {"unknown kind, no handler", [] { throw Unknown(); }, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    int handled = 0;
    if (c.handler) {
      host.setUnknownExceptionHandler([&handled](std::exception_ptr e) {
        ++handled;
        return shell::E_Fine_Programma(e);
      });
    } else {
      host.setUnknownExceptionHandler(nullptr);
    }
    form->CmdOk.onClick = c.thrower;
    auto* ok = widgetOf<QPushButton>(*view, form->CmdOk);
    ASSERT_NE(ok, nullptr);
    guitest::focusByMouse(ok);
    ok->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, c.handler ? 1 : 0);
    EXPECT_EQ(boxes(), c.genericBoxes);
    for (const auto& [text, times] : host.messages)
      EXPECT_TRUE(text.startsWith(QStringLiteral("Si è verificato un errore imprevisto"))) << text.toStdString();
    // The window is still there and answers.
    ASSERT_EQ(host.viewOf(*form), view);
    form->CmdOk.onClick = [this] { form->log << QStringLiteral("again"); };
    form->log.clear();
    ok->click();
    EXPECT_EQ(form->log, QStringList{QStringLiteral("again")});
  }
}

// The same from the window's close box: the window stays, nothing else is lost.
TEST_F(UnknownExceptionTest, ACloseThatThrowsAnUnknownKindLeavesTheWindowOpen) {
  int handled = 0;
  host.setUnknownExceptionHandler([&handled](std::exception_ptr e) {
    ++handled;
    return shell::E_Fine_Programma(e);
  });
  form->onClose = [] { throw shell::Fine_Programma(); };
  QWidget* frame = view;
  while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr) frame = frame->parentWidget();
  ASSERT_NE(frame, nullptr);
  frame->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(host.openForms().size(), 1u);
}

TEST(FineProgrammaTest, OnlyTheEndOfTheProgramIsRecognised) {
  const auto of = [](auto thrower) {
    try {
      thrower();
    } catch (...) {
      return std::current_exception();
    }
    return std::exception_ptr();
  };
  EXPECT_TRUE(shell::E_Fine_Programma(of([] { throw shell::Fine_Programma(3); })));
  EXPECT_FALSE(shell::E_Fine_Programma(of([] { throw Unknown(); })));
  EXPECT_FALSE(shell::E_Fine_Programma(of([] { throw std::runtime_error("x"); })));
  EXPECT_FALSE(shell::E_Fine_Programma(std::exception_ptr()));
}

}  // namespace
