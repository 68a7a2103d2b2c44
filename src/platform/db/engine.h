#pragma once

#include "platform/db/connessione.h"
#include "platform/db/sql_tokens.h"
#include "platform/db/value_kinds.h"
#include "platform/errors/errore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace platform::db {

struct FieldLayout;
struct EditTarget;

// The columns and primary key of one table, as the engine describes them.
struct TableInfo {
  QString name;
  QStringList columns;                           // in the table's order
  QStringList primaryKey;                        // in the key's order; empty when the table has none
  int columnIndex(const QString& column) const;  // without regard to case; -1 when missing
};

// What the connection keeps of a statement it has run, for the next run of the same text: the
// features run the same query once per row of a print, and reading the statement, preparing it and
// describing its fields would otherwise cost more than reading its rows. Everything here is dropped
// whenever the schema changes through the connection.
struct StatementCache {
  StatementCache() = default;
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  QList<sql::Token> tokens;
  bool ddl = false;
  bool severalStatements = false;
  qsizetype markers = 0;
  std::optional<QSqlQuery> prepared;  // SQLite only; run again with new values
  int preparedSchema = -1;            // SQLite: the schema's version when `prepared` was prepared
  sqlite3_stmt* direct = nullptr;     // SQLite only: the statement run by runDirect() and queryDirect()
  // SQLite: the layout `direct` was last found to give, and how many times SQLite had prepared it
  // again (after a change of the schema) by then: while both hold, its columns are those of `layout`.
  std::shared_ptr<const FieldLayout> directLayout;
  int directReprepares = -1;
  std::shared_ptr<const FieldLayout> layout;
  // SQLite: the statement's column names as SQLite gives them when `layout` was made.
  QList<QByteArray> sqliteNames;
  // SQLite: how many values the last read off `direct` gave, the room made for the next one.
  qsizetype directCells = 0;
  bool targetKnown = false;                  // `target` was worked out for `layout`
  std::shared_ptr<const EditTarget> target;  // null: read-only
  // Its rows are being handed out one by one (Connessione::forEachRow()): a run of the same text
  // meanwhile gets a statement of its own, since this one must go on stepping where it stands.
  bool stepping = false;
};

