/*
 * Covers the login dialog as a menu entry triggers it: Funzioni_Comuni opens it, and its result
 * shows in the return value, the globals and the saved last user. A login that fails must leave
 * none of these behind. An expired password is a case apart, because the login dialog then opens
 * the change dialog and succeeds or stays open according to how that ends. The expiry tests work
 * around the fixed today, 15 January 2025.
 */
#include "login_prova.h"

#include <gtest/gtest.h>

namespace prova_login {
namespace {

// Grants 1,1 and 1,3. It is shorter than 100 characters, and the session must keep it as stored,
// without padding.
const QString DirittiMario = QStringLiteral("1010");

class Accesso : public TestLogin {
 protected:
  void SetUp() override {
    TestLogin::SetUp();
    aggiungiUtente(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"), shell::Diritti_Completi(),
                   QDate(2025, 12, 31));
    aggiungiUtente(QStringLiteral("MARIO"), PasswordMario, DirittiMario, QDate(2025, 6, 30));
  }
};

TEST_F(Accesso, RiuscitoRegistraUtenteDirittiEUltimoUtente) {
  // Blanks around the name are dropped and the case is ignored: " mario " logs in as MARIO.
  alProssimoLogin(QStringLiteral(" mario "), PasswordMario);
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(g().Stato_Login, 1);
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
  EXPECT_EQ(g().Diritti_Utente, DirittiMario);
  EXPECT_EQ(leggiIni(shell::Chiave_Ultimo_Utente), QStringLiteral("MARIO"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Accesso, IlDialogoProponeLUltimoUtenteENascondeLaPassword) {
  // Saved in lower case to show that the dialog puts the name in upper case before proposing it.
  scriviIni(shell::Chiave_Ultimo_Utente, QStringLiteral("mario"));
  host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [](shell::Input_Pw& f) {
    EXPECT_EQ(f.Utente.text(), QStringLiteral("MARIO"));
    // With the user already filled in, the password is the next thing to type.
    EXPECT_EQ(f.focused(), &f.Password);
    EXPECT_TRUE(f.Password.passwordMode());
    EXPECT_FALSE(f.Utente.passwordMode());
    f.Password.type(PasswordMario);
    EXPECT_TRUE(f.pressEnter());
  });
  // 1,3 is the third character of "1010", a granted right.
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 3));
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
}

struct CasoRifiuto {
  const char* utente;
  const char* password;
  const char* messaggio;
  // False where the password itself was not at fault, so the person need not type it again.
  bool passwordSvuotata = true;
};

class AccessoRifiutato : public Accesso, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(AccessoRifiutato, MessaggioPasswordSvuotataENessunAccesso) {
  const CasoRifiuto& caso = GetParam();
  // An empty password makes a row without a hash, a user who exists but cannot log in yet.
  aggiungiUtente(QStringLiteral("SENZA"), QString(), QStringLiteral("1"), QDate(2025, 6, 30));
  host().answerMessage(platform::mb::Ok, QString::fromUtf8(caso.messaggio));
  host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [&caso](shell::Input_Pw& f) {
    f.Utente.edit(QString::fromUtf8(caso.utente));
    f.Password.edit(QString::fromUtf8(caso.password));
    f.Cmd_Ok.click();
    // A failed ASSERT inside the script leaves just the script; the checks after Funzioni_Comuni
    // still run.
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Password.text().isEmpty(), caso.passwordSvuotata);
    f.Cmd_Annulla.click();
  });

  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 1, 1));

  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text, QString::fromUtf8(caso.messaggio));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Exclamation);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Brondal Report"));
  EXPECT_EQ(g().Stato_Login, 0);
  EXPECT_TRUE(g().Utente.isEmpty());
  // "<assente>" is what leggiIni returns for a missing key, so a refused name was not saved as the
  // last user.
  EXPECT_EQ(leggiIni(shell::Chiave_Ultimo_Utente), QStringLiteral("<assente>"));
}

// One text serves for a wrong password and an unknown name, so the message does not tell which of
// the two was wrong.
const char* const Errati = "Siamo spiacenti, il nome dell'utente o la password non sono corretti";

// The first row differs from the real password in case alone, and GIOVANNI is unknown although the
// password is MARIO's. The row with quotes must be taken as a plain name that matches nobody.
// "senza" comes back as SENZA in its message. A name made of blanks is empty once trimmed, and is
// the one case that keeps the password.
INSTANTIATE_TEST_SUITE_P(
    Casi, AccessoRifiutato,
    ::testing::Values(
        CasoRifiuto{"MARIO", "mario-pass-1", Errati}, CasoRifiuto{"MARIO", "", Errati},
        CasoRifiuto{"GIOVANNI", "Mario-Pass-1", Errati},
        CasoRifiuto{"MARIO' OR '1'='1", "x' OR '1'='1", Errati},
        CasoRifiuto{"senza", "",
                    "La password dell'utente SENZA non è stata impostata: rivolgersi all'amministratore"},
        CasoRifiuto{"  ", "Mario-Pass-1", "Digitare il nome dell'utente", false}));

