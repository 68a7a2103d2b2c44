/*
 * Drives the document form against a scripted host that answers its message boxes and records the
 * documents it is asked to open, so no real dialog or editor is needed. Answers are queued before
 * the call under test, together with text the message should hold; messages and opened paths are
 * checked afterwards. The files are real ones in a temporary folder, where a document held open is
 * played by a lock file beside it.
 */
#include "output/documenti_form.h"

#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using support::ScriptedHost;

using platform::mb::Cancel;
using platform::mb::Ok;
using platform::mb::Retry;

const QString kTitolo = QStringLiteral("STAMPA DOCUMENTI DA AREA PERSONALE");
// The retry test compares this text exactly, the \n\r order included, while the scripted answers
// name only its fragment "Occorre chiuderlo".
const QString kAperto = QStringLiteral("Il documento di ROSSI MARIA\n\rOccorre chiuderlo per procedere con l'elaborazione.");

// GoogleTest builds a new fixture for each test, so folder, answers and messages never carry over.
// The host must stay declared above the form: members are built in declaration order and the form
// is given the host at construction.
class DocumentWindow : public testing::Test {
 protected:
  QString percorso(const char* nome) const { return dir_.filePath(QString::fromUtf8(nome)); }
  // Leaves an empty file named like ".~lock.d.rtf#", which stays on disk when the QFile closes on
  // return. The document itself is not created. A failed ASSERT here ends only this helper, not
  // the calling test.
  void blocca(const char* nome) {
    QFile lock(percorso(".~lock.") + QString::fromUtf8(nome) + QLatin1Char('#'));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  }
  void sblocca(const char* nome) { QFile::remove(percorso(".~lock.") + QString::fromUtf8(nome) + QLatin1Char('#')); }

  QTemporaryDir dir_;
  ScriptedHost host_;
  output::Documenti_Form form_{host_, kTitolo};
};

TEST_F(DocumentWindow, ADocumentNotHeldOpenAsksNothing) {
  EXPECT_TRUE(form_.Attendi_Chiusura(percorso("d.rtf"), kAperto));
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(DocumentWindow, RetryLooksAgainUntilTheDocumentIsClosed) {
  blocca("d.rtf");
  host_.answerMessage(Retry, QStringLiteral("Occorre chiuderlo"));
  // The first Retry finds the lock still there and asks again; the lambda on this second answer
  // removes it, so the next look finds none and the wait ends with true after two messages.
  host_.answerMessage(Retry, QStringLiteral("Occorre chiuderlo"), [&] { sblocca("d.rtf"); });
  EXPECT_TRUE(form_.Attendi_Chiusura(percorso("d.rtf"), kAperto));
  ASSERT_EQ(host_.messages().size(), 2u);
  EXPECT_EQ(host_.messages()[0].text, kAperto);
  EXPECT_EQ(host_.messages()[0].style, platform::mb::RetryCancel | platform::mb::Critical);
  EXPECT_EQ(host_.messages()[0].title, kTitolo);
}

TEST_F(DocumentWindow, CancelEndsTheWait) {
  blocca("d.rtf");
  host_.answerMessage(Cancel, QStringLiteral("Occorre chiuderlo"));
  EXPECT_FALSE(form_.Attendi_Chiusura(percorso("d.rtf"), kAperto));
}

TEST_F(DocumentWindow, OpensAFinishedDocumentInItsFolder) {
  // The folder is given with a trailing slash, yet the path handed to the host must hold a single
  // separator. The file is not created, so true means that the host accepted the path, not that
  // the document exists.
  EXPECT_TRUE(form_.Stampa_File_Rtf(dir_.path() + QLatin1Char('/'), QStringLiteral("ROSSI_MARIA_Cert.rtf"),
                                    QStringLiteral("lowriter")));
  EXPECT_EQ(host_.documentsOpened(), QStringList{percorso("ROSSI_MARIA_Cert.rtf")});
}

TEST_F(DocumentWindow, ADocumentThatCannotBeOpenedNamesTheEditor) {
  // The host's own reason, "nessun programma", does not appear in the expected message, which
  // quotes the editor path passed as the third argument.
  host_.setOpenDocumentResult(false, QStringLiteral("nessun programma"));
  host_.answerMessage(Ok, QStringLiteral("non è possibile aprirlo"));
  EXPECT_FALSE(form_.Stampa_File_Rtf(dir_.path(), QStringLiteral("d.rtf"), QStringLiteral("/usr/bin/lowriter")));
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text,
            QStringLiteral("L'editor del documento non è stato trovato e quindi non è possibile aprirlo.\r\n"
                           "La procedura lo ha cercato nel percorso:\r\n</usr/bin/lowriter>\r\n"
                           "Correggere il percorso di ricerca in Parametri:\r\n"));
  EXPECT_EQ(host_.messages()[0].style, platform::mb::Information);
}

