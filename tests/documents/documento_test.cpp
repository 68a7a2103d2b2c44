/*
 * Checks what Documento_Rtf leaves on disk, both when a template is merged whole and when writing
 * stops early. The merge tests go through componi, which fills the fields of each template line
 * and hands the line to the document until chiudi puts the file in place. The others drive the
 * document directly and end it with annulla, by destruction alone or by an error. Each test has
 * its own temporary folder, so the folder listing shows whether a stray file was left behind.
 */
#include "documents/documento_rtf.h"
#include "documents/fusione.h"

#include "../platform/common/unprivileged.h"
#include "platform/errors/errore.h"
#include "platform/text/textfile.h"
#include "support/disco_pieno.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

namespace {
namespace documento_test {

QByteArray leggi(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString dati(const char* nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/documents/") + QString::fromUtf8(nome);
}

// Merges `modello` line by line into `documento` as a document run does, each value fitted to its
// field's width.
void componi(const QString& modello, const QString& documento, const QHash<int, QString>& valori) {
  documents::Documento_Rtf doc(documento, modello);
  for (const QString& riga : documents::Righe_Modello(modello)) {
    // The merge inserts values as they come, so this callback does the fitting: for 2### and the
    // value c it returns c and three spaces. Escaping comes afterwards, so the added backslashes
    // take nothing from the field's width. A code missing from valori is fitted as an empty
    // string.
    doc.scrivi_riga(documents::Toglie_Cancelletti(
        riga, [&](int codice, int larghezza, const QString&) {
          return platform::text::fitToWidth(valori.value(codice), larghezza);
        },
        documents::Modello::Rtf, {}));
  }
  doc.chiudi();
}

// Value 3 gathers the awkward characters: braces and a backslash, which RTF reads as markup, two
// signs that Windows-1252 has and one that it lacks.
const QHash<int, QString> kValori{{1, QStringLiteral("5A")}, {2, QStringLiteral("B")},
                                  {3, QStringLiteral("D{I}\\ É€中")}};

class Document : public testing::Test {
 protected:
  QString percorso(const char* nome) const { return dir_.filePath(QString::fromUtf8(nome)); }
  // Hidden entries count too, since a leftover temporary or lock file may begin with a dot.
  QStringList file() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir_;
};

TEST_F(Document, MergesTheTemplateIntoTheExpectedBytes) {
  const QString doc = percorso("ROSSI_MARIA_lettera.rtf");
  componi(dati("lettera.rtf"), doc, kValori);
  EXPECT_EQ(leggi(doc), leggi(dati("lettera_attesa.rtf")));
  EXPECT_EQ(file(), QStringList{QStringLiteral("ROSSI_MARIA_lettera.rtf")});
}

TEST_F(Document, TheDocumentIsReadableRtfHoldingItsValues) {
  const QString doc = percorso("doc.rtf");
  componi(dati("lettera.rtf"), doc, kValori);
  QProcess unrtf;
  unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), doc});
  ASSERT_TRUE(unrtf.waitForFinished(20000)) << "unrtf is needed by the tests (setup.sh installs it)";
  EXPECT_EQ(unrtf.exitCode(), 0);
  const QString testo = QString::fromUtf8(unrtf.readAllStandardOutput());
  EXPECT_TRUE(testo.contains(QStringLiteral("Classe 5A"))) << testo.toStdString();
  EXPECT_TRUE(testo.contains(QStringLiteral("D{I}\\"))) << testo.toStdString();
  EXPECT_TRUE(testo.contains(QStringLiteral("Codice nullo: #### fine"))) << testo.toStdString();
  const QByteArray bytes = leggi(doc);
  // Escaped braces are text, so they are taken off both counts before the group braces are
  // compared.
  EXPECT_EQ(bytes.count('{') - bytes.count("\\{"), bytes.count('}') - bytes.count("\\}"));
}

TEST_F(Document, EveryLineEndsWithCrLfWhateverTheTemplateUsed) {
  for (const QByteArray& fine : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")}) {
    const QString modello = percorso("m.rtf");
    QFile m(modello);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Field 1## is three wide and 2### four, so ab gains one space and c three. The last line has
    // no ending here, yet it is written with CR LF like the others.
    m.write("{\\rtf1 1##" + fine + "~ 2###\\par" + fine + "}");
    m.close();
    const QString doc = percorso("d.rtf");
    componi(modello, doc, {{1, QStringLiteral("ab")}, {2, QStringLiteral("c")}});
    EXPECT_EQ(leggi(doc), QByteArray("{\\rtf1 ab \r\n~ c   \\par\r\n}\r\n")) << fine.toStdString();
  }
}

