// The .xls reader fed damaged copies of the fixture workbook and of an .xlsx workbook: it never stops
// the program or hangs; it gives a sheet whose rows are all as wide as its widest, or an error that
// names the file and says why it cannot be read; held in part as it is read, the same.

#include "platform/errors/errore.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xlsx_writer.h"
#include "support/mutazioni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace platform::workbook {
namespace {

QByteArray contenuto(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class XlsDanneggiati : public ::testing::Test {
 protected:
  void leggiOgniCopia(const QByteArray& sano, int quante) {
    const QString percorso = dir_.filePath(QStringLiteral("alunni.xls"));
    support::Per_Ogni_Mutazione(
        support::Mutatore(sano, support::Tipo_File::Binario), quante, [&](const support::Mutazione& m) {
          {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(m.dati);
          }
          try {
            const QList<Row> righe = readXlsFirstSheet(percorso);
            for (const Row& r : righe) EXPECT_EQ(r.size(), righe.first().size());
          } catch (const Errore& e) {
            EXPECT_TRUE(e.numero() == 321 || e.numero() == codici::ErroreAccessoPercorso) << e.numero();
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("alunni.xls")))
                << e.descrizione().toStdString();
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral(": "))) << "and why";
          }
          // Held in part, as the rows come: refused the same, or the same rows for the cells kept.
          const auto tieni = [](qsizetype r, Row& celle) {
            for (qsizetype c = r % 2; c < celle.size(); c += 2) celle[c] = Cell();
          };
          std::optional<HeldSheet> intero, inParte;
          QString rifiutoIntero, rifiutoInParte;
          try {
            intero = readXlsFirstSheetHeld(percorso);
          } catch (const Errore& e) {
            rifiutoIntero = QString::number(e.numero()) + QLatin1Char(' ') + e.descrizione();
          }
          try {
            inParte = readXlsFirstSheetHeld(percorso, {}, tieni);
          } catch (const Errore& e) {
            rifiutoInParte = QString::number(e.numero()) + QLatin1Char(' ') + e.descrizione();
          }
          EXPECT_EQ(rifiutoInParte.toStdString(), rifiutoIntero.toStdString());
          if (intero && inParte) {
            ASSERT_EQ(inParte->rowCount(), intero->rowCount());
            ASSERT_EQ(inParte->columnCount(), intero->columnCount());
            for (qsizetype r = 0; r < intero->rowCount(); ++r) {
              Row attesa = intero->row(r);
              tieni(r, attesa);
              EXPECT_EQ(inParte->row(r), attesa) << "row " << r;
            }
          }
          EXPECT_EQ(contenuto(percorso), m.dati) << "the workbook is only read";
        });
  }
  QTemporaryDir dir_;
};

TEST_F(XlsDanneggiati, FileXls) {
  leggiOgniCopia(contenuto(QStringLiteral(BRONDAL_TEST_DATA "/xls/fixture.xls")), 300);
}

// An .xlsx workbook, whole or damaged, is no .xls workbook.
TEST_F(XlsDanneggiati, FileXlsx) {
  const QString xlsx = dir_.filePath(QStringLiteral("sano.xlsx"));
  writeXlsx(xlsx, QStringLiteral("Alunni"),
            {{Cell::text(QStringLiteral("Codice")), Cell::text(QStringLiteral("Importo"))},
             {Cell::text(QStringLiteral("00123")), Cell::number(1234.5)},
             {Cell::text(QStringLiteral("Società")), Cell::date(QDate(2024, 1, 31))}});
  leggiOgniCopia(contenuto(xlsx), 60);
}

}  // namespace
}  // namespace platform::workbook
