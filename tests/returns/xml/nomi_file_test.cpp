// The names of the EMENS and UniEmens files and the cut of an earlier individual file.

#include "returns/monthly/file_xml.h"

#include "platform/ambiente/ambiente.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace returns::monthly;
namespace mb = platform::mb;

// One row of the name table. The first seven fields feed Prepara_Nome_File_Xml, the last two are
// the folder and full name it must give back. Rows are filled by position, so two text fields
// swapped by mistake would still compile.
struct CasoNome {
  int lavoro;
  bool individuale;
  const char* composizione;
  // Zero-based: 2 gives "03" in the name, 0 gives "01" and 11 gives "12".
  int mese;
  // Goes into the name as written: "09" gives CO_03_09.xml, with no century added.
  const char* anno;
  // Picks the two letters before the month: 3 gives CE, 2 gives CA if matricolaAccessorie is not
  // blank and CO otherwise, 0 and 1 give CO.
  int servizio;
  const char* matricolaAccessorie;
  const char* cartella;
  const char* nome;
};

class NomeFileXml : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomeFileXml, Nome) {
  const CasoNome& c = GetParam();
  Scelte_File_Xml s;
  s.Tipo_Lavoro = c.lavoro;
  s.UniEmens_Ind = c.individuale;
  s.Composizione_Denuncia = QString::fromLatin1(c.composizione);
  s.Path_Files = QStringLiteral("C:\\EXPORT\\");
  s.Mese_Indice = c.mese;
  s.Anno_Sel = QString::fromLatin1(c.anno);
  s.Matricola_Accessorie = QString::fromLatin1(c.matricolaAccessorie);
  QString cartella;
  // Passed in empty and not compared by itself; a wrong prefix still shows, because it becomes
  // part of nome.
  QString prefisso;
  QString nome;
  Prepara_Nome_File_Xml(s, c.servizio, cartella, prefisso, nome);
  EXPECT_EQ(cartella, QString::fromLatin1(c.cartella));
  EXPECT_EQ(nome, QString::fromLatin1(c.nome));
}

