// The month's DMA made from damaged copies of the fixture's log, the named damages first and then
// seeded ones: the generation never stops the program, and a log it refuses leaves the month's
// file and rows in VOVED as they were, and names the log and the line where the reading stopped.

#include "returns/dma/file_definitivo_dma.h"

#include "prova_file_dma.h"
#include "shell/messaggi.h"
#include "support/mutazioni.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

namespace mb = platform::mb;
using namespace prova_file_dma;
using returns::dma::Genera_File_Definitivo_DMA;
using returns::dma::Messaggio_DMA_Non_Generata;

class LogDanneggiato : public FileDma {
 protected:
  // The DMA folder without the log's own folder: the month's final file and anything left beside it.
  QMap<QString, QByteArray> cartellaDma() const {
    QMap<QString, QByteArray> file;
    QDirIterator it(Path_Files + QStringLiteral("DMA"), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      if (p.contains(QStringLiteral("/TMP/"))) continue;
      file.insert(p, leggi(p));
    }
    return file;
  }
};

TEST_F(LogDanneggiato, NessunMeseAMetaENessunArresto) {
  // Hundreds of months made and given up: the test's own database need not wait for the disk.
  QSqlQuery(ambiente().connessione().database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  logDelMese();
  const support::Mutatore mutatore(leggi(logFile()));
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.style & mb::YesNo ? int(mb::No) : int(mb::Ok);
  });
  apriElenco();
  support::Per_Ogni_Danno(mutatore, 200, [&](const support::Mutazione& m) {
    {
      QFile f(logFile());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(m.dati);
    }
    const auto primaFile = cartellaDma();
    const QByteArray primaVoved = copiaVoved(ambiente());
    const std::size_t da = host().messages().size();
    returns::dma::Contesto_DMA c = contesto();
    QString Z2;
    const bool fatto = Genera_File_Definitivo_DMA(c, Z2);

    QStringList testi;
    for (std::size_t i = da; i < host().messages().size(); ++i) testi << host().messages()[i].text;
    const QString tutti = testi.join(QStringLiteral("\n---\n"));
    EXPECT_FALSE(tutti.contains(QStringLiteral("Si è verificato il seguente errore"))) << tutti.toStdString();
    EXPECT_EQ(leggi(logFile()), m.dati) << "the log is only read";
    if (fatto) {
      EXPECT_TRUE(QFileInfo::exists(fileDma()));
      // Only a log of whole records of 10000 bytes, each ended by CR LF, makes a month.
      EXPECT_EQ(m.dati.size() % 10000, 0);
      for (qsizetype i = 9998; i < m.dati.size(); i += 10000) EXPECT_EQ(m.dati.mid(i, 2), "\r\n") << i;
    } else {
      EXPECT_EQ(cartellaDma(), primaFile) << tutti.toStdString();
      EXPECT_EQ(copiaVoved(ambiente()), primaVoved) << tutti.toStdString();
      // The log is named, and the line where the reading stopped when it was read.
      ASSERT_FALSE(testi.isEmpty());
      EXPECT_TRUE(tutti.contains(QStringLiteral("DMA_03_2012.LOG"))) << tutti.toStdString();
      if (testi.last() == Messaggio_DMA_Non_Generata) {
        EXPECT_TRUE(tutti.contains(QRegularExpression(QStringLiteral("DMA_03_2012\\.LOG> .*riga < *\\d+>"))))
            << tutti.toStdString();
      }
    }
  });
}

// Amounts the month's totals are made of that are no numbers, and a last record without its CR LF:
// the log is refused with its name and the line, before any file or row of the month is written.
TEST_F(LogDanneggiato, UnImportoDanneggiatoOUnUltimoRecordTroncatoNonFannoIlMese) {
  logDelMese();
  const QByteArray sano = leggi(logFile());
  ASSERT_TRUE(sano.contains(','));
  // A digit of the first pension taxable amount (field 032 of quadro E0) made a letter.
  const qsizetype imponibile = sano.indexOf("E0001032");
  ASSERT_GT(imponibile, 0);
  QByteArray cambiato = sano;
  cambiato[imponibile + 8 + 15 - 3] = 'O';
  const struct {
    const char* caso;
    QByteArray dati;
    int riga;
  } casi[] = {
      {"ogni \",\" fatta \";\"", QByteArray(sano).replace(',', ';'), 1},
      {"ogni \",\" fatta TAB", QByteArray(sano).replace(',', '\t'), 1},
      {"una cifra fatta lettera", cambiato, int(imponibile / 10000) + 1},
      {"senza l'ultimo CR LF", sano.chopped(2), int(sano.size() / 10000)},
  };
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    return m.style & mb::YesNo ? int(mb::No) : int(mb::Ok);
  });
  apriElenco();
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    {
      QFile f(logFile());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.dati);
    }
    const auto primaFile = cartellaDma();
    const QByteArray primaVoved = copiaVoved(ambiente());
    const std::size_t da = host().messages().size();
    returns::dma::Contesto_DMA ctx = contesto();
    QString Z2;
    EXPECT_FALSE(Genera_File_Definitivo_DMA(ctx, Z2));
    QStringList testi;
    for (std::size_t i = da; i < host().messages().size(); ++i) testi << host().messages()[i].text;
    ASSERT_EQ(testi.size(), 2) << testi.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral("Il file <")) &&
                testi[0].contains(QStringLiteral("DMA_03_2012.LOG")))
        << testi[0].toStdString();
    EXPECT_TRUE(testi[0].contains(QStringLiteral("> è danneggiato: la riga <") + shell::Str(c.riga) +
                                  QLatin1Char('>')))
        << testi[0].toStdString();
    EXPECT_EQ(testi[1], Messaggio_DMA_Non_Generata);
    EXPECT_FALSE(QFileInfo::exists(fileDma()));
    EXPECT_EQ(cartellaDma(), primaFile);
    EXPECT_EQ(copiaVoved(ambiente()), primaVoved);
  }
}

}  // namespace
