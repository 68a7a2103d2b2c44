// The tests' own .xls writer against the suite's reader: what it writes reads back cell for cell, as
// rows or as a held sheet, a small workbook (whose stream lies in the container's mini stream) and a large
// one (whose sector table needs more than the header's own list, with texts that run across several records).

#include "platform/workbook/xls_reader.h"
#include "support/scrittura_xls.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::workbook::Cell;
using platform::workbook::Row;

// The rows the reader should give for `righe`: every row as wide as the widest, empty cells empty.
QList<Row> attese(const QList<QStringList>& righe) {
  qsizetype colonne = 0;
  qsizetype ultima = -1;
  for (qsizetype r = 0; r < righe.size(); ++r)
    for (qsizetype c = 0; c < righe.at(r).size(); ++c)
      if (!righe.at(r).at(c).isEmpty()) {
        colonne = std::max(colonne, c + 1);
        ultima = r;
      }
  QList<Row> rows;
  for (qsizetype r = 0; r <= ultima; ++r) {
    Row row;
    for (qsizetype c = 0; c < colonne; ++c) {
      const QString t = c < righe.at(r).size() ? righe.at(r).at(c) : QString();
      row.append(t.isEmpty() ? Cell() : Cell::text(t));
    }
    rows.append(row);
  }
  return rows;
}

void confronta(const QList<Row>& lette, const QList<Row>& previste) {
  ASSERT_EQ(lette.size(), previste.size());
  for (qsizetype r = 0; r < lette.size(); ++r) {
    ASSERT_EQ(lette.at(r).size(), previste.at(r).size()) << "row " << r;
    for (qsizetype c = 0; c < lette.at(r).size(); ++c)
      ASSERT_EQ(lette.at(r).at(c), previste.at(r).at(c))
          << "row " << r << " column " << c << ": " << lette.at(r).at(c).toText().toStdString();
  }
}

TEST(XlsScritto, UnaCartellaPiccolaSiRileggeCellaPerCella) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("piccola.xls"));
  const QList<QStringList> righe = {
      {QStringLiteral("Codice Fiscale"), QStringLiteral("Cognome"), QStringLiteral("Città")},
      {QStringLiteral("RSSMRA17C05G478A"), QStringLiteral("D'AMICO"), QStringLiteral("Forlì")},
      {},
      {QString(), QStringLiteral("Perché ‘sì’ €"), QString()},
      {QStringLiteral("00123")},
  };
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), righe));
  const platform::workbook::NamedSheet foglio = platform::workbook::readXlsFirstSheetNamed(percorso);
  EXPECT_EQ(foglio.name, QStringLiteral("Alunni"));
  confronta(foglio.rows, attese(righe));
  // Held as the reader's text, the same rows, made when asked, in any order.
  const platform::workbook::HeldSheet tenuto = platform::workbook::readXlsFirstSheetHeld(percorso);
  EXPECT_EQ(tenuto.name(), QStringLiteral("Alunni"));
  EXPECT_EQ(tenuto.columnCount(), 3);
  QList<Row> lette(tenuto.rowCount());
  for (qsizetype r = tenuto.rowCount() - 1; r >= 0; --r) lette[r] = tenuto.row(r);
  confronta(lette, attese(righe));

  // A sheet with nothing in it.
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Vuoto"), QList<QStringList>{}));
  EXPECT_TRUE(platform::workbook::readXlsFirstSheet(percorso).isEmpty());
}

