// The SQL command tool: its settings and list of command files, the editor, and the run of the
// fixture command files with the messages, the status panel and the database after Yes and No.

#include "tools/sql_commands/qvcmdsql.h"

#include "platform/db/connessione.h"
#include "platform/db/external_db.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"
#include "tools/sql_commands/file_comandi.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using tools::sql_commands::QVCMDSQL;

// A file that cannot be opened and an empty one give the same empty result, so callers that need
// the file to be there check for it separately.
QByteArray leggiTuttoSql(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Comparing the count written with the size catches a short write. Both assertions return from
// this helper only; the calling test goes on with the failure recorded.
void scriviTuttoSql(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << percorso.toStdString();
  ASSERT_EQ(f.write(dati), dati.size());
}

const QString kAmb = QStringLiteral("AMBIENTE");

// Each test copies fixture files into the command folder, opens the form and calls esegui, which
// types a name and starts the run. The message handler records what is told and answers the two
// questions, so a test compares the exact sequence in visti and then the rows of prova_cmd. Three
// rows holding 'x' are the untouched state.
class ComandiSql : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    cartella = prova.cartella() + QStringLiteral("/sql/");
    condivisa = prova.cartella() + QStringLiteral("/condivisa/");
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(QDir().mkpath(condivisa));
    shell::globali(ambiente()).Diritti_Utente = shell::Diritti_Completi();
    // The keys are split as the tool keeps them: the shared folder is named in the local file, the
    // command folder is then stored in the shared copy. The outside database is only named here;
    // tests that need cong.db create it themselves.
    shell::Scrive_Ini(ambiente(), kAmb, QStringLiteral("Path_Ini_Condiviso"), condivisa, prova.localIni());
    shell::Scrive_Ini(ambiente(), kAmb, QStringLiteral("Path_C_Sql"), cartella, iniCondiviso());
    shell::Scrive_Ini(ambiente(), kAmb, QStringLiteral("File_Esterno"), cartella + QStringLiteral("cong.db"),
                      prova.localIni());
    auto& db = ambiente().connessione();
    db.execute(QStringLiteral("CREATE TABLE prova_cmd (id INTEGER PRIMARY KEY, a TEXT)"));
    for (int i = 1; i <= 3; ++i)
      db.execute(QStringLiteral("INSERT INTO prova_cmd (id, a) VALUES (?, ?)"), {i, QStringLiteral("x")});
    host().answerAnyMessage([this](const support::ScriptedHost::Message& m) {
      // The status text is taken while the message is up, since it changes as the run goes on.
      // Before apri() there is no form yet, hence the null check.
      visti.push_back({m.text, form_ ? form_->statusText() : QString(), m.style});
      if (m.text.contains(QStringLiteral("Confermi l'Operazione"))) return mb::Yes;
      // The member is read when the question arrives, so one handler serves runs that end in Yes
      // and runs that end in No.
      if (m.text.contains(QStringLiteral("Vuoi rendere definitive"))) return risposta;
      return mb::Ok;
    });
  }
  QString iniCondiviso() const { return condivisa + QStringLiteral("BrondalReport.ini"); }
  QVCMDSQL& apri(const QString& modo = QStringLiteral("0")) {
    auto form = std::make_unique<QVCMDSQL>(ambiente(), modo);
    // The plain pointer is kept for the handler above, which needs the status text; ownership
    // passes to the host on the next line.
    form_ = form.get();
    host().showForm(std::move(form));
    return *form_;
  }
  // Copies a fixture into the folder, with {DIR} standing for the test's folder.
  void prepara(const QString& nome) {
    QByteArray dati = leggiTuttoSql(QStringLiteral(BRONDAL_TEST_DATA "/tools/sql/") + nome);
    // Reading gives empty bytes for a missing fixture too; without this check a wrong name would
    // become an empty command file that runs nothing.
    ASSERT_FALSE(dati.isEmpty()) << nome.toStdString();
    dati.replace("{DIR}", prova.cartella().toUtf8());
    scriviTuttoSql(cartella + nome, dati);
  }
  void esegui(QVCMDSQL& f, const QString& nome, int rispostaFinale) {
    risposta = rispostaFinale;
    // Cleared before each run, so index 0 in visti is the first message of this run alone.
    visti.clear();
    ASSERT_TRUE(f.Nome_Testo.focus());
    f.Nome_Testo.edit(nome);
    ASSERT_TRUE(f.Cmd_Ok.click());
  }
  QString valore(int id) {
    auto rs = ambiente().connessione().query(QStringLiteral("SELECT a FROM prova_cmd WHERE id = ?"), {id});
    // The marker keeps a deleted row apart from a row whose text is empty.
    return rs.eof() ? QStringLiteral("<nessuna>") : rs.text(QStringLiteral("a"));
  }
  QStringList valori() { return {valore(1), valore(2), valore(3)}; }
  QStringList testi() const {
    QStringList t;
    for (const auto& v : visti) t << v.testo;
    return t;
  }
  // One message as it was told: its text, the status panel at that moment and the style with its
  // icon and buttons.
  struct Visto {
    QString testo;
    QString pannello;
    int stile;
  };
  QString cartella, condivisa;
  std::vector<Visto> visti;
  int risposta = mb::Yes;
  QVCMDSQL* form_ = nullptr;
};

