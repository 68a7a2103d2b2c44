/*
 * Drives a recordset through edits, additions, deletions, cancellations and closing, then compares
 * what it shows with what a separate SELECT finds in the tables. setValue and addNew open a
 * pending change; update or a move writes it, and cancelUpdate drops it. Tests work through the
 * shared connection db_, so some can alter a row behind an open recordset. Failures are compared
 * by error code through errorOf.
 */
#include "db_fixture.h"

#include <QDate>
#include <QDateTime>

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// The two tables cover both ways of finding the row to write: conti has a primary key, while righe
// has none and its rows must be matched by all their values.
class EditingTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the statements below would still run on a connection that may not be ready.
    if (HasFatalFailure()) return;
    db_.execute(
        QStringLiteral("CREATE TABLE conti (id integer NOT NULL, nome varchar(20), saldo numeric(9,2), "
                       "PRIMARY KEY (id))"));
    // Gives (1, conto 1, 10), (2, conto 2, 20) and (3, conto 3, 30). Tests below rely on these
    // names and on the count of three.
    for (int i = 1; i <= 3; ++i)
      db_.execute(QStringLiteral("INSERT INTO conti VALUES (?, ?, ?)"),
                  {i, QStringLiteral("conto %1").arg(i), i * 10});
    db_.execute(QStringLiteral("CREATE TABLE righe (a varchar(5), b integer, c varchar(5))"));
  }
  // Asks the database anew, so the answer is the stored name and not the value an open recordset
  // holds.
  QString nameOf(int id) {
    return scalar(QStringLiteral("SELECT nome FROM conti WHERE id = ?"), {id}).toString();
  }
  // The table name is joined into the text because a placeholder can stand for a value but not for
  // a name.
  int count(const QString& table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
  void addRiga(const QVariant& a, const QVariant& b, const QVariant& c) {
    db_.execute(QStringLiteral("INSERT INTO righe VALUES (?, ?, ?)"), {a, b, c});
  }
};

TEST_P(EditingTest, UpdatesTheCurrentRowByItsKey) {
  // The key comes second in the list and the field is set as NOME, so neither the key's place nor
  // the case of a name may matter. With the bound value 2, row 2 is current first.
  Recordset rs = db_.query(QStringLiteral("SELECT nome, id FROM conti WHERE id >= ? ORDER BY id"), {2});
  rs.setValue(QStringLiteral("NOME"), QStringLiteral("rinominato"));
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("rinominato"));
  rs.update();
  EXPECT_EQ(nameOf(2), QStringLiteral("rinominato"));
  // Row 3 is also in the result, so this shows that the update wrote the current row alone.
  EXPECT_EQ(nameOf(3), QStringLiteral("conto 3"));
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("rinominato"));
  // The key itself can change: the row is found by the value read.
  rs.setValue(QStringLiteral("id"), 20);
  rs.update();
  EXPECT_EQ(nameOf(20), QStringLiteral("rinominato"));
  EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), 20);
}

TEST_P(EditingTest, KeepsTheKindOfTheColumnAfterAnUpdate) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  // An int goes into a numeric column. After the update the field must read as a double again,
  // like the other values of that column, and not keep the type it was given.
  rs.setValue(QStringLiteral("saldo"), 5);
  rs.update();
  EXPECT_EQ(rs.value(QStringLiteral("saldo")).metaType(), QMetaType::fromType<double>());
  EXPECT_EQ(scalar(QStringLiteral("SELECT saldo FROM conti WHERE id = 1")).toDouble(), 5.0);
}

TEST_P(EditingTest, MovingWritesThePendingChange) {
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM conti ORDER BY id"));
  rs.setValue(QStringLiteral("nome"), QStringLiteral("primo"));
  // There is no call to update here: the move itself writes the change to row 1 before row 2
  // becomes current.
  rs.moveNext();
  EXPECT_EQ(nameOf(1), QStringLiteral("primo"));
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 2);
}

TEST_P(EditingTest, CancelUpdateDropsTheChange) {
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM conti ORDER BY id"));
  rs.moveNext();
  rs.setValue(QStringLiteral("nome"), QStringLiteral("annullato"));
  rs.cancelUpdate();
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("conto 2"));
  // A change still pending would be written by this move, so the unchanged name below proves that
  // it was dropped.
  rs.moveNext();
  EXPECT_EQ(nameOf(2), QStringLiteral("conto 2"));

  rs.addNew();
  rs.setValue(QStringLiteral("id"), 9);
  // Cancelling an added row goes back to the row that was current before addNew, here id 3, and
  // the count returns to 3.
  rs.cancelUpdate();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(count(QStringLiteral("conti")), 3);
}

