#include "db_fixture.h"

#include "platform/db/insert_rows.h"
#include "platform/db/transaction_scope.h"

#include <QDate>

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

class InsertRowsTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    db_.execute(
        QStringLiteral("CREATE TABLE righe (k integer NOT NULL, a varchar(10), b varchar(10), c double, d "
                       "date, PRIMARY KEY (k))"));
  }
  const QStringList colonne{QStringLiteral("k"), QStringLiteral("a"), QStringLiteral("b"),
                            QStringLiteral("c"), QStringLiteral("d")};
};

// More rows than one statement takes: every row stored with its values, Null apart from "", each
// value as a single-row insert stores it.
TEST_P(InsertRowsTest, EveryRowIsStoredAsASingleInsertStoresIt) {
  QList<QVariantList> righe;
  for (int k = 1; k <= 450; ++k)
    righe << QVariantList{k, QStringLiteral("A%1").arg(k),
                          k % 3 == 0 ? QVariant() : QVariant(QStringLiteral("")), k / 4.0,
                          QDate(2024, 1, 1).addDays(k)};
  EXPECT_EQ(platform::db::insertRows(db_, QStringLiteral("righe"), colonne, righe), 450);
  db_.execute(QStringLiteral("INSERT INTO righe (k, a, b, c, d) VALUES (?, ?, ?, ?, ?)"),
              {1000, QStringLiteral("A450"), QString(), 450 / 4.0, QDate(2024, 1, 1).addDays(450)});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe")), QVariant(qlonglong(451)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE b IS NULL")), QVariant(qlonglong(151)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE b = ''")), QVariant(qlonglong(300)));
  Recordset rs = db_.query(QStringLiteral("SELECT a, b, c, d FROM righe WHERE k IN (450, 1000) ORDER BY k"));
  ASSERT_EQ(rs.recordCount(), 2);
  Recordset altra = db_.query(QStringLiteral("SELECT a, b, c, d FROM righe WHERE k = 1000"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rs.value(i), altra.value(i)) << i;
  EXPECT_EQ(rs.value(QStringLiteral("d")), QVariant(QDate(2024, 1, 1).addDays(450)));
  EXPECT_EQ(platform::db::insertRows(db_, QStringLiteral("righe"), colonne, {}), 0);
}

// Names that are no plain names, and rows of the wrong width, are refused before anything is
// written; a row that breaks the key fails, and the caller's scope undoes the rows before it.
TEST_P(InsertRowsTest, BadNamesAndRowsAreRefusedAndAFailureLeavesNothingInsideAScope) {
  const QVariantList buona{1, QStringLiteral("x"), QStringLiteral("y"), 1.0, QDate(2024, 1, 1)};
  const auto errore = [&](const QString& tabella, const QStringList& nomi, const QList<QVariantList>& righe) {
    try {
      platform::db::insertRows(db_, tabella, nomi, righe);
    } catch (const platform::Errore& e) {
      return e.numero();
    }
    return 0L;
  };
  EXPECT_EQ(errore(QStringLiteral("righe; DROP TABLE righe"), colonne, {buona}), codici::ErroriNelComando);
  EXPECT_EQ(errore(QStringLiteral("righe"), {QStringLiteral("k"), QStringLiteral("a) VALUES (1, 2); --")},
                   {{1, QStringLiteral("x")}}),
            codici::ErroriNelComando);
  EXPECT_EQ(errore(QStringLiteral("righe"), {}, {{}}), codici::ErroriNelComando);
  EXPECT_EQ(errore(QStringLiteral("righe"), colonne, {buona, {2, QStringLiteral("x")}}),
            codici::ErroriNelComando);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe")), QVariant(qlonglong(0)));

  QList<QVariantList> righe;
  for (int k = 1; k <= 300; ++k)
    righe << QVariantList{k, QStringLiteral("r"), QString(), 0.0, QDate(2024, 1, 1)};
  righe << QVariantList{5, QStringLiteral("doppia"), QString(), 0.0, QDate(2024, 1, 1)};
  {
    platform::db::TransactionScope scope(db_);
    EXPECT_EQ(errore(QStringLiteral("righe"), colonne, righe), codici::VincoloViolato);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe")), QVariant(qlonglong(0)));
}

// Rows that share some values: each row stored with the shared values and its own, as a
// single-row insert stores them, over more rows than one statement takes; shared values that do
// not match their columns, or a shared column that is no plain name, are refused before anything
// is written; a row that breaks the key fails, and the caller's scope undoes the rows before it.
TEST_P(InsertRowsTest, RowsWithSharedValuesAreStoredAsSingleInsertsStoreThem) {
  const QStringList comuni{QStringLiteral("a"), QStringLiteral("d")};
  const QVariantList valoriComuni{QStringLiteral("comune"), QDate(2024, 5, 6)};
  const QStringList proprie{QStringLiteral("k"), QStringLiteral("b"), QStringLiteral("c")};
  QList<QVariantList> righe;
  for (int k = 1; k <= 700; ++k)
    righe << QVariantList{k, k % 3 == 0 ? QVariant() : QVariant(QStringLiteral("B%1").arg(k)), k / 4.0};
  EXPECT_EQ(platform::db::insertRows(db_, QStringLiteral("righe"), comuni, valoriComuni, proprie, righe),
            700);
  db_.execute(QStringLiteral("INSERT INTO righe (k, a, b, c, d) VALUES (?, ?, ?, ?, ?)"),
              {1000, QStringLiteral("comune"), QStringLiteral("B700"), 700 / 4.0, QDate(2024, 5, 6)});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE a = 'comune'")),
            QVariant(qlonglong(701)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE b IS NULL")), QVariant(qlonglong(233)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE k BETWEEN 1 AND 700 AND d = ?"),
                   {QDate(2024, 5, 6)}),
            QVariant(qlonglong(700)));
  Recordset rs = db_.query(QStringLiteral("SELECT a, b, c, d FROM righe WHERE k = 700"));
  Recordset altra = db_.query(QStringLiteral("SELECT a, b, c, d FROM righe WHERE k = 1000"));
  ASSERT_EQ(rs.recordCount(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rs.value(i), altra.value(i)) << i;
  rs = db_.query(QStringLiteral("SELECT b, c FROM righe WHERE k = 1"));
  EXPECT_EQ(rs.value(0), QVariant(QStringLiteral("B1")));
  EXPECT_EQ(rs.value(1).toDouble(), 0.25);

  const auto errore = [&](const QStringList& nomi, const QVariantList& valori, const QList<QVariantList>& r) {
    try {
      platform::db::insertRows(db_, QStringLiteral("righe"), nomi, valori, proprie, r);
    } catch (const platform::Errore& e) {
      return e.numero();
    }
    return 0L;
  };
  const QList<QVariantList> una{{2000, QStringLiteral("x"), 1.0}};
  EXPECT_EQ(errore(comuni, {QStringLiteral("solo uno")}, una), codici::ErroriNelComando);
  EXPECT_EQ(errore({QStringLiteral("a"), QStringLiteral("d) VALUES (1); --")}, valoriComuni, una),
            codici::ErroriNelComando);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE k >= 2000")), QVariant(qlonglong(0)));
  QList<QVariantList> doppie;
  for (int k = 2001; k <= 2400; ++k) doppie << QVariantList{k, QString(), 0.0};
  doppie << QVariantList{2005, QString(), 0.0};
  {
    platform::db::TransactionScope scope(db_);
    EXPECT_EQ(errore(comuni, valoriComuni, doppie), codici::VincoloViolato);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE k >= 2000")), QVariant(qlonglong(0)));
}

// Rows given one after the other in one list are stored as the same rows given a list each, over
// more rows than one statement takes; a count of values that makes no whole number of rows is
// refused before anything is written.
TEST_P(InsertRowsTest, RowsOneAfterAnotherAreStoredAsRowsOfTheirOwn) {
  const QStringList comuni{QStringLiteral("a"), QStringLiteral("d")};
  const QVariantList valoriComuni{QStringLiteral("comune"), QDate(2024, 5, 6)};
  const QStringList proprie{QStringLiteral("k"), QStringLiteral("b"), QStringLiteral("c")};
  QList<QVariantList> righe;
  QVariantList distese;
  for (int k = 1; k <= 400; ++k) {
    righe << QVariantList{k, k % 3 == 0 ? QVariant() : QVariant(QStringLiteral("B%1").arg(k)), k / 4.0};
    distese << QVariant(k + 1000) << righe.last()[1] << righe.last()[2];
  }
  EXPECT_EQ(platform::db::insertRows(db_, QStringLiteral("righe"), comuni, valoriComuni, proprie, righe),
            400);
  EXPECT_EQ(platform::db::insertRowsOneAfterAnother(db_, QStringLiteral("righe"), comuni, valoriComuni,
                                                    proprie, distese),
            400);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM righe a JOIN righe b ON b.k = a.k + 1000 WHERE a.a IS "
                            "b.a AND a.b IS b.b AND a.c IS b.c AND a.d IS b.d")),
      QVariant(qlonglong(400)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe")), QVariant(qlonglong(800)));

  distese = {2001, QStringLiteral("x"), 1.0, 2002, QStringLiteral("y")};
  try {
    platform::db::insertRowsOneAfterAnother(db_, QStringLiteral("righe"), comuni, valoriComuni, proprie,
                                            distese);
    ADD_FAILURE() << "accepted";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), codici::ErroriNelComando);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE k > 2000")), QVariant(qlonglong(0)));
  EXPECT_EQ(platform::db::insertRowsOneAfterAnother(db_, QStringLiteral("righe"), comuni, valoriComuni,
                                                    proprie, {}),
            0);
}

