/*
 * Runs the connection and its Recordset against a live database: moving through rows, finding
 * fields, nulls, text comparison, values bound to markers, and the error each misuse gives. SetUp
 * makes one table, addPerson fills it, and the tests read it back through query(), table() or the
 * fixture's scalar(). Failures are compared by number: errorOf runs a lambda and gives the code of
 * the error it raised. The suite is parameterised by backend, so what is expected here has to hold
 * on each one it is run with.
 */
#include "db_fixture.h"

#include <utility>

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// The order of the columns matters as well as their names: tests that read table() by position
// count on id being 0, nome 1 and note 2.
class RecordsetTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the CREATE TABLE would still run on a connection that may not have opened.
    if (HasFatalFailure()) return;
    db_.execute(
        QStringLiteral("CREATE TABLE persone (id integer NOT NULL, nome varchar(30), note long varchar, "
                       "PRIMARY KEY (id))"));
  }
  // A note left out is an invalid QVariant, which is stored as a database null, so addPerson(1,
  // QVariant()) leaves both texts null.
  void addPerson(int id, const QVariant& nome, const QVariant& note = QVariant()) {
    db_.execute(QStringLiteral("INSERT INTO persone (id, nome, note) VALUES (?, ?, ?)"), {id, nome, note});
  }
};

TEST_P(RecordsetTest, MovesThroughTheRowsAndReportsBofAndEof) {
  addPerson(1, QStringLiteral("Anna"));
  addPerson(2, QStringLiteral("Bruno"));
  addPerson(3, QStringLiteral("Carla"));
  Recordset rs = db_.query(QStringLiteral("SELECT id, nome FROM persone ORDER BY id"));
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_FALSE(rs.bof());
  EXPECT_FALSE(rs.eof());
  // The recordset stands on its first row as soon as the query returns, so the loop reads before
  // it moves.
  QStringList names;
  while (!rs.eof()) {
    names << rs.value(QStringLiteral("nome")).toString();
    rs.moveNext();
  }
  EXPECT_EQ(names, QStringList({"Anna", "Bruno", "Carla"}));
  // Positions count from 0: past three rows the place is 3, the same as recordCount(), while the
  // last row is 2.
  EXPECT_EQ(rs.position(), 3);
  EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("nome")); }), codici::NessunRecordCorrente);
  // Reaching the end is allowed, stepping beyond it is an error, so a loop has to ask eof() before
  // each moveNext().
  EXPECT_EQ(errorOf([&] { rs.moveNext(); }), codici::NessunRecordCorrente);

  // One step back from the end lands on the last row, id 3, not on the one before it.
  rs.movePrevious();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);
  rs.moveFirst();
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 1);
  // The start mirrors the end: the step off the first row succeeds and sets bof, and only the next
  // step back fails.
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(errorOf([&] { rs.value(0); }), codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.movePrevious(); }), codici::NessunRecordCorrente);
  // moveLast() needs no current row, so it works from before the first row too.
  rs.moveLast();
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("Carla"));
  EXPECT_EQ(rs.position(), 2);
}

TEST_P(RecordsetTest, EmptyRecordsetIsAtBothEnds) {
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM persone"));
  // Both ends at once mean there are no rows, which never holds while rows exist: above, each end
  // was reached with the other one false.
  EXPECT_TRUE(rs.bof());
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.recordCount(), 0);
  // The columns are known even when no row came back.
  EXPECT_EQ(rs.fieldCount(), 3);
  // Unlike a step onto either end, a jump to a row that does not exist is an error.
  EXPECT_EQ(errorOf([&] { rs.moveFirst(); }), codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.moveLast(); }), codici::NessunRecordCorrente);
  EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("id")); }), codici::NessunRecordCorrente);
}

