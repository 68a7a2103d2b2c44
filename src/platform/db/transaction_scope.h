#pragma once

#include "platform/db/connessione.h"

#include <exception>
#include <functional>
#include <memory>

namespace platform::db {

class Engine;

// A transaction that nests. Made when no transaction is open, it opens one; made inside an open one
// (a plain beginTrans or an enclosing scope), it sets a savepoint there. Its writes are kept only by
// commit(): at its end without one, including when an exception passes through it, it undoes its
// own writes and nothing else, and an enclosing scope goes on as it was.
//
// On a database whose driver has no savepoints, an inner scope shares the transaction around it:
// when it ends without commit it rolls back the whole transaction, and every later statement of
// that transaction, and its commit, gives 3219 with a message saying that all of it was undone,
// until its outermost owner ends it.
//
// Scopes end in the reverse order of their making. Committing a scope while one made inside it is
// still open gives 3219; so does committing one whose transaction was ended meanwhile by
// rollbackTrans, or closed with the connection.
class TransactionScope {
 public:
  // Called when the rollback at the end fails on an engine where that may have kept something;
  // without it the failure is logged. SQLite drops a transaction by itself when a write fails on a
  // full disk or an I/O error, so its failure to roll back means nothing was kept.
  using RollbackFailure = std::function<void(const std::exception&)>;

  explicit TransactionScope(Connessione& connection, RollbackFailure onRollbackFailure = {});
  ~TransactionScope();
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  // Commits the transaction it opened, or releases its savepoint into the transaction around it.
  // A commit that fails leaves the scope open, to be rolled back at its end.
  void commit();
  // Undoes its writes now, as its end would; throws when that fails.
  void rollback();

  // True when it set a savepoint inside a transaction that was already open.
  bool isSavepoint() const;

 private:
  struct Mark;
  std::weak_ptr<Engine> engine_;
  std::unique_ptr<Mark> mark_;
  RollbackFailure onRollbackFailure_;
  bool ended_ = false;
};

}  // namespace platform::db
