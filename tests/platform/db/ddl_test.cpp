#include "db_fixture.h"

#include <QDate>

using platform::db::Recordset;
namespace codici = platform::codici;

namespace dbtest {
namespace {

class DdlTest : public DbTest {
 protected:
  // A query without rows, or with Null in its first value, counts as 0.
  int count(const QString& sql, const QVariantList& params = {}) { return scalar(sql, params).toInt(); }
  // Every row of a table, in one text, to compare before and after a change of schema.
  QString dump(const QString& table, const QString& order) {
    // `order` must settle the order of the rows completely, or two dumps of the same data could
    // differ. Null is written as `<null>` to keep it apart from an empty text.
    Recordset rs = db_.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") + order);
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int i = 0; i < rs.fieldCount(); ++i)
        cells << (rs.isNull(rs.fieldName(i)) ? QStringLiteral("<null>") : rs.text(rs.fieldName(i)));
      rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
  }
};

struct Step {
  const char* sql;
  long error;  // 0: it must succeed
};

// The statements the features send, in the host's dialect, and the numbers they expect back.
TEST_P(DdlTest, StatementsOfTheHostDialectRunWithTheHostsNumbers) {
  // The steps share one database and build on each other, so their order matters. Many statements
  // come twice: the first run succeeds and the second meets the table, column, key or index it
  // left behind. `tb_due` already has a key on `a`, which is why a key on `b` is refused.
  const Step steps[] = {
      {"CREATE TABLE tb_prova_brondal (fs_id varchar(16) NOT NULL, fs_nome varchar(40) NULL , fs_note long "
       "varchar, "
       "fd_data datetime, fd_giorno date, fn_imp numeric(9,2) DEFAULT 0, fi_n integer, fi_s smallint, fd_d "
       "double, "
       "fs_c char(2))",
       0},
      {"CREATE TABLE tb_prova_brondal (fs_id varchar(16))", codici::ErroreGenerico},
      {"ALTER TABLE tb_prova_brondal ADD fs_extra VARCHAR(10)", 0},
      {"ALTER TABLE tb_prova_brondal ADD fs_extra VARCHAR(10)", codici::ErroreGenerico},
      {"ALTER TABLE tb_prova_brondal ADD CONSTRAINT XPKtb_prova_brondal PRIMARY KEY (fs_id)", 0},
      {"ALTER TABLE tb_prova_brondal ADD CONSTRAINT XPKtb_prova_brondal PRIMARY KEY (fs_id)",
       codici::ErroreGenerico},
      {"ALTER TABLE tb_prova_brondal ADD PRIMARY KEY (fs_nome)", codici::ErroreGenerico},
      {"CREATE INDEX ix_prova ON tb_prova_brondal (fs_nome)", 0},
      {"CREATE INDEX ix_prova ON tb_prova_brondal (fs_nome)", codici::ErroreGenerico},
      {"CREATE TABLE tb_due (a integer NOT NULL, b varchar(5), PRIMARY KEY (a))", 0},
      {"ALTER TABLE tb_due ADD CONSTRAINT uq_b UNIQUE (b)", 0},
      {"ALTER TABLE tb_due ADD CONSTRAINT uq_b UNIQUE (b)", codici::ErroreGenerico},
      {"ALTER TABLE tb_due ADD PRIMARY KEY (b)", codici::ErroreGenerico},
      {"CREATE TABLE tb_tre (a integer PRIMARY KEY, b integer PRIMARY KEY)", codici::ErroreGenerico},
      {"CREAT TABLE tb_quattro (a integer)", codici::ErroriNelComando},
      {"CREATE TABLE tb_quattro (a integer", codici::ErroriNelComando},
      {"ALTER TABLE tb_manca ADD PRIMARY KEY (a)", codici::ErroriNelComando},
      {"DROP TABLE tb_due", 0},
      {"DROP TABLE tb_due", codici::ErroriNelComando},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sql);
    EXPECT_EQ(errorOf([&] { db_.execute(QString::fromUtf8(step.sql)); }), step.error);
  }
  // Neither the keys that were added nor those refused may leave a table with a working name in
  // the schema.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%ricostruita%'")), 0);
}

TEST_P(DdlTest, TextColumnsCompareWithoutRegardToCase) {
  db_.execute(QStringLiteral("CREATE TABLE t (a varchar(10), b char(3), c long varchar, d integer)"));
  // Column `e` arrives by ALTER TABLE and the others by CREATE TABLE, so both statements have to
  // give their text columns the case-blind collation.
  db_.execute(QStringLiteral("ALTER TABLE t ADD e varchar(5)"));
  db_.execute(QStringLiteral("INSERT INTO t VALUES ('Rossi', 'AbC', 'Testo Lungo', 1, 'XyZ')"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t WHERE a = ? AND b = ? AND c = ? AND e = ?"),
                  {QStringLiteral("ROSSI"), QStringLiteral("abc"), QStringLiteral("testo lungo"),
                   QStringLiteral("xyz")}),
            1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM t WHERE a IN (?, ?)"),
                  {QStringLiteral("rossi"), QStringLiteral("x")}),
            1);
}