// Only plain names reach the statement's text: a name with a line end after it, a third part, a
// leading digit, a letter outside ASCII or a blank is refused, whatever the engine; a table named
// with its schema is taken.
TEST_P(InsertRowsTest, OnlyPlainNamesAreTaken) {
  const auto errore = [&](const QString& tabella, const QString& colonna) {
    try {
      platform::db::insertRows(db_, tabella, {QStringLiteral("k"), colonna}, {{7, QStringLiteral("x")}});
    } catch (const platform::Errore& e) {
      return e.numero();
    }
    return 0L;
  };
  for (const char* tabella : {"righe\n", "righe.a.b", "1righe", "righe ", ".righe", "righe.", ""})
    EXPECT_EQ(errore(QString::fromLatin1(tabella), QStringLiteral("a")), codici::ErroriNelComando) << tabella;
  for (const QString& colonna :
       {QStringLiteral("a\n"), QStringLiteral("9a"), QStringLiteral("\u00e0"), QStringLiteral("a b"),
        QStringLiteral("righe.a"), QStringLiteral("$a"), QString()})
    EXPECT_EQ(errore(QStringLiteral("righe"), colonna), codici::ErroriNelComando) << qPrintable(colonna);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe")), QVariant(qlonglong(0)));
  if (db_.isSqliteEngine()) {
    EXPECT_EQ(
        platform::db::insertRows(db_, QStringLiteral("main.righe"),
                                 {QStringLiteral("k"), QStringLiteral("a")}, {{8, QStringLiteral("y")}}),
        1);
  }
}

