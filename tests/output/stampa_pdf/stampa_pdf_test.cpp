/*
 * Prints through the built-in PDF printer and checks the resulting file with pdftotext, pdffonts
 * and pdfinfo. SetUp makes that printer current through the local ini; `apri` then answers the
 * save dialog and opens the device, the tests write lines and page breaks, and Chiudi_Disp_Stampa
 * completes the PDF, which can be read back only after that. `pagine` turns the file into lists of
 * lines per page, so text, order and page breaks are compared together. The parameterized suite
 * crosses orientation and line width, including lines too wide for the sheet.
 */
#include "gui/qt_printer.h"
#include "output/dispositivo.h"
#include "output/report_prova.h"
#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace output;

// The device on the real printer, its built-in PDF printer, checked with the PDF tools.
class StampaPdfTest : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    host().setPrinter(stampante);
    // The key names the built-in printer in full, so a queue called PDF on the machine running the
    // test is not taken for it.
    platform::ini::writeString(shell::File_Ini_Locale(ambiente()), QStringLiteral("STAMPANTE"),
                               QStringLiteral("Printer"), QStringLiteral("PDF,PDF,FILE"));
    QString descrizione;
    Imposta_Stampante(ambiente(), descrizione);
    EXPECT_EQ(descrizione, QStringLiteral("PDF su FILE"));
    dispositivo(ambiente()).Tipo_Dispositivo = Dispositivo_Stampante;
  }

  // Opens the printer, the save dialog answering `pdf`.
  void apri(const QString& pdf, int lunghezza) {
    host().answerSaveFile(pdf);
    int risposta = -1;
    ASSERT_EQ(
        Init_Dispositivo(ambiente(), lunghezza, risposta,
                         {QStringLiteral("Stampa_Prova_20250115.txt"), QStringLiteral("Stampa di prova")}),
        0);
    // The name proposed by the dialog is the one given to the device with .txt turned into .pdf.
    ASSERT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Prova_20250115.pdf"));
  }

  static QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << programma.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // The pages of the PDF as pdftotext lays them out, each line without its outer blanks.
  static QList<QStringList> pagine(const QString& pdf) {
    QStringList testi =
        esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // pdftotext ends a page with a form feed, so two pages split into three parts, the last one
    // empty. Just that one is removed; a blank page in the middle stays as an empty list and still
    // counts.
    if (!testi.isEmpty() && testi.last().trimmed().isEmpty()) testi.removeLast();
    QList<QStringList> risultato;
    for (const QString& testo : testi) {
      QStringList righe;
      for (const QString& riga : testo.split(QLatin1Char('\n')))
        if (!riga.trimmed().isEmpty()) righe << riga.trimmed();
      risultato << righe;
    }
    return risultato;
  }

  QString pdf() const { return prova.cartella() + QStringLiteral("/Stampa_Prova.pdf"); }

  gui::QtPrinter stampante;
};

TEST_F(StampaPdfTest, TheReportPrintsOnTwoPagesInAFixedPitchFontAndThePdfIsOpened) {
  apri(pdf(), 60);
  prova::scriviReport(ambiente(), QStringLiteral("|"), true);
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));
  EXPECT_TRUE(host().messages().empty());
  // Closing the PDF printer also opens the finished document, at the path the dialog answered.
  EXPECT_EQ(host().documentsOpened(), QStringList{pdf()});

  const QList<QStringList> testo = pagine(pdf());
  ASSERT_EQ(testo.size(), 2);
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(testo.at(p - 1), prova::righePagina(p, QStringLiteral("|"), true));
  // A subset font is listed with a prefix before its name, so the name is searched for and not
  // compared whole.
  const QString font = esegui(QStringLiteral("pdffonts"), {pdf()});
  EXPECT_TRUE(font.contains(QStringLiteral("LiberationMono"))) << font.toStdString();
}

TEST_F(StampaPdfTest, SixtySixLinesOf132ColumnsFitAPortraitPage) {
  apri(pdf(), 132);
  QStringList attese;
  for (int i = 1; i <= 66; ++i) {
    QString riga = QStringLiteral("%1|").arg(i, 3, 10, QLatin1Char('0'));
    while (riga.size() < 132) riga += QString::number(riga.size() % 10);
    riga[131] = QLatin1Char('#');
    attese << riga;
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), riga);
  }
  // The break comes right after the 66th line. Had the page held fewer, the lines would have
  // spilled over and the two-page count below would fail.
  Nuova_Pagina_Dispositivo(ambiente());
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("ultima"));
  Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|"));

  const QList<QStringList> testo = pagine(pdf());
  ASSERT_EQ(testo.size(), 2);
  EXPECT_EQ(testo.at(0), attese);
  EXPECT_EQ(testo.at(1), QStringList{QStringLiteral("ultima")});
}

// On the PDF printer the widest line comes out whole in the orientation chosen, read back from the
// PDF; where not even 5 points let it fit, the person was told how much is left out.
struct CasoPdf {
  const char* nome;
  // "1" is portrait and "2" landscape, as the device's Orientamento stores them.
  const char* orientamento;
  int larghezza;
  // Characters of the widest line that the sheet cannot hold; 0 when it fits whole.
  int esclusi;
};

class LarghezzaPdf : public StampaPdfTest, public ::testing::WithParamInterface<CasoPdf> {};