TEST_P(RecordsetTest, FieldsAreFoundWithoutRegardToCase) {
  addPerson(7, QStringLiteral("Dario"));
  Recordset rs = db_.query(QStringLiteral("SELECT ID, Nome FROM persone"));
  // The query spells the columns ID and Nome; the spelling asked for needs to match neither that
  // nor the table's.
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QStringLiteral("Dario"));
  EXPECT_EQ(rs.value(QStringLiteral("NOME")).toString(), QStringLiteral("Dario"));
  EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 7);
  EXPECT_TRUE(rs.hasField(QStringLiteral("nOmE")));
  EXPECT_FALSE(rs.hasField(QStringLiteral("cognome")));
  // A row is current here, so the error is about the field: an unknown name, a position past the
  // last of two fields and a negative one give the same code, for reading, naming and writing.
  EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("cognome")); }), codici::ElementoNonTrovato);
  EXPECT_EQ(errorOf([&] { rs.value(5); }), codici::ElementoNonTrovato);
  EXPECT_EQ(errorOf([&] { rs.fieldName(-1); }), codici::ElementoNonTrovato);
  EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("cognome"), 1); }), codici::ElementoNonTrovato);
}

TEST_P(RecordsetTest, NullIsKeptApartFromEmptyText) {
  addPerson(1, QVariant());
  addPerson(2, QString(QLatin1String("")));
  Recordset rs = db_.query(QStringLiteral("SELECT id, nome FROM persone ORDER BY id"));
  EXPECT_TRUE(rs.isNull(QStringLiteral("nome")));
  // A null reads as an invalid QVariant, while text() gives an empty string for it, so code that
  // uses text() can't tell the two apart and has to ask isNull().
  EXPECT_FALSE(rs.value(QStringLiteral("nome")).isValid());
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QString());
  rs.moveNext();
  EXPECT_FALSE(rs.isNull(QStringLiteral("nome")));
  // Qt compares a null QString and an empty one as equal, so the two checks after this can't show
  // the difference; this type and isNull() do.
  EXPECT_EQ(rs.value(QStringLiteral("nome")).typeId(), QMetaType::QString);
  EXPECT_EQ(rs.value(QStringLiteral("nome")).toString(), QString());
  EXPECT_EQ(rs.text(QStringLiteral("nome")), QString());
  // The same distinction is checked inside the database, where one row of the two is null.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM persone WHERE nome IS NULL")).toInt(), 1);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM persone WHERE nome = ?"), {QString(QLatin1String(""))})
          .toInt(),
      1);
}

// Equality, LIKE and ORDER BY all ignore case. "Ross%" takes both rossi and ROSSINI, hence 2.
TEST_P(RecordsetTest, TextComparesWithoutRegardToCase) {
  addPerson(1, QStringLiteral("rossi"));
  addPerson(2, QStringLiteral("Bianchi"));
  addPerson(3, QStringLiteral("ROSSINI"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT id FROM persone WHERE nome = ?"), {QStringLiteral("ROSSI")}).toInt(), 1);
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM persone WHERE nome LIKE ?"), {QStringLiteral("Ross%")})
          .toInt(),
      2);
  Recordset rs = db_.query(QStringLiteral("SELECT nome FROM persone ORDER BY nome"));
  QStringList order;
  for (; !rs.eof(); rs.moveNext()) order << rs.text(QStringLiteral("nome"));
  // By character code the capitals would come first and give Bianchi, ROSSINI, rossi; without
  // regard to case rossi precedes ROSSINI, being its beginning.
  EXPECT_EQ(order, QStringList({"Bianchi", "rossi", "ROSSINI"}));
}

TEST_P(RecordsetTest, ValuesAreStoredVerbatimNeverAsSql) {
  // Quotes, markers, comment signs and whole statements would break or change the command if they
  // were pasted into its text; the last value checks characters outside ASCII.
  const QStringList values = {
      QStringLiteral("O'Brien; DROP TABLE persone; --"), QStringLiteral("\"quoted\" ? ?"),
      QStringLiteral("a'); DELETE FROM persone WHERE ('1'='1"), QStringLiteral("Città di Forlì – €")};
  int id = 0;
  for (const QString& v : values) addPerson(++id, v, v);
  Recordset rs = db_.table(QStringLiteral("persone"));
  // Row 99 goes in through the recordset's own write instead of an INSERT given here, so both ways
  // of storing a value are covered.
  rs.addNew();
  rs.setValue(QStringLiteral("id"), 99);
  rs.setValue(QStringLiteral("nome"), values[0]);
  rs.update();
  // Four values and row 99 make 5; a DELETE or DROP that had run would show here.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM persone")).toInt(), values.size() + 1);
  for (int i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i].toStdString());
    // The ids were given by ++id from 0, so values[i] lies in row i + 1.
    Recordset row = db_.query(QStringLiteral("SELECT nome, note FROM persone WHERE id = ?"), {i + 1});
    EXPECT_EQ(row.value(QStringLiteral("nome")).toString(), values[i]);
    EXPECT_EQ(row.value(QStringLiteral("note")).toString(), values[i]);
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM persone WHERE nome = ?"), {values[i]}).toInt(), i + 1);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT nome FROM persone WHERE id = 99")).toString(), values[0]);
}