TEST(XlsScritto, UnaCartellaGrandeSiRileggeCellaPerCella) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("grande.xls"));
  // About 9 MB: more FAT sectors than the header lists; texts of up to 6,000 characters, some with
  // characters beyond Latin-1, cross the 8 kB records at every kind of place, and the longest texts
  // a cell holds go on over several records.
  QList<QStringList> righe;
  for (int r = 0; r < 1200; ++r) {
    const QString lungo = QString(1 + (r * 7919) % 6000, QChar(u'a' + r % 26));
    const QString largo = QString(1 + (r * 104729) % 1500, r % 3 == 0 ? QChar(u'€') : QChar(u'è'));
    righe.append({QString::number(r), lungo, r % 5 == 0 ? QString() : largo, QStringLiteral("Z") + lungo});
  }
  righe.insert(600,
               {QStringLiteral("lunghissimo"), QString(65'535, QChar(u'x')), QString(40'000, QChar(u'€'))});
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Foglio grande"), righe));
  ASSERT_GT(QFileInfo(percorso).size(), 109ll * 128 * 512);
  const QList<Row> previste = attese(righe);
  confronta(platform::workbook::readXlsFirstSheet(percorso), previste);
  const platform::workbook::HeldSheet tenuto = platform::workbook::readXlsFirstSheetHeld(percorso);
  ASSERT_EQ(tenuto.rowCount(), previste.size());
  for (const qsizetype r : {qsizetype(0), qsizetype(599), tenuto.rowCount() - 1})
    EXPECT_EQ(tenuto.row(r), previste.at(r));
}

// Long shared texts are read again from the file as their cells are written: repeated in every row
// (a few, and more than are kept at hand, some longer than a record), cell after cell in any order of
// the table, each reads as written.
TEST(XlsScritto, ITestiLunghiRipetutiSiRileggonoInOgniCella) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("ripetuti.xls"));
  QList<QStringList> righe;
  for (int r = 0; r < 600; ++r) {
    const QString poche = QStringLiteral("DESCRIZIONE %1 ").arg(r % 3) + QString(60, QChar(u'a' + r % 3));
    const QString molte = QStringLiteral("TESTO %1 ").arg((r * 37) % 150) + QString(3000, QChar(u'è'));
    const QString unica = QStringLiteral("RIGA %1 ").arg(r) + QString(200 + r, QChar(u'x'));
    righe.append({poche, molte, unica, QStringLiteral("C%1").arg(r % 7), poche});
  }
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), righe));
  confronta(platform::workbook::readXlsFirstSheet(percorso), attese(righe));
}

// Held in part: each row is told as it comes, whole and in order, and the sheet holds only the cells
// left in it (those emptied, or taken off the row's end, read empty), texts across records as well.
TEST(XlsScritto, UnFoglioTenutoInParteTieneSoloLeCelleLasciate) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("in_parte.xls"));
  QList<QStringList> righe;
  for (int r = 0; r < 400; ++r) {
    const QString lungo = QString(1 + (r * 7919) % 3000, QChar(u'a' + r % 26));
    righe.append({QString::number(r), lungo, r % 4 == 0 ? QString() : QStringLiteral("Città %1").arg(r),
                  QStringLiteral("Z") + lungo});
  }
  righe[7] = QStringList();
  ASSERT_TRUE(support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), righe));
  const QList<Row> intere = attese(righe);
  QList<Row> previste = intere;
  qsizetype dette = 0;
  const platform::workbook::HeldSheet tenuto =
      platform::workbook::readXlsFirstSheetHeld(percorso, {}, [&](qsizetype r, Row& celle) {
        EXPECT_EQ(r, dette++);
        EXPECT_EQ(celle, intere.value(r));
        if (r % 5 == 0) {
          celle.clear();
        } else if (r % 3 == 0) {
          celle.resize(1);
        } else {
          celle[1] = Cell();
          celle[3] = Cell();
        }
        for (qsizetype c = 0; c < previste[r].size(); ++c)
          if (c >= celle.size() || celle.at(c).isEmpty()) previste[r][c] = Cell();
      });
  EXPECT_EQ(dette, intere.size());
  ASSERT_EQ(tenuto.rowCount(), intere.size());
  EXPECT_EQ(tenuto.columnCount(), 4);
  QList<Row> lette(tenuto.rowCount());
  for (qsizetype r = tenuto.rowCount() - 1; r >= 0; --r) lette[r] = tenuto.row(r);
  confronta(lette, previste);
}

}  // namespace