TEST_P(LarghezzaPdf, TheWidestLineReadsBackWhole) {
  const CasoPdf& c = GetParam();
  // Set before the opening, where the width is compared with the orientation.
  dispositivo(ambiente()).Orientamento = QString::fromLatin1(c.orientamento);
  // The question comes when width and orientation disagree: portrait above 132 columns, or
  // landscape up to 132. Verticale198 compares true with true and Orizzontale132 false with false,
  // so both are asked; Orizzontale260 is not. No keeps the orientation of the case.
  if ((c.orientamento[0] == '1') == (c.larghezza > 132))
    host().answerMessage(platform::mb::No, QStringLiteral("Vuoi Stampare su foglio con orientamento"));
  apri(pdf(), c.larghezza);
  const QString lunga = prova::lineaNumerata(c.larghezza);
  // A page of the orientation: 66 lines on a portrait sheet, fewer on a landscape one.
  const int righe = c.orientamento[0] == '1' ? 66 : 40;
  QStringList prima;
  for (int i = 1; i <= righe; ++i) {
    const QString riga = i == 33 ? lunga : QStringLiteral("riga %1").arg(i);
    prima << riga;
    Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), riga);
  }
  Nuova_Pagina_Dispositivo(ambiente());
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("ultima"));
  // Set just before the close, which is where the loss is announced; Yes prints all the same, so
  // the close still returns true.
  if (c.esclusi > 0)
    host().answerMessage(platform::mb::Yes,
                         QStringLiteral("Gli ultimi %1 caratteri di quelle righe").arg(c.esclusi));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));

  const QList<QStringList> testo = pagine(pdf());
  ASSERT_EQ(testo.size(), 2);
  ASSERT_EQ(testo.at(0).size(), righe);
  // Index 32 is the 33rd line, the wide one, which is checked apart.
  for (int i = 0; i < righe; ++i)
    if (i != 32) {
      EXPECT_EQ(testo.at(0).at(i), prima.at(i));
    }
  // Both portrait cases that lose characters keep 185 of them: 198 - 13 and 260 - 75. What follows
  // the 185th in the extracted text is left open, hence the prefix comparison.
  if (c.esclusi == 0)
    EXPECT_EQ(testo.at(0).at(32), lunga);
  else
    EXPECT_TRUE(testo.at(0).at(32).startsWith(lunga.left(c.larghezza - c.esclusi)))
        << testo.at(0).at(32).toStdString();
  EXPECT_EQ(testo.at(1), QStringList{QStringLiteral("ultima")});
}

// The last argument names the cases in the test report; gtest wants these names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casi, LarghezzaPdf,
    ::testing::Values(CasoPdf{"Verticale132", "1", 132, 0}, CasoPdf{"Verticale198", "1", 198, 13},
                      CasoPdf{"Verticale260", "1", 260, 75}, CasoPdf{"Orizzontale132", "2", 132, 0},
                      CasoPdf{"Orizzontale198", "2", 198, 0}, CasoPdf{"Orizzontale260", "2", 260, 0}),
    [](const ::testing::TestParamInfo<CasoPdf>& caso) { return std::string(caso.param.nome); });

// A run turned to landscape from its second page: the PDF's first sheet stays upright (595 x 842
// points), the ones after it lie across (842 x 595), and each page holds its own lines.
TEST_F(StampaPdfTest, TheTurnedPagesComeOutLandscape) {
  apri(pdf(), 132);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("verticale"));
  Nuova_Pagina_Dispositivo(ambiente());
  // Turned after the page break and before the next line, so the sheet already written keeps its
  // orientation. The later break needs no second turn.
  Gira_Orizzontale_Dispositivo(ambiente());
  EXPECT_EQ(dispositivo(ambiente()).Righe_Pagina, 48);
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("orizzontale 1"));
  Nuova_Pagina_Dispositivo(ambiente());
  Scrive_Riga_Dispositivo(ambiente(), QStringLiteral("|"), QStringLiteral("orizzontale 2"));
  ASSERT_TRUE(Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));

  const QList<QStringList> testo = pagine(pdf());
  ASSERT_EQ(testo.size(), 3);
  EXPECT_EQ(testo.at(0), QStringList{QStringLiteral("verticale")});
  EXPECT_EQ(testo.at(1), QStringList{QStringLiteral("orizzontale 1")});
  EXPECT_EQ(testo.at(2), QStringList{QStringLiteral("orizzontale 2")});
  // With a page range pdfinfo prints a size for each page; without one it would give a single size
  // and hide the mix of orientations.
  const QString info = esegui(QStringLiteral("pdfinfo"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf()});
  QStringList misure;
  // A line such as "Page 2 size: 842 x 595 pts (A4)" is cut to "842 x 595". The lines on rotation
  // begin with "Page" too but have no "size:".
  for (const QString& riga : info.split(QLatin1Char('\n')))
    if (riga.startsWith(QLatin1String("Page")) && riga.contains(QLatin1String("size:")))
      misure << riga.section(QLatin1String("size:"), 1).section(QLatin1String("pts"), 0, 0).simplified();
  EXPECT_EQ(misure, (QStringList{QStringLiteral("595 x 842"), QStringLiteral("842 x 595"),
                                 QStringLiteral("842 x 595")}))
      << info.toStdString();
  // The turn lasts for the run: after the close the printer is back to portrait for whatever
  // prints next.
  EXPECT_EQ(stampante.orientation(), platform::Orientation::Portrait);
}

}  // namespace
