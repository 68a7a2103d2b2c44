// The SQL command tool's settings (which copy of the settings file holds each key), its list of
// command files, the checks of its fields and the start of the editor; and the command-file reader
// and the runner fed damaged files.

#include "tools/sql_commands/qvcmdsql.h"

#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"
#include "tools/sql_commands/file_comandi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using tools::sql_commands::QVCMDSQL;

const QString kSezioneSql = QStringLiteral("AMBIENTE");

// The assertion leaves this helper only, so a failed open marks the test as failed but the caller
// goes on. Truncate lets the damage loop further down write the same name again without remains of
// a longer earlier text.
void scriviFileParametri(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dati);
}

// Settings live in two files here: the local one the environment provides, and a shared one in a
// folder that the local one names. SetUp builds that link before a form opens; the tests then
// drive the form and read both files back to see where a key landed. Messages are answered with Ok
// and kept in order in messaggi, so an empty list proves that nothing was told.
class ParametriSql : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The closing slash is needed: condiviso() appends the file name directly to this text.
    condivisa = prova.cartella() + QStringLiteral("/condivisa/");
    ASSERT_TRUE(QDir().mkpath(condivisa));
    shell::globali(ambiente()).Diritti_Utente = shell::Diritti_Completi();
    // This key is what makes the tool use the shared copy, so it has to be in the local file
    // before the first apri().
    shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_Ini_Condiviso"), condivisa, prova.localIni());
    host().answerAnyMessage([this](const support::ScriptedHost::Message& m) {
      messaggi << m.text;
      return mb::Ok;
    });
  }
  QString condiviso() const { return condivisa + QStringLiteral("BrondalReport.ini"); }
  QString locale() const { return prova.localIni(); }
  // The fallback text tells two cases apart: an empty result means the key was stored with no
  // value, while "<manca>" means it was never written to that file.
  QString leggi(const QString& chiave, const QString& file) const {
    return shell::Leggi_Ini(chiave, QStringLiteral("<manca>"), kSezioneSql, file);
  }
  // Moving the unique_ptr hands the form to the host without moving the object, so the reference
  // taken beforehand still names the open form.
  QVCMDSQL& apri(const QString& modo = QStringLiteral("0")) {
    auto form = std::make_unique<QVCMDSQL>(ambiente(), modo);
    QVCMDSQL& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  QString condivisa;
  QStringList messaggi;
};

// No Path_C_Sql is stored in either file, which makes this a first start: defaults are shown, the
// settings come up unlocked, and leaving with CmdExit stores them.
TEST_F(ParametriSql, AFirstStartUnlocksTheDefaultsAndTheEndWritesEachKeyToItsCopy) {
  QVCMDSQL& f = apri();
  EXPECT_EQ(f.Path_File.text(), QStringLiteral("C:\\SQL\\"));
  // No editor named: the desktop's own opens the files.
  EXPECT_EQ(f.Path_Editor.text(), QString());
  EXPECT_EQ(f.Est_File.text(), QStringLiteral(".SQL"));
  // The Windows-style path is shown as it is, while the disk is reached through toNative; after
  // opening, the folder behind it exists.
  EXPECT_TRUE(QFileInfo(ambiente().percorsi().toNative(QStringLiteral("C:\\SQL\\"))).isDir());
  EXPECT_TRUE(f.Mod_Par.isTicked());
  EXPECT_TRUE(f.Cmd_Salva.enabled());
  EXPECT_TRUE(f.Frm_Par.enabled());
  // The single row is the blank one that heads the list even when the folder holds no command
  // file.
  EXPECT_EQ(f.Lista_Cmd.listCount(), 1);
  EXPECT_TRUE(f.Scelta(0).value());
  EXPECT_FALSE(f.Scelta(1).visible());
  // Nothing is written at load.
  EXPECT_EQ(leggi(QStringLiteral("Path_C_Sql"), condiviso()), QStringLiteral("<manca>"));
  ASSERT_TRUE(f.CmdExit.click());
  // The folder belongs to the shared copy, the editor and the extension to the local one. Each of
  // the three is also looked up in a file where it must be absent, apart from the extension, so a
  // key written to both copies would be noticed. The editor comes back empty rather than
  // "<manca>", which shows that an empty value is stored too.
  EXPECT_EQ(leggi(QStringLiteral("Path_C_Sql"), condiviso()), QStringLiteral("C:\\SQL\\"));
  EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), locale()), QString());
  EXPECT_EQ(leggi(QStringLiteral("Est_File_Sql"), locale()), QStringLiteral(".SQL"));
  EXPECT_EQ(leggi(QStringLiteral("Path_C_Sql"), locale()), QStringLiteral("<manca>"));
  EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), condiviso()), QStringLiteral("<manca>"));
  EXPECT_EQ(leggi(QStringLiteral("File_Esterno"), locale()), QStringLiteral("<manca>"));
}

