// Workbooks are outside input, read by a process of their own: damaged copies of a fixed seed are
// refused with the file's name and the reason, and whatever the reader's process does (stops on a
// fault, takes all the memory it may, never ends, hands back what is not a sheet) the suite refuses
// the file and goes on.

#include "platform/errors/errore.h"
#include "platform/workbook/xls_reader.h"
#include "support/mutazioni.h"
#include "support/scrittura_xls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::workbook {
namespace {

// The seed of the damaged copies below: each number names a copy that once stopped the reading
// (a fault inside it, or hundreds of megabytes reserved for what the file claimed).
constexpr quint32 kSeme = 20241104;

QByteArray bytesDi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFixture = QStringLiteral(BRONDAL_TEST_DATA "/xls/fixture.xls");
const QString kIscritti = QStringLiteral(BRONDAL_TEST_DATA "/students/sidi/iscritti.xls");

class XlsProcesso : public ::testing::Test {
 protected:
  QString scrivi(const QByteArray& dati, const QString& nome = QStringLiteral("alunni.xls")) {
    const QString percorso = dir_.filePath(nome);
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dati);
    return percorso;
  }
  // The refusal's text; a copy that reads fails the test.
  QString rifiuto(const QString& percorso, const XlsReaderLimits& limiti = {}) {
    try {
      readXlsFirstSheetWithin(percorso, limiti);
    } catch (const Errore& e) {
      EXPECT_EQ(e.numero(), codici::FormatoFileNonValido);
      return e.descrizione();
    }
    ADD_FAILURE() << "read without error";
    return QString();
  }
  QString attesa(const QString& percorso, const char* perche) {
    return QStringLiteral("Il file <") + QDir::toNativeSeparators(percorso) +
           QStringLiteral("> non è un foglio Excel leggibile: ") + QString::fromUtf8(perche) +
           QLatin1Char('.');
  }
  QTemporaryDir dir_;
};

constexpr const char* kStruttura = "è danneggiato (la sua struttura non è valida)";
constexpr const char* kCelle = "dichiara più celle di quante il file ne possa contenere";

TEST_F(XlsProcesso, DamagedCopiesAreRefusedWithTheirReason) {
  const struct {
    const QString& sano;
    int numero;
    const char* perche;
  } casi[] = {{kFixture, 3990, kStruttura}, {kFixture, 6141, kStruttura}, {kFixture, 8101, kCelle},
              {kIscritti, 1513, kCelle},    {kIscritti, 4660, kCelle},    {kIscritti, 4807, kCelle},
              {kFixture, 2106, kStruttura}};
  for (const auto& c : casi) {
    const support::Mutazione m = support::Byte_Cambiati(bytesDi(c.sano), kSeme, c.numero);
    SCOPED_TRACE(m.descrizione.toStdString());
    const QString percorso = scrivi(m.dati);
    EXPECT_EQ(rifiuto(percorso).toStdString(), attesa(percorso, c.perche).toStdString());
  }
  // And sound workbooks are read after them.
  EXPECT_EQ(readXlsFirstSheet(kFixture).size(), 3);
}

// A sheet whose size says 16 million rows in a file of 5 kB: refused on the file's size before
// anything is reserved for it, so the same under far less memory than the claim would take.
TEST_F(XlsProcesso, ASheetThatClaimsMoreCellsThanTheFileHoldsIsRefusedBeforeAnythingIsReserved) {
  QByteArray dati = bytesDi(kFixture);
  // The sheet's DIMENSION record (type 0x0200, 14 bytes): its last row + 1 is the second 32-bit field.
  const qsizetype dimensione = dati.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
  ASSERT_GT(dimensione, 0);
  dati[dimensione + 4 + 4 + 2] = char(0xFF);
  const QString percorso = scrivi(dati);
  EXPECT_EQ(rifiuto(percorso).toStdString(), attesa(percorso, kCelle).toStdString());
  XlsReaderLimits stretti;
  stretti.memoryBytes = 64ull * 1024 * 1024;
  EXPECT_EQ(rifiuto(percorso, stretti).toStdString(), attesa(percorso, kCelle).toStdString());
}

