#include "fixture.h"
#include "output/report_prova.h"
#include "platform/text/codec.h"
#include "support/cartella_openpyxl.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace output;
using prova::TestDispositivo;

const QString kTab = QStringLiteral("\t");

class FileTest : public TestDispositivo {
 protected:
  // Opens the file device for a report of that separator, the save dialog answering `scelto`; the
  // window proposes `nome`.
  int apri(const std::optional<QString>& scelto, const QString& separatore = QStringLiteral("|"),
           const QString& nome = {}) {
    stato().Tipo_Dispositivo = Dispositivo_File;
    stato().Separatore = separatore;
    host().answerSaveFile(scelto);
    int risposta = -1;
    const int esito = Init_Dispositivo(ambiente(), 60, risposta, {nome, QStringLiteral("Stampa di prova")});
    EXPECT_EQ(risposta, 0);
    return esito;
  }
  static QString unzip(const QString& workbook, const QString& parte) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, parte});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << "unzip " << parte.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};

TEST_F(FileTest, APipeFileHoldsEveryLineWithCrLfInWindows1252) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  const QString file = cartella + QStringLiteral("Stampa_Prova_20250115.txt");
  ASSERT_EQ(apri(file), 0);
  EXPECT_EQ(stato().Nome_File_Stampa, file);
  EXPECT_EQ(stato().Num_File_Stampa, 1);
  prova::scriviReport(ambiente(), QStringLiteral("|"), false);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(stato().Num_File_Stampa, 0);

  QByteArray atteso;
  for (int pagina = 1; pagina <= 2; ++pagina)
    for (const QString& riga : prova::righePagina(pagina, QStringLiteral("|"), false))
      atteso += platform::text::toWindows1252(riga) + "\r\n";
  const QByteArray scritto = leggiFile(file);
  EXPECT_EQ(scritto, atteso);
  // Rule lines stay in a "|" file; "è" is one byte.
  EXPECT_TRUE(scritto.contains(QByteArray(40, '=') + "\r\n"));
  EXPECT_TRUE(scritto.contains("|Mos\xE8 Niccol\xF2|"));
  EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("Stampa_Prova_20250115.xlsx")));
}

// The temporary folder of the settings is the suite's own: the person saves in the documents folder.
TEST_F(FileTest, TheSaveDialogProposesTheReportsNameAsAWorkbookInTheDocumentsFolder) {
  impostaTemp(QStringLiteral("C:\\TEMP\\"));
  EXPECT_EQ(apri(std::nullopt, QStringLiteral("|"), QStringLiteral("Stampa_Dipendenti_20240131.XLS")), -1);
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  const platform::FileDialogRequest& r = host().saveDialogs().front();
  EXPECT_EQ(r.fileName, QStringLiteral("Stampa_Dipendenti_20240131.xlsx"));
  EXPECT_EQ(r.initialDir, ambiente().cartelle().documentsDir + QLatin1Char('/'));
  EXPECT_EQ(r.defaultExt, QStringLiteral("TXT"));
  // Cancelled: nothing open, nothing said, no folder remembered.
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(stato().Num_File_Stampa, 0);
  EXPECT_TRUE(platform::ini::sections(iniLocale()).filter(QStringLiteral("CARTELLE")).isEmpty());
}

// A fresh home has neither a temporary folder nor a documents folder yet: the bare name is proposed
// in the documents folder, made for the occasion, never in the folder the program was started from.
TEST_F(FileTest, OnAFreshHomeTheDialogOpensInTheDocumentsFolderMadeForIt) {
  impostaTemp(QString());
  const QString documenti = ambiente().cartelle().documentsDir + QLatin1Char('/');
  ASSERT_FALSE(QFileInfo::exists(documenti));
  EXPECT_EQ(apri(std::nullopt, QStringLiteral("|"), QStringLiteral("Stampa_DM10_INPS.txt")), -1);
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  const platform::FileDialogRequest& r = host().saveDialogs().front();
  EXPECT_EQ(r.fileName, QStringLiteral("Stampa_DM10_INPS.txt"));
  EXPECT_EQ(r.initialDir, documenti);
  EXPECT_TRUE(QFileInfo(documenti).isDir());
}

