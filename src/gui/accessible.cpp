#include "gui/accessible.h"

#include "gui/form_view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace gui {

namespace {

// A caption as a person reads it: without the "&" that marks its access key ("&&" is one "&").
QString shownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

// The access key a caption marks ("&Fine": "Alt+F"), as a screen reader says it; empty without one.
QString accessKeyText(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    const QChar letter = caption[i + 1].toUpper();
    if (!letter.isLetterOrNumber()) return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())))
        .toString(QKeySequence::PortableText);
  }
  return {};
}

bool insideForm(const QObject* object) {
  for (const QObject* o = object; o != nullptr; o = o->parent())
    if (dynamic_cast<const FormView*>(o) != nullptr) return true;
  return false;
}

// A combo box: named after its label, its current item as its value and its text.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    // The name is the accessible name, else the label whose buddy the box is.
    if (kind == QAccessible::Value) return current();
    return QAccessibleWidget::text(kind);
  }

  // The drop-down list, and the text field of an editable box.
  int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit() != nullptr)
      return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      combo()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  // The text interface reads the current item; nothing in it can be selected or edited.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString value = current();
    start = std::clamp<int>(start, 0, int(value.size()));
    end = end < 0 ? int(value.size()) : std::clamp<int>(end, start, int(value.size()));
    return value.mid(start, end - start);
  }
  int characterCount() const override { return int(current().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString current() const {
    return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
  }
};

// Where a click on a check box or an option button takes (the style's `element` for it, the button
// drawn in `state` besides its own): its box and its caption, not the empty rest of its cell; in
// screen coordinates.
QRect clickRect(const QAbstractButton* button, QStyle::SubElement element, QStyle::State state = {}) {
  QStyleOptionButton look;
  look.initFrom(button);
  look.text = button->text();
  look.icon = button->icon();
  look.iconSize = button->iconSize();
  look.state |= state;
  return button->style()
      ->subElementRect(element, &look, button)
      .translated(button->mapToGlobal(QPoint(0, 0)));
}

// A button of a form: named by its caption as a person reads it, unless it has a name of its own.
// The form presses it on Alt and its letter itself (Qt's own shortcut, which would compete with the
// menu bar's, is cleared), so the key a screen reader names comes from its caption; a press, as the
// person's click, is heard by the form.
class CaptionedAccessible : public QAccessibleWidget {
 public:
  CaptionedAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      return shownCaption(button()->text());
    if (kind == QAccessible::Accelerator) return accessKeyText(button()->text());
    return QAccessibleWidget::text(kind);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() && action != toggleAction())
      return QAccessibleWidget::keyBindingsForAction(action);
    const QString key = accessKeyText(button()->text());
    return key.isEmpty() ? QStringList() : QStringList{key};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

// An option button, grouped by the form rather than by Qt: a radio button all the same.
class OptionAccessible : public CaptionedAccessible {
 public:
  explicit OptionAccessible(QWidget* widget) : CaptionedAccessible(widget, QAccessible::RadioButton) {}

  QRect rect() const override {
    if (!button()->isVisible()) return {};
    return clickRect(button(), QStyle::SE_RadioButtonClickRect,
                     button()->isChecked() ? QStyle::State_On : QStyle::State_Off);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
};

// A push button or a check box of a form.
class ButtonAccessible : public CaptionedAccessible {
 public:
  ButtonAccessible(QWidget* widget, QAccessible::Role role) : CaptionedAccessible(widget, role) {}

  bool isCheckBox() const { return role() == QAccessible::CheckBox; }

  QRect rect() const override {
    auto* check = qobject_cast<QCheckBox*>(button());
    if (check == nullptr || !check->isVisible()) return QAccessibleWidget::rect();
    return clickRect(check, QStyle::SE_CheckBoxClickRect);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (button()->isDown()) state.pressed = true;
    if (auto* check = qobject_cast<QCheckBox*>(button())) {
      state.checkable = true;
      state.checked = check->checkState() == Qt::Checked;
      state.checkStateMixed = check->checkState() == Qt::PartiallyChecked;
    }
    return state;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) names << (isCheckBox() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
  }
};

// A form's window inside the main window: read by its title, holding the form, and focused
// only when it has the keyboard itself. Qt marks it focused whenever one of its controls is, so a
// screen reader would be told the window along with the control.
class FormWindowAccessible : public QAccessibleWidget {
 public:
  explicit FormWindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}

  QMdiSubWindow* subWindow() const { return static_cast<QMdiSubWindow*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return subWindow()->windowTitle();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    state.focused = subWindow()->hasFocus();
    state.active =
        subWindow()->mdiArea() != nullptr && subWindow()->mdiArea()->activeSubWindow() == subWindow();
    return state;
  }
  int childCount() const override { return subWindow()->widget() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || subWindow()->widget() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(subWindow()->widget());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && subWindow()->widget() != nullptr && child->object() == subWindow()->widget()
               ? 0
               : -1;
  }
};

QAccessibleInterface* formControlInterface(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QComboBox") && insideForm(widget)) return new ComboAccessible(widget);
  // The main window's area holds only the forms' windows.
  if (className == QLatin1String("QMdiSubWindow")) return new FormWindowAccessible(widget);
  if (className == QLatin1String("QRadioButton") && insideForm(widget)) return new OptionAccessible(widget);
  if (className == QLatin1String("QPushButton") && insideForm(widget))
    return new ButtonAccessible(widget, QAccessible::PushButton);
  if (className == QLatin1String("QCheckBox") && insideForm(widget))
    return new ButtonAccessible(widget, QAccessible::CheckBox);
  return nullptr;
}

}  // namespace

void installFormAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(formControlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace gui