// A sound workbook that needs more memory than the reader's process is given: its own refusal, not
// a fault.
TEST_F(XlsProcesso, AWorkbookThatNeedsMoreMemoryThanTheReaderMayTakeIsRefused) {
  const QString percorso = dir_.filePath(QStringLiteral("grande.xls"));
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), 12'000, [](int riga) {
    QStringList celle;
    for (int c = 0; c < 20; ++c) celle << QStringLiteral("R%1C%2 ALUNNO DI PROVA").arg(riga).arg(c);
    return celle;
  }));
  XlsReaderLimits stretti;
  stretti.memoryBytes = 16ull * 1024 * 1024;
  EXPECT_EQ(rifiuto(percorso, stretti).toStdString(),
            attesa(percorso, "la lettura richiede più memoria di quella concessa").toStdString());
  // Under the usual limits it reads.
  const QList<Row> righe = readXlsFirstSheet(percorso);
  ASSERT_EQ(righe.size(), 12'000);
  EXPECT_EQ(righe.last().last().toText(), QStringLiteral("R11999C19 ALUNNO DI PROVA"));
}

TEST_F(XlsProcesso, WhateverTheReadersProcessDoesTheFileIsRefused) {
  const struct {
    const char* nome;
    const char* perche;
  } casi[] = {{"crash.xls", "è danneggiato (la lettura si è interrotta)"},
              {"memoria.xls", "è danneggiato (la lettura si è interrotta)"},
              {"giro.xls", "la lettura ha superato il tempo concesso"},
              {"rumore.xls", "è danneggiato (il contenuto letto non è valido)"}};
  XlsReaderLimits guasto;
  guasto.program = QStringLiteral(LETTORE_XLS_GUASTO);
  guasto.memoryBytes = 64ull * 1024 * 1024;
  guasto.cpuSeconds = 1;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const QString percorso = scrivi(bytesDi(kFixture), QString::fromUtf8(c.nome));
    EXPECT_EQ(rifiuto(percorso, guasto).toStdString(), attesa(percorso, c.perche).toStdString());
  }
  EXPECT_EQ(readXlsFirstSheet(kFixture).size(), 3);
}

TEST_F(XlsProcesso, TheReadingTellsHowFarItIsAndCanBeStopped) {
  // About 3 MB, read a megabyte at a time: told at least once, as far as all of it.
  const QString percorso = dir_.filePath(QStringLiteral("alunni.xls"));
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), 3'000, [](int riga) {
    QStringList celle;
    for (int c = 0; c < 10; ++c)
      celle << QStringLiteral("%1-%2 ").arg(riga).arg(c) + QString(80, QChar(u'x'));
    return celle;
  }));
  std::vector<std::pair<qint64, qint64>> detti;
  const HeldSheet foglio = readXlsFirstSheetHeld(percorso, [&detti](qint64 fatti, qint64 tutti) {
    detti.emplace_back(fatti, tutti);
    return false;
  });
  EXPECT_EQ(foglio.rowCount(), 3'000);
  ASSERT_GE(detti.size(), 1u);
  for (std::size_t i = 0; i < detti.size(); ++i) {
    EXPECT_EQ(detti.at(i).second, detti.front().second);
    if (i > 0) {
      EXPECT_GT(detti.at(i).first, detti.at(i - 1).first);
    }
  }
  EXPECT_EQ(detti.back().first, detti.back().second);
  EXPECT_GT(detti.back().second, 2'500'000);

  int volte = 0;
  EXPECT_THROW(readXlsFirstSheetHeld(percorso,
                                     [&volte](qint64, qint64) {
                                       ++volte;
                                       return true;
                                     }),
               ReadingStopped);
  EXPECT_EQ(volte, 1);
}

TEST_F(XlsProcesso, AReaderThatOutlastsItsWaitIsStopped) {
  XlsReaderLimits subito;
  subito.waitMilliseconds = 0;
  // The sheet of 3,000 students takes the reader longer than no time at all.
  const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/students/sidi/tremila.xls");
  EXPECT_EQ(rifiuto(percorso, subito).toStdString(),
            attesa(percorso, "la lettura ha superato il tempo concesso").toStdString());
}

}  // namespace
}  // namespace platform::workbook
