/*
 * An event filter on the whole application swallows the person's input between start() and stop().
 * eventFilter() sorts each event by its kind, then by the object it is headed for: a dialog opened
 * meanwhile and a marked stop button still get theirs, the rest is dropped. A fresh Esc press is
 * dropped too, but runs the stop request first. The filter knows stop buttons by a dynamic
 * property alone, so any number of them can exist without being registered.
 */
#include "gui/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace gui {

namespace {

bool isPersonInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    // Closes asked by the window system; the program's own closes go through.
    case QEvent::Close: return event->spontaneous();
    default: return false;
  }
}

constexpr const char* kStopButton = "brondal_interrompi_lavoro";

bool isStopButton(const QWidget* widget) {
  return widget != nullptr && widget->property(kStopButton).toBool();
}

// A click on the stop button, given to the button or first to its window.
bool reachesStopButton(QObject* watched, const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: break;
    default: return false;
  }
  if (isStopButton(qobject_cast<QWidget*>(watched))) return true;
  if (qobject_cast<QWindow*>(watched) == nullptr) return false;
  // The cast holds because the switch above lets only mouse button events through.
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  return isStopButton(QApplication::widgetAt(mouse->globalPosition().toPoint()));
}

}  // namespace

QPushButton* makeStopButton(QWidget* parent, std::function<void()> clicked) {
  auto* button = new QPushButton(QStringLiteral("Interrompi"), parent);
  button->setProperty(kStopButton, true);
  button->setToolTip(QStringLiteral("Interrompe il lavoro in corso senza registrare nulla (Esc)"));
  // Clicking the button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button, &QPushButton::clicked, button, [clicked = std::move(clicked)] {
    if (clicked) clicked();
  });
  return button;
}

InputBlocker::InputBlocker(QObject* parent) : QObject(parent) {}

InputBlocker::~InputBlocker() {
  stop();
}

void InputBlocker::start() {
  // Calls do not nest: a second start() keeps the first modalAtStart_, and a single stop() ends
  // the block.
  if (active_) return;
  active_ = true;
  modalAtStart_ = QApplication::activeModalWidget();
  qApp->installEventFilter(this);
}

void InputBlocker::stop() {
  if (!active_) return;
  active_ = false;
  modalAtStart_ = nullptr;
  // qApp is null when the blocker outlives the application, since the destructor also comes
  // through here.
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool InputBlocker::reachesDialogOfTheWork(QObject* watched) const {
  QWidget* modal = QApplication::activeModalWidget();
  // With dialog A open at start(), A's input is dropped; a box B opened over it becomes the active
  // modal and gets its own; once B closes, A is blocked again.
  if (modal == nullptr || modal == modalAtStart_) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) {
    const QWidget* window = widget->window();
    // A drop-down list opened inside the question belongs to it.
    return window == modal || window->windowType() == Qt::Popup;
  }
  // The window system gives the input to the drop-down list's own window first.
  if (auto* window = qobject_cast<QWindow*>(watched))
    return window == modal->windowHandle() || window->type() == Qt::Popup;
  return false;
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  if (!active_ || !isPersonInput(event)) return false;
  // Tested before Esc, so that Esc in a question answers the question and does not stop the work.
  if (reachesDialogOfTheWork(watched)) return false;
  if (reachesStopButton(watched, event)) return false;
  // A held key repeats its press; only the first one asks.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !static_cast<QKeyEvent*>(event)->isAutoRepeat() && stopRequest_) {
    // Dropped here, the key goes no further: one request however many objects it would reach.
    stopRequest_();
  }
  return true;
}

}  // namespace gui
