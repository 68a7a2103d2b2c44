/*
 * Checks how the program's general parameters are read: version texts, program and shared folders,
 * native path names, and the selection kept in the settings file of a work area. The readers store
 * their results in the shared globals, so the tests set up files and settings, call the reader and
 * compare the globals. For a work area that cannot be used, the reader must show one message,
 * throw Fine_Programma and leave the earlier selection as it was.
 */
#include "shell/parametri.h"
#include "platform/ini/ini.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using ParametriTest = support::TestConAmbiente;

TEST_F(ParametriTest, LaVersioneSonoSoloIDueTesti) {
  // Set beforehand to a value the call would not produce, to show that Imposta_Versione writes the
  // two version texts and leaves the program code alone.
  shell::globali(ambiente()).Cod_Programma = QStringLiteral("301");
  shell::Imposta_Versione(ambiente());
  EXPECT_EQ(shell::globali(ambiente()).Versione_Programma, QStringLiteral("010000"));
  EXPECT_EQ(shell::globali(ambiente()).Data_Versione, QStringLiteral(" del 01/01/2020"));
  EXPECT_EQ(shell::globali(ambiente()).Cod_Programma, QStringLiteral("301"));
}

// Leggi_Path_Programma: the install's data folder, and the shared folder from the local settings.
struct CasoCartelle {
  const char* nome;
  const char* condivisa;  // the local key; nullptr: absent
  // The real folders are known only while the test runs, so the table holds markers that are
  // replaced there.
  const char* attesa;  // "@locale": the local settings' folder; "@dati/...": under the per-user data folder
};

class LeggiPathProgramma : public ParametriTest, public ::testing::WithParamInterface<CasoCartelle> {};

TEST_P(LeggiPathProgramma, DaiDatiDellInstallazioneEDalleImpostazioniLocali) {
  const CasoCartelle& caso = GetParam();
  // An absent key and an empty one are different inputs, so nullptr writes nothing while "" writes
  // an empty value. Both must lead to the local folder.
  if (caso.condivisa != nullptr)
    platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente,
                               QStringLiteral("Path_Ini_Condiviso"), QString::fromUtf8(caso.condivisa));
  // The call does two things: it returns the data folder, closed by a slash, and stores the shared
  // folder in the globals. It therefore has to run before the check at the end.
  EXPECT_EQ(shell::Leggi_Path_Programma(ambiente()), ambiente().cartelle().dataDir + QLatin1Char('/'));

  QString attesa = QString::fromUtf8(caso.attesa);
  if (attesa == QLatin1String("@locale")) attesa = prova.cartella() + QLatin1Char('/');
  attesa.replace(QStringLiteral("@dati"), ambiente().cartelle().userDataDir);
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso, attesa);
}