// The line ends are LF followed by CR, in that order, and the comparisons are exact, so they must
// stay as the tool writes them.
const QString kConferma = QStringLiteral(
    "Prima di proseguire si raccomanda di fare le copie del Data Base di Voved.\n\rConfermi l'Operazione ?\n\r");
const QString kFine = QStringLiteral("L'esecuzione del comando è terminato.");
const QString kAnnullate = QStringLiteral("Le modifiche sono state annullate.");

// The first count is of commands that ran, the second of those that failed: domanda(2, 1) means
// two done and one not.
QString domanda(int ok, int falliti) {
  return QStringLiteral("Sono stati eseguiti n. %1 comandi; non sono riusciti n. %2 comandi.\n\r"
                        "Vuoi rendere definitive le modifiche ?\n\r(No annulla tutte le modifiche di questa "
                        "esecuzione)")
      .arg(ok)
      .arg(falliti);
}

TEST(FileComandi, ReadsLinesAndTellsTheirKind) {
  using namespace tools::sql_commands;
  // A line ends at CR LF or at a CR alone; an LF alone stays inside the line, so "c\nd" is one
  // line. The CR LF at the very end opens no further empty line.
  EXPECT_EQ(Leggi_Righe_Comandi("a\r\nb\rc\nd\r\n"), (QStringList{"a", "b", "c\nd"}));
  // Empty lines are kept, which lets the line numbers in the messages agree with the file.
  EXPECT_EQ(Leggi_Righe_Comandi("\r\n\r\nx"), (QStringList{"", "", "x"}));
  EXPECT_EQ(Leggi_Righe_Comandi(""), QStringList{});
  // The byte order mark is dropped. The literal is split after \xBF because C and A are
  // hexadecimal digits and would otherwise be read as part of the escape.
  EXPECT_EQ(Leggi_Righe_Comandi("\xEF\xBB\xBF" "CANT\xC3\x99"), QStringList{QStringLiteral("CANTÙ")});
  EXPECT_EQ(Leggi_Righe_Comandi("CANT\xC3\x99"), QStringList{QStringLiteral("CANTÙ")});
  // A lone D9 is not valid UTF-8, so the bytes are read as Windows-1252, where D9 is Ù; all three
  // spellings give the same text.
  EXPECT_EQ(Leggi_Righe_Comandi("CANT\xD9"), QStringList{QStringLiteral("CANTÙ")});
  struct Caso {
    const char* riga;
    Tipo_Riga tipo;
  };
  // Markers are matched by their beginning and without regard to case, so text after them does not
  // matter. The asterisk must touch the word: "* FILE_ESTERNO" is a comment. For copies the first
  // four letters are enough, as "COPYx" shows, and an unknown first word makes a statement.
  const Caso casi[] = {
      {"*FILE_ESTERNO", Tipo_Riga::File_Esterno},  {"*file_esterno dopo", Tipo_Riga::File_Esterno},
      {"* FILE_ESTERNO", Tipo_Riga::Vuota_O_Commento}, {"*RIMUOVI", Tipo_Riga::Rimuovi},
      {"*rimuovi_ora", Tipo_Riga::Rimuovi},        {"*", Tipo_Riga::Vuota_O_Commento},
      {"", Tipo_Riga::Vuota_O_Commento},           {"copy a b", Tipo_Riga::Copia},
      {"COPYx", Tipo_Riga::Copia},                 {"\tUPDATE t SET a=1", Tipo_Riga::Comando},
      {"SELECT 1", Tipo_Riga::Comando},
  };
  for (const Caso& c : casi) EXPECT_EQ(Classifica_Riga(QString::fromUtf8(c.riga)), c.tipo) << c.riga;
  // Blanks are cut at both ends but tabs are not, so trimming stops at the first tab it meets on
  // either side.
  EXPECT_EQ(Rifila_Spazi(QStringLiteral("  \tx \t ")), QStringLiteral("\tx \t"));
  // The first word alone decides, in any case and with a semicolon directly after it.
  for (const char* t : {"BEGIN", "begin transaction", "Commit;", "ROLLBACK TO x", "END", "savepoint a", "RELEASE a"})
    EXPECT_TRUE(Comando_Di_Transazione(QString::fromUtf8(t))) << t;
  // The whole word has to match, so "BEGINNING" and "ENDS" pass as ordinary statements, and so
  // does a table called commit further along the line.
  for (const char* t : {"UPDATE t SET a=1", "BEGINNING", "ENDS", "INSERT INTO commit VALUES (1)"})
    EXPECT_FALSE(Comando_Di_Transazione(QString::fromUtf8(t))) << t;
  QString testo, da, a;
  // The rest of the line is trimmed and cut at its first blank: the source ends there and
  // everything after it is the destination. A destination may therefore contain blanks, while a
  // source may not.
  EXPECT_TRUE(Dividi_Copia(QStringLiteral("COPY  /a/b.txt /c d/e f.txt "), testo, da, a));
  EXPECT_EQ(testo, QStringLiteral("/a/b.txt /c d/e f.txt"));
  EXPECT_EQ(da, QStringLiteral("/a/b.txt"));
  EXPECT_EQ(a, QStringLiteral("/c d/e f.txt"));
  EXPECT_FALSE(Dividi_Copia(QStringLiteral("copy /a/b.txt"), testo, da, a));
}