// Rows whose columns change from row to row: each stored as its own single-row insert stores it. A
// column left out keeps the table's default, or is Null without one; a column given twice keeps
// its last value; a shared value keeps its column over a row's own. A name that is no plain name
// is refused before anything is written; a row that breaks the key fails, and the caller's scope
// undoes the rows before it.
TEST_P(InsertRowsTest, RowsOfChangingColumnsAreStoredAsSingleInsertsStoreThem) {
  db_.execute(
      QStringLiteral("CREATE TABLE varie (k integer NOT NULL, a varchar(10), b varchar(10) DEFAULT 'x', "
                     "c double, d date, e varchar(10), PRIMARY KEY (k))"));
  using Valori = platform::db::RowInserter::Values;
  const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"),
                d = QStringLiteral("d");
  const QList<Valori> righe{
      {{QStringLiteral("k"), 1}, {a, QStringLiteral("A1")}, {b, QStringLiteral("B1")}, {c, 1.5}},
      {{QStringLiteral("k"), 2}, {a, QStringLiteral("A2")}},
      {{QStringLiteral("k"), 3}, {c, 3.25}, {d, QDate(2024, 2, 3)}},
      {{QStringLiteral("k"), 4}, {a, QString()}, {b, QString()}, {a, QStringLiteral("dopo")}},
      {{QStringLiteral("k"), 5}, {a, QStringLiteral("A5")}},
      {{QStringLiteral("k"), 6}, {QStringLiteral("E"), QStringLiteral("propria")}, {a, QStringLiteral("")}},
      {{QStringLiteral("k"), 7}, {b, QStringLiteral("B7")}, {c, 7.0}, {a, QStringLiteral("A7")}},
  };
  {
    platform::db::RowInserter righeVarie(db_, QStringLiteral("varie"),
                                         {{QStringLiteral("e"), QStringLiteral("fissa")}});
    for (const Valori& r : righe) EXPECT_EQ(righeVarie.insert(r), 1);
  }
  // The same rows, each by a statement of its own.
  for (const Valori& r : righe) {
    QStringList nomi, segni;
    QVariantList valori;
    for (const auto& [nome, valore] : r) {
      if (nome.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0) continue;
      if (const qsizetype gia = nomi.indexOf(nome); gia >= 0) {
        valori[gia] = valore;
        continue;
      }
      nomi << nome;
      segni << QStringLiteral("?");
      valori << valore;
    }
    valori[0] = valori[0].toInt() + 100;
    db_.execute(QStringLiteral("INSERT INTO varie (%1, e) VALUES (%2, 'fissa')")
                    .arg(nomi.join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
                valori);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM varie")), QVariant(qlonglong(14)));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM varie x JOIN varie y ON y.k = x.k + 100 WHERE x.a IS y.a "
                            "AND x.b IS y.b AND x.c IS y.c AND x.d IS y.d AND x.e IS y.e")),
      QVariant(qlonglong(7)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT b FROM varie WHERE k = 2")), QVariant(QStringLiteral("x")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM varie WHERE k = 2 AND c IS NULL AND d IS NULL")),
            QVariant(qlonglong(1)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT a FROM varie WHERE k = 4")), QVariant(QStringLiteral("dopo")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM varie WHERE k = 4 AND b IS NULL")),
            QVariant(qlonglong(1)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM varie WHERE e = 'fissa'")), QVariant(qlonglong(14)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT d FROM varie WHERE k = 3")), QVariant(QDate(2024, 2, 3)));

  const auto errore = [&](const QString& tabella, const Valori& riga) {
    return dbtest::errorOf([&] {
      platform::db::RowInserter r(db_, tabella);
      r.insert(riga);
    });
  };
  EXPECT_EQ(errore(QStringLiteral("varie\n"), {{QStringLiteral("k"), 20}}), codici::ErroriNelComando);
  EXPECT_EQ(
      errore(QStringLiteral("varie"), {{QStringLiteral("k"), 20}, {QStringLiteral("a) VALUES (1); --"), 1}}),
      codici::ErroriNelComando);
  EXPECT_EQ(errore(QStringLiteral("varie"), {}), codici::ErroriNelComando);
  {
    platform::db::TransactionScope scope(db_);
    EXPECT_EQ(dbtest::errorOf([&] {
                platform::db::RowInserter r(db_, QStringLiteral("varie"));
                r.insert({{QStringLiteral("k"), 30}, {a, QStringLiteral("prima")}});
                r.insert({{QStringLiteral("k"), 31}});
                r.insert({{QStringLiteral("k"), 1}, {b, QStringLiteral("doppia")}});
              }),
              codici::VincoloViolato);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM varie WHERE k >= 20 AND k < 100")),
            QVariant(qlonglong(0)));
}

