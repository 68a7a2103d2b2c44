/*
 * Plays a person's keys and mouse on the widgets of a shown sample form and checks that the form's
 * controls and its event log follow. Input enters at the Qt widget, reaches the control behind it,
 * and the form's handlers log it or change the text, which must then show in the widget. The
 * fixture tests share form, view, window and host, and several compare the whole log, so they need
 * it empty when the test body starts. The modal test builds its own host and form, because showing
 * that form blocks until it closes.
 */
#include "gui_test_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "support/sample_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using gui::FormView;
using guitest::widgetOf;
using support::SampleForm;

using InteractionTest = guitest::SampleFormTest;

// A key logs KeyDown, then KeyPress, then Change if the text changed. The '|' logs a KeyPress
// (124) but no Change, so it is filtered out, and letters are stored in upper case: "ro|s" ends as
// "ROS".
TEST_F(InteractionTest, TypedKeysGoThroughKeyPress) {
  auto* edit = widgetOf<QLineEdit>(*view, form->Cod_In);
  ASSERT_TRUE(edit->hasFocus());
  guitest::typeText(edit, "ro|s");
  EXPECT_EQ(edit->text(), "ROS");
  EXPECT_EQ(form->Cod_In.text(), "ROS");
  // KeyDown sees the key (R is 82), KeyPress the character (r is 114).
  EXPECT_EQ(form->log,
            (QStringList{"KeyDown:Cod_In:82:0", "KeyPress:Cod_In:114", "Change:Cod_In", "KeyDown:Cod_In:79:0",
                         "KeyPress:Cod_In:111", "Change:Cod_In", "KeyPress:Cod_In:124", "KeyDown:Cod_In:83:0",
                         "KeyPress:Cod_In:115", "Change:Cod_In"}));
  guitest::typeKey(edit, Qt::Key_Backspace, "\b");
  EXPECT_EQ(form->Cod_In.text(), "RO");
}

TEST_F(InteractionTest, KeyDownReachesTheModel) {
  auto* edit = widgetOf<QLineEdit>(*view, form->Cod_In);
  // F6 carries no text, so KeyDown is logged with no KeyPress after it: 117 is the key's Windows
  // virtual-key code, 1 the Shift state.
  QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::ShiftModifier);
  QApplication::sendEvent(edit, &f6);
  EXPECT_EQ(form->log, (QStringList{"KeyDown:Cod_In:117:1"}));
}

TEST_F(InteractionTest, TheDateFieldTakesDigitsAndItsKeyFilter) {
  auto* date = widgetOf<QLineEdit>(*view, form->Da_Data);
  guitest::focusByMouse(date);
  ASSERT_EQ(form->focused(), &form->Da_Data);
  // The click may leave the cursor anywhere in the mask, so it is put at the start. The eight
  // digits then fill 15, 03 and 2024, stepping over the slashes.
  date->setCursorPosition(0);
  guitest::typeText(date, "15032024");
  EXPECT_EQ(date->displayText(), "15/03/2024");
  EXPECT_EQ(form->Da_Data.text(), "15/03/2024");
  // The mask takes digits only, so the letter itself cannot enter; the new date comes from the
  // form's handling of the key and must reach both model and widget.
  guitest::typeText(date, "d");
  EXPECT_EQ(form->Da_Data.text(), "01/02/2024");
  EXPECT_EQ(date->displayText(), "01/02/2024");
}

TEST_F(InteractionTest, ClicksOnBoxesOptionsAndButtonsReachTheModel) {
  auto* sospesi = widgetOf<QCheckBox>(*view, form->Sospesi);
  // click() does not move the focus as a real click would, so the focus is moved first; the focus
  // events checked below depend on it.
  guitest::focusByMouse(sospesi);
  sospesi->click();
  EXPECT_EQ(form->Sospesi.value(), 1);
  EXPECT_TRUE(sospesi->isChecked());

  auto* doc = widgetOf<QRadioButton>(*view, form->Tp_st(0));
  guitest::focusByMouse(doc);
  doc->click();
  EXPECT_TRUE(form->Tp_st(0).value());
  EXPECT_FALSE(form->Tp_st(2).value());
  EXPECT_FALSE(widgetOf<QRadioButton>(*view, form->Tp_st(2))->isChecked());
  // Clicking the option that is on keeps it on.
  doc->click();
  EXPECT_TRUE(doc->isChecked());
  EXPECT_TRUE(form->Tp_st(0).value());

  auto* ok = widgetOf<QPushButton>(*view, form->CmdOk);
  guitest::focusByMouse(ok);
  ok->click();
  // Handlers may count on this order: the old control loses the focus, the button gains it, and
  // only then does the click arrive.
  EXPECT_EQ(form->log.mid(form->log.size() - 3),
            (QStringList{"LostFocus:Tp_st(0)", "GotFocus:CmdOk", "Click:CmdOk"}));
  // Two, because clicking the option that was already on is reported as well, though its value
  // stays the same.
  EXPECT_EQ(form->log.count("Click:Tp_st(0)"), 2);
}

