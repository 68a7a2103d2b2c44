// A row's records stored in the month's real log: one record per quadro under its key, and an
// employee id that the key cannot hold stopping the row with its message.

#include "returns/dma/log_dma.h"
#include "returns/dma/scrivi_record.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

returns::dma::Unita_Record_DMA Unita(returns::dma::Log_DMA& log) {
  returns::dma::Unita_Record_DMA u;
  u.Quadro_E0 = [](returns::dma::Stato_Quadri& q, int Nr, int, const QString&, double,
                   returns::dma::Importi_Riga&, returns::dma::Importi_Riga&, double, QString& Rdma) {
    // One field of 24 characters: quadro, three-digit row number, 001, then 1,00 padded on the
    // left to 16. The first row of an E0 gives E0001001, twelve blanks and 1,00.
    Rdma += q.Tq + QStringLiteral("%1").arg(Nr, 3, 10, QLatin1Char('0')) + QStringLiteral("001") +
            QStringLiteral("%1").arg(QStringLiteral("1,00"), 16);
  };
  u.Quadro_E1 = [](returns::dma::Stato_Quadri&, int, int, const QString&, returns::dma::Importi_Riga&,
                   returns::dma::Importi_Riga&, double, QString&) {};
  // Each period adds 10 days and 360 in Ore; the days written in its text are not looked at.
  u.Calcola_Tot_Ore = [](QString&, int& Det, int& gg, double& Ore, double) {
    ++Det;
    gg += 10;
    Ore += 360;
  };
  u.Scrivi_Log = returns::dma::Scrivi_Su_Log(log);
  u.Retribuzione_Teorica = [](const returns::dma::Riga_Scansione&) { return 0.0; };
  return u;
}

returns::dma::Riga_Scansione Riga(const char* id) {
  returns::dma::Riga_Scansione r;
  r.riga.Dipendente = QString::fromLatin1(id);
  r.riga.Anno = QStringLiteral("2011");
  r.riga.Mese = QStringLiteral("03");
  r.riga.Struttura = QStringLiteral("0045");
  r.Etichetta = QStringLiteral("ROSSI MARIO");
  r.Pro[2] = 1000;
  return r;
}

// Det_sn at 1 makes the month's period come from Serv[0]. The February period in Mese_Pr is what
// gives the second record, the V1.
returns::dma::Stato_Riga_DMA Periodi() {
  returns::dma::Stato_Riga_DMA s;
  s.Det_sn = 1;
  s.Serv[0] = QStringLiteral("01/03/201120/03/20112000036000360001N04");
  s.Mese_Pr = QStringLiteral("21/02/201128/02/20110800036000360001N04");
  return s;
}

// The log is a sequence of 10000-byte records that begin with a 14-character key. A file of 25000
// bytes would give two keys and then fail the remainder check, as 5000 bytes are left over.
QStringList Chiavi(const QString& file) {
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray tutto = f.readAll();
  QStringList chiavi;
  for (qsizetype i = 0; i + 10000 <= tutto.size(); i += 10000)
    chiavi << QString::fromLatin1(tutto.mid(i, 14));
  EXPECT_EQ(tutto.size() % 10000, 0);
  return chiavi;
}

TEST(LogDellaScansione, MesePrecedenteDaUnRecordE0EUnoV1) {
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("DMA_03_2011.LOG"));
  support::ScriptedHost host;
  returns::dma::Log_DMA log(host, QStringLiteral("Denunce Mensili"), file, {});
  auto u = Unita(log);
  returns::dma::Stato_Quadri q;
  int PrRiga = 0;
  for (int volta = 0; volta < 2; ++volta) {  // the same row twice: each key keeps one record
    // Row and periods are made anew each time, because the scan changes them: Mese_Pr, for one, is
    // emptied once its V1 is written.
    auto r = Riga("001234");
    auto s = Periodi();
    ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host, {}, u, q, r, s, PrRiga));
  }
  const QStringList chiavi = Chiavi(file);
  ASSERT_EQ(chiavi.size(), 2);
  // The key takes five characters of the id, so 001234 loses its leading zero; two filler
  // characters, the structure and the quadro complete the 14.
  EXPECT_EQ(chiavi[0], QStringLiteral("01234__0045_E0"));
  // The V1 key is checked in pieces, leaving the two characters between id and structure open.
  EXPECT_TRUE(chiavi[1].startsWith(QStringLiteral("01234")));
  EXPECT_EQ(chiavi[1].mid(7, 4), QStringLiteral("0045"));
  EXPECT_TRUE(chiavi[1].endsWith(QStringLiteral("_V1")));
  EXPECT_TRUE(host.messages().empty());
}

// 100123 has no leading zero to drop, so it does not fit the five characters of the key: a
// critical message appears and the row stops at its first record.
TEST(LogDellaScansione, CodiceTroppoLungoFermaLaRiga) {
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("DMA_03_2011.LOG"));
  support::ScriptedHost host;
  host.answerMessage(platform::mb::Ok, QStringLiteral("<100123>"));
  returns::dma::Log_DMA log(host, QStringLiteral("Denunce Mensili"), file, {});
  auto u = Unita(log);
  returns::dma::Stato_Quadri q;
  int PrRiga = 0;
  auto r = Riga("100123");
  auto s = Periodi();
  EXPECT_FALSE(returns::dma::Scrivi_Record_DMA(host, {}, u, q, r, s, PrRiga));
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].style, platform::mb::Critical);
  EXPECT_EQ(PrRiga, 0);  // the earlier month's quadro is not reached
  // The existence check must come first, since Chiavi itself reports a failure when the file
  // cannot be opened.
  EXPECT_TRUE(!QFile::exists(file) || Chiavi(file).isEmpty());
}

}  // namespace
