// The keys on the real widgets: a group of options is one Tab stop and the arrows choose in it, a
// combo box's list tells which item is chosen, and Escape closes every dialog as its cancel button
// does.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "platform/forms/form.h"
#include "support/sample_form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using support::SampleForm;

class KeyboardRulesTest : public guiwin::FormOnScreen {
 protected:
  void SetUp() override {
    FormOnScreen::SetUp();
    if (HasFatalFailure()) return;
    guiwin::settle();
  }
  QWidget* widget(const platform::Control& control) const { return view->widgetOf(control); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
    guiwin::settle();
  }
};

TEST_F(KeyboardRulesTest, AGroupOfOptionsIsOneTabStopEnteredAtItsChosenOption) {
  ASSERT_TRUE(form->Tp_st(2).value());
  ASSERT_TRUE(form->Cod_In.focus());
  guiwin::settle();
  std::vector<QWidget*> stops;
  for (int i = 0; i < 40; ++i) {
    press(Qt::Key_Tab);
    if (QApplication::focusWidget() == widget(form->Cod_In)) break;
    stops.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(std::count(stops.begin(), stops.end(), widget(form->Tp_st(2))), 1);
  EXPECT_EQ(std::count(stops.begin(), stops.end(), widget(form->Tp_st(0))), 0);
  EXPECT_EQ(std::count(stops.begin(), stops.end(), widget(form->Tp_st(1))), 0);
  // Shift+Tab too, and out of the group at once.
  ASSERT_TRUE(form->Sospesi.focus());
  guiwin::settle();
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), widget(form->Tp_st(2)));
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(form->focused(), &form->Tp_st(1));
  EXPECT_NE(form->focused(), &form->Tp_st(0));
}

TEST_F(KeyboardRulesTest, TheArrowsChooseRoundTheGroup) {
  ASSERT_TRUE(form->Tp_st(2).focus());
  guiwin::settle();
  form->log.clear();
  press(Qt::Key_Down);
  EXPECT_TRUE(form->Tp_st(0).value());
  EXPECT_FALSE(form->Tp_st(2).value());
  EXPECT_EQ(QApplication::focusWidget(), widget(form->Tp_st(0)));
  EXPECT_TRUE(static_cast<QRadioButton*>(widget(form->Tp_st(0)))->isChecked());
  EXPECT_TRUE(form->log.contains("Click:Tp_st(0)")) << form->log.join(' ').toStdString();
  press(Qt::Key_Up);
  press(Qt::Key_Left);
  EXPECT_TRUE(form->Tp_st(1).value());
  EXPECT_EQ(QApplication::focusWidget(), widget(form->Tp_st(1)));
  press(Qt::Key_Right);
  EXPECT_TRUE(form->Tp_st(2).value());
  // Tab enters the group where it now stands.
  ASSERT_TRUE(form->Sospesi.focus());
  guiwin::settle();
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), widget(form->Tp_st(2)));
}

TEST_F(KeyboardRulesTest, TheItemsOfAComboBoxsListTellWhichIsChosen) {
  auto* combo = qobject_cast<QComboBox*>(widget(form->Sesso_Sel));
  ASSERT_NE(combo, nullptr);
  const auto selectedRows = [combo] {
    std::vector<int> rows;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
    QAccessibleTableInterface* table = list != nullptr ? list->tableInterface() : nullptr;
    if (table == nullptr) return std::vector<int>{-1};
    for (int row = 0; row < table->rowCount(); ++row) {
      QAccessibleInterface* cell = table->cellAt(row, 0);
      if (cell != nullptr && cell->state().selected) rows.push_back(row);
    }
    return rows;
  };
  form->Sesso_Sel.choose(2);  // by the code
  guiwin::settle();
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
  ASSERT_TRUE(form->Sesso_Sel.focus());
  guiwin::settle();
  press(Qt::Key_Up);  // by the person
  EXPECT_EQ(form->Sesso_Sel.listIndex(), 1);
  EXPECT_EQ(selectedRows(), std::vector<int>{1});
}

// Counts the focus events a widget receives.
class FocusCounter : public QObject {
 public:
  explicit FocusCounter(QWidget* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++count;
    return false;
  }
};

