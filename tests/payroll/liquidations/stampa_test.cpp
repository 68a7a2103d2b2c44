#include "prova_liquidazioni.h"

#include "platform/text/textfile.h"
#include "support/cartella_openpyxl.h"

#include <QProcess>
#include <QRegularExpression>

namespace prova_liquidazioni {

class StampaLiquidazioni : public ProvaLiquidazioni {
 protected:
  // A run of the mode to the preview with the window's own hooks left empty.
  QList<QStringList> anteprima(const QString& modo, int daMese, int aMese) {
    QVSTEXLI& f = apri(modo);
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(daMese - 1);
    f.Sposta_Su_Mese.setListIndex(daMese - 1);
    if (modo != QLatin1String("X")) f.A_Mese_Sel.setListIndex(aMese - 1);
    f.CmdOk.click();
    return pagineVideo();
  }
};

// The prospect of one month in mode "X" and of January to June in mode "P", on the preview.
TEST_F(StampaLiquidazioni, AnteprimaDeiModiXeP) {
  const struct {
    const char* modo;
    int da, a;
    int pagine;
    const char* oro;
    const char* titolo;
  } casi[] = {
      {"X", 3, 3, 1, "prospetto_x_marzo.txt", "Export Liquidazioni. Anno: 2024 Mese di: MARZO"},
      {"P", 1, 6, 2, "prospetto_p_gennaio_giugno.txt",
       "Com.Accessorie Fuori Sistema. Anno: 2024 Da Mese di: GENNAIO A Mese di: GIUGNO Escluso le competenze "
       "fondamentali"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.modo);
    const QList<QStringList> pagine = anteprima(QString::fromLatin1(c.modo), c.da, c.a);
    EXPECT_TRUE(host().messages().empty())
        << (host().messages().empty() ? "" : host().messages().back().text.toStdString());
    ASSERT_GE(pagine.size(), c.pagine);
    // Every page but the last is 66 records long; every record is 132 characters.
    for (qsizetype p = 0; p < pagine.size(); ++p) {
      if (p + 1 < pagine.size()) {
        EXPECT_EQ(pagine.at(p).size(), 66);
      }
      EXPECT_LE(pagine.at(p).size(), 66);
      for (const QString& record : pagine.at(p)) EXPECT_EQ(record.size(), 132);
    }
    EXPECT_TRUE(pagine.at(0).at(1).endsWith(QStringLiteral("Foglio n. 0001 ===")));
    if (pagine.size() > 1) {
      EXPECT_TRUE(pagine.at(1).at(1).endsWith(QStringLiteral("Foglio n. 0002 ===")));
    }
    // A title wider than the page begins in place of the third rule.
    EXPECT_TRUE(pagine.at(0).at(2).startsWith(QString::fromUtf8(c.titolo)) ||
                pagine.at(0).at(3).startsWith(QString::fromUtf8(c.titolo)));
    confrontaOro(QStringLiteral("anteprima"), QString::fromLatin1(c.oro), righe(pagine));
  }
}

// The "|" file of the same mode-"X" run: the titles once, no rule, no totals; every line holds the
// same number of separators but the compensation-type line, which joins three columns.
TEST_F(StampaLiquidazioni, FileConSeparatore) {
  QVSTEXLI& f = apri();
  f.dstampa(2).setValue(true);
  f.Sep_Campo.setText(QStringLiteral("124"));
  f.Sep_Campo.focus();
  f.Anno_Sel.focus();
  ASSERT_EQ(f.Br, QStringLiteral("|"));
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  const QString percorso = prova.cartella() + QStringLiteral("/prospetto.txt");
  host().answerSaveFile(percorso);
  f.CmdOk.click();
  EXPECT_TRUE(host().messages().empty());
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList linee =
      QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(linee.size(), 3);
  EXPECT_TRUE(linee.at(0).startsWith(QStringLiteral("Prog|Cognome e Nome")));
  const qsizetype campi = linee.at(0).count(QLatin1Char('|'));
  for (int i = 1; i < linee.size(); ++i) {
    const qsizetype n = linee.at(i).count(QLatin1Char('|'));
    EXPECT_TRUE(n == campi || (i % 2 == 0 && n == campi - 2)) << linee.at(i).toStdString();
    EXPECT_FALSE(linee.at(i).contains(QStringLiteral("---")));
    EXPECT_FALSE(linee.at(i).contains(QLatin1Char('=')));
  }
  confrontaOro(QStringLiteral("anteprima"), QStringLiteral("prospetto_x_marzo_file.txt"), linee);
}

// With TAB the file becomes a workbook whose sheet is well-formed XML.
TEST_F(StampaLiquidazioni, FileExcel) {
  QVSTEXLI& f = apri();
  f.dstampa(2).setValue(true);
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  const QString xlsx = prova.cartella() + QStringLiteral("/Stampa_Liquidazioni.xlsx");
  host().answerSaveFile(xlsx);
  f.CmdOk.click();
  ASSERT_TRUE(QFileInfo::exists(xlsx));
  QByteArray testi;
  for (const QString& parte :
       {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml")}) {
    SCOPED_TRACE(parte.toStdString());
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, parte});
    ASSERT_TRUE(unzip.waitForFinished());
    const QByteArray xml = unzip.readAllStandardOutput();
    ASSERT_FALSE(xml.isEmpty());
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    xmllint.write(xml);
    xmllint.closeWriteChannel();
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    testi += xml;
  }
  EXPECT_TRUE(testi.contains("Cognome e Nome"));
  EXPECT_FALSE(testi.contains("-----"));
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(xlsx, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
  }
}

// A selection that matches nothing: the message, and no recoding report.
TEST_F(StampaLiquidazioni, NienteDaStampare) {
  QVSTEXLI& f = apri();
  f.dstampa(1).setValue(true);
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  f.Cod_In.setText(QStringLiteral("ZZZZZ"));
  f.Lista_Liq_Sidi.setListIndex(1);
  f.Lista_Liq_FI.setListIndex(2);
  host().answerMessage(mb::Yes, QStringLiteral("verranno riportate su Sidi"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  f.CmdOk.click();
  pagineVideo();
  EXPECT_EQ(host().messages().size(), 2u);
}

// The piloted choice: No leaves a summary out, Cancel ends the run with what was taken.
TEST_F(StampaLiquidazioni, SceltaPilotata) {
  QVSTEXLI& f = apri();
  f.dstampa(1).setValue(true);
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  f.Cod_In.setText(QStringLiteral("RO"));
  f.Cod_Fi.setText(QStringLiteral("RO"));
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Pilota.setValue(1);
  host().answerMessage(mb::Yes, QStringLiteral(" Vuoi includerlo nel flusso XML ?"));
  host().answerMessage(mb::No, QStringLiteral("la liquidazione <"));
  host().answerMessage(mb::Cancel, QStringLiteral("del mese di <MARZO>"));
  f.CmdOk.click();
  const QStringList tutte = righe(pagineVideo());
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Estrazione Pilotata"));
  int prese = 0;
  for (const QString& r : tutte)
    if (QRegularExpression(QStringLiteral("^ +\\d+\\|")).match(r).hasMatch()) ++prese;
  EXPECT_EQ(prese, 1);
}

}  // namespace prova_liquidazioni