TEST_P(EditingTest, DeletedRowStaysCurrentUntilTheNextMove) {
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM conti ORDER BY id"));
  rs.moveNext();
  // The row leaves the table and the count at once, but its place stays current: reading, writing
  // or deleting there fails until a move.
  rs.deleteCurrent();
  EXPECT_EQ(count(QStringLiteral("conti")), 2);
  EXPECT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("id")); }), codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("nome"), QStringLiteral("x")); }),
            codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::NessunRecordCorrente);
  // From the place of the deleted row 2, next is row 3, and previous from there is row 1, with no
  // stop at the gap.
  rs.moveNext();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);
  rs.movePrevious();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 1);
}

TEST_P(EditingTest, DeletesEveryRowInALoop) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  while (!rs.eof()) {
    rs.deleteCurrent();
    // The move is needed even after a delete: the deleted row stays current, and a second
    // deleteCurrent on it would fail with NessunRecordCorrente.
    rs.moveNext();
  }
  EXPECT_EQ(rs.recordCount(), 0);
  EXPECT_TRUE(rs.bof());
  EXPECT_EQ(count(QStringLiteral("conti")), 0);
}

TEST_P(EditingTest, NoCurrentRowNoEdit) {
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM conti WHERE id > 100"));
  EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("nome"), QStringLiteral("x")); }),
            codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::NessunRecordCorrente);
  rs.update();  // nothing pending: nothing to do
}

TEST_P(EditingTest, AddedRowBecomesCurrentWithDefaultsAndGeneratedKey) {
  db_.execute(QStringLiteral(
      "CREATE TABLE voci (id integer NOT NULL, testo varchar(10), stato varchar(1) DEFAULT 'A', "
      "importo numeric(7,2) DEFAULT 0, PRIMARY KEY (id))"));
  // 41 is the highest key in the table, so the row added below without an id is expected to get
  // 42.
  db_.execute(QStringLiteral("INSERT INTO voci (id, testo) VALUES (41, 'prima')"));
  Recordset rs = db_.table(QStringLiteral("voci"));
  rs.addNew();
  EXPECT_FALSE(rs.eof());
  EXPECT_TRUE(rs.isNull(QStringLiteral("testo")));
  rs.setValue(QStringLiteral("testo"), QStringLiteral("nuova"));
  rs.update();
  EXPECT_EQ(rs.recordCount(), 2);
  // Positions count from zero: the added row is the second of two.
  EXPECT_EQ(rs.position(), 1);
  // id, stato and importo were not set on the new row, so these values come from the database: the
  // generated key and the two column defaults.
  EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), 42);
  EXPECT_EQ(rs.value(QStringLiteral("stato")).toString(), QStringLiteral("A"));
  EXPECT_EQ(rs.value(QStringLiteral("importo")), QVariant(0.0));
  // The new row can be edited and deleted at once.
  rs.setValue(QStringLiteral("stato"), QStringLiteral("B"));
  rs.update();
  EXPECT_EQ(scalar(QStringLiteral("SELECT stato FROM voci WHERE id = 42")).toString(), QStringLiteral("B"));
  rs.deleteCurrent();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM voci")).toInt(), 1);
}

TEST_P(EditingTest, AddedRowShowsItsComputedFields) {
  Recordset rs =
      db_.query(QStringLiteral("SELECT id, nome, saldo, saldo * 2 AS doppio FROM conti WHERE id = 1"));
  // The new row will have id 7, outside the condition id = 1, yet it must stay current after the
  // update with doppio worked out as 3.5 * 2 = 7.
  rs.addNew();
  rs.setValue(QStringLiteral("id"), 7);
  rs.setValue(QStringLiteral("nome"), QStringLiteral("sette"));
  rs.setValue(QStringLiteral("saldo"), 3.5);
  // A computed field has no column to write to. The refusal leaves the values already set in
  // place, and the update below still succeeds.
  EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("doppio"), 1); }), codici::OperazioneNonConsentita);
  rs.update();
  EXPECT_EQ(rs.value(QStringLiteral("doppio")).toDouble(), 7.0);
  EXPECT_EQ(nameOf(7), QStringLiteral("sette"));
}

