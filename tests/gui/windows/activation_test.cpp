// Every click and key reaches the control it was aimed at, whatever closed just before.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "platform/forms/form.h"
#include "shell/input_pw.h"
#include "shell/password.h"
#include "support/ambiente_prova.h"
#include "support/sample_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace mb = platform::mb;
using support::SampleForm;

// A small dialog of the suite, shown modally over the window.
class Conferma : public platform::Form {
 public:
  explicit Conferma(platform::Host& host)
      : Form(host, QStringLiteral("Conferma"), QStringLiteral("Conferma")) {
    // The body can use Cmd_Ok although it is declared further down: default member initializers
    // run before the constructor body, and after the Form base that add belongs to.
    Cmd_Ok.onClick = [this] { unload(); };
  }
  platform::Button& Cmd_Ok =
      add<platform::Button>({.name = QStringLiteral("Cmd_Ok"), .caption = QStringLiteral("&Ok")});
};

// Compares captions with every '&' removed from the button's text, so pass the caption without its
// mnemonic: "OK" finds both "OK" and "&OK". The match is case-sensitive, the first hit wins, and
// null comes back when no button fits.
QAbstractButton* buttonOf(QWidget* modal, const QString& caption) {
  for (auto* button : modal->findChildren<QAbstractButton*>())
    if (QString(button->text()).remove(QLatin1Char('&')) == caption) return button;
  return nullptr;
}

class ActivationTest : public guiwin::FormOnScreen {
 protected:
  void SetUp() override {
    FormOnScreen::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    guiwin::settle();
  }

  QWidget* widget(const platform::Control& control) const { return view->widgetOf(control); }
};

// What the person closes just before the click, from a button of the form.
struct Closer {
  const char* what;
  // Must return only once the modal window is closed, since the tests send their next click
  // straight after it.
  std::function<void(gui::QtHost&)> open;  // opens it and has it closed as a person does
};

// The list is static, so the handlers that capture one of its elements by reference stay valid
// after the loop pass that set them.
const std::vector<Closer>& closers() {
  static const std::vector<Closer> all = {
      {"message box, its button clicked",
       [](gui::QtHost& host) {
         // The handler is registered first because messageBox does not return until the box is
         // closed. The other entries keep the same order.
         guiwin::onNextModal([](QWidget* box) { guiwin::click(buttonOf(box, "OK")); });
         host.messageBox("Nessun dato da stampare", mb::Information, "Prova");
       }},
      {"message box, Enter pressed",
       [](gui::QtHost& host) {
         guiwin::onNextModal([](QWidget*) { guiwin::key(Qt::Key_Return); });
         host.messageBox("Stampare?", mb::YesNo + mb::Question, "Prova");
       }},
      {"input box, Escape pressed",
       [](gui::QtHost& host) {
         guiwin::onNextModal([](QWidget*) { guiwin::key(Qt::Key_Escape); });
         host.inputBox("Anno", "Prova");
       }},
      {"dialog of a form, its button clicked",
       [](gui::QtHost& host) {
         Conferma conferma(host);
         // Capturing conferma by reference is sound because the handler runs inside showModal,
         // while this local is still alive.
         guiwin::onNextModal([&host, &conferma](QWidget*) {
           guiwin::click(host.viewOf(conferma)->widgetOf(conferma.Cmd_Ok));
         });
         host.showModal(conferma);
       }},
  };
  return all;
}

TEST_F(ActivationTest, AClickRightAfterAModalWindowClosesReachesItsControl) {
  for (const Closer& closer : closers()) {
    SCOPED_TRACE(closer.what);
    form->CmdOk.onClick = [this, &closer] { closer.open(host); };

    // The option, the check box and the button: the first click does it.
    guiwin::click(widget(form->CmdOk));
    // Drops what the click on CmdOk logged, so that the entries checked below come from the click
    // under test.
    form->log.clear();
    guiwin::click(widget(form->Tp_st(1)));
    EXPECT_TRUE(form->Tp_st(1).value());
    // Nothing switches the option off between passes, so from the second pass on it is this log
    // entry that shows the click arrived.
    EXPECT_TRUE(form->log.contains("Click:Tp_st(1)")) << form->log.join(' ').toStdString();

    guiwin::click(widget(form->CmdOk));
    form->log.clear();
    // The check box keeps its state from pass to pass, so the test compares with the value just
    // before the click instead of a fixed one.
    const int before = form->Sospesi.value();
    guiwin::click(widget(form->Sospesi));
    EXPECT_NE(form->Sospesi.value(), before);

    guiwin::click(widget(form->CmdOk));
    form->log.clear();
    guiwin::click(widget(form->Ordine));
    // Stops here if the form was unloaded, before its focus is asked for.
    ASSERT_TRUE(form->isLoaded());
    EXPECT_EQ(form->focused(), &form->Ordine);
  }
}

