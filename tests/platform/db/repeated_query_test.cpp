#include "db_fixture.h"

#include <QDate>

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// The same query text run again and again, as a print runs its lookups once per row: each run
// gives its own rows, and a change of schema through the connection shows in the next run.
class RepeatedQueryTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    db_.execute(QStringLiteral("CREATE TABLE voci (id integer NOT NULL, nome varchar(30), PRIMARY KEY (id))"));
    for (int id = 1; id <= 3; ++id)
      db_.execute(QStringLiteral("INSERT INTO voci (id, nome) VALUES (?, ?)"),
                  {id, QStringLiteral("voce %1").arg(id)});
  }
  QStringList fieldsOf(const Recordset& rs) {
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i) names << rs.fieldName(i).toLower();
    return names;
  }
  const QString byId = QStringLiteral("SELECT * FROM voci WHERE id = ?");
};

TEST_P(RepeatedQueryTest, EachRunGivesTheRowsOfItsOwnValues) {
  Recordset first = db_.query(byId, {1});
  Recordset none = db_.query(byId, {9});
  Recordset third = db_.query(byId, {3});
  EXPECT_EQ(first.value(QStringLiteral("nome")).toString(), QStringLiteral("voce 1"));
  EXPECT_TRUE(none.eof());
  EXPECT_EQ(third.value(QStringLiteral("nome")).toString(), QStringLiteral("voce 3"));
  // Each is still a recordset of the table, written back by its key.
  third.setValue(QStringLiteral("nome"), QStringLiteral("terza"));
  third.update();
  EXPECT_EQ(db_.query(byId, {3}).value(QStringLiteral("nome")).toString(), QStringLiteral("terza"));
  EXPECT_EQ(db_.query(byId, {1}).value(QStringLiteral("nome")).toString(), QStringLiteral("voce 1"));
}

TEST_P(RepeatedQueryTest, AColumnAddedBetweenTwoRunsIsReadAndWritten) {
  EXPECT_EQ(fieldsOf(db_.query(byId, {2})), QStringList({"id", "nome"}));
  db_.execute(QStringLiteral("ALTER TABLE voci ADD note varchar(20)"));
  Recordset rs = db_.query(byId, {2});
  EXPECT_EQ(fieldsOf(rs), QStringList({"id", "nome", "note"}));
  EXPECT_TRUE(rs.isNull(QStringLiteral("note")));
  rs.setValue(QStringLiteral("note"), QStringLiteral("nuova"));
  rs.update();
  EXPECT_EQ(db_.query(byId, {2}).value(QStringLiteral("note")).toString(), QStringLiteral("nuova"));
}

TEST_P(RepeatedQueryTest, ATableMadeAgainBetweenTwoRunsGivesItsNewColumns) {
  EXPECT_EQ(fieldsOf(db_.query(byId, {1})), QStringList({"id", "nome"}));
  db_.execute(QStringLiteral("DROP TABLE voci"));
  EXPECT_EQ(errorOf([&] { db_.query(byId, {1}); }), codici::ErroriNelComando);
  db_.execute(QStringLiteral("CREATE TABLE voci (id integer NOT NULL, cognome varchar(30), anni integer)"));
  db_.execute(QStringLiteral("INSERT INTO voci (id, cognome, anni) VALUES (1, 'Rossi', 12)"));
  Recordset rs = db_.query(byId, {1});
  EXPECT_EQ(fieldsOf(rs), QStringList({"id", "cognome", "anni"}));
  EXPECT_EQ(rs.value(QStringLiteral("anni")), QVariant(qlonglong(12)));
}

TEST_P(RepeatedQueryTest, AReopenedConnectionReadsTheSchemaAgain) {
  EXPECT_EQ(fieldsOf(db_.query(byId, {1})), QStringList({"id", "nome"}));
  db_.close();
  {
    platform::db::Connessione other;
    other.open(settings());
    other.execute(QStringLiteral("ALTER TABLE voci ADD classe varchar(3)"));
  }
  db_.open(settings());
  EXPECT_EQ(fieldsOf(db_.query(byId, {1})), QStringList({"id", "nome", "classe"}));
}

