#include "gui/form_view.h"

#include "platform/forms/form.h"
#include "platform/forms/keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace gui {

using platform::Control;
using platform::ControlKind;
using platform::Property;

namespace {

// The key codes of KeyDown, as the suite's forms compare them (F6 is 117); 0 for keys they never see.
int keyDownCode(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? platform::keys::ShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? platform::keys::CtrlMask : 0) |
         (modifiers & Qt::AltModifier ? platform::keys::AltMask : 0);
}

// The Qt key of a character that a KeyPress handler put in place of the typed one.
int qtKeyOf(QChar character) {
  const char16_t code = character.unicode();
  if (code == platform::keys::Backspace) return Qt::Key_Backspace;
  if (code == platform::keys::Enter) return Qt::Key_Return;
  if (code == platform::keys::Escape) return Qt::Key_Escape;
  if (code >= 'a' && code <= 'z') return Qt::Key_A + (code - 'a');
  if (code >= 32 && code < 127) return code;
  return Qt::Key_unknown;
}

bool isTextKind(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::DateBox;
}

QString toWidgetLines(const QString& text) {
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString toModelLines(const QString& text) {
  return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString errorText(long number, const QString& description) {
  return QStringLiteral("Si è verificato l'errore %1 - %2").arg(number).arg(description);
}

// The family the printed lines use, in the size of the window's text.
QFont fixedPitchFont(QFont font) {
  font.setFamily(QStringLiteral("Liberation Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

QColor focusColour() {
  return QColor(255, 255, 0);
}

FormView::FormView(platform::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowTitle(form_.caption());
  build();
  form_.setObserver(this);
}

FormView::~FormView() {
  detach();
}

void FormView::detach() {
  if (detached_) return;
  detached_ = true;
  if (form_.observer() == this) form_.setObserver(nullptr);
  for (const auto& [object, control] : watched_) const_cast<QObject*>(object)->removeEventFilter(this);
  for (const auto& [control, widget] : widgets_) widget->disconnect(this);
}

QWidget* FormView::widgetOf(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QLabel* FormView::labelOf(const Control& control) const {
  const auto it = labels_.find(&control);
  return it == labels_.end() ? nullptr : it->second;
}

void FormView::build() {
  auto* outer = new QVBoxLayout(this);
  auto* content = new QWidget(this);
  outer->addWidget(content);
  containers_[nullptr] = content;
  std::vector<QLabel*> panels;

  for (Control* control : form_.controls()) {
    QWidget* parent = control->kind() == ControlKind::StatusPanel ? this : containers_.at(control->frame());
    QLabel* label = nullptr;
    if (!control->label().isEmpty()) label = new QLabel(control->label(), parent);
    QWidget* widget = createWidget(*control, parent);
    widgets_[control] = widget;
    if (label != nullptr) {
      label->setBuddy(widget);
      labels_[control] = label;
    }
    if (control->kind() == ControlKind::Frame) containers_[control] = widget;
    if (control->kind() == ControlKind::StatusPanel) {
      panels.push_back(static_cast<QLabel*>(widget));
    } else {
      cells_[control->frame()].push_back({control, widget, label});
    }
    connectWidget(*control, widget);
    syncAll(*control);
  }

  for (const auto& [frame, container] : containers_) {
    auto* grid = new QGridLayout(container);
    place(grid, cells_[frame]);
  }
  outer->addStretch(1);
  for (QLabel* panel : panels) outer->addWidget(panel);
  if (Control* focused = form_.focused()) paint(*focused, true);
}

QWidget* FormView::createWidget(Control& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.kind()) {
    case ControlKind::Label:
      widget = new QLabel(parent);
      if (static_cast<platform::Label&>(control).fixedPitch())
        widget->setFont(fixedPitchFont(widget->font()));
      break;
    case ControlKind::TextBox:
      if (static_cast<platform::TextBox&>(control).multiLine()) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        if (static_cast<platform::TextBox&>(control).fixedPitch())
          edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        widget = edit;
      } else {
        auto* line = new QLineEdit(parent);
        if (static_cast<platform::TextBox&>(control).passwordMode()) line->setEchoMode(QLineEdit::Password);
        widget = line;
      }
      if (static_cast<platform::TextBox&>(control).fixedPitch())
        widget->setFont(fixedPitchFont(widget->font()));
      break;
    case ControlKind::DateBox: {
      auto* edit = new QLineEdit(parent);
      edit->setInputMask(platform::DateBox::kMask + QStringLiteral("; "));
      widget = edit;
      break;
    }
    case ControlKind::CheckBox: widget = new QCheckBox(parent); break;
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(parent);
      // The model keeps the group: a frame's options exclude each other there.
      option->setAutoExclusive(false);
      widget = option;
      break;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(static_cast<platform::ComboBox&>(control).editable());
      combo->setInsertPolicy(QComboBox::NoInsert);
      if (static_cast<platform::ComboBox&>(control).fixedPitch()) {
        // The drop-down shows its items in the same font as the box.
        combo->setFont(fixedPitchFont(combo->font()));
        combo->view()->setFont(combo->font());
      }
      widget = combo;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(static_cast<platform::ListBox&>(control).multiSelect()
                                 ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
      if (static_cast<platform::ListBox&>(control).fixedPitch()) list->setFont(fixedPitchFont(list->font()));
      widget = list;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      // Enter and Escape are the model's: no button of Qt's own choosing answers them.
      button->setAutoDefault(false);
      widget = button;
      break;
    }
    case ControlKind::Frame: widget = new QGroupBox(parent); break;
    case ControlKind::StatusPanel: {
      auto* panel = new QLabel(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      panel->setMinimumHeight(panel->fontMetrics().height() + 6);
      widget = panel;
      break;
    }
  }
  widget->setObjectName(control.displayName());
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
  widget->setPalette(palette);
  palettes_[&control] = palette;
  applyWidth(control, widget);
  return widget;
}

void FormView::applyWidth(Control& control, QWidget* widget) {
  int characters = control.grid().width;
  if (characters == 0 && control.kind() == ControlKind::DateBox) characters = 11;
  if (characters == 0 && control.kind() == ControlKind::TextBox) {
    const auto& box = static_cast<platform::TextBox&>(control);
    if (!box.multiLine() && box.maxLength() > 0 && box.maxLength() <= 40) characters = box.maxLength() + 1;
  }
  if (characters == 0) return;
  int width = widget->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 16;
  auto* plain = qobject_cast<QPlainTextEdit*>(widget);
  if (plain != nullptr && static_cast<platform::TextBox&>(control).fixedPitch()) {
    // Every column in view: the text sits inside the frame, the document's margins and the scroll bar.
    width = plain->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) +
            2 * int(std::ceil(plain->document()->documentMargin())) + 2 * plain->frameWidth() +
            plain->verticalScrollBar()->sizeHint().width();
  }
  if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    widget->setFixedWidth(width);
  } else {
    widget->setMinimumWidth(width);
  }
}

void FormView::place(QGridLayout* grid, const std::vector<Cell>& cells) {
  int columns = 1;
  int nextRow = 0;
  for (const Cell& cell : cells) {
    const platform::GridHint& hint = cell.control->grid();
    if (hint.row < 0) continue;
    columns = std::max(columns, hint.column + std::max(hint.columnSpan, 1));
    nextRow = std::max(nextRow, hint.row + 1);
  }
  // Each grid column is a label column and a field column.
  for (const Cell& cell : cells) {
    const platform::GridHint& hint = cell.control->grid();
    const bool placed = hint.row >= 0;
    const int row = placed ? hint.row : nextRow++;
    const int column = placed ? 2 * hint.column : 0;
    const int span = placed ? 2 * std::max(hint.columnSpan, 1) : 2 * columns;
    const Qt::Alignment alignment =
        cell.widget->minimumWidth() > 0 && cell.widget->minimumWidth() == cell.widget->maximumWidth()
            ? Qt::AlignLeft
            : Qt::Alignment();
    if (cell.label != nullptr) {
      grid->addWidget(cell.label, row, column);
      grid->addWidget(cell.widget, row, column + 1, 1, span - 1, alignment);
    } else {
      grid->addWidget(cell.widget, row, column, 1, span, alignment);
    }
  }
}

void FormView::watch(QObject* object, Control& control) {
  watched_[object] = &control;
  object->installEventFilter(this);
}

void FormView::connectWidget(Control& control, QWidget* widget) {
  Control* c = &control;
  watch(widget, control);
  switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::DateBox:
      if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const bool masked = control.kind() == ControlKind::DateBox;
        connect(line, &QLineEdit::textEdited, this, [this, c, line, masked] {
          const QString text = masked ? line->displayText() : line->text();
          fromWidget(*c, [c, text] { static_cast<platform::TextField*>(c)->edit(text); });
        });
      } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, c, plain] {
          const QString text = toModelLines(plain->toPlainText());
          fromWidget(*c, [c, text] { static_cast<platform::TextField*>(c)->edit(text); });
        });
      }
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Button:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, [this, c] {
        // The press already moved the focus; a field that kept it has stopped the click.
        fromWidget(*c, [this, c] {
          if (form_.focused() == c) c->click();
        });
      });
      break;
    case ControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(widget);
      connect(combo, &QComboBox::activated, this, [this, c](int index) {
        fromWidget(*c, [c, index] {
          if (index >= 0) static_cast<platform::ComboBox*>(c)->choose(index);
        });
      });
      if (QLineEdit* line = combo->lineEdit()) {
        watch(line, control);
        connect(line, &QLineEdit::textEdited, this, [this, c](const QString& text) {
          fromWidget(*c, [c, text] { static_cast<platform::ComboBox*>(c)->edit(text); });
        });
      }
      break;
    }
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(widget);
      auto* box = static_cast<platform::ListBox*>(c);
      if (box->multiSelect()) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, c, box, list] {
          fromWidget(*c, [box, list] {
            for (int i = 0; i < list->count() && i < box->listCount(); ++i)
              if (list->item(i)->isSelected() != box->selected(i)) box->choose(i);
          });
        });
      } else {
        connect(list, &QListWidget::currentRowChanged, this, [this, c, box](int row) {
          fromWidget(*c, [box, row] {
            if (row >= 0 && row < box->listCount()) box->choose(row);
          });
        });
      }
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, c] { fromWidget(*c, [c] { c->dblClick(); }); });
      break;
    }
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::StatusPanel: break;
  }
}

