#include "gui/form_view.h"

#include "gui/accessible.h"
#include "gui/qt_host.h"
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
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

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

// A multi-line fixed-pitch box shows pages of a report: it asks for room for its whole text, every
// column and every line, and takes what the window can give, scrolling the rest.
class PageEdit : public QPlainTextEdit {
 public:
  PageEdit(int columns, QWidget* parent) : QPlainTextEdit(parent), columns_(columns) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    int widest = columns_;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
      widest = std::max<int>(widest, int(block.length()) - 1);
    const int lines = std::max(document()->blockCount(), 10);
    const int margins = 2 * int(std::ceil(document()->documentMargin())) + 2 * frameWidth();
    return {metrics.horizontalAdvance(QString(widest, QLatin1Char('0'))) + margins +
                verticalScrollBar()->sizeHint().width(),
            lines * metrics.lineSpacing() + margins + horizontalScrollBar()->sizeHint().height()};
  }
  QSize minimumSizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QString(20, QLatin1Char('0'))), 5 * metrics.lineSpacing()};
  }

 private:
  int columns_;
};

// A field that asks for the width the form gives it, in characters, and can do with less when the
// window is narrower: the layout takes it down to its minimum before any scroll bar appears.
template <class Base>
class SizedField : public Base {
 public:
  using Base::Base;

  void setPreferredWidth(int width) {
    preferred_ = width;
    this->updateGeometry();
  }
  QSize sizeHint() const override {
    QSize hint = Base::sizeHint();
    if (preferred_ > 0) hint.setWidth(preferred_);
    return hint;
  }

 private:
  int preferred_ = 0;
};

using FieldLine = SizedField<QLineEdit>;
using FieldCombo = SizedField<QComboBox>;

// The fewest characters a field shrinks to in a narrow window; shorter fields keep their width.
constexpr int kFewestCharacters = 12;

// A list row as tall as the font's capitals with their accents: the font's height leaves an accent
// above the ascent ("CANTÙ NICOLÒ") cut at the row's top, as the text is centred in the row.
class FullHeightRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics& metrics = option.fontMetrics;
    const int above = -metrics.tightBoundingRect(QStringLiteral("ÀÈÉÌÒÙ")).top() - metrics.ascent();
    hint.setHeight(std::max(hint.height(), metrics.height() + 2 * std::max(above, 0) + 2));
    return hint;
  }
};

// A list asks for the width of its longest line, so that a window sized to its contents shows its
// lines whole (the window stays inside the screen), and for the height of its lines, a few to a
// dozen and a half.
//
// A click on a line is the list's Click whether or not it moves the chosen line. The press of a
// click that moves it is heard as the move; the release of every other click on a line is heard
// once (the second release of a double click is the double click's).
class ItemList : public QListWidget {
 public:
  explicit ItemList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FullHeightRows(this));
    connect(this, &QListWidget::currentRowChanged, this, [this] { clickHeard_ = true; });
  }

  // Whether the click whose release this is still wants its Click; it is heard from now on.
  bool takeClick() {
    const bool wanted = !clickHeard_;
    clickHeard_ = true;
    return wanted;
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(QString(20, QLatin1Char('x')));
    for (int i = 0; i < count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(item(i)->text()));
    const int rowHeight = count() > 0 ? std::max(sizeHintForRow(0), metrics.height()) : metrics.height() + 2;
    const int rows = std::clamp(count(), 4, 18);
    return {widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 12,
            rows * rowHeight + 2 * frameWidth()};
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    clickHeard_ = false;
    QListWidget::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QListWidget::mouseDoubleClickEvent(event);
    clickHeard_ = true;
  }

 private:
  bool clickHeard_ = true;
};

// The item a combo box shows is the selected one of its list, open or closed: a screen reader
// reading the list is told which it is.
void selectCurrentItem(QComboBox& combo) {
  QItemSelectionModel* selection = combo.view()->selectionModel();
  if (selection == nullptr) return;
  const QModelIndex current =
      combo.model()->index(combo.currentIndex(), combo.modelColumn(), combo.rootModelIndex());
  if (!current.isValid()) {
    selection->clearSelection();
    return;
  }
  if (!selection->isSelected(current)) selection->select(current, QItemSelectionModel::ClearAndSelect);
}

