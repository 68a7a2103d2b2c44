/*
 * Checks the two halves of showing a manual: finding its title and file name from a program code
 * and run mode, and opening that file from the program folder. The first function writes its
 * results into two strings passed by the caller. The second takes the folder from the
 * environment's globals, looks for the file there, and then either has the host open it or shows a
 * message. Tests of the second set up files and message answers before the call, then examine the
 * documents and messages the host recorded.
 */
#include "shell/manuali.h"

#include "platform/common/qt_print.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct CasoManuale {
  const char* codice;
  const char* modo;
  const char* titolo;
  const char* file;
};

// The mode is printed as well because several rows share a code and differ only by mode.
void PrintTo(const CasoManuale& c, std::ostream* os) {
  *os << c.codice << " mode \"" << c.modo << '"';
}

class NomeManuale : public ::testing::TestWithParam<CasoManuale> {};

TEST_P(NomeManuale, GivesTheTitleAndFileOfTheProgram) {
  const CasoManuale& c = GetParam();
  // Both strings start with a value so that the test would notice an output left untouched or
  // appended to.
  QString titolo = QStringLiteral("old");
  QString file = QStringLiteral("old");
  // The last two arguments are the form's caption and code, used where the program has no title or
  // file of its own. Code "402" takes the caption but has its own file, while "401" takes both and
  // gets "QVFORM.PDF".
  shell::Leggi_Nome_Manuale(QString::fromLatin1(c.codice), QString::fromLatin1(c.modo), titolo, file,
                            QStringLiteral("CAPTION DEL FORM"), QStringLiteral("QVFORM"));
  EXPECT_EQ(titolo, QString::fromUtf8(c.titolo));
  EXPECT_EQ(file, QString::fromUtf8(c.file));
}

// For "101" only mode "D" changes the file, and an empty mode acts like "E". For "301" modes "D"
// and "M" each have a file, while "E" and "U" share one; the title stays the same in all four.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomeManuale,
    ::testing::Values(CasoManuale{"000", "", "[CAPTION DEL FORM]", "QV__MENU.PDF"},
                      CasoManuale{"101", "E", "[Gestione Stampe Parametriche da Alunni]", "QVALSTAL.PDF"},
                      CasoManuale{"101", "", "[Gestione Stampe Parametriche da Alunni]", "QVALSTAL.PDF"},
                      CasoManuale{"101", "D", "[Gestione Stampe Parametriche da Alunni]", "QVALSTDO.PDF"},
                      CasoManuale{"102", "", "[Gestione Stampa Cedole Librarie]", "QVLISTLI.PDF"},
                      CasoManuale{"201", "", "[Gestione Stampe Parametriche da Personale]", "QVDISTDI.PDF"},
                      CasoManuale{"202", "0", "[Stampa Fogli di Presenza del Personale]", "QVORSTFP.PDF"},
                      CasoManuale{"203", "", "[Stampa Documenti da Personale]", "QVDISTDO.PDF"},
                      CasoManuale{"301", "D", "[Gestione Stampe Parametriche da Bilancio]", "QVBISTDO.PDF"},
                      CasoManuale{"301", "M", "[Gestione Stampe Parametriche da Bilancio]", "QVBISTCC.PDF"},
                      CasoManuale{"301", "E", "[Gestione Stampe Parametriche da Bilancio]", "QVBISTMA.PDF"},
                      CasoManuale{"301", "U", "[Gestione Stampe Parametriche da Bilancio]", "QVBISTMA.PDF"},
                      CasoManuale{"302", "", "[Creazione Collegamenti Ritenute/Conti]", "QVBISTBI.PDF"},
                      CasoManuale{"401", "", "[CAPTION DEL FORM]", "QVFORM.PDF"},
                      CasoManuale{"402", "", "[CAPTION DEL FORM]", "QVSTSTDS.PDF"},
                      CasoManuale{"403", "", "[CAPTION DEL FORM]", "QVSTDM10.PDF"},
                      CasoManuale{"404", "", "[CAPTION DEL FORM]", "QVSTM770.PDF"},
                      CasoManuale{"405", "", "[Generazione Scritture per TFR]", "QVSTGTFR.PDF"},
                      CasoManuale{"500", "", "[Gestione Rivalutazione Beni dell'Inventario]", "QVMARIIN.PDF"},
                      CasoManuale{"501", "", "[Gestione Stampe Parametriche da Magazzino]", "QVMASTMA.PDF"},
                      CasoManuale{"502", "", "[Gestione Stampe Parametriche da Inventario]", "QVMASTIN.PDF"},
                      CasoManuale{"503", "0", "[Esecuzione Comandi Sql]", "QVCMDSQL.PDF"},
                      CasoManuale{"504", "", "[Genera Codici IBAN BIBAN]", "QVIBIBAN.PDF"},
                      // The run mode matters only for "101" and "301".
                      CasoManuale{"201", "D", "[Gestione Stampe Parametriche da Personale]", "QVDISTDI.PDF"},
                      CasoManuale{"502", "M", "[Gestione Stampe Parametriche da Inventario]", "QVMASTIN.PDF"},
                      // A code with no manual of its own: the form's caption and code.
                      CasoManuale{"999", "", "[CAPTION DEL FORM]", "QVFORM.PDF"}));