TEST_F(DocumentWindow, ANewTemplateIsCreatedAsAnEmptyRtfBeforeOpening) {
  EXPECT_TRUE(form_.Apri_Modello(dir_.path(), QStringLiteral("Nuovo.rtf"), QStringLiteral("lowriter")));
  QFile nuovo(percorso("Nuovo.rtf"));
  // Opened without QIODevice::Text, so the closing CR LF is compared byte for byte.
  ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
  EXPECT_EQ(nuovo.readAll(), QByteArray("{\\rtf1\\ansi\\ansicpg1252 }\r\n"));
  EXPECT_EQ(host_.documentsOpened(), QStringList{percorso("Nuovo.rtf")});
}

TEST_F(DocumentWindow, AnExistingTemplateIsOpenedUnchanged) {
  QFile m(percorso("Cert.rtf"));
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  m.write("{\\rtf1 1##}\r\n");
  // Closing writes the text out before the form looks at the file, and lets the same QFile be
  // opened again for reading.
  m.close();
  EXPECT_TRUE(form_.Apri_Modello(dir_.path(), QStringLiteral("Cert.rtf"), QStringLiteral("lowriter")));
  ASSERT_TRUE(m.open(QIODevice::ReadOnly));
  EXPECT_EQ(m.readAll(), QByteArray("{\\rtf1 1##}\r\n"));
}

TEST_F(DocumentWindow, ATemplateThatCannotBeOpenedNamesTheEditor) {
  host_.setOpenDocumentResult(false);
  host_.answerMessage(Ok, QStringLiteral("L'editor del documento non è stato trovato.\r\n"));
  EXPECT_FALSE(form_.Apri_Modello(dir_.path(), QStringLiteral("Cert.rtf"), QStringLiteral("lowriter")));
}

TEST_F(DocumentWindow, ATemplateInAMissingFolderIsAPathError) {
  try {
    form_.Apri_Modello(percorso("manca"), QStringLiteral("Cert.rtf"), QStringLiteral("lowriter"));
    // Reached only if nothing was thrown. A missing folder comes out as an exception and not as a
    // message, so no answer is queued.
    FAIL();
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::PercorsoNonTrovato);
  }
  EXPECT_TRUE(host_.documentsOpened().isEmpty());
}

}  // namespace