bool isPage(const Control& control) {
  if (control.kind() != ControlKind::TextBox) return false;
  const auto& box = static_cast<const platform::TextBox&>(control);
  return box.multiLine() && box.fixedPitch();
}

// The spacing of a dense window: office forms carry many controls and must fit a small screen.
void compact(QGridLayout* grid, bool insideFrame) {
  if (insideFrame) {
    grid->setContentsMargins(6, 2, 6, 4);
  } else {
    grid->setContentsMargins(0, 0, 0, 0);
  }
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
}

}  // namespace

QColor focusColour() {
  return QColor(255, 255, 0);
}

FormView::FormView(platform::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  installFormAccessibility();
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
  for (const auto& [object, control] : labelOwners_) const_cast<QObject*>(object)->removeEventFilter(this);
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
  outer->setContentsMargins(6, 6, 6, 6);
  outer->setSpacing(4);
  auto* content = new QWidget(this);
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
      labelOwners_[label] = control;
      label->installEventFilter(this);
    }
    if (control->kind() == ControlKind::Frame) containers_[control] = widget;
    if (control->kind() == ControlKind::StatusPanel) {
      panels.push_back(static_cast<QLabel*>(widget));
    } else {
      cells_[control->frame()].push_back({control, widget, label});
    }
    connectWidget(*control, widget);
    syncAll(*control);
    showsPage_ = showsPage_ || isPage(*control);
  }

  nameBoxesAfterTheirLabels();
  for (const auto& [frame, container] : containers_) {
    auto* grid = new QGridLayout(container);
    compact(grid, frame != nullptr);
    place(grid, cells_[frame]);
  }
  // Tab follows the order a person reads the window in, not the order the widgets were made in.
  QWidget* previous = nullptr;
  for (const Control* control : form_.readingOrder()) {
    QWidget* widget = widgetOf(*control);
    if (widget == nullptr || !control->canHoldFocus() || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  // A window with a page gives it every pixel it grows by; the others keep their controls together.
  outer->addWidget(content, showsPage_ ? 1 : 0);
  if (!showsPage_) outer->addStretch(1);
  for (QLabel* panel : panels) outer->addWidget(panel);
  if (Control* focused = form_.focused()) paint(*focused, true);
}

QWidget* FormView::createWidget(Control& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.kind()) {
    case ControlKind::Label: {
      // A caption is the form's own text, shown as it stands: "<A>" is not markup.
      auto* testo = new QLabel(parent);
      testo->setTextFormat(Qt::PlainText);
      widget = testo;
      if (static_cast<platform::Label&>(control).fixedPitch())
        widget->setFont(fixedPitchFont(widget->font()));
      break;
    }
    case ControlKind::TextBox:
      if (static_cast<platform::TextBox&>(control).multiLine()) {
        QPlainTextEdit* edit = nullptr;
        if (isPage(control)) {
          edit = new PageEdit(control.grid().width, parent);
          edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        } else {
          edit = new QPlainTextEdit(parent);
        }
        edit->setTabChangesFocus(true);
        widget = edit;
      } else {
        auto* line = new FieldLine(parent);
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
      auto* combo = new FieldCombo(parent);
      combo->setEditable(static_cast<platform::ComboBox&>(control).editable());
      combo->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { selectCurrentItem(*combo); });
      if (static_cast<platform::ComboBox&>(control).fixedPitch()) {
        // The drop-down shows its items in the same font as the box.
        combo->setFont(fixedPitchFont(combo->font()));
        combo->view()->setFont(combo->font());
      }
      widget = combo;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new ItemList(parent);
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
      // A long hint in the panel is cut at the window's edge; it never widens the window.
      panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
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
  // A page asks for its columns through its size hint and scrolls when the window is narrower.
  if (characters == 0 || isPage(control)) return;
  const int perCharacter = widget->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int width = perCharacter * characters + 16;
  const int fewest = perCharacter * std::min(characters, kFewestCharacters) + 16;
  if (auto* line = dynamic_cast<FieldLine*>(widget)) {
    line->setPreferredWidth(width);
    line->setMinimumWidth(fewest);
    line->setMaximumWidth(width);
  } else if (auto* combo = dynamic_cast<FieldCombo*>(widget)) {
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(std::min(characters, kFewestCharacters));
    combo->setPreferredWidth(width);
  } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    widget->setFixedWidth(width);
  } else {
    widget->setMinimumWidth(width);
  }
}