TEST_F(Accesso, DopoUnErroreSiPuoRiprovare) {
  host().answerMessage(platform::mb::Ok, QString::fromUtf8(Errati));
  // One script covers both attempts, because the dialog stays open after the refusal.
  host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [](shell::Input_Pw& f) {
    f.Utente.edit(QStringLiteral("MARIO"));
    f.Password.edit(QStringLiteral("sbagliata"));
    f.Cmd_Ok.click();
    // The name is kept and the focus goes back to the emptied password box.
    EXPECT_EQ(f.focused(), &f.Password);
    f.Password.type(PasswordMario);
    f.Cmd_Ok.click();
    EXPECT_FALSE(f.isLoaded());
  });
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
}

TEST_F(Accesso, PasswordScadutaNeChiedeUnaNuovaInveceDiRifiutare) {
  // The day before today: the password is right but expired.
  ASSERT_TRUE(shell::Salva_Scadenza_Password(ambiente(), QStringLiteral("MARIO"), QDate(2025, 1, 14)));
  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  const QString nuova = QStringLiteral("Mario-Nuova-2");
  host().onModal<shell::Cambio_Password>(
      QStringLiteral("Cambio_Password"), [&nuova](shell::Cambio_Password& f) {
        EXPECT_EQ(f.Utente.text(), QStringLiteral("MARIO"));
        EXPECT_EQ(
            f.Avviso.caption(),
            QStringLiteral("La password dell'utente MARIO è scaduta: digitare due volte la nuova password"));
        // The current password was typed in the login a moment ago, so it is not asked for again.
        EXPECT_FALSE(f.Password_Attuale.visible());
        f.Nuova_Password.edit(nuova);
        f.Conferma_Password.edit(nuova);
        f.Cmd_Ok.click();
      });

  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));

  EXPECT_EQ(g().Stato_Login, 1);
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
  const shell::Utente_Password mario = riga(QStringLiteral("MARIO"));
  EXPECT_TRUE(shell::Verifica_Password(mario.hash, nuova));
  EXPECT_EQ(mario.scadenza, QDate(2026, 1, 15));
  // An expired password leads to the change dialog and does not count as an error.
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Accesso, PasswordScadutaNonCambiataNonFaEntrare) {
  ASSERT_TRUE(shell::Salva_Scadenza_Password(ambiente(), QStringLiteral("MARIO"), QDate(2025, 1, 14)));
  host().answerMessage(platform::mb::Ok, QStringLiteral("diversa da quella attuale"));
  // Both dialogs need a script: clicking Cmd_Ok here opens the change dialog, and the click
  // returns once that one is closed.
  host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [](shell::Input_Pw& f) {
    f.Utente.edit(QStringLiteral("MARIO"));
    f.Password.edit(PasswordMario);
    f.Cmd_Ok.click();
    // Giving up the change brings the person back to the login dialog, still open and not logged
    // in.
    ASSERT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.Password.text().isEmpty());
    f.Cmd_Annulla.click();
  });
  // The same password again is refused; then the person gives up.
  host().onModal<shell::Cambio_Password>(QStringLiteral("Cambio_Password"), [](shell::Cambio_Password& f) {
    f.Nuova_Password.edit(PasswordMario);
    f.Conferma_Password.edit(PasswordMario);
    f.Cmd_Ok.click();
    ASSERT_TRUE(f.isLoaded());
    f.Cmd_Annulla.click();
  });

  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 1, 1));

  EXPECT_EQ(g().Stato_Login, 0);
  const shell::Utente_Password mario = riga(QStringLiteral("MARIO"));
  EXPECT_TRUE(shell::Verifica_Password(mario.hash, PasswordMario));
  // The expiry stays in the past, so the next login will ask for the change again.
  EXPECT_EQ(mario.scadenza, QDate(2025, 1, 14));
}

TEST_F(Accesso, LUltimoGiornoDiValiditaNonChiedeIlCambio) {
  // The expiry date is itself a valid day: 15 January still passes, 14 January does not.
  ASSERT_TRUE(shell::Salva_Scadenza_Password(ambiente(), QStringLiteral("MARIO"), QDate(2025, 1, 15)));
  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Input_Pw")});
}

TEST_F(Accesso, UnErroreDelDatabaseEMostratoENonFaEntrare) {
  // Dropped after SetUp has added the users, so the failure comes from the login's own read.
  ambiente().connessione().execute(QStringLiteral("DROP TABLE tb_usr_pw_cardolite"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("nella Sub Input_Pw :"));
  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(g().Stato_Login, 0);
  // A database failure is shown as Critical, while a refused login uses Exclamation.
  EXPECT_EQ(host().messages().at(0).style, platform::mb::Critical);
}

}  // namespace
}  // namespace prova_login