TEST_F(ComandiSql, CommentsOnlyAndLfOnlyFilesChangeNothing) {
  prepara(QStringLiteral("commenti.sql"));
  prepara(QStringLiteral("solo_lf.sql"));
  QVCMDSQL& f = apri();
  for (const char* nome : {"commenti.sql", "solo_lf.sql"}) {
    esegui(f, QString::fromUtf8(nome), mb::Yes);
    // With no command run there is nothing to keep or undo, so the closing question is skipped.
    // The reader does not break at a lone LF, which makes the LF-only file a single line.
    EXPECT_EQ(testi(), (QStringList{kConferma, kFine})) << nome;
    EXPECT_EQ(visti.back().pannello, QString());
  }
  EXPECT_EQ(valori(), (QStringList{"x", "x", "x"}));
}

TEST_F(ComandiSql, AFailingStatementIsUndoneAloneAndTheRestWaitsForTheAnswer) {
  prepara(QStringLiteral("fallito.sql"));
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("fallito.sql"), mb::No);
  // The sequence is the confirmation, the failing line, the closing question and the notice that
  // all was undone.
  ASSERT_EQ(visti.size(), 4u) << testi().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(visti[1].testo.startsWith(QStringLiteral("Si è verificato l'errore ")));
  EXPECT_TRUE(visti[1].testo.endsWith(
      QStringLiteral("\n\rnella esecuzione del seguente comando della riga 2 del file <fallito.sql>: "
                     "UPDATE tabella_assente SET a = 1")));
  EXPECT_EQ(visti[1].stile, mb::Critical);
  // The panel's texts come joined with nothing between the line number and the statement.
  EXPECT_EQ(visti[1].pannello, QStringLiteral("Esecuzione comando riga 2UPDATE tabella_assente SET a = 1"));
  // Two commands succeeded around the failing one: a failure does not stop the lines after it.
  EXPECT_EQ(visti[2].testo, domanda(2, 1));
  // The second button, No, is the default, so pressing Enter without reading undoes the run.
  EXPECT_EQ(visti[2].stile, mb::YesNo | mb::Question | mb::DefaultButton2);
  // Undone, the run ends with that message alone: nothing says it ran.
  EXPECT_EQ(visti[3].testo, kAnnullate);
  EXPECT_EQ(valori(), (QStringList{"x", "x", "x"}));

  esegui(f, QStringLiteral("fallito.sql"), mb::Yes);
  EXPECT_EQ(testi(), (QStringList{kConferma, visti[1].testo, domanda(2, 1),
                                  kFine + QStringLiteral("\n\rComandi non riusciti n. 1.")}));
  // Only the failing statement was taken back; those before and after it, on rows 1 and 3, are
  // kept by the Yes.
  EXPECT_EQ(valori(), (QStringList{"uno", "x", "tre"}));
}

