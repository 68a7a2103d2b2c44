/*
 * Exercises the run that merges a template with budget values and writes the document, its log and
 * its messages, using real files under a test folder and a host that records messages and opened
 * documents. One plain test checks the naming functions alone; the rest share the Corsa fixture. A
 * test writes a template, adjusts richiesta, queues the message answers it expects, then calls
 * esegui() and compares the files byte for byte. Several tests run more than once, so files and
 * host records from earlier runs still count in later checks.
 */
#include "platform/ambiente/ambiente.h"
#include "prints/budget_documents/campi_documento.h"
#include "prints/budget_documents/corsa_bilancio.h"
#include "prova_documenti.h"
#include "support/ambiente_prova.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace prints::budget_documents;
using prova_documenti::FinestraProva;
namespace mb = platform::mb;

// Naming depends on the mode. With "D" the print date leads, its slashes turned into underscores,
// and the save flag makes no difference. With "M" the order number leads only when the flag is
// set; otherwise the template name stands alone.
TEST(NomiDocumento, DocumentVariantAndLogNames) {
  struct Caso {
    const char* modo;
    const char* data;
    bool salva;
    const char* ordine;
    const char* modello;
    const char* atteso;
  };
  // The order text is a list row, so the number is what comes before the first blank or bar once
  // leading blanks are dropped, padded with zeros to five digits: "    7|01/03/2024|..." gives
  // 00007.
  const Caso casi[] = {
      {"D", "01/09/2022", false, "", "AnalisiProgrammaAnnuale.rtf", "01_09_2022_AnalisiProgrammaAnnuale.rtf"},
      {"D", "15/06/2022", true, "00012", "VerificadiCassa.rtf", "15_06_2022_VerificadiCassa.rtf"},
      {"M", "", true, "   12     80,00 Toner", "CH8Bis.rtf", "00012_CH8Bis.rtf"},
      {"M", "", true, "    7", "CH8Bis1.rtf", "00007_CH8Bis1.rtf"},
      // A number longer than five digits is the order's whole number, never its first five digits.
      {"M", "", true, "1234567", "CH8Bis.rtf", "1234567_CH8Bis.rtf"},
      {"M", "", true, "123456|01/03/2024|    100,50|CARTA", "CH8Bis.rtf", "123456_CH8Bis.rtf"},
      {"M", "", true, "    7|01/03/2024|     12,00|TONER", "CH8Bis.rtf", "00007_CH8Bis.rtf"},
      {"M", "", false, "    7", "CH8Bis.rtf", "CH8Bis.rtf"},
  };
  // The template name is printed on failure to show which row broke, since a loop gives one source
  // line for the whole table.
  for (const Caso& c : casi)
    EXPECT_EQ(Nome_Documento_Bilancio(QString::fromUtf8(c.modo), QString::fromUtf8(c.data), c.salva,
                                      QString::fromUtf8(c.ordine), QString::fromUtf8(c.modello)),
              QString::fromUtf8(c.atteso))
        << c.modello;
  EXPECT_EQ(Variante_Modello(QStringLiteral("CH8Bis.rtf")), QStringLiteral("CH8Bis1.rtf"));
  // The name is cut at the first ".rtf", not the last, so "a.rtf.rtf" becomes "a1.rtf" and not
  // "a.rtf1.rtf".
  EXPECT_EQ(Variante_Modello(QStringLiteral("a.rtf.rtf")), QStringLiteral("a1.rtf"));
  // The extension is matched with its case. Upper-case ".RTF" is not found and the result is an
  // empty name.
  EXPECT_EQ(Variante_Modello(QStringLiteral("CH8Bis.RTF")), QString());
  EXPECT_EQ(Nome_Log(QStringLiteral("VerificadiCassa.rtf")), QStringLiteral("VerificadiCassa.TXT"));
  EXPECT_EQ(Nome_Log(QStringLiteral("AnalisiProgrammaAnnuale.rtf")), QStringLiteral("AnalisiProgrammaAnnuale.TXT"));
}