// At both ends of the Tab round the focus goes from control to control, never through the window
// around them (a screen reader hears of each focus change), and the tree marks the control, not the
// window, focused.
TEST_F(KeyboardRulesTest, AtBothEndsOfTheTabRoundTheFocusNeverPassesTheWindow) {
  QWidget* frame = widget(form->Cod_In);
  while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr) frame = frame->parentWidget();
  ASSERT_NE(frame, nullptr);
  FocusCounter onTheWindow(frame);
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    // From the last stop round to the first, or from the first back to the last.
    platform::Control& from = backwards ? static_cast<platform::Control&>(form->Cod_In) : form->CmdExit;
    ASSERT_TRUE(from.focus());
    guiwin::settle();
    press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_NE(form->focused(), nullptr);
    EXPECT_NE(form->focused(), &from);
    EXPECT_EQ(QApplication::focusWidget(), widget(*form->focused()));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frame);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->state().focused) << "the window is marked focused with its control";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget(*form->focused()))->state().focused);
  }
  EXPECT_EQ(onTheWindow.count, 0);
}

// Qt completes what is typed into an editable combo box as the box loses the focus: Tab still goes on
// to the next control, the item typed is chosen, and the box's LostFocus fires once.
TEST_F(KeyboardRulesTest, TabLeavesAnEditableComboBoxWithTheItemTyped) {
  ASSERT_TRUE(form->Scuola_Sel.focus());
  guiwin::settle();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0002 - Plesso Verdi"));
  guiwin::settle();
  form->log.clear();
  press(Qt::Key_Tab);
  ASSERT_NE(form->focused(), nullptr);
  EXPECT_NE(form->focused(), &form->Scuola_Sel) << form->log.join(' ').toStdString();
  EXPECT_EQ(QApplication::focusWidget(), widget(*form->focused()));
  EXPECT_EQ(form->Scuola_Sel.listIndex(), 1);
  EXPECT_EQ(form->log.count("LostFocus:Scuola_Sel"), 1) << form->log.join(' ').toStdString();
}

// A dialog of the suite, shown modally.
class Dialog : public platform::Form {
 public:
  explicit Dialog(platform::Host& host) : Form(host, QStringLiteral("Dlg"), QStringLiteral("Lunghezze")) {
    Ok.onClick = [this] { clicked << QStringLiteral("Ok"); };
    // Only digits, as the boxes of the print widths take them: the filter never holds Escape.
    Campo.onKeyPress = [](int& key) {
      if (key < '0' || key > '9') key = 0;
    };
    Annulla.onClick = [this] {
      clicked << QStringLiteral("Annulla");
      unload();
    };
  }
  platform::TextBox& Campo =
      add<platform::TextBox>({.name = QStringLiteral("Campo"), .label = QStringLiteral("Campo")});
  platform::Button& Ok =
      add<platform::Button>({.name = QStringLiteral("Ok"), .caption = QStringLiteral("&Ok")});
  platform::Button& Annulla =
      add<platform::Button>({.name = QStringLiteral("Annulla"), .caption = QStringLiteral("&Annulla")});
  QStringList clicked;
  std::optional<platform::UnloadMode> closedAs;

 protected:
  void onQueryUnload(bool&, platform::UnloadMode mode) override { closedAs = mode; }
};

TEST_F(KeyboardRulesTest, EscapeClosesEveryDialogAsItsCancelButtonDoes) {
  struct Case {
    const char* what;
    bool withAnnulla;
    QStringList clicked;
    platform::UnloadMode closedAs;
  };
  for (const Case& c :
       {Case{"its Annulla", true, {"Annulla"}, platform::UnloadMode::Code},
        Case{"no cancel button: as its close box", false, {}, platform::UnloadMode::ControlMenu}}) {
    SCOPED_TRACE(c.what);
    Dialog dialog(host);
    if (!c.withAnnulla) dialog.Annulla.setCaption(QStringLiteral("&Chiudi"));
    guiwin::onNextModal([](QWidget*) { guiwin::key(Qt::Key_Escape); });
    host.showModal(dialog);
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(dialog.clicked, c.clicked);
    EXPECT_EQ(dialog.closedAs, c.closedAs);
  }
}

}  // namespace