TEST_F(FileTest, ATabFileBecomesAWorkbookWithTypedCellsAndTheTextGoes) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  const QString xlsx = cartella + QStringLiteral("Stampa_Prova_20250115.xlsx");
  const QString txt = cartella + QStringLiteral("Stampa_Prova_20250115.txt");
  ASSERT_EQ(apri(xlsx, kTab), 0);
  EXPECT_EQ(stato().Nome_File_Stampa, txt);
  prova::scriviReport(ambiente(), kTab, false);

  Chiudi_Disp_Stampa(ambiente(), kTab);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_FALSE(QFileInfo::exists(txt));
  ASSERT_TRUE(QFileInfo::exists(xlsx));

  const QString foglio = unzip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
  const QString stringhe = unzip(xlsx, QStringLiteral("xl/sharedStrings.xml"));
  const QString stili = unzip(xlsx, QStringLiteral("xl/styles.xml"));
  const auto cella = [&](const QString& rif) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(rif)).match(foglio);
    return m.hasMatch() ? m.captured(1) + QLatin1Char('|') + m.captured(2) : QString();
  };
  // Row 1 the title, row 2 the column titles (no rule line between), rows 3 and 4 the first page,
  // then page 2.
  EXPECT_TRUE(cella(QStringLiteral("A1")).contains(QStringLiteral("t=\"s\"")));
  EXPECT_TRUE(cella(QStringLiteral("D2")).contains(QStringLiteral("t=\"s\"")));
  EXPECT_EQ(cella(QStringLiteral("E2")), QString());  // the separator closing the last column adds none
  // The code keeps its zeros as text.
  EXPECT_TRUE(cella(QStringLiteral("A3")).contains(QStringLiteral("t=\"s\"")));
  EXPECT_TRUE(stringhe.contains(QStringLiteral("<t>00123</t>")));
  EXPECT_TRUE(stringhe.contains(QStringLiteral("<t>Mosè Niccolò</t>")));
  // Amounts are numbers in the Italian amount format, dates are dates (31/01/2024 is day 45322).
  EXPECT_TRUE(cella(QStringLiteral("C3")).endsWith(QStringLiteral("|<v>1234.56</v>")));
  EXPECT_FALSE(cella(QStringLiteral("C3")).contains(QStringLiteral("t=\"")));
  EXPECT_TRUE(cella(QStringLiteral("C4")).endsWith(QStringLiteral("|<v>-12.5</v>")));
  EXPECT_TRUE(cella(QStringLiteral("D3")).endsWith(QStringLiteral("|<v>45322</v>")));
  EXPECT_TRUE(stili.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
  EXPECT_TRUE(stili.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
  // Page 2: its title and column titles again, then its row with a whole number.
  EXPECT_TRUE(cella(QStringLiteral("C7")).endsWith(QStringLiteral("|<v>7</v>")));
  EXPECT_EQ(cella(QStringLiteral("A8")), QString());
}

// The workbook holds every letter as the print built it, though the text file it is written beside
// holds what Windows-1252 can; its columns take the kinds the run gave, and the next run's its own.
TEST_F(FileTest, TheWorkbookKeepsEveryLetterAndTheKindsOfItsRun) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  const QStringList righe = {QStringLiteral("Cognome\tCap\t"), QStringLiteral("ȘTEFĂNESCU\t89121\t"),
                             QStringLiteral("ROSSI\t89122\t")};
  const auto stampa = [&](const QString& nome, bool conTipi) {
    const QString xlsx = cartella + nome + QStringLiteral(".xlsx");
    EXPECT_EQ(apri(xlsx, kTab), 0);
    if (conTipi) Colonne_Dispositivo(ambiente(), {Tipo_Colonna::Testo, Tipo_Colonna::Testo});
    for (const QString& r : righe) Scrive_Riga_Dispositivo(ambiente(), kTab, r);
    return xlsx;
  };
  // A conversion that fails leaves the text file: Windows-1252 as ever.
  QDir().mkpath(cartella + QStringLiteral("Rotto.xlsx"));
  stampa(QStringLiteral("Rotto"), true);
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Chiudi_Disp_Stampa :"));
  EXPECT_FALSE(Chiudi_Disp_Stampa(ambiente(), kTab));
  EXPECT_EQ(leggiFile(cartella + QStringLiteral("Rotto.txt")),
            QByteArray("Cognome\tCap\t\r\n?TEF?NESCU\t89121\t\r\nROSSI\t89122\t\r\n"));

  const QString conTipi = stampa(QStringLiteral("ConTipi"), true);
  EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), kTab));
  const QString senzaTipi = stampa(QStringLiteral("SenzaTipi"), false);
  EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), kTab));
  const std::optional<support::Foglio_Openpyxl> a = support::leggiConOpenpyxl(conTipi);
  const std::optional<support::Foglio_Openpyxl> b = support::leggiConOpenpyxl(senzaTipi);
  ASSERT_TRUE(a && b) << "python3-openpyxl";
  EXPECT_EQ(a->cella(2, 1)->valore, QStringLiteral("ȘTEFĂNESCU"));
  EXPECT_EQ(a->tipi(2), QSet<QChar>{QLatin1Char('s')});
  EXPECT_EQ(b->tipi(2), QSet<QChar>{QLatin1Char('n')});
}