namespace {

// A frame that stacks: on one grid column, without a label beside it.
bool stacks(const Control& control, const QLabel* label) {
  const platform::GridHint& hint = control.grid();
  return control.kind() == ControlKind::Frame && hint.row >= 0 && hint.columnSpan <= 1 && label == nullptr;
}

}  // namespace

int FormView::stackFrames(QGridLayout* grid, const std::vector<Cell>& cells) {
  // Frames side by side in columns, with nothing else beside them, stack each column on its own:
  // a short frame never stretches to the height of its neighbour, nor leaves a gap under it. What
  // comes after them (buttons, a frame across the columns) goes under the stacks.
  std::vector<Control*> controls;
  for (const Cell& cell : cells) controls.push_back(cell.control);
  const std::vector<Control*> stacked = platform::stackedFrames(controls);
  if (stacked.empty()) return -1;
  std::map<int, QVBoxLayout*> columns;
  int lastFrameRow = -1;
  for (const Control* frame : stacked) {
    QVBoxLayout*& stack = columns[frame->grid().column];
    if (stack == nullptr) {
      stack = new QVBoxLayout();
      stack->setSpacing(grid->verticalSpacing());
      grid->addLayout(stack, 0, 2 * frame->grid().column, 1, 2, Qt::AlignTop);
    }
    stack->addWidget(widgetOf(*frame));
    lastFrameRow = std::max(lastFrameRow, frame->grid().row);
  }
  return lastFrameRow;
}

namespace {

// A control that a person fills in or picks from, beside the label that says what it holds.
bool isField(ControlKind kind) {
  return isTextKind(kind) || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

// A caption as a button shows it: without the "&" that marks its access key ("&&" is one "&").
QString withoutAccessKey(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

// A caption that goes on from the one before it (" e Nome"): it starts with a small letter.
bool continuesCaption(const QString& caption) {
  const QString shown = withoutAccessKey(caption).trimmed();
  return !shown.isEmpty() && shown.front().isLower();
}

// A caption that says nothing on its own: none at all, a sign, or the name a control was given when
// it was drawn ("Check1").
bool saysNothing(const QString& caption) {
  const QString shown = withoutAccessKey(caption).trimmed();
  if (std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); })) return true;
  static const QRegularExpression drawn(
      QStringLiteral("^(Check|Option|Command|Text|Combo|List|Label|Frame)\\d+$"));
  return drawn.match(shown).hasMatch();
}

}  // namespace

const FormView::Cell* FormView::nearestAtLeft(const std::vector<Cell>& cells, const Cell& of) {
  const int row = of.control->grid().row;
  int column = of.control->grid().column;
  while (true) {
    const Cell* nearest = nullptr;
    int nearestEnd = -1;
    for (const Cell& cell : cells) {
      const platform::GridHint& other = cell.control->grid();
      const int end = other.column + std::max(other.columnSpan, 1);
      if (&cell == &of || other.row != row || end > column || end <= nearestEnd) continue;
      nearest = &cell;
      nearestEnd = end;
    }
    // A label without a letter shows a value (a total, a time) or a sign between two boxes: it
    // names nothing, and what stands at its left is what stands at the box's left.
    if (nearest == nullptr || nearest->control->kind() != ControlKind::Label ||
        std::any_of(nearest->control->caption().begin(), nearest->control->caption().end(),
                    [](QChar c) { return c.isLetter(); }))
      return nearest;
    column = nearest->control->grid().column;
  }
}

