/*
 * Checks how a user's rights decide which menu entries open, from the stored string up to the
 * administrator's dialog. A right is one character of a string of up to 100, found by group and
 * item. Funzioni_Comuni is the gate: it asks for a login when nobody is logged in, then compares
 * the entry with the rights kept in the globals. Gestione_Utenti edits the same strings in the
 * table, so the tests check both the row and the session. Dialog scripts and message answers are
 * queued before the call that uses them.
 */
#include "login_prova.h"

#include "shell/utenti.h"

#include <gtest/gtest.h>

#include <map>

namespace prova_login {
namespace {

// The position is (gruppo - 1) * 10 + (voce - 1): 2,3 gives 12 and 10,10 gives 99.
TEST(StringaDiritti, PosizioneDiGruppoEVoceEStringaCorta) {
  QString diritti(100, QLatin1Char('0'));
  diritti[0] = QLatin1Char('1');   // 1,1
  diritti[12] = QLatin1Char('1');  // 2,3
  diritti[99] = QLatin1Char('1');  // 10,10
  EXPECT_TRUE(shell::Ha_Diritto(diritti, 1, 1));
  EXPECT_TRUE(shell::Ha_Diritto(diritti, 2, 3));
  EXPECT_TRUE(shell::Ha_Diritto(diritti, 10, 10));
  EXPECT_FALSE(shell::Ha_Diritto(diritti, 1, 2));
  EXPECT_FALSE(shell::Ha_Diritto(diritti, 2, 2));
  // Outside the ten groups of ten items, and past the end of a short string: no right.
  for (const auto& [gruppo, voce] : {std::pair{0, 1}, {1, 0}, {1, 11}, {11, 1}, {0, 0}, {-1, 5}})
    EXPECT_FALSE(shell::Ha_Diritto(shell::Diritti_Completi(), gruppo, voce)) << gruppo << "," << voce;
  // 1,5 is position 4, one past the end of a string of four characters.
  EXPECT_FALSE(shell::Ha_Diritto(QStringLiteral("1111"), 1, 5));
  EXPECT_FALSE(shell::Ha_Diritto(QString(), 1, 1));

  // Setting a right on a short string pads it with zeros to 100 characters: "1" with 1,3 added
  // becomes "101" and 97 zeros.
  EXPECT_EQ(shell::Con_Diritto(QStringLiteral("1"), 1, 3, true),
            QStringLiteral("101") + QString(97, QLatin1Char('0')));
  // Withdrawing 10,10 clears position 99 and leaves the other 99 rights alone.
  EXPECT_EQ(shell::Con_Diritto(shell::Diritti_Completi(), 10, 10, false),
            QString(99, QLatin1Char('1')) + QLatin1Char('0'));
}

class PortaDiritti : public TestLogin {
 protected:
  void SetUp() override {
    // Runs first because it creates the table that the users below are added to.
    TestLogin::SetUp();
    aggiungiUtente(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"), shell::Diritti_Completi(),
                   QDate(2025, 12, 31));
    // 65 characters: rights 1,1, 2,3 and 7,5 (the last one); 7,6 onwards missing.
    QString diritti(65, QLatin1Char('0'));
    diritti[0] = diritti[12] = diritti[64] = QLatin1Char('1');
    aggiungiUtente(QStringLiteral("MARIO"), PasswordMario, diritti, QDate(2025, 6, 30));
  }
};

// One session goes through open and closed entries in turn, so a refusal must neither end the
// login nor spoil the next entry.
TEST_F(PortaDiritti, ApreEChiudeEsattamenteLeVociDellUtente) {
  struct Caso {
    int gruppo, voce;
    bool aperta;
  };
  // 7,5 is position 64, the last character of MARIO's string, and 7,6 is already past its end.
  // 1,11 and 0,1 lie outside the ten by ten grid. 1,1 comes back at the end to show that it still
  // opens after the refusals.
  const Caso casi[] = {{1, 1, true},    {1, 2, false},  {2, 3, true},  {2, 4, false},
                       {3, 1, false},   {7, 5, true},   {7, 6, false}, {7, 4, false},
                       {10, 10, false}, {1, 11, false}, {0, 1, false}, {1, 1, true}};
  alProssimoLogin(QStringLiteral("mario"), PasswordMario);
  size_t messaggi = 0;
  for (const Caso& caso : casi) {
    if (!caso.aperta) host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);
    EXPECT_EQ(shell::Funzioni_Comuni(ambiente(), caso.gruppo, caso.voce), caso.aperta)
        << caso.gruppo << "," << caso.voce;
    // The state follows the latest entry: 1 after one that opened, 2 after a refusal. The user
    // stays logged in under both.
    EXPECT_EQ(g().Stato_Login, caso.aperta ? 1 : 2) << caso.gruppo << "," << caso.voce;
    if (!caso.aperta) ++messaggi;
    // The running count catches a missing message as well as one too many, at the entry where it
    // happens.
    ASSERT_EQ(host().messages().size(), messaggi);
  }
  // One login only: a refused entry does not ask for it again.
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Input_Pw")});
  const auto& rifiuto = host().messages().back();
  // The text is written out instead of using Messaggio_Diritti_Negati, so a change to that
  // constant shows up here.
  EXPECT_EQ(rifiuto.text,
            QStringLiteral(
                "Siamo spiacenti, l'utente impostato non ha i diritti di accesso al programma selezionato"));
  EXPECT_EQ(rifiuto.style, platform::mb::Exclamation);
  EXPECT_EQ(rifiuto.title, QStringLiteral("Brondal Report"));
}

TEST_F(PortaDiritti, AccessoAnnullatoNonApreNullaENonCambiaNulla) {
  // Values are set beforehand so that a cancelled login that clears them would be noticed.
  g().Modo_Esecuzione = QStringLiteral("D");
  g().Valore_Lista = QStringLiteral("riga scelta");
  annullaProssimo(QStringLiteral("Input_Pw"));
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  // 0 means nobody is logged in, unlike the 2 that a refused entry leaves.
  EXPECT_EQ(g().Stato_Login, 0);
  EXPECT_TRUE(g().Utente.isEmpty());
  EXPECT_EQ(g().Modo_Esecuzione, QStringLiteral("D"));
  EXPECT_EQ(g().Valore_Lista, QStringLiteral("riga scelta"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(PortaDiritti, UnRifiutoNonCambiaNullAltro) {
  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  ASSERT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  // Set after the first entry has opened, so that what follows can be put down to the refusal
  // alone.
  g().Modo_Esecuzione = QStringLiteral("E");
  g().Valore_Lista = QStringLiteral("riga scelta");
  host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 3, 1));
  EXPECT_EQ(g().Modo_Esecuzione, QStringLiteral("E"));
  EXPECT_EQ(g().Valore_Lista, QStringLiteral("riga scelta"));
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
}

TEST_F(PortaDiritti, CambiaUtenteEsceEAccedeConUnAltro) {
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  // 3,1 is open to ADMIN and closed to MARIO, so the same entry tells later whose rights are in
  // force.
  ASSERT_TRUE(shell::Funzioni_Comuni(ambiente(), 3, 1));

  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  shell::Cambia_Utente(ambiente());
  EXPECT_EQ(g().Stato_Login, 1);
  EXPECT_EQ(g().Utente, QStringLiteral("MARIO"));
  EXPECT_EQ(leggiIni(shell::Chiave_Ultimo_Utente), QStringLiteral("MARIO"));
  host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 3, 1));