// Three openings share one run. The first leaves with the settings locked and stores nothing, the
// second unlocks and locks again, and the third never touches Mod_Par yet its exit writes, because
// the unlocking is remembered beyond the form where it happened.
TEST_F(ParametriSql, LockedSettingsAreNotWrittenUntilUnlockedInAnyOpening) {
  const QString cartella = prova.cartella() + QStringLiteral("/comandi/");
  // This makes a directory whose name ends like a command file, and its parent along with it. It
  // must not show up in the list, and the files below need the parent to exist.
  ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("sotto.sql")));
  scriviFileParametri(cartella + QStringLiteral("a.sql"), "");
  scriviFileParametri(cartella + QStringLiteral("B.SQL"), "");
  scriviFileParametri(cartella + QStringLiteral("c.txt"), "");
  // A stored folder means this is no longer a first start, so the form opens locked.
  shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_C_Sql"), cartella, condiviso());
  {
    QVCMDSQL& f = apri();
    EXPECT_FALSE(f.Mod_Par.isTicked());
    EXPECT_FALSE(f.Frm_Par.enabled());
    EXPECT_FALSE(f.Cmd_Salva.enabled());
    QStringList lista;
    for (int i = 0; i < f.Lista_Cmd.listCount(); ++i) lista << f.Lista_Cmd.list(i);
    // The extension is compared without regard to case, and so is the order: by character code
    // "B.SQL" (B is 66) would come before "a.sql" (a is 97). The directory and c.txt are left out.
    EXPECT_EQ(lista, (QStringList{QString(), QStringLiteral("a.sql"), QStringLiteral("B.SQL")}));
    // Row 0 is the blank one, so row 2 is the second file.
    ASSERT_TRUE(f.Lista_Cmd.choose(2));
    EXPECT_EQ(f.Nome_Testo.text(), QStringLiteral("B.SQL"));
    ASSERT_TRUE(f.CmdExit.click());
  }
  // Editor_Sql serves as the witness: had the exit written the settings, the key would now be
  // there with an empty value instead of missing.
  EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), locale()), QStringLiteral("<manca>"));
  {
    QVCMDSQL& f = apri();
    ASSERT_TRUE(f.Mod_Par.click());
    ASSERT_TRUE(f.Mod_Par.click());  // locked again: the flag stays for the whole run
    EXPECT_FALSE(f.Cmd_Salva.enabled());
    ASSERT_TRUE(f.clickCloseBox());  // the close box writes nothing
  }
  EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), locale()), QStringLiteral("<manca>"));
  // Mod_Par is not clicked in this opening; what allows the write at the end is the unlocking done
  // in the previous one.
  QVCMDSQL& f = apri();
  f.Est_File.setText(QStringLiteral(".TXT"));
  ASSERT_TRUE(f.CmdExit.click());
  EXPECT_EQ(leggi(QStringLiteral("Est_File_Sql"), locale()), QStringLiteral(".TXT"));
  EXPECT_EQ(leggi(QStringLiteral("Path_C_Sql"), condiviso()), cartella);
}

