/*
 * Drives the change-password dialog through a scripted host and checks what it leaves in the
 * user's row. A test stores a user, registers the dialog's script and the message it expects, then
 * shows the dialog; the script has to be in place first because it runs during showModal. The
 * outcome is checked both through completato() and by reading the row again. The last test joins
 * an administrator's reset to the login after it, where the expiry date left by the reset forces a
 * second change.
 */
#include "login_prova.h"

#include <gtest/gtest.h>

namespace prova_login {
namespace {

const QString Vecchia = QStringLiteral("Vecchia-123");

// The texts hold accented letters in UTF-8, so the test decodes them with fromUtf8.
struct CasoCambio {
  const char* attuale;
  const char* nuova;
  const char* conferma;
  const char* messaggio;  // nullptr: accepted
};

class CambioPropria : public TestLogin, public ::testing::WithParamInterface<CasoCambio> {};

// A refusal must leave hash and expiry as they were; an accepted change replaces the hash and
// renews expiry and modification time.
TEST_P(CambioPropria, ControlliDellaNuovaPassword) {
  const CasoCambio& caso = GetParam();
  aggiungiUtente(QStringLiteral("MARIO"), Vecchia, QStringLiteral("1"), QDate(2025, 6, 30));
  if (caso.messaggio) host().answerMessage(platform::mb::Ok, QString::fromUtf8(caso.messaggio));
  host().onModal<shell::Cambio_Password>(QStringLiteral("Cambio_Password"),
                                         [&caso](shell::Cambio_Password& f) {
                                           EXPECT_TRUE(f.Password_Attuale.visible());
                                           EXPECT_TRUE(f.Password_Attuale.passwordMode());
                                           f.Password_Attuale.edit(QString::fromUtf8(caso.attuale));
                                           f.Nuova_Password.edit(QString::fromUtf8(caso.nuova));
                                           f.Conferma_Password.edit(QString::fromUtf8(caso.conferma));
                                           f.Cmd_Ok.click();
                                           // A refused password keeps the dialog open for another
                                           // try, an accepted one closes it. Annulla then ends the
                                           // refused runs so that showModal can return.
                                           EXPECT_EQ(f.isLoaded(), caso.messaggio != nullptr);
                                           if (f.isLoaded()) f.Cmd_Annulla.click();
                                         });

  // The name is in lower case while the row is MARIO: the dialog must still reach that row.
  shell::Cambio_Password cambio(ambiente(), QStringLiteral("mario"), shell::Cambio_Password::Modo::Propria);
  host().showModal(cambio);

  const shell::Utente_Password mario = riga(QStringLiteral("MARIO"));
  EXPECT_EQ(cambio.completato(), caso.messaggio == nullptr);
  if (caso.messaggio) {
    ASSERT_EQ(host().messages().size(), 1u);
    EXPECT_EQ(host().messages()[0].text, QString::fromUtf8(caso.messaggio));
    EXPECT_TRUE(shell::Verifica_Password(mario.hash, Vecchia));
    EXPECT_EQ(mario.scadenza, QDate(2025, 6, 30));
  } else {
    EXPECT_TRUE(host().messages().empty());
    EXPECT_TRUE(shell::Verifica_Password(mario.hash, QString::fromUtf8(caso.nuova)));
    // One year after the fixed today, 15 January 2025.
    EXPECT_EQ(mario.scadenza, QDate(2026, 1, 15));
    EXPECT_EQ(mario.modifica, support::AmbienteProva::adessoFisso());
  }
}

// The refused rows break one rule at a time, except the empty password, which is also too short:
// its message shows that emptiness is checked before length. "Corta-1" has 7 characters and is
// refused, "Otto-ch8" has exactly 8 and passes. The last row shows that inner spaces and accented
// letters are accepted.
INSTANTIATE_TEST_SUITE_P(
    Casi, CambioPropria,
    ::testing::Values(CasoCambio{"Vecchia-124", "Nuova-Pass-1", "Nuova-Pass-1",
                                 "La password attuale non è corretta"},
                      CasoCambio{"Vecchia-123", "", "", "Digitare la nuova password"},
                      CasoCambio{"Vecchia-123", "Corta-1", "Corta-1",
                                 "La nuova password deve contenere almeno 8 caratteri"},
                      CasoCambio{"Vecchia-123", "Nuova-Pass-1", "Nuova-Pass-2",
                                 "La nuova password e la sua conferma non coincidono"},
                      CasoCambio{"Vecchia-123", "Vecchia-123", "Vecchia-123",
                                 "La nuova password deve essere diversa da quella attuale"},
                      CasoCambio{"Vecchia-123", "Otto-ch8", "Otto-ch8", nullptr},
                      CasoCambio{"Vecchia-123", "Nuova con spazi è ok", "Nuova con spazi è ok", nullptr}));

// The user is fixed by the caller: it cannot be typed, and the focus starts on the first password
// box the mode shows.
struct CasoFuoco {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* nome;
  shell::Cambio_Password::Modo modo;
  // False means that the focus is expected on Nuova_Password.
  bool sulPasswordAttuale;
};

class FuocoDelCambio : public TestLogin, public ::testing::WithParamInterface<CasoFuoco> {};

TEST_P(FuocoDelCambio, SullaPrimaCasellaDellaPassword) {
  aggiungiUtente(QStringLiteral("ADMIN"), Vecchia, shell::Diritti_Completi(), QDate(2025, 6, 30));
  const CasoFuoco caso = GetParam();
  host().onModal<shell::Cambio_Password>(
      QStringLiteral("Cambio_Password"), [caso](shell::Cambio_Password& f) {
        EXPECT_EQ(f.Utente.text(), QStringLiteral("ADMIN"));
        EXPECT_FALSE(f.Utente.isAvailable());
        EXPECT_TRUE(caso.sulPasswordAttuale ? f.Password_Attuale.hasFocus() : f.Nuova_Password.hasFocus());
        // The Tab key never stops on the user either.
        for (int i = 0; i < 8; ++i) {
          f.tab();
          EXPECT_FALSE(f.Utente.hasFocus());
        }
        f.pressEscape();
      });
  // Vecchia is handed over in the four modes alike, so the mode alone decides where the focus
  // starts.
  shell::Cambio_Password cambio(ambiente(), QStringLiteral("admin"), caso.modo, Vecchia);
  host().showModal(cambio);
}

INSTANTIATE_TEST_SUITE_P(Modi, FuocoDelCambio,
                         ::testing::Values(CasoFuoco{"Prima", shell::Cambio_Password::Modo::Prima, false},
                                           CasoFuoco{"Rinnovo", shell::Cambio_Password::Modo::Rinnovo, false},
                                           CasoFuoco{"Reimposta", shell::Cambio_Password::Modo::Reimposta,
                                                     false},
                                           CasoFuoco{"Propria", shell::Cambio_Password::Modo::Propria, true}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(TestLogin, ReimpostataDallAmministratoreVaCambiataAlPrimoAccesso) {
  aggiungiUtente(QStringLiteral("MARIO"), Vecchia, QStringLiteral("1"), QDate(2025, 6, 30));
  alProssimoCambio(QStringLiteral("Provvisoria-1"));
  shell::Cambio_Password reimposta(ambiente(), QStringLiteral("MARIO"),
                                   shell::Cambio_Password::Modo::Reimposta);
  host().showModal(reimposta);
  ASSERT_TRUE(reimposta.completato());
  // The reset dates the password to the day before today, so it counts as expired at once.
  EXPECT_EQ(riga(QStringLiteral("MARIO")).scadenza, QDate(2025, 1, 14));

  // Both scripts are registered before Funzioni_Comuni, because the change dialog opens while the
  // login is still in progress.
  alProssimoLogin(QStringLiteral("MARIO"), QStringLiteral("Provvisoria-1"));
  alProssimoCambio(QStringLiteral("Definitiva-1"));
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_TRUE(shell::Verifica_Password(riga(QStringLiteral("MARIO")).hash, QStringLiteral("Definitiva-1")));
  EXPECT_EQ(riga(QStringLiteral("MARIO")).scadenza, QDate(2026, 1, 15));
}

}  // namespace
}  // namespace prova_login
