/*
 * Drives program start-up against a test environment whose host records message boxes and modal
 * dialogs, then checks the return value, the shared state and what the user was shown. Control
 * follows the order start-up must keep: open the database, read the main school, set the version,
 * ask for a first administrator password if there is none, and last ask for the shared folder. A
 * failure at one stage must leave the later ones untouched, which is why failing cases look for
 * empty globals and an empty dialog list. Settings, table rows and host answers have to be
 * prepared before the call, because start-up runs through to its end. The exit question and the
 * recovery of an older settings file are tested by direct calls, without a start-up.
 */
#include "shell/avvio.h"
#include "platform/ini/ini.h"
#include "shell/cambio_password.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/password.h"
#include "shell/path_con.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The space at the end belongs to the text: the message continues with a line break straight after
// it, and one test compares the two joined together.
const QString kMessaggioDataBase = QStringLiteral(
    "Per accedere al Data Base di Voved occorre configurare correttamente la sezione <login> dell'origine "
    "dati ODBC. Vedere le note di istallazione ");

// Common ground for the start-up tests. A test that calls amministratorePronto gets past the
// password stage without a dialog; one that leaves it out meets Cambio_Password, provided the
// database opens.
class AvvioTest : public support::TestConAmbiente {
 protected:
  // The limits are replaced before each test body, so the hash made in amministratorePronto and
  // the start-up that follows work with the same ones.
  void SetUp() override { shell::Limiti_Hash(ambiente()) = shell::LimitiHash::minimi(); }

  // Start-up reads these keys while it runs, so a test has to write them before it calls Avvio.
  void scriviLocale(const QString& chiave, const QString& valore) {
    platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, chiave, valore);
  }

  // The administrator already has a password: start-up asks nothing about it.
  void amministratorePronto() {
    // The table is created first because start-up, which otherwise makes it, has not run yet when
    // this helper is called.
    shell::Crea_Tabella_Password(ambiente());
    shell::Utente_Password admin;
    admin.utente = shell::Utente_Amministratore;
    // Hashed with the limits SetUp put in place, not with fixed ones, so a change there reaches
    // this password too.
    admin.hash = shell::Calcola_Hash_Password(QStringLiteral("Segreta.2025"), shell::Limiti_Hash(ambiente()));
    admin.diritti = shell::Diritti_Completi();
    admin.scadenza = QDate(2025, 12, 31);
    shell::Aggiungi_Utente(ambiente(), admin);
  }

  // Returns a reference, so an expectation written after Avvio sees the values start-up has just
  // stored.
  shell::Globali& g() { return shell::globali(ambiente()); }
};

TEST_F(AvvioTest, SulDatabaseDimostrativoPreparaTuttoLoStatoDelProgramma) {
  amministratorePronto();
  ASSERT_TRUE(shell::Avvio(ambiente()));

  // No answer and no dialog handler were prepared: a normal start with an administrator in place
  // must not need the user at all.
  EXPECT_TRUE(host().messages().empty());
  EXPECT_TRUE(host().modalsShown().isEmpty());
  EXPECT_EQ(g().Da_Menu, 1);
  EXPECT_EQ(g().Path_Programma, ambiente().cartelle().dataDir + QLatin1Char('/'));
  // No shared folder is set in this test, so the path falls back to the folder of the local
  // settings. The closing slash is part of the stored value.
  EXPECT_EQ(g().Path_Ini_Condiviso, prova.cartella() + QLatin1Char('/'));
  EXPECT_TRUE(ambiente().connessione().isOpen());
  EXPECT_EQ(g().Cod_Fis_Scuola, QStringLiteral("94152430547"));
  // Built from the school's code, the separator " - " and the school's type.
  EXPECT_EQ(g().Cod_Mec_Scuola, QStringLiteral("PGIC81200X - ISTITUTO COMPRENSIVO"));
  EXPECT_EQ(g().Versione_Programma, QStringLiteral("010000"));
  EXPECT_EQ(g().Data_Versione, QStringLiteral(" del 01/01/2020"));
  EXPECT_EQ(g().Cod_Programma, QStringLiteral("000"));
  // The six digits 010000 are shown in pairs as 01.00.00. Data_Versione brings its own leading
  // space, so the caption must not add another before "del".
  EXPECT_EQ(shell::Caption_Finestra_Principale(ambiente()),
            QStringLiteral("Brondal Report Versione 01.00.00 del 01/01/2020"));
  // Without automatic login nobody is logged in: the login comes at the first menu entry.
  EXPECT_EQ(g().Stato_Login, 0);
}

