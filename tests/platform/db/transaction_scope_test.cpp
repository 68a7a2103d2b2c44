/*
 * Checks which writes survive when TransactionScope objects are committed, abandoned, nested or
 * mixed with plain transaction calls. The outermost scope opens the transaction and a scope inside
 * one is a savepoint; a scope destroyed without commit() undoes its own part. Results are read
 * through a second connection, which sees committed rows only. A second fixture repeats the nested
 * cases on a connection that refuses savepoints, where an inner scope that is not committed costs
 * the whole transaction.
 */
#include "platform/db/transaction_scope.h"
#include "db_fixture.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

using platform::db::TransactionScope;
namespace codici = platform::codici;

namespace dbtest {
namespace {

// The primary key is the tests' way to make a step fail: adding an id a second time raises
// VincoloViolato in the middle of a scope.
class ScopeTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (HasFatalFailure()) return;
    db_.execute(QStringLiteral("CREATE TABLE mov (id integer NOT NULL, PRIMARY KEY (id))"));
  }
  void add(int id) { db_.execute(QStringLiteral("INSERT INTO mov VALUES (?)"), {id}); }
  // What another connection sees: only what was committed.
  QList<int> committed() {
    // Reading through db_ would also show its own uncommitted rows, so a fresh connection is
    // opened for each call.
    platform::db::Connessione other;
    other.open(settings());
    QList<int> ids;
    for (auto rs = other.query(QStringLiteral("SELECT id FROM mov ORDER BY id")); !rs.eof(); rs.moveNext())
      ids << rs.value(0).toInt();
    return ids;
  }
};

TEST_P(ScopeTest, AnOuterScopeKeepsItsWritesOnlyWhenCommitted) {
  enum class End { Commit, Nothing, Exception };
  struct Case {
    End end;
    QList<int> kept;
  };
  const Case cases[] = {{End::Commit, {1, 2}}, {End::Nothing, {}}, {End::Exception, {}}};
  for (const Case& c : cases) {
    // Runs outside any scope and so takes effect at once, clearing the rows the Commit case left
    // behind.
    db_.execute(QStringLiteral("DELETE FROM mov"));
    try {
      TransactionScope scope(db_);
      EXPECT_FALSE(scope.isSavepoint());
      EXPECT_TRUE(db_.inTransaction());
      add(1);
      add(2);
      // Id 1 is already there, so this throws and the commit is not reached; the scope is
      // destroyed on the way to the catch.
      if (c.end == End::Exception) add(1);
      if (c.end == End::Commit) scope.commit();
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), codici::VincoloViolato);
    }
    // Whichever way the block ended, the scope is gone by now and must have closed its
    // transaction.
    EXPECT_FALSE(db_.inTransaction());
    EXPECT_EQ(committed(), c.kept) << int(c.end);
  }
}

TEST_P(ScopeTest, AnInnerScopeUndoesItsOwnWritesAlone) {
  {
    TransactionScope outer(db_);
    add(1);
    {
      // This scope ends without a commit: row 2 goes, row 1 of the outer scope stays.
      TransactionScope inner(db_);
      EXPECT_TRUE(inner.isSavepoint());
      add(2);
    }
    {
      TransactionScope inner(db_);
      add(3);
      inner.commit();
    }
    // A failed step of an inner scope, with a committed scope inside it: both go.
    EXPECT_EQ(errorOf([&] {
                // The second add(1) throws before inner.commit(), so rows 4 and 5 are both undone,
                // although the scope that added 5 had committed.
                TransactionScope inner(db_);
                add(4);
                {
                  TransactionScope deeper(db_);
                  add(5);
                  deeper.commit();
                }
                add(1);
                inner.commit();
              }),
              codici::VincoloViolato);
    add(6);
    // Rows 1, 3 and 6 are visible on this connection while the other still sees none, as the outer
    // scope has not committed yet.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM mov")).toInt(), 3);
    EXPECT_TRUE(committed().isEmpty());
    outer.commit();
  }
  EXPECT_EQ(committed(), (QList<int>{1, 3, 6}));
}

