#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <functional>
#include <memory>

namespace platform::db {

class Comando;
class Engine;
class Recordset;
class Row;
class TransactionScope;
struct FieldLayout;
struct StatementCache;

enum class Backend { Sqlite, Odbc };

struct ConnectionSettings {
  Backend backend = Backend::Sqlite;
  QString sqliteFile;  // Sqlite: the database file (":memory:" for a private in-memory one)
  QString odbcSource;  // Odbc: the data source name, or a full connection string
  QString user;        // Odbc: normally empty, the data source's own configuration gives it
  QString password;
  // SQLite: how long a statement waits for the lock of another workstation (or another connection
  // of this one) before the person is asked whether to wait again.
  int lockWaitMs = 10000;
};

// What the person is told when the database stays locked by another workstation past the wait.
QString databaseInUseText();

// Thrown when the database stayed locked by another workstation and the person chose not to wait any
// more: the person has been told, and the action that was running ends as a failure, its open
// transaction rolled back with its scopes. It is not a std::exception, so the traps of the
// procedures that report an error and go on with the next record never catch it.
class DatabaseInUse {};
// True when `error` is a DatabaseInUse.
bool isDatabaseInUse(const std::exception_ptr& error);

// The one connection to the host database. Values are always bound as parameters ("?" markers);
// errors are thrown as platform::Errore with the numbers the features test.
class Connessione {
 public:
  Connessione();
  ~Connessione();
  Connessione(const Connessione&) = delete;
  Connessione& operator=(const Connessione&) = delete;

  // Opens the database (closing the one open before); throws Errore with the driver's message.
  // Every connection of the suite, the demo's included, is set up here alike: on SQLite the file's
  // rollback journal (which works on a shared folder too), the page cache, and the wait for a lock.
  void open(const ConnectionSettings& settings);

  // Asked when the database stays locked past the wait (ConnectionSettings::lockWaitMs on SQLite;
  // the host's own lock time-out through ODBC): true to wait again, false to give up, and the
  // statement then throws DatabaseInUse. Without one, the statement fails with Errore and
  // databaseInUseText(). Kept across openings.
  using LockHandler = std::function<bool()>;
  void setLockHandler(LockHandler handler);
  // Called now and then while a statement waits for another workstation's lock (SQLite), so that
  // the windows repaint: false to give up the wait, as the person's no to the LockHandler does. A
  // statement on this connection from inside it fails with databaseInUseText(). Kept across openings.
  using WaitHandler = std::function<bool()>;
  void setWaitHandler(WaitHandler handler);
  // Between two transactions of a long run: when another workstation waits for the database's lock
  // (SQLite on a file), holds back until it has taken it, so that a long run lets others in between
  // its chunks instead of taking the lock again at once. Costs a look at a file otherwise.
  void yieldToWaiting();
  // Closes it; a transaction still open is rolled back. Every other operation on a closed
  // connection throws 3709.
  void close();
  bool isOpen() const;
  Backend backend() const;
  // True when the engine is SQLite, directly or behind ODBC: DDL and dates need its dialect.
  bool isSqliteEngine() const;

  // Runs one statement (DML or DDL in the host's dialect) and gives the rows it touched. One "?" per
  // value; more than one statement is refused. On SQLite a DDL statement is translated: text columns
  // get COLLATE NOCASE, and ALTER TABLE ... ADD [CONSTRAINT n] PRIMARY KEY / UNIQUE rebuilds the table.
  int execute(const QString& sql, const QVariantList& params = {});
  // The statement `sql` (DML, one "?" per value) made ready for many runs with new values, a row
  // after another: each run of it binds and steps, without the text being looked up again. It is
  // checked here as execute() checks it; its errors are those of execute().
  Comando prepare(const QString& sql);
  // Opens a recordset on a query. Its rows are read at once, so the record count is known. A query
  // on one table ("SELECT ... FROM t [WHERE ...] [ORDER BY ...]") gives an updatable recordset.
  Recordset query(const QString& sql, const QVariantList& params = {});
  // Runs a query as query() does and hands its rows to `each` one at a time, as they are read,
  // without keeping them: a read of many rows in the memory of one. Each row has the fields and
  // values that query() gives; errors are those of query(), an exception from `each` ends the read.
  // `each` may run other statements, this query included; it must not change the rows being read
  // nor the schema (SQLite would give rows half changed or fail), and closing the connection ends
  // the read with 3709. Through ODBC, whose drivers may keep one result open at a time, the rows
  // are all read first, as query() reads them.
  void forEachRow(const QString& sql, const QVariantList& params,
                  const std::function<void(const Row&)>& each);
  // Opens a recordset on every row of a table, ready for add / update / delete.
  Recordset table(const QString& tableName);