// Holds one request, the window values and the resolver with its field branches. Starts as a "D"
// run dated 01/09/2022 for school 0001; tests change only what they need.
class Corsa : public support::TestConAmbiente {
 protected:
  Corsa() {
    // Only the templates folder is made here. The documents folder is left for the run to create,
    // and some tests rely on its absence to prove that a refused run stopped early.
    QDir(prova.cartella()).mkpath(QStringLiteral("testi"));
    richiesta.Modo = QStringLiteral("D");
    richiesta.Data_Stampa = QStringLiteral("01/09/2022");
    richiesta.Scuola = QStringLiteral("0001 - ISTITUTO COMPRENSIVO");
    richiesta.Cartella_Testi = prova.cartella() + QStringLiteral("/testi/");
    richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/documenti/");
    richiesta.Editor_Rtf = QStringLiteral("/usr/bin/lowriter");
    richiesta.Titolo = QStringLiteral("STAMPA DOCUMENTI DA BILANCIO");
    // This is a copy taken once. A test that later changes richiesta.Data_Stampa changes the
    // document name but leaves valori with the first date.
    valori.Data_Stampa = richiesta.Data_Stampa;
    valori.Scuola = QStringLiteral("0001");
    // Must come before the assignments below: they replace handlers on branches 7 and 8, and
    // linking afterwards could overwrite them.
    campi.Collega(risolutore.rami());
    // The pupil and staff sources add their rows to the log.
    risolutore.rami()[7].sorgenti = [this] {
      risolutore.Aggiungi_Riga_Log(QStringLiteral("AA-Alunno con due curricoli:0000000012 ROSSI MARIO"));
      risolutore.Aggiungi_Riga_Log(QStringLiteral("AA-Alunni con due curricoli"));
    };
    risolutore.rami()[7].valore = [](int, int, const QString&) {
      return std::optional<Valore_Campo>(Valore_Campo{QStringLiteral("45"), 1, true});
    };
    risolutore.rami()[8].sorgenti = [this] {
      risolutore.Aggiungi_Riga_Log(QStringLiteral("31-Personale Ata a tempo Indeterminato part-time:0002 BIANCHI"));
      risolutore.Aggiungi_Riga_Log(QStringLiteral("00-Personale in servizio"));
    };
  }
  // Replaces the template if it already exists, so a test can change the text between runs.
  // ASSERT_TRUE needs a void function and leaves only this helper on failure, not the calling
  // test. The file is closed, and so flushed, on return.
  void modello(const QString& nome, const QByteArray& testo) {
    QFile f(richiesta.Cartella_Testi + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
  }
  // A file that cannot be opened gives "<manca>" and not an empty array, so a check for an empty
  // log cannot pass because the log is missing.
  static QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
  }
  QString cartellaScuola() const { return richiesta.Cartella_Documenti + QStringLiteral("0001/"); }
  // Hidden and system entries are listed too, so a leftover temporary or lock file whose name
  // starts with a dot makes the comparison fail.
  QStringList fileScuola() const {
    return QDir(cartellaScuola()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  // Clears the resolver's arrays and the fields first, because a test may run several times on the
  // same objects.
  Esito_Documento esegui() {
    risolutore.Azzera_Vettori_Documenti();
    campi.Azzera();
    return Esamina_Record(ambiente(), richiesta, risolutore);
  }

  Richiesta_Documento richiesta;
  Valori_Finestra_Bilancio valori;
  FinestraProva finestra;
  Risolutore_Bilancio risolutore{ambiente(), finestra};
  // Declared after risolutore because members are built in declaration order and this initializer
  // uses risolutore. The lambda reads valori when called, so it gives the values of that moment,
  // not those at construction.
  Campi_Documento campi{ambiente(), [this] { return valori; }, finestra, {}, risolutore.Mandati_Per_Documento};
};

// Mixes the three line endings (CR LF, LF alone, CR alone) and ends without one, to show that the
// output has CR LF after each line, the last included.
const QByteArray Analisi =
    "{\\rtf1\\ansi\\ansicpg1252\r\n"
    "{\\pard Stampato il 46######## (mese 50########)\\par}\n"
    "{\\pard Alunni 100### {\\b 42###} citt\\'e0\\par}\r"
    "}";

TEST_F(Corsa, ADocumentOnTheBudgetAndItsLogInTheSchoolFolder) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), Analisi);
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  risolutore.Mandati_Per_Documento = 3;  // left from an earlier run of another mode
  const Esito_Documento esito = esegui();
  ASSERT_TRUE(esito.fatto);
  EXPECT_EQ(risolutore.Mandati_Per_Documento, 0);
  EXPECT_EQ(esito.documento, cartellaScuola() + QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf"));
  // Values fill the width of their placeholder: "50########" is ten characters, so SETTEMBRE gets
  // one trailing blank, and the six of "100###" become 45 with four blanks before it. "42###" has
  // no value here and vanishes without padding. RTF control words and the escaped accent pass
  // through untouched.
  EXPECT_EQ(leggi(esito.documento),
            QByteArray("{\\rtf1\\ansi\\ansicpg1252\r\n"
                       "{\\pard Stampato il 01/09/2022 (mese SETTEMBRE )\\par}\r\n"
                       "{\\pard Alunni     45 {\\b } citt\\'e0\\par}\r\n"
                       "}\r\n"));
  EXPECT_EQ(esito.log, cartellaScuola() + QStringLiteral("AnalisiProgrammaAnnuale.TXT"));
  EXPECT_EQ(leggi(esito.log), QByteArray("AA-Alunni con due curricoli\r\n"
                                         "AA-Alunno con due curricoli:0000000012 ROSSI MARIO\r\n"));
  // Exactly the document and its log: nothing temporary stays behind.
  EXPECT_EQ(fileScuola(), (QStringList{QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf"),
                                       QStringLiteral("AnalisiProgrammaAnnuale.TXT")}));
  EXPECT_EQ(host().documentsOpened(), QStringList{esito.documento});
  EXPECT_TRUE(host().messages().empty());

  // The same template on another print date: a new document, the log replaced (its name has no date).
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "Personale 460###\r\n");
  richiesta.Data_Stampa = QStringLiteral("02/09/2022");
  const Esito_Documento seconda = esegui();
  ASSERT_TRUE(seconda.fatto);
  // Only the branch 8 rows appear, sorted with 00 before 31. The pupil rows of the first run are
  // gone, as this template has no code that calls branch 7.
  EXPECT_EQ(leggi(seconda.log), QByteArray("00-Personale in servizio\r\n"
                                           "31-Personale Ata a tempo Indeterminato part-time:0002 BIANCHI\r\n"));
  // Two dated documents plus the single log they share.
  EXPECT_EQ(fileScuola().size(), 3);

  // A template with no pupil or staff code leaves an empty log.
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "nessun campo\r\n");
  ASSERT_TRUE(esegui().fatto);
  // The path comes from the first run but is still the current log, because the log name carries
  // no date. Empty means the file exists with no rows.
  EXPECT_EQ(leggi(esito.log), QByteArray());
}