namespace {

// A typed template name, on leaving it: a path is refused first (exclamation, the caption), then
// a name not ending in ".rtf" in any case (the window's own text) and one too short (plain).
// A template is read whole, or refused by its name and why (exclamation icon, the caption): not
// there, a folder of its name, an RTF document cut short (with its line).
TEST_F(DocumentWindow, ATemplateThatCannotBeReadIsRefusedByItsName) {
  {
    // The inner block ends the life of both QFile objects, which writes their buffered text out
    // before Leggi_Modello reads it.
    QFile t(percorso("buono.rtf"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("{\\rtf1 10####\r\n\\par}\r\n");
    QFile c(percorso("cortato.rtf"));
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // There is no closing brace: the text ends on its second line, hence the <2> in the expected
    // message.
    c.write("{\\rtf1 10####\r\n\\par\r\n");
  }
  ASSERT_TRUE(QDir().mkpath(percorso("cartella.rtf")));
  const std::optional<QStringList> buono = form_.Leggi_Modello(percorso("buono.rtf"));
  ASSERT_TRUE(buono.has_value());
  EXPECT_EQ(*buono, (QStringList{QStringLiteral("{\\rtf1 10####"), QStringLiteral("\\par}")}));
  EXPECT_TRUE(host_.messages().empty());
  const struct {
    const char* nome;
    QString perche;
  } casi[] = {
      {"manca.rtf", QStringLiteral(" non esiste. Impossibile proseguire")},
      {"cartella.rtf", QStringLiteral(" è una cartella, non un file. Impossibile proseguire")},
      {"cortato.rtf",
       QStringLiteral(" non è un documento RTF completo: il testo finisce prima della sua chiusura alla "
                      "riga <2>. Impossibile proseguire")},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString atteso = QStringLiteral("Il testo <") + QDir::toNativeSeparators(percorso(c.nome)) +
                           QLatin1Char('>') + c.perche;
    host_.answerMessage(Ok, atteso);
    EXPECT_FALSE(form_.Leggi_Modello(percorso(c.nome)).has_value());
    EXPECT_EQ(host_.messages().back().text, atteso);
    EXPECT_EQ(host_.messages().back().style, platform::mb::Exclamation);
    EXPECT_EQ(host_.messages().back().title, kTitolo);
  }
}

TEST_F(DocumentWindow, ATypedTemplateNameIsAFileOfTheTemplatesFolderEndingInRtf) {
  const QString estensione = QStringLiteral("Il nome del file deve avere la estensione <.RTF>");
  // Hides the fixture's percorso() inside this test, so no path can be built with it here.
  const QString percorso = QStringLiteral("Il nome del file non deve contenere percorsi");
  // An empty message means the name is accepted. The path rule comes first: "sub/x.doc" breaks two
  // rules and gets the path message. A colon or ".." counts as a path even without a slash. ".rtf"
  // passes the extension rule but has 4 characters where 5 are needed; "rtf" lacks the dot and
  // fails on the extension.
  const struct {
    const char* nome;
    QString messaggio;
  } casi[] = {
      {"Lettera.rtf", {}},
      {"x.RTF", {}},
      {"Lettera.Rtf", {}},
      {"lettera.doc", estensione},
      {"rtf", estensione},
      {".rtf", QStringLiteral("Il nome del file deve essere almeno di 5 caratteri")},
      {"../x.rtf", percorso},
      {"sub/x.rtf", percorso},
      {"a\\b.rtf", percorso},
      {"C:x.rtf", percorso},
      {"sub/x.doc", percorso},
      {"..", percorso},
  };
  for (const auto& c : casi) {
    const QString nome = QString::fromLatin1(c.nome);
    EXPECT_EQ(output::Messaggio_Nome_Modello(nome, estensione), c.messaggio) << c.nome;
    // A new host for each name keeps the expected count at one message, and an answer is queued
    // only where a message is due.
    ScriptedHost host;
    output::Documenti_Form form(host, kTitolo);
    if (!c.messaggio.isEmpty()) host.answerMessage(Ok, c.messaggio);
    EXPECT_EQ(form.Nome_Modello_Accettato(nome, estensione), c.messaggio.isEmpty()) << c.nome;
    if (c.messaggio.isEmpty()) {
      EXPECT_TRUE(host.messages().empty()) << c.nome;
      continue;
    }
    ASSERT_EQ(host.messages().size(), 1u) << c.nome;
    const bool conPercorso = c.messaggio == percorso;
    EXPECT_EQ(host.messages()[0].style, conPercorso ? platform::mb::Exclamation : platform::mb::OkOnly) << c.nome;
    EXPECT_EQ(host.messages()[0].title, conPercorso ? kTitolo : QString()) << c.nome;
  }
  // An empty name draws no message here, although it is shorter than 5 characters;
  // Nome_Modello_Da_Variare is the one that refuses a blank name.
  EXPECT_EQ(output::Messaggio_Nome_Modello(QString(), estensione), QString());
}

// "Varia il Testo" wants a name, and a name of the templates folder; any other name is opened
// (a text template too).
TEST_F(DocumentWindow, VariaIlTestoRefusesABlankNameAndAPath) {
  host_.answerMessage(Ok, QStringLiteral("Occorre indicare il nome del file da modificare o creare"));
  EXPECT_FALSE(form_.Nome_Modello_Da_Variare(QString()));
  host_.answerMessage(Ok, QStringLiteral("Il nome del file non deve contenere percorsi"));
  EXPECT_FALSE(form_.Nome_Modello_Da_Variare(QStringLiteral("../pagella.rtf")));
  ASSERT_EQ(host_.messages().size(), 2u);
  EXPECT_EQ(host_.messages()[0].style, platform::mb::OkOnly);
  EXPECT_EQ(host_.messages()[1].style, platform::mb::Exclamation);
  EXPECT_EQ(host_.messages()[1].title, kTitolo);
  EXPECT_TRUE(form_.Nome_Modello_Da_Variare(QStringLiteral("pagella.rtf")));
  EXPECT_TRUE(form_.Nome_Modello_Da_Variare(QStringLiteral("ATTESTATO.TXT")));
  EXPECT_EQ(host_.messages().size(), 2u);
}

}  // namespace
