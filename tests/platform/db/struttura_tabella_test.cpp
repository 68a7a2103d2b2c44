#include "db_fixture.h"
#include "platform/db/tabelle.h"

namespace {

using dbtest::DbTest;

class StrutturaTabella : public DbTest {};

TEST_P(StrutturaTabella, ColonneInOrdineEChiaveNelSuoOrdine) {
  db_.execute(QStringLiteral("CREATE TABLE prova_struttura (b varchar(2) NOT NULL, a integer NOT NULL, c varchar(9))"));
  auto s = platform::db::strutturaTabella(db_, QStringLiteral("prova_struttura"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->colonne, (QStringList{"b", "a", "c"}));
  EXPECT_TRUE(s->chiavePrimaria.isEmpty());
  EXPECT_TRUE(s->haColonna(QStringLiteral("C")));
  EXPECT_FALSE(s->haColonna(QStringLiteral("d")));

  db_.execute(QStringLiteral("ALTER TABLE prova_struttura ADD PRIMARY KEY (a, b)"));
  s = platform::db::strutturaTabella(db_, QStringLiteral("PROVA_STRUTTURA"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->colonne, (QStringList{"b", "a", "c"}));
  EXPECT_EQ(s->chiavePrimaria, (QStringList{"a", "b"}));
}

TEST_P(StrutturaTabella, TabellaMancanteOConnessioneChiusaNonDannoNulla) {
  EXPECT_FALSE(platform::db::strutturaTabella(db_, QStringLiteral("non_esiste")));
  db_.execute(QStringLiteral("CREATE TABLE prova_chiusa (a integer)"));
  db_.close();
  EXPECT_FALSE(platform::db::strutturaTabella(db_, QStringLiteral("prova_chiusa")));
}

BRONDAL_DB_BACKENDS(StrutturaTabella);

}  // namespace