TEST_F(AvvioTest, AlPrimoAvvioChiedeLaPasswordDellAmministratorePrimaDelleCartelleCondivise) {
  // The folder exists but holds no settings file. That makes start-up open Path_Con after the
  // password, which the order check at the end relies on.
  const QString condivisa = prova.cartella() + QStringLiteral("/condivisa");
  QDir().mkpath(condivisa);
  scriviLocale(QStringLiteral("Path_Ini_Condiviso"), condivisa);
  // Set inside the handler, so the test also fails if the dialog is never opened and the
  // expectations in the handler never run.
  bool passwordChiesta = false;
  host().onModal<shell::Cambio_Password>(
      QStringLiteral("Cambio_Password"), [&](shell::Cambio_Password& form) {
        // The password table is there before the administrator is asked for.
        EXPECT_NO_THROW(ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_usr_pw_cardolite")));
        // By the time the password is asked for, version and main school have already been read.
        // Moving the password stage earlier would break these two checks.
        EXPECT_EQ(g().Versione_Programma, QStringLiteral("010000"));
        EXPECT_FALSE(g().Cod_Fis_Scuola.isEmpty());
        passwordChiesta = true;
        // Both fields get the same text, so that the confirmation matches and Cmd_Ok can close the
        // form.
        form.Nuova_Password.edit(QStringLiteral("Segreta.2025"));
        form.Conferma_Password.edit(QStringLiteral("Segreta.2025"));
        form.Cmd_Ok.click();
      });
  // The folder dialog is closed without choosing anything, and start-up still has to succeed: this
  // last stage is optional for the user.
  host().onModal(QStringLiteral("Path_Con"), [](platform::Form& form) { form.unload(); });

  ASSERT_TRUE(shell::Avvio(ambiente()));
  EXPECT_TRUE(passwordChiesta);
  // The list is compared in order, so it proves that the password comes before the shared folder
  // as well as that both were shown.
  EXPECT_EQ(host().modalsShown(),
            (QStringList{QStringLiteral("Cambio_Password"), QStringLiteral("Path_Con")}));
}

TEST_F(AvvioTest, LaPrimaPasswordAnnullataFinisceLAvvioEIlProssimoLaChiedeAncora) {
  const QString condivisa = prova.cartella() + QStringLiteral("/condivisa");
  QDir().mkpath(condivisa);
  // With this key a start that went on would open Path_Con. Its absence from the dialog list below
  // therefore shows that the cancelled password really stopped start-up.
  scriviLocale(QStringLiteral("Path_Ini_Condiviso"), condivisa);
  host().onModal(QStringLiteral("Cambio_Password"), [](platform::Form& form) { form.pressEscape(); });
  // The answer is queued before the call because the message appears while Avvio is still running.
  host().answerMessage(platform::mb::Ok);

  EXPECT_FALSE(shell::Avvio(ambiente()));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Impostazione della password annullata: il programma verrà chiuso."));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Information);
  // Nothing after the password: the shared folders are not asked for.
  EXPECT_EQ(host().modalsShown(), QStringList{QStringLiteral("Cambio_Password")});

  // The second start uses the same environment. The cancelled dialog must have left no
  // administrator password behind, or this start would not ask again.
  bool chiestaAncora = false;
  // Registered under the same name as the handler that pressed Escape; from here on this one has
  // to run instead.
  host().onModal<shell::Cambio_Password>(QStringLiteral("Cambio_Password"),
                                         [&](shell::Cambio_Password& form) {
                                           chiestaAncora = true;
                                           form.Nuova_Password.edit(QStringLiteral("Segreta.2025"));
                                           form.Conferma_Password.edit(QStringLiteral("Segreta.2025"));
                                           form.Cmd_Ok.click();
                                         });
  host().onModal(QStringLiteral("Path_Con"), [](platform::Form& form) { form.unload(); });
  EXPECT_TRUE(shell::Avvio(ambiente()));
  EXPECT_TRUE(chiestaAncora);
}

// A database the program cannot use ends the program before anything else is read.
struct CasoDataBase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits or underscores, as GoogleTest requires.
  const char* nome;
  const char* tipo;
  const char* file;  // relative to the test's folder; "" leaves the key empty
  // Writes a file that exists but has no database format, to tell an unreadable database from a
  // missing one.
  bool creaFileNonDatabase;
  const char* descrizione;  // what the message must carry after the number
};