TEST_F(FileTest, AnExistingWorkbookIsReplacedOnlyAtTheClose) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  const QString xlsx = cartella + QStringLiteral("Elenco.xlsx");
  {
    QFile vecchio(xlsx);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("VECCHIO");
  }
  ASSERT_EQ(apri(xlsx, kTab), 0);
  prova::scriviReport(ambiente(), kTab, false);
  EXPECT_EQ(leggiFile(xlsx), QByteArray("VECCHIO"));
  Chiudi_Disp_Stampa(ambiente(), kTab);
  EXPECT_TRUE(leggiFile(xlsx).startsWith("PK"));
  EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("Elenco.txt")));
}

TEST_F(FileTest, AFailedConversionKeepsTheTextAndIsReported) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  // A folder stands where the workbook should go.
  QDir().mkpath(cartella + QStringLiteral("Elenco.xlsx"));
  ASSERT_EQ(apri(cartella + QStringLiteral("Elenco.txt"), kTab), 0);
  prova::scriviReport(ambiente(), kTab, false);
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Chiudi_Disp_Stampa :"));
  // A failure is not a completed output: the window gives no end message after it.
  EXPECT_FALSE(Chiudi_Disp_Stampa(ambiente(), kTab));
  EXPECT_EQ(host().messages().back().style, platform::mb::Critical);
  // The text stays whole; rule lines are left out of a TAB file.
  QByteArray atteso;
  for (int pagina = 1; pagina <= 2; ++pagina)
    for (const QString& riga : prova::righePagina(pagina, kTab, false))
      if (!riga.startsWith(QLatin1Char('=')) && !riga.startsWith(QLatin1Char('-')))
        atteso += platform::text::toWindows1252(riga) + "\r\n";
  EXPECT_EQ(leggiFile(cartella + QStringLiteral("Elenco.txt")), atteso);
  EXPECT_TRUE(
      atteso.startsWith("ELENCO DI PROVA - Pagina 1\r\nCodice\tNominativo\tImporto\tData\t\r\n00123\t"));
  EXPECT_TRUE(QFileInfo(cartella + QStringLiteral("Elenco.xlsx")).isDir());
}