// A native path is kept and only gains a slash if it lacks one. A Windows path moves below the
// user's data folder: "d:\Rete" loses the colon, gets a capital drive letter and forward slashes,
// and ends as "/D/Rete/" there.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiPathProgramma,
    ::testing::Values(CasoCartelle{"NessunaCartella", nullptr, "@locale"},
                      CasoCartelle{"ChiaveVuota", "", "@locale"},
                      CasoCartelle{"CartellaNativaSenzaBarra", "/srv/condivisa", "/srv/condivisa/"},
                      CasoCartelle{"CartellaNativaConBarra", "/srv/condivisa/", "/srv/condivisa/"},
                      CasoCartelle{"CartellaWindows", "C:\\CONDIVISO\\", "@dati/C/CONDIVISO/"},
                      CasoCartelle{"CartellaWindowsSenzaBarra", "d:\\Rete", "@dati/D/Rete/"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Percorso_Nativo: how a message names a file or folder, whatever form the text came in.
TEST_F(ParametriTest, UnMessaggioNominaFileECartelleNellaFormaDiQuestaMacchina) {
  // The folder that represents drive C depends on the environment, so it is asked for here and the
  // expected paths are built on it.
  const QString c = ambiente().percorsi().toNative(QStringLiteral("C:"));
  // The cases fix that a closing separator is kept, that "c:" and "C:" lead to the same place,
  // that a backslash inside a native path becomes a slash, and that empty text stays empty.
  const struct {
    const char* percorso;
    QString atteso;
  } casi[] = {
      {"C:\\EXPORT\\ALUNNI\\", c + QStringLiteral("/EXPORT/ALUNNI/")},
      {"C:\\EXPORT\\ALUNNI\\Segnalazioni.Log", c + QStringLiteral("/EXPORT/ALUNNI/Segnalazioni.Log")},
      {"c:\\export", c + QStringLiteral("/export")},
      {"/srv/uscita/", QStringLiteral("/srv/uscita/")},
      {"/srv/xmldir\\_a.xml", QStringLiteral("/srv/xmldir/_a.xml")},
      {"", QString()},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.percorso);
    EXPECT_EQ(shell::Percorso_Nativo(ambiente(), QString::fromUtf8(caso.percorso)), caso.atteso);
  }
}

// leggi_Parametri_Generali: the host's settings file of the work area.
struct CasoArea {
  const char* nome;
  // Any other text is written to the settings as it stands, including the empty one, which means
  // that no folder is set.
  const char* pathVoved;  // "@demo": as the demo environment set it; "@cartella": a folder of the test
  // Also gives the name of the file to read: PER leads to PER.INI.
  const char* area;
  const char* file;  // written in that folder; nullptr: none
  const char* contenuto;
  // The values read, or the message when the area is not installed ("" for none).
  const char* scuola;
  const char* anno;
  // Four digits are expected even when the file has a pair of years.
  const char* annoScolastico;
  const char* pathDataBase;
  // When true the call must end the program, and the expected values before it are not looked at.
  bool nonInstallata;
};

class LeggiParametriGenerali : public ParametriTest, public ::testing::WithParamInterface<CasoArea> {};

TEST_P(LeggiParametriGenerali, DalFileDellAreaDiLavoro) {
  const CasoArea& caso = GetParam();
  shell::Globali& g = shell::globali(ambiente());
  QString pathVoved = QString::fromUtf8(caso.pathVoved);
  if (pathVoved == QLatin1String("@demo")) {
    // The demo setting is left in place; the path is fetched only because the message for a case
    // that is not installed quotes it.
    pathVoved = prova.cartellaVoved();
  } else {
    if (pathVoved == QLatin1String("@cartella"))
      pathVoved = prova.cartella() + QStringLiteral("/voved_prova");
    // Written for an empty path too, since otherwise the demo folder would remain set and the area
    // would be found.
    platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, QStringLiteral("Path_Voved"),
                               pathVoved);
  }
  if (caso.file != nullptr) {
    // The setting may be in Windows form, such as C:\VOVED\AREE. The file has to be put where the
    // reader will look after translating that path.
    const QString cartella = ambiente().percorsi().toNative(pathVoved);
    QDir().mkpath(cartella);
    QFile f(QDir(cartella).filePath(QString::fromUtf8(caso.file)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The table uses bare line feeds for legibility; the file gets the Windows line ends.
    f.write(QByteArray(caso.contenuto).replace("\n", "\r\n"));
  }
  g.Cod_Area = QString::fromUtf8(caso.area);
  // A mark from before the call. It must survive a failed reading and be replaced by a successful
  // one, even if the new value is empty.
  g.Scuola_Selezionata = QStringLiteral("prima");

  if (caso.nonInstallata) {
    host().answerMessage(platform::mb::Ok);
    // The end of the program travels as an exception, so a caller cannot carry on by overlooking a
    // return value.
    EXPECT_THROW(shell::leggi_Parametri_Generali(ambiente()), shell::Fine_Programma);
    ASSERT_EQ(host().messages().size(), 1u);
    // The folder is quoted as it was set, not in its native form, and an empty area or folder
    // leaves just the angle brackets.
    EXPECT_EQ(host().messages().front().text,
              QStringLiteral("L'area di lavoro <") + g.Cod_Area + QStringLiteral("> della procedura <") +
                  pathVoved +
                  QStringLiteral("> non è installata su questo Computer. Impossibile Proseguire"));
    EXPECT_EQ(g.Scuola_Selezionata, QStringLiteral("prima"));
    // The values below exist only after a successful reading.
    return;
  }
  shell::leggi_Parametri_Generali(ambiente());
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(g.Scuola_Selezionata, QString::fromUtf8(caso.scuola));
  EXPECT_EQ(g.Anno_Selezionato, QString::fromUtf8(caso.anno));
  EXPECT_EQ(g.Anno_Scol_Selezionato, QString::fromUtf8(caso.annoScolastico));
  EXPECT_EQ(g.Path_Data_Base, QString::fromUtf8(caso.pathDataBase));
}

// "2023/2024" is cut to its first year, 2023, while a plain 2022 stays. File, section and key
// names are matched without regard to case, and blanks around a value are dropped. A single value,
// such as the database path alone, is enough for the file to be accepted; the missing ones are
// read as empty. No file, no folder and no area all count as not installed.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiParametriGenerali,
    ::testing::Values(CasoArea{"AreaDimostrativa", "@demo", "ALU", nullptr, "", "0005", "2024", "2024",
                               "C:\\VOVED\\DB\\", false},
                      CasoArea{"NomeDelFileInMinuscolo", "@cartella", "PER", "per.ini",
                               "[Application]\nAppSelSc=0003\nAppSelAnno=2023\nAppSelAnnoScol=2023/2024\n"
                               "[File]\nLibDataBasePath=D:\\DB\\\n",
                               "0003", "2023", "2023", "D:\\DB\\", false},
                      CasoArea{"AnnoScolasticoDiQuattroCifre", "@cartella", "RET", "RET.INI",
                               "[Application]\nAppSelSc=0001\nAppSelAnnoScol=2022\n", "0001", "", "2022", "",
                               false},
                      CasoArea{"SoloIlPercorsoDelDatabase", "@cartella", "MAG", "MAG.INI",
                               "[file]\nlibdatabasepath= C:\\VOVED\\ \n", "", "", "", "C:\\VOVED\\", false},
                      CasoArea{"CartellaScrittaAllaWindows", "C:\\VOVED\\AREE", "CNT", "CNT.INI",
                               "[Application]\nAppSelSc=0002\nAppSelAnno=2025\nAppSelAnnoScol=2024\n", "0002",
                               "2025", "2024", "", false},
                      CasoArea{"FileMancante", "@cartella", "LTS", nullptr, "", "", "", "", "", true},
                      CasoArea{"NessunaCartellaImpostata", "", "ALU", nullptr, "", "", "", "", "", true},
                      CasoArea{"NessunaArea", "@demo", "", nullptr, "", "", "", "", "", true}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A work-area file that is there but lost every value, or a folder in its place, is named as what
// it is, not taken for an area that is not installed; the program ends as for one.
TEST_F(ParametriTest, UnFileDellAreaSenzaValoriEDanneggiatoENominato) {
  shell::Globali& g = shell::globali(ambiente());
  const QString cartella = prova.cartella() + QStringLiteral("/voved_prova");
  platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, QStringLiteral("Path_Voved"),
                             cartella);
  QDir().mkpath(cartella);
  g.Cod_Area = QStringLiteral("ALU");
  const QString file = QDir(cartella).filePath(QStringLiteral("ALU.INI"));
  // The message names the four keys because a file with none of them filled is what counts as
  // damaged; one value would be enough to accept it.
  const QString danneggiato =
      QStringLiteral("Il file <") + QDir::toNativeSeparators(file) +
      QStringLiteral(
          "> dell'area di lavoro <ALU> è danneggiato: non contiene la scuola, l'anno e il percorso del "
          "Data Base selezionati (AppSelSc, AppSelAnno, AppSelAnnoScol, LibDataBasePath). Impossibile "
          "Proseguire");
  // Three ways to have no value: a key with nothing after it, an empty file, and bytes that are no
  // settings at all.
  for (const char* contenuto : {"[Application]\r\nAppSelSc=\r\n", "", "\x01\x02garbage\r\n"}) {
    SCOPED_TRACE(contenuto);
    QFile f(file);
    // Truncating matters because the same file is reused: remains of the previous, longer content
    // would change the case.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
    // Closed by hand so that the content is on disk before the reader opens the file.
    f.close();
    // Set again in each round, so each content is checked by itself for leaving the selection
    // alone.
    g.Scuola_Selezionata = QStringLiteral("prima");
    host().answerMessage(platform::mb::Ok, danneggiato);
    EXPECT_THROW(shell::leggi_Parametri_Generali(ambiente()), shell::Fine_Programma);
    EXPECT_EQ(g.Scuola_Selezionata, QStringLiteral("prima"));
  }
  ASSERT_TRUE(QFile::remove(file));
  // A folder now has the name of the settings file. The name exists but cannot be read as a file,
  // and it gets a message of its own.
  ASSERT_TRUE(QDir().mkpath(file));
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Il file <") + QDir::toNativeSeparators(file) +
                           QStringLiteral("> dell'area di lavoro <ALU> è una cartella, non un "
                                          "file. Impossibile Proseguire"));
  EXPECT_THROW(shell::leggi_Parametri_Generali(ambiente()), shell::Fine_Programma);
}

// A year of the host's selection that is no year is a damaged file: named with its line, and the
// program ends, as for an area that is not installed.
TEST_F(ParametriTest, UnAnnoCheNonEUnAnnoFermaIlProgrammaConIlFileELaRiga) {
  shell::Globali& g = shell::globali(ambiente());
  const QString cartella = prova.cartella() + QStringLiteral("/voved_prova");
  platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, QStringLiteral("Path_Voved"),
                             cartella);
  QDir().mkpath(cartella);
  const QString file = QDir(cartella).filePath(QStringLiteral("PER.INI"));
  g.Cod_Area = QStringLiteral("PER");
  const struct {
    const char* contenuto;
    const char* chiave;
    int riga;
  } casi[] = {
      {"[Application]\r\nAppSelSc=0001\r\nAppSelAnno=20#4\r\nAppSelAnnoScol=2024/2025\r\n", "AppSelAnno", 3},
      {"[Application]\r\nAppSelAnno=20245\r\n", "AppSelAnno", 2},
      {"[Application]\r\nAppSelSc=0001\r\nAppSelAnno=2024\r\nAppSelAnnoScol=2o24/2025\r\n", "AppSelAnnoScol",
       4},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.contenuto);
    {
      // The inner block ends the life of the file object and so closes the file before it is read.
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.contenuto);
    }
    g.Anno_Selezionato = QStringLiteral("prima");
    host().answerMessage(platform::mb::Ok);
    EXPECT_THROW(shell::leggi_Parametri_Generali(ambiente()), shell::Fine_Programma);
    // Messages pile up over the rounds, so the last one is compared. The line number is filled
    // into the final piece only, so a percent sign in the folder's name cannot be taken for a
    // place marker.
    EXPECT_EQ(host().messages().back().text,
              QStringLiteral("Il file <") + QDir::toNativeSeparators(file) +
                  QStringLiteral("> dell'area di lavoro <PER> è danneggiato: il valore <") +
                  QString::fromLatin1(c.chiave) +
                  QStringLiteral("> della riga < %1> non è un anno. Impossibile Proseguire").arg(c.riga));
    // In the third case AppSelAnno is a good 2024 and only AppSelAnnoScol is wrong, yet the old
    // value stays. Both years must be checked before either is stored.
    EXPECT_EQ(g.Anno_Selezionato, QStringLiteral("prima"));
  }
}

}  // namespace
