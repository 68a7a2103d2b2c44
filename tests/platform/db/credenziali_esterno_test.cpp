// The login hidden from driver messages, and the outside SQLite database of the command files.

#include "platform/db/credenziali.h"
#include "platform/db/external_db.h"
#include "platform/errors/errore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::db::ExternalDb;
using platform::db::senzaCredenziali;

// A bare value ends at a space or a semicolon, so the rest of a driver message stays readable. A
// value in braces goes as one piece, and `{a b;c}` leaves nothing behind. Keywords match in either
// letter case but as whole words: `SOLOPWD=1` is left alone, while an empty `PWD=` still gets its
// asterisks.
TEST(SenzaCredenziali, HidesEveryLoginValue) {
  struct Caso {
    const char* testo;
    const char* atteso;
  };
  const Caso casi[] = {
      {"DSN=voved;UID=admin;PWD=secret", "DSN=voved;UID=****;PWD=****"},
      {"[unixODBC] login failed for PWD=secret in 'DSN=x'", "[unixODBC] login failed for PWD=**** in 'DSN=x'"},
      {"Driver={SQL};Password={a b;c};Server=s", "Driver={SQL};Password=****;Server=s"},
      {"uid = mario ; pwd= x1", "uid = **** ; pwd= ****"},
      {"no such table: tb_x", "no such table: tb_x"},
      {"", ""},
      {"SOLOPWD=1", "SOLOPWD=1"},
      {"PWD=", "PWD=****"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(senzaCredenziali(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso)) << c.testo;
}

class DatabaseEsterno : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString percorso(const QString& nome) const { return dir.path() + QLatin1Char('/') + nome; }
  // The assertion returns from this helper alone, not from the test that called it. The file is
  // flushed and closed when `f` goes out of scope, so the content is on disk before a database
  // opens the path.
  void scrivi(const QString& nome, const QByteArray& dati) {
    QFile f(percorso(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
  }
  // 0 stands for no platform::Errore; an exception of another type passes through to GoogleTest.
  static long errore(const std::function<void()>& azione) {
    try {
      azione();
    } catch (const platform::Errore& e) {
      return e.numero();
    }
    return 0;
  }
  // The table must have a column `a`. SQLite counts a row as updated even when its value stays the
  // same, so the result is the number of rows.
  int conta(ExternalDb& db, const QString& tabella) {
    // A count read back through an UPDATE that touches every row.
    return db.execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET a = a"));
  }
};

TEST_F(DatabaseEsterno, OpensRunsAndKeepsOrUndoesItsTransaction) {
  scrivi(QStringLiteral("cong.mdb"), {});  // an empty file is an empty database
  ExternalDb db;
  db.open(percorso(QStringLiteral("cong.mdb")));
  db.execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
  db.beginTrans();
  db.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
  // Row 1 precedes the savepoint and row 2 follows it, so rolling back to `riga` drops row 2 alone
  // and the commit keeps one row.
  db.savepoint(QStringLiteral("riga"));
  db.execute(QStringLiteral("INSERT INTO t VALUES (2)"));
  db.rollbackTo(QStringLiteral("riga"));
  db.commitTrans();
  EXPECT_EQ(conta(db, QStringLiteral("t")), 1);
  db.beginTrans();
  db.execute(QStringLiteral("INSERT INTO t VALUES (3)"));
  db.close();  // an open transaction is undone
  db.open(percorso(QStringLiteral("cong.mdb")));
  EXPECT_EQ(conta(db, QStringLiteral("t")), 1);
  EXPECT_NE(errore([&] { db.execute(QStringLiteral("INSERT INTO nessuna VALUES (1)")); }), 0);
}

TEST_F(DatabaseEsterno, TellsMissingDamagedAndAccessFilesApart) {
  // The 15 characters of the signature overwrite 15 zero bytes from offset 4, so the file keeps
  // its 64 bytes.
  QByteArray jet(64, '\0');
  jet.replace(4, 15, "Standard Jet DB");
  scrivi(QStringLiteral("vero.mdb"), jet);
  scrivi(QStringLiteral("testo.db"), "questo non è un archivio");
  // The explicit length keeps the zero byte that ends the SQLite signature. The file thus starts
  // like a real database and fails on what follows.
  QByteArray troncato("SQLite format 3\0", 16);
  troncato += QByteArray(200, 'x');
  scrivi(QStringLiteral("troncato.db"), troncato);
  ExternalDb db;
  EXPECT_EQ(errore([&] { db.open(percorso(QStringLiteral("manca.mdb"))); }), ExternalDb::FileNonTrovato);
  EXPECT_TRUE(ExternalDb::isAccessFile(percorso(QStringLiteral("vero.mdb"))));
  // An Access file gives the same number as a missing one; isAccessFile is what separates the two.
  EXPECT_EQ(errore([&] { db.open(percorso(QStringLiteral("vero.mdb"))); }), ExternalDb::FileNonTrovato);
  EXPECT_EQ(errore([&] { db.open(percorso(QStringLiteral("testo.db"))); }), ExternalDb::Danneggiato);
  EXPECT_EQ(errore([&] { db.open(percorso(QStringLiteral("troncato.db"))); }), ExternalDb::Danneggiato);
  EXPECT_EQ(errore([&] { ExternalDb::repair(percorso(QStringLiteral("testo.db"))); }), ExternalDb::Danneggiato);
  EXPECT_FALSE(db.isOpen());
}

TEST_F(DatabaseEsterno, RepairsASoundFile) {
  scrivi(QStringLiteral("sano.db"), {});
  {
    ExternalDb db;
    db.open(percorso(QStringLiteral("sano.db")));
    db.execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (7)"));
  }
  ExternalDb::repair(percorso(QStringLiteral("sano.db")));
  ExternalDb db;
  db.open(percorso(QStringLiteral("sano.db")));
  EXPECT_EQ(conta(db, QStringLiteral("t")), 1);
}

}  // namespace
