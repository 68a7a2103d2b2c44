/*
 * Checks how writes to one INI file behave when several writers meet, in threads, in child
 * processes, or against a lock file beside it. The helpers start the children, wait for them to
 * end, then look for the keys they should have left. That order matters: counting keys before the
 * writers have ended would report losses that are not there. The tests after them hold or forge
 * the ".lock" file to try waiting, giving up and clearing a stale lock.
 */
#include "platform/ini/ini.h"

#include "ini_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QProcess>

#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace platform::ini;
namespace codici = platform::codici;

// Shared by both sides: it is passed to the "--write-keys" children as their count and gives the
// expected total, so three writers must leave 300 keys.
constexpr int kKeysPerWriter = 100;

// One writer's keys, prefix0 ... each holding its own name.
void writeKeys(const QString& file, const QString& prefix) {
  for (int i = 0; i < kKeysPerWriter; ++i) {
    // Each key is a separate call, so a writer goes through the file 100 times and the others get
    // many chances to come in between.
    const QString key = prefix + QString::number(i);
    writeString(file, QStringLiteral("Concorrenti"), key, key);
  }
}

// This test program started again once for each prefix, as the writer `mode` names (see main.cpp)
// on the file with the prefix and the count.
void startWriters(std::vector<std::unique_ptr<QProcess>>& writers, const QString& mode, const QString& file,
                  const QStringList& prefixes, int count) {
  for (const QString& prefix : prefixes) {
    // QProcess can be neither copied nor moved, hence the pointers. The vector must outlive the
    // children, since destroying a running QProcess kills it.
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {mode, file, prefix, QString::number(count)});
    // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    ASSERT_TRUE(p->waitForStarted());
    writers.push_back(std::move(p));
  }
}

void expectTheWritersEndedWell(const std::vector<std::unique_ptr<QProcess>>& writers) {
  for (const auto& p : writers) {
    ASSERT_TRUE(p->waitForFinished(120'000));
    // The exit code means nothing after a crash, so the status is checked beside it.
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
  }
}

void expectAllKeys(const QString& file, const QStringList& prefixes) {
  const QStringList written = keys(file, QStringLiteral("Concorrenti"));
  // The count catches keys that nobody should have written; the loop below catches lost keys and
  // mixed-up values.
  EXPECT_EQ(written.size(), prefixes.size() * kKeysPerWriter);
  for (const QString& prefix : prefixes) {
    for (int i = 0; i < kKeysPerWriter; ++i) {
      const QString key = prefix + QString::number(i);
      ASSERT_EQ(readString(file, QStringLiteral("Concorrenti"), key), key) << "lost " << key.toStdString();
    }
  }
}

TEST_F(IniTest, WritersInThreadsLoseNothing) {
  put("[Altro]\r\ntenuto=1\r\n");
  std::vector<std::thread> writers;
  // Sized before the threads start: each thread writes its own element, so no mutex is needed, and
  // join() makes the results visible here.
  std::vector<long> failures(3, 0);
  const QStringList prefixes = {"t0_", "t1_", "t2_"};
  for (int w = 0; w < 3; ++w) {
    // w is copied because the loop changes it while the threads run. errorOf sits inside the
    // thread, as an exception leaving a std::thread ends the program.
    writers.emplace_back([&, w] { failures[w] = errorOf([&] { writeKeys(file(), prefixes[w]); }); });
  }
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(failures, std::vector<long>(3, 0));
  expectAllKeys(file(), prefixes);
  EXPECT_EQ(readString(file(), QStringLiteral("Altro"), QStringLiteral("tenuto")), u"1");
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

TEST_F(IniTest, WritersInProcessesLoseNothing) {
  const QStringList prefixes = {"p0_", "p1_", "local_"};
  std::vector<std::unique_ptr<QProcess>> others;
  // The first two prefixes go to children, "local_" stays for this process.
  ASSERT_NO_FATAL_FAILURE(
      startWriters(others, QStringLiteral("--write-keys"), file(), prefixes.mid(0, 2), kKeysPerWriter));
  // This process writes at the same time.
  EXPECT_EQ(errorOf([&] { writeKeys(file(), prefixes[2]); }), 0);
  ASSERT_NO_FATAL_FAILURE(expectTheWritersEndedWell(others));
  expectAllKeys(file(), prefixes);
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

// Writers in three processes each claim empty keys for their values: every value is kept, in a
// key of its own, and no key was written twice.
TEST_F(IniTest, ClaimsInProcessesNeverOverwriteEachOther) {
  constexpr int kClaims = 40;
  const QStringList prefixes = {"p0_", "p1_", "p2_"};
  std::vector<std::unique_ptr<QProcess>> writers;
  ASSERT_NO_FATAL_FAILURE(startWriters(writers, QStringLiteral("--claim-slots"), file(), prefixes, kClaims));
  ASSERT_NO_FATAL_FAILURE(expectTheWritersEndedWell(writers));
  // 3 prefixes with 40 claims make 120 slots, Posto0 to Posto119. A gap in the numbering would
  // read as an empty value and leave some claimed value with a count of 0.
  const int total = int(prefixes.size()) * kClaims;
  const QStringList slots = keys(file(), QStringLiteral("Posti"));
  EXPECT_EQ(slots.size(), total);
  QStringList values;
  for (int i = 0; i < total; ++i)
    values << readString(file(), QStringLiteral("Posti"), QStringLiteral("Posto%1").arg(i));
  for (const QString& prefix : prefixes)
    for (int i = 0; i < kClaims; ++i)
      EXPECT_EQ(values.count(prefix + QString::number(i)), 1) << (prefix + QString::number(i)).toStdString();
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

// The forged lock names another host, so its process id says nothing here and its age has to
// decide.
TEST_F(IniTest, AStaleLockIsBroken) {
  put("[A]\r\nk=1\r\n");
  // Left by a writer on another workstation that died long ago.
  put("12345\nbrondal\nanother-host\n", QStringLiteral("BrondalReport.ini.lock"));
  QFile lock(file(QStringLiteral("BrondalReport.ini.lock")));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  // setFileTime needs an open file, which is why the lock is opened first and closed before the
  // write that must remove it.
  ASSERT_TRUE(
      lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  lock.close();
  writeString(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=2\r\n"));
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

// Shows that the writer reads the file after it gets the lock. Had it read before waiting, it
// would put back its old copy with k=2 and "altro=3" would be gone.
TEST_F(IniTest, AWriteWaitsForTheLock) {
  put("[A]\r\nk=1\r\n");
  QLockFile held(file() + QStringLiteral(".lock"));
  ASSERT_TRUE(held.tryLock(0));
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Another writer changed the file while it held the lock: its key must survive.
    QFile f(file());
    if (f.open(QIODevice::WriteOnly)) f.write("[A]\r\nk=1\r\naltro=3\r\n");
    // Closing flushes the new text to the file before unlock() lets the waiting writer read it.
    f.close();
    held.unlock();
  });
  writeString(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
  releaser.join();
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=2\r\naltro=3\r\n"));
}

// The lock is held until the test ends, so the write has to give up by itself with an error and
// leave the file as it was.
TEST_F(IniTest, ALockThatIsNeverReleasedFailsTheWrite) {
  put("[A]\r\nk=1\r\n");
  QLockFile held(file() + QStringLiteral(".lock"));
  ASSERT_TRUE(held.tryLock(0));
  EXPECT_EQ(
      errorOf([&] { writeString(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")); }),
      codici::PermessoNegato);
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=1\r\n"));
}

}  // namespace