// Checks with an independent program that the merged text is still readable RTF; skipped where
// unrtf is not on the search path.
TEST_F(Corsa, TheDocumentPassesAnRtfReader) {
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), Analisi);
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  const Esito_Documento esito = esegui();
  ASSERT_TRUE(esito.fatto);
  QProcess p;
  p.start(unrtf, {QStringLiteral("--text"), esito.documento});
  // The exit code and the full output are dependable only once the process has ended.
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Stampato il 01/09/2022")));
}

// The limit is ten: with ten picked orders the plain template is used, with the eleventh the run
// switches to CH8Bis1.rtf, and the document takes its name from the variant too.
TEST_F(Corsa, ElevenPickedOrdersUseTheVariantTemplate) {
  modello(QStringLiteral("CH8Bis.rtf"), "semplice\r\n");
  modello(QStringLiteral("CH8Bis1.rtf"), "variante 49##\r\n");
  richiesta.Modo = QStringLiteral("M");
  richiesta.Modello = QStringLiteral("CH8Bis.rtf");
  richiesta.Salva_File = true;
  richiesta.Ordine_Corrente = QStringLiteral("    7      80,00 Toner");
  // Numbers are right-aligned in five columns, as in the order list: "    1" up to "   10".
  for (int i = 1; i <= 10; ++i) richiesta.Ordini_Scelti << QStringLiteral("%1").arg(i, 5);
  Esito_Documento esito = esegui();
  ASSERT_TRUE(esito.fatto);
  EXPECT_EQ(esito.documento, cartellaScuola() + QStringLiteral("00007_CH8Bis.rtf"));
  EXPECT_EQ(leggi(esito.documento), QByteArray("semplice\r\n"));

  richiesta.Ordini_Scelti << QStringLiteral("   11");
  esito = esegui();
  ASSERT_TRUE(esito.fatto);
  EXPECT_EQ(esito.documento, cartellaScuola() + QStringLiteral("00007_CH8Bis1.rtf"));
  EXPECT_EQ(leggi(esito.documento), QByteArray("variante 2022\r\n"));
  // A run in mode "M" gives no log path.
  EXPECT_TRUE(esito.log.isEmpty());
  EXPECT_EQ(risolutore.Mandati_Per_Documento, 0);

  // The variant is not there, or a folder stands in its place: the run refuses it by its name
  // and makes no document.
  const QString variante = richiesta.Cartella_Testi + QStringLiteral("CH8Bis1.rtf");
  QFile::remove(variante);
  // Removes the variant's document from the successful run, so the listings below would show one
  // made by a refused run.
  QFile::remove(esito.documento);
  host().answerMessage(mb::Ok, QStringLiteral("Il testo <") + QDir::toNativeSeparators(variante) +
                                   QStringLiteral("> non esiste. Impossibile proseguire"));
  EXPECT_FALSE(esegui().fatto);
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(fileScuola(), QStringList{QStringLiteral("00007_CH8Bis.rtf")});
  // Makes a folder with the template's own name. A bare existence check would accept it, so the
  // run has to tell the two cases apart and say so in its message.
  ASSERT_TRUE(QDir().mkpath(variante));
  host().answerMessage(mb::Ok, QStringLiteral("Il testo <") + QDir::toNativeSeparators(variante) +
                                   QStringLiteral("> è una cartella, non un file. Impossibile proseguire"));
  EXPECT_FALSE(esegui().fatto);
  EXPECT_EQ(fileScuola(), QStringList{QStringLiteral("00007_CH8Bis.rtf")});
}