TEST_P(RecordsetTest, OneStatementAtATimeWithAValueForEachMarker) {
  addPerson(1, QStringLiteral("Anna"));
  // The whole text is refused, not just its second statement: the count further down still finds
  // the row that the first DELETE would have removed.
  EXPECT_EQ(errorOf([&] { db_.execute(QStringLiteral("DELETE FROM persone; DROP TABLE persone")); }),
            codici::ErroriNelComando);
  EXPECT_EQ(errorOf([&] { db_.query(QStringLiteral("SELECT * FROM persone; DELETE FROM persone")); }),
            codici::ErroriNelComando);
  // One marker with no value, then one marker with two: the number has to match exactly in both
  // directions.
  EXPECT_EQ(errorOf([&] { db_.execute(QStringLiteral("DELETE FROM persone WHERE id = ?")); }),
            codici::ErroriNelComando);
  EXPECT_EQ(errorOf([&] {
              db_.execute(QStringLiteral("DELETE FROM persone WHERE id = ?"), {1, 2});
            }),
            codici::ErroriNelComando);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM persone")).toInt(), 1);
  // A ";" or "?" inside a literal is text, and a final ";" is allowed.
  EXPECT_EQ(db_.execute(QStringLiteral("UPDATE persone SET nome = 'a;b?' WHERE id = ?;"), {1}), 1);
  // Of the two question marks only the one outside the quotes took a value; the other was stored
  // as written.
  EXPECT_EQ(scalar(QStringLiteral("SELECT nome FROM persone")).toString(), QStringLiteral("a;b?"));
}

TEST_P(RecordsetTest, ExecuteGivesTheRowsTouched) {
  addPerson(1, QStringLiteral("Anna"));
  addPerson(2, QStringLiteral("Anna"));
  addPerson(3, QStringLiteral("Bruno"));
  // The value "anna" reaches both rows named Anna because comparison ignores case, so the count is
  // 2.
  EXPECT_EQ(db_.execute(QStringLiteral("UPDATE persone SET note = ? WHERE nome = ?"),
                        {QStringLiteral("x"), QStringLiteral("anna")}),
            2);
  // Touching no row is a result, not an error.
  EXPECT_EQ(db_.execute(QStringLiteral("DELETE FROM persone WHERE id = ?"), {42}), 0);
}

TEST_P(RecordsetTest, AStatementWithoutRowsGivesAnEmptyRecordset) {
  // query() runs the INSERT all the same. The recordset is open with no fields at all, whereas a
  // SELECT that finds nothing keeps its columns.
  Recordset rs =
      db_.query(QStringLiteral("INSERT INTO persone (id, nome) VALUES (?, ?)"), {1, QStringLiteral("x")});
  EXPECT_TRUE(rs.isOpen());
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.fieldCount(), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM persone")).toInt(), 1);
}

TEST_P(RecordsetTest, AClosedRecordsetRefusesEverything) {
  addPerson(1, QStringLiteral("Anna"));
  Recordset rs = db_.table(QStringLiteral("persone"));
  rs.close();
  EXPECT_FALSE(rs.isOpen());
  // Even eof() raises an error, so a loop over a closed recordset fails at once instead of ending
  // as if there were no rows; isOpen() can still be asked.
  EXPECT_EQ(errorOf([&] { rs.eof(); }), codici::OggettoNonAperto);
  EXPECT_EQ(errorOf([&] { rs.value(0); }), codici::OggettoNonAperto);
  EXPECT_EQ(errorOf([&] { rs.moveNext(); }), codici::OggettoNonAperto);
  // A recordset that was never opened answers as a closed one does.
  Recordset never;
  EXPECT_EQ(errorOf([&] { never.recordCount(); }), codici::OggettoNonAperto);
}

