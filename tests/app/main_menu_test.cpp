/*
 * Drives a main window and its menu bar through triggered actions and attempts to close it, then
 * checks which entries are shown or enabled, what the person is asked and what stays open. The bar
 * is built on first use from the window, the menu and the test environment, so a test that needs a
 * form registers it before it first asks for the bar. Answers to message boxes are scripted on the
 * host before the action that raises them, because the box appears while that action is still
 * running.
 */
#include "app/main_menu.h"
#include "gui/main_window.h"
#include "platform/errors/errore.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"
#include "support/sample_form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A form of the tests that tells the person it cannot go on while it loads.
class FormFatale : public platform::Form {
 public:
  explicit FormFatale(platform::Host& host) : Form(host, QStringLiteral("QVDISTDI"), QStringLiteral("F")) {}

 protected:
  // The message is shown before the throw, so the person has already been told when Fine_Programma
  // leaves the load. Nothing is caught here: the exception goes on to the code that opens the
  // form.
  void onLoad() override {
    host().messageBox(QStringLiteral("Impossibile Proseguire"));
    throw shell::Fine_Programma(3);
  }
};

class MainMenuTest : public support::TestConAmbiente {
 protected:
  MainMenuTest() : menu(ambiente()) {}

  // The tests read isVisible() as "the program is still running", so the window has to be on
  // screen before the action under test.
  void SetUp() override { window.show(); }

  // Builds the bar on the first call and returns the same one afterwards. Forms registered and
  // rights set before that call are there when the bar is built; a login made later is followed by
  // refresh().
  app::MainMenu& barra() {
    if (!barra_) barra_ = std::make_unique<app::MainMenu>(window, menu, ambiente());
    return *barra_;
  }

  // Writes the login state straight into the globals of this environment, with no login window. A
  // bar that already exists is not told of the change.
  void accediComeAmministratore() {
    shell::Globali& g = shell::globali(ambiente());
    g.Stato_Login = 1;
    g.Utente = shell::Utente_Amministratore;
    g.Diritti_Utente = shell::Diritti_Completi();
  }

  // The caption is compared whole, ampersand included: "U&SCITA" finds the entry, "USCITA" does
  // not. A missing caption throws, which fails the calling test instead of giving it a wrong
  // entry.
  const shell::Voce_Menu& voce(const QString& caption) {
    for (const shell::Voce_Menu& v : shell::Tabella_Menu())
      if (v.caption == caption) return v;
    throw std::runtime_error("voce assente");
  }

  gui::MainWindow window;
  shell::Menu_Principale menu;
  // Declared last, so it is destroyed before the menu and the window it was built from.
  std::unique_ptr<app::MainMenu> barra_;
};

TEST_F(MainMenuTest, LaBarraMostraOgniMenuConLeSueVoci) {
  barra();
  const QList<QAction*> menus = window.menuBar()->actions();
  // Fatal on purpose: the loop uses one index for both lists, and at(i) needs them equally long.
  ASSERT_EQ(menus.size(), shell::Menu_Barra().size());
  for (int i = 0; i < menus.size(); ++i) {
    const QString titolo = shell::Menu_Barra().at(i);
    EXPECT_EQ(menus[i]->text(), titolo);
    QStringList attese;
    for (const shell::Voce_Menu* v : shell::Voci_Del_Menu(titolo)) attese << v->caption;
    if (titolo == QLatin1String("U&SCITA")) {
      // A command on the bar itself.
      EXPECT_EQ(menus[i]->menu(), nullptr);
      EXPECT_TRUE(menus[i]->isEnabled());
      continue;
    }
    // Stops the test before the null menu would be dereferenced below.
    ASSERT_NE(menus[i]->menu(), nullptr) << titolo.toStdString();
    QStringList mostrate;
    for (QAction* a : menus[i]->menu()->actions()) mostrate << a->text();
    // The lists are compared in order, so a swapped entry fails as well as a missing one. A
    // separator would fail too, since its text is empty.
    EXPECT_EQ(mostrate, attese);
  }
}

TEST_F(MainMenuTest, SoloLeVociConUnFormRegistratoSonoAttive) {
  menu.Registra_Form(QStringLiteral("QVDISTDI"), {QString()}, [](platform::Ambiente& a, const QString&) {
    return std::make_unique<support::SampleForm>(a.host());
  });
  // Every entry is shown to the administrator (Qt counts a hidden action as disabled).
  accediComeAmministratore();
  barra();
  for (const shell::Voce_Menu& v : shell::Tabella_Menu()) {
    // Entries that open no form are expected to be enabled without any registration; those that
    // open one, only when it is the form registered above.
    const bool attesa = v.azione != shell::Azione_Voce::Form || v.form == QLatin1String("QVDISTDI");
    EXPECT_EQ(barra().actionOf(v)->isEnabled(), attesa) << v.caption.toStdString();
  }
}