void FormView::nameBoxesAfterTheirLabels() {
  // What names a box: the caption of a control beside it, followed when the code changes it, or a
  // text of its own.
  struct Name {
    const Control* caption = nullptr;
    QString text;
    bool sideways = false;  // from its left: a box that goes on with it at its right shares it
    QString before;         // put before the caption's text
    QString after;          // put after it: the column or row of a box that shares its name
    bool given() const { return caption != nullptr || !text.isEmpty(); }
  };
  const auto captioned = [](const Cell* cell, std::initializer_list<ControlKind> kinds) {
    return cell != nullptr && std::find(kinds.begin(), kinds.end(), cell->control->kind()) != kinds.end() &&
           !cell->control->caption().isEmpty();
  };
  const auto covers = [](const Cell& cell, int row, int column) {
    const platform::GridHint& place = cell.control->grid();
    return place.row >= 0 && place.row == row && place.column <= column &&
           column < place.column + std::max(place.columnSpan, 1);
  };
  for (const auto& [frame, cells] : cells_) {
    // A label at the left of a field is that field's: it never names the box under it.
    std::vector<const Control*> besideAField;
    for (const Cell& cell : cells) {
      if (cell.control->grid().row < 0 || !isField(cell.control->kind())) continue;
      const Cell* left = nearestAtLeft(cells, cell);
      if (captioned(left, {ControlKind::Label})) besideAField.push_back(left->control);
    }
    std::unordered_map<const Cell*, Name> names;
    const std::function<Name(const Cell&)> nameOf = [&](const Cell& cell) -> Name {
      if (const auto known = names.find(&cell); known != names.end()) return known->second;
      const Control& box = *cell.control;
      const platform::GridHint& spot = box.grid();
      Name name;
      const auto hasLetter = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
      };
      if (cell.label != nullptr && !hasLetter(box.label())) {
        // A sign for a label (the "/" between the two years of a school year) says nothing alone: it
        // goes after the name of the field it follows, else the box's tool tip names it.
        const Cell* left = spot.row >= 0 ? nearestAtLeft(cells, cell) : nullptr;
        name = {nullptr, box.hint(), true};
        if (left != nullptr && isField(left->control->kind())) {
          const Name before = nameOf(*left);
          const QString beforeText = before.caption != nullptr ? captionText(*before.caption) : before.text;
          if (!beforeText.isEmpty()) name.text = beforeText + QLatin1Char(' ') + box.label().trimmed();
        }
      } else if (cell.label != nullptr) {
        name = {nullptr, box.label(), true};
        // A piece of the caption of the field it goes on with (" e Nome"): what its tool tip says
        // of it, else the piece joined to that field's name.
        const Cell* left = spot.row >= 0 ? nearestAtLeft(cells, cell) : nullptr;
        if (left != nullptr && isField(left->control->kind()) && continuesCaption(box.label())) {
          if (!box.hint().isEmpty()) {
            name.text = box.hint();
          } else {
            const Name before = nameOf(*left);
            const QString beforeText = before.caption != nullptr ? captionText(*before.caption) : before.text;
            if (!beforeText.isEmpty()) name.text = beforeText + QLatin1Char(' ') + box.label().trimmed();
          }
        }
      } else if (spot.row < 0) {
        // The controls without a grid row go one under the other: the label just above it.
        const auto at =
            std::find_if(cells.rbegin(), cells.rend(), [&](const Cell& c) { return &c == &cell; });
        const auto above = std::find_if(std::next(at), cells.rend(),
                                        [](const Cell& c) { return c.control->grid().row < 0; });
        if (above != cells.rend() && captioned(&*above, {ControlKind::Label}))
          name = {above->control, {}, false};
      } else if (const Cell* left = nearestAtLeft(cells, cell); captioned(left, {ControlKind::Label})) {
        name = {left->control, {}, true};
      } else if (captioned(left, {ControlKind::CheckBox, ControlKind::OptionButton})) {
        // The box or option whose value it holds: its caption is the option's, what it holds its
        // tool tip's.
        name = {left->control, {}, true, box.hint()};
      } else if (left != nullptr && isField(box.kind()) && isField(left->control->kind()) &&
                 (isTextKind(box.kind()) || box.hint().isEmpty()) && nameOf(*left).sideways) {
        // A box that goes on with the field at its left (a month and its year) shares its name.
        name = nameOf(*left);
      } else {
        // Just above it: a label, or the button whose data it marks.
        for (const Cell& other : cells)
          if (captioned(&other, {ControlKind::Label, ControlKind::Button}) &&
              covers(other, spot.row - 1, spot.column) &&
              std::find(besideAField.begin(), besideAField.end(), other.control) == besideAField.end()) {
            name = {other.control, {}, false};
            break;
          }
      }
      // With no caption beside it, what its tool tip or its line in the status panel says of it.
      if (!name.given()) name.text = !box.hint().isEmpty() ? box.hint() : box.statusHint();
      return names[&cell] = name;
    };
    // Fields the form says nothing of are told apart by their place in their frame.
    int unnamed = 0;
    std::vector<std::pair<const Cell*, Name>> fields;
    for (const Cell& cell : cells) {
      if (!isField(cell.control->kind())) continue;
      Name name = nameOf(cell);
      // A page of a report with nothing beside it is the window's own text.
      if (!name.given() && isPage(*cell.control)) name.text = form_.caption();
      if (!name.given() && frame != nullptr && !frame->caption().isEmpty())
        name.text = frame->caption() + QLatin1Char(' ') + QString::number(++unnamed);
      fields.emplace_back(&cell, name);
    }
    const auto textOf = [](const Name& name) {
      const QString text = name.caption != nullptr ? captionText(*name.caption) : name.text;
      return (name.before.isEmpty() ? text : name.before + QLatin1Char(' ') + text) + name.after;
    };
    // Boxes that share a name (a grid of boxes under one label) take the label of their column, or
    // of their row, as well.
    const auto heading = [&](const Cell& cell, const Name& name, bool column) -> QString {
      const platform::GridHint& spot = cell.control->grid();
      if (spot.row < 0) return {};
      const Cell* best = nullptr;
      for (const Cell& other : cells) {
        const platform::GridHint& place = other.control->grid();
        if (!captioned(&other, {ControlKind::Label}) || other.control == name.caption || place.row < 0)
          continue;
        if (column ? !(place.row < spot.row && covers(other, place.row, spot.column))
                   : !(place.row == spot.row && place.column < spot.column))
          continue;
        // The nearest heading above, or the first label of the row.
        if (best == nullptr ||
            (column ? place.row > best->control->grid().row : place.column < best->control->grid().column))
          best = &other;
      }
      if (best == nullptr) return {};
      QString text = captionText(*best->control);
      text.remove(QLatin1Char('*'));
      return text.trimmed();
    };
    // A heading is taken only where it tells every box of the group apart.
    std::map<QString, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < fields.size(); ++i) groups[textOf(fields[i].second)].push_back(i);
    for (const auto& [shared, members] : groups) {
      if (members.size() < 2) continue;
      bool apart = false;
      for (const bool column : {true, false}) {
        std::set<QString> told;
        std::vector<QString> more;
        for (const std::size_t i : members) {
          more.push_back(heading(*fields[i].first, fields[i].second, column));
          told.insert(more.back());
        }
        if (told.size() != members.size() || told.count(QString()) != 0) continue;
        for (std::size_t k = 0; k < members.size(); ++k)
          fields[members[k]].second.after += QLatin1Char(' ') + more[k];
        apart = true;
        break;
      }
      if (apart) continue;
      // Else the first keeps the name and each other box takes its short tool tip, where each says
      // what its box holds apart from the others ("N.ro unità della colonna 1").
      constexpr qsizetype kShortHint = 40;
      std::set<QString> hints;
      for (std::size_t k = 1; k < members.size(); ++k) {
        const QString hint = fields[members[k]].first->control->hint().trimmed();
        if (!hint.isEmpty() && hint.size() <= kShortHint && hint != shared) hints.insert(hint);
      }
      if (hints.size() == members.size() - 1) {
        for (std::size_t k = 1; k < members.size(); ++k)
          fields[members[k]].second.after +=
              QStringLiteral(", ") + fields[members[k]].first->control->hint().trimmed();
        continue;
      }
      // Nor their tool tips: the first keeps the name, each other box takes its row in the group, and
      // its column where a row holds several ("Codice, riga 3").
      std::set<int> rows;
      std::set<int> columns;
      for (const std::size_t i : members) {
        rows.insert(fields[i].first->control->grid().row);
        columns.insert(fields[i].first->control->grid().column);
      }
      const auto rank = [](const std::set<int>& of, int value) {
        return QString::number(std::distance(of.begin(), of.find(value)) + 1);
      };
      const bool byRow = rows.size() == members.size();
      const bool byColumn = !byRow && columns.size() == members.size();
      for (std::size_t k = 1; k < members.size(); ++k) {
        const platform::GridHint& spot = fields[members[k]].first->control->grid();
        QString& after = fields[members[k]].second.after;
        if (spot.row < 0) {
          after += QStringLiteral(", ") + QString::number(k + 1);
          continue;
        }
        if (!byColumn) after += QStringLiteral(", riga ") + rank(rows, spot.row);
        if (!byRow) after += QStringLiteral(", colonna ") + rank(columns, spot.column);
      }
    }
    for (const auto& [cell, name] : fields) {
      if (name.caption != nullptr) {
        namedBoxes_[name.caption].push_back({cell->widget, name.before, name.after});
      } else {
        cell->widget->setAccessibleName(textOf(name));
      }
    }
  }
  for (const auto& [caption, boxes] : namedBoxes_) nameBoxes(*caption);
}

