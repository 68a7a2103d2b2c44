/*
 * Checks what Prepara_Amministratore does at startup, depending on the ADMIN row and the local
 * settings. Without a password for ADMIN it takes the initial one from the settings or asks for
 * one, and a cancelled request ends the program when there is no initial password to fall back on.
 * With a password in place it asks nothing, and may log ADMIN in by itself when the settings allow
 * it. Several tests also make the following login, because an expiry date left in the past is what
 * carries a postponed change over to it.
 */
#include "login_prova.h"

#include "platform/db/connessione.h"
#include "shell/fine_programma.h"

#include <gtest/gtest.h>

namespace prova_login {
namespace {

const QString Iniziale = QStringLiteral("Iniziale#2025");
const QString Nuova = QStringLiteral("Nuova-Password-77");

// Adds nothing to TestLogin; it gives these tests a suite name of their own.
class PrimoAvvio : public TestLogin {};

// The row is written first with the initial password and then changed, so the script can look at
// both stages.
TEST_F(PrimoAvvio, DallaPasswordInizialeConCambioImmediato) {
  scriviIni(shell::Chiave_Password_Iniziale, Iniziale);
  host().onModal<shell::Cambio_Password>(QStringLiteral("Cambio_Password"),
                                         [this](shell::Cambio_Password& f) {
                                           // The record exists before the change: full rights, to the end of
                                           // the year, the initial password.
                                           const shell::Utente_Password admin = riga(QStringLiteral("ADMIN"));
                                           EXPECT_EQ(admin.diritti, QString(100, QLatin1Char('1')));
                                           EXPECT_EQ(admin.scadenza, QDate(2025, 12, 31));
                                           EXPECT_TRUE(shell::Verifica_Password(admin.hash, Iniziale));
                                           EXPECT_EQ(f.Utente.text(), QStringLiteral("ADMIN"));
                                           // The initial password comes from the settings, so the
                                           // person is not asked to type it.
                                           EXPECT_FALSE(f.Password_Attuale.visible());
                                           EXPECT_TRUE(f.Nuova_Password.passwordMode());
                                           EXPECT_TRUE(f.Conferma_Password.passwordMode());
                                           f.Nuova_Password.edit(Nuova);
                                           f.Conferma_Password.edit(Nuova);
                                           f.Cmd_Ok.click();
                                         });

  shell::Prepara_Amministratore(ambiente());

  const shell::Utente_Password admin = riga(QStringLiteral("ADMIN"));
  EXPECT_TRUE(shell::Verifica_Password(admin.hash, Nuova));
  EXPECT_FALSE(shell::Verifica_Password(admin.hash, Iniziale));
  EXPECT_EQ(admin.diritti, QString(100, QLatin1Char('1')));
  EXPECT_EQ(admin.scadenza, QDate(2026, 1, 15));
  EXPECT_EQ(admin.modifica, support::AmbienteProva::adessoFisso());
  // Once replaced, the initial password is removed from the settings file, where it stood as
  // readable text.
  EXPECT_EQ(leggiIni(shell::Chiave_Password_Iniziale), QStringLiteral("<assente>"));
  // Setting the password does not log anybody in; the first menu entry will still ask.
  EXPECT_EQ(g().Stato_Login, 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(PrimoAvvio, CambioRimandatoLoChiedeAlPrimoAccesso) {
  scriviIni(shell::Chiave_Password_Iniziale, Iniziale);
  annullaProssimo(QStringLiteral("Cambio_Password"));
  shell::Prepara_Amministratore(ambiente());

  // Cancelling moves the expiry from 31 December 2025 back to yesterday, which makes the first
  // login ask for the change.
  EXPECT_EQ(riga(QStringLiteral("ADMIN")).scadenza, QDate(2025, 1, 14));
  // Kept in the settings because it is still the password in force.
  EXPECT_EQ(leggiIni(shell::Chiave_Password_Iniziale), Iniziale);
  EXPECT_EQ(g().Stato_Login, 0);

  // The first login with the initial password asks for the new one, then completes.
  alProssimoLogin(QStringLiteral("admin"), Iniziale);
  alProssimoCambio(Nuova);
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(g().Stato_Login, 1);
  EXPECT_EQ(g().Utente, QStringLiteral("ADMIN"));
  EXPECT_TRUE(shell::Verifica_Password(riga(QStringLiteral("ADMIN")).hash, Nuova));
  // The key also goes when the change is made at login and not at startup.
  EXPECT_EQ(leggiIni(shell::Chiave_Password_Iniziale), QStringLiteral("<assente>"));
}

// Without an initial password in the settings (missing or empty) the person sets one at once.
class PrimoAvvioSenzaPasswordIniziale : public TestLogin, public ::testing::WithParamInterface<bool> {};

TEST_P(PrimoAvvioSenzaPasswordIniziale, LaChiedeSubito) {
  // A value made of blanks counts as no initial password, the same as a missing key.
  if (GetParam()) scriviIni(shell::Chiave_Password_Iniziale, QStringLiteral("   "));
  host().onModal<shell::Cambio_Password>(
      QStringLiteral("Cambio_Password"), [this](shell::Cambio_Password& f) {
        // With no initial password to store, the row is not created until the new one is accepted.
        // Cancelling therefore leaves no half-made administrator.
        EXPECT_FALSE(shell::Leggi_Utente_Password(ambiente(), QStringLiteral("ADMIN")).has_value());
        EXPECT_FALSE(f.Password_Attuale.visible());
        f.Nuova_Password.edit(Nuova);
        f.Conferma_Password.edit(Nuova);
        f.Cmd_Ok.click();
      });

  shell::Prepara_Amministratore(ambiente());

  const shell::Utente_Password admin = riga(QStringLiteral("ADMIN"));
  EXPECT_TRUE(shell::Verifica_Password(admin.hash, Nuova));
  EXPECT_EQ(admin.diritti, QString(100, QLatin1Char('1')));
  EXPECT_EQ(admin.scadenza, QDate(2026, 1, 15));
  EXPECT_EQ(g().Stato_Login, 0);
  // Holds for both parameters: the blank value is cleared as well.
  EXPECT_EQ(leggiIni(shell::Chiave_Password_Iniziale), QStringLiteral("<assente>"));
}

// false leaves the key out, true writes the blanks.
INSTANTIATE_TEST_SUITE_P(MancanteOVuota, PrimoAvvioSenzaPasswordIniziale, ::testing::Bool());

TEST_F(PrimoAvvio, SenzaPasswordInizialeEAnnullatoFinisceLAvvioEIlProssimoLaChiede) {
  annullaProssimo(QStringLiteral("Cambio_Password"));
  // No text is given here; the message is checked in full below.
  host().answerMessage(platform::mb::Ok);
  // The exception ends the startup, since without a password for ADMIN nobody could manage the
  // users.
  EXPECT_THROW(shell::Prepara_Amministratore(ambiente()), shell::Fine_Programma);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Impostazione della password annullata: il programma verrà chiuso."));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Information);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Brondal Report"));
  // With no row left behind, the next start is a first start again.
  EXPECT_FALSE(shell::Leggi_Utente_Password(ambiente(), QStringLiteral("ADMIN")).has_value());
  EXPECT_EQ(g().Stato_Login, 0);

  alProssimoCambio(Nuova);
  shell::Prepara_Amministratore(ambiente());
  EXPECT_TRUE(shell::Verifica_Password(riga(QStringLiteral("ADMIN")).hash, Nuova));
  // Still the single message of the cancelled start: the second one went through without any.
  EXPECT_EQ(host().messages().size(), 1u);
}

// A password table of an older installation: no hash column, the administrator's row already there.
struct CasoTabellaVecchia {
  const char* nome;
  // nullptr is stored as NULL and "" as an empty string; both must be read as no rights recorded.
  const char* diritti;  // nullptr: none stored
  bool passwordIniziale;
  const char* dirittiAttesi;  // nullptr: every right
};

// GoogleTest finds this by argument type and prints the case's name; without it the report would
// show the bytes of the struct.
void PrintTo(const CasoTabellaVecchia& caso, std::ostream* os) {
  *os << caso.nome;
}

// Derives from TestConAmbiente and not from TestLogin, whose SetUp would create the table in its
// present form before the old one could be made.
class AmministratoreSenzaPassword : public support::TestConAmbiente,
                                    public ::testing::WithParamInterface<CasoTabellaVecchia> {
 protected:
  void SetUp() override {
    shell::Limiti_Hash(ambiente()) = shell::LimitiHash::minimi();
    // Just the user and the rights: the columns for hash, expiry and modification time are absent.
    ambiente().connessione().execute(QStringLiteral(
        "CREATE TABLE tb_usr_pw_cardolite (fs_pw_utente varchar(30) NOT NULL PRIMARY KEY, fs_pw_diritti "
        "varchar(100))"));
    const char* diritti = GetParam().diritti;
    // An empty QVariant is bound as NULL, which keeps missing rights apart from an empty string.
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_usr_pw_cardolite (fs_pw_utente, fs_pw_diritti) VALUES (?, ?)"),
        {QStringLiteral("ADMIN"), diritti != nullptr ? QVariant(QString::fromLatin1(diritti)) : QVariant()});
    // Runs on a table that already exists, so it has to bring it up to date and keep the row. The
    // tests below then read and write the new columns.
    shell::Crea_Tabella_Password(ambiente());
  }
};

TEST_P(AmministratoreSenzaPassword, LaPasswordEChiestaComeAlPrimoAvvioEPoiSiAccede) {
  const CasoTabellaVecchia& caso = GetParam();
  // Spelled out here because the settings helpers belong to TestLogin.
  const QString fileLocale = shell::File_Ini_Locale(ambiente());
  if (caso.passwordIniziale)
    platform::ini::writeString(fileLocale, shell::Sezione_Ambiente, shell::Chiave_Password_Iniziale,
                               Iniziale);
  host().onModal<shell::Cambio_Password>(
      QStringLiteral("Cambio_Password"), [this, &caso](shell::Cambio_Password& f) {
        EXPECT_EQ(f.Utente.text(), QStringLiteral("ADMIN"));
        EXPECT_FALSE(f.Password_Attuale.visible());
        const auto admin = shell::Leggi_Utente_Password(ambiente(), QStringLiteral("ADMIN"));
        // The row is there whether or not an initial password is set, unlike on a first start.
        ASSERT_TRUE(admin.has_value());
        // With an initial password the row already holds it, as a new one would.
        EXPECT_EQ(shell::Verifica_Password(admin->hash, Iniziale), caso.passwordIniziale);
        f.Nuova_Password.edit(Nuova);
        f.Conferma_Password.edit(Nuova);
        f.Cmd_Ok.click();
      });

  shell::Prepara_Amministratore(ambiente());

  const auto admin = shell::Leggi_Utente_Password(ambiente(), QStringLiteral("ADMIN"));
  ASSERT_TRUE(admin.has_value());
  EXPECT_TRUE(shell::Verifica_Password(admin->hash, Nuova));
  // Missing or empty rights become the full 100, so the administrator is not locked out.
  // "1111111111", the ten items of group 1, stays as it is and is not extended.
  EXPECT_EQ(admin->diritti, caso.dirittiAttesi != nullptr ? QString::fromLatin1(caso.dirittiAttesi)
                                                          : shell::Diritti_Completi());
  EXPECT_EQ(admin->scadenza, QDate(2026, 1, 15));
  // The existing row was updated and no second one was added.
  EXPECT_EQ(shell::Elenco_Utenti(ambiente()), QStringList{QStringLiteral("ADMIN")});
  EXPECT_TRUE(host().messages().empty());

  // The administrator now logs in with the password just set.
  host().onModal<shell::Input_Pw>(QStringLiteral("Input_Pw"), [](shell::Input_Pw& f) {
    f.Utente.edit(QStringLiteral("admin"));
    f.Password.edit(Nuova);
    f.Cmd_Ok.click();
  });
  // 1,1 is granted in the four cases, so the entry opens for the full rights and for the short
  // string alike.
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_EQ(shell::globali(ambiente()).Utente, QStringLiteral("ADMIN"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AmministratoreSenzaPassword,
    ::testing::Values(CasoTabellaVecchia{"SenzaDirittiSenzaIniziale", nullptr, false, nullptr},
                      CasoTabellaVecchia{"DirittiVuotiConIniziale", "", true, nullptr},
                      // Rights the row has are its own: they are kept.
                      CasoTabellaVecchia{"ConDirittiConIniziale", "1111111111", true, "1111111111"},
                      CasoTabellaVecchia{"ConDirittiSenzaIniziale", "1111111111", false, "1111111111"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(PrimoAvvio, UnAmministratoreSenzaPasswordCheAnnullaFinisceLAvvio) {
  // A row without hash or expiry: the user exists, yet no password was ever set.
  aggiungiUtente(QStringLiteral("ADMIN"), QString(), shell::Diritti_Completi(), QDate());
  annullaProssimo(QStringLiteral("Cambio_Password"));
  // The beginning of the message is enough for the host to match it.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Impostazione della password annullata"));
  EXPECT_THROW(shell::Prepara_Amministratore(ambiente()), shell::Fine_Programma);
  // Cancelling leaves the row without a hash, so the next start will ask again.
  EXPECT_TRUE(riga(QStringLiteral("ADMIN")).hash.isEmpty());
}

TEST_F(PrimoAvvio, UnAmministratoreGiaPresenteNonChiedeNulla) {
  aggiungiUtente(QStringLiteral("ADMIN"), Nuova, shell::Diritti_Completi(), QDate(2025, 6, 30));
  // Left in the settings to show that it does not overwrite a password already chosen.
  scriviIni(shell::Chiave_Password_Iniziale, Iniziale);
  shell::Prepara_Amministratore(ambiente());
  EXPECT_TRUE(host().modalsShown().isEmpty());
  EXPECT_TRUE(shell::Verifica_Password(riga(QStringLiteral("ADMIN")).hash, Nuova));
  EXPECT_EQ(g().Stato_Login, 0);
}

struct CasoAutomatico {
  const char* loginAutomatico;  // nullptr: key absent
  const char* ultimoUtente;     // nullptr: key absent
  // Expiry given to ADMIN's row; MARIO's is fixed and still valid.
  QDate scadenzaAdmin;
  // Expected Stato_Login: 1 when ADMIN is logged in without a dialog, 0 when nobody is.
  int statoLogin;
};

class AccessoAutomatico : public TestLogin, public ::testing::WithParamInterface<CasoAutomatico> {};

TEST_P(AccessoAutomatico, SoloPerLAmministratoreESoloSeAttivato) {
  const CasoAutomatico& caso = GetParam();
  aggiungiUtente(QStringLiteral("ADMIN"), Nuova, shell::Diritti_Completi(), caso.scadenzaAdmin);
  // MARIO has a valid row with the same password, so when he is not logged in the reason can only
  // be who he is.
  aggiungiUtente(QStringLiteral("MARIO"), Nuova, QStringLiteral("1"), QDate(2025, 6, 30));
  if (caso.loginAutomatico)
    scriviIni(shell::Chiave_Login_Automatico, QString::fromLatin1(caso.loginAutomatico));
  if (caso.ultimoUtente) scriviIni(shell::Chiave_Ultimo_Utente, QString::fromLatin1(caso.ultimoUtente));

  // The automatic login takes place in this call, not at the first menu entry.
  shell::Prepara_Amministratore(ambiente());

  EXPECT_EQ(g().Stato_Login, caso.statoLogin);
  if (caso.statoLogin == 1) {
    EXPECT_EQ(g().Utente, QStringLiteral("ADMIN"));
    EXPECT_EQ(g().Diritti_Utente, shell::Diritti_Completi());
  } else {
    EXPECT_TRUE(g().Utente.isEmpty());
    EXPECT_TRUE(g().Diritti_Utente.isEmpty());
  }
  // Holds without the automatic login too: startup opens no dialog and leaves the request to the
  // first entry.
  EXPECT_TRUE(host().modalsShown().isEmpty());
}

// The key must be "1", the last user must be ADMIN in any case of letters, and the password must
// not be expired. 15 January 2025 is today and still passes, 14 January does not. Leaving out any
// one of the three conditions gives state 0.
INSTANTIATE_TEST_SUITE_P(Casi, AccessoAutomatico,
                         ::testing::Values(CasoAutomatico{nullptr, "ADMIN", QDate(2025, 6, 30), 0},
                                           CasoAutomatico{"0", "ADMIN", QDate(2025, 6, 30), 0},
                                           CasoAutomatico{"1", "ADMIN", QDate(2025, 6, 30), 1},
                                           CasoAutomatico{"1", "admin", QDate(2025, 6, 30), 1},
                                           CasoAutomatico{"1", "ADMIN", QDate(2025, 1, 15), 1},
                                           CasoAutomatico{"1", "MARIO", QDate(2025, 6, 30), 0},
                                           CasoAutomatico{"1", nullptr, QDate(2025, 6, 30), 0},
                                           // A password that must be changed first is never skipped.
                                           CasoAutomatico{"1", "ADMIN", QDate(2025, 1, 14), 0}));

}  // namespace
}  // namespace prova_login