// One open connection. The recordsets opened on it hold it weakly, so that once it is closed they
// report 3709 instead of touching a dead database.
class Engine {
 public:
  Engine(const QString& connectionName, Backend backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Opens the database configured on db(); throws the driver's error. On SQLite it then sets the
  // connection up as every connection of the suite is (see Connessione::open).
  void open(int lockWaitMs = 10000);

  // See Connessione::setLockHandler and Connessione::setWaitHandler.
  void setLockHandler(Connessione::LockHandler handler) { lockHandler_ = std::move(handler); }
  void setWaitHandler(Connessione::WaitHandler handler) { waitHandler_ = std::move(handler); }
  // See Connessione::yieldToWaiting.
  void yieldToWaiting();
  // The error to throw for a failed operation (databaseError(), with the Italian text for a lock
  // that did not end), or DatabaseInUse when the person has just given up waiting for that lock.
  Errore failure(const QSqlError& error, const QString& sql = {});
  // Through ODBC, after `error`: true when it is the host's lock time-out and the person chose to
  // wait again (the caller runs the operation again); throws DatabaseInUse when the person gave up;
  // false for any other error or engine.
  bool retryAfterLock(const Errore& error);
  // Runs `attempt`, and again while it fails on the host's lock and the person chooses to wait.
  template <class Attempt>
  decltype(auto) retryingLocks(Attempt&& attempt) {
    for (;;) {
      try {
        return attempt();
      } catch (const Errore& e) {
        if (!retryAfterLock(e)) throw;
      }
    }
  }

  QSqlDatabase& db() { return db_; }
  Backend backend() const { return backend_; }
  bool sqliteEngine() const { return sqliteEngine_; }
  bool inTransaction() const { return tx_.open; }

  // The plain transaction of Connessione: begin, commit and roll back the whole of it.
  void beginTransaction();
  void commitTransaction();
  void rollbackTransaction();
  // Rolls back whatever is open, as when the connection closes; never throws.
  void discardTransaction() noexcept;

  // Where a transaction scope stands: the transaction it belongs to and how it was opened.
  struct ScopeMark {
    enum class Kind { Transaction, Savepoint, Joined };
    Kind kind = Kind::Transaction;
    quint64 transaction = 0;
    int level = 0;  // Savepoint: its depth, 1 for the first one inside the transaction
  };
  ScopeMark openScope();
  void commitScope(const ScopeMark& mark);
  // Undoes the scope's writes; a transaction that ended meanwhile is left alone.
  void rollbackScope(const ScopeMark& mark);

  // Runs one statement with its values bound; throws the mapped Errore on failure.
  QSqlQuery run(const QString& sql, const QVariantList& params = {});
  // The statement `sql` as last seen by this connection (tokenized on first sight); while that one is
  // stepping, one of its own that is not kept.
  std::shared_ptr<StatementCache> statement(const QString& sql);
  // Runs `sql` like run(), reusing the statement prepared for it where the driver allows (else the
  // query is `own`); the caller reads all of it and finishes it before the next run.
  QSqlQuery& runCached(StatementCache& entry, const QString& sql, const QVariantList& params, QSqlQuery& own);
  // On SQLite, runs a statement that gives no rows to read straight on the engine, its values bound
  // as the driver binds them, and sets the rows it changed; false (nothing run) where that cannot be
  // done so and the caller runs it through the driver.
  bool runDirect(StatementCache& entry, const QString& sql, const QVariantList& params, int& changed);
  // On SQLite, runs a query whose columns are already known (`entry.layout`, from an earlier run
  // through the driver) straight on the engine and appends its rows to `cells`, each value exactly
  // as readRows() gives it; false (nothing read) where that cannot be done so, or when the columns
  // may have changed or the query fails: the caller then runs it through the driver. With `classes`,
  // the storage classes met in each column (see Recordset::storageClasses()). With `eachRow`, the
  // rows are not kept: `cells` holds the row just read, in place of the one before, while `eachRow`
  // is called for it.
  bool queryDirect(StatementCache& entry, const QString& sql, const QVariantList& params,
                   QList<QVariant>& cells, std::vector<quint8>* classes = nullptr,
                   const std::function<void()>* eachRow = nullptr);
  // Drops what is known of every statement, as after a change of the schema.
  void forgetStatements();
  // The first column of the first row, or Null.
  QVariant scalar(const QString& sql, const QVariantList& params = {});
  // What each column of an executed query holds.
  QList<ValueKind> columnKinds(const QSqlQuery& query) const;
  // SQLite: whether the executed query still gives the columns of `entry.layout` (names and declared
  // kinds), asked of the statement itself; false where that cannot be told so.
  bool sameSqliteColumns(const QSqlQuery& query, const StatementCache& entry) const;
  // SQLite: keeps the column names of the executed query in `entry` for sameSqliteColumns().
  void keepSqliteColumns(const QSqlQuery& query, StatementCache& entry) const;
  // Appends every remaining row of `query` to `cells`, each value in the representation of its kind.
  // With `classes`, on SQLite where the rows are read off its own statement or none came, the
  // storage classes met in each column (see Recordset::storageClasses()); left as it was otherwise.
  // With `eachRow`, one row at a time, as queryDirect() reads them.
  void readRows(QSqlQuery& query, const QList<ValueKind>& kinds, QList<QVariant>& cells, const QString& sql,
                std::vector<quint8>* classes = nullptr, const std::function<void()>* eachRow = nullptr);
  // The room of a large result whose recordset is gone, kept (empty) for the next large read: that
  // read then neither asks the system for fresh memory nor has it cleared page by page. `cells` is
  // emptied when its room is kept; a room smaller than the one kept is left to `cells`.
  void keepRoom(QList<QVariant>& cells) noexcept;
  // Rooms of fewer cells are not worth keeping; larger ones would hold too much memory for long.
  static constexpr qsizetype RoomFrom = qsizetype(1) << 16;
  static constexpr qsizetype RoomUpTo = qsizetype(1) << 23;

  // A schema statement in the host's dialect, made fit for SQLite where the engine is SQLite.
  void executeDdl(const QString& sql, const QVariantList& params);

  // Null when the table does not exist.
  std::shared_ptr<const TableInfo> tableInfo(const QString& table);
  QString quoteName(const QString& name) const;

 private:
  // SQLite: the version of the main database's schema as it stands now, which any connection's
  // change of the schema moves on; -1 when it cannot be read.
  int schemaVersion();

  void addKeyByRebuilding(const QString& table, const QString& constraintName, bool primaryKey,
                          const QString& constraintText, const QString& originalSql);
  std::shared_ptr<const TableInfo> readTableInfo(const QString& table);
  // Throws once an inner scope on an engine without savepoints has rolled back the whole
  // transaction: nothing more may run in it, or it would run outside any transaction.
  void checkNotAborted() const;
  void endTransaction();
  void abortTransaction();
  enum class SavepointStep { Set, RollbackTo, Release };
  // Empty when the engine has no such step.
  QString savepointSql(SavepointStep step, int level) const;
  QString makeSavepointSql(SavepointStep step, int level) const;
  // Runs a savepoint statement (nothing for an empty one); on failure keeps its error.
  bool savepointStatement(const QString& sql);

  // Begins the driver's transaction (BEGIN IMMEDIATE on SQLite); false with the error kept.
  bool beginOnDriver();
  QSqlError beginError_;
  // SQLite's busy handler: waits for the lock in small steps up to the wait, then asks the person.
  static int whileLocked(void* engine, int attempt);
  // SQLite: tells the connection holding the lock that this one waits for it (see yieldToWaiting).
  void markWaiting();
  // The time `waitMarker_` was last written, or nothing when it is not there.
  std::optional<qint64> markerTime() const;

  QString connectionName_;
  Backend backend_;
  Connessione::LockHandler lockHandler_;
  Connessione::WaitHandler waitHandler_;
  QElapsedTimer sinceWaitHandler_;
  // In the busy handler: a statement on this connection meanwhile (from an event handled while
  // waiting) is refused, SQLite allowing none there.
  bool waitingForLock_ = false;
  // SQLite on a file: the file beside the database that a connection waiting for the lock writes
  // at each step of its wait, and the time this connection last wrote it or saw it written.
  QString waitMarker_;
  std::optional<qint64> ownMark_;
  std::optional<qint64> seenMark_;
  bool markerWritten_ = false;
  int lockWaitMs_ = 10000;
  QElapsedTimer lockWaited_;  // since the first attempt at the lock being waited for
  bool lockGivenUp_ = false;  // the person gave up: the failing statement throws DatabaseInUse
  bool askingForLock_ = false;
  QSqlDatabase db_;
  bool sqliteEngine_ = false;
  struct TransactionState {
    bool open = false;
    bool openedByScope = false;
    quint64 serial = 0;  // which transaction; a scope of an ended one does nothing
    int savepoints = 0;  // savepoint scopes open inside it
    int joined = 0;      // scopes open inside it that have no savepoint of their own
    bool aborted = false;
    bool driverOpen = false;  // the driver's transaction, rolled back early when aborted
  };
  TransactionState tx_;
  quint64 lastSerial_ = 0;
  std::optional<bool> savepointsWork_;  // known after the first savepoint this connection asked for
  QSqlError lastSavepointError_;
  QHash<QString, std::shared_ptr<const TableInfo>> tables_;
  QHash<QString, std::shared_ptr<StatementCache>> statements_;
  // The texts of savepointSql for the first levels, by level and step.
  mutable std::array<std::array<std::optional<QString>, 3>, 16> savepointTexts_;
  QHash<QString, QSqlQuery> savepointQueries_;  // SQLite: the savepoint statements, prepared
  sqlite3_stmt* schemaVersion_ = nullptr;       // SQLite: "PRAGMA schema_version", prepared once
  // SQLite: the dates, date-times and times read from text, by their text, for every read.
  QHash<QString, QVariant> dateTexts_[3];
  QList<QVariant> room_;  // empty; see keepRoom()
};

// The text to give Qt's ODBC driver so that a data source name, or a full connection string, reaches
// the driver manager as it was written (the driver puts "DSN=" before anything without a DRIVER).
QString odbcDatabaseName(const QString& source);

}  // namespace platform::db