TEST_F(ParametriSql, SaveWritesTheCopiesAndReadsTheListAgain) {
  const QString cartella = prova.cartella() + QStringLiteral("/comandi/");
  ASSERT_TRUE(QDir().mkpath(cartella));
  scriviFileParametri(cartella + QStringLiteral("uno.txt"), "");
  shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_C_Sql"), cartella, condiviso());
  QVCMDSQL& f = apri();
  ASSERT_TRUE(f.Mod_Par.click());
  ASSERT_TRUE(f.Est_File.focus());
  // The extension is checked when the field is left. Without the leading dot the move to
  // Path_Editor is refused, one message appears and the focus stays where it was.
  f.Est_File.edit(QStringLiteral("txt"));
  EXPECT_FALSE(f.Path_Editor.focus());
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("Il primo carattere della estensione deve essere il Punto (.)")});
  EXPECT_TRUE(f.Est_File.hasFocus());
  f.Est_File.edit(QStringLiteral(".txt"));
  EXPECT_FALSE(f.Est_File.typeKey(QLatin1Char('x')));  // four characters at most
  ASSERT_TRUE(f.Path_Editor.focus());
  // Leaving the field turns the accepted text into capitals, so ".txt" becomes ".TXT"; uno.txt is
  // still matched below because case does not count.
  EXPECT_EQ(f.Est_File.text(), QStringLiteral(".TXT"));
  f.Path_Editor.edit(QStringLiteral("/usr/bin/editor"));
  ASSERT_TRUE(f.Cmd_Salva.click());
  EXPECT_EQ(f.Path_Editor.text(), QStringLiteral("/USR/BIN/EDITOR"));
  EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), locale()), QStringLiteral("/USR/BIN/EDITOR"));
  EXPECT_EQ(leggi(QStringLiteral("Est_File_Sql"), locale()), QStringLiteral(".TXT"));
  EXPECT_EQ(leggi(QStringLiteral("Path_C_Sql"), condiviso()), cartella);
  // The blank row plus uno.txt. The form was opened with the default ".SQL", which matches nothing
  // in this folder, so the second row can only come from the list being read again on saving.
  ASSERT_EQ(f.Lista_Cmd.listCount(), 2);
  EXPECT_EQ(f.Lista_Cmd.list(1), QStringLiteral("uno.txt"));
  ASSERT_TRUE(f.Path_File.focus());
  // Two blanks come out as a lone backslash: the blanks are dropped and the closing separator is
  // put on what is left, which is nothing.
  f.Path_File.edit(QStringLiteral("  "));
  ASSERT_TRUE(f.Est_File.focus());
  EXPECT_EQ(f.Path_File.text(), QStringLiteral("\\"));
}

TEST_F(ParametriSql, TheNameNeedsFiveCharacters) {
  QVCMDSQL& f = apri();
  struct Caso {
    const char* nome;
    bool messaggio;
    bool editAbilitato;
  };
  // The order of the cases matters, as one form serves them all. "a.sq" has four characters and
  // brings the message, "a.sql" has exactly five and passes. Blanks count as no name: no message,
  // but Cmd_Edit goes off, and the last case shows that a good name turns it on again.
  const Caso casi[] = {{"a.sq", true, true}, {"a.sql", false, true}, {"   ", false, false}, {"prova.sql", false, true}};
  for (const Caso& c : casi) {
    messaggi.clear();
    ASSERT_TRUE(f.Nome_Testo.focus());
    f.Nome_Testo.edit(QString::fromUtf8(c.nome));
    // Moving the focus away is what runs the check on the name. The result is not asserted; the
    // message and the button are what the case compares.
    f.Mod_Par.focus();
    EXPECT_EQ(!messaggi.isEmpty(), c.messaggio) << c.nome;
    EXPECT_EQ(f.Cmd_Edit.enabled(), c.editAbilitato) << c.nome;
  }
  EXPECT_FALSE(f.Nome_Testo.typeKey(QLatin1Char('|')));
}