  // Changing user and giving up leaves nobody logged in: the next entry asks again.
  annullaProssimo(QStringLiteral("Input_Pw"));
  // The old user is logged out even though the new login is cancelled; MARIO does not come back.
  shell::Cambia_Utente(ambiente());
  EXPECT_EQ(g().Stato_Login, 0);
  EXPECT_TRUE(g().Utente.isEmpty());
  // The rights must go together with the name, or the next entry could be judged by those of the
  // user who left.
  EXPECT_TRUE(g().Diritti_Utente.isEmpty());
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 3, 1));
  EXPECT_EQ(g().Utente, QStringLiteral("ADMIN"));
}

// The captions of a small menu, by right.
QStringList vociProva(int gruppo, int voce) {
  // A single & marks the access key and && stands for a real ampersand, as in menu captions. The
  // dialog has to turn both into plain text.
  static const std::map<std::pair<int, int>, QStringList> voci{
      {{1, 1},
       {QStringLiteral("&Stampe Parametriche Area Alunni"), QStringLiteral("Stampa &Documenti da Alunni")}},
      {{2, 3}, {QStringLiteral("Import Export Personale Assenze e Servizi")}},
      {{6, 4}, {QStringLiteral("&Esecuzione comandi SQL"), QStringLiteral("Ricerca && Sostituzione")}},
  };
  const auto it = voci.find({gruppo, voce});
  // An empty list means that no menu entry uses the right, and the dialog then leaves it out.
  return it == voci.end() ? QStringList() : it->second;
}