TEST_P(DdlTest, AddingAPrimaryKeyKeepsRowsAndIndexesAndEnablesUpdateByKey) {
  db_.execute(
      QStringLiteral("CREATE TABLE tb_note (fs_dip varchar(16) NOT NULL, fs_data varchar(10) NOT NULL, "
                     "fd_quando datetime, fn_ore numeric(5,2), fs_nota long varchar)"));
  db_.execute(QStringLiteral("CREATE INDEX ix_note_data ON tb_note (fs_data)"));
  // `D1` and `2024-01-02` each occur twice, so only the two columns together can be the key. The
  // other columns mix a date, a date-time, Null, a fraction and a zero, which the dump compares
  // before and after.
  const QVariantList rows[] = {
      {QStringLiteral("D1"), QStringLiteral("2024-01-02"), QDate(2024, 1, 2), 7.5, QStringLiteral("uguale")},
      {QStringLiteral("D1"), QStringLiteral("2024-01-03"), QVariant(), QVariant(), QStringLiteral("uguale")},
      {QStringLiteral("D2"), QStringLiteral("2024-01-02"), QDateTime(QDate(2024, 1, 2), QTime(8, 0)), 0,
       QVariant()},
  };
  for (const QVariantList& r : rows)
    db_.execute(QStringLiteral("INSERT INTO tb_note VALUES (?, ?, ?, ?, ?)"), r);
  const QString before = dump(QStringLiteral("tb_note"), QStringLiteral("fs_dip, fs_data"));

  db_.execute(QStringLiteral("ALTER TABLE tb_note ADD CONSTRAINT XPKtb_note PRIMARY KEY (fs_dip, fs_data)"));

  EXPECT_EQ(dump(QStringLiteral("tb_note"), QStringLiteral("fs_dip, fs_data")), before);
  EXPECT_EQ(count(QStringLiteral(
                "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'ix_note_data'")),
            1);
  // The lower-case `d1` finds both `D1` rows, so the key column is still case-blind after the
  // change.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tb_note WHERE fs_dip = 'd1'")), 2);
  EXPECT_EQ(
      errorOf([&] {
        // This differs from an existing row in letter case alone, and the case-blind key counts it
        // as a duplicate.
        db_.execute(QStringLiteral("INSERT INTO tb_note (fs_dip, fs_data) VALUES ('d1', '2024-01-02')"));
      }),
      codici::VincoloViolato);

  // The recordset now finds its row by the key, even when another column changed meanwhile.
  Recordset rs = db_.query(QStringLiteral("SELECT * FROM tb_note ORDER BY fs_dip, fs_data"));
  // The recordset read `uguale` in this row before the change to `cambiata`. A search by all the
  // values it read would now find no row, whereas the two key columns still match.
  db_.execute(QStringLiteral(
      "UPDATE tb_note SET fs_nota = 'cambiata' WHERE fs_dip = 'D1' AND fs_data = '2024-01-02'"));
  rs.setValue(QStringLiteral("fn_ore"), 3.25);
  rs.update();
  EXPECT_EQ(scalar(QStringLiteral("SELECT fn_ore FROM tb_note WHERE fs_dip = ? AND fs_data = ?"),
                   {QStringLiteral("D1"), QStringLiteral("2024-01-02")})
                .toDouble(),
            3.25);
}

TEST_P(DdlTest, AKeyThatTheRowsBreakIsRefusedAndTheTableStaysAsItWas) {
  // `x` and `X` are different texts but equal under the column's collation, so `a` cannot be a
  // key. The values 1 and 2 in `b` can.
  db_.execute(QStringLiteral("CREATE TABLE doppi (a varchar(5), b integer)"));
  db_.execute(QStringLiteral("INSERT INTO doppi VALUES ('x', 1)"));
  db_.execute(QStringLiteral("INSERT INTO doppi VALUES ('X', 2)"));
  EXPECT_EQ(errorOf([&] { db_.execute(QStringLiteral("ALTER TABLE doppi ADD PRIMARY KEY (a)")); }),
            codici::VincoloViolato);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM doppi")), 2);
  // A single table means that the refused attempt neither left a second one behind nor lost the
  // first.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")), 1);
  // `pk` is 0 for a column outside the primary key and otherwise its position in the key, starting
  // from 1.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('doppi') WHERE pk > 0")), 0);
  db_.execute(QStringLiteral("ALTER TABLE doppi ADD PRIMARY KEY (b)"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('doppi') WHERE pk > 0")), 1);
}

TEST_P(DdlTest, TablesCreatedInATransactionGoWithItsRollback) {
  // The key is added while the caller's transaction is open, so that step must not commit it. The
  // count of 1 shows that the row came through, and the rollback must then remove the table along
  // with the row and the key.
  db_.beginTrans();
  db_.execute(QStringLiteral("CREATE TABLE tx (a varchar(5), b integer)"));
  db_.execute(QStringLiteral("INSERT INTO tx VALUES ('x', 1)"));
  db_.execute(QStringLiteral("ALTER TABLE tx ADD PRIMARY KEY (a)"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tx")), 1);
  db_.rollbackTrans();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tx'")), 0);
}

BRONDAL_DB_BACKENDS(DdlTest);

}  // namespace
}  // namespace dbtest
