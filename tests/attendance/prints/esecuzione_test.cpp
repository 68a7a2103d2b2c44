// The run of the attendance print window on the demo database: the monthly sheets to a text file
// and to the preview, the checks before the output opens, nobody selected, the confirmation asked
// for each employee.

#include "attendance/prints/qvorstfp.h"

#include "../finestre/prova_finestre.h"
#include "platform/text/codec.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

using attendance::prints::QVORSTFP;
namespace mb = platform::mb;

const QString Titolo_Foglio = QStringLiteral("  FOGLIO DI PRESENZA DEL MESE DI ");

class EsecuzioneStampaPresenze : public prova_presenze::ProvaFinestre {
 protected:
  QVORSTFP& apriStampa() {
    QVORSTFP& f = apri<QVORSTFP>();
    f.Mese_Sel.choose(9);  // October of the year in the window: the demo's staff is in service
    return f;
  }
  // The employees the sheets are for: ATA staff with a module assignment.
  int conAssegnazione() {
    return conta(
        QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip d WHERE d.fs_dip_doc_ata = 'A' AND EXISTS (SELECT 1 "
                       "FROM tb_peo_dipor o WHERE o.fs_dipor_dip = d.fs_dip_id)"));
  }
};

TEST_F(EsecuzioneStampaPresenze, IFogliDelMeseSuFileDiTesto) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(2).click());
  // A workbook's name becomes a text file: the sheets are never a workbook.
  host().answerSaveFile(fileUscita(QStringLiteral("fogli.xls")));
  // An employee whose assignment ended before October has no module in the month: no sheet for
  // him, and the module is told once in the run.
  host().answerMessage(mb::Ok, QStringLiteral("Il codice modulo orario <0> indicato non Esiste"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().saveDialogs().size(), 1u);
  EXPECT_TRUE(host().saveDialogs()[0].fileName.endsWith(QLatin1String("Stampa_Fogli_Presenza.txt")))
      << host().saveDialogs()[0].fileName.toStdString();
  EXPECT_EQ(host().messages().back().text, QStringLiteral("Elaborazione terminata"));
  EXPECT_FALSE(QFile::exists(fileUscita(QStringLiteral("fogli.xls"))));
  const QByteArray bytes = leggi(fileUscita(QStringLiteral("fogli.txt")));
  ASSERT_FALSE(bytes.isEmpty());

  // Every line ends with CR LF and the text is Windows-1252.
  const QList<QByteArray> linee = bytes.split('\n');
  EXPECT_TRUE(linee.last().isEmpty());
  for (qsizetype i = 0; i + 1 < linee.size(); ++i) ASSERT_TRUE(linee[i].endsWith('\r')) << i;
  const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
  if (!iconv.isEmpty()) {
    QProcess p;
    p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                    QStringLiteral("UTF-8"), fileUscita(QStringLiteral("fogli.txt"))});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0);
  }
  const QStringList righe = platform::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
  const int iniziati = int(righe.filter(Titolo_Foglio).size());
  const int fogli = int(righe.filter(QStringLiteral("PER PRESA VISIONE")).size());
  EXPECT_GT(fogli, 0);
  EXPECT_LE(iniziati, conAssegnazione());
  EXPECT_EQ(iniziati, fogli + 1);
  // The column titles and the day rows of every sheet.
  int giorni = 0;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (righe[i].startsWith(QLatin1String("  GIORNO  MOTIVO ASSENZA"))) {
      EXPECT_EQ(righe[i].size(), 132);
      EXPECT_EQ(righe[i + 1].size(), 127);
      EXPECT_TRUE(righe[i].contains(QLatin1String("SERVIZ.")));
    }
    if (righe[i].size() == 132 && righe[i].at(2) != QLatin1Char('*') &&
        righe[i].mid(5, 4).endsWith(QLatin1Char('.')))
      ++giorni;
  }
  EXPECT_EQ(giorni, fogli * 31);
  EXPECT_TRUE(righe[1].startsWith(Titolo_Foglio + QStringLiteral("OTTOBRE ")));
}

TEST_F(EsecuzioneStampaPresenze, IFogliInAnteprimaIniziaOgnunoSuUnaPagina) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, QStringLiteral("Il codice modulo orario <0> indicato non Esiste"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 1u) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  int pagine = 0;
  const QStringList righe = chiudiVideo(&pagine);
  const int fogli = int(righe.filter(Titolo_Foglio).size());
  EXPECT_GT(fogli, 1);
  // Each sheet (about 60 lines) starts a 66-record page of its own.
  for (qsizetype i = 0; i < righe.size(); ++i)
    if (righe[i].startsWith(Titolo_Foglio)) {
      EXPECT_EQ((i - 1) % 66, 0) << i;
    }
  EXPECT_GE(pagine, fogli);
}

TEST_F(EsecuzioneStampaPresenze, LApostrofoNelCognomeSiRifiutaPrimaDellUscita) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.Cod_In.focus());
  f.Cod_In.type(QStringLiteral("D'ANGELO"));
  ASSERT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Ok, QStringLiteral("caratte <'>"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().text, QVORSTFP::Testo_Apostrofo);
  EXPECT_TRUE(host().saveDialogs().empty());
  EXPECT_TRUE(f.Cod_In.hasFocus());
}

TEST_F(EsecuzioneStampaPresenze, NessunDipendenteSelezionato) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.Cod_In.focus());
  f.Cod_In.type(QStringLiteral("NESSUNO"));
  f.Cod_Fi.focus();
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList{QVORSTFP::Testo_Nessun_Elemento});
  EXPECT_EQ(host().beeps(), 1);
  // An empty preview is not shown.
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

TEST_F(EsecuzioneStampaPresenze, LaConfermaPerOgniDipendente) {
  QVORSTFP& f = apriStampa();
  ASSERT_TRUE(f.dstampa(1).click());
  f.Pilota.tick();
  host().answerMessage(mb::Yes, QStringLiteral(" soddisfa le selezioni impostate.  Vuoi Trattarlo ?"));
  host().answerMessage(mb::No, QStringLiteral("Il Dipendente "));
  host().answerMessage(mb::Cancel, QStringLiteral("Il Dipendente "));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_EQ(host().messages().size(), 3u);
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("Stampa Pilotata"));
  const QStringList righe = chiudiVideo();
  EXPECT_EQ(righe.filter(Titolo_Foglio).size(), 1);
}

}  // namespace
