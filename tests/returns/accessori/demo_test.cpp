// The return on the demo database with its accessory-pay liquidations: the month before the demo's
// day and the whole year before as past periods, each file well formed and holding the demo's cases.

#include "prova_dma.h"

#include <QProcess>
#include <QRegularExpression>

namespace prova_dma {

namespace {

voved::OpzioniDemo conCompensiAccessori() {
  voved::OpzioniDemo o;
  o.denunceMensili = true;
  o.compensiAccessori = true;
  return o;
}

// No XML declaration, CR LF line ends, printable ASCII or TAB only, and xmllint finds it well formed.
void benFormato(const QString& nome, const QByteArray& byte) {
  ASSERT_FALSE(byte.isEmpty());
  EXPECT_FALSE(byte.startsWith("<?xml"));
  EXPECT_TRUE(byte.startsWith("<DenunceMensili>\r\n"));
  EXPECT_TRUE(byte.endsWith("</DenunceMensili>\r\n"));
  for (qsizetype i = 0; i < byte.size(); ++i) {
    const char c = byte[i];
    if (c == '\n') {
      ASSERT_TRUE(i > 0 && byte[i - 1] == '\r') << i;
    } else if (c != '\r') {
      ASSERT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f)) << int(static_cast<unsigned char>(c)) << " at " << i;
    }
  }
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), nome});
  if (!p.waitForStarted()) return;
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The employee blocks of the file, by the fiscal code they hold.
QMap<QString, QString> blocchi(const QString& testo) {
  QMap<QString, QString> b;
  const QRegularExpression blocco(QStringLiteral("<D0_DenunciaIndividuale>(.*?)</D0_DenunciaIndividuale>"),
                                  QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression cf(QStringLiteral("[A-Z]{6}[0-9]{2}[A-Z][0-9]{2}[A-Z][0-9]{3}[A-Z]"));
  for (auto m = blocco.globalMatch(testo); m.hasNext();) {
    const QString interno = m.next().captured(1);
    b.insert(cf.match(interno).captured(0), interno);
  }
  return b;
}

}  // namespace

class DemoCompensiAccessori : public ProvaDma {
 protected:
  DemoCompensiAccessori() : ProvaDma(conCompensiAccessori()) {}

  // The demo's day (15/01/2025): the return of December 2024, the past year 2023; the parameters
  // of both years leave structure 4103 out of the return, as the program's demo writes them.
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    annoArea(2024);
    const QString programma = shell::Leggi_Path_Programma(ambiente());
    QDir().mkpath(programma);
    QFile::copy(QStringLiteral(BRONDAL_BUILD_DATA_DIR "/Elementi.txt"), programma + QStringLiteral("Elementi.txt"));
    impostaGiorno(QDate(2025, 1, 15));
    QDir().mkpath(ambiente().percorsi().toNative(QStringLiteral("C:\\")));
    scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"), QStringLiteral("01234567897"));
    for (const int anno : {2023, 2024}) {
      // Head of institute and sender among the demo's staff, as the program's demo writes them.
      scriviParametri(anno, QStringLiteral("0001      0001      0002      0002      "));
      scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Strutture_Su_V1,
             QString(80, QLatin1Char('0')) + QStringLiteral("4103"));
    }
  }

  // The fiscal code of the demo's employee stored as `id`.
  QString codiceFiscale(const QString& id) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id});
    return rs.eof() ? QString() : rs.text(QStringLiteral("fs_dip_cod_fisc"));
  }
};

TEST_F(DemoCompensiAccessori, IlMesePrimaDelGiornoDellaDemo) {
  // The rows as the demo stores them: zero-padded codes of the staff, short ones in the summaries,
  // the INPDAP code between blanks.
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT fs_dip_cogn FROM tb_cnl_dip WHERE fs_dip_id IN ('004141', '004142') ORDER BY fs_dip_id"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fs_dip_cogn")), QStringLiteral("D'AMICO"));
  rs.moveNext();
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fs_dip_cogn")), QStringLiteral("CANTÙ"));
  rs = ambiente().connessione().query(
      QStringLiteral("SELECT fs_pist_inpdap FROM tb_sti_par_ist WHERE fs_pist_user_id = '0001'"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fs_pist_inpdap")), QStringLiteral(" 812450 "));

  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Mese_Sel.choose(11));
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_12_2024.xml"));
  const QByteArray byte = leggiByte(nome);
  benFormato(nome, byte);
  const QString testo = QString::fromLatin1(byte);
  // The INPDAP code between blanks passed the run's checks: the file is there.
  const QMap<QString, QString> b = blocchi(testo);
  // Code of the qualification by appointment type: K6 of R01 (the second of the two structures of
  // the month, one period), K1 of N01 (codes 1 and 10), K4 of N02 (credit fund only), K9 of N08.
  const struct {
    const char* id;
    const char* codice;
  } casi[] = {{"004141", "016135"}, {"004142", "011617"}, {"004143", "014152"}, {"004144", "0D0158"}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.id);
    const QString cf = codiceFiscale(QString::fromLatin1(caso.id));
    ASSERT_TRUE(b.contains(cf)) << cf.toStdString();
    EXPECT_EQ(b[cf].count(QStringLiteral("<E0_PeriodoNelMese>")), 1);
    EXPECT_TRUE(b[cf].contains(QString::fromLatin1(caso.codice)));
  }
  // The surnames in plain ASCII.
  EXPECT_TRUE(testo.contains(QStringLiteral("<Cognome>CANTU&apos;</Cognome>")));
  EXPECT_TRUE(testo.contains(QStringLiteral("<Cognome>D&apos;AMICO</Cognome>")));
  EXPECT_FALSE(b[codiceFiscale(QStringLiteral("004143"))].contains(QStringLiteral("<GestPensionistica>")));
  EXPECT_TRUE(b[codiceFiscale(QStringLiteral("004143"))].contains(QStringLiteral("<GestCredito>")));
}

TEST_F(DemoCompensiAccessori, LAnnoPrimaComePeriodiPregressi) {
  QVST_DMA& f = apri();
  ASSERT_TRUE(f.Mese_Sel.choose(11));
  ASSERT_TRUE(f.Dma_Pregresse.click());
  ASSERT_TRUE(f.Tp_Var(2).click());
  f.Anno_Pre.setText(QStringLiteral("2023"));
  ASSERT_TRUE(f.Mese_Pre.choose(12));
  ASSERT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("le retribuzioni 2023> sulla DMA del mese di <DICEMBRE 2024>"));
  host().answerMessage(mb::Ok, kTermina);
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QString nome = fileXml(QStringLiteral("UniEmensInd_CA_12_2024_2023.xml"));
  const QByteArray byte = leggiByte(nome);
  benFormato(nome, byte);
  const QString testo = QString::fromLatin1(byte);
  EXPECT_TRUE(testo.contains(QStringLiteral("<ListaPosPA TipoListaPosPA=\"1\">")));
  const QMap<QString, QString> b = blocchi(testo);
  const auto periodi = [&](const char* id) {
    return b.value(codiceFiscale(QString::fromLatin1(id))).count(QStringLiteral("<V1_PeriodoPrecedente"));
  };
  // One employee in two months; one in one month with two structures that cancel out; one in two
  // months, the third (September, structure 4103 alone) left out by the parameters.
  EXPECT_EQ(periodi("004141"), 2);
  EXPECT_EQ(periodi("004142"), 1);
  EXPECT_EQ(periodi("004143"), 1);
  EXPECT_EQ(periodi("004144"), 2);
}

}  // namespace prova_dma
