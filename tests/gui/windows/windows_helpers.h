#pragma once

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"
#include "support/sample_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace guiwin {

// What no window of these tests should stop to ask for: the host's printer in the local settings and
// the preview's folder (under the test's own, which is given); and the administrator logged in.
inline QString prepareSettingsAndLogin(support::AmbienteProva& prova, gui::QtHost& host) {
  platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                             output::Sezione_Stampante(host.printer().current()));
  const QString temp = prova.cartella() + QStringLiteral("/temp");
  QDir().mkpath(temp);
  platform::ini::writeString(shell::File_Ini_Condiviso(prova.ambiente()), QStringLiteral("AMBIENTE"),
                             QStringLiteral("PATH_FILE_TEMP"), temp);
  shell::Globali& g = shell::globali(prova.ambiente());
  g.Stato_Login = 1;
  g.Utente = shell::Utente_Amministratore;
  g.Diritti_Utente = shell::Diritti_Completi();
  return temp;
}

// A click as the window system delivers it: the press gives the focus first, as for a person.
inline void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  // Check boxes and options take a click on their box and text, not on the empty rest of the row.
  if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    return;
  }
  QTest::mouseClick(widget, Qt::LeftButton);
}

// A key typed where the keyboard is: the focused widget of the active window, once the window that
// should have it (the modal one on top, if any) has it; the window system may answer late.
inline void key(Qt::Key code) {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    ASSERT_TRUE(QTest::qWaitFor([modal] { return modal->isActiveWindow(); }))
        << "the modal window has no keyboard";
  } else {
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }))
        << "no window has the keyboard";
  }
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, code);
}

// Runs `step` on the modal window that the next call opens, inside its event loop, once it is up.
// A step that leaves the window open fails the test instead of hanging it.
inline void onNextModal(std::function<void(QWidget*)> step) {
  auto* poll = new QTimer();
  poll->setInterval(5);
  auto deadline = std::make_shared<QDeadlineTimer>(10000);
  QObject::connect(poll, &QTimer::timeout, [poll, step, deadline] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      if (!deadline->hasExpired()) return;
      poll->deleteLater();
      ADD_FAILURE() << "no modal window came up";
      return;
    }
    poll->stop();
    poll->deleteLater();
    step(modal);
    if (modal && modal->isVisible()) {
      ADD_FAILURE() << "the modal window is still open: " << modal->windowTitle().toStdString();
      modal->close();
    }
  });
  poll->start();
}

// Waits for the window system's answer to an activation, as the event loop would.
inline void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// The main window with the sample form open inside it, the window active.
class FormOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    auto owned = std::make_unique<support::SampleForm>(host);
    form = owned.get();
    host.showForm(std::move(owned));
    view = host.viewOf(*form);
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (form != nullptr && form->isLoaded()) host.closeForm(*form);
  }

  gui::MainWindow window;
  gui::QtHost host;
  support::SampleForm* form = nullptr;
  gui::FormView* view = nullptr;
};

}  // namespace guiwin