TEST_P(EditingTest, AListThatTakesValuesStillAddsRows) {
  // One placeholder sits in the select list and one in the condition, so "m" belongs to marca and
  // 1 to id. Adding a row must cope with both.
  Recordset rs = db_.query(QStringLiteral("SELECT id, nome, ? AS marca FROM conti WHERE id = ?"),
                           {QStringLiteral("m"), 1});
  EXPECT_EQ(rs.value(QStringLiteral("marca")).toString(), QStringLiteral("m"));
  rs.addNew();
  rs.setValue(QStringLiteral("id"), 8);
  rs.setValue(QStringLiteral("nome"), QStringLiteral("otto"));
  rs.update();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), 8);
  EXPECT_EQ(nameOf(8), QStringLiteral("otto"));
}

TEST_P(EditingTest, DuplicateKeyIsAnIntegrityViolationAndTheRowStaysPending) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  rs.moveLast();
  rs.addNew();
  rs.setValue(QStringLiteral("id"), 1);
  // Id 1 is taken. The failed update keeps the added row and its values, so setting another id and
  // calling update again is enough, without a second addNew.
  EXPECT_EQ(errorOf([&] { rs.update(); }), codici::VincoloViolato);
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 1);
  rs.setValue(QStringLiteral("id"), 4);
  rs.update();
  EXPECT_EQ(count(QStringLiteral("conti")), 4);
  EXPECT_EQ(errorOf([&] { db_.execute(QStringLiteral("INSERT INTO conti (id) VALUES (?)"), {4}); }),
            codici::VincoloViolato);
  EXPECT_EQ(errorOf([&] {
              db_.execute(QStringLiteral("UPDATE conti SET id = ? WHERE id = ?"), {1, 2});
            }),
            codici::VincoloViolato);
}

TEST_P(EditingTest, WithoutAKeyTheRowIsFoundByAllItsValuesNullsIncluded) {
  addRiga(QStringLiteral("x"), 1, QVariant());
  addRiga(QStringLiteral("x"), 2, QVariant());
  addRiga(QStringLiteral("y"), 1, QStringLiteral("z"));
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM righe ORDER BY a, b"));
  // The row read is (x, 1, NULL). Its old c must match as Null, since a plain "c = NULL" is true
  // for no row and the update would find nothing.
  rs.setValue(QStringLiteral("c"), QStringLiteral("w"));
  rs.update();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE c = 'w'")).toInt(), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT b FROM righe WHERE c = 'w'")).toInt(), 1);
  rs.moveNext();
  rs.deleteCurrent();
  EXPECT_EQ(count(QStringLiteral("righe")), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE b = 2")).toInt(), 0);
}

TEST_P(EditingTest, WithoutAKeyAnAmbiguousOrChangedRowIsNotTouched) {
  addRiga(QStringLiteral("x"), 1, QVariant());
  addRiga(QStringLiteral("x"), 1, QVariant());
  addRiga(QStringLiteral("y"), 2, QVariant());
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM righe ORDER BY a"));
  rs.setValue(QStringLiteral("c"), QStringLiteral("w"));
  // Two identical rows match the values read, so the update is refused rather than changing both
  // or picking one.
  EXPECT_EQ(errorOf([&] { rs.update(); }), codici::RigaNonTrovata);
  // Leaves nothing pending for the delete and the later move.
  rs.cancelUpdate();
  EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::RigaNonTrovata);
  EXPECT_EQ(count(QStringLiteral("righe")), 3);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM righe WHERE c IS NOT NULL")).toInt(), 0);

  rs.moveLast();
  // The recordset still holds b = 2 for this row while the table now has 3, so a match on all the
  // values read finds no row.
  db_.execute(QStringLiteral("UPDATE righe SET b = 3 WHERE a = 'y'"));
  rs.setValue(QStringLiteral("c"), QStringLiteral("w"));
  EXPECT_EQ(errorOf([&] { rs.update(); }), codici::RigaNonTrovata);
}

TEST_P(EditingTest, ARowDeletedBehindTheRecordsetIsNotFound) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  db_.execute(QStringLiteral("DELETE FROM conti WHERE id = 1"));
  rs.setValue(QStringLiteral("nome"), QStringLiteral("x"));
  // The key value 1 matches no row any more, and that is reported as an error instead of passing
  // as an update of nothing.
  EXPECT_EQ(errorOf([&] { rs.update(); }), codici::RigaNonTrovata);
  rs.cancelUpdate();
  EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::RigaNonTrovata);
}