TEST_F(ParametriSql, TheEditorGetsTheFileAloneAndAMissingFileIsCreatedFirst) {
  // The blanks in the folder and in the editor's name show that paths travel whole, with no
  // quoting and no splitting at a blank.
  const QString cartella = prova.cartella() + QStringLiteral("/comandi con spazi/");
  ASSERT_TRUE(QDir().mkpath(cartella));
  shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_C_Sql"), cartella, condiviso());
  const QString editor = prova.cartella() + QStringLiteral("/editor finto.sh");
  scriviFileParametri(editor, "#!/bin/sh\n");
  QVCMDSQL& f = apri();
  ASSERT_TRUE(f.Nome_Testo.focus());
  f.Nome_Testo.edit(QStringLiteral("nuovo.sql"));
  ASSERT_TRUE(f.Cmd_Edit.click());
  // Path_Editor is empty here, so the file goes to the desktop's opener. It did not exist before
  // the click, and the check on the disk below shows that it was created.
  ASSERT_EQ(host().documentsOpened().size(), 1);
  EXPECT_EQ(host().documentsOpened()[0], cartella + QStringLiteral("nuovo.sql"));
  EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("nuovo.sql")));
  EXPECT_TRUE(messaggi.isEmpty());

  f.Path_Editor.setText(editor);
  ASSERT_TRUE(f.Cmd_Edit.click());
  ASSERT_EQ(host().programsStarted().size(), 1u);
  EXPECT_EQ(host().programsStarted()[0].program, editor);
  // The path is a single entry in the argument list, although it contains blanks.
  EXPECT_EQ(host().programsStarted()[0].arguments, QStringList{cartella + QStringLiteral("nuovo.sql")});

  messaggi.clear();
  f.Nome_Testo.setText(QString());
  ASSERT_TRUE(f.Cmd_Edit.click());
  EXPECT_EQ(messaggi, QStringList{QStringLiteral("Occorre indicare il nome del file da modificare/creare")});
}

// Every way the editor can fail to open the file is told once, with the exclamation icon, naming
// the program that was tried and never one that was not; the settings are unlocked after it.
TEST_F(ParametriSql, AnEditorThatCannotOpenTheFileIsToldWithTheProgramTried) {
  const QString cartella = prova.cartella() + QStringLiteral("/comandi/");
  ASSERT_TRUE(QDir().mkpath(cartella));
  shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_C_Sql"), cartella, condiviso());
  const QString editor = prova.cartella() + QStringLiteral("/editor finto.sh");
  scriviFileParametri(editor, "#!/bin/sh\n");
  const QString file = QDir::toNativeSeparators(cartella + QStringLiteral("prova.sql"));
  const QString mancante = QStringLiteral("C:\\EDITORI\\MANCA.EXE");
  const QString nessunEditor =
      QStringLiteral("Nessun editor di testo è disponibile su questo computer per aprire il file <") + file +
      QStringLiteral(">: indicare il programma nel campo \"Path Editor di Testo\" dei Parametri.");
  // desktopApre and programmaParte are the outcomes the host will report, set in each case even
  // where that route should not be taken; atteso is the full message.
  const struct {
    const char* caso;
    QString editor;
    bool desktopApre;
    bool programmaParte;
    QString atteso;  // empty: opened
  } casi[] = {
      {"il desktop lo apre", QString(), true, true, QString()},
      {"nessun programma del desktop", QString(), false, true, nessunEditor},
      {"il notepad di Windows", QStringLiteral("C:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE"), false, true,
       nessunEditor},
      {"un programma che non c'è", mancante, true, true,
       QStringLiteral("Impossibile aprire l'editor <") + shell::Percorso_Nativo(ambiente(), mancante) +
           QStringLiteral(">: il programma non esiste.")},
      {"un programma che non parte", editor, true, false,
       QStringLiteral("Impossibile aprire l'editor <") + editor + QStringLiteral(">: permesso negato")},
  };
  QVCMDSQL& f = apri();
  f.Nome_Testo.setText(QStringLiteral("prova.sql"));
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    messaggi.clear();
    // A failure leaves the settings unlocked, so they are locked again before each case; otherwise
    // the tick checked at the end could be left over from the case before.
    f.Mod_Par.setValue(0);
    f.Path_Editor.setText(c.editor);
    host().setOpenDocumentResult(c.desktopApre, QStringLiteral("Nessun programma disponibile"));
    host().setStartProgramResult(c.programmaParte, QStringLiteral("permesso negato"));
    // The host's own list of messages grows over all the cases, unlike messaggi, so the single new
    // message is counted from here.
    const std::size_t prima = host().messages().size();
    ASSERT_TRUE(f.Cmd_Edit.click());
    if (c.atteso.isEmpty()) {
      EXPECT_TRUE(messaggi.isEmpty());
      EXPECT_FALSE(f.Mod_Par.isTicked());
      continue;
    }
    EXPECT_EQ(messaggi, QStringList{c.atteso});
    ASSERT_EQ(host().messages().size(), prima + 1);
    EXPECT_EQ(host().messages().back().style, mb::Exclamation);
    EXPECT_FALSE(messaggi.join(QString()).contains(QStringLiteral("NOTEPAD"), Qt::CaseInsensitive));
    EXPECT_TRUE(f.Mod_Par.isTicked());
  }
  // The editor of the desktop gets the file itself; only a program named is started.
  EXPECT_EQ(host().documentsOpened(), QStringList(3, cartella + QStringLiteral("prova.sql")));
  // Of the five cases, three go to the desktop: the two with no editor and the one with the
  // Windows notepad. The program that does not exist is refused before any start, which leaves one
  // start, the one the host answers with "permesso negato".
  ASSERT_EQ(host().programsStarted().size(), 1u);
  EXPECT_EQ(host().programsStarted()[0].program, editor);
}