TEST_F(ComandiSql, TransactionWordsAreNotSent) {
  prepara(QStringLiteral("begin.sql"));
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("begin.sql"), mb::Yes);
  const QStringList t = testi();
  ASSERT_EQ(t.size(), 5) << t.join(QStringLiteral(" | ")).toStdString();
  // The words are caught before reaching the database, because the program's own transaction has
  // to stay open until the closing question. They are reported like a database error, under number
  // 3219.
  EXPECT_EQ(t[1], QStringLiteral("Si è verificato l'errore  3219-i comandi di transazione sono gestiti dal "
                                 "programma\n\rnella esecuzione del seguente comando della riga 1 del file "
                                 "<begin.sql>: BEGIN TRANSACTION"));
  EXPECT_TRUE(t[2].endsWith(QStringLiteral("riga 3 del file <begin.sql>: commit")));
  // The two refused words count as failed commands; the one statement between them ran inside the
  // program's transaction.
  EXPECT_EQ(t[3], domanda(1, 2));
  EXPECT_EQ(valori(), (QStringList{"dentro", "x", "x"}));
}

TEST_F(ComandiSql, CopiesToADestinationWithBlanksAndACopyWithoutOneEndsTheRunUndone) {
  scriviTuttoSql(prova.cartella() + QStringLiteral("/origine.txt"), "contenuto");
  ASSERT_TRUE(QDir().mkpath(prova.cartella() + QStringLiteral("/cartella con spazi")));
  prepara(QStringLiteral("copia.sql"));
  prepara(QStringLiteral("copia_senza_destinazione.sql"));
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("copia.sql"), mb::Yes);
  // A copy counts as a command in the question: one copy and one statement make two.
  EXPECT_EQ(testi(), (QStringList{kConferma, domanda(2, 0), kFine}));
  EXPECT_EQ(leggiTuttoSql(prova.cartella() + QStringLiteral("/cartella con spazi/copia finale.txt")), "contenuto");
  EXPECT_EQ(valore(1), QStringLiteral("copiato"));

  esegui(f, QStringLiteral("copia_senza_destinazione.sql"), mb::Yes);
  const QStringList t = testi();
  // A copy without a destination ends the run at once: the closing question is never asked, and
  // the Yes prepared for it is not used.
  ASSERT_EQ(t.size(), 3) << t.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(t[1].startsWith(QStringLiteral("Si è verificato l'errore  5-")));
  // Nothing follows the line end: unlike a failing statement, this message quotes neither line nor
  // command.
  EXPECT_TRUE(t[1].endsWith(QStringLiteral("\n\r")));
  EXPECT_EQ(t[2], kAnnullate);
  // This value was kept by the first run, whose changes were already final; row 2 shows that the
  // broken-off run left nothing.
  EXPECT_EQ(valore(1), QStringLiteral("copiato"));
  EXPECT_EQ(valore(2), QStringLiteral("x"));
}

