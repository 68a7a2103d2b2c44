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

BRONDAL_DB_BACKENDS(RecordsetCopyTest);

}  // namespace
}  // namespace dbtest