void FormView::fromWidget(Control& control, const std::function<void()>& action) {
  if (detached_) return;
  try {
    action();
  } catch (const platform::Errore& e) {
    form_.host().messageBox(errorText(e.numero(), e.descrizione()), platform::mb::Critical);
  } catch (const std::exception& e) {
    form_.host().messageBox(errorText(0, QString::fromLocal8Bit(e.what())), platform::mb::Critical);
  }
  // Qt may have changed the widget where the model refused (a box ticked while a field kept the focus).
  if (!detached_) syncAll(control);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  const auto it = watched_.find(watched);
  if (it == watched_.end()) return false;
  Control& control = *it->second;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching windows or opening a menu keeps the focus where the form has it.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
          reason == Qt::MenuBarFocusReason)
        return false;
      if (form_.focused() != &control) fromWidget(control, [&control] { control.focus(); });
      return false;
    }
    case QEvent::KeyPress: {
      // A key the focused control left unused climbs to its parents: it is that control's, not theirs.
      const QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus != watched && watched_.count(focus) != 0) return false;
      return keyPress(control, watched, static_cast<QKeyEvent*>(event));
    }
    case QEvent::MouseButtonRelease:
      if ((control.kind() == ControlKind::Label || isTextKind(control.kind())) &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        fromWidget(control, [&control] { control.click(); });
      return false;
    case QEvent::MouseButtonDblClick:
      if (control.kind() == ControlKind::Label || isTextKind(control.kind()))
        fromWidget(control, [&control] { control.dblClick(); });
      return false;
    default: return false;
  }
}