TEST_F(ComandiSql, StatementsAfterTheMarkerRunOnTheOutsideDatabase) {
  // SQLite takes a file of zero bytes as an empty database, so creating it is enough for the open
  // below. The inner block ends that connection before the form opens the same file.
  scriviTuttoSql(cartella + QStringLiteral("cong.db"), {});
  {
    platform::db::ExternalDb esterna;
    esterna.open(cartella + QStringLiteral("cong.db"));
    esterna.execute(QStringLiteral("CREATE TABLE esterna (v INTEGER)"));
  }
  prepara(QStringLiteral("esterno.sql"));
  QVCMDSQL& f = apri();
  // Setting v to itself touches every row without changing it, so the number returned is the row
  // count of the outside table.
  const auto righeEsterne = [&] {
    platform::db::ExternalDb esterna;
    esterna.open(cartella + QStringLiteral("cong.db"));
    return esterna.execute(QStringLiteral("UPDATE esterna SET v = v"));
  };
  esegui(f, QStringLiteral("esterno.sql"), mb::No);
  ASSERT_EQ(visti.size(), 4u) << testi().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(visti[3].testo, kAnnullate);
  // After the marker, statements go to the outside database, where prova_cmd does not exist, so
  // this line fails although the main database has the table.
  EXPECT_TRUE(
      visti[1].testo.endsWith(QStringLiteral("riga 4 del file <esterno.sql>: UPDATE prova_cmd SET a = "
                                             "'esterno' WHERE id = 2")));
  EXPECT_EQ(visti[2].testo, domanda(2, 1));
  // The No undoes the outside database together with the main one: neither the inserted row nor
  // the change to row 1 is left.
  EXPECT_EQ(righeEsterne(), 0);
  EXPECT_EQ(valori(), (QStringList{"x", "x", "x"}));
  esegui(f, QStringLiteral("esterno.sql"), mb::Yes);
  EXPECT_EQ(righeEsterne(), 1);
  EXPECT_EQ(valori(), (QStringList{"voved", "x", "x"}));
}

TEST_F(ComandiSql, AMissingDamagedOrAccessOutsideFileStopsTheLines) {
  prepara(QStringLiteral("esterno.sql"));
  QVCMDSQL& f = apri();
  const QString esterno = cartella + QStringLiteral("cong.db");
  // Missing: the loop ends at the marker, the statement before it waits for the answer.
  esegui(f, QStringLiteral("esterno.sql"), mb::Yes);
  // The statement before the marker had already run, so it is counted in the question and can
  // still be kept; nothing after the marker is tried.
  EXPECT_EQ(testi(), (QStringList{kConferma,
                                  QStringLiteral("Tabella ") + esterno +
                                      QStringLiteral(" Inesistente (Errore 3024). Impossibile Prosegure"),
                                  domanda(1, 0), kFine}));
  EXPECT_EQ(visti[1].stile, mb::Exclamation);
  EXPECT_EQ(valore(1), QStringLiteral("voved"));

  QByteArray jet(64, '\0');
  // Access files carry this text from byte 4 on. It replaces exactly 15 bytes, so the buffer keeps
  // its 64. The tool recognises it and tells it apart from a damaged file, with no attempt at
  // repair.
  jet.replace(4, 15, "Standard Jet DB");
  scriviTuttoSql(esterno, jet);
  esegui(f, QStringLiteral("esterno.sql"), mb::No);
  EXPECT_EQ(testi(),
            (QStringList{kConferma,
                         QStringLiteral("Il file ") + esterno +
                             QStringLiteral(" è un archivio Access (.mdb), che questo programma non può "
                                            "aprire: convertirlo in archivio SQLite. Impossibile Prosegure"),
                         domanda(1, 0), kAnnullate}));

  // Damaged past repair: three tries, each told with the repair's failure, then the file counts as
  // missing and the statement before the marker gets the closing question.
  scriviTuttoSql(esterno, "non è un archivio");
  for (const int risposta : {mb::Yes, mb::No}) {
    SCOPED_TRACE(risposta);
    // Sets every row back, so "voved" in row 1 can only come from the run that follows.
    ambiente().connessione().execute(QStringLiteral("UPDATE prova_cmd SET a = 'x'"));
    esegui(f, QStringLiteral("esterno.sql"), risposta);
    const QStringList t = testi();
    // One confirmation, three tries with two messages each, the closing question and the final
    // notice: 1 + 6 + 2 = 9.
    ASSERT_EQ(t.size(), 9) << t.join(QStringLiteral(" | ")).toStdString();
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
      // The damage notices fall at 1, 3 and 5, the repair failures at 2, 4 and 6.
      EXPECT_EQ(t[1 + 2 * tentativo],
                QStringLiteral("Tabella ") + esterno +
                    QStringLiteral(" Danneggiata (Errore 3049). Segue la riparazione del Data Base"));
      EXPECT_TRUE(t[2 + 2 * tentativo].startsWith(
          QStringLiteral("Si è verificato il seguente errore nella Sub Apre_File_Cong :\n\r 3049-")))
          << t[2 + 2 * tentativo].toStdString();
    }
    EXPECT_EQ(t[7], domanda(1, 0));
    EXPECT_EQ(t[8], risposta == mb::Yes ? kFine : kAnnullate);
    EXPECT_EQ(valore(1), risposta == mb::Yes ? QStringLiteral("voved") : QStringLiteral("x"));
  }
  // The failed repairs have not altered the file: its bytes are still those written above.
  EXPECT_EQ(leggiTuttoSql(esterno), "non è un archivio");
}