TEST_P(ScopeTest, WhatAnInnerScopeCommittedGoesWithTheOuterOne) {
  EXPECT_THROW(
      {
        TransactionScope outer(db_);
        add(1);
        {
          TransactionScope inner(db_);
          add(2);
          inner.commit();
        }
        throw std::runtime_error("a later step failed");
      },
      std::runtime_error);
  // The inner commit only handed its row to the outer scope; the exception then took both rows
  // away.
  EXPECT_FALSE(db_.inTransaction());
  EXPECT_TRUE(committed().isEmpty());
}

TEST_P(ScopeTest, ScopesEndInsideOut) {
  TransactionScope outer(db_);
  add(1);
  // Held by pointer so that the test, not the end of a block, decides when the inner scope is
  // destroyed.
  auto inner = std::make_unique<TransactionScope>(db_);
  add(2);
  // The refusal harms neither scope: both commit normally afterwards, in the right order.
  EXPECT_EQ(errorOf([&] { outer.commit(); }), codici::OperazioneNonConsentita);
  inner->commit();
  EXPECT_EQ(errorOf([&] { inner->commit(); }), codici::OperazioneNonConsentita);
  // Destroying a committed scope undoes nothing, so row 2 is still there for the outer commit.
  inner.reset();
  outer.commit();
  EXPECT_EQ(committed(), (QList<int>{1, 2}));
}

TEST_P(ScopeTest, ScopesInsideAPlainTransactionAreSavepoints) {
  db_.beginTrans();
  add(1);
  {
    // The transaction belongs to beginTrans(), so even the first scope is a savepoint, and its end
    // leaves the transaction open.
    TransactionScope undone(db_);
    EXPECT_TRUE(undone.isSavepoint());
    add(2);
  }
  {
    TransactionScope kept(db_);
    add(3);
    // The plain commit waits for the scopes inside.
    EXPECT_EQ(errorOf([&] { db_.commitTrans(); }), codici::OperazioneNonConsentita);
    kept.commit();
  }
  EXPECT_TRUE(db_.inTransaction());
  db_.commitTrans();
  EXPECT_EQ(committed(), (QList<int>{1, 3}));
}

TEST_P(ScopeTest, PlainCallsOnATransactionAScopeOpened) {
  {
    TransactionScope scope(db_);
    add(1);
    EXPECT_EQ(errorOf([&] { db_.beginTrans(); }), codici::OperazioneNonConsentita);
    // The scope commits what it opened.
    EXPECT_EQ(errorOf([&] { db_.commitTrans(); }), codici::OperazioneNonConsentita);
    {
      TransactionScope inner(db_);
      add(2);
      // A rollback undoes the whole of it; the scopes inside it then have nothing to do.
      db_.rollbackTrans();
      EXPECT_FALSE(db_.inTransaction());
      EXPECT_EQ(errorOf([&] { inner.commit(); }), codici::OperazioneNonConsentita);
    }
    EXPECT_EQ(errorOf([&] { scope.commit(); }), codici::OperazioneNonConsentita);
    // Another transaction, opened meanwhile, is none of the old scope's business.
    db_.beginTrans();
    // Row 3 belongs to the new transaction. The old scope is destroyed at the brace below,
    // uncommitted, and must not roll this one back.
    add(3);
  }
  EXPECT_TRUE(db_.inTransaction());
  db_.commitTrans();
  // Rows 1 and 2 went with the rollback.
  EXPECT_EQ(committed(), QList<int>{3});
}

TEST_P(ScopeTest, ClosingTheConnectionEndsTheScope) {
  TransactionScope scope(db_);
  add(1);
  db_.close();
  // The code tells a closed connection from a scope that has merely ended.
  EXPECT_EQ(errorOf([&] { scope.commit(); }), codici::OggettoChiuso);
  // The scope is still alive and is destroyed only after this reopening, so its end has to cope
  // with a connection that is open again but no longer has its transaction.
  db_.open(settings());
  EXPECT_FALSE(db_.inTransaction());
  EXPECT_TRUE(committed().isEmpty());
  EXPECT_EQ(errorOf([&] {
              platform::db::Connessione closed;
              TransactionScope none(closed);
            }),
            codici::OggettoChiuso);
}

BRONDAL_DB_BACKENDS(ScopeTest);

