// A date field refusing an impossible typed date, as the person meets it in the Qt host.

#include "gui_test_helpers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
namespace date_refusal_test {

using guitest::widgetOf;

using DateRefusalTest = guitest::SampleFormTest;

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int shown = 0;
};

// Answers "OK" to the message box that comes next, noting what it showed.
void answerNextBox(SeenBox& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    ++seen.shown;
    box->buttons().first()->click();
  });
}

TEST_F(DateRefusalTest, TheFocusStaysInTheFieldAndTheClickIsStopped) {
  auto* date = widgetOf<QLineEdit>(*view, form->Da_Data);
  auto* ok = widgetOf<QPushButton>(*view, form->CmdOk);
  guitest::focusByMouse(date);
  date->setCursorPosition(0);
  guitest::typeText(date, "31022024");
  ASSERT_EQ(form->Da_Data.text(), "31/02/2024");

  SeenBox seen;
  answerNextBox(seen);
  guitest::focusByMouse(ok);
  ok->click();
  // The window gets its activation back from the window system once the message box has gone.
  EXPECT_EQ(date->window()->focusWidget(), date);
  guitest::activate(view);
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.text, "Data non valida");
  EXPECT_EQ(seen.title, form->caption());
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(form->focused(), &form->Da_Data);
  EXPECT_TRUE(date->hasFocus());
  EXPECT_FALSE(form->log.contains("Click:CmdOk")) << form->log.join(' ').toStdString();

  // A real day lets the person go on.
  ASSERT_TRUE(form->Da_Data.edit("28/02/2024"));
  guitest::focusByMouse(ok);
  ok->click();
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(form->focused(), &form->CmdOk);
  EXPECT_TRUE(form->log.contains("Click:CmdOk"));
}

// A real day typed short is shown whole in the field once the person leaves it, and the button's
// Click reads it so.
TEST_F(DateRefusalTest, AShortDateIsShownWholeWhenTheFieldIsLeft) {
  auto* date = widgetOf<QLineEdit>(*view, form->Da_Data);
  auto* ok = widgetOf<QPushButton>(*view, form->CmdOk);
  guitest::focusByMouse(date);
  date->setCursorPosition(0);
  guitest::typeText(date, "010224");
  ASSERT_EQ(form->Da_Data.text(), "01/02/24  ");
  guitest::focusByMouse(ok);
  ok->click();
  EXPECT_EQ(form->Da_Data.text(), "01/02/2024");
  EXPECT_EQ(date->displayText(), "01/02/2024");
  EXPECT_TRUE(form->log.contains("Click:CmdOk")) << form->log.join(' ').toStdString();
}

}  // namespace date_refusal_test
}  // namespace