  // Every transaction takes the database's write lock when it begins (BEGIN IMMEDIATE on SQLite), so
  // that what it reads (a counter, the highest number in use) stays as read until it ends, and the
  // wait for another workstation's lock applies to it: a transaction that had only read could not
  // wait to write.
  //
  // The plain transaction: beginTrans while one is open, or commit/rollback without one, gives
  // 3219. A TransactionScope made inside it sets a savepoint. rollbackTrans undoes the whole
  // transaction, whoever opened it, and the scopes open inside it then end without doing anything;
  // commitTrans gives 3219 while a scope is open inside it or when a scope opened it (that scope
  // commits it).
  void beginTrans();
  void commitTrans();
  void rollbackTrans();
  bool inTransaction() const;
  // Before a counter read to be advanced, inside the transaction that advances it: the rows of
  // `table` that `where` finds are kept for this transaction until it ends. On SQLite the
  // transaction holds the database's write lock from its beginning, and nothing is done; on another
  // host an update that changes nothing takes the rows' write lock. `table`, `column` and `where`
  // are the suite's own text, never a person's or a file's.
  void lockForUpdate(const QString& table, const QString& column, const QString& where,
                     const QVariantList& params);

  QSqlDatabase& database();

 private:
  friend class Comando;
  friend class Recordset;
  friend class TransactionScope;
  std::shared_ptr<Engine> engine() const;
  // query() of a statement already looked up and checked.
  Recordset readAll(Engine& engine, const std::shared_ptr<StatementCache>& statement, const QString& sql,
                    const QVariantList& params);
  struct Impl;
  std::unique_ptr<Impl> d;
};

// A statement that Connessione::prepare() made ready. It runs on the opening of the connection it was
// prepared on: once that connection is closed or opened again, execute() gives 3709. A change of the
// schema meanwhile is met as execute() meets it.
class Comando {
 public:
  Comando();
  ~Comando();
  Comando(Comando&&) noexcept;
  Comando& operator=(Comando&&) noexcept;
  Comando(const Comando&) = delete;
  Comando& operator=(const Comando&) = delete;

  // Whether it was prepared (a default one was not, and every run gives 3709).
  bool isValid() const;
  const QString& sql() const { return sql_; }
  // Runs it with `params` bound, one for each "?", and gives the rows it touched.
  int execute(const QVariantList& params);

 private:
  friend class Connessione;
  Connessione* connessione_ = nullptr;
  std::weak_ptr<Engine> engine_;
  // The connection's own memory of the statement, held weakly: the connection may drop it (a change
  // of schema) and then it is looked up again by its text.
  std::weak_ptr<StatementCache> statement_;
  QString sql_;
};

// A row that Connessione::forEachRow() hands over, valid for that call only.
class Row {
 public:
  int fieldCount() const;
  QString fieldName(int index) const;  // 3265 for a field outside the row
  // The first field of that name, in any capitals; -1 when there is none.
  int fieldIndex(const QString& name) const;
  // A Null value is an invalid/null QVariant, as in a recordset; 3265 for a field outside the row.
  const QVariant& valueAt(int index) const;

 private:
  friend class Connessione;
  const FieldLayout* layout_ = nullptr;
  const QVariant* values_ = nullptr;
};

// A recordset with the semantics the features expect: EOF / move next, record count, fields by name
// without regard to case, Null apart from "", add / update / delete of the current row by the
// table's primary key (or, without one, by the values read).
class Recordset {
 public:
  Recordset();
  ~Recordset();
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;

