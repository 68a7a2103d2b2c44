/*
 * Checks by example how a document's file name is built from a surname, a first name and a
 * template name, which template and folder names are accepted, and how a folder of templates is
 * listed. The naming rule is one parameterized test run over a table of cases. The other tests
 * loop over good and bad names, or work in a temporary folder of their own, so no state passes
 * between them.
 */
#include "documents/nomi.h"

#include "platform/errors/errore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CasoNome {
  const char* cognome;
  const char* nome;
  const char* modello;
  const char* atteso;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoNome. Without it a failing case would be shown as the raw bytes of its pointers.
void PrintTo(const CasoNome& c, std::ostream* os) { *os << c.cognome << " " << c.nome << " " << c.modello; }

class DocumentName : public testing::TestWithParam<CasoNome> {};

TEST_P(DocumentName, FollowsTheNameRule) {
  const CasoNome& c = GetParam();
  EXPECT_EQ(documents::Nome_Documento(QString::fromUtf8(c.cognome), QString::fromUtf8(c.nome),
                                      QString::fromUtf8(c.modello)),
            QString::fromUtf8(c.atteso));
}

// The surname is cut to 10 characters before its blanks become "_": "DELLA VALLE DI SOTTO" gives
// "DELLA VALL", then "DELLA_VALL". Each refused character becomes one "_", with no merging: the
// seven after the X, plus the separator, make the eight in "X________Y".
INSTANTIATE_TEST_SUITE_P(
    Names, DocumentName,
    testing::Values(CasoNome{"ROSSI", "MARIA", "Cert.rtf", "ROSSI_MARIA_Cert.rtf"},
                    CasoNome{"ROSSI", "MARIA ANNA", "Cert.rtf", "ROSSI_MARIA_ANNA_Cert.rtf"},
                    CasoNome{"DELLA VALLE DI SOTTO", "LUCA", "Cert.rtf", "DELLA_VALL_LUCA_Cert.rtf"},
                    CasoNome{"DE LA CRUZ RAMIREZ", "ANNA MARIA", "PAGELLA.rtf", "DE_LA_CRUZ_ANNA_MARIA_PAGELLA.rtf"},
                    CasoNome{"DE LUCA", "GIAN PAOLO", "Attestato.rtf", "DE_LUCA_GIAN_PAOLO_Attestato.rtf"},
                    // A long first name is cut to 10 and loses the blanks at its ends.
                    CasoNome{"BIANCHI", "ANNA MARIA TERESA", "A.rtf", "BIANCHI_ANNA_MARIA_A.rtf"},
                    CasoNome{"VERDI", "GIOVANNI  BATTISTA", "A.rtf", "VERDI_GIOVANNI_A.rtf"},
                    // A short one keeps its blanks, turned into "_".
                    CasoNome{"NERI", "LIA ", "A.rtf", "NERI_LIA__A.rtf"},
                    CasoNome{"D/ANGELO", "A:B", "Cert.rtf", "D_ANGELO_A_B_Cert.rtf"},
                    CasoNome{"X*?\"<>|\\", "Y", "Cert.rtf", "X________Y_Cert.rtf"},
                    CasoNome{"D'AMI{CO}", "ÈVA", "Cert.rtf", "D'AMI{CO}_ÈVA_Cert.rtf"},
                    // Only the template's own file name follows.
                    CasoNome{"ROSSI", "MARIA", "../../etc/Cert.rtf", "ROSSI_MARIA_Cert.rtf"},
                    CasoNome{"ROSSI", "MARIA", "C:\\Testi\\Cert.rtf", "ROSSI_MARIA_Cert.rtf"}));

TEST(TemplateName, RefusesPathsAndTheParentFolder) {
  // Two dots within a longer name are accepted; only ".." as the whole name means the parent
  // folder.
  for (const char* buono : {"Cert.rtf", "a.rtf", "con spazio.rtf", "..rtf", "Cert..rtf"}) {
    EXPECT_TRUE(documents::Nome_Modello_Valido(QString::fromUtf8(buono))) << buono;
  }
  // Backslash and colon are refused as well, though a Linux file name may hold them.
  for (const char* cattivo : {"..", "../Cert.rtf", "sub/Cert.rtf", "sub\\Cert.rtf", "C:Cert.rtf", "/etc/passwd"}) {
    EXPECT_FALSE(documents::Nome_Modello_Valido(QString::fromUtf8(cattivo))) << cattivo;
  }
}

TEST(FolderPart, NamesOneFolderBelowItsParent) {
  for (const char* buono : {"A001", "1A+", "5 B"}) EXPECT_TRUE(documents::Cartella_Valida(QString::fromUtf8(buono)));
  for (const char* cattivo : {"", " ", ".", "..", "a/b", "a\\b", "C:"}) {
    EXPECT_FALSE(documents::Cartella_Valida(QString::fromUtf8(cattivo))) << cattivo;
  }
}

TEST(TemplateList, ListsNormalFilesInNameOrder) {
  QTemporaryDir dir;
  // Created out of order and in mixed case: a case-sensitive sort would put "Z.Rtf" before
  // "b.rtf".
  for (const char* nome : {"b.rtf", "A.RTF", "c.txt", ".nascosto.rtf", "Z.Rtf"}) {
    QFile f(dir.filePath(QString::fromUtf8(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A folder whose name ends like a template must stay out of both lists.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella.rtf")));
  EXPECT_EQ(documents::Lista_Modelli(dir.path(), true),
            (QStringList{QStringLiteral("A.RTF"), QStringLiteral("b.rtf"), QStringLiteral("Z.Rtf")}));
  // Without the filter "c.txt" joins the list, but the hidden file still does not.
  EXPECT_EQ(documents::Lista_Modelli(dir.path(), false),
            (QStringList{QStringLiteral("A.RTF"), QStringLiteral("b.rtf"), QStringLiteral("c.txt"),
                         QStringLiteral("Z.Rtf")}));
}

TEST(TemplateList, AMissingFolderThrowsPathNotFound) {
  QTemporaryDir dir;
  try {
    documents::Lista_Modelli(dir.filePath(QStringLiteral("manca")), true);
    // Reached only when the call returns without throwing.
    FAIL();
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::PercorsoNonTrovato);
  }
}

}  // namespace
