// The revaluation listing on the PDF printer, read back with pdftotext: the sheets of a run that
// passes one page, the landscape lines whole, the totals and the closing line.

#include "prova_rivalutazione.h"

#include "gui/qt_printer.h"
#include "support/stampante_pdf_prova.h"

#include <QProcess>

namespace prova_rivalutazione {

class StampaRivalutazione : public ProvaRivalutazione {
 protected:
  void SetUp() override {
    ProvaRivalutazione::SetUp();
    support::usaStampantePdf(host(), ambiente(), stampante);
  }
  gui::QtPrinter stampante;
};

TEST_F(StampaRivalutazione, IlPdfHaLeDuePagineEITotali) {
  QVMARIIN& f = apriIstituto();
  scegli(f.Tp_sce, QStringLiteral("Tutti"));
  f.Inv_Sel(0).setListIndex(-1);
  ASSERT_TRUE(f.dstampa(0).value());
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  const QString pdf = prova.cartella() + QStringLiteral("/Rivaluta_Inventario.pdf");
  // Lines longer than 132 characters: the device asks about the landscape sheet.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.text.contains(QStringLiteral("orientamento")) ? mb::Yes : mb::Ok;
  });
  host().answerSaveFile(pdf);
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QString testo = QString::fromUtf8(p.readAllStandardOutput());
  // The sheets as pdftotext reads them, against the golden file (trailing blanks dropped).
  QStringList righe = testo.split(QLatin1Char('\n'));
  for (QString& r : righe)
    while (r.endsWith(QLatin1Char(' '))) r.chop(1);
  confrontaOro(QStringLiteral("stampa_pdf"), righe);
  const QString semplice = testo.simplified();
  for (const char* atteso :
       {"Foglio n. 0001", "Foglio n. 0002", "Lista Beni rivalutati Anno: Tutti", "TOTALI",
        "Data di Stampa:15/01/2025. I valori indicati sono sempre comprensivi di iva",
        "Data Inizio Conv.01/01/2008."})
    EXPECT_TRUE(semplice.contains(QString::fromLatin1(atteso))) << atteso;
  // A listing page runs longer than the landscape sheet: it goes on the next sheet, and no asset
  // line is lost.
  const int beni = righeRisultati();
  EXPECT_GE(testo.count(QLatin1Char('\f')), 3);
  for (int k = 1; k <= beni; ++k) EXPECT_TRUE(semplice.contains(QStringLiteral("| %1|").arg(k))) << k;
  EXPECT_TRUE(semplice.contains(QStringLiteral("| %1| |TOTALI").arg(beni)))
      << semplice.toStdString().substr(0, 400);
}

}  // namespace prova_rivalutazione
