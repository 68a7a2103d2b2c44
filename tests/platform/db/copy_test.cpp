#include "db_fixture.h"

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

class RecordsetCopyTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    db_.execute(
        QStringLiteral("CREATE TABLE voci (id integer NOT NULL, nome varchar(20), nota varchar(20), "
                       "PRIMARY KEY (id))"));
    const char* nomi[] = {"Anna", "Bruno", "Carla", "Dario"};
    for (int i = 0; i < 4; ++i)
      db_.execute(QStringLiteral("INSERT INTO voci (id, nome, nota) VALUES (?, ?, ?)"),
                  {i + 1, QString::fromLatin1(nomi[i]), i == 2 ? QVariant() : QVariant(QStringLiteral("n"))});
  }
  static QStringList nomi(Recordset& rs) {
    QStringList nomi;
    for (; !rs.eof(); rs.moveNext()) nomi << rs.text(QStringLiteral("nome"));
    return nomi;
  }
};

TEST_P(RecordsetCopyTest, HoldsTheRowsAndFieldsAskedForReadOnly) {
  Recordset tutte = db_.query(QStringLiteral("SELECT * FROM voci ORDER BY id"));
  tutte.moveLast();

  // The middle rows without the first field: on the first of them, whatever the source's position.
  Recordset copia = tutte.copy({1, 2}, 1);
  EXPECT_EQ(copia.fieldCount(), 2);
  EXPECT_EQ(copia.fieldName(0), QStringLiteral("nome"));
  EXPECT_FALSE(copia.hasField(QStringLiteral("id")));
  EXPECT_EQ(copia.recordCount(), 2);
  EXPECT_FALSE(copia.bof());
  EXPECT_FALSE(copia.isNull(QStringLiteral("nota")));
  EXPECT_EQ(nomi(copia), QStringList({"Bruno", "Carla"}));
  copia.movePrevious();
  EXPECT_TRUE(copia.isNull(QStringLiteral("NOTA")));
  EXPECT_EQ(errorOf([&] { copia.setValue(QStringLiteral("nome"), QStringLiteral("X")); }),
            codici::OperazioneNonConsentita);
  EXPECT_EQ(tutte.value(QStringLiteral("nome")).toString(), QStringLiteral("Dario"));

  // No rows: at both ends, the fields still there.
  Recordset vuota = tutte.copy({}, 1);
  EXPECT_TRUE(vuota.eof());
  EXPECT_TRUE(vuota.bof());
  EXPECT_EQ(vuota.fieldCount(), 2);
  EXPECT_EQ(errorOf([&] { vuota.value(QStringLiteral("nome")); }), codici::NessunRecordCorrente);

  // Every field, rows in the order asked: the same fields as the source.
  Recordset scelte = tutte.copy({3, 0, 0});
  EXPECT_EQ(scelte.fieldCount(), 3);
  EXPECT_EQ(scelte.value(QStringLiteral("id")).toInt(), 4);
  EXPECT_EQ(nomi(scelte), QStringList({"Dario", "Anna", "Anna"}));
}

TEST_P(RecordsetCopyTest, ARangeOutsideTheRowsOrFieldsIsRefused) {
  Recordset tutte = db_.query(QStringLiteral("SELECT * FROM voci"));
  const struct {
    QList<int> righe;
    int campo;
  } casi[] = {{{-1}, 0}, {{0, 4}, 0}, {{0}, -1}, {{0}, 4}, {{}, 4}};
  for (const auto& c : casi)
    EXPECT_EQ(errorOf([&] { tutte.copy(c.righe, c.campo); }), codici::ArgomentoNonValido) << c.campo;
  tutte.close();
  EXPECT_EQ(errorOf([&] { tutte.copy({0}); }), codici::OggettoNonAperto);
}

// Every value of `rs` from its first row, as text with Null apart; leaves it at its end.
QStringList valori(Recordset& rs) {
  QStringList testi;
  if (rs.recordCount() == 0) return testi;
  rs.moveFirst();
  for (; !rs.eof(); rs.moveNext())
    for (int campo = 0; campo < rs.fieldCount(); ++campo)
      testi << (rs.valueAt(campo).isNull() ? QStringLiteral("<Null>") : rs.text(rs.fieldName(campo)));
  return testi;
}

