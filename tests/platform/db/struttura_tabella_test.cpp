/*
 * Checks what can be learned about a table from the database itself. strutturaTabella gives the
 * columns and the primary key, each in its own order, and istruzioneCreazione gives the text of
 * the CREATE TABLE statement that SQLite keeps. Where there is no such table, both answer with
 * nothing instead of an error, so callers have to test the result before using it.
 */
#include "db_fixture.h"
#include "platform/db/tabelle.h"

namespace {

using dbtest::DbTest;

class StrutturaTabella : public DbTest {};

TEST_P(StrutturaTabella, ColonneInOrdineEChiaveNelSuoOrdine) {
  // The columns are declared out of alphabetical order, so a sorted list would not pass.
  db_.execute(QStringLiteral("CREATE TABLE prova_struttura (b varchar(2) NOT NULL, a integer NOT NULL, c varchar(9))"));
  auto s = platform::db::strutturaTabella(db_, QStringLiteral("prova_struttura"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->colonne, (QStringList{"b", "a", "c"}));
  EXPECT_TRUE(s->chiavePrimaria.isEmpty());
  EXPECT_TRUE(s->haColonna(QStringLiteral("C")));
  EXPECT_FALSE(s->haColonna(QStringLiteral("d")));

  // The key is declared as (a, b) while the columns stand as b, a: taking the key in column order
  // would give the wrong list.
  db_.execute(QStringLiteral("ALTER TABLE prova_struttura ADD PRIMARY KEY (a, b)"));
  // The second read sees the key just added, and finds the table under a name written in capitals.
  s = platform::db::strutturaTabella(db_, QStringLiteral("PROVA_STRUTTURA"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->colonne, (QStringList{"b", "a", "c"}));
  EXPECT_EQ(s->chiavePrimaria, (QStringList{"a", "b"}));
}

TEST_P(StrutturaTabella, TabellaMancanteOConnessioneChiusaNonDannoNulla) {
  EXPECT_FALSE(platform::db::strutturaTabella(db_, QStringLiteral("non_esiste")));
  db_.execute(QStringLiteral("CREATE TABLE prova_chiusa (a integer)"));
  // The table exists, so only the closed connection can be the cause of the empty answer.
  db_.close();
  EXPECT_FALSE(platform::db::strutturaTabella(db_, QStringLiteral("prova_chiusa")));
}

// The statement a column's collation is read from is the table's only while a query of its name
// reads that table: a temporary table or view of the same name (any case) reads something else.
TEST_P(StrutturaTabella, LIstruzioneDiCreazioneSoloDellaTabellaCheIlNomeLegge) {
  // The question is about the engine, not the backend of the test, as SQLite can also be reached
  // through ODBC.
  if (!db_.isSqliteEngine()) GTEST_SKIP() << "solo SQLite conserva le istruzioni";
  const QString crea = QStringLiteral("CREATE TABLE prova_schema (a varchar(4) COLLATE NOCASE)");
  db_.execute(crea);
  db_.execute(QStringLiteral("CREATE VIEW vista_schema AS SELECT a FROM prova_schema"));
  // The text comes back exactly as it was run, with the table's name as first written and not as
  // asked for here.
  EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("PROVA_schema")), crea);
  // SQLite keeps a statement for a view too, but a view is not a table and gives nothing.
  EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("vista_schema")), std::nullopt);
  EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("non_esiste")), std::nullopt);
  // SQLite looks up a name without a schema among the temporary objects first, so either of these
  // hides the main table; the view has to say main. to reach it.
  for (const char* ombra : {"CREATE TEMP VIEW Prova_Schema AS SELECT upper(a) AS a FROM main.prova_schema",
                            "CREATE TEMP TABLE prova_schema (a varchar(4))"}) {
    db_.execute(QString::fromLatin1(ombra));
    EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("prova_schema")), std::nullopt) << ombra;
    // The temp. prefix makes sure that only the hiding object is dropped.
    db_.execute(QString::fromLatin1(ombra).contains(QLatin1String("VIEW"))
                    ? QStringLiteral("DROP VIEW temp.prova_schema")
                    : QStringLiteral("DROP TABLE temp.prova_schema"));
    EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("prova_schema")), crea) << ombra;
  }
  // A temporary view alone is no table; a temporary table is read in place of a main view.
  db_.execute(QStringLiteral("CREATE TEMP VIEW vista_sola AS SELECT 1 AS a"));
  EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("vista_sola")), std::nullopt);
  // SQLite stores the statement of a temporary table without the word TEMP, so the expected text
  // differs from the one run below.
  const QString temporanea = QStringLiteral("CREATE TABLE vista_schema (a varchar(4) COLLATE BINARY)");
  db_.execute(QStringLiteral("CREATE TEMP TABLE vista_schema (a varchar(4) COLLATE BINARY)"));
  EXPECT_EQ(platform::db::istruzioneCreazione(db_, QStringLiteral("vista_schema")), temporanea);
}

BRONDAL_DB_BACKENDS(StrutturaTabella);

}  // namespace