  bool isOpen() const;
  // Closing with a change pending gives 3219. Every operation on a closed recordset gives 3704.
  void close();

  // Both are true on an empty recordset. Moving past EOF or before BOF, or moveFirst/moveLast on an
  // empty recordset, gives 3021.
  bool eof() const;
  bool bof() const;
  void moveNext();
  void movePrevious();
  void moveFirst();
  void moveLast();
  int recordCount() const;
  int position() const;  // 0-based index of the current row

  int fieldCount() const;
  // Kept while the recordset is open.
  const QString& fieldName(int index) const;
  // The index of the field that value(name) reads: the first of that name, in any capitals; -1 when
  // there is none.
  int fieldIndex(const QString& name) const;
  bool hasField(const QString& name) const;

  // The current row's value; a Null value is an invalid/null QVariant. 3021 at BOF/EOF, 3265 for
  // an unknown field. While a row is being added or edited, the values set so far.
  QVariant value(const QString& field) const;
  QVariant value(int index) const;
  // As value(index), without a copy: the value stays as it is until the recordset moves, changes or
  // closes. For reads of many rows.
  const QVariant& valueAt(int index) const;
  // The value at `index`, a position fieldIndex(name) gave once for many rows; where it found none
  // (-1), the field `name`, which tells the unknown field's error as a read by name always has.
  // Without a copy, as valueAt(index).
  const QVariant& valueAt(int index, const QString& name) const;
  // The value of field `index` of row `row` (0-based, in the recordset's order) wherever the
  // recordset stands, without a copy: for a reader that has found its rows by place. 5 for a row
  // or field outside the recordset.
  const QVariant& valueAtRow(int row, int index) const;
  bool isNull(const QString& field) const;
  // What holds the recordset's fields: two recordsets with the same holder have the same fields at
  // the same positions, so that a position found by name in one serves the other. Kept while held.
  std::shared_ptr<const void> fields() const;
  // Whether this recordset's fields are those that `held` (as fields() gave it) holds.
  bool sameFields(const std::shared_ptr<const void>& held) const;
  // The value through the one value-to-text conversion (Null gives "").
  QString text(const QString& field) const;
  // The storage classes SQLite gave the values of field `index` over all the rows of the read, one
  // bit each (1 << SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL; 0 without
  // rows), as typeof() tells them: for a read that must know how SQLite keeps its values without
  // asking it of every row. -1 where the rows were not read off SQLite's own statement (through
  // ODBC or the driver), for a copy or a view, and for an unknown field. A change made through the
  // recordset does not count.
  int storageClasses(int index) const;

  // A read-only recordset of its own holding the rows `rows` (0-based, in that order), as they were
  // read, with the fields from `firstField` on; on its first row. Lets one query answer many small
  // questions. A row or field outside the recordset gives 5.
  Recordset copy(const QList<int>& rows, int firstField = 0) const;
  // The same rows and fields as copy() gives, without copying them: the view shares the values this
  // recordset read, and keeps them (all of them) while it is open. The values are those read; a
  // later change to this recordset does not show in it. For many small parts of one large read.
  Recordset view(const QList<int>& rows, int firstField = 0) const;

  // Editing: addNew() starts a new row, setValue() changes fields of the new or current row,
  // update() writes it, cancelUpdate() drops the pending change, deleteCurrent() removes the row.
  // As in ADO, moving to another row writes a pending change first, and a deleted row stays current
  // (its values give 3021) until the next move. A read-only recordset gives 3219; a row that no
  // longer answers to its key (or, without a key, to its values) gives RigaNonTrovata. After an
  // update of a new row, that row is current and shows the table's defaults and generated numbers.
  void addNew();
  void setValue(const QString& field, const QVariant& value);
  void update();
  void cancelUpdate();
  void deleteCurrent();

 private:
  friend class Connessione;
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace platform::db