TEST_P(RecordsetTest, ManyRowsAreCountedAndReadInOrder) {
  // One transaction for all the inserts; otherwise each of the 2000 would be committed by itself,
  // which is slow on a file database.
  db_.beginTrans();
  for (int i = 1; i <= 2000; ++i) addPerson(i, QStringLiteral("N%1").arg(i));
  db_.commitTrans();
  Recordset rs = db_.query(QStringLiteral("SELECT id, nome FROM persone WHERE id > ? ORDER BY id"), {500});
  // Ids 501 to 2000 remain: 2000 - 500 = 1500.
  EXPECT_EQ(rs.recordCount(), 1500);
  qlonglong sum = 0;
  for (; !rs.eof(); rs.moveNext()) sum += rs.value(0).toLongLong();
  // The sum of 1 to 2000 less that of 1 to 500: 2001000 - 125250 = 1875750. A row skipped or read
  // twice would change it.
  EXPECT_EQ(sum, qlonglong(2000) * 2001 / 2 - qlonglong(500) * 501 / 2);
}

// A value given without a copy is the value given with one, Null, "" and texts alike; while a row is
// added, the values set so far; at the end of the rows and for a field that is not there, the same
// errors.
TEST_P(RecordsetTest, AValueWithoutACopyIsTheValueWithOne) {
  addPerson(1, QStringLiteral("Anna"), QStringLiteral("àè"));
  addPerson(2, QStringLiteral(""));
  addPerson(3, QVariant(), QStringLiteral("nota"));
  Recordset rs = db_.table(QStringLiteral("persone"));
  // Counts the rows and is also the place handed to valueAtRow(), so it has to advance together
  // with moveNext().
  int righe = 0;
  for (; !rs.eof(); rs.moveNext(), ++righe)
    for (int i = 0; i < rs.fieldCount(); ++i) {
      SCOPED_TRACE(testing::Message() << "row " << righe << ", field " << i);
      const QVariant copia = rs.value(i);
      const QVariant& senza = rs.valueAt(i);
      // QVariant's == converts between number types, so an int and a long long of the same value
      // are equal; the type is therefore compared by itself.
      EXPECT_EQ(senza.metaType(), copia.metaType());
      EXPECT_EQ(senza.isNull(), copia.isNull());
      EXPECT_EQ(senza, copia);
      // Addresses are compared, not values: both calls have to give the very same stored object,
      // not an equal one.
      EXPECT_EQ(&rs.valueAtRow(righe, i), &senza);
    }
  // Without this the checks in the loop would pass unrun on an empty recordset.
  EXPECT_EQ(righe, 3);
  EXPECT_EQ(errorOf([&] { rs.valueAt(0); }), codici::NessunRecordCorrente);
  // A row by its place is read wherever the recordset stands; none outside it.
  EXPECT_EQ(rs.valueAtRow(0, 1).toString(), QStringLiteral("Anna"));
  // With three rows and three fields, 3 is the first place outside on either side. The code
  // differs from the one valueAt() gives for a bad position.
  for (const auto& [riga, campo] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}})
    EXPECT_EQ(errorOf([&] { rs.valueAtRow(riga, campo); }), codici::ArgomentoNonValido)
        << riga << "," << campo;
  // Back onto a row first: at the end the missing row would be reported instead of the missing
  // field.
  rs.moveFirst();
  EXPECT_EQ(errorOf([&] { rs.valueAt(3); }), codici::ElementoNonTrovato);
  EXPECT_EQ(errorOf([&] { rs.valueAt(-1); }), codici::ElementoNonTrovato);
  rs.addNew();
  rs.setValue(QStringLiteral("nome"), QStringLiteral("Dario"));
  // While a row is being added, reads go to that row and no longer to Anna's; a field not yet set
  // reads as null.
  EXPECT_EQ(rs.valueAt(1).toString(), QStringLiteral("Dario"));
  EXPECT_TRUE(rs.valueAt(2).isNull());
  // Ends the adding without writing the row.
  rs.cancelUpdate();
}