// Rows of one table whose names are the very texts of the row before, as a file's lines give them:
// a run of rows of the same columns, one that leaves a column out and the next that gives it again
// (its names one place away from the row before's), one of other values in the same columns. Each
// row stores its own values and Null (or the default) in the columns it leaves out, never a value
// of the row before.
TEST_P(InsertRowsTest, RowsOfTheNamesOfTheRowBeforeStoreTheirOwnValues) {
  db_.execute(
      QStringLiteral("CREATE TABLE nomi (k integer NOT NULL, a varchar(10), b varchar(10) DEFAULT 'x', "
                     "c varchar(10), d varchar(10), PRIMARY KEY (k))"));
  const QString k = QStringLiteral("k"), a = QStringLiteral("a"), b = QStringLiteral("b"),
                c = QStringLiteral("c"), d = QStringLiteral("d");
  using Valori = platform::db::RowInserter::Values;
  const struct Caso {
    Valori riga;
    const char* attesa;  // a|b|c|d as stored, "-" for Null
  } casi[] = {
      {{{k, 1}, {a, QStringLiteral("a1")}, {b, QStringLiteral("b1")}, {c, QStringLiteral("c1")}},
       "a1|b1|c1|-"},
      {{{k, 2}, {a, QStringLiteral("a2")}, {b, QStringLiteral("b2")}, {c, QStringLiteral("c2")}},
       "a2|b2|c2|-"},
      {{{k, 3}, {a, QStringLiteral("a3")}, {c, QStringLiteral("c3")}}, "a3|x|c3|-"},
      {{{k, 4}, {a, QStringLiteral("a4")}, {c, QStringLiteral("c4")}}, "a4|x|c4|-"},
      {{{k, 5}, {a, QStringLiteral("a5")}, {b, QStringLiteral("b5")}, {c, QStringLiteral("c5")}},
       "a5|b5|c5|-"},
      {{{k, 6}, {b, QStringLiteral("b6")}, {c, QStringLiteral("c6")}}, "-|b6|c6|-"},
      {{{k, 7},
        {a, QStringLiteral("a7")},
        {b, QStringLiteral("b7")},
        {c, QStringLiteral("c7")},
        {d, QStringLiteral("d7")}},
       "a7|b7|c7|d7"},
      {{{k, 8},
        {a, QStringLiteral("a8")},
        {c, QStringLiteral("c8")},
        {b, QStringLiteral("b8")},
        {d, QStringLiteral("d8")}},
       "a8|b8|c8|d8"},
      {{{k, 9},
        {a, QStringLiteral("a9")},
        {c, QStringLiteral("c9")},
        {b, QStringLiteral("b9")},
        {d, QStringLiteral("d9")}},
       "a9|b9|c9|d9"},
      {{{k, 10}, {c, QStringLiteral("c10")}}, "-|x|c10|-"},
  };
  {
    platform::db::RowInserter righe(db_, QStringLiteral("nomi"));
    for (const Caso& caso : casi) EXPECT_EQ(righe.insert(caso.riga), 1);
  }
  for (const Caso& caso : casi) {
    const QVariant chiave = caso.riga.first().second;
    QStringList campi;
    for (const char* colonna : {"a", "b", "c", "d"}) {
      const QVariant v = scalar(
          QStringLiteral("SELECT %1 FROM nomi WHERE k = %2").arg(QLatin1String(colonna), chiave.toString()));
      campi << (v.isNull() ? QStringLiteral("-") : v.toString());
    }
    EXPECT_EQ(campi.join(QLatin1Char('|')), QLatin1String(caso.attesa)) << "riga " << chiave.toInt();
  }
}

BRONDAL_DB_BACKENDS(InsertRowsTest);

}  // namespace
}  // namespace dbtest
