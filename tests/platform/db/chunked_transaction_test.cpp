// A run of many items in one transaction committed by chunks, each item in a savepoint of its own.
#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace {

using platform::db::ChunkedTransaction;
using platform::db::ChunkHooks;
using platform::db::ChunkLimits;
using platform::db::Connessione;
using platform::db::TransactionScope;

class ChunkedTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_.open(settings());
    db_.execute(QStringLiteral("CREATE TABLE beni (n integer NOT NULL, PRIMARY KEY (n))"));
    db_.execute(QStringLiteral("CREATE TABLE seq (ultimo integer)"));
    db_.execute(QStringLiteral("INSERT INTO seq VALUES (0)"));
  }
  platform::db::ConnectionSettings settings() const {
    platform::db::ConnectionSettings s;
    s.sqliteFile = dir_.filePath(QStringLiteral("voved.db"));
    return s;
  }
  // What another workstation sees: what was committed.
  int committed(const QString& sql) {
    Connessione other;
    other.open(settings());
    return other.query(sql).value(0).toInt();
  }
  // Stores item `n` in a scope of its own; `fails` makes it fail after its write.
  void store(int n, bool fails) {
    TransactionScope item(db_);
    db_.execute(QStringLiteral("INSERT INTO beni VALUES (?)"), {n});
    if (fails) throw std::runtime_error("the item fails");
    item.commit();
  }

  QTemporaryDir dir_;
  Connessione db_;
};

// A failing item in the middle of a chunk is undone alone, the run goes on, the items before and
// after it are stored; the counter read at each chunk's beginning is written back at its commit.
TEST_F(ChunkedTransactionTest, AFailingItemIsUndoneAloneAndEveryChunkIsCommitted) {
  int ultimo = 0;
  int begun = 0;
  int commits = 0;
  QList<int> seenByOthers;
  ChunkedTransaction run(db_,
                         {[&] {
                            ++begun;
                            ultimo = std::max(
                                ultimo, db_.query(QStringLiteral("SELECT ultimo FROM seq")).value(0).toInt());
                          },
                          [&] {
                            ++commits;
                            db_.execute(QStringLiteral("UPDATE seq SET ultimo = ?"), {ultimo});
                          }},
                         {500, 60000});
  ASSERT_TRUE(run.holdsChunks());
  int failed = 0;
  for (int n = 1; n <= 1200; ++n) {
    try {
      store(n, n == 700);
      ultimo = n;
    } catch (const std::runtime_error&) {
      ++failed;
    }
    if (n == 600) seenByOthers << committed(QStringLiteral("SELECT COUNT(*) FROM beni"));
    run.itemDone();
  }
  run.commit();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(begun, 3);
  EXPECT_EQ(commits, 3);
  EXPECT_EQ(seenByOthers, QList<int>{500});
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM beni")), 1199);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM beni WHERE n = 700")), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT ultimo FROM seq")), 1200);
  EXPECT_FALSE(db_.inTransaction());
}

// A run that ends without its commit (an error that ends the run) leaves the chunks committed before
// and nothing of the open one.
TEST_F(ChunkedTransactionTest, ARunThatEndsEarlyKeepsOnlyTheCommittedChunks) {
  {
    ChunkedTransaction run(db_, {}, {10, 60000});
    for (int n = 1; n <= 25; ++n) {
      store(n, false);
      run.itemDone();
    }
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM beni")), 20);
  EXPECT_FALSE(db_.inTransaction());
}

// What the run has stored, whenever it ends: the stored items of the committed chunks, not those of
// the open one nor the items undone.
TEST_F(ChunkedTransactionTest, StoredCountsTheItemsOfTheCommittedChunks) {
  std::optional<ChunkedTransaction> run;
  run.emplace(db_, ChunkHooks{}, ChunkLimits{10, 60000});
  for (int n = 1; n <= 25; ++n) {
    bool stored = true;
    try {
      store(n, n == 3);
    } catch (const std::runtime_error&) {
      stored = false;
    }
    run->itemDone(stored);
  }
  EXPECT_EQ(run->stored(), 19);
  run.reset();
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM beni")), 19);
}

// Another workstation waiting for the lock during a long run gets it between two chunks: it takes it
// within two chunks, not at the end of the run.
TEST_F(ChunkedTransactionTest, AWaitingWorkstationGetsInBetweenTwoChunks) {
  constexpr int perChunk = 40;
  constexpr int items = 2400;
  db_.close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Connessione own;
    own.open(settings());
    ChunkedTransaction run(own, {}, {perChunk, 60000});
    for (int n = 1; n <= items; ++n) {
      own.execute(QStringLiteral("INSERT INTO beni VALUES (?)"), {n});
      QThread::usleep(300);  // the work of an item
      run.itemDone();
    }
    run.commit();
    _exit(0);
  }
  Connessione other;
  other.open(settings());
  const auto stored = [&other] {
    return other.query(QStringLiteral("SELECT COUNT(*) FROM beni")).value(0).toInt();
  };
  QElapsedTimer started;
  started.start();
  while (stored() < perChunk && started.elapsed() < 20000) QThread::msleep(2);
  const int before = stored();
  int inside = -1;
  {
    TransactionScope shortJob(other);
    inside = stored();
    other.execute(QStringLiteral("UPDATE seq SET ultimo = ultimo + 1"));
    shortJob.commit();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_GE(before, perChunk);
  EXPECT_LT(inside, items);
  EXPECT_LE(inside - before, 2 * perChunk);
  EXPECT_EQ(stored(), items);
  EXPECT_EQ(other.query(QStringLiteral("SELECT ultimo FROM seq")).value(0).toInt(), 1);
}

// The process killed in the middle of a chunk: the next opening of the file finds the whole chunks
// committed before, and not one item of the open chunk.
TEST_F(ChunkedTransactionTest, AKilledRunLeavesOnlyWholeChunks) {
  db_.close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Connessione own;
    own.open(settings());
    ChunkedTransaction run(own, {}, {100, 60000});
    for (int n = 1; n <= 1000; ++n) {
      TransactionScope item(own);
      own.execute(QStringLiteral("INSERT INTO beni VALUES (?)"), {n});
      item.commit();
      if (n == 250) _exit(0);  // no destructor, no rollback: as a killed process
      run.itemDone();
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM beni")), 200);
  EXPECT_EQ(committed(QStringLiteral("SELECT MAX(n) FROM beni")), 200);
  EXPECT_EQ(
      committed(QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'")),
      1);
}

}  // namespace