// With "~" in the template, here inside the RTF "\~", the number of picked orders goes into
// Mandati_Per_Documento, and an empty list is refused.
TEST_F(Corsa, ATildeTemplateCountsThePickedOrdersAndNeedsOne) {
  modello(QStringLiteral("CH8Bis.rtf"), "{\\rtf1 Data\\~46########\\par}\r\n");
  richiesta.Modo = QStringLiteral("M");
  richiesta.Modello = QStringLiteral("CH8Bis.rtf");
  richiesta.Ordini_Scelti = {QStringLiteral("    3"), QStringLiteral("    4"), QStringLiteral("    9")};
  ASSERT_TRUE(esegui().fatto);
  EXPECT_EQ(risolutore.Mandati_Per_Documento, 3);
  // Empty entries are not counted: of the two given, only "x" is, hence 1.
  EXPECT_EQ(Ricerca_Car_Spec_Su_File(richiesta.Cartella_Testi + QStringLiteral("CH8Bis.rtf"), {QString(), QStringLiteral("x")}), 1);

  modello(QStringLiteral("Lettera.rtf"), "nessun segno\r\n");
  // Without the sign the result is 0, though three orders are picked.
  EXPECT_EQ(Ricerca_Car_Spec_Su_File(richiesta.Cartella_Testi + QStringLiteral("Lettera.rtf"), richiesta.Ordini_Scelti), 0);

  // The first run left this document; it is removed so that the final listing proves the refused
  // run wrote nothing.
  QFile::remove(cartellaScuola() + QStringLiteral("CH8Bis.rtf"));
  richiesta.Ordini_Scelti.clear();
  host().answerMessage(mb::Ok, QStringLiteral("almeno un Mandato"));
  const Esito_Documento esito = esegui();
  EXPECT_FALSE(esito.fatto);
  // Tells the caller that the run stopped for lack of orders, apart from other failures that also
  // leave fatto false.
  EXPECT_TRUE(esito.senza_ordini);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Occorre aver inserito nella lista almeno un Mandato. Impossibile proseguire"));
  EXPECT_EQ(host().messages()[0].style, mb::Information);
  EXPECT_EQ(host().messages()[0].title, richiesta.Titolo);
  EXPECT_TRUE(fileScuola().isEmpty());
  EXPECT_EQ(host().documentsOpened().size(), 1);
}