TEST_F(MainMenuTest, LaGestioneUtentiAppareSoloAllAmministratore) {
  // The pointer is taken before the login and read again after refresh(), so refresh() has to
  // update the existing actions and not replace them.
  QAction* gestione = barra().actionOf(voce(QStringLiteral("Gestione Utenti e &Diritti")));
  EXPECT_FALSE(gestione->isVisible());
  accediComeAmministratore();
  barra().refresh();
  EXPECT_TRUE(gestione->isVisible());
}

TEST_F(MainMenuTest, UscitaConNoLasciaApertaLaFinestra) {
  QAction* uscita = barra().actionOf(voce(QStringLiteral("U&SCITA")));
  host().answerMessage(platform::mb::No, QStringLiteral("Confermi l'Uscita dal programma?"));
  uscita->trigger();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(ambiente().connessione().isOpen());
}

TEST_F(MainMenuTest, UscitaConSiChiudeFormConnessioneEFinestraChiedendoUnaVoltaSola) {
  host().showForm(std::make_unique<support::SampleForm>(host()));
  QAction* uscita = barra().actionOf(voce(QStringLiteral("U&SCITA")));
  host().answerMessage(platform::mb::Yes, QStringLiteral("Confermi l'Uscita dal programma?"));
  uscita->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(host().openForms().empty());
  EXPECT_FALSE(ambiente().connessione().isOpen());
  // Closing the window asks the same question by itself, as the next test shows. One message in
  // all means that the exit command does not make the window ask again.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(MainMenuTest, LaChiusuraDellaFinestraFaLaStessaDomanda) {
  // Called for its effect: the bar has to exist before the window is asked to close.
  barra();
  host().answerMessage(platform::mb::No, QStringLiteral("Confermi l'Uscita dal programma?"));
  // close() returns false when the window refuses the close event.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  host().answerMessage(platform::mb::Yes, QStringLiteral("Confermi l'Uscita dal programma?"));
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(ambiente().connessione().isOpen());
}

TEST_F(MainMenuTest, UnFormCheNonPuoProseguireNonSiApreEIlProgrammaContinua) {
  menu.Registra_Form(QStringLiteral("QVDISTDI"), {QString()}, [](platform::Ambiente& a, const QString&) {
    return std::make_unique<FormFatale>(a.host());
  });
  host().showForm(std::make_unique<support::SampleForm>(host()));
  platform::Form* aperto = host().openForms().front();
  accediComeAmministratore();
  host().answerMessage(platform::mb::Ok, QStringLiteral("Impossibile Proseguire"));
  barra().actionOf(voce(QStringLiteral("&Stampe Parametriche da Personale")))->trigger();
  // Compares pointers, so the form that was open before must be the very one still open, with
  // nothing added.
  EXPECT_EQ(host().openForms(), std::vector<platform::Form*>{aperto});
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(ambiente().connessione().isOpen());
  // The form's own message is the whole count: ending its load through Fine_Programma adds no
  // error box.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(MainMenuTest, UnErroreNelCaricamentoDelFormSiDice) {
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  menu.Registra_Form(QStringLiteral("QVDISTDI"), {QString()},
                     [](platform::Ambiente&, const QString&) -> std::unique_ptr<platform::Form> {
                       throw platform::Errore(platform::codici::FileNonTrovato,
                                              QStringLiteral("File non trovato"));
                     });
  accediComeAmministratore();
  host().answerMessage(platform::mb::Ok);
  barra().actionOf(voce(QStringLiteral("&Stampe Parametriche da Personale")))->trigger();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().front().text,
      QStringLiteral("Si è verificato il seguente errore nella lettura del form:\n\r 53-File non trovato"));
  EXPECT_TRUE(window.isVisible());
}

// A standard exception carries no error number, so the box is expected to show 51 followed by the
// text of what(). In the test above, 53 comes with the Errore itself.
TEST_F(MainMenuTest, UnErroreEstraneoNelCaricamentoSiDiceColNumeroInterno) {
  menu.Registra_Form(QStringLiteral("QVDISTDI"), {QString()},
                     [](platform::Ambiente&, const QString&) -> std::unique_ptr<platform::Form> {
                       throw std::runtime_error("memoria esaurita");
                     });
  accediComeAmministratore();
  host().answerMessage(platform::mb::Ok);
  barra().actionOf(voce(QStringLiteral("&Stampe Parametriche da Personale")))->trigger();
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages().front().text,
      QStringLiteral("Si è verificato il seguente errore nella lettura del form:\n\r 51-memoria esaurita"));
  EXPECT_EQ(host().messages().front().style, platform::mb::Critical);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