QString FormView::captionText(const Control& caption) {
  // A label's caption as it stands; a button's or a box's as it shows it, without its access key.
  return caption.kind() == ControlKind::Label ? caption.caption() : withoutAccessKey(caption.caption());
}

void FormView::nameBoxes(const Control& caption) {
  const auto it = namedBoxes_.find(&caption);
  if (it == namedBoxes_.end()) return;
  const QString name = captionText(caption);
  for (const auto& [box, before, after] : it->second)
    box->setAccessibleName((before.isEmpty() ? name : before + QLatin1Char(' ') + name) + after);
}

void FormView::nameButton(const Control& control, QWidget* widget) {
  // A button or box whose caption says nothing ("?", "N", "Check1") is read by what it does.
  const QString shown = withoutAccessKey(control.caption());
  const auto letters = std::count_if(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
  const bool mute = (control.kind() == ControlKind::Button && letters < 2) || saysNothing(control.caption());
  widget->setAccessibleName(mute ? control.hint() : QString());
}

namespace {

// The letter a caption marks as its access key ("&Fine": F), upper case; null without one.
QChar accessKeyOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

}  // namespace

Control* FormView::accessKeyControl(QChar key) const {
  if (detached_ || key.isNull() || !form_.isLoaded()) return nullptr;
  const QChar wanted = key.toUpper();
  for (Control* control : form_.readingOrder()) {
    const ControlKind kind = control->kind();
    if (kind != ControlKind::Button && kind != ControlKind::CheckBox && kind != ControlKind::OptionButton)
      continue;
    if (control->isAvailable() && accessKeyOf(control->caption()) == wanted) return control;
  }
  return nullptr;
}

bool FormView::hasAccessKey(QChar key) const {
  return accessKeyControl(key) != nullptr;
}

bool FormView::pressAccessKey(QChar key) {
  Control* control = accessKeyControl(key);
  if (control == nullptr) return false;
  fromWidget(*control, [control] { control->click(); });
  return true;
}

void FormView::place(QGridLayout* grid, const std::vector<Cell>& cells) {
  // The rows after the stacked frames move up under the stacks, from grid row 1.
  const int stackedUpTo = stackFrames(grid, cells);
  const bool stacked = stackedUpTo >= 0;
  const int rowShift = stacked ? stackedUpTo : 0;
  int columns = 1;
  int nextRow = 0;
  for (const Cell& cell : cells) {
    const platform::GridHint& hint = cell.control->grid();
    if (hint.row < 0) continue;
    columns = std::max(columns, hint.column + std::max(hint.columnSpan, 1));
    nextRow = std::max(nextRow, hint.row + 1 - rowShift);
  }
  // Each grid column is a label column and a field column.
  for (const Cell& cell : cells) {
    const platform::GridHint& hint = cell.control->grid();
    const bool placed = hint.row >= 0;
    if (stacked && stacks(*cell.control, cell.label) && hint.row <= stackedUpTo) continue;
    const int row = placed ? hint.row - rowShift : nextRow++;
    const int column = placed ? 2 * hint.column : 0;
    const int span = placed ? 2 * std::max(hint.columnSpan, 1) : 2 * columns;
    // A field narrower than its cell sits at the cell's left.
    const Qt::Alignment alignment =
        cell.widget->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft : Qt::Alignment();
    if (cell.label != nullptr) {
      grid->addWidget(cell.label, row, column);
      grid->addWidget(cell.widget, row, column + 1, 1, span - 1, alignment);
    } else {
      grid->addWidget(cell.widget, row, column, 1, span, alignment);
    }
    if (isPage(*cell.control)) grid->setRowStretch(row, 1);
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
        fromWidget(*c, [this, c, index] {
          auto* box = static_cast<platform::ComboBox*>(c);
          if (index < 0) return;
          // Qt completes the text typed into the box as the box loses its focus: the form has moved
          // the focus on already, and takes the item without calling the focus back.
          if (box->editable() && form_.focused() != c) {
            if (box->listIndex() != index) box->setListIndex(index);
            return;
          }
          box->choose(index);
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
        const auto chooseRow = [this, c, box](int row) {
          fromWidget(*c, [box, row] {
            if (row >= 0 && row < box->listCount()) box->choose(row);
          });
        };
        // A key or a press that moves the chosen line chooses it; a click on the line already
        // chosen chooses it again, as the forms expect of every click on a line.
        connect(list, &QListWidget::currentRowChanged, this, chooseRow);
        auto* lines = static_cast<ItemList*>(list);
        connect(list, &QAbstractItemView::clicked, this, [lines, chooseRow](const QModelIndex& index) {
          if (lines->takeClick()) chooseRow(index.row());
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
  } catch (...) {
    // A kind the windows do not know: the program's handler says what it means. It must not cross
    // Qt's event loop, which would end the program and every window's work.
    if (auto* qt = dynamic_cast<QtHost*>(&form_.host())) {
      qt->unknownException(std::current_exception());
    } else {
      form_.host().messageBox(errorText(0, QStringLiteral("errore imprevisto")), platform::mb::Critical);
    }
  }
  // Qt may have changed the widget where the model refused (a box ticked while a field kept the focus).
  if (!detached_) syncAll(control);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  if (const auto owner = labelOwners_.find(watched); owner != labelOwners_.end()) {
    Control& field = *owner->second;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      fromWidget(field, [&field] { field.clickLabel(); });
    return false;
  }
  const auto it = watched_.find(watched);
  if (it == watched_.end()) return false;
  Control& control = *it->second;
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching windows or opening a menu keeps the focus where the form has it.
      if (reason == Qt::ActiveWindowFocusReason) {
        restoreModelFocus(control);
        return false;
      }
      if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return false;
      // While the form's Tab runs, the form moves the focus; Qt's moves on the way are not the person's.
      if (tabReason_ != Qt::OtherFocusReason) return false;
      if (form_.focused() != &control) fromWidget(control, [&control] { control.focus(); });
      return false;
    }
    case QEvent::MouseButtonPress:
      pressInInactiveWindow(control, static_cast<QWidget*>(watched));
      return false;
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

void FormView::restoreModelFocus(Control& control) {
  // Qt may have moved its focus while the window was inactive, unseen by the form: the form's
  // focus is the one that counts, or the next click on the widget Qt chose would go unheard.
  Control* focused = form_.focused();
  if (focused == nullptr || focused == &control) return;
  QWidget* widget = widgetOf(*focused);
  if (widget == nullptr || widget->window() != window() || !widget->isVisible() || !widget->isEnabled())
    return;
  widget->setFocus(Qt::ActiveWindowFocusReason);
}

void FormView::pressInInactiveWindow(Control& control, QWidget* widget) {
  // Qt moves the focus of an inactive window without a focus event, so the form would not hear
  // of it before the click: the press tells it, as a press in the active window does.
  if (widget->isActiveWindow() || !widget->isEnabled() || form_.focused() == &control) return;
  if ((widget->focusPolicy() & Qt::ClickFocus) != Qt::ClickFocus) return;
  fromWidget(control, [&control] { control.focus(); });
}

bool FormView::keyPress(Control& control, QObject* watched, QKeyEvent* event) {
  if (event == resent_) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    // The form's Tab, not Qt's chain: the same stops (a group of options is one), never the window's
    // frame, and the focus event of the control that takes the focus is the last one.
    const bool backwards = event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) != 0;
    tabReason_ = backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    fromWidget(control, [this, backwards] { form_.tab(backwards); });
    const Qt::FocusReason reason = tabReason_;
    tabReason_ = Qt::OtherFocusReason;
    // Qt moves its own focus off a widget the form disables on the way: it goes where the form's is.
    if (Control* focused = detached_ ? nullptr : form_.focused())
      if (QWidget* widget = widgetOf(*focused);
          widget != nullptr && !widget->hasFocus() && widget->isEnabled() && widget->isVisible())
        widget->setFocus(reason);
    return true;
  }
  if (control.kind() == ControlKind::OptionButton && (modifiers & ~Qt::KeypadModifier) == 0 &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
       event->key() == Qt::Key_Down)) {
    // The arrows choose within the group, as they do in every desktop program.
    const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
    int kept = keyDownCode(event->key());
    fromWidget(control, [&] { kept = control.pressKeyDown(kept, 0); });
    if (kept != 0 && !detached_)
      fromWidget(control, [&control, forward] {
        static_cast<platform::OptionButton&>(control).chooseNeighbour(forward);
      });
    return true;
  }
  const int downCode = keyDownCode(event->key());
  if (downCode != 0) {
    int kept = downCode;
    fromWidget(control, [&] { kept = control.pressKeyDown(downCode, shiftState(event->modifiers())); });
    if (kept == 0 || detached_) return true;
  }
  if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
      control.kind() == ControlKind::ComboBox && (event->modifiers() & Qt::AltModifier) == 0) {
    auto& combo = static_cast<platform::ComboBox&>(control);
    // A list that shows nothing shows the same as its blank first item: the arrows go on from there,
    // or the first arrow would seem to do nothing.
    if (!combo.editable() && combo.listIndex() < 0 && combo.listCount() > 1 &&
        combo.list(0).trimmed().isEmpty()) {
      if (event->key() == Qt::Key_Down) fromWidget(control, [&combo] { combo.choose(1); });
      return true;
    }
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
      // A dialog without a cancel button closes as its close box closes it; a field's own filter
      // of the keys typed never holds it open.
      if ((button != nullptr && button->isAvailable()) || (button == nullptr && form_.isShownModal())) {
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
  if (widget != nullptr && !widget->hasFocus()) widget->setFocus(tabReason_);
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
  // The frame the form shows in: its sub-window inside the main window, or its own window.
  QWidget* frame = window();
  for (QWidget* w = parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(w) != nullptr) frame = w;
  if (frame != this) frame->setWindowTitle(form.caption());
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
  for (const Property property : {Property::Caption, Property::Enabled, Property::Visible, Property::Hint,
                                  Property::Locked, Property::MaxLength, Property::Items, Property::Value,
                                  Property::Text, Property::TabStop, Property::ForeColor})
    sync(control, property);
}

void FormView::sync(Control& control, Property property) {
  QWidget* widget = widgetOf(control);
  if (widget == nullptr) return;
  QLabel* label = labelOf(control);
  const QSignalBlocker blocker(widget);
  switch (property) {
    case Property::Caption:
      nameBoxes(control);
      if (auto* text = qobject_cast<QLabel*>(widget)) {
        text->setText(control.caption());
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(control.caption());
        // Its access key is the form's to press (see pressAccessKey), never Qt's: Qt's would compete
        // with the menu bar's and with the other windows' keys.
        button->setShortcut(QKeySequence());
        nameButton(control, widget);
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
    case Property::ForeColor: {
      // The kept palette takes the colour too, so the focus highlight does not lose it.
      QPalette palette = palettes_.at(&control);
      const QPalette standard = QApplication::palette(widget);
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
          const std::optional<unsigned> rgb = control.foreColor();
          palette.setColor(group, role, rgb ? QColor::fromRgb(QRgb(*rgb)) : standard.color(group, role));
        }
      palettes_[&control] = palette;
      paint(control, widget->hasFocus());
      break;
    }
    case Property::TabStop:
      // Out of the tab order, a field still takes the focus from a click.
      if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(control.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
      break;
    case Property::Hint:
      widget->setToolTip(control.hint());
      if (label != nullptr) label->setToolTip(control.hint());
      if (qobject_cast<QAbstractButton*>(widget) != nullptr) nameButton(control, widget);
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
    selectCurrentItem(*combo);
    syncText(control);
  } else if (auto* view = qobject_cast<QListWidget*>(widget)) {
    QStringList shown;
    for (int i = 0; i < view->count(); ++i) shown << view->item(i)->text();
    if (shown != items) {
      view->clear();
      view->addItems(items);
      view->updateGeometry();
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
