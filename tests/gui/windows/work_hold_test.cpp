// The hold on input during long work ends on every way out of the work.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "platform/errors/errore.h"
#include "platform/forms/long_work.h"
#include "support/sample_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace mb = platform::mb;
using support::SampleForm;

class WorkHoldTest : public guiwin::FormOnScreen {
 protected:
  // Answers the next message box with its only button, by mouse.
  static void answerNextBox(QString& seen) {
    guiwin::onNextModal([&seen](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seen = box->text();
      guiwin::click(box->buttons().first());
    });
  }
};

TEST_F(WorkHoldTest, TheHoldEndsOnEveryWayOutOfARun) {
  struct Case {
    const char* way;
    std::function<void(gui::QtHost&, bool& earlyOut)> run;  // the run, inside its work
    QString message;                                        // the box the person answers, if any
  };
  const std::vector<Case> cases = {
      {"normal end", [](gui::QtHost& host, bool&) { host.progress(10, 10); }, {}},
      {"a message, then the end",
       [](gui::QtHost& host, bool&) { host.messageBox("Nessun dipendente selezionato", mb::Information); },
       "Nessun dipendente selezionato"},
      {"an early return",
       [](gui::QtHost& host, bool& earlyOut) {
         earlyOut = true;
         host.progress(1, 10);
       },
       {}},
      {"an exception no handler trapped",
       [](gui::QtHost&, bool&) {
         throw platform::Errore(75, QStringLiteral("Errore di accesso al percorso"));
       },
       "Si è verificato l'errore 75 - Errore di accesso al percorso"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    bool heldDuringRun = false;
    form->CmdOk.onClick = [&] {
      const platform::WorkScope work(host, QStringLiteral("Stampa in corso"));
      heldDuringRun = host.isWorking() && QGuiApplication::overrideCursor() != nullptr;
      bool earlyOut = false;
      c.run(host, earlyOut);
      if (earlyOut) return;
      host.progress(10, 10);
    };
    QString seen;
    if (!c.message.isEmpty()) answerNextBox(seen);
    guiwin::click(view->widgetOf(form->CmdOk));
    EXPECT_TRUE(heldDuringRun);
    EXPECT_EQ(seen, c.message);
    EXPECT_FALSE(host.isWorking());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window.progressBar()->isVisible());

    // The person's next click and key reach the window.
    const int before = form->Sospesi.value();
    guiwin::click(view->widgetOf(form->Sospesi));
    EXPECT_NE(form->Sospesi.value(), before);
    guiwin::click(view->widgetOf(form->Cod_In));
    form->Cod_In.setText({});
    QTest::keyClicks(view->widgetOf(form->Cod_In), "ab");
    EXPECT_EQ(form->Cod_In.text(), "AB");
  }
}

TEST_F(WorkHoldTest, DuringTheRunTheWindowTakesNoInput) {
  bool clicked = false;
  form->CmdExit.onClick = [&clicked] { clicked = true; };
  form->CmdOk.onClick = [&] {
    const platform::WorkScope work(host, QStringLiteral("Stampa in corso"));
    guiwin::click(view->widgetOf(form->CmdExit));
    QTest::keyClicks(view->widgetOf(form->Cod_In), "zz");
    host.doEvents();
  };
  guiwin::click(view->widgetOf(form->CmdOk));
  EXPECT_FALSE(clicked);
  EXPECT_EQ(form->Cod_In.text(), "");
  EXPECT_TRUE(form->isLoaded());
}

// While the rest of the window takes nothing, "Interrompi" beside the progress takes the click, and
// Esc does the same: the work sees the stop asked for, and the next work starts without it.
TEST_F(WorkHoldTest, InterrompiAndEscAskTheWorkToStop) {
  bool clicked = false;
  form->CmdExit.onClick = [&clicked] { clicked = true; };
  std::vector<bool> seen;
  int way = 0;
  form->CmdOk.onClick = [&] {
    const platform::WorkScope work(host, QStringLiteral("Importazione in corso"));
    host.progress(1, 10);
    EXPECT_TRUE(window.progressStop()->isVisible());
    EXPECT_FALSE(platform::long_work::stopRequested(host));
    guiwin::click(view->widgetOf(form->CmdExit));
    if (way == 0)
      guiwin::click(window.progressStop());
    else
      QTest::keyClick(view->widgetOf(form->Cod_In), Qt::Key_Escape);
    host.doEvents();
    seen.push_back(platform::long_work::stopRequested(host));
  };
  for (way = 0; way < 2; ++way) guiwin::click(view->widgetOf(form->CmdOk));
  EXPECT_EQ(seen, std::vector<bool>({true, true}));
  EXPECT_FALSE(clicked);
  EXPECT_FALSE(window.progressStop()->isVisible());
  EXPECT_FALSE(platform::long_work::stopRequested(host));
}

// A question of the work takes the keys also in the drop-down list it opens, whose own window the
// window system gives them to (the name field of a save dialog opens one as soon as a "/" is typed).
TEST_F(WorkHoldTest, ADropDownListOfAQuestionOfTheWorkTakesKeys) {
  int chosen = -1;
  form->CmdOk.onClick = [&] {
    const platform::WorkScope work(host, QStringLiteral("Stampa in corso"));
    QDialog question(&window);
    auto* list = new QComboBox(&question);
    list->addItems({QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO")});
    (new QVBoxLayout(&question))->addWidget(list);
    guiwin::onNextModal([list, &question](QWidget*) {
      list->showPopup();
      ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
      QWindow* popup = list->view()->window()->windowHandle();
      ASSERT_NE(popup, nullptr);
      QTest::keyClick(popup, Qt::Key_Down);
      QTest::keyClick(popup, Qt::Key_Return);
      question.accept();
    });
    question.exec();
    chosen = list->currentIndex();
  };
  guiwin::click(view->widgetOf(form->CmdOk));
  EXPECT_EQ(chosen, 1);
}

}  // namespace