// Building on AvvioTest gives the cases the same SetUp and helpers; the second base only supplies
// GetParam.
class AvvioSenzaDataBase : public AvvioTest, public ::testing::WithParamInterface<CasoDataBase> {};

TEST_P(AvvioSenzaDataBase, LoDiceEIlProgrammaFinisce) {
  const CasoDataBase& caso = GetParam();
  scriviLocale(QStringLiteral("Tipo_Data_Base"), QString::fromUtf8(caso.tipo));
  // An empty name must stay empty and not turn into the test's folder. "manca/voved.db" becomes a
  // path below that folder, in a subfolder this test does not create.
  const QString file =
      QString::fromUtf8(caso.file).isEmpty() ? QString() : prova.cartella() + QLatin1Char('/') + caso.file;
  scriviLocale(QStringLiteral("File_Data_Base"), file);
  if (caso.creaFileNonDatabase) {
    // The QFile lives only in this block, so its destructor closes it and the bytes are on disk
    // before start-up tries to open the database.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  host().answerMessage(platform::mb::Ok);

  EXPECT_FALSE(shell::Avvio(ambiente()));

  ASSERT_EQ(host().messages().size(), 1u);
  const auto& messaggio = host().messages().front();
  // The message is the fixed heading, a line break, then number and description, for example "
  // 5-Tipo di Data Base <ORACLE> non previsto". The text is streamed so that a failing case shows
  // what was really said.
  EXPECT_TRUE(messaggio.text.startsWith(kMessaggioDataBase + shell::ACapo)) << messaggio.text.toStdString();
  EXPECT_TRUE(messaggio.text.contains(QString::fromUtf8(caso.descrizione))) << messaggio.text.toStdString();
  EXPECT_EQ(messaggio.style, platform::mb::Critical);
  EXPECT_FALSE(ambiente().connessione().isOpen());
  // Nothing after the database ran.
  EXPECT_TRUE(g().Versione_Programma.isEmpty());
  EXPECT_TRUE(g().Cod_Fis_Scuola.isEmpty());
  EXPECT_TRUE(host().modalsShown().isEmpty());
}

// A missing file and an empty setting share number 53 and differ only in the description, so the
// text is what separates them. The non-database case asks only for the dash between number and
// description, leaving both of those open. ORACLE is refused as a type, with no file set.
INSTANTIATE_TEST_SUITE_P(Casi, AvvioSenzaDataBase,
                         ::testing::Values(CasoDataBase{"FileMancante", "SQLITE", "manca/voved.db", false,
                                                        " 53-Il file di Data Base <"},
                                           CasoDataBase{"NessunFile", "SQLITE", "", false,
                                                        " 53-Nessun file di Data Base impostato"},
                                           CasoDataBase{"NonEUnDatabase", "SQLITE", "finto.db", true, "-"},
                                           CasoDataBase{"TipoSconosciuto", "ORACLE", "", false,
                                                        " 5-Tipo di Data Base <ORACLE> non previsto"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(AvvioTest, UnaOrigineDatiOdbcInesistenteFinisceIlProgramma) {
  scriviLocale(QStringLiteral("Tipo_Data_Base"), QStringLiteral("ODBC"));
  scriviLocale(QStringLiteral("Origine_Dati"), QStringLiteral("brondal_origine_inesistente"));
  // Only the heading is given here. The words after it are left unchecked, since ODBC drivers
  // phrase a missing data source differently.
  host().answerMessage(platform::mb::Ok, kMessaggioDataBase);
  EXPECT_FALSE(shell::Avvio(ambiente()));
  EXPECT_EQ(host().messages().front().style, platform::mb::Critical);
}

TEST_F(AvvioTest, UnErroreDopoLAperturaDelDatabaseFinisceIlProgrammaColSuoMessaggio) {
  // With the administrator in place the password stage cannot be what stops start-up; the dropped
  // table is the only thing wrong.
  amministratorePronto();
  // The database still opens, so the failure comes later, when the schools are read. That must
  // produce the general error heading and not the one about the database connection.
  ambiente().connessione().execute(QStringLiteral("DROP TABLE tb_usr_user"));
  host().answerMessage(platform::mb::Ok);
  EXPECT_FALSE(shell::Avvio(ambiente()));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.startsWith(
      QStringLiteral("Si è verificato il seguente errore nella lettura del form:") + shell::ACapo));
  EXPECT_EQ(host().messages().front().style, platform::mb::Critical);
  // Still empty because the schools are read before the version is set, and the error ends
  // start-up in between.
  EXPECT_TRUE(g().Versione_Programma.isEmpty());
}

// The main school: the first school in id order whose tax code is not blank.
struct CasoScuola {
  const char* nome;
  // May hold several statements separated by semicolons. The test splits on that character, so a
  // text value inside the SQL must not contain one.
  const char* sql;  // run on the demo schools before start-up
  const char* codFis;
  const char* codMec;
};

// One start-up for each state of the schools table; the expected values are the two globals
// start-up fills from it.
class ScuolaPrincipale : public AvvioTest, public ::testing::WithParamInterface<CasoScuola> {};

TEST_P(ScuolaPrincipale, DaiDatiDelleScuole) {
  amministratorePronto();
  // Statements are run one at a time. Skipping empty parts lets the case with no SQL run nothing
  // and use the demo rows as they are.
  for (const QString& sql : QString::fromUtf8(GetParam().sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    ambiente().connessione().execute(sql);
  // Start-up must succeed in all the cases, even when no school has a tax code.
  ASSERT_TRUE(shell::Avvio(ambiente()));
  EXPECT_EQ(g().Cod_Fis_Scuola, QString::fromUtf8(GetParam().codFis));
  EXPECT_EQ(g().Cod_Mec_Scuola, QString::fromUtf8(GetParam().codMec));
}

// '  94152430547 ' is stored trimmed. When school 0001 has only blanks, 0003 is used: its code is
// NULL, so the text is an empty string, " - " and "SCUOLA PRIMARIA". A NULL type likewise leaves
// "PGIC81200X - " with the separator kept. Only when no school qualifies are both values empty,
// without a separator.
INSTANTIATE_TEST_SUITE_P(
    Casi, ScuolaPrincipale,
    ::testing::Values(
        CasoScuola{"LaPrimaConCodiceFiscale", "", "94152430547", "PGIC81200X - ISTITUTO COMPRENSIVO"},
        CasoScuola{"CodiceFiscaleSpaziato",
                   "UPDATE tb_usr_user SET fs_user_cod_fis = '  94152430547 ' WHERE fs_user_id = '0001'",
                   "94152430547", "PGIC81200X - ISTITUTO COMPRENSIVO"},
        CasoScuola{"CodiceFiscaleDiSoliSpaziSaltato",
                   "UPDATE tb_usr_user SET fs_user_cod_fis = '   ' WHERE fs_user_id = '0001';"
                   "UPDATE tb_usr_user SET fs_user_cod_fis = '80012345678', fs_user_cod_mec = NULL "
                   "WHERE fs_user_id = '0003'",
                   "80012345678", " - SCUOLA PRIMARIA"},
        CasoScuola{"TipoNullo", "UPDATE tb_usr_user SET fs_user_tipo = NULL WHERE fs_user_id = '0001'",
                   "94152430547", "PGIC81200X - "},
        CasoScuola{"NessunaScuolaConCodiceFiscale", "UPDATE tb_usr_user SET fs_user_cod_fis = NULL", "", ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Start-up's last step: the shared-folders dialog when the shared folder set has no settings file.
struct CasoCondivisa {
  const char* nome;
  // With nullptr the key is not written at all, so the shared folder stays the local settings'
  // folder and no dialog is due.
  const char* cartella;  // the shared folder, under the test's folder; nullptr: none set
  const char* fileIni;   // the settings file written there; nullptr: none
  bool creaCartella;
  // Whether Path_Con must appear. It decides both the handler that is registered and the list of
  // dialogs expected.
  bool dialogo;
};

class CartellaCondivisa : public AvvioTest, public ::testing::WithParamInterface<CasoCondivisa> {};

TEST_P(CartellaCondivisa, IlDialogoSoloQuandoManca) {
  const CasoCondivisa& caso = GetParam();
  amministratorePronto();
  if (caso.cartella != nullptr) {
    const QString cartella = prova.cartella() + QLatin1Char('/') + QString::fromUtf8(caso.cartella);
    // When creaCartella is false the setting names a folder that does not exist, which has to
    // count as a missing settings file and not as an error.
    if (caso.creaCartella) QDir().mkpath(cartella);
    scriviLocale(QStringLiteral("Path_Ini_Condiviso"), cartella);
    // The key and its value play no part in the result; writing them simply brings the file into
    // being under the name to be looked for.
    if (caso.fileIni != nullptr)
      platform::ini::writeString(cartella + QLatin1Char('/') + QString::fromUtf8(caso.fileIni),
                                 shell::Sezione_Ambiente, QStringLiteral("Path_Testi"),
                                 QStringLiteral("C:\\TESTI\\"));
  }
  if (caso.dialogo) host().onModal(QStringLiteral("Path_Con"), [](platform::Form& form) { form.unload(); });

  ASSERT_TRUE(shell::Avvio(ambiente()));
  // Comparing the whole list catches a missing dialog as well as one nobody asked for.
  EXPECT_EQ(host().modalsShown(), caso.dialogo ? QStringList{QStringLiteral("Path_Con")} : QStringList());
}

// BRONDALREPORT.INI must be found as BrondalReport.ini, also where the file system tells capitals
// apart, so the lookup has to ignore case. A folder without the file and a folder that is not
// there both lead to the dialog.
INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaCondivisa,
    ::testing::Values(CasoCondivisa{"NessunaCartella", nullptr, nullptr, false, false},
                      CasoCondivisa{"FilePresente", "rete", "BrondalReport.ini", true, false},
                      CasoCondivisa{"FileInAltreMaiuscole", "rete", "BRONDALREPORT.INI", true, false},
                      CasoCondivisa{"FileMancante", "rete", nullptr, true, true},
                      CasoCondivisa{"CartellaInesistente", "manca", nullptr, false, true}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The question stands on its own and needs no start-up before it. The return value follows the
// button: No keeps the program running, Yes lets it end.
TEST_F(AvvioTest, LUscitaChiedeConfermaEFaDecidereLaPersona) {
  host().answerMessage(platform::mb::No);
  EXPECT_FALSE(shell::Conferma_Uscita(ambiente()));
  host().answerMessage(platform::mb::Yes);
  EXPECT_TRUE(shell::Conferma_Uscita(ambiente()));
  ASSERT_EQ(host().messages().size(), 2u);
  for (const auto& m : host().messages()) {
    EXPECT_EQ(m.text, QStringLiteral("Confermi l'Uscita dal programma?"));
    EXPECT_EQ(m.title, QStringLiteral("Conferma"));
    // The style is compared as a whole, so adding an icon or another flag to the question would
    // fail here.
    EXPECT_EQ(m.style, platform::mb::YesNo);
  }
}

// Start-up step 1 on Windows: the settings file of an older installation in the Windows folder.
struct CasoIniVecchio {
  const char* nome;
  bool vecchio;            // the old file is there
  bool locale;             // the local file is there
  bool copiaGiaFatta;      // "BrondalReport.ini.old" is there from an earlier start
  // "<assente>" means that the key cannot be read after the call, the default passed to the
  // reading below.
  const char* localeDopo;  // the local file's key afterwards
  // A suffix added to the full old name: ".old" gives BrondalReport.ini.old.
  const char* rinominato;  // the name the old file ends with; nullptr: gone or never there
  bool messaggio;
};

// Calls the recovery step directly with both paths, so the cases run on any platform and not only
// on Windows.
class IniVecchio : public AvvioTest, public ::testing::WithParamInterface<CasoIniVecchio> {};

TEST_P(IniVecchio, NonSovrascriveMaiIlFileLocale) {
  const CasoIniVecchio& caso = GetParam();
  const QString windows = prova.cartella() + QStringLiteral("/WINDOWS");
  QDir().mkpath(windows);
  const QString vecchio = windows + QStringLiteral("/BrondalReport.ini");
  // Its folder is created below only when the case has a local file. In the other cases the
  // recovery itself has to cope with a folder that may not be there yet.
  const QString locale = prova.cartella() + QStringLiteral("/utente/BrondalReport/BrondalReport.ini");
  const QString chiave = QStringLiteral("Path_Testi");
  // Each file gets its own value under the same key: "vecchio", "locale" or "prima". Reading the
  // key back later tells which file's content ended up under which name.
  if (caso.vecchio)
    platform::ini::writeString(vecchio, shell::Sezione_Ambiente, chiave, QStringLiteral("vecchio"));
  if (caso.locale) {
    QDir().mkpath(QFileInfo(locale).absolutePath());
    platform::ini::writeString(locale, shell::Sezione_Ambiente, chiave, QStringLiteral("locale"));
  }
  if (caso.copiaGiaFatta)
    platform::ini::writeString(vecchio + QStringLiteral(".old"), shell::Sezione_Ambiente, chiave,
                               QStringLiteral("prima"));
  // A message is expected only when both files exist, because then the old settings are set aside
  // and not taken over.
  if (caso.messaggio) host().answerMessage(platform::mb::Ok, QStringLiteral("installazione precedente"));

  shell::Recupera_Ini_Vecchio(host(), vecchio, locale);

  EXPECT_EQ(platform::ini::readString(locale, shell::Sezione_Ambiente, chiave, QStringLiteral("<assente>")),
            QString::fromUtf8(caso.localeDopo));
  // Holds for all the cases: the old file was taken over, renamed or never there. A file left
  // under this name would be handled again at the next start.
  EXPECT_FALSE(QFile::exists(vecchio));
  if (caso.rinominato != nullptr) {
    // Reads the content and not just the name, so the renamed file is proved to be the old one.
    EXPECT_EQ(platform::ini::readString(vecchio + QString::fromUtf8(caso.rinominato), shell::Sezione_Ambiente,
                                        chiave),
              QStringLiteral("vecchio"));
  }
  // A copy kept by an earlier start must survive with its content, which is why the new one has to
  // find another free name.
  if (caso.copiaGiaFatta) {
    EXPECT_EQ(platform::ini::readString(vecchio + QStringLiteral(".old"), shell::Sezione_Ambiente, chiave),
              QStringLiteral("prima"));
  }
  EXPECT_EQ(host().messages().size(), caso.messaggio ? 1u : 0u);

  // The next start finds nothing to do.
  shell::Recupera_Ini_Vecchio(host(), vecchio, locale);
  // The count has not grown, so the user is told once and not at each start.
  EXPECT_EQ(host().messages().size(), caso.messaggio ? 1u : 0u);
}

// With no local file the old one takes its place and nothing is kept beside it. With a local file
// that one wins, and the old one becomes .old, or .old2 when .old is already taken.
INSTANTIATE_TEST_SUITE_P(
    Casi, IniVecchio,
    ::testing::Values(CasoIniVecchio{"NessunFileVecchio", false, false, false, "<assente>", nullptr, false},
                      CasoIniVecchio{"DiventaIlFileLocale", true, false, false, "vecchio", nullptr, false},
                      CasoIniVecchio{"LocaleGiaPresente", true, true, false, "locale", ".old", true},
                      CasoIniVecchio{"CopiaPrecedenteConservata", true, true, true, "locale", ".old2", true}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