// Another connection changes the table while this one keeps its statement: the next run gives the
// columns as they are now, a new one or one of the same place under another name. (The SQLite ODBC
// driver describes a statement from the schema it last read, before running it.)
TEST_P(RepeatedQueryTest, AColumnChangedByAnotherConnectionShowsInTheNextRun) {
  if (GetParam() != Backend::Sqlite) GTEST_SKIP() << "the ODBC driver keeps the schema it read";
  EXPECT_EQ(fieldsOf(db_.query(byId, {1})), QStringList({"id", "nome"}));
  platform::db::Connessione other;
  other.open(settings());
  other.execute(QStringLiteral("ALTER TABLE voci ADD classe integer"));
  other.execute(QStringLiteral("UPDATE voci SET classe = 3 WHERE id = 1"));
  Recordset rs = db_.query(byId, {1});
  EXPECT_EQ(fieldsOf(rs), QStringList({"id", "nome", "classe"}));
  EXPECT_EQ(rs.value(QStringLiteral("classe")), QVariant(qlonglong(3)));
  other.execute(QStringLiteral("ALTER TABLE voci RENAME COLUMN nome TO titolo"));
  rs = db_.query(byId, {1});
  EXPECT_EQ(fieldsOf(rs), QStringList({"id", "titolo", "classe"}));
  EXPECT_EQ(rs.value(QStringLiteral("titolo")).toString(), QStringLiteral("voce 1"));
  EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("nome")); }), codici::ElementoNonTrovato);
}

// Many columns added by another connection between two runs of a kept statement: the next runs give
// every one with its value, for each row asked (the statement is prepared again, not run with the
// room its old columns had).
TEST_P(RepeatedQueryTest, ManyColumnsAddedByAnotherConnectionComeWithTheirValues) {
  if (GetParam() != Backend::Sqlite) GTEST_SKIP() << "the ODBC driver keeps the schema it read";
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(db_.query(byId, {id}).fieldCount(), 2);
  constexpr int aggiunte = 24;
  {
    platform::db::Connessione other;
    other.open(settings());
    for (int c = 1; c <= aggiunte; ++c) {
      other.execute(QStringLiteral("ALTER TABLE voci ADD c%1 varchar(40)").arg(c));
      other.execute(QStringLiteral("UPDATE voci SET c%1 = 'valore ' || id || '-' || %1").arg(c));
    }
  }
  for (int giro = 0; giro < 2; ++giro)
    for (int id = 1; id <= 3; ++id) {
      const Recordset rs = db_.query(byId, {id});
      ASSERT_EQ(rs.fieldCount(), 2 + aggiunte);
      EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("voce %1").arg(id));
      for (int c = 1; c <= aggiunte; ++c)
        EXPECT_EQ(rs.value(QStringLiteral("c%1").arg(c)).toString(),
                  QStringLiteral("valore %1-%2").arg(id).arg(c));
    }
}

// A query run often is read straight off the engine; when the table goes away under it, the run
// fails as a first run of the query fails, in the driver's own words.
TEST_P(RepeatedQueryTest, ATableDroppedByAnotherConnectionFailsAsAFirstRunWould) {
  for (int id = 1; id <= 3; ++id)
    EXPECT_EQ(db_.query(byId, {id}).value(QStringLiteral("nome")).toString(), QStringLiteral("voce %1").arg(id));
  platform::db::Connessione other;
  other.open(settings());
  other.execute(QStringLiteral("DROP TABLE voci"));
  const auto failure = [](platform::db::Connessione& c, const QString& sql) {
    try {
      c.query(sql, {1});
    } catch (const platform::Errore& e) {
      return std::make_pair(e.numero(), e.descrizione());
    }
    return std::make_pair(0L, QString());
  };
  const auto kept = failure(db_, byId);
  EXPECT_EQ(kept.first, codici::ErroriNelComando);
  EXPECT_EQ(kept, failure(other, byId));
  other.execute(QStringLiteral("CREATE TABLE voci (id integer NOT NULL, nome varchar(30))"));
  other.execute(QStringLiteral("INSERT INTO voci (id, nome) VALUES (1, 'di nuovo')"));
  EXPECT_EQ(db_.query(byId, {1}).value(QStringLiteral("nome")).toString(), QStringLiteral("di nuovo"));
}

