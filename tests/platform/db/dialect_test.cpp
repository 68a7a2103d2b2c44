/*
 * Checks the parts of the database layer that work on text alone; no test here opens a database.
 * The tokenizer comes first in the flow: its tokens tell schema statements from others, show
 * whether a text holds several statements, and let a SELECT be recognised as reading one table.
 * Further tests cover the rewriting of statements for SQLite, the reading of collations and
 * affinities from a stored CREATE TABLE, the mapping of engine messages to error numbers, and the
 * form of ODBC names. The tests are mostly tables of cases, traced by their input so that a
 * failure names its row.
 */
#include "platform/db/dialect.h"
#include "platform/db/db_errors.h"
#include "platform/db/engine.h"
#include "platform/db/select_shape.h"
#include "platform/db/sql_tokens.h"

#include <gtest/gtest.h>

namespace codici = platform::codici;
namespace dialect = platform::db::dialect;
namespace sql = platform::db::sql;

namespace {

struct Translation {
  const char* input;
  const char* output;
};

TEST(Dialect, TextColumnsGetCaseBlindCollationAndDecimalBecomesNumeric) {
  // The collation goes straight after the type and its length, ahead of NOT NULL or DEFAULT, and
  // the rest of the text keeps its spacing and letter case. A column with a COLLATE of its own is
  // left alone. Commas and type names inside literals, parentheses and comments must not be taken
  // for column boundaries or types, as in `DEFAULT 'a,b'` and the comment that mentions
  // varchar(3).
  const Translation cases[] = {
      {"CREATE TABLE t (a varchar(16) NOT NULL, b long varchar, c char(2) NULL , d integer)",
       "CREATE TABLE t (a varchar(16) COLLATE NOCASE NOT NULL, b long varchar COLLATE NOCASE, "
       "c char(2) COLLATE NOCASE NULL , d integer)"},
      {"create table T(x VARCHAR(5) DEFAULT 'a,b', y datetime, z numeric(9,2), PRIMARY KEY (x, y))",
       "create table T(x VARCHAR(5) COLLATE NOCASE DEFAULT 'a,b', y datetime, z numeric(9,2), PRIMARY KEY "
       "(x, y))"},
      {"CREATE TABLE t (a varchar(5) COLLATE BINARY, b decimal(10,2), c text)",
       "CREATE TABLE t (a varchar(5) COLLATE BINARY, b numeric(10,2), c text COLLATE NOCASE)"},
      {"CREATE TABLE IF NOT EXISTS \"t\" (\"a b\" varchar(3))",
       "CREATE TABLE IF NOT EXISTS \"t\" (\"a b\" varchar(3) COLLATE NOCASE)"},
      {"ALTER TABLE t ADD fs_x VARCHAR(10)", "ALTER TABLE t ADD fs_x VARCHAR(10) COLLATE NOCASE"},
      {"ALTER TABLE t ADD COLUMN n decimal(5,1) NULL;", "ALTER TABLE t ADD COLUMN n numeric(5,1) NULL;"},
      {"CREATE INDEX i ON t (a)", "CREATE INDEX i ON t (a)"},
      {"DROP TABLE t", "DROP TABLE t"},
      {"CREATE TABLE t (a integer, -- a comment, with varchar(3)\n b varchar(3))",
       "CREATE TABLE t (a integer, -- a comment, with varchar(3)\n b varchar(3) COLLATE NOCASE)"},
  };
  for (const Translation& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(dialect::translateForSqlite(QString::fromUtf8(c.input)), QString::fromUtf8(c.output));
  }
}

TEST(Dialect, AddingAKeyIsPlannedAsARebuild) {
  // The plan drops the owner from `DBA.tb_a` and the closing semicolon from the clause, but keeps
  // the clause's letter case because it is copied into the new table's definition. Without a
  // CONSTRAINT the name is empty.
  const struct {
    const char* sql;
    const char* table;
    const char* name;
    bool primary;
    const char* clause;
  } cases[] = {
      {"ALTER TABLE tb_a ADD PRIMARY KEY (x, y)", "tb_a", "", true, "PRIMARY KEY (x, y)"},
      {"alter table DBA.tb_a add constraint XPKtb_a primary key (x);", "tb_a", "XPKtb_a", true,
       "constraint XPKtb_a primary key (x)"},
      {"ALTER TABLE tb_a ADD CONSTRAINT uq UNIQUE (z)", "tb_a", "uq", false, "CONSTRAINT uq UNIQUE (z)"},
      {"ALTER TABLE tb_a ADD UNIQUE (z)", "tb_a", "", false, "UNIQUE (z)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    const auto plan = dialect::planForSqlite(QString::fromUtf8(c.sql));
    // SQLite's ALTER TABLE cannot add a PRIMARY KEY or UNIQUE constraint, so these statements need
    // a plan instead of a direct run.
    EXPECT_EQ(plan.kind, dialect::SqlitePlan::Kind::AddKey);
    EXPECT_EQ(plan.table, QString::fromUtf8(c.table));
    EXPECT_EQ(plan.constraintName, QString::fromUtf8(c.name));
    EXPECT_EQ(plan.primaryKey, c.primary);
    EXPECT_EQ(plan.constraintText, QString::fromUtf8(c.clause));
  }
  // SQLite can add a plain column by itself, so this statement needs no rebuild.
  EXPECT_EQ(dialect::planForSqlite(QStringLiteral("ALTER TABLE t ADD c varchar(2)")).kind,
            dialect::SqlitePlan::Kind::Run);
}

TEST(Dialect, TheRebuiltTableTakesTheConstraint) {
  // The constraint goes before the parenthesis that closes the column list, not the one that
  // closes `varchar(3)`, and WITHOUT ROWID stays behind it. The new name takes the place of the
  // old one inside the quotes.
  EXPECT_EQ(
      dialect::withConstraint(
          QStringLiteral("CREATE TABLE \"t\" (a varchar(3) COLLATE NOCASE, b integer) WITHOUT ROWID"),
          QStringLiteral("PRIMARY KEY (a)"), QStringLiteral("t_new")),
      QStringLiteral(
          "CREATE TABLE \"t_new\" (a varchar(3) COLLATE NOCASE, b integer, PRIMARY KEY (a)) WITHOUT ROWID"));
  // Constraint names compare without regard to case: `xpk` finds `XPK`.
  EXPECT_TRUE(dialect::declaresConstraint(
      QStringLiteral("CREATE TABLE t (a int, CONSTRAINT XPK PRIMARY KEY (a))"), QStringLiteral("xpk")));
  // The same words inside a string literal declare nothing.
  EXPECT_FALSE(dialect::declaresConstraint(
      QStringLiteral("CREATE TABLE t (a varchar(3) DEFAULT 'CONSTRAINT XPK')"), QStringLiteral("XPK")));
}

TEST(Dialect, SchemaStatementsAreRecognised) {
  // Leading spaces and comments are passed over before the first word is judged.
  for (const char* s : {"CREATE TABLE t (a int)", " create index i on t(a)", "ALTER TABLE t ADD b int",
                        "drop table t", "/* note */ DROP TABLE t"})
    EXPECT_TRUE(dialect::isDdl(sql::tokenize(QString::fromUtf8(s)))) << s;
  // CREATE inside a literal or a comment must not make a statement count as a schema change.
  for (const char* s :
       {"SELECT * FROM t", "INSERT INTO t VALUES ('CREATE')", "UPDATE t SET a = 1", "-- CREATE\nSELECT 1"})
    EXPECT_FALSE(dialect::isDdl(sql::tokenize(QString::fromUtf8(s)))) << s;
}

// The collation a table declares for a column, as SQLite keeps its statement: the last COLLATE of
// the column's own definition, BINARY without one; nothing for another collation, a column the
// statement does not define, or a statement without its columns.
TEST(Dialect, TheCollationDeclaredForAColumn) {
  using dialect::Collation;
  // Each column holds one case. `f` has two collations and the last, BINARY, wins; `g` has the
  // words only inside its default text, so it counts as BINARY; `h` has a COLLATE without a name,
  // which gives nothing.
  const QString create = QStringLiteral(
      "CREATE TABLE t (a varchar(4) COLLATE NOCASE NOT NULL, \"B c\" text COLLATE binary, d integer, "
      "e varchar(3) COLLATE RTRIM, f text COLLATE NOCASE COLLATE BINARY, g text DEFAULT 'COLLATE NOCASE', "
      "h text COLLATE, PRIMARY KEY (a, d))");
  // Names match without regard to case, quoted ones too: `b c` finds `"B c"`. PRIMARY opens a
  // table constraint, so it is not found as a column.
  const struct {
    const char* colonna;
    std::optional<Collation> attesa;
  } casi[] = {{"a", Collation::NoCase}, {"A", Collation::NoCase}, {"b c", Collation::Binary},
              {"d", Collation::Binary}, {"e", std::nullopt},      {"f", Collation::Binary},
              {"g", Collation::Binary}, {"h", std::nullopt},      {"x", std::nullopt},
              {"PRIMARY", std::nullopt}};
  for (const auto& c : casi)
    EXPECT_EQ(dialect::declaredCollation(create, QLatin1StringView(c.colonna)), c.attesa) << c.colonna;
  // This form lists no column definitions, so there is no declaration to read.
  EXPECT_EQ(dialect::declaredCollation(QStringLiteral("CREATE TABLE t AS SELECT 1 AS a"), QLatin1StringView("a")),
            std::nullopt);
  // With the closing parenthesis gone the column list is incomplete, and the answer is nothing
  // even though the NOCASE of `a` can be read.
  EXPECT_EQ(dialect::declaredCollation(QStringLiteral("CREATE TABLE t (a text COLLATE NOCASE"),
                                       QLatin1StringView("a")),
            std::nullopt);
}

// The collation of a text column is that of its declaration; a column of another affinity has none
// of its texts, whatever it declares.
TEST(Dialect, TheCollationOfATextColumnOnly) {
  using dialect::Collation;
  // `d` and `e` declare NOCASE but have integer and numeric affinity, so they give nothing. `c`
  // declares no collation and gets BINARY, while `f` is a text column whose RTRIM is outside the
  // two collations handled.
  const QString create = QStringLiteral(
      "CREATE TABLE t (a varchar(4) COLLATE NOCASE, b text COLLATE BINARY, c text, d integer COLLATE NOCASE, "
      "e numeric(5) COLLATE NOCASE, f text COLLATE RTRIM)");
  const struct {
    const char* colonna;
    std::optional<Collation> attesa;
  } casi[] = {{"a", Collation::NoCase}, {"b", Collation::Binary}, {"c", Collation::Binary},
              {"d", std::nullopt},      {"e", std::nullopt},      {"f", std::nullopt},
              {"x", std::nullopt}};
  for (const auto& c : casi)
    EXPECT_EQ(dialect::declaredTextCollation(create, QLatin1StringView(c.colonna)), c.attesa) << c.colonna;
}

// The affinity SQLite gives a column by its declared type as written (spaces within it kept): INT
// first, then CHAR, CLOB or TEXT, then BLOB or no type, then REAL, FLOA or DOUB, NUMERIC for any
// other; nothing for a column the statement does not define.
TEST(Dialect, TheAffinityOfAColumnByItsDeclaredType) {
  using dialect::Affinity;
  // The order of the rules decides `c`: `point char(2)` contains both INT and CHAR, and INT is
  // tried first. The spaces in `flo at` and `ch ar(3)` break up FLOA and CHAR, so `m` and `n` fall
  // to NUMERIC. The default 'INT' of `i` is not part of its type.
  const QString create = QStringLiteral(
      "CREATE TABLE t (a varchar(4) COLLATE NOCASE NOT NULL, b integer NOT NULL, c point char(2), d, "
      "e blob, f double precision, g numeric(15,2), h datetime, i text DEFAULT 'INT', \"J k\" long varchar, "
      "l bigint, m flo at, n ch ar(3), PRIMARY KEY (a, b))");
  const struct {
    const char* colonna;
    std::optional<Affinity> attesa;
  } casi[] = {{"a", Affinity::Text},    {"b", Affinity::Integer}, {"c", Affinity::Integer},
              {"d", Affinity::Blob},    {"e", Affinity::Blob},    {"f", Affinity::Real},
              {"g", Affinity::Numeric}, {"h", Affinity::Numeric}, {"i", Affinity::Text},
              {"j K", Affinity::Text},  {"L", Affinity::Integer}, {"m", Affinity::Numeric},
              {"n", Affinity::Numeric}, {"x", std::nullopt},      {"PRIMARY", std::nullopt}};
  for (const auto& c : casi)
    EXPECT_EQ(dialect::declaredAffinity(create, QLatin1StringView(c.colonna)), c.attesa) << c.colonna;
}

TEST(Tokens, LiteralsAndCommentsHideTheirSemicolons) {
  EXPECT_FALSE(sql::hasSeveralStatements(sql::tokenize(u"SELECT 'a;b' FROM t;")));
  EXPECT_FALSE(sql::hasSeveralStatements(sql::tokenize(u"SELECT \"x;y\" FROM t -- ; DROP\n")));
  // Semicolons with nothing but spaces or comments after them do not start another statement, so
  // `;;` at the end still counts as one.
  EXPECT_FALSE(sql::hasSeveralStatements(sql::tokenize(u"SELECT 1 /* ; DROP TABLE t */ ;;")));
  EXPECT_TRUE(sql::hasSeveralStatements(sql::tokenize(u"SELECT 1; DROP TABLE t")));
  const auto tokens = sql::tokenize(u"WHERE a = 'it''s' AND [b c] = ?");
  // The eight tokens are WHERE, a, =, the string, AND, the bracketed name, = and the question
  // mark. The size is asserted first because the checks below index into the list.
  ASSERT_EQ(tokens.size(), 8);
  EXPECT_EQ(tokens[3].kind, sql::TokenKind::String);
  // The token carries the value without its quotes and with the doubled quote made single.
  EXPECT_EQ(tokens[3].text, QStringLiteral("it's"));
  EXPECT_EQ(tokens[5].kind, sql::TokenKind::QuotedName);
  EXPECT_EQ(tokens[5].text, QStringLiteral("b c"));
  EXPECT_TRUE(tokens[7].isSymbol(QLatin1Char('?')));
}

TEST(SelectShape, OnlyQueriesOnOneTableCanBeWrittenBack) {
  // Writing back needs each row to come from one row of one table, which joins, DISTINCT, GROUP BY
  // and UNION break. The comma in `tb_b, tb_c` belongs to a subquery in the WHERE clause and does
  // not count as a second table of the outer query.
  const struct {
    const char* sql;
    const char* table;  // nullptr: read-only
  } cases[] = {
      {"SELECT * FROM tb_a", "tb_a"},
      {"select a.x, y AS z, count(*) FROM tb_a a WHERE x = ? ORDER BY y", "tb_a"},
      {"SELECT x FROM DBA.tb_a WHERE y IN (SELECT y FROM tb_b, tb_c)", "tb_a"},
      {"SELECT x FROM tb_a, tb_b", nullptr},
      {"SELECT x FROM tb_a JOIN tb_b ON tb_a.x = tb_b.x", nullptr},
      {"SELECT x FROM tb_a LEFT OUTER JOIN tb_b ON 1 = 1", nullptr},
      {"SELECT x, count(*) FROM tb_a GROUP BY x", nullptr},
      {"SELECT DISTINCT x FROM tb_a", nullptr},
      {"SELECT x FROM tb_a UNION SELECT x FROM tb_b", nullptr},
      {"SELECT x FROM (SELECT x FROM tb_a)", nullptr},
      {"SELECT 1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    const QString text = QString::fromUtf8(c.sql);
    const auto shape = platform::db::singleTableSelect(text, sql::tokenize(text));
    // A mismatch ends the test here; past this line the shape is present exactly when a table is
    // expected.
    ASSERT_EQ(shape.has_value(), c.table != nullptr);
    if (shape) {
      EXPECT_EQ(shape->table, QString::fromUtf8(c.table));
    }
  }
  // The five items cover a star, a qualified column with AS, an alias without AS, an expression
  // and a bare column.
  const QString text = QStringLiteral("SELECT t.*, a.b AS c, d e, f + 1 AS g, h FROM tb t");
  const auto shape = platform::db::singleTableSelect(text, sql::tokenize(text));
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->items.size(), 5);
  EXPECT_TRUE(shape->items[0].star);
  EXPECT_EQ(shape->items[1].column, QStringLiteral("b"));
  EXPECT_EQ(shape->items[1].name, QStringLiteral("c"));
  EXPECT_EQ(shape->items[2].column, QStringLiteral("d"));
  EXPECT_EQ(shape->items[2].name, QStringLiteral("e"));
  // An expression has a name but no column behind it, so there is nothing in the table to write
  // its value to.
  EXPECT_TRUE(shape->items[3].column.isEmpty());
  EXPECT_EQ(shape->items[3].name, QStringLiteral("g"));
  EXPECT_EQ(shape->items[4].column, QStringLiteral("h"));
  // The FROM text keeps the alias, since `t.*` in the column list refers to it.
  EXPECT_EQ(shape->fromText, QStringLiteral("tb t"));
}

TEST(Errors, EngineMessagesBecomeTheHostsNumbers) {
  // The native code cannot decide alone: code 1 comes with an existing table, which gives
  // ErroreGenerico, and with a syntax error, which gives ErroriNelComando. The wording settles it,
  // also when the ODBC driver adds `[SQLite]` in front and a code in parentheses behind. A broken
  // UNIQUE constraint gives the same number whether the code is the extended 2067 or the plain 19.
  const struct {
    const char* message;
    const char* native;
    long number;
  } cases[] = {
      {"table tb_x already exists", "1", codici::ErroreGenerico},
      {"[SQLite]table tb_x already exists (1)", "1", codici::ErroreGenerico},
      {"duplicate column name: fs_x", "1", codici::ErroreGenerico},
      {"table \"t\" has more than one primary key", "1", codici::ErroreGenerico},
      {"index ix already exists", "1", codici::ErroreGenerico},
      {"UNIQUE constraint failed: t.a", "2067", codici::VincoloViolato},
      {"[SQLite]UNIQUE constraint failed: t.a (19)", "19", codici::VincoloViolato},
      {"NOT NULL constraint failed: t.a", "1299", codici::VincoloViolato},
      {"near \"CREAT\": syntax error", "1", codici::ErroriNelComando},
      {"incomplete input", "1", codici::ErroriNelComando},
      {"no such table: tb_x", "1", codici::ErroriNelComando},
      {"no such column: fs_x", "1", codici::ErroriNelComando},
      {"database is locked", "5", codici::ErroreGenerico},
      {"[unixODBC][Driver Manager]Data source name not found", "IM002", codici::ErroreGenerico},
      {"Column 'x' not found", "-143", codici::ErroreGenerico},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(platform::db::errorNumber(QString::fromUtf8(c.message), QString::fromUtf8(c.native)), c.number);
  }
}

TEST(Odbc, ConnectionStringsReachTheDriverManagerAsWritten) {
  using platform::db::odbcDatabaseName;
  // A bare name passes through unchanged. In a string with a DSN entry, the source's name moves to
  // the front without its keyword, wherever it stood and in either letter case, and the other
  // entries follow in their order: `UID=dba;dsn=voved` becomes `voved;UID=dba`.
  EXPECT_EQ(odbcDatabaseName(QStringLiteral("voved")), QStringLiteral("voved"));
  EXPECT_EQ(odbcDatabaseName(QStringLiteral("DSN=voved;UID=dba;PWD=sql")),
            QStringLiteral("voved;UID=dba;PWD=sql"));
  EXPECT_EQ(odbcDatabaseName(QStringLiteral("UID=dba;dsn=voved")), QStringLiteral("voved;UID=dba"));
  // A string that names a driver has no DSN entry to move, so it stays whole, braces included.
  EXPECT_EQ(odbcDatabaseName(QStringLiteral("Driver={SQL Anywhere 17};Host=srv")),
            QStringLiteral("Driver={SQL Anywhere 17};Host=srv"));
}

}  // namespace
