/*
 * Checks the amounts and the file that a run in mode "P" writes: first the amount format and the
 * rule for a due block on their own, then a whole January to June run whose file is read back as
 * bytes. The two run tests differ in the vocabulary: one overwrites it with test tags before
 * opening the window, the other leaves it as installed. semestre() must come before
 * esegui_semestre(), because it sets the shared `uscita` from which the path of the file is built.
 */
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "prova_liquidazioni.h"

#include <QProcess>

namespace prova_liquidazioni {

using payroll::liquidations::Importo_Xml_Spt;

TEST(FileSptImporti, PositiviConDueDecimali) {
  const std::pair<double, const char*> casi[] = {{-350, "350.00"}, {0, "0.00"},   {1234.5, "1234.50"},
                                                 {0.5, "0.50"},    {-12, "12.00"}, {-0.0, "0.00"}};
  for (const auto& [importo, atteso] : casi) EXPECT_EQ(Importo_Xml_Spt(importo), QString::fromLatin1(atteso)) << importo;
}

TEST(FileSptImporti, BloccoDovuto) {
  payroll::liquidations::Stato_Run_Liquidazioni s;
  EXPECT_FALSE(payroll::liquidations::Blocco_Spt_Dovuto(s));
  // The gross amount and the amounts of positions 7 and 12 alone give no block.
  s.Importi_Spt[29] = 100;
  s.Importi_Spt[30] = 5;
  s.Importi_Spt[34] = 5;
  EXPECT_FALSE(payroll::liquidations::Blocco_Spt_Dovuto(s));
  // Negative taxable amounts outweighing the withholdings still give it.
  s.Importi_Spt[11] = -350;
  // -350 + 20 = -330, so a test for a sum above zero would lose this block.
  s.Importi_Spt[12] = 20;
  EXPECT_TRUE(payroll::liquidations::Blocco_Spt_Dovuto(s));
}

class FileSpt : public ProvaLiquidazioni {
 protected:
  // The ASSERT in here ends only this helper: the calling test goes on even when the file cannot
  // be opened.
  void vocabolarioProva() {
    QByteArray testo = "[TABELLA ELEMENTI PRE1996]\r\n001=?xml version=\"1.0\" encoding=\"ISO-8859-1\"?\r\n"
                       "002=Spt\r\n003=Dip\r\n004=CF\r\n";
    // Each tag repeats its key, 25 giving "025=S025", so a line of the output tells which entry it
    // came from.
    for (int k = 6; k <= 29; ++k) testo += QStringLiteral("%1=S%1\r\n").arg(k, 3, 10, QLatin1Char('0')).toLatin1();
    QFile file(fileElementi());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(testo);
  }

  // Mode "P" from January to June, files under `uscita`.
  QVSTEXLI& semestre() {
    QVSTEXLI& f = apri(QStringLiteral("P"), payroll::liquidations::Estensioni_Predefinite());
    uscita = prova.cartella() + QStringLiteral("/uscita/");
    // The final slash is needed: "XML/..." is joined to it as it stands.
    f.Arrays.Parametri_Form[4] = uscita;
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(0);
    f.A_Mese_Sel.setListIndex(5);
    f.Escludi_Stipendi.setValue(0);
    f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
    return f;
  }

  QByteArray esegui_semestre(QVSTEXLI& f) {
    // The answer is prepared before the click, since the run shows its message while click() is
    // still executing.
    host().answerMessage(mb::Ok, QStringLiteral("ESPORTAZIONE COMPLETATA.E' stato creato il file <"));
    f.CmdOk.click();
    pagineVideo();
    EXPECT_EQ(f.File_XML.text(), QStringLiteral("Pre2024-01-06.xml"));
    QFile file(uscita + QStringLiteral("XML/Pre2024-01-06.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QFile::exists(file.fileName() + QStringLiteral(".tmp")));
    return file.readAll();
  }

  QString uscita;
};

TEST_F(FileSpt, FileDelSemestre) {
  vocabolarioProva();
  QVSTEXLI& f = semestre();
  const QByteArray byte = esegui_semestre(f);
  ASSERT_FALSE(byte.isEmpty());
  // Equal counts mean that no line feed stands without its carriage return.
  EXPECT_EQ(byte.count("\n"), byte.count("\r\n"));
  const QStringList righe = QString::fromLatin1(byte).split(QStringLiteral("\r\n"));
  confrontaOro(QStringLiteral("spt"), QStringLiteral("Pre2024-01-06.xml"), righe);
  EXPECT_EQ(righe.value(1), QStringLiteral("<Spt>"));
  const qsizetype blocchi = righe.count(QStringLiteral("        <Dip>"));
  EXPECT_GT(blocchi, 0);
  // Each block: its opening, six values, nineteen amounts, its closing; slots 25 to 28 are 0.
  EXPECT_EQ(righe.size(), 2 + blocchi * 27 + 1 + 1);
  EXPECT_EQ(righe.count(QStringLiteral("                <S025>0.00</S025>")), blocchi);
  // filter() looks for a part of the line, so the indent does not matter here; count() above
  // compares whole lines, indent included.
  EXPECT_EQ(righe.filter(QStringLiteral("<S006>999</S006>")).size(), blocchi);
  // Amounts are written made positive.
  for (const QString& r : righe.filter(QStringLiteral("<S0"))) EXPECT_FALSE(r.contains(QLatin1Char('-'))) << r.toStdString();
}

// With the shipped vocabulary the file is well formed and holds 1 + 26 elements a block.
TEST_F(FileSpt, VocabolarioInstallato) {
  QVSTEXLI& f = semestre();
  const QByteArray byte = esegui_semestre(f);
  const QString percorso = uscita + QStringLiteral("XML/Pre2024-01-06.xml");
  QProcess lint;
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), percorso});
  // Without xmllint this returns false and the test fails instead of being skipped.
  ASSERT_TRUE(lint.waitForFinished(60000));
  EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
  const qsizetype blocchi = byte.count("<Dipendente>");
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("count(//*)"), percorso});
  ASSERT_TRUE(lint.waitForFinished(60000));
  // The root, then for each block its own element and 25 children: two blocks give 1 + 52 = 53.
  EXPECT_EQ(lint.readAllStandardOutput().trimmed().toLongLong(), 1 + 26 * blocchi);
  EXPECT_GT(blocchi, 0);
}

}  // namespace prova_liquidazioni