bool FormView::keyPress(Control& control, QObject* watched, QKeyEvent* event) {
  if (event == resent_) return false;
  const int downCode = keyDownCode(event->key());
  if (downCode != 0) {
    int kept = downCode;
    fromWidget(control, [&] { kept = control.pressKeyDown(downCode, shiftState(event->modifiers())); });
    if (kept == 0 || detached_) return true;
  }
  int code = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // A focused button is the one Enter presses.
      if (control.kind() == ControlKind::Button) {
        fromWidget(control, [&control] { control.click(); });
        return true;
      }
      const platform::Button* button = form_.defaultButton();
      if (button != nullptr && button->isAvailable()) {
        fromWidget(control, [this] { form_.pressEnter(); });
        return true;
      }
      code = platform::keys::Enter;
      break;
    }
    case Qt::Key_Escape: {
      const platform::Button* button = form_.cancelButton();
      if (button != nullptr && button->isAvailable()) {
        fromWidget(control, [this] { form_.pressEscape(); });
        return true;
      }
      code = platform::keys::Escape;
      break;
    }
    case Qt::Key_Backspace: code = platform::keys::Backspace; break;
    default: {
      const QString text = event->text();
      if (text.size() != 1 || !text.at(0).isPrint() ||
          (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0)
        return false;
      code = platform::keys::keyAsciiOf(text.at(0));
    }
  }
  int kept = code;
  fromWidget(control, [&] { kept = control.pressKey(code); });
  if (detached_ || kept == 0) return true;
  if (kept == code) return false;
  const QChar character = platform::keys::characterOf(kept);
  QKeyEvent changed(QEvent::KeyPress, qtKeyOf(character), event->modifiers(), QString(character),
                    event->isAutoRepeat());
  resent_ = &changed;
  QCoreApplication::sendEvent(watched, &changed);
  resent_ = nullptr;
  return true;
}