// Settings written on a Windows workstation name its notepad: here that is the default, shown and
// kept empty; another program named stays as it is.
TEST_F(ParametriSql, TheWindowsNotepadOfStoredSettingsIsTheDefault) {
  // The match ignores case and covers the Windows folder as well as System32, but it needs more
  // than the file name: /USR/BIN/NOTEPAD.EXE is kept.
  const struct {
    const char* salvato;
    const char* mostrato;
  } casi[] = {
      {"C:\\WINDOWS\\SYSTEM32\\NOTEPAD.EXE", ""},
      {"c:\\Windows\\System32\\notepad.exe", ""},
      {"C:\\WINDOWS\\NOTEPAD.EXE", ""},
      {"C:\\PROGRAMMI\\EDITOR.EXE", "C:\\PROGRAMMI\\EDITOR.EXE"},
      {"/USR/BIN/NOTEPAD.EXE", "/USR/BIN/NOTEPAD.EXE"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.salvato);
    // The exit of the previous turn has stored its own value, so each turn puts its starting value
    // in place before opening.
    shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Editor_Sql"), QString::fromLatin1(c.salvato),
                      locale());
    QVCMDSQL& f = apri();
    EXPECT_EQ(f.Path_Editor.text(), QString::fromLatin1(c.mostrato));
    // A first start (no folder yet) unlocks the settings: the end writes them.
    ASSERT_TRUE(f.CmdExit.click());
    EXPECT_EQ(leggi(QStringLiteral("Editor_Sql"), locale()), QString::fromLatin1(c.mostrato));
  }
}

TEST(FileComandiDanneggiati, TheReaderTakesAnyBytes) {
  // The sample mixes what the reader must cope with: a comment, a statement, a marker, CRLF ends
  // and the byte D9, which is not valid UTF-8 where it stands.
  const QByteArray sano = "* correzione\r\nUPDATE prova_cmd SET a = 'CANT\xD9' WHERE id = 1\r\n*RIMUOVI\r\n";
  support::Per_Ogni_Danno(support::Mutatore(sano), 300, [](const support::Mutazione& m) {
    const QStringList righe = tools::sql_commands::Leggi_Righe_Comandi(m.dati);
    for (const QString& riga : righe) {
      // A carriage return ends a line wherever it occurs, so none may survive inside one, however
      // the bytes were damaged. The classification has no expected value here; it only has to
      // return for whatever text comes out.
      EXPECT_FALSE(riga.contains(QLatin1Char('\r')));
      (void)tools::sql_commands::Classifica_Riga(tools::sql_commands::Rifila_Spazi(riga));
    }
  });
}