// Job 1 goes to EMENS without a prefix, job 4 to UniEMens with EMENS_, and job 4 with the
// individual box to UniEMensInd with UniEmensInd_, after which CP adds CP_ and FP adds nothing.
// The comparison is case-sensitive, so the different capitals in folder and file name matter.
INSTANTIATE_TEST_SUITE_P(
    Casi, NomeFileXml,
    ::testing::Values(
        CasoNome{1, false, "CP", 2, "2009", 0, "", "EMENS\\", "C:\\EXPORT\\EMENS\\CO_03_2009.xml"},
        // The individual box counts on UniEMens only.
        CasoNome{1, true, "CP", 2, "2009", 1, "", "EMENS\\", "C:\\EXPORT\\EMENS\\CO_03_2009.xml"},
        CasoNome{1, false, "CP", 2, "2009", 3, "", "EMENS\\", "C:\\EXPORT\\EMENS\\CE_03_2009.xml"},
        CasoNome{4, false, "CP", 2, "2009", 3, "", "UniEMens\\",
                 "C:\\EXPORT\\UniEMens\\EMENS_CE_03_2009.xml"},
        CasoNome{4, false, "FP", 2, "2009", 0, "", "UniEMens\\",
                 "C:\\EXPORT\\UniEMens\\EMENS_CO_03_2009.xml"},
        CasoNome{4, true, "CP", 2, "2009", 0, "", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CO_03_2009.xml"},
        CasoNome{4, true, "FP", 2, "2009", 3, "", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CE_03_2009.xml"},
        // Accessory pay: the ordinary file without a matricola of its own (blanks are none), its own
        // file with one.
        CasoNome{4, true, "CP", 2, "2009", 2, "", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CO_03_2009.xml"},
        CasoNome{4, true, "CP", 2, "2009", 2, "          ", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CO_03_2009.xml"},
        CasoNome{4, true, "CP", 2, "2009", 2, "1234567890", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CA_03_2009.xml"},
        CasoNome{1, false, "CP", 2, "2009", 2, "1234567890", "EMENS\\", "C:\\EXPORT\\EMENS\\CA_03_2009.xml"},
        CasoNome{4, false, "CP", 2, "2009", 2, "1234567890", "UniEMens\\",
                 "C:\\EXPORT\\UniEMens\\EMENS_CA_03_2009.xml"},
        // A matricola of its own does not move the other kinds.
        CasoNome{4, true, "CP", 2, "2009", 0, "1234567890", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CO_03_2009.xml"},
        CasoNome{4, true, "CP", 0, "2009", 0, "", "UniEMensInd\\",
                 "C:\\EXPORT\\UniEMensInd\\UniEmensInd_CP_CO_01_2009.xml"},
        CasoNome{1, false, "CP", 11, "2009", 0, "", "EMENS\\", "C:\\EXPORT\\EMENS\\CO_12_2009.xml"},
        CasoNome{1, false, "CP", 2, "09", 0, "", "EMENS\\", "C:\\EXPORT\\EMENS\\CO_03_09.xml"}));

// On job 1 the function neither sets nor clears prefisso, yet puts it in the name, so a caller
// that reuses the variable carries the old prefix along. With no path and no year the parts are
// EMENS\, X_, CO_, 01, _ and .xml.
TEST(NomeFileXmlPrefisso, EmensLasciaIlPrefissoDelChiamante) {
  Scelte_File_Xml s;
  s.Tipo_Lavoro = 1;
  QString cartella;
  QString prefisso = QStringLiteral("X_");
  QString nome;
  Prepara_Nome_File_Xml(s, 0, cartella, prefisso, nome);
  EXPECT_EQ(prefisso, QStringLiteral("X_"));
  EXPECT_EQ(nome, QStringLiteral("EMENS\\X_CO_01_.xml"));
}

// An earlier individual file cut before a new DMA list.
class RinominaFileInps : public support::TestConAmbiente {
 protected:
  RinominaFileInps() {
    vocabolario.Imposta(Tabella_Emens, QStringLiteral("013"), QStringLiteral("Azienda"));
    vocabolario.Imposta(Tabella_Emens, QStringLiteral("147"), QStringLiteral("DenunceMensili"));
    nome = QDir(prova.cartella()).filePath(QStringLiteral("UniEmensInd_CP_CO_03_2009.xml"));
  }
  // Opens without text mode, so the \r\n endings reach the disk unchanged. The file is flushed and
  // closed when f goes out of scope, before rinomina needs it.
  void scrivi(const QByteArray& byte) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
  }
  // The marker keeps a file that cannot be opened distinct from an empty one, so a comparison with
  // expected bytes fails visibly.
  static QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
  }
  int rinomina() {
    // Neither 0 (cut done) nor 1 (refused), so a call that leaves the result unset is noticed.
    int esito = -1;
    Rinomina_File_INPS(Contesto_File_Xml{ambiente(), vocabolario, QStringLiteral("Titolo")}, nome, esito);
    return esito;
  }
  Vocabolario_Emens vocabolario;
  QString nome;
};

TEST_F(RinominaFileInps, TagliaAllaRigaDellaLista) {
  QByteArray prima;
  for (int i = 1; i <= 39; ++i) prima += "\triga " + QByteArray::number(i) + "\r\n";
  QByteArray lista = "\t<ListaPosPA>\r\n\t\t<PRGAZIENDA>00000</PRGAZIENDA>\r\n\t</ListaPosPA>\r\n";
  // A line with the same text in other letters does not end the copy.
  prima.insert(0, "\t<listapospa>\r\n");
  scrivi(prima + lista + "\t</Azienda>\r\n</DenunceMensili>\r\n");
  const QByteArray earlier = leggi(nome);
  EXPECT_EQ(rinomina(), 0);
  // The copy holds every byte before the list's opening line; that line and all that follows,
  // closing tags included, are left out.
  EXPECT_EQ(leggi(File_Temporaneo(nome)), prima);
  EXPECT_EQ(leggi(nome), earlier);
  // Dropping three characters keeps the dot, so this looks for the same name ending in .txt, which
  // must not be left beside the source.
  EXPECT_FALSE(QFileInfo::exists(nome.left(nome.size() - 3) + QStringLiteral("txt")));
  EXPECT_TRUE(host().messages().empty());
}

// With no list to stop at, the cut works from the end: blank lines and the closings of
// DenunceMensili and Azienda go, and both elements stay open in the copy.
TEST_F(RinominaFileInps, SenzaListaToglieLeChiusure) {
  const QByteArray corpo = "<DenunceMensili>\r\n\t<Azienda>\r\n\t\t<CFAzienda>X</CFAzienda>\r\n";
  scrivi(corpo + "\t</Azienda>\r\n</DenunceMensili>\r\n\r\n\r\n");
  EXPECT_EQ(rinomina(), 0);
  EXPECT_EQ(leggi(File_Temporaneo(nome)), corpo);
}

TEST_F(RinominaFileInps, FileEstraneoRifiutato) {
  scrivi("<Altro>\r\n\t<Azienda>\r\n</Altro>\r\n");
  // The answer must be scripted before the call, because the message comes up while rinomina is
  // running.
  host().answerMessage(mb::Ok, QStringLiteral("non contiene una denuncia completa"));
  EXPECT_EQ(rinomina(), 1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il file <") + nome +
                QStringLiteral("> non contiene una denuncia completa. Impossibile continuare."));
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Titolo"));
  EXPECT_FALSE(QFileInfo::exists(File_Temporaneo(nome)));
}

// Nothing calls scrivi here, so nome points to a file that does not exist.
TEST_F(RinominaFileInps, FileMancante) {
  host().answerMessage(mb::Ok);
  EXPECT_EQ(rinomina(), 1);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il file <") + nome + QStringLiteral("> non Esiste.Impossibile continuare."));
  // Only the bits under the mask are compared; the rest of the message style is not tested.
  EXPECT_EQ(host().messages()[0].style & 0x70, mb::Information);
  EXPECT_FALSE(QFileInfo::exists(File_Temporaneo(nome)));
}

// The source ends at the list line with no closing tags and is still accepted. The old temporary
// must be overwritten, not appended to.
TEST_F(RinominaFileInps, UnTemporaneoDiPrimaVieneSostituito) {
  scrivi("<DenunceMensili>\r\n\t<Azienda>\r\n\t<ListaPosPA>\r\n");
  QFile vecchio(File_Temporaneo(nome));
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("resto di un'altra esecuzione\r\n");
  vecchio.close();
  EXPECT_EQ(rinomina(), 0);
  EXPECT_EQ(leggi(File_Temporaneo(nome)), QByteArray("<DenunceMensili>\r\n\t<Azienda>\r\n"));
}

TEST(MettiAPosto, SostituisceIlFile) {
  QTemporaryDir dir;
  const QString finale = dir.filePath(QStringLiteral("a.xml"));
  const QString tmp = File_Temporaneo(finale);
  QFile f(finale);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("vecchio");
  // f and t live until the end of the test, so both are closed by hand: otherwise the bytes could
  // still be buffered when Metti_A_Posto works on the files.
  f.close();
  QFile t(tmp);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("nuovo");
  t.close();
  Metti_A_Posto(tmp, finale);
  QFile letto(finale);
  ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
  EXPECT_EQ(letto.readAll(), QByteArray("nuovo"));
  // The temporary is moved, not copied: once its content is in the final file, it is gone.
  EXPECT_FALSE(QFileInfo::exists(tmp));
}

}  // namespace