// A query run again makes room for as many values as its last run gave: a run of many rows after
// one of few, and of few or none after one of many, gives each its own rows whole.
TEST_P(RepeatedQueryTest, RunsOfManyAndFewRowsGiveEachItsOwn) {
  db_.beginTrans();
  for (int id = 4; id <= 2000; ++id)
    db_.execute(QStringLiteral("INSERT INTO voci (id, nome) VALUES (?, ?)"),
                {id, id % 7 == 0 ? QVariant() : QVariant(QStringLiteral("voce %1").arg(id))});
  db_.commitTrans();
  const QString upTo = QStringLiteral("SELECT id, nome FROM voci WHERE id <= ? ORDER BY id");
  for (const int last : {2000, 3, 0, 1500, 2000, 1, 2000}) {
    Recordset rs = db_.query(upTo, {last});
    int id = 0;
    for (; !rs.eof(); rs.moveNext()) {
      ++id;
      ASSERT_EQ(rs.value(QStringLiteral("id")).toInt(), id) << last;
      if (id % 7 == 0) {
        EXPECT_TRUE(rs.isNull(QStringLiteral("nome"))) << id;
      } else {
        EXPECT_EQ(rs.text(QStringLiteral("nome")), QStringLiteral("voce %1").arg(id)) << last;
      }
    }
    EXPECT_EQ(id, last);
    EXPECT_EQ(rs.recordCount(), last);
  }
}

// A statement prepared once runs for many rows, each with its own values (a date among them), goes
// on after a change of the schema and after its text was forgotten, is checked as execute() checks
// it, and gives 3709 once its connection is closed or opened again.
TEST_P(RepeatedQueryTest, APreparedStatementRunsForEveryRowUntilItsConnectionCloses) {
  db_.execute(QStringLiteral("ALTER TABLE voci ADD nata date"));
  platform::db::Comando inserisci =
      db_.prepare(QStringLiteral("INSERT INTO voci (id, nome, nata) VALUES (?, ?, ?)"));
  ASSERT_TRUE(inserisci.isValid());
  db_.beginTrans();
  for (int id = 4; id <= 300; ++id)
    EXPECT_EQ(inserisci.execute({id, id % 5 == 0 ? QVariant() : QVariant(QStringLiteral("voce %1").arg(id)),
                                 QDate(2020, 1, 1).addDays(id)}),
              1);
  db_.commitTrans();
  EXPECT_EQ(db_.query(QStringLiteral("SELECT COUNT(*) FROM voci")).value(0).toInt(), 300);
  Recordset rs = db_.query(byId, {42});
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QStringLiteral("voce 42"));
  EXPECT_EQ(rs.value(QStringLiteral("nata")).toDate(), QDate(2020, 1, 1).addDays(42));
  EXPECT_TRUE(db_.query(byId, {45}).isNull(QStringLiteral("nome")));
  // A column added meanwhile: the statement is made again for the table as it is now.
  db_.execute(QStringLiteral("ALTER TABLE voci ADD note varchar(20)"));
  EXPECT_EQ(inserisci.execute({301, QStringLiteral("dopo"), QVariant()}), 1);
  EXPECT_EQ(db_.query(byId, {301}).text(QStringLiteral("nome")), QStringLiteral("dopo"));
  EXPECT_EQ(errorOf([&] { inserisci.execute({302}); }), codici::ErroriNelComando);
  EXPECT_EQ(errorOf([&] {
              inserisci.execute({1, QStringLiteral("doppia"), QVariant()});
            }),
            codici::VincoloViolato);
  EXPECT_EQ(errorOf([&] { db_.prepare(QStringLiteral("DELETE FROM voci; DELETE FROM voci")); }),
            codici::ErroriNelComando);
  EXPECT_EQ(errorOf([] { platform::db::Comando().execute({}); }), codici::OggettoChiuso);
  db_.close();
  EXPECT_EQ(errorOf([&] {
              inserisci.execute({303, QStringLiteral("chiusa"), QVariant()});
            }),
            codici::OggettoChiuso);
  db_.open(settings());
  EXPECT_EQ(errorOf([&] {
              inserisci.execute({304, QStringLiteral("riaperta"), QVariant()});
            }),
            codici::OggettoChiuso);
  EXPECT_TRUE(db_.query(byId, {304}).eof());
}

BRONDAL_DB_BACKENDS(RepeatedQueryTest);

}  // namespace
}  // namespace dbtest