TEST_F(Corsa, ADocumentHeldOpenIsWaitedForOrGivenUp) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "nuovo 46########\r\n");
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  QDir().mkpath(cartellaScuola());
  const QString documento = cartellaScuola() + QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf");
  // The name follows the lock file LibreOffice puts beside an open document. An empty file is
  // enough: its presence marks the document as open.
  const QString blocco = cartellaScuola() + QStringLiteral(".~lock.01_09_2022_AnalisiProgrammaAnnuale.rtf#");
  {
    QFile vecchio(documento);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio\r\n");
    QFile lock(blocco);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  }
  const QString testo = QStringLiteral("Il documento è aperto. \n\rOccorre chiuderlo per procedere con una nuova elaborazione.");
  // Retry makes the run look again; the lock is still there, so it asks a second time and Cancel
  // ends it. Hence two messages from one run.
  host().answerMessage(mb::Retry, QStringLiteral("Il documento è aperto."));
  host().answerMessage(mb::Cancel, QStringLiteral("Il documento è aperto."));
  EXPECT_FALSE(esegui().fatto);
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages()[0].text, testo);
  EXPECT_EQ(host().messages()[0].style, mb::RetryCancel | mb::Critical);
  EXPECT_EQ(host().messages()[0].title, QString());
  EXPECT_EQ(leggi(documento), QByteArray("vecchio\r\n"));
  // The open document is noticed before any output, so no log is written either.
  EXPECT_FALSE(QFile::exists(cartellaScuola() + QStringLiteral("AnalisiProgrammaAnnuale.TXT")));
  EXPECT_TRUE(host().documentsOpened().isEmpty());

  // Closed meanwhile: "Riprova" goes on and the document holds only the new merge.
  host().answerMessage(mb::Retry, QStringLiteral("Il documento è aperto."), [&] { QFile::remove(blocco); });
  ASSERT_TRUE(esegui().fatto);
  EXPECT_EQ(leggi(documento), QByteArray("nuovo 01/09/2022\r\n"));
}

TEST_F(Corsa, AFailedWriteLeavesThePreviousDocumentAndNoTemporaryFile) {
  QByteArray lungo;
  // Each line is 40 bytes and the date is as long as its placeholder, so the merged text is about
  // 80,000 bytes, far beyond the 4096 given to DiscoPieno.
  for (int i = 0; i < 2000; ++i) lungo += "riga di prova del documento 46########\r\n";
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), lungo);
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  QDir().mkpath(cartellaScuola());
  const QString documento = cartellaScuola() + QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf");
  {
    QFile vecchio(documento);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio\r\n");
  }
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_Record"));
  {
    // Kept in its own block so that the limit covers only the run: the template and the old
    // document are written before it, and the checks come after.
    support::DiscoPieno disco(4096);
    EXPECT_FALSE(esegui().fatto);
  }
  EXPECT_EQ(leggi(documento), QByteArray("vecchio\r\n"));
  // Neither a partial file nor a log remains beside the old document.
  EXPECT_EQ(fileScuola(), QStringList{QStringLiteral("01_09_2022_AnalisiProgrammaAnnuale.rtf")});
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(Corsa, ASchoolFolderThatCannotBeMadeEndsTheRun) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "x\r\n");
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  // The documents folder is missing with its parents: it is made whole.
  richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/a/b/documenti/");
  ASSERT_TRUE(esegui().fatto);
  EXPECT_TRUE(QFile::exists(richiesta.Cartella_Documenti + QStringLiteral("0001/01_09_2022_AnalisiProgrammaAnnuale.rtf")));
  // A file stands where the folder should be.
  QFile(prova.cartella() + QStringLiteral("/file")).open(QIODevice::WriteOnly);
  richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/file/");
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_Record"));
  EXPECT_FALSE(esegui().fatto);
  // A school code that is no folder name.
  richiesta.Cartella_Documenti = prova.cartella() + QStringLiteral("/documenti/");
  // Joined to the documents folder, this would lead to a sibling of it. The run refuses the code
  // before making any folder, as the missing documents folder shows.
  richiesta.Scuola = QStringLiteral("../x");
  host().answerMessage(mb::Ok, QStringLiteral("Esamina_Record"));
  EXPECT_FALSE(esegui().fatto);
  EXPECT_FALSE(QDir(prova.cartella() + QStringLiteral("/documenti")).exists());
  EXPECT_EQ(host().documentsOpened().size(), 1);
}