void FormView::closeEvent(QCloseEvent* event) {
  if (!isWindow() || !closeRequest_) {
    QWidget::closeEvent(event);
    return;
  }
  event->ignore();
  closeRequest_();
}

void FormView::controlChanged(Control& control, Property property) {
  if (!detached_) sync(control, property);
}

void FormView::focusChanged(Control* previous, Control* current) {
  if (detached_) return;
  if (previous != nullptr) paint(*previous, false);
  if (current == nullptr) return;
  paint(*current, true);
  QWidget* widget = widgetOf(*current);
  if (widget != nullptr && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void FormView::textSelected(Control& control) {
  if (detached_) return;
  QWidget* widget = widgetOf(control);
  // After the click that gave the focus has placed the caret.
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    QTimer::singleShot(0, line, [line] { line->selectAll(); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    QTimer::singleShot(0, plain, [plain] { plain->selectAll(); });
  }
}

void FormView::captionChanged(platform::Form& form) {
  if (detached_) return;
  setWindowTitle(form.caption());
  if (window() != this) window()->setWindowTitle(form.caption());
}

void FormView::paint(Control& control, bool focused) {
  QWidget* widget = widgetOf(control);
  if (widget == nullptr) return;
  QPalette palette = palettes_.at(&control);
  if (focused && control.highlightsFocus()) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, focusColour());
      palette.setColor(group, QPalette::Button, focusColour());
    }
  }
  widget->setPalette(palette);
}

void FormView::syncAll(Control& control) {
  for (const Property property :
       {Property::Caption, Property::Enabled, Property::Visible, Property::Hint, Property::Locked,
        Property::MaxLength, Property::Items, Property::Value, Property::Text})
    sync(control, property);
}

