// Two connections on one database file, as two workstations: a transaction holds the write lock from
// its beginning, the other waits for it, and past the wait the person chooses.
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>

namespace {

using platform::db::ConnectionSettings;
using platform::db::Connessione;
using platform::db::TransactionScope;

class LockWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    first_.open(settings(2000));
    first_.execute(
        QStringLiteral("CREATE TABLE seq (id integer NOT NULL, ultimo integer, PRIMARY KEY (id))"));
    first_.execute(QStringLiteral("INSERT INTO seq VALUES (1, 10)"));
  }
  ConnectionSettings settings(int waitMs) const {
    ConnectionSettings s;
    s.sqliteFile = dir_.filePath(QStringLiteral("voved.db"));
    s.lockWaitMs = waitMs;
    return s;
  }
  int counter(Connessione& c) {
    return c.query(QStringLiteral("SELECT ultimo FROM seq WHERE id = 1")).value(0).toInt();
  }
  // Takes the next number of the counter as every counter of the suite does: read and advanced in
  // one transaction.
  int take(Connessione& c) {
    TransactionScope scope(c);
    const int next = counter(c) + 1;
    c.execute(QStringLiteral("UPDATE seq SET ultimo = ? WHERE id = 1"), {next});
    scope.commit();
    return next;
  }
  // A number taken on `c` while another workstation holds the lock, given up: the action ends with
  // DatabaseInUse, which no trap of a record loop (std::exception) catches. Gives how long it took.
  qint64 takeGivenUp(Connessione& c) {
    QElapsedTimer waited;
    waited.start();
    bool caught = false;
    try {
      take(c);
    } catch (const std::exception&) {
      ADD_FAILURE() << "a lock given up was taken for an error of the record";
    } catch (const platform::db::DatabaseInUse&) {
      caught = true;
    }
    EXPECT_TRUE(caught);
    return waited.elapsed();
  }
  // The lock of `holder` freed after a give-up on `c`: nothing of the given-up action was written,
  // and the next one goes through.
  void expectTheNextTakeGoesThrough(TransactionScope& holder, Connessione& c) {
    holder.rollback();
    EXPECT_EQ(counter(c), 10);
    EXPECT_EQ(take(c), 11);
  }

  QTemporaryDir dir_;
  Connessione first_;
};

// A transaction that has only read the counter already keeps the other workstation from taking the
// same number: the other one waits, and takes the next one once the first has ended.
TEST_F(LockWaitTest, ACounterReadInATransactionIsNotTakenTwice) {
  Connessione second;
  second.open(settings(100));
  int asked = 0;
  std::optional<TransactionScope> firstScope;
  firstScope.emplace(first_);
  const int firstNumber = counter(first_) + 1;
  second.setLockHandler([&] {
    // The first workstation ends its work while the second one waits.
    ++asked;
    first_.execute(QStringLiteral("UPDATE seq SET ultimo = ? WHERE id = 1"), {firstNumber});
    firstScope->commit();
    return true;
  });
  const int secondNumber = take(second);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(firstNumber, 11);
  EXPECT_EQ(secondNumber, 12);
  EXPECT_EQ(counter(first_), 12);
}

// Past the wait the person is asked once; giving up ends the action with DatabaseInUse, which no
// trap of a record loop (std::exception) catches, and nothing of it is written.
TEST_F(LockWaitTest, GivingUpEndsTheWorkOnceWithNothingWritten) {
  Connessione second;
  second.open(settings(150));
  int asked = 0;
  second.setLockHandler([&] {
    ++asked;
    return false;
  });
  TransactionScope holder(first_);
  first_.execute(QStringLiteral("UPDATE seq SET ultimo = 50 WHERE id = 1"));
  EXPECT_GE(takeGivenUp(second), 150);
  EXPECT_EQ(asked, 1);
  expectTheNextTakeGoesThrough(holder, second);
}

// Choosing to wait again waits once more, and the work goes on once the lock is free.
TEST_F(LockWaitTest, WaitingAgainGoesOnWhenTheLockEnds) {
  Connessione second;
  second.open(settings(100));
  std::optional<TransactionScope> holder;
  holder.emplace(first_);
  first_.execute(QStringLiteral("UPDATE seq SET ultimo = 20 WHERE id = 1"));
  int asked = 0;
  second.setLockHandler([&] {
    if (++asked == 2) holder->commit();
    return true;
  });
  EXPECT_EQ(take(second), 21);
  EXPECT_EQ(asked, 2);
}

// While waiting the windows are let repaint; a stop asked meanwhile ends the wait as a give-up at the
// box does, before the wait is over and without the box; a statement on the waiting connection from
// there is refused, not run inside the wait.
TEST_F(LockWaitTest, AStopWhileWaitingEndsTheWaitAsAGiveUp) {
  Connessione second;
  second.open(settings(5000));
  int asked = 0;
  second.setLockHandler([&] {
    ++asked;
    return true;
  });
  int waits = 0;
  QString refused;
  second.setWaitHandler([&] {
    ++waits;
    try {
      second.execute(QStringLiteral("UPDATE seq SET ultimo = 99 WHERE id = 1"));
    } catch (const platform::Errore& e) {
      refused = e.descrizione();
    }
    return waits < 3;
  });
  TransactionScope holder(first_);
  first_.execute(QStringLiteral("UPDATE seq SET ultimo = 50 WHERE id = 1"));
  EXPECT_LT(takeGivenUp(second), 2500);
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(refused, platform::db::databaseInUseText());
  expectTheNextTakeGoesThrough(holder, second);
}

// Without anybody to ask (a run without windows), the statement fails with the Italian text, not the
// engine's English one.
TEST_F(LockWaitTest, WithoutAHandlerTheFailureSaysItInItalian) {
  Connessione second;
  second.open(settings(50));
  TransactionScope holder(first_);
  try {
    second.execute(QStringLiteral("UPDATE seq SET ultimo = 1 WHERE id = 1"));
    ADD_FAILURE() << "the write did not wait for the lock";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.descrizione(), platform::db::databaseInUseText());
    EXPECT_TRUE(e.descrizione().startsWith(QStringLiteral("Il database è in uso da un'altra postazione")));
  }
}

// Reads are not held up by a transaction that has not written yet, and a connection opened on the
// file later takes the same settings (the rollback journal beside the file).
TEST_F(LockWaitTest, EveryConnectionHasTheSameJournal) {
  Connessione second;
  second.open(settings(100));
  EXPECT_EQ(second.query(QStringLiteral("PRAGMA journal_mode")).value(0).toString(),
            QStringLiteral("delete"));
  EXPECT_EQ(first_.query(QStringLiteral("PRAGMA journal_mode")).value(0).toString(),
            QStringLiteral("delete"));
  TransactionScope holder(first_);
  EXPECT_EQ(counter(second), 10);
}

}  // namespace
