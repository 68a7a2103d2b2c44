// The listing on the PDF printer, read back through pdftotext: two pages, the second after a page
// feed, with its own heading and sheet number.

#include "../prova_collegamenti.h"

#include "gui/qt_printer.h"
#include "support/oro_prova.h"
#include "support/stampante_pdf_prova.h"

#include <QProcess>

namespace prova_collegamenti {

class CollegamentiPdf : public ProvaCollegamenti {
 protected:
  void SetUp() override { support::usaStampantePdf(host(), ambiente(), stampante); }

  // The pages as pdftotext lays them out, each line without its outer blanks, empty lines left out.
  static QList<QStringList> pagine(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForStarted()) return {};
    EXPECT_TRUE(p.waitForFinished(60000));
    QStringList testi = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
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

  gui::QtPrinter stampante;
};

TEST_F(CollegamentiPdf, DuePagineSullaStampantePdf) {
  QVBISTBI& f = apri();
  ASSERT_TRUE(f.dstampa(0).click());
  imposta(f, QStringLiteral("2023"), QStringLiteral("0001"), QStringLiteral("R01"), QStringLiteral("2024"),
          QStringLiteral("0001"), QStringLiteral("R01"));
  const QString pdf = QDir(prova.cartella()).filePath(QStringLiteral("collegamenti.pdf"));
  host().answerSaveFile(pdf);
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  ASSERT_TRUE(f.CmdOk.click());
  QStringList testi;
  for (const auto& m : host().messages()) testi << m.text;
  EXPECT_TRUE(testi.contains(QStringLiteral("Sono Stati creati n.  64 nuovi collegamenti.")))
      << testi.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(testi.back(), QStringLiteral("Elaborazione terminata"));

  const QList<QStringList> p = pagine(pdf);
  if (p.isEmpty()) GTEST_SKIP() << "pdftotext not available";
  ASSERT_EQ(p.size(), 2);
  QByteArray testo;
  for (const QStringList& pagina : p) testo += pagina.join(QLatin1Char('\n')).toUtf8() + "\n\f\n";
  support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/collegamenti_ritenute"),
                             QStringLiteral("stampa_pdf.txt"), testo);
  EXPECT_TRUE(p[0][1].endsWith(QStringLiteral("Foglio n. 0001 ===")));
  EXPECT_TRUE(p[1][1].endsWith(QStringLiteral("Foglio n. 0002 ===")));
  // 56 links on the first sheet, 8 on the second.
  EXPECT_EQ(p[0].filter(QStringLiteral("|R01")).size(), 56);
  EXPECT_EQ(p[1].filter(QStringLiteral("|R01")).size(), 8);
}

}  // namespace prova_collegamenti
