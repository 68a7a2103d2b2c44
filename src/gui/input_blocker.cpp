#include "gui/input_blocker.h"

#include <QApplication>
#include <QEvent>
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

}  // namespace

InputBlocker::InputBlocker(QObject* parent) : QObject(parent) {}

InputBlocker::~InputBlocker() {
  stop();
}

void InputBlocker::start() {
  if (active_) return;
  active_ = true;
  modalAtStart_ = QApplication::activeModalWidget();
  qApp->installEventFilter(this);
}

void InputBlocker::stop() {
  if (!active_) return;
  active_ = false;
  modalAtStart_ = nullptr;
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool InputBlocker::reachesDialogOfTheWork(QObject* watched) const {
  QWidget* modal = QApplication::activeModalWidget();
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
  return !reachesDialogOfTheWork(watched);
}

}  // namespace gui