// A view gives what a copy of the same rows and fields gives: fields, rows, values, Null, the
// read-only refusal and the range checks; so does a view of a view against a copy of a copy.
TEST_P(RecordsetCopyTest, AViewGivesWhatACopyGives) {
  Recordset tutte = db_.query(QStringLiteral("SELECT * FROM voci ORDER BY id"));
  tutte.moveLast();
  const struct {
    QList<int> righe;
    int campo;
  } casi[] = {{{1, 2}, 1}, {{}, 1}, {{3, 0, 0}, 0}, {{2}, 3}, {{0, 1, 2, 3}, 2}};
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.righe.size() << " rows from field " << c.campo);
    Recordset copia = tutte.copy(c.righe, c.campo);
    Recordset vista = tutte.view(c.righe, c.campo);
    ASSERT_EQ(vista.fieldCount(), copia.fieldCount());
    for (int campo = 0; campo < copia.fieldCount(); ++campo)
      EXPECT_EQ(vista.fieldName(campo), copia.fieldName(campo));
    EXPECT_EQ(vista.recordCount(), copia.recordCount());
    EXPECT_EQ(vista.eof(), copia.eof());
    EXPECT_EQ(vista.bof(), copia.bof());
    EXPECT_EQ(valori(vista), valori(copia));
    if (!c.righe.isEmpty() && copia.fieldCount() > 0) {
      vista.moveFirst();
      EXPECT_EQ(errorOf([&] { vista.setValue(vista.fieldName(0), QStringLiteral("X")); }),
                codici::OperazioneNonConsentita);
      EXPECT_EQ(errorOf([&] { vista.deleteCurrent(); }), codici::OperazioneNonConsentita);
    }
    // The second and first of its rows from its second field on, where it has them.
    if (c.righe.size() >= 2 && copia.fieldCount() >= 2) {
      Recordset copiaDiCopia = copia.copy({1, 0}, 1);
      Recordset vistaDiVista = vista.view({1, 0}, 1);
      EXPECT_EQ(vistaDiVista.fieldName(0), copiaDiCopia.fieldName(0));
      EXPECT_EQ(valori(vistaDiVista), valori(copiaDiCopia));
    }
  }
  EXPECT_EQ(tutte.value(QStringLiteral("nome")).toString(), QStringLiteral("Dario"));

  const struct {
    QList<int> righe;
    int campo;
  } fuori[] = {{{-1}, 0}, {{0, 4}, 0}, {{0}, -1}, {{0}, 4}, {{}, 4}};
  for (const auto& c : fuori)
    EXPECT_EQ(errorOf([&] { tutte.view(c.righe, c.campo); }), codici::ArgomentoNonValido) << c.campo;
  Recordset vista = tutte.view({0, 1});
  EXPECT_EQ(errorOf([&] { vista.view({2}); }), codici::ArgomentoNonValido);
  tutte.close();
  EXPECT_EQ(errorOf([&] { tutte.view({0}); }), codici::OggettoNonAperto);
}

// A view holds the values as they were read: a row its source changes, deletes or adds afterwards
// does not show in it, and it outlives its source.
TEST_P(RecordsetCopyTest, AViewKeepsTheValuesReadWhateverItsSourceDoesAfterwards) {
  Recordset tutte = db_.query(QStringLiteral("SELECT * FROM voci ORDER BY id"));
  Recordset vista = tutte.view({0, 1, 2}, 1);
  const QStringList letti = valori(vista);
  ASSERT_EQ(letti, QStringList({"Anna", "n", "Bruno", "n", "Carla", "<Null>"}));

  tutte.setValue(QStringLiteral("nome"), QStringLiteral("Alba"));
  tutte.update();
  EXPECT_EQ(tutte.text(QStringLiteral("nome")), QStringLiteral("Alba"));
  tutte.moveNext();
  tutte.deleteCurrent();
  tutte.moveNext();
  tutte.addNew();
  tutte.setValue(QStringLiteral("id"), 9);
  tutte.setValue(QStringLiteral("nome"), QStringLiteral("Elia"));
  tutte.update();
  EXPECT_EQ(valori(vista), letti);

  tutte.close();
  tutte = Recordset();
  EXPECT_EQ(valori(vista), letti);
}

// A large read shown by a view and then closed: the next large reads take the room it leaves, and
// the view's values stay those read.
TEST_P(RecordsetCopyTest, AViewOfALargeReadOutlivesItAndTheReadsAfterIt) {
  const QString grande = QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999) "
      "SELECT i, '%1' || i, i * 2 FROM n");
  Recordset vista;
  {
    Recordset tutte = db_.query(grande.arg(QStringLiteral("a")));
    ASSERT_EQ(tutte.recordCount(), 30000);
    vista = tutte.view({0, 12345, 29999}, 1);
  }
  for (const char* altro : {"b", "c", "d"}) {
    Recordset dopo = db_.query(grande.arg(QString::fromLatin1(altro)));
    EXPECT_EQ(dopo.text(dopo.fieldName(1)), QString::fromLatin1(altro) + QStringLiteral("0"));
  }
  EXPECT_EQ(valori(vista), QStringList({"a0", "0", "a12345", "24690", "a29999", "59998"}));
}

BRONDAL_DB_BACKENDS(RecordsetCopyTest);

}  // namespace
}  // namespace dbtest
