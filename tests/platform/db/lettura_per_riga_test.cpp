#include "db_fixture.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <stdexcept>

using platform::db::Recordset;
using platform::db::Row;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// Rows handed over one at a time: names and values, as the read gave them.
struct Lette {
  QStringList nomi;
  QList<QList<QVariant>> righe;
};

// A table with values of every kind, and of storage classes other than their column's, to be read
// row by row as a recordset reads them.
class LetturaPerRigaTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    creaMisti(db_);
    // A sixth row with the first's date, time and blob after other values: texts met before come back.
    db_.execute(QStringLiteral(
        "INSERT INTO misti VALUES (6, 9, 'ultima', '2024-01-05 10:11:12', '2024-02-03', '08:30:00', 7, "
        "x'00ff41')"));
  }

  Lette perRiga(const QString& sql, const QVariantList& params = {}) {
    Lette lette;
    db_.forEachRow(sql, params, [&](const Row& riga) {
      if (lette.righe.isEmpty())
        for (int i = 0; i < riga.fieldCount(); ++i) lette.nomi << riga.fieldName(i);
      QList<QVariant> valori;
      for (int i = 0; i < riga.fieldCount(); ++i) valori << riga.valueAt(i);
      lette.righe << valori;
    });
    return lette;
  }

  static Lette diRecordset(Recordset rs) {
    Lette letti;
    for (int i = 0; i < rs.fieldCount(); ++i) letti.nomi << rs.fieldName(i);
    for (; !rs.eof(); rs.moveNext()) {
      QList<QVariant> valori;
      for (int i = 0; i < rs.fieldCount(); ++i) valori << rs.value(i);
      letti.righe << valori;
    }
    return letti;
  }

  static void uguali(const Lette& lette, const Lette& attese, const char* quale) {
    SCOPED_TRACE(quale);
    if (!attese.righe.isEmpty()) {
      EXPECT_EQ(lette.nomi, attese.nomi);
    }
    ASSERT_EQ(lette.righe.size(), attese.righe.size());
    for (int r = 0; r < attese.righe.size(); ++r)
      for (int i = 0; i < attese.righe[r].size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", field " << i);
        const QVariant& v = lette.righe[r][i];
        const QVariant& e = attese.righe[r][i];
        EXPECT_EQ(v.metaType(), e.metaType());
        EXPECT_EQ(v.isNull(), e.isNull());
        EXPECT_EQ(v, e);
      }
  }
};

// The first read of a query (its fields not yet known), the reads after it and the recordset give
// the same names, values, kinds and Nulls, in the same order; through ODBC as well.
TEST_P(LetturaPerRigaTest, EachRowIsTheOneTheRecordsetGives) {
  const struct {
    const char* sql;
    QVariantList params;
  } casi[] = {
      {"SELECT id, n, v, d, g, t, r, b, n + 1, v || '!', NULL, 0.5, x'01' AS Costante FROM misti WHERE id > "
       "? "
       "ORDER BY id",
       {0}},
      {"SELECT * FROM misti WHERE d = ? OR g = ? ORDER BY id DESC",
       {QDateTime(QDate(2024, 1, 5), QTime(10, 11, 12)), QDate(2024, 2, 3)}},
      // A text with ":" and no values is run afresh each time.
      {"SELECT id, 'ore 08:30', t FROM misti ORDER BY id", {}},
  };
  for (const auto& caso : casi) {
    const QString sql = QString::fromUtf8(caso.sql);
    SCOPED_TRACE(caso.sql);
    const Lette prima = perRiga(sql, caso.params);
    const Lette attese = diRecordset(db_.query(sql, caso.params));
    ASSERT_FALSE(attese.righe.isEmpty());
    uguali(prima, attese, "first read");
    for (const char* volta : {"second read", "third read"}) uguali(perRiga(sql, caso.params), attese, volta);
  }
  // Fields by name, in any capitals, as a recordset finds them; outside the row, its error.
  db_.forEachRow(QStringLiteral("SELECT id, v, v AS V2, 1 AS costante FROM misti WHERE id = ?"), {1},
                 [](const Row& riga) {
                   EXPECT_EQ(riga.fieldIndex(QStringLiteral("COSTANTE")), 3);
                   EXPECT_EQ(riga.fieldIndex(QStringLiteral("v2")), 2);
                   EXPECT_EQ(riga.fieldIndex(QStringLiteral("manca")), -1);
                   EXPECT_EQ(errorOf([&] { riga.valueAt(4); }), codici::ElementoNonTrovato);
                   EXPECT_EQ(errorOf([&] { riga.valueAt(-1); }), codici::ElementoNonTrovato);
                   EXPECT_EQ(errorOf([&] { riga.fieldName(4); }), codici::ElementoNonTrovato);
                 });
}

// A query without rows hands none over, on its first read and after.
TEST_P(LetturaPerRigaTest, AQueryWithoutRowsHandsNoneOver) {
  const QString sql = QStringLiteral("SELECT id, v, d FROM misti WHERE id > ? ORDER BY id");
  for (const int da : {99, 0, 99, 99}) {
    SCOPED_TRACE(da);
    EXPECT_EQ(perRiga(sql, {da}).righe.size(), da == 0 ? 6 : 0);
  }
  db_.execute(QStringLiteral("CREATE TABLE vuota (k integer NOT NULL, PRIMARY KEY (k))"));
  for (int volta = 0; volta < 2; ++volta)
    EXPECT_TRUE(perRiga(QStringLiteral("SELECT k FROM vuota")).righe.isEmpty());
}