struct CasoNome {
  const char* nome;
  bool tab;
  const char* scelto;
  const char* testo;     // the file written during the run
  const char* cartella;  // the workbook after the close; "" for none
};

class NomeScelto : public FileTest, public ::testing::WithParamInterface<CasoNome> {};

// A TAB report writes its text under the chosen name with ".txt" whatever the extension chosen,
// and the close leaves only the workbook of that name; another file of the chosen name is not
// touched.
TEST_P(NomeScelto, TheTextAndTheWorkbookTakeTheChosenName) {
  const CasoNome& c = GetParam();
  const QString separatore = c.tab ? kTab : QStringLiteral("|");
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  const QString scelto = cartella + QString::fromLatin1(c.scelto);
  if (QFileInfo(scelto).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) {
    QFile altro(scelto);
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.write("ALTRO");
  }
  const QByteArray prima = leggiFile(scelto);
  ASSERT_EQ(apri(scelto, separatore), 0);
  const QString testo = cartella + QString::fromLatin1(c.testo);
  EXPECT_EQ(stato().Nome_File_Stampa, testo);
  prova::scriviReport(ambiente(), separatore, false);
  EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), separatore));
  EXPECT_TRUE(host().messages().empty());

  if (QString::fromLatin1(c.scelto) != QString::fromLatin1(c.testo) &&
      QString::fromLatin1(c.scelto) != QString::fromLatin1(c.cartella)) {
    EXPECT_EQ(leggiFile(scelto), prima);
  }
  if (*c.cartella != '\0') {
    EXPECT_FALSE(QFileInfo::exists(testo));
    EXPECT_TRUE(leggiFile(cartella + QString::fromLatin1(c.cartella)).startsWith("PK"));
  } else {
    EXPECT_TRUE(leggiFile(testo).startsWith("ELENCO DI PROVA"));
    EXPECT_FALSE(leggiFile(cartella + QStringLiteral("Elenco.xlsx")).startsWith("PK"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NomeScelto,
    ::testing::Values(CasoNome{"TabXlsx", true, "Elenco.xlsx", "Elenco.txt", "Elenco.xlsx"},
                      CasoNome{"TabXlsMaiuscolo", true, "Elenco.XLS", "Elenco.txt", "Elenco.xlsx"},
                      CasoNome{"TabTxt", true, "Elenco.txt", "Elenco.txt", "Elenco.xlsx"},
                      CasoNome{"TabCsv", true, "Elenco.csv", "Elenco.txt", "Elenco.xlsx"},
                      CasoNome{"TabSenzaEstensione", true, "Elenco", "Elenco.txt", "Elenco.xlsx"},
                      CasoNome{"BarraCsv", false, "Elenco.csv", "Elenco.csv", ""},
                      CasoNome{"BarraXlsx", false, "Elenco.xlsx", "Elenco.txt", ""}),
    [](const ::testing::TestParamInfo<CasoNome>& caso) { return std::string(caso.param.nome); });

// A form that proposes a workbook's name has a TAB report, though it left the separator alone.
TEST_F(FileTest, AProposedWorkbookNameMeansATabReport) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  ASSERT_EQ(apri(cartella + QStringLiteral("Elenco.csv"), QStringLiteral("|"),
                 QStringLiteral("Stampa_Dipendenti_20250115.xls")),
            0);
  EXPECT_EQ(stato().Nome_File_Stampa, cartella + QStringLiteral("Elenco.txt"));
  prova::scriviReport(ambiente(), kTab, false);
  Chiudi_Disp_Stampa(ambiente(), kTab);
  EXPECT_TRUE(leggiFile(cartella + QStringLiteral("Elenco.xlsx")).startsWith("PK"));
  EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("Elenco.txt")));
  EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("Elenco.csv")));
}