TEST_F(InteractionTest, AClickOnAFieldsLabelReachesTheModel) {
  QStringList clicks;
  form->Cod_In.onLabelClick = [&] { clicks << QStringLiteral("LabelClick:Cod_In"); };
  QLabel* label = view->labelOf(form->Cod_In);
  ASSERT_NE(label, nullptr);
  QWidget* note = view->widgetOf(form->Note);
  ASSERT_NE(note, nullptr);
  // The focus leaves Cod_In first, so that a label passing the focus on to its own field would be
  // noticed below.
  guitest::focusByMouse(note);
  ASSERT_EQ(form->focused(), &form->Note);
  guitest::clickWithMouse(label);
  EXPECT_EQ(clicks, QStringList{QStringLiteral("LabelClick:Cod_In")});
  // The label takes no focus: the field that had it keeps it.
  EXPECT_EQ(form->focused(), &form->Note);
  // A label without a handler, or beside a disabled field, does nothing.
  guitest::clickWithMouse(view->labelOf(form->Da_Data));
  form->Cod_In.setEnabled(false);
  guitest::clickWithMouse(label);
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InteractionTest, ChoicesInListsReachTheModel) {
  auto* sesso = widgetOf<QComboBox>(*view, form->Sesso_Sel);
  guitest::focusByMouse(sesso);
  // Showing nothing, the list shows its blank first item: Up has nowhere to go, Down goes past it.
  guitest::typeKey(sesso, Qt::Key_Up, {});
  EXPECT_EQ(form->Sesso_Sel.listIndex(), -1);
  guitest::typeKey(sesso, Qt::Key_Down, {});
  EXPECT_EQ(form->Sesso_Sel.listIndex(), sesso->currentIndex());
  EXPECT_EQ(form->Sesso_Sel.listIndex(), 1);
  EXPECT_EQ(form->Sesso_Sel.text(), "M");
  // Down goes to 2 and Up back to 1; with the first move that makes three Clicks, and the Up that
  // went nowhere adds none.
  guitest::typeKey(sesso, Qt::Key_Down, {});
  guitest::typeKey(sesso, Qt::Key_Up, {});
  EXPECT_EQ(form->Sesso_Sel.listIndex(), sesso->currentIndex());
  EXPECT_EQ(form->Sesso_Sel.text(), "M");
  EXPECT_EQ(form->log.count("Click:Sesso_Sel"), 3);

  auto* ordine = widgetOf<QListWidget>(*view, form->Ordine);
  guitest::focusByMouse(ordine);
  ordine->setCurrentRow(2);
  EXPECT_EQ(form->Ordine.listIndex(), 2);

  auto* campi = widgetOf<QListWidget>(*view, form->Campi);
  guitest::focusByMouse(campi);
  campi->item(1)->setSelected(true);
  campi->item(3)->setSelected(true);
  campi->item(1)->setSelected(false);
  EXPECT_FALSE(form->Campi.selected(1));
  EXPECT_TRUE(form->Campi.selected(3));
  EXPECT_EQ(form->Campi.selectedCount(), 1);

  auto* scuola = widgetOf<QComboBox>(*view, form->Scuola_Sel);
  guitest::focusByMouse(scuola);
  // The key goes to whichever widget holds the focus after the click, so the test need not know
  // whether that is the combo box or its inner edit.
  guitest::typeText(QApplication::focusWidget(), "x");
  EXPECT_EQ(form->Scuola_Sel.text(), scuola->currentText());
  EXPECT_TRUE(form->Scuola_Sel.text().endsWith('X') || form->Scuola_Sel.text().endsWith('x'));
  EXPECT_GE(form->log.count("Change:Scuola_Sel"), 1);
}