TEST_P(EditingTest, QueriesOnMoreThanOneTableAreReadOnly) {
  // Matches the name of account 1, so both joins return a row. On an empty result the errors below
  // could come from the lack of a current row instead.
  db_.execute(QStringLiteral("INSERT INTO righe VALUES ('conto 1', 1, NULL)"));
  // Some of these read a single table, but grouping, counting, DISTINCT or UNION breaks the tie
  // between a result row and one table row, so they are refused like the joins.
  const QString queries[] = {
      QStringLiteral("SELECT conti.id, righe.b FROM conti, righe WHERE conti.nome = righe.a"),
      QStringLiteral("SELECT c.id, r.b FROM conti c JOIN righe r ON c.nome = r.a"),
      QStringLiteral("SELECT COUNT(*) AS quanti FROM conti"),
      QStringLiteral("SELECT nome, COUNT(*) AS quanti FROM conti GROUP BY nome"),
      QStringLiteral("SELECT DISTINCT nome FROM conti"),
      QStringLiteral("SELECT id FROM conti UNION SELECT b FROM righe"),
  };
  for (const QString& sql : queries) {
    SCOPED_TRACE(sql.toStdString());
    Recordset rs = db_.query(sql);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.setValue(rs.fieldName(0), 5); }), codici::OperazioneNonConsentita);
    EXPECT_EQ(errorOf([&] { rs.addNew(); }), codici::OperazioneNonConsentita);
    EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::OperazioneNonConsentita);
  }
  EXPECT_EQ(count(QStringLiteral("conti")), 3);
}

TEST_P(EditingTest, AliasesAndQualifiedNamesStillWriteTheirColumns) {
  // Fields are set by alias, with or without AS, while the update must write the real column nome
  // and find the row through the key shown as codice.
  Recordset rs = db_.query(
      QStringLiteral("SELECT c.id AS codice, c.nome descrizione FROM conti AS c WHERE c.id = ?"), {3});
  rs.setValue(QStringLiteral("descrizione"), QStringLiteral("terzo"));
  rs.update();
  EXPECT_EQ(nameOf(3), QStringLiteral("terzo"));
}

TEST_P(EditingTest, CloseRefusesAPendingChange) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  rs.setValue(QStringLiteral("nome"), QStringLiteral("x"));
  // Unlike a move, closing does not write the pending change; it fails, and the caller must settle
  // the change first.
  EXPECT_EQ(errorOf([&] { rs.close(); }), codici::OperazioneNonConsentita);
  rs.cancelUpdate();
  rs.close();
  EXPECT_FALSE(rs.isOpen());
}

TEST_P(EditingTest, ARecordsetOfAClosedConnectionCanBeReadButNotWritten) {
  Recordset rs = db_.table(QStringLiteral("conti"));
  db_.close();
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("conto 1"));
  // Setting a value works without the connection. The error comes at update, which has to reach
  // the database.
  rs.setValue(QStringLiteral("nome"), QStringLiteral("x"));
  EXPECT_EQ(errorOf([&] { rs.update(); }), codici::OggettoChiuso);
  rs.cancelUpdate();
  EXPECT_EQ(errorOf([&] { rs.deleteCurrent(); }), codici::OggettoChiuso);
}

TEST_P(EditingTest, DatesWrittenThroughTheRecordsetCompareAsDates) {
  db_.execute(QStringLiteral("CREATE TABLE eventi (id integer NOT NULL, quando datetime, PRIMARY KEY (id))"));
  Recordset rs = db_.table(QStringLiteral("eventi"));
  rs.addNew();
  rs.setValue(QStringLiteral("id"), 1);
  // A date without a time goes into a datetime column: it reads back as midnight of that day, and
  // a search for the same QDate finds it.
  rs.setValue(QStringLiteral("quando"), QDate(2024, 5, 6));
  rs.update();
  EXPECT_EQ(rs.value(QStringLiteral("quando")), QVariant(QDateTime(QDate(2024, 5, 6), QTime(0, 0))));
  EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM eventi WHERE quando = ?"), {QDate(2024, 5, 6)}).toInt(), 1);
  // A table without a key is found again by its date.
  db_.execute(QStringLiteral("CREATE TABLE eventi2 (quando datetime, nota varchar(5))"));
  db_.execute(QStringLiteral("INSERT INTO eventi2 VALUES (?, NULL)"),
              {QDateTime(QDate(2024, 5, 6), QTime(9, 30))});
  Recordset keyless = db_.table(QStringLiteral("eventi2"));
  // With no key the row is matched by its values, 9:30 on that day and a Null nota, so the date
  // must be compared in the form it was stored in.
  keyless.setValue(QStringLiteral("nota"), QStringLiteral("ok"));
  keyless.update();
  EXPECT_EQ(scalar(QStringLiteral("SELECT nota FROM eventi2")).toString(), QStringLiteral("ok"));
}

// TEST_P bodies run only for a suite instantiated with parameters, so a new fixture class needs a
// line like this of its own.
BRONDAL_DB_BACKENDS(EditingTest);

}  // namespace
}  // namespace dbtest
