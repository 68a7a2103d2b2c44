// Damaged workbooks that stop the .xls library, or make it reserve what the file claims, made with
// the mutation kit from a fixed seed: the library reads them in its own process, and the suite
// refuses them with the file's name and goes on.

#include "platform/errors/errore.h"
#include "platform/workbook/xls_reader.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::workbook {
namespace {

// The seed the copies below were found with: each number names a copy that stops the library
// (a wild free or a read past its buffers) or makes it reserve hundreds of megabytes.
constexpr quint32 kSeme = 20241104;

QByteArray bytesDi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kFixture = QStringLiteral(BRONDAL_TEST_DATA "/xls/fixture.xls");
const QString kIscritti = QStringLiteral(BRONDAL_TEST_DATA "/students/sidi/iscritti.xls");

class XlsProcesso : public ::testing::Test {
 protected:
  QString scrivi(const support::Mutazione& m) {
    const QString percorso = dir_.filePath(QStringLiteral("alunni.xls"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(m.dati);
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

TEST_F(XlsProcesso, CopiesThatStopTheLibraryAreRefused) {
  const struct {
    const QString& sano;
    int numero;
  } casi[] = {{kFixture, 3990},  {kFixture, 6141},  {kFixture, 8101},
              {kIscritti, 1513}, {kIscritti, 4660}, {kIscritti, 4807}};
  for (const auto& c : casi) {
    const support::Mutazione m = support::Byte_Cambiati(bytesDi(c.sano), kSeme, c.numero);
    SCOPED_TRACE(m.descrizione.toStdString());
    const QString percorso = scrivi(m);
    EXPECT_EQ(rifiuto(percorso).toStdString(),
              attesa(percorso, "è danneggiato (la lettura si è interrotta)").toStdString());
  }
  // And the process goes on reading sound workbooks after them.
  EXPECT_EQ(readXlsFirstSheet(kFixture).size(), 3);
}

// The library reserves a cell for every place of the sheet that the damaged file claims: here
// 300 to 400 MB for 5 kB files. The sheet is refused on the file's size, and a library that would
// take more than its process may is stopped short of it.
TEST_F(XlsProcesso, CopiesThatClaimMoreCellsThanTheFileHolds) {
  const support::Mutazione copie[] = {
      support::Mutatore(bytesDi(kFixture), support::Tipo_File::Binario, kSeme)(1838),
      support::Byte_Cambiati(bytesDi(kFixture), kSeme, 2106),
  };
  for (const support::Mutazione& m : copie) {
    SCOPED_TRACE(m.descrizione.toStdString());
    const QString percorso = scrivi(m);
    EXPECT_EQ(rifiuto(percorso).toStdString(),
              attesa(percorso, "dichiara più celle di quante il file ne possa contenere").toStdString());
    // Under less memory than it reserves the library fails on its own: refused all the same.
    XlsReaderLimits stretti;
    stretti.memoryBytes = 96ull * 1024 * 1024;
    const QString stretto = rifiuto(percorso, stretti);
    EXPECT_TRUE(stretto.startsWith(attesa(percorso, "").chopped(1))) << stretto.toStdString();
    EXPECT_NE(stretto, attesa(percorso, "dichiara più celle di quante il file ne possa contenere"))
        << "the library never got that far";
  }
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