TEST_F(Corsa, ATemplateNameWithAPathIsRefused) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "x\r\n");
  // The first name leads back to a template that does exist, so it is refused for its form and not
  // because the file is missing. A drive prefix counts as a path too.
  for (const char* nome : {"../testi/AnalisiProgrammaAnnuale.rtf", "..", "C:AnalisiProgrammaAnnuale.rtf"}) {
    richiesta.Modello = QString::fromLatin1(nome);
    host().answerMessage(mb::Ok, QStringLiteral("percorsi"));
    EXPECT_FALSE(esegui().fatto) << nome;
  }
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Il nome del file non deve contenere percorsi"));
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);
  EXPECT_EQ(host().messages().back().title, richiesta.Titolo);
  // The name is checked before the output folder is made.
  EXPECT_FALSE(QDir(richiesta.Cartella_Documenti).exists());
}

TEST_F(Corsa, ADesktopThatCannotOpenTheDocumentNamesTheEditor) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "x\r\n");
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  host().setOpenDocumentResult(false, QStringLiteral("nessun programma"));
  host().answerMessage(mb::Ok, QStringLiteral("non è possibile aprirlo"));
  const Esito_Documento esito = esegui();
  // Failing to open the document does not undo the run: the file stays and fatto is true. The
  // message shows the path from richiesta.Editor_Rtf.
  EXPECT_TRUE(esito.fatto);
  EXPECT_TRUE(QFile::exists(esito.documento));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("L'editor del documento non è stato trovato e quindi non è possibile aprirlo.\r\n"
                           "La procedura lo ha cercato nel percorso:\r\n</usr/bin/lowriter>\r\n"
                           "Correggere il percorso di ricerca in Parametri:\r\n"));
  EXPECT_EQ(host().messages()[0].style, mb::Information);
}

// Twelve digits are too many for a code. The run reports the last three, 049, then goes on and
// merges it as code 49, the year.
TEST_F(Corsa, AnOverlongCodeIsToldAndMergedWithItsLastDigits) {
  modello(QStringLiteral("AnalisiProgrammaAnnuale.rtf"), "[123456789049##]\r\n");
  richiesta.Modello = QStringLiteral("AnalisiProgrammaAnnuale.rtf");
  host().answerMessage(mb::Ok, QStringLiteral("La variabile 049"));
  const Esito_Documento esito = esegui();
  ASSERT_TRUE(esito.fatto);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("La variabile 049 non è impostata correttamente\n\r6-") + platform::descrizioneErrore(6));
  EXPECT_EQ(host().messages()[0].style, mb::Critical);
  // The whole placeholder is replaced, surplus digits included: twelve digits and two signs make
  // 14 columns, so 2022 is followed by ten blanks.
  EXPECT_EQ(leggi(esito.documento), QByteArray("[2022          ]\r\n"));
}

}  // namespace