// A field's position found once reads on every row what a read by its name reads; where no position
// was found, the read by name tells the unknown field's error, as it always has.
TEST_P(RecordsetTest, AFieldReadByItsPositionOrElseByItsName) {
  addPerson(1, QStringLiteral("Anna"), QStringLiteral("àè"));
  addPerson(2, QVariant(), QStringLiteral(""));
  Recordset rs = db_.table(QStringLiteral("persone"));
  // The lookup ignores case, and an unknown name gives -1 instead of an error, so the caller can
  // look once before the loop and keep the result.
  const int nome = rs.fieldIndex(QStringLiteral("NOME"));
  const int manca = rs.fieldIndex(QStringLiteral("cognome"));
  // Fatal checks, because the reads below mean nothing unless one position was found and the other
  // was not.
  ASSERT_GE(nome, 0);
  ASSERT_EQ(manca, -1);
  for (; !rs.eof(); rs.moveNext()) {
    // With a position that was found, the name passed beside it is there only for the case of -1.
    EXPECT_EQ(rs.valueAt(nome, QStringLiteral("nome")), rs.value(QStringLiteral("nome")));
    EXPECT_EQ(rs.valueAt(nome, QStringLiteral("nome")).isNull(), rs.value(QStringLiteral("nome")).isNull());
    EXPECT_EQ(errorOf([&] { rs.valueAt(manca, QStringLiteral("cognome")); }), codici::ElementoNonTrovato);
  }
  // A good position does not help past the last row: the missing record is what gets reported.
  EXPECT_EQ(errorOf([&] { rs.valueAt(nome, QStringLiteral("nome")); }), codici::NessunRecordCorrente);
}

// The copies and views of a recordset's rows, and the next runs of its query, keep its fields where
// they are: they share what holds them, which a query of other fields does not; a closed recordset
// has none.
TEST_P(RecordsetTest, RecordsetsOfTheSameFieldsShareWhatHoldsThem) {
  addPerson(1, QStringLiteral("Anna"));
  addPerson(2, QStringLiteral("Bruno"));
  const QString sql = QStringLiteral("SELECT id, nome FROM persone ORDER BY id");
  Recordset rs = db_.query(sql);
  // Holding the pointer keeps the object alive for the whole test, so its address can't be reused
  // by another set of fields and make a comparison below succeed by chance.
  const std::shared_ptr<const void> campi = rs.fields();
  ASSERT_NE(campi, nullptr);
  // Other rows, or the same rows in another order, leave the fields as they were.
  EXPECT_EQ(rs.view({1, 0}).fields(), campi);
  EXPECT_EQ(rs.copy({1}).fields(), campi);
  // The second argument makes a view with other fields, so a position found in rs may not be used
  // there; two views made with the same argument share one set between them.
  EXPECT_NE(rs.view({1}, 1).fields(), campi);
  EXPECT_EQ(rs.view({1}, 1).fields(), rs.view({0}, 1).fields());
  // The same two columns in another order are other fields, since their positions differ.
  EXPECT_NE(db_.query(QStringLiteral("SELECT nome, id FROM persone")).fields(), campi);
  EXPECT_TRUE(rs.view({0}).sameFields(campi));
  EXPECT_FALSE(rs.view({0}, 1).sameFields(campi));
  // A null pointer matches nothing and is no error, so a caller can start from an empty pointer
  // before it has seen any recordset.
  EXPECT_FALSE(rs.sameFields(nullptr));
  rs.close();
  EXPECT_EQ(errorOf([&] { rs.sameFields(campi); }), codici::OggettoNonAperto);
  EXPECT_EQ(errorOf([&] { rs.fields(); }), codici::OggettoNonAperto);
}

BRONDAL_DB_BACKENDS(RecordsetTest);

}  // namespace
}  // namespace dbtest