// Follows a new user from creation to use: added by ADMIN, given rights, made to replace the
// provisional password, then admitted to just the ticked entries.
TEST_F(PortaDiritti, LAmministratoreAggiungeUnUtenteELeSueVociSiApronoEsattamente) {
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  ASSERT_TRUE(shell::Funzioni_Comuni(ambiente(), 6, 4));

  host().onModal<shell::Utenti>(QStringLiteral("Utenti"), [this](shell::Utenti& f) {
    EXPECT_EQ(f.Lista_Utenti.listCount(), 2);
    EXPECT_EQ(f.Lista_Utenti.list(0), QStringLiteral("ADMIN"));
    // vociProva names three rights, so three rows are shown instead of 100. The check is fatal
    // because rows 0 and 2 are read next.
    ASSERT_EQ(f.Lista_Diritti.listCount(), 3);
    EXPECT_EQ(f.Lista_Diritti.list(0),
              QStringLiteral("1,1 - Stampe Parametriche Area Alunni; Stampa Documenti da Alunni"));
    EXPECT_EQ(f.Lista_Diritti.list(2),
              QStringLiteral("6,4 - Esecuzione comandi SQL; Ricerca & Sostituzione"));
    // No user is chosen yet, so there is nobody the ticks could belong to.
    EXPECT_FALSE(f.Lista_Diritti.enabled());

    // Cmd_Aggiungi opens the change-password dialog for the new user, so its script must be queued
    // before the click.
    alProssimoCambio(QStringLiteral("Provvisoria-1"));
    f.Nuovo_Utente.edit(QStringLiteral("luigi"));
    f.Cmd_Aggiungi.click();
    // The typed "luigi" is stored in upper case and becomes the chosen row, ready for its rights.
    EXPECT_EQ(f.Lista_Utenti.list(f.Lista_Utenti.listIndex()), QStringLiteral("LUIGI"));
    EXPECT_TRUE(f.Lista_Diritti.enabled());
    EXPECT_EQ(f.Lista_Diritti.selectedCount(), 0);
    f.Lista_Diritti.choose(f.rigaDiritto(1, 1));
    f.Lista_Diritti.choose(f.rigaDiritto(2, 3));
    f.Lista_Diritti.choose(f.rigaDiritto(6, 4));
    // Choosing a row again takes the tick away, so 6,4 ends up withdrawn. This is checked in the
    // row and at the gate below.
    f.Lista_Diritti.choose(f.rigaDiritto(6, 4));

    // Another user's rights are shown when chosen.
    f.Lista_Utenti.choose(QStringLiteral("MARIO"));
    EXPECT_TRUE(f.Lista_Diritti.selected(f.rigaDiritto(1, 1)));
    EXPECT_TRUE(f.Lista_Diritti.selected(f.rigaDiritto(2, 3)));
    EXPECT_FALSE(f.Lista_Diritti.selected(f.rigaDiritto(6, 4)));

    // A name already there is refused.
    host().answerMessage(platform::mb::Ok, QStringLiteral("L'utente LUIGI è già presente"));
    // Differs from LUIGI in case alone, and still counts as the same user.
    f.Nuovo_Utente.edit(QStringLiteral("Luigi"));
    f.Cmd_Aggiungi.click();
    f.Cmd_Fine.click();
  });
  shell::Gestione_Utenti(ambiente(), vociProva);

  const shell::Utente_Password luigi = riga(QStringLiteral("LUIGI"));
  QString attesi(100, QLatin1Char('0'));
  // Positions 0 and 12 are 1,1 and 2,3; 6,4 would be position 53 and must be zero.
  attesi[0] = attesi[12] = QLatin1Char('1');
  EXPECT_EQ(luigi.diritti, attesi);
  // Yesterday's date, as after a reset: the password chosen by the administrator serves for one
  // login.
  EXPECT_EQ(luigi.scadenza, QDate(2025, 1, 14));

  alProssimoLogin(QStringLiteral("Luigi"), QStringLiteral("Provvisoria-1"));
  alProssimoCambio(QStringLiteral("Definitiva-1"));
  // ADMIN is still logged in here, so the new user comes in through a change of user.
  shell::Cambia_Utente(ambiente());
  ASSERT_EQ(g().Utente, QStringLiteral("LUIGI"));
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 1, 1));
  EXPECT_TRUE(shell::Funzioni_Comuni(ambiente(), 2, 3));
  host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 6, 4));
  host().answerMessage(platform::mb::Ok, shell::Messaggio_Diritti_Negati);
  EXPECT_FALSE(shell::Funzioni_Comuni(ambiente(), 1, 2));
}