TEST_F(ComandiSql, TheRemovalMarkerDeletesTheFileOnlyWhenAllRanAndWasKept) {
  prepara(QStringLiteral("rimuovi.sql"));
  prepara(QStringLiteral("rimuovi_fallito.sql"));
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("rimuovi.sql"), mb::No);
  EXPECT_EQ(testi().last(), kAnnullate);
  EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("rimuovi.sql")));
  esegui(f, QStringLiteral("rimuovi_fallito.sql"), mb::Yes);
  EXPECT_EQ(testi().last(), kFine + QStringLiteral("\n\rComandi non riusciti n. 1."));
  EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("rimuovi_fallito.sql")));
  esegui(f, QStringLiteral("rimuovi.sql"), mb::Yes);
  EXPECT_EQ(testi().last(),
            kFine + QStringLiteral("\n\r Il file comandi <rimuovi.sql> verrà eliminato dalla lista."));
  EXPECT_FALSE(QFile::exists(cartella + QStringLiteral("rimuovi.sql")));
  EXPECT_EQ(valore(1), QStringLiteral("rimosso"));
}

TEST_F(ComandiSql, Utf8AndWindows1252FilesStoreTheSameText) {
  prepara(QStringLiteral("utf8.sql"));
  prepara(QStringLiteral("ansi.sql"));
  QVCMDSQL& f = apri();
  for (const char* nome : {"utf8.sql", "ansi.sql"}) {
    // Without this the second file would find the first one's result in row 2 and pass even if it
    // stored nothing.
    ambiente().connessione().execute(QStringLiteral("UPDATE prova_cmd SET a = 'x'"));
    esegui(f, QString::fromUtf8(nome), mb::Yes);
    EXPECT_EQ(valore(2), QStringLiteral("CANTÙ")) << nome;
  }
}

// The authorizer makes SQLite refuse savepoints, standing in for a database where one failed
// statement cannot be undone alone. The run then has to give up everything at the first failure.
TEST_F(ComandiSql, WithoutSavepointsTheFirstFailureUndoesTheRun) {
  prepara(QStringLiteral("fallito.sql"));
  const QVariant handle = ambiente().connessione().database().driver()->handle();
  // The cast on the next line trusts the type held in the variant, so it is checked first, and a
  // mismatch ends the test before the pointer is read.
  ASSERT_STREQ(handle.typeName(), "sqlite3*");
  sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
  sqlite3_set_authorizer(
      sqlite,
      [](void*, int azione, const char*, const char*, const char*, const char*) {
        // Only savepoint actions are denied; the statements and the outer transaction work as
        // usual.
        return azione == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("fallito.sql"), mb::Yes);
  // There are two messages and no closing question: with everything already undone, there is
  // nothing left to decide.
  EXPECT_EQ(testi(), (QStringList{kConferma, QStringLiteral("Il comando della riga 2 non è riuscito e questo Data "
                                                            "Base non permette di annullarlo da solo: tutte le "
                                                            "modifiche di questa esecuzione sono state annullate.")}));
  EXPECT_EQ(visti[1].stile, mb::Exclamation);
  sqlite3_set_authorizer(sqlite, nullptr, nullptr);
  EXPECT_EQ(valori(), (QStringList{"x", "x", "x"}));
}

TEST_F(ComandiSql, RefusesAMissingFileAUserWithoutTheRightAndANoToTheCopies) {
  prepara(QStringLiteral("fallito.sql"));
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("manca.sql"), mb::Yes);
  // A missing file is told before the confirmation is asked, and the focus goes back to the name
  // so it can be corrected.
  EXPECT_EQ(testi(), QStringList{QStringLiteral("Il file di comandi richiamato nel percorso ") + cartella +
                                 QStringLiteral("manca.sql non esiste. Impossibile proseguire")});
  EXPECT_TRUE(f.Nome_Testo.hasFocus());
  // One right is taken out of the full set. The refusal comes before the confirmation, as the
  // single message shows; the full rights are put back afterwards so the last case is not stopped
  // by the same check.
  shell::globali(ambiente()).Diritti_Utente = shell::Con_Diritto(shell::Diritti_Completi(), 6, 4, false);
  esegui(f, QStringLiteral("fallito.sql"), mb::Yes);
  EXPECT_EQ(testi(), QStringList{shell::Messaggio_Diritti_Negati});
  shell::globali(ambiente()).Diritti_Utente = shell::Diritti_Completi();
  // Replaces the handler from SetUp, which would answer Yes to the confirmation.
  host().answerAnyMessage([this](const support::ScriptedHost::Message& m) {
    visti.push_back({m.text, QString(), m.style});
    return m.text.contains(QStringLiteral("Confermi")) ? mb::No : mb::Ok;
  });
  esegui(f, QStringLiteral("fallito.sql"), mb::Yes);
  EXPECT_EQ(testi(), QStringList{kConferma});
  EXPECT_EQ(valori(), (QStringList{"x", "x", "x"}));
}