void FormView::sync(Control& control, Property property) {
  QWidget* widget = widgetOf(control);
  if (widget == nullptr) return;
  QLabel* label = labelOf(control);
  const QSignalBlocker blocker(widget);
  switch (property) {
    case Property::Caption:
      if (auto* text = qobject_cast<QLabel*>(widget)) {
        text->setText(control.caption());
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(control.caption());
      } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(control.caption());
      }
      break;
    case Property::Enabled:
      widget->setEnabled(control.enabled());
      if (label != nullptr) label->setEnabled(control.enabled());
      break;
    case Property::Visible:
      // Only a change: showing a child of a window not yet shown would show it on its own.
      if (widget->isVisibleTo(widget->parentWidget()) != control.visible())
        widget->setVisible(control.visible());
      if (label != nullptr && label->isVisibleTo(label->parentWidget()) != control.visible())
        label->setVisible(control.visible());
      break;
    case Property::Hint:
      widget->setToolTip(control.hint());
      if (label != nullptr) label->setToolTip(control.hint());
      break;
    case Property::Locked:
      if (auto* box = dynamic_cast<platform::TextBox*>(&control)) {
        if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setReadOnly(box->locked());
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->setReadOnly(box->locked());
      }
      break;
    case Property::MaxLength:
    case Property::Text: syncText(control); break;
    case Property::Value:
      if (auto* check = dynamic_cast<platform::CheckBox*>(&control)) {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setTristate(check->value() == 2);
        box->setCheckState(check->value() == 1   ? Qt::Checked
                           : check->value() == 2 ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
      } else if (auto* option = dynamic_cast<platform::OptionButton*>(&control)) {
        static_cast<QRadioButton*>(widget)->setChecked(option->value());
      }
      break;
    case Property::ListIndex:
    case Property::Items:
    case Property::Selection: syncList(control); break;
  }
}

void FormView::syncText(Control& control) {
  QWidget* widget = widgetOf(control);
  const QSignalBlocker blocker(widget);
  if (auto* box = dynamic_cast<platform::TextBox*>(&control)) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      // Qt would cut a longer text set by the code; the person is still held to the limit.
      const int limit = box->maxLength() > 0 ? std::max<int>(box->maxLength(), box->text().size()) : 32767;
      if (line->maxLength() != limit) line->setMaxLength(limit);
      if (line->text() != box->text()) line->setText(box->text());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
      const QString text = toWidgetLines(box->text());
      if (plain->toPlainText() != text) plain->setPlainText(text);
    }
  } else if (auto* date = dynamic_cast<platform::DateBox*>(&control)) {
    auto* line = static_cast<QLineEdit*>(widget);
    if (line->displayText() != date->text()) line->setText(date->text());
  } else if (auto* combo = dynamic_cast<platform::ComboBox*>(&control)) {
    auto* shown = static_cast<QComboBox*>(widget);
    if (combo->editable() && shown->currentText() != combo->text()) shown->setEditText(combo->text());
  }
}

void FormView::syncList(Control& control) {
  QWidget* widget = widgetOf(control);
  const QSignalBlocker blocker(widget);
  auto* list = dynamic_cast<platform::ListControl*>(&control);
  if (list == nullptr) return;
  QStringList items;
  for (int i = 0; i < list->listCount(); ++i) items << list->list(i);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    if (combo->currentIndex() != list->listIndex()) combo->setCurrentIndex(list->listIndex());
    syncText(control);
  } else if (auto* view = qobject_cast<QListWidget*>(widget)) {
    QStringList shown;
    for (int i = 0; i < view->count(); ++i) shown << view->item(i)->text();
    if (shown != items) {
      view->clear();
      view->addItems(items);
    }
    auto* box = static_cast<platform::ListBox*>(list);
    if (box->multiSelect()) {
      for (int i = 0; i < view->count(); ++i)
        if (view->item(i)->isSelected() != box->selected(i)) view->item(i)->setSelected(box->selected(i));
      if (view->currentRow() != box->listIndex())
        view->setCurrentRow(box->listIndex(), QItemSelectionModel::NoUpdate);
    } else if (view->currentRow() != box->listIndex() ||
               view->selectedItems().size() != box->selectedCount()) {
      view->clearSelection();
      view->setCurrentRow(box->listIndex());
    }
  }
}

}  // namespace gui