// The mouse on a line of a list, as the window system delivers it: press and release, and for a
// double click the double-click event and its release after them.
void mouseOnLine(QListWidget* list, int row, bool twice = false) {
  // An item view takes its mouse events through the viewport, and visualItemRect answers in
  // viewport coordinates, so both must use the same widget. The row must exist, since its item
  // gives the point.
  QWidget* area = list->viewport();
  const QPointF at = QRectF(list->visualItemRect(list->item(row))).center();
  const QPointF global = area->mapToGlobal(at);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    // The last button argument but one is the set still held after the event, hence none on a
    // release. sendEvent delivers at once, so a local event is enough.
    QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!twice) return;
  // Qt sends a double click in place of the second press. The first pair has already made the
  // Click, so this one should add only the DblClick.
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Every click on a line is the list's Click, on the line already chosen too; a click that moves the
// chosen line is one Click, a double click the Click and then the DblClick, each arrow key one Click.
TEST_F(InteractionTest, EveryClickOnALineOfAListIsItsClick) {
  auto* ordine = widgetOf<QListWidget>(*view, form->Ordine);
  guitest::focusByMouse(ordine);
  ASSERT_EQ(form->focused(), &form->Ordine);
  const QStringList click{QStringLiteral("Click:Ordine")};
  const QStringList doubleClick{QStringLiteral("Click:Ordine"), QStringLiteral("DblClick:Ordine")};
  struct Step {
    const char* what;
    int row;
    bool twice;
    QStringList events;
  };
  // The steps run in order on one list and build on each other: the first leaves row 1 chosen,
  // which the next three need, and the fifth moves on from there to row 2.
  const Step steps[] = {
      {"a click on another line", 1, false, click},
      {"a click on the chosen line", 1, false, click},
      {"another click on the chosen line", 1, false, click},
      {"a double click on the chosen line", 1, true, doubleClick},
      {"a double click on another line", 2, true, doubleClick},
      {"a click on the first line", 0, false, click},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    form->log.clear();
    mouseOnLine(ordine, step.row, step.twice);
    EXPECT_EQ(form->log, step.events);
    EXPECT_EQ(form->Ordine.listIndex(), step.row);
    EXPECT_EQ(ordine->currentRow(), step.row);
  }

  // The keys move the chosen line as before: one Click a move, none at the top.
  form->log.clear();
  guitest::typeKey(ordine, Qt::Key_Down, {});
  guitest::typeKey(ordine, Qt::Key_Down, {});
  EXPECT_EQ(form->log,
            (QStringList{"KeyDown:Ordine:40:0", "Click:Ordine", "KeyDown:Ordine:40:0", "Click:Ordine"}));
  EXPECT_EQ(form->Ordine.listIndex(), 2);
  form->log.clear();
  // Home jumps from row 2 to row 0 in one move, hence one Click; Up then finds no row above and
  // logs only its KeyDown.
  guitest::typeKey(ordine, Qt::Key_Home, {});
  guitest::typeKey(ordine, Qt::Key_Up, {});
  EXPECT_EQ(form->log, (QStringList{"KeyDown:Ordine:36:0", "Click:Ordine", "KeyDown:Ordine:38:0"}));
  EXPECT_EQ(form->Ordine.listIndex(), 0);
}

TEST_F(InteractionTest, EnterAndEscapePressTheFormsButtons) {
  auto* edit = widgetOf<QLineEdit>(*view, form->Cod_In);
  // The focus stays in Cod_In, so no LostFocus is logged before the button's Click. Escape comes
  // last because it unloads the form.
  guitest::typeKey(edit, Qt::Key_Return, "\r");
  EXPECT_EQ(form->log, (QStringList{"KeyDown:Cod_In:13:0", "Click:CmdOk"}));
  guitest::typeKey(edit, Qt::Key_Escape, "\x1b");
  EXPECT_FALSE(form->isLoaded());
}

TEST_F(InteractionTest, TheCloseBoxAsksTheFormAndTheFormGoes) {
  QMdiSubWindow* sub = window.mdiArea()->subWindowList().first();
  form->refuseClose = true;
  sub->close();
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(form->lastUnloadMode, platform::UnloadMode::ControlMenu);
  EXPECT_TRUE(sub->isVisible());

  form->refuseClose = false;
  sub->close();
  EXPECT_FALSE(form->isLoaded());
  EXPECT_EQ(form->log.last(), "Unload");
  EXPECT_TRUE(host.openForms().empty());
  EXPECT_EQ(host.viewOf(*form), nullptr);
  QCoreApplication::processEvents();
  // processEvents alone leaves deferred deletions pending here, so they are delivered by hand
  // before the list is checked. sub must not be used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

TEST_F(InteractionTest, ClosingTheMainWindowClosesTheForms) {
  form->refuseClose = true;
  EXPECT_FALSE(window.close());
  EXPECT_EQ(form->lastUnloadMode, platform::UnloadMode::MdiForm);
  form->refuseClose = false;
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(form->isLoaded());
}

// A modal form runs in a dialog that its own button closes.
TEST(ModalFormTest, TheDialogClosesOnTheFormsButton) {
  gui::QtHost host;
  SampleForm form(host);
  bool seen = false;
  // Queued before showModal, which returns only once the dialog has closed, so this runs inside
  // the dialog's event loop. A failing ASSERT leaves just the lambda; seen tells the test body
  // that the dialog was found.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "MODULO DI PROVA");
    EXPECT_TRUE(form.isShownModal());
    FormView* view = host.viewOf(form);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(dialog->isAncestorOf(view));
    guitest::activate(dialog);
    // The close box first, refused by the form, then its exit button.
    form.refuseClose = true;
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    form.refuseClose = false;
    auto* exit = widgetOf<QPushButton>(*view, form.CmdExit);
    guitest::focusByMouse(exit);
    exit->click();
  });
  // Should the dialog stay open, the test fails instead of waiting for ever.
  QTimer::singleShot(5000, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ADD_FAILURE() << "the modal form did not close";
      dialog->done(0);
    }
  });
  host.showModal(form);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(form.isShownModal());
  // The form was unloaded by its own button, so the mode is Code and no longer that of the refused
  // close box.
  EXPECT_EQ(form.lastUnloadMode, platform::UnloadMode::Code);
  EXPECT_EQ(form.log.mid(0, 2), (QStringList{"Load", "Click:Tp_st(2)"}));
  EXPECT_TRUE(form.log.contains("QueryUnload:0"));
  EXPECT_EQ(form.log.last(), "Unload");
  EXPECT_EQ(host.viewOf(form), nullptr);
}

}  // namespace
