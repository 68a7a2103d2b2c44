#pragma once

#include <QString>

namespace platform::db {

// The outside database that a command file may work on: an SQLite file, whatever its extension.
// Its failures throw platform::Errore: 3024 for a file that is not there (or an Access archive,
// which this program cannot open), 3049 for a file that is not a sound SQLite database.
class ExternalDb {
 public:
  static constexpr long FileNonTrovato = 3024;
  static constexpr long Danneggiato = 3049;

  ExternalDb();
  ~ExternalDb();
  ExternalDb(const ExternalDb&) = delete;
  ExternalDb& operator=(const ExternalDb&) = delete;

  // True when the file begins as an Access (Jet or ACE) archive does.
  static bool isAccessFile(const QString& path);

  // Opens the file (a native path) and checks it with PRAGMA integrity_check.
  void open(const QString& path);
  bool isOpen() const;
  // Runs one statement as it stands; gives the rows it changed.
  int execute(const QString& statement);
  void beginTrans();
  void commitTrans();
  void rollbackTrans();
  bool inTransaction() const { return inTransaction_; }
  // A named mark inside the open transaction, kept or undone on its own.
  void savepoint(const QString& name);
  void release(const QString& name);
  void rollbackTo(const QString& name);
  // Rolls back an open transaction and closes the file.
  void close();

  // Rebuilds the file (integrity check, then VACUUM); throws 3049 when it cannot.
  static void repair(const QString& path);

 private:
  QString connectionName_;
  bool open_ = false;
  bool inTransaction_ = false;
};

}  // namespace platform::db