class CorsaDanneggiata : public support::TestConAmbiente {};

TEST_F(CorsaDanneggiata, AnsweredNoTheRunLeavesTheDatabaseAsItWasAndNamesEveryLine) {
  shell::globali(ambiente()).Diritti_Utente = shell::Diritti_Completi();
  const QString cartella = prova.cartella() + QStringLiteral("/sql/");
  ASSERT_TRUE(QDir().mkpath(cartella));
  // No shared folder is named in this fixture, so the command folder is put in the local settings
  // file.
  shell::Scrive_Ini(ambiente(), kSezioneSql, QStringLiteral("Path_C_Sql"), cartella, shell::File_Ini_Locale(ambiente()));
  auto& db = ambiente().connessione();
  db.execute(QStringLiteral("CREATE TABLE prova_cmd (id INTEGER PRIMARY KEY, a TEXT)"));
  db.execute(QStringLiteral("INSERT INTO prova_cmd (id, a) VALUES (1, 'x'), (2, 'y')"));
  // Reads the whole table as text, such as "1=x" and "2=y", so a row added, removed or changed
  // makes the comparison fail.
  const auto stato = [&] {
    QStringList righe;
    for (auto rs = db.query(QStringLiteral("SELECT id, a FROM prova_cmd ORDER BY id")); !rs.eof(); rs.moveNext())
      righe << rs.text(QStringLiteral("id")) + QLatin1Char('=') + rs.text(QStringLiteral("a"));
    return righe;
  };
  const QStringList prima = stato();
  // Even undamaged, this file changes, adds and deletes rows and then fails on a table that does
  // not exist, so the No at the end has all three kinds of change to undo.
  const QByteArray sano =
      "* correzione\r\nUPDATE prova_cmd SET a = 'CANT\xD9' WHERE id = 1\r\nINSERT INTO prova_cmd (a) VALUES ('n')\r\n"
      "DELETE FROM prova_cmd WHERE id = 2\r\nUPDATE nessuna SET a = 1\r\n";
  auto form = std::make_unique<QVCMDSQL>(ambiente(), QStringLiteral("0"));
  QVCMDSQL& f = *form;
  host().showForm(std::move(form));
  QStringList errori;
  // The answers steer the run: Yes to the first question lets it start, No to the closing one
  // undoes it. Messages about a failing command are collected for the check of their wording.
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    if (m.text.contains(QStringLiteral("Confermi l'Operazione"))) return mb::Yes;
    if (m.text.contains(QStringLiteral("Vuoi rendere definitive"))) return mb::No;
    if (m.text.contains(QStringLiteral("nella esecuzione del seguente comando"))) errori << m.text;
    return mb::Ok;
  });
  support::Per_Ogni_Danno(support::Mutatore(sano), 200, [&](const support::Mutazione& m) {
    scriviFileParametri(cartella + QStringLiteral("guasto.sql"), m.dati);
    errori.clear();
    f.Nome_Testo.setText(QStringLiteral("guasto.sql"));
    // The assertion leaves the lambda, not the test, so a refused click ends the work on this
    // damaged copy only.
    ASSERT_TRUE(f.Cmd_Ok.click());
    EXPECT_EQ(stato(), prima);
    // A transaction left open would carry over into the next damaged copy, as all of them run on
    // the same connection.
    EXPECT_FALSE(db.inTransaction());
    for (const QString& e : errori)
      EXPECT_TRUE(e.contains(QStringLiteral("della riga ")) && e.contains(QStringLiteral(" del file <guasto.sql>: ")))
          << e.toStdString();
  });
}

}  // namespace
