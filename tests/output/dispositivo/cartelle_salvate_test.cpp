#include "fixture.h"
#include "output/dispositivo.h"
#include "platform/ini/ini.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace output;
using prova::TestDispositivo;

class CartelleSalvate : public TestDispositivo {
 protected:
  QString documenti() { return ambiente().cartelle().documentsDir + QLatin1Char('/'); }
  // The dialog of that kind, answered with `scelto`; gives the folder it proposed.
  QString salva(Tipo_File_Salvato tipo, const std::optional<QString>& scelto) {
    host().answerSaveFile(scelto);
    platform::FileDialogRequest richiesta;
    richiesta.fileName = QStringLiteral("Stampa.txt");
    EXPECT_EQ(Chiedi_File_Da_Salvare(ambiente(), tipo, richiesta), scelto);
    return host().saveDialogs().back().initialDir;
  }
  int apriFile(const QString& separatore, const QString& nome, const std::optional<QString>& scelto) {
    stato().Tipo_Dispositivo = Dispositivo_File;
    stato().Separatore = separatore;
    host().answerSaveFile(scelto);
    int risposta = -1;
    return Init_Dispositivo(ambiente(), 60, risposta, {nome, QStringLiteral("Stampa di prova")});
  }
};

const char* nome(Tipo_File_Salvato t) {
  switch (t) {
    case Tipo_File_Salvato::Pdf: return "Pdf";
    case Tipo_File_Salvato::Cartella_Lavoro: return "Cartella_Lavoro";
    case Tipo_File_Salvato::Testo: return "Testo";
  }
  return "?";
}

class OgniTipo : public CartelleSalvate, public ::testing::WithParamInterface<Tipo_File_Salvato> {};

// Each kind of file opens where the person last saved one of its kind; the other kinds keep theirs.
TEST_P(OgniTipo, ProposesTheLastFolderOfItsKindAndTheDocumentsFolderAtFirst) {
  const Tipo_File_Salvato tipo = GetParam();
  EXPECT_EQ(salva(tipo, std::nullopt), documenti());
  EXPECT_TRUE(QFileInfo(documenti()).isDir());

  const QString scelta = creaCartella(QStringLiteral("Uffici/Segreteria"));
  EXPECT_EQ(salva(tipo, scelta + QStringLiteral("Elenco.txt")), documenti());
  EXPECT_EQ(salva(tipo, std::nullopt), scelta);
  EXPECT_EQ(Cartella_Proposta(ambiente(), tipo), scelta);
  for (const Tipo_File_Salvato altro :
       {Tipo_File_Salvato::Pdf, Tipo_File_Salvato::Cartella_Lavoro, Tipo_File_Salvato::Testo})
    if (altro != tipo) {
      EXPECT_EQ(Cartella_Proposta(ambiente(), altro), documenti()) << nome(altro);
    }

  // The folder has gone: the documents folder again.
  ASSERT_TRUE(QDir(scelta).removeRecursively());
  EXPECT_EQ(salva(tipo, std::nullopt), documenti());
}

INSTANTIATE_TEST_SUITE_P(Tipi, OgniTipo,
                         ::testing::Values(Tipo_File_Salvato::Pdf, Tipo_File_Salvato::Cartella_Lavoro,
                                           Tipo_File_Salvato::Testo),
                         [](const ::testing::TestParamInfo<Tipo_File_Salvato>& i) { return nome(i.param); });

// A file the person put in a cache folder (the suite's temporary one lies there) is saved, but the
// folder is never proposed, even from settings written before.
TEST_F(CartelleSalvate, ACacheFolderIsNeverProposed) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  ASSERT_TRUE(cache.startsWith(prova.cartella()));
  const QString temp = QDir(cache).filePath(QStringLiteral("BrondalReport/temp")) + QLatin1Char('/');
  ASSERT_TRUE(QDir().mkpath(temp));
  salva(Tipo_File_Salvato::Pdf, temp + QStringLiteral("Stampa.pdf"));
  EXPECT_EQ(salva(Tipo_File_Salvato::Pdf, std::nullopt), documenti());
  platform::ini::writeString(iniLocale(), QStringLiteral("CARTELLE_SALVATAGGIO"),
                             QStringLiteral("Ultima_Cartella_Pdf"), temp);
  EXPECT_EQ(Cartella_Proposta(ambiente(), Tipo_File_Salvato::Pdf), documenti());
}

// The file device tells a workbook from a text file by the report's separator and proposed name.
TEST_F(CartelleSalvate, TheFileDeviceRemembersWorkbooksAndTextFilesApart) {
  impostaTemp(creaCartella(QStringLiteral("temp")));
  const QString fogli = creaCartella(QStringLiteral("Fogli"));
  ASSERT_EQ(apriFile(QStringLiteral("\t"), QStringLiteral("Stampa_Dipendenti_20240131.xls"),
                     fogli + QStringLiteral("Stampa_Dipendenti_20240131.xlsx")),
            0);
  EXPECT_EQ(host().saveDialogs().back().initialDir, documenti());
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("\t"));

  EXPECT_EQ(apriFile(QStringLiteral("\t"), QStringLiteral("Stampa_Alunni_20240131.xls"), std::nullopt), -1);
  EXPECT_EQ(host().saveDialogs().back().initialDir, fogli);
  EXPECT_EQ(apriFile(QStringLiteral("|"), QStringLiteral("Stampa_DM10_INPS.txt"), std::nullopt), -1);
  EXPECT_EQ(host().saveDialogs().back().initialDir, documenti());
}

}  // namespace