// With the form's arguments left at their defaults, the title is an empty pair of brackets. The
// file becomes the main manual's instead of a bare ".PDF".
TEST(NomeManualeSenzaForm, FallsBackOnTheMainManual) {
  QString titolo;
  QString file;
  shell::Leggi_Nome_Manuale(QStringLiteral("401"), QString(), titolo, file);
  EXPECT_EQ(titolo, QStringLiteral("[]"));
  EXPECT_EQ(file, QStringLiteral("QV__MENU.PDF"));
}

class LeggiManuale : public support::TestConAmbiente {
 protected:
  // Points the program folder at the environment's data folder, where creaFile puts its files. The
  // trailing slash matters, because file names are appended directly to this text.
  void SetUp() override {
    cartella = ambiente().cartelle().dataDir + QLatin1Char('/');
    shell::globali(ambiente()).Path_Programma = cartella;
  }
  // A header line is enough content, since the tests look only at which path is opened. The file
  // is closed on return, before the manual is looked for.
  void creaFile(const QString& nome) {
    QFile f(cartella + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
  }
  QString cartella;
};

TEST_F(LeggiManuale, OpensThePresentManual) {
  creaFile(QStringLiteral("QVDISTDI.PDF"));
  shell::Leggi_Manuale(ambiente(), QStringLiteral("QVDISTDI.PDF"));
  // The host must receive the full path, not just the name.
  EXPECT_EQ(host().documentsOpened(), QStringList{cartella + QStringLiteral("QVDISTDI.PDF")});
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LeggiManuale, FindsTheManualWhateverTheCaseOfItsName) {
  creaFile(QStringLiteral("qvorgelb.pdf"));
  shell::Leggi_Manuale(ambiente(), QStringLiteral("QVORGELB.pdf"));
  // The path opened carries the name as it is on disk, not as it was asked for, so it also works
  // on a file system that distinguishes case.
  EXPECT_EQ(host().documentsOpened(), QStringList{cartella + QStringLiteral("qvorgelb.pdf")});
}

TEST_F(LeggiManuale, TellsOfAMissingManual) {
  host().answerMessage(platform::mb::Ok);
  shell::Leggi_Manuale(ambiente(), QStringLiteral("QVSTM770.PDF"));
  ASSERT_EQ(host().messages().size(), 1u);
  // The message repeats the name as requested and the folder with its final slash.
  EXPECT_EQ(host().messages()[0].text, QStringLiteral("il manuale <QVSTM770.PDF> non è stato trovato in <") +
                                           cartella + QLatin1Char('>'));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Information);
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(LeggiManuale, AFolderOrNoNameIsNoManual) {
  // A directory with the manual's name exists on disk, so a test for mere existence would accept
  // it; it must count as missing.
  QDir().mkpath(cartella + QStringLiteral("QVALSTAL.PDF"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("il manuale <QVALSTAL.PDF>"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("il manuale <>"));
  shell::Leggi_Manuale(ambiente(), QStringLiteral("QVALSTAL.PDF"));
  // With no name, folder plus name is the folder itself, which must not be opened either. The
  // message then shows "<>".
  shell::Leggi_Manuale(ambiente(), QString());
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

// A desktop with no program for PDF files: the person learns what is missing and where the manual
// is, so that it can be opened by hand; no error number, no routine's name.
TEST_F(LeggiManuale, WithoutAPdfReaderSaysWhatIsMissingAndWhereTheManualIs) {
  creaFile(QStringLiteral("qvmastma.pdf"));
  // The file is present and found, but the host reports that opening failed, which leads to a
  // different message from that of a missing file.
  host().setOpenDocumentResult(false, QStringLiteral("Nessun programma disponibile per aprire il file"));
  host().answerMessage(platform::mb::Ok);
  shell::Leggi_Manuale(ambiente(), QStringLiteral("QVMASTMA.PDF"));
  ASSERT_EQ(host().messages().size(), 1u);
  // The message gives the folder as an absolute path with the platform's separators. QDir also
  // removes the final slash, so the text differs from cartella.
  const QString cartellaNativa = QDir::toNativeSeparators(QDir(cartella).absolutePath());
  EXPECT_EQ(
      host().messages()[0].text,
      QStringLiteral("Il manuale <qvmastma.pdf> si legge con un programma per i file PDF, che su questo "
                     "computer non è disponibile.\n\r\n\rIl file si trova nella cartella:\n\r") +
          cartellaNativa);
  EXPECT_EQ(host().messages()[0].style, platform::mb::Information);
  EXPECT_FALSE(host().messages()[0].text.contains(QStringLiteral("Leggi_Manuale")));
}

}  // namespace