// A connection that refuses savepoints, as the drivers of some databases do: through ODBC the
// driver loads an extension that refuses them, on SQLite the same refusal is set on the handle.
class NoSavepointsTest : public ScopeTest {
 protected:
  void SetUp() override {
    ScopeTest::SetUp();
    if (HasFatalFailure()) return;
    if (GetParam() == Backend::Odbc) {
      // Opened again so that the settings() of this class, with the extension in them, are the
      // ones used.
      db_.close();
      db_.open(settings());
    } else {
      const QVariant handle = db_.database().driver()->handle();
      // The cast below is valid only if the variant really holds a sqlite3*. The refusal belongs
      // to this handle and is lost if db_ is closed and opened again.
      ASSERT_STREQ(handle.typeName(), "sqlite3*");
      sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
      sqlite3_set_authorizer(
          sqlite,
          [](void*, int action, const char*, const char*, const char*, const char*) {
            // SQLite asks this when it prepares a statement; denying the one action makes any
            // savepoint command fail, and everything else passes.
            return action == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
          },
          nullptr);
    }
    // Proves that the refusal works; otherwise the tests below would run on ordinary savepoints.
    ASSERT_NE(errorOf([&] { db_.execute(QStringLiteral("SAVEPOINT prova")); }), 0);
  }
  platform::db::ConnectionSettings settings() {
    platform::db::ConnectionSettings s = ScopeTest::settings();
    if (GetParam() == Backend::Odbc) s.odbcSource += QStringLiteral(";LoadExt=" BRONDAL_NOSAVEPOINTS);
    return s;
  }
};

TEST_P(NoSavepointsTest, AnInnerScopeThatFailsUndoesTheWholeTransactionAndSaysSo) {
  {
    TransactionScope outer(db_);
    add(1);
    // With no savepoint to go back to, the failure of the inner scope also undoes row 1, which the
    // outer scope had added.
    EXPECT_EQ(errorOf([&] {
                TransactionScope inner(db_);
                EXPECT_FALSE(inner.isSavepoint());
                add(2);
                add(1);
                inner.commit();
              }),
              codici::VincoloViolato);
    // Nothing more runs in it: it would run outside any transaction.
    platform::Errore refused(0);
    // Caught by hand because the message is checked as well as the number.
    try {
      add(3);
    } catch (const platform::Errore& e) {
      refused = e;
    }
    EXPECT_EQ(refused.numero(), codici::OperazioneNonConsentita);
    EXPECT_EQ(refused.descrizione(),
              "Il database non consente di annullare solo una parte della transazione: è stata annullata "
              "per intero");
    // Until the outer scope ends, new scopes and its own commit are refused too, so no caller can
    // take the work for saved.
    EXPECT_EQ(errorOf([&] { TransactionScope another(db_); }), codici::OperazioneNonConsentita);
    EXPECT_EQ(errorOf([&] { outer.commit(); }), codici::OperazioneNonConsentita);
    EXPECT_FALSE(db_.inTransaction());
  }
  EXPECT_TRUE(committed().isEmpty());
  // The connection goes on as usual.
  TransactionScope next(db_);
  add(4);
  next.commit();
  EXPECT_EQ(committed(), QList<int>{4});
}

TEST_P(NoSavepointsTest, InnerScopesThatCommitShareTheOuterOne) {
  {
    TransactionScope outer(db_);
    add(1);
    {
      TransactionScope inner(db_);
      // The inner commit makes nothing lasting by itself; both rows wait for the outer one.
      add(2);
      inner.commit();
    }
    EXPECT_TRUE(committed().isEmpty());
    outer.commit();
  }
  EXPECT_EQ(committed(), (QList<int>{1, 2}));
}

TEST_P(NoSavepointsTest, APlainTransactionUndoneByAnInnerScopeCannotBeCommitted) {
  db_.beginTrans();
  add(1);
  { TransactionScope inner(db_); }
  // The plain transaction still counts as open although its work is undone, since the code that
  // began it has yet to end it. The refused commitTrans() below does that, and beginTrans() works
  // again.
  EXPECT_TRUE(db_.inTransaction());
  EXPECT_EQ(errorOf([&] { db_.commitTrans(); }), codici::OperazioneNonConsentita);
  EXPECT_FALSE(db_.inTransaction());
  EXPECT_TRUE(committed().isEmpty());
  db_.beginTrans();
  add(2);
  db_.commitTrans();
  EXPECT_EQ(committed(), QList<int>{2});
}

BRONDAL_DB_BACKENDS(NoSavepointsTest);

}  // namespace
}  // namespace dbtest
