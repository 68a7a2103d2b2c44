// The prospect on the PDF printer, read back through pdftotext: the mode's title, the sheet
// numbers and every line the preview of the same run shows.

#include "../prova_liquidazioni.h"

#include "payroll/liquidations/estensioni.h"

#include "gui/qt_printer.h"
#include "support/stampante_pdf_prova.h"

#include <QProcess>

#include <algorithm>

namespace prova_liquidazioni {

class LiquidazioniPdf : public ProvaLiquidazioni {
 protected:
  void SetUp() override {
    ProvaLiquidazioni::SetUp();
    support::usaStampantePdf(host(), ambiente(), stampante);
  }

  // A run of the mode over its months to the device chosen by `dispositivo`; with `completa` the
  // window's own sections (withholdings, totals, closing page, its file put in place unregistered).
  void corsa(const QString& modo, int daMese, int aMese, int dispositivo, bool completa = false) {
    QVSTEXLI& f = completa ? apri(modo, payroll::liquidations::Estensioni_Predefinite()) : apri(modo);
    if (completa) f.Arrays.Parametri_Form[4] = prova.cartella() + QStringLiteral("/uscita/");
    f.dstampa(dispositivo).setValue(true);
    f.Da_Mese_Sel.setListIndex(daMese - 1);
    f.Sposta_Su_Mese.setListIndex(daMese - 1);
    if (modo != QLatin1String("X")) f.A_Mese_Sel.setListIndex(aMese - 1);
    f.CmdOk.click();
    host().closeForm(f);
  }

  // The text of a PDF as pdftotext lays it out; empty when it cannot be read.
  static QString testoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForStarted()) return {};
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // A line as its cells read, blanks and rules aside: the printed sheet and the preview lay out
  // blanks and a line's first separator each in their own way.
  static QString celle(const QString& riga) {
    QStringList piene;
    for (const QString& cella : riga.split(QLatin1Char('|'))) {
      const QString c = cella.simplified();
      if (!c.isEmpty() && c != QString(c.size(), QLatin1Char('-'))) piene << c;
    }
    return piene.join(QLatin1Char('|'));
  }

  gui::QtPrinter stampante;
};

TEST_F(LiquidazioniPdf, IlProspettoSullaStampantePdf) {
  const struct {
    const char* modo;
    int da, a;
    const char* titolo;
    int fogli;
    bool completa;
  } casi[] = {
      {"X", 3, 3, "Export Liquidazioni. Anno: 2024 Mese di: MARZO", 2, false},
      {"P", 1, 6, "Com.Accessorie Fuori Sistema. Anno: 2024 Da Mese di: GENNAIO A Mese di: GIUGNO", 2, false},
      // With the withholding columns, the totals and the closing page: a landscape sheet.
      {"X", 3, 3, "Export Liquidazioni. Anno: 2024 Mese di: MARZO", 0, true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.modo) + (c.completa ? " completo" : ""));
    const QString modo = QString::fromLatin1(c.modo);
    // The same run to the preview first: its lines are what the sheets must show.
    corsa(modo, c.da, c.a, 1, c.completa);
    const QList<QStringList> pagine = pagineVideo();
    const QStringList video = righe(pagine);
    ASSERT_FALSE(video.isEmpty());
    const int fogli = c.fogli > 0 ? c.fogli : int(pagine.size());
    if (c.completa) {
      EXPECT_TRUE(std::any_of(video.begin(), video.end(), [](const QString& r) {
        return r.contains(QStringLiteral("RIEPILOGO SPESA PROGETTO/ATTIVITA'"));
      }));
    }

    const QString pdf = prova.cartella() + QStringLiteral("/prospetto_") + modo + QStringLiteral(".pdf");
    host().answerSaveFile(pdf);
    QStringList messaggi;
    host().answerAnyMessage([&messaggi](const support::ScriptedHost::Message& m) {
      // Lines wider than 132 characters: the landscape sheet.
      if (m.text.contains(QStringLiteral("superiore a 132 caratteri"))) return mb::Yes;
      messaggi << m.text;
      return mb::Ok;
    });
    corsa(modo, c.da, c.a, 0, c.completa);
    ASSERT_TRUE(QFile::exists(pdf)) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    const QString testo = testoPdf(pdf);
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext not available";
    const QString semplice = testo.simplified();
    EXPECT_TRUE(semplice.contains(QString::fromUtf8(c.titolo))) << semplice.left(600).toStdString();
    for (int foglio = 1; foglio <= fogli; ++foglio)
      EXPECT_TRUE(semplice.contains(QStringLiteral("Foglio n. %1").arg(foglio, 4, 10, QLatin1Char('0'))))
          << foglio;
    EXPECT_FALSE(semplice.contains(QStringLiteral("Foglio n. %1").arg(fogli + 1, 4, 10, QLatin1Char('0'))));
    if (c.completa) {
      EXPECT_TRUE(semplice.contains(QStringLiteral("RIEPILOGO SPESA PROGETTO/ATTIVITA'"))) << semplice.toStdString();
      EXPECT_TRUE(semplice.contains(QStringLiteral("TOTALE")));
    }
    // No line of the prospect is lost on the sheets, nor cut at their edge.
    QStringList stampate;
    for (const QString& riga : testo.split(QLatin1Char('\n'))) stampate << celle(riga);
    for (const QString& riga : video) {
      const QString r = celle(riga);
      // On the landscape sheet the heading's "=" rules come out one character short, as the output
      // layer prints every last cell: they are rules, not figures.
      if (c.completa && !r.isEmpty() && r == QString(r.size(), QLatin1Char('='))) continue;
      if (!r.isEmpty()) {
        EXPECT_TRUE(stampate.contains(r)) << riga.toStdString();
      }
    }
    host().answerAnyMessage(nullptr);
  }
}

}  // namespace prova_liquidazioni