TEST_F(ActivationTest, AfterAModalWindowTheKeyboardIsBackInTheWindow) {
  for (const Closer& closer : closers()) {
    SCOPED_TRACE(closer.what);
    form->CmdOk.onClick = [this, &closer] { closer.open(host); };
    guiwin::click(widget(form->Cod_In));
    form->Cod_In.setText({});
    guiwin::click(widget(form->CmdOk));
    // Activation comes back through the event loop, so the test waits for it instead of checking
    // at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    // The form kept its focus on the button; typing goes where the form has it.
    EXPECT_EQ(QApplication::focusWidget(), widget(*form->focused()));
  }
}

TEST_F(ActivationTest, AClickInAWindowTheWindowSystemLeftInactiveStillReachesItsControl) {
  // Without a window manager a window that a modal one covered may be left without the keyboard.
  QApplication::setActiveWindow(nullptr);
  // With the window still active the click below would prove nothing about the inactive case.
  ASSERT_FALSE(window.isActiveWindow());
  form->log.clear();
  guiwin::click(widget(form->CmdExit));
  EXPECT_TRUE(form->log.contains("Click:CmdExit")) << form->log.join(' ').toStdString();
  EXPECT_FALSE(form->isLoaded());
}

TEST_F(ActivationTest, QtsFocusMovedUnseenGoesBackWhereTheFormHasIt) {
  guiwin::click(widget(form->Cod_In));
  ASSERT_EQ(form->focused(), &form->Cod_In);
  QApplication::setActiveWindow(nullptr);
  widget(form->CmdExit)->setFocus(Qt::MouseFocusReason);  // no focus event: the window is inactive
  // On activation Qt would give the keyboard to CmdExit, the last widget set in this window, while
  // the form still has Cod_In; the form's choice must win.
  QApplication::setActiveWindow(&window);
  EXPECT_EQ(QApplication::focusWidget(), widget(form->Cod_In));
  EXPECT_EQ(form->focused(), &form->Cod_In);
  // And the button that Qt had chosen still takes its first click.
  form->log.clear();
  guiwin::click(widget(form->CmdExit));
  EXPECT_TRUE(form->log.contains("Click:CmdExit")) << form->log.join(' ').toStdString();
}

// The login after a wrong password: its "Annulla" and Escape still work.
class LoginActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    // The limits are set before the table and the row are made, and the row's hash is computed
    // with the same minimal ones.
    shell::Limiti_Hash(prova.ambiente()) = shell::LimitiHash::minimi();
    shell::Crea_Tabella_Password(prova.ambiente());
    shell::Utente_Password riga;
    riga.utente = QStringLiteral("ADMIN");
    riga.hash = shell::Calcola_Hash_Password(QStringLiteral("segreto1"), shell::LimitiHash::minimi());
    riga.diritti = QString(100, QLatin1Char('1'));
    riga.scadenza = QDate(2099, 12, 31);
    shell::Aggiungi_Utente(prova.ambiente(), riga);
  }

  // The order of these members matters: prova is built from host, and destruction runs backwards,
  // so the window that host points to goes last.
  gui::MainWindow window;
  gui::QtHost host;
  support::AmbienteProva prova{host};
};

TEST_F(LoginActivationTest, AfterAWrongPasswordAnnullaAndEscapeCloseTheLogin) {
  struct Case {
    const char* how;
    std::function<void(gui::FormView&, shell::Input_Pw&)> cancel;
  };
  const std::vector<Case> cases = {
      {"Annulla clicked",
       [](gui::FormView& view, shell::Input_Pw& login) { guiwin::click(view.widgetOf(login.Cmd_Annulla)); }},
      {"Escape pressed", [](gui::FormView&, shell::Input_Pw&) { guiwin::key(Qt::Key_Escape); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A new login for each case, so nothing typed or closed in one pass carries over to the next.
    shell::Input_Pw login(prova.ambiente());
    QString message;
    guiwin::onNextModal([&](QWidget*) {
      gui::FormView& view = *host.viewOf(login);
      QTest::keyClicks(view.widgetOf(login.Utente), "ADMIN");
      guiwin::click(view.widgetOf(login.Password));
      QTest::keyClicks(view.widgetOf(login.Password), "sbagliata");
      // Registered before Cmd_Ok is clicked, because that click brings up the message box. The
      // stored password is "segreto1" and the typed one "sbagliata", so the login is refused and
      // c.cancel then acts on a login that has just had a box over it.
      guiwin::onNextModal([&message](QWidget* box) {
        message = qobject_cast<QMessageBox*>(box)->text();
        guiwin::click(buttonOf(box, "OK"));
      });
      guiwin::click(view.widgetOf(login.Cmd_Ok));
      c.cancel(view, login);
    });
    host.showModal(login);
    // The message stays empty if no box appeared, so this also proves that the refusal was shown.
    EXPECT_EQ(message, "Siamo spiacenti, il nome dell'utente o la password non sono corretti");
    EXPECT_FALSE(login.isLoaded());
    // Being closed is not enough: the login must not count as completed either.
    EXPECT_FALSE(login.completato());
  }
}

}  // namespace
