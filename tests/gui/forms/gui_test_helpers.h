/*
 * Shows a sample form in a Qt host for each test and plays the person's mouse and keyboard on its
 * widgets. The fixture shows the window, then the form, and keeps the form's view; a test asks
 * that view for a control's widget and sends it events. The key and mouse events go straight to
 * the widget and are handled before the helper returns.
 */
#pragma once

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "platform/forms/form.h"
#include "support/sample_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest finds this through the namespace of its argument. QString lives in the global one, so
// this must stay outside guitest.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace guitest {

// Makes a window the active one, as the window system would when the person clicks it.
inline void activate(QWidget* widget) {
  QWidget* window = widget->window();
  window->show();
  QApplication::setActiveWindow(window);
  QCoreApplication::processEvents();
}

// Gives null when the control's widget is not a W.
template <class W>
W* widgetOf(const gui::FormView& view, const platform::Control& control) {
  return qobject_cast<W*>(view.widgetOf(control));
}

// The person puts the focus on a widget with the mouse.
inline void focusByMouse(QWidget* widget) {
  widget->setFocus(Qt::MouseFocusReason);
}

inline void typeKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Letters use the code of their capital and other characters their own: 'b' gives Key_A + 1,
    // '3' gives 0x33, which is Key_3.
    const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    typeKey(widget, key, QString(c));
  }
}

inline void clickWithMouse(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  // A release names the buttons still down after it, hence none.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// The sample form shown in the Qt host inside a main window, active, its event log empty.
class SampleFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    window.show();
    auto owned = std::make_unique<support::SampleForm>(host);
    // Taken before the move, which leaves `owned` empty.
    form = owned.get();
    host.showForm(std::move(owned));
    view = host.viewOf(*form);
    ASSERT_NE(view, nullptr);
    activate(view);
    // Drops what showing and activating logged, so a test reads only its own events.
    form->log.clear();
  }

  // Declared before the host, so it is destroyed after the host that was given its address.
  gui::MainWindow window;
  gui::QtHost host;
  support::SampleForm* form = nullptr;
  gui::FormView* view = nullptr;
};

}  // namespace guitest