TEST_F(Document, ReplacesAnEarlierDocumentOnlyWhenWhole) {
  const QString doc = percorso("d.rtf");
  QFile vecchio(doc);
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("vecchio");
  vecchio.close();
  {
    documents::Documento_Rtf nuovo(doc);
    nuovo.scrivi_riga(u"nuovo");
    // Lines written so far must not show under the document's name: the earlier bytes stay until
    // chiudi.
    EXPECT_EQ(leggi(doc), QByteArray("vecchio"));
    nuovo.chiudi();
  }
  EXPECT_EQ(leggi(doc), QByteArray("nuovo\r\n"));
  {
    documents::Documento_Rtf annullato(doc);
    annullato.scrivi_riga(u"mezzo");
    annullato.annulla();
  }
  EXPECT_EQ(leggi(doc), QByteArray("nuovo\r\n"));
  {
    // With neither chiudi nor annulla called, the destructor alone has to discard the line.
    documents::Documento_Rtf abbandonato(doc);
    abbandonato.scrivi_riga(u"mezzo");
  }
  EXPECT_EQ(leggi(doc), QByteArray("nuovo\r\n"));
  EXPECT_EQ(file(), QStringList{QStringLiteral("d.rtf")});
}

TEST_F(Document, RefusesToWriteOverItsTemplate) {
  const QString modello = percorso("Cert.rtf");
  QFile m(modello);
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  m.write("{\\rtf1 1##}\r\n");
  m.close();
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
  ASSERT_TRUE(QFile::link(dir_.path(), percorso("altro")));
  // One file is reached by its own path, through a .. step and through a linked folder, so
  // comparing the path strings would catch only the first. The refusal must come before the file
  // is touched, which the bytes read after each attempt confirm.
  for (const QString& doc : {modello, percorso("sub/../Cert.rtf"), percorso("altro/Cert.rtf")}) {
    try {
      documents::Documento_Rtf d(doc, modello);
      ADD_FAILURE() << doc.toStdString();
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ErroreAccessoPercorso);
    }
    EXPECT_EQ(leggi(modello), QByteArray("{\\rtf1 1##}\r\n"));
  }
  EXPECT_TRUE(documents::Stesso_File(percorso("altro/Cert.rtf"), modello));
  EXPECT_FALSE(documents::Stesso_File(percorso("sub/Cert.rtf"), modello));
}

TEST_F(Document, AMissingFolderIsPathNotFound) {
  try {
    documents::Documento_Rtf d(percorso("manca/d.rtf"));
    FAIL();
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::PercorsoNonTrovato);
  }
}

TEST_F(Document, AFolderWithoutWriteRightIsPermissionDenied) {
  const QString cartella = percorso("chiusa");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("chiusa")));
  // QTemporaryDir gives access to its owner only; another user needs these rights to get through
  // to chiusa.
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther | QFile::ReadOther);
  brondal::test::ReadOnlyFolder chiusa(cartella);
  ASSERT_TRUE(chiusa.ok());
  // The outcome comes back as a number: 0 for permission denied, 1 when nothing was thrown, 2 for
  // a different error.
  const int esito = brondal::test::runUnprivileged(cartella, [&] {
    try {
      documents::Documento_Rtf d(cartella + QStringLiteral("/d.rtf"));
      return 1;
    } catch (const platform::Errore& e) {
      return e.numero() == platform::codici::PermessoNegato ? 0 : 2;
    }
  });
  if (esito == brondal::test::kFolderOutOfReach) GTEST_SKIP() << "the temporary folder is out of reach";
  EXPECT_EQ(esito, 0);
  EXPECT_TRUE(QDir(cartella).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Document, AFullDiskLeavesNoPartialDocumentAndNoTemporaryFile) {
  const QString doc = percorso("d.rtf");
  const QString riga(4000, QLatin1Char('x'));
  bool lanciato = false;
  {
    support::DiscoPieno disco(10000);
    try {
      documents::Documento_Rtf d(doc);
      // Twenty lines of 4000 characters plus CR LF make 80040 bytes, well past the 10000 given to
      // disco. Buffering can delay the failure until chiudi, so both calls sit inside the try.
      for (int i = 0; i < 20; ++i) d.scrivi_riga(riga);
      d.chiudi();
    } catch (const platform::Errore& e) {
      lanciato = true;
      EXPECT_EQ(e.numero(), platform::codici::DiscoPieno);
      EXPECT_EQ(e.origine(), doc);
    }
  }
  EXPECT_TRUE(lanciato);
  EXPECT_TRUE(file().isEmpty()) << file().join(QLatin1Char(' ')).toStdString();
}

TEST_F(Document, TheOfficeLockFileMeansHeldOpen) {
  const QString doc = percorso("ROSSI_MARIA_Cert.rtf");
  EXPECT_FALSE(documents::Documento_Aperto(doc));
  // The lock's name is the document's name between .~lock. and #, in the same folder. An empty
  // lock is enough, and the document itself need not exist.
  QFile lock(percorso(".~lock.ROSSI_MARIA_Cert.rtf#"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  EXPECT_TRUE(documents::Documento_Aperto(doc));
  EXPECT_FALSE(documents::Documento_Aperto(percorso("ROSSI_MARIA_Altro.rtf")));
}

}  // namespace documento_test
}  // namespace