// A query that cannot run, or whose values do not fit it, or that fails on a row in the middle of
// its read (an integer overflow on the third), gives the error number the recordset gives, on its
// first read and on a read after one that went well; the query serves again afterwards.
TEST_P(LetturaPerRigaTest, AFailingQueryGivesTheErrorOfTheRecordset) {
  const QString aMeta = QStringLiteral(
      "SELECT id, CASE WHEN id = ? THEN abs(-9223372036854775807 - 1) ELSE id END FROM misti ORDER BY id");
  const struct {
    QString sql;
    QVariantList params;
  } casi[] = {
      {QStringLiteral("SELECT id FROM nessuna"), {}},
      {QStringLiteral("SELECT id, FROM misti"), {}},
      {QStringLiteral("SELECT nessuno FROM misti WHERE id = ?"), {1}},
      {QStringLiteral("SELECT id FROM misti WHERE id = ?"), {}},
      {QStringLiteral("SELECT id FROM misti; SELECT 1"), {}},
      {aMeta, {3}},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.sql.toStdString());
    const long atteso = errorOf([&] { db_.query(caso.sql, caso.params); });
    ASSERT_NE(atteso, 0);
    EXPECT_EQ(errorOf([&] { perRiga(caso.sql, caso.params); }), atteso);
    EXPECT_EQ(errorOf([&] { perRiga(caso.sql, caso.params); }), atteso);
  }
  EXPECT_EQ(perRiga(aMeta, {99}).righe.size(), 6);
  EXPECT_EQ(errorOf([&] { perRiga(aMeta, {3}); }), errorOf([&] { db_.query(aMeta, {3}); }));
  EXPECT_EQ(perRiga(aMeta, {99}).righe.size(), 6);
}

// What is done with a row may run other statements on the connection, the same query among them:
// each read gives all its rows. A row whose handling throws ends the read with that exception, and
// the query and the connection serve again; closing the connection ends the read with 3709.
TEST_P(LetturaPerRigaTest, WhatIsDoneWithARowLeavesTheReadWhole) {
  const QString sql = QStringLiteral("SELECT id, v, d FROM misti WHERE id >= ? ORDER BY id");
  const Lette attese = diRecordset(db_.query(sql, {1}));
  db_.execute(QStringLiteral("CREATE TABLE annotate (k integer NOT NULL, PRIMARY KEY (k))"));
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    Lette esterna;
    int interne = 0;
    db_.forEachRow(sql, {1}, [&](const Row& riga) {
      esterna.righe << QList<QVariant>{riga.valueAt(0), riga.valueAt(1), riga.valueAt(2)};
      if (riga.valueAt(0).toInt() % 2 == 0) {
        uguali(perRiga(sql, {1}), attese, "inner read");
        uguali(diRecordset(db_.query(sql, {1})), attese, "inner recordset");
        ++interne;
      }
      db_.execute(QStringLiteral("INSERT INTO annotate VALUES (?)"), {riga.valueAt(0).toInt() + 10 * volta});
    });
    esterna.nomi = attese.nomi;
    uguali(esterna, attese, "outer read");
    EXPECT_EQ(interne, 3);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM annotate")).toInt(), 12);

  // On the first read of a query and on one after it.
  const QString nuova = QStringLiteral("SELECT id, v, d FROM misti WHERE id >= ? AND 1 = 1 ORDER BY id");
  int viste = 0;
  for (const QString& testo : {nuova, nuova}) {
    viste = 0;
    EXPECT_THROW(db_.forEachRow(testo, {1},
                                [&](const Row&) {
                                  if (++viste == 2) throw std::runtime_error("fermata");
                                }),
                 std::runtime_error);
    EXPECT_EQ(viste, 2);
    uguali(perRiga(testo, {1}), attese, "after an exception");
  }
  EXPECT_EQ(db_.execute(QStringLiteral("DELETE FROM misti WHERE id = ?"), {6}), 1);

  viste = 0;
  EXPECT_EQ(errorOf([&] {
              db_.forEachRow(sql, {1}, [&](const Row&) {
                ++viste;
                db_.close();
              });
            }),
            codici::OggettoChiuso);
  EXPECT_EQ(viste, 1);
  EXPECT_EQ(errorOf([&] { perRiga(sql, {1}); }), codici::OggettoChiuso);
  db_.open(settings());
  EXPECT_EQ(perRiga(sql, {1}).righe.size(), 5);
}

// A connection closed and opened again while a row is handled: the read ends with 3709, and the new
// opening serves on once the old one is gone, on a first read and on one after it.
TEST_P(LetturaPerRigaTest, AConnectionReopenedFromARowServesAfterTheRead) {
  const QString sql = QStringLiteral("SELECT id, v, d FROM misti WHERE id >= ? ORDER BY id");
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    EXPECT_EQ(errorOf([&] {
                db_.forEachRow(sql, {1}, [&](const Row&) {
                  db_.close();
                  db_.open(settings());
                });
              }),
              codici::OggettoChiuso);
    EXPECT_EQ(perRiga(sql, {1}).righe.size(), 6);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM misti")).toInt(), 6);
  }
}

BRONDAL_DB_BACKENDS(LetturaPerRigaTest);

}  // namespace
}  // namespace dbtest