TEST_F(PortaDiritti, SenzaElencoDelleVociMostraTuttiICentoDiritti) {
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  host().onModal<shell::Utenti>(QStringLiteral("Utenti"), [](shell::Utenti& f) {
    EXPECT_EQ(f.Lista_Diritti.listCount(), 100);
    // With no captions to show, a row is just its group and item; row 99 is the last right.
    EXPECT_EQ(f.Lista_Diritti.list(99), QStringLiteral("10,10"));
    f.Lista_Utenti.choose(QStringLiteral("MARIO"));
    // The three rights of the 65-character string; the missing positions count as not granted.
    EXPECT_EQ(f.Lista_Diritti.selectedCount(), 3);
    f.pressEscape();
  });
  shell::Gestione_Utenti(ambiente(), {});
}

TEST_F(PortaDiritti, RiservataAllAmministratore) {
  alProssimoLogin(QStringLiteral("MARIO"), PasswordMario);
  host().answerMessage(platform::mb::Ok, QStringLiteral("riservata all'amministratore"));
  shell::Gestione_Utenti(ambiente(), vociProva);
  // The login is the one dialog shown: MARIO is turned away before the users' dialog opens.
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Input_Pw")});
}

TEST_F(PortaDiritti, LAmministratoreCambiaIDirittiPropriValgonoSubito) {
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  host().onModal<shell::Utenti>(QStringLiteral("Utenti"), [](shell::Utenti& f) {
    f.Lista_Utenti.choose(QStringLiteral("ADMIN"));
    // ADMIN starts with this right, so choosing the row withdraws it.
    f.Lista_Diritti.choose(f.rigaDiritto(2, 3));
    f.Cmd_Fine.click();
  });
  shell::Gestione_Utenti(ambiente(), vociProva);
  // The session holds its own copy of the rights, and it must change together with the row,
  // without a new login.
  EXPECT_FALSE(shell::Ha_Diritto(g().Diritti_Utente, 2, 3));
  EXPECT_FALSE(shell::Ha_Diritto(riga(QStringLiteral("ADMIN")).diritti, 2, 3));
  EXPECT_TRUE(shell::Ha_Diritto(riga(QStringLiteral("ADMIN")).diritti, 2, 4));
}

TEST_F(PortaDiritti, DirittiIlleggibiliNonSiPossonoToccare) {
  alProssimoLogin(QStringLiteral("ADMIN"), QStringLiteral("Admin-Pass-1"));
  host().onModal<shell::Utenti>(QStringLiteral("Utenti"), [this](shell::Utenti& f) {
    // The table goes away after the list of users was read.
    ambiente().connessione().execute(QStringLiteral("ALTER TABLE tb_usr_pw_cardolite RENAME TO tb_altrove"));
    // Choosing MARIO reads his rights from the table, which fails now that it has another name.
    host().answerMessage(platform::mb::Ok, QStringLiteral("nella Sub Utenti :"));
    f.Lista_Utenti.choose(QStringLiteral("MARIO"));
    EXPECT_EQ(f.Lista_Diritti.selectedCount(), 0);
    // Shown as none, so not offered: a tick would store every other right as withdrawn.
    EXPECT_FALSE(f.Lista_Diritti.enabled());
    // choose() reports false because the list is disabled, and nothing is written.
    EXPECT_FALSE(f.Lista_Diritti.choose(f.rigaDiritto(2, 3)));
    // The table gets its name back so that the row can be read once the dialog has closed.
    ambiente().connessione().execute(QStringLiteral("ALTER TABLE tb_altrove RENAME TO tb_usr_pw_cardolite"));
    f.Cmd_Fine.click();
  });
  shell::Gestione_Utenti(ambiente(), vociProva);
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(shell::Ha_Diritto(riga(QStringLiteral("MARIO")).diritti, 1, 1));
  // 7,5 has no row among the three captions, so its loss would not be visible in the dialog.
  EXPECT_TRUE(shell::Ha_Diritto(riga(QStringLiteral("MARIO")).diritti, 7, 5));
}

}  // namespace
}  // namespace prova_login