TEST_F(ComandiSql, ADriverErrorNeverShowsTheLogin) {
  // The quoted table name is shaped like a connection string and names no existing table, so the
  // failure message quotes it.
  scriviTuttoSql(cartella + QStringLiteral("login.sql"), "SELECT * FROM \"UID=mario;PWD=secret\"\r\n");
  QVCMDSQL& f = apri();
  esegui(f, QStringLiteral("login.sql"), mb::No);
  ASSERT_GE(visti.size(), 2u);
  EXPECT_TRUE(visti[1].testo.contains(QStringLiteral("PWD=****"))) << visti[1].testo.toStdString();
  // All messages are searched, not just the error, and the user name must be hidden as well as the
  // password.
  for (const auto& v : visti) {
    EXPECT_FALSE(v.testo.contains(QStringLiteral("secret"))) << v.testo.toStdString();
    EXPECT_FALSE(v.testo.contains(QStringLiteral("mario"))) << v.testo.toStdString();
  }
}

}  // namespace

namespace {

// A long file is long work that tells how far it is: stopped by the person, the run undoes all it
// did, asks nothing more and names the line it stopped at.
TEST_F(ComandiSql, UnaCorsaInterrottaNonLasciaNulla) {
  QByteArray dati;
  for (int i = 0; i < 1200; ++i)
    dati += "UPDATE prova_cmd SET a = 'r" + QByteArray::number(i) + "' WHERE id = 2\r\n";
  scriviTuttoSql(cartella + QStringLiteral("lungo.sql"), dati);
  QVCMDSQL& f = apri();
  const QStringList prima = valori();
  // The run tells lines 1, 501 and 1001.
  for (const int fermata : {1, 3}) {
    SCOPED_TRACE(fermata);
    host().stopWorkAtProgress(fermata);
    esegui(f, QStringLiteral("lungo.sql"), mb::Yes);
    EXPECT_EQ(valori(), prima);
    EXPECT_FALSE(ambiente().connessione().inTransaction());
    // Yes is ready for the closing question, but the list shows that it is never asked after a
    // stop.
    EXPECT_EQ(testi(),
              (QStringList{kConferma, QStringLiteral("Esecuzione interrotta alla riga ") +
                                          QString::number(fermata == 1 ? 1 : 1001) +
                                          QStringLiteral(" del file <lungo.sql>: tutte le modifiche di "
                                                         "questa esecuzione sono state annullate.")}));
  }
  // Zero turns the stop off. The complete run shows that the interrupted ones left the form
  // usable, and the last line, number 1199 counting from 0, decides the value of row 2.
  host().stopWorkAtProgress(0);
  esegui(f, QStringLiteral("lungo.sql"), mb::Yes);
  EXPECT_EQ(valore(2), QStringLiteral("r1199"));
}

}  // namespace
