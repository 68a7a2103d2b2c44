/*
 * Checks which rows survive when the fixture's connection commits, rolls back, has a step refused
 * or is closed. SetUp gives each test a fresh start on the table, the test inserts through db_,
 * and the final row count shows which inserts were kept.
 */
#include "db_fixture.h"

namespace codici = platform::codici;

namespace dbtest {
namespace {

class TransactionsTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the CREATE would still run after a failed setup.
    if (HasFatalFailure()) return;
    db_.execute(QStringLiteral("CREATE TABLE mov (id integer NOT NULL, PRIMARY KEY (id))"));
  }
  int rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM mov")).toInt(); }
  void add(int id) { db_.execute(QStringLiteral("INSERT INTO mov VALUES (?)"), {id}); }
};

TEST_P(TransactionsTest, CommitKeepsAndRollbackDiscards) {
  db_.beginTrans();
  EXPECT_TRUE(db_.inTransaction());
  add(1);
  db_.commitTrans();
  EXPECT_FALSE(db_.inTransaction());
  db_.beginTrans();
  add(2);
  EXPECT_EQ(rows(), 2);
  db_.rollbackTrans();
  EXPECT_EQ(rows(), 1);
}

TEST_P(TransactionsTest, StepsThatMustGoTogetherFailTogether) {
  add(1);
  db_.beginTrans();
  add(2);
  // Id 1 breaks the primary key. The refused insert leaves the transaction open, so row 2 still
  // needs the rollback.
  EXPECT_EQ(errorOf([&] { add(1); }), codici::VincoloViolato);
  EXPECT_TRUE(db_.inTransaction());
  db_.rollbackTrans();
  EXPECT_EQ(rows(), 1);
}

TEST_P(TransactionsTest, TransactionsDoNotNest) {
  EXPECT_EQ(errorOf([&] { db_.commitTrans(); }), codici::OperazioneNonConsentita);
  EXPECT_EQ(errorOf([&] { db_.rollbackTrans(); }), codici::OperazioneNonConsentita);
  db_.beginTrans();
  add(1);
  EXPECT_EQ(errorOf([&] { db_.beginTrans(); }), codici::OperazioneNonConsentita);
  EXPECT_TRUE(db_.inTransaction());
  db_.commitTrans();
  EXPECT_EQ(rows(), 1);
}

TEST_P(TransactionsTest, ClosingRollsBackWhatWasNotCommitted) {
  db_.beginTrans();
  add(1);
  db_.close();
  EXPECT_FALSE(db_.inTransaction());
  // The table was created before beginTrans, so it outlives the close and can be counted.
  db_.open(settings());
  EXPECT_EQ(rows(), 0);
  EXPECT_FALSE(db_.inTransaction());
}

BRONDAL_DB_BACKENDS(TransactionsTest);

}  // namespace
}  // namespace dbtest