TEST_F(FileTest, AFileThatCannotBeOpenedIsReported) {
  host().answerMessage(platform::mb::Ok);
  EXPECT_EQ(apri(cartella(QStringLiteral("manca")) + QStringLiteral("Elenco.txt")), -1);
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Si è verificato l'errore 76 in Init_Dispositivo"));
  EXPECT_EQ(stato().Num_File_Stampa, 0);
}

TEST_F(FileTest, NewPagesWriteNothingToAFile) {
  const QString file = creaCartella(QStringLiteral("uscita")) + QStringLiteral("a.txt");
  ASSERT_EQ(apri(file), 0);
  Nuova_Pagina_Dispositivo(ambiente());
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("uno"));
  Nuova_Pagina_Dispositivo(ambiente());
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("due"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_EQ(leggiFile(file), QByteArray("uno\r\ndue\r\n"));
}

TEST(NomeFileStampa, BaseDateAndTheExtensionOfTheSeparator) {
  const QDate data(2024, 1, 31);
  EXPECT_EQ(Nome_File_Stampa_Data(QStringLiteral("Stampa_Dipendenti"), data, kTab),
            QStringLiteral("Stampa_Dipendenti_20240131.xls"));
  EXPECT_EQ(Nome_File_Stampa_Data(QStringLiteral("Stampa_Magazzino"), data, QStringLiteral("|")),
            QStringLiteral("Stampa_Magazzino_20240131.txt"));
}

}  // namespace

namespace {

// A window that asks for a text file: whatever the separator, every line goes in as written and no
// workbook is made; a chosen workbook's name ends in ".txt", any other name stays as chosen.
TEST_F(FileTest, ATextOnlyRunKeepsEveryLineUnderATextName) {
  const QString cartella = creaCartella(QStringLiteral("uscita"));
  struct Caso {
    QString separatore;
    QString scelto;
    QString scritto;
  };
  const Caso casi[] = {
      {kTab, QStringLiteral("Tab_Orari.XLS"), QStringLiteral("Tab_Orari.txt")},
      {kTab, QStringLiteral("Tab_Orari.xlsx"), QStringLiteral("Tab_Orari.txt")},
      {QStringLiteral("|"), QStringLiteral("Tab_Orari.xls"), QStringLiteral("Tab_Orari.txt")},
      {kTab, QStringLiteral("Tab_Orari.lst"), QStringLiteral("Tab_Orari.lst")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.scelto.toStdString());
    stato().Tipo_Dispositivo = Dispositivo_File;
    stato().Separatore = c.separatore;
    host().answerSaveFile(cartella + c.scelto);
    int risposta = -1;
    ASSERT_EQ(Init_Dispositivo(ambiente(), 60, risposta,
                               {QStringLiteral("Tab_Orari.txt"), QStringLiteral("Prova"), /*Solo_Testo=*/true}),
              0);
    EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Tab_Orari.txt"));
    EXPECT_EQ(stato().Nome_File_Stampa, cartella + c.scritto);
    Scrive_Riga_Dispositivo(ambiente(), c.separatore, QStringLiteral("-----------"));
    Scrive_Riga_Dispositivo(ambiente(), c.separatore, QStringLiteral("=== titolo ==="));
    Scrive_Riga_Dispositivo(ambiente(), c.separatore, QStringLiteral("\tA\tB\t"));
    EXPECT_TRUE(Chiudi_Disp_Stampa(ambiente(), c.separatore));
    EXPECT_EQ(leggiFile(cartella + c.scritto), QByteArray("-----------\r\n=== titolo ===\r\n\tA\tB\t\r\n"));
    EXPECT_FALSE(QFileInfo::exists(cartella + QStringLiteral("Tab_Orari.xlsx")));
    EXPECT_TRUE(host().messages().empty());
    QFile::remove(cartella + c.scritto);
  }
  // The next run of the device is an ordinary one again.
  EXPECT_FALSE(stato().Finestra.Solo_Testo);
}

}  // namespace
