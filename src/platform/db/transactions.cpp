// Transactions of the connection: the plain one and the nestable scopes, with savepoints where the
// engine has them.

#include "platform/db/db_errors.h"
#include "platform/db/engine.h"
#include "platform/db/transaction_scope.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QtGlobal>

namespace platform::db {

namespace {

Errore notAllowed(const QString& why) {
  return Errore(codici::OperazioneNonConsentita, why);
}

Errore wholeTransactionUndone() {
  return notAllowed(
      QStringLiteral("Il database non consente di annullare solo una parte della transazione: è stata "
                     "annullata per intero"));
}

const QString kInnerOpen = QStringLiteral("Una parte interna della transazione è ancora aperta");

}  // namespace

// ---- The engine's bookkeeping -------------------------------------------------------------------

void Engine::checkNotAborted() const {
  if (waitingForLock_) throw Errore(codici::ErroreGenerico, databaseInUseText());
  if (tx_.aborted) throw wholeTransactionUndone();
}

void Engine::endTransaction() {
  tx_ = TransactionState{};
}

bool Engine::beginOnDriver() {
  // On SQLite the transaction takes the write lock as it begins: the wait for another connection's
  // lock applies to it there, where a transaction that had read first could not wait to write.
  if (backend_ != Backend::Sqlite) {
    if (db_.transaction()) return true;
    beginError_ = db_.lastError();
    return false;
  }
  QSqlQuery begin(db_);
  if (begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
  beginError_ = begin.lastError();
  return false;
}

void Engine::beginTransaction() {
  if (tx_.open) throw notAllowed(QStringLiteral("Una transazione è già aperta"));
  checkNotAborted();
  if (!beginOnDriver()) throw failure(beginError_, QStringLiteral("BEGIN"));
  tx_ = TransactionState{};
  tx_.open = true;
  tx_.driverOpen = true;
  tx_.serial = ++lastSerial_;
}

void Engine::commitTransaction() {
  if (!tx_.open) throw notAllowed(QStringLiteral("Nessuna transazione aperta"));
  if (waitingForLock_) throw Errore(codici::ErroreGenerico, databaseInUseText());
  if (tx_.aborted) {
    discardTransaction();
    throw wholeTransactionUndone();
  }
  if (tx_.savepoints > 0 || tx_.joined > 0) throw notAllowed(kInnerOpen);
  if (tx_.openedByScope)
    throw notAllowed(QStringLiteral("La transazione è stata aperta da un ambito, che la conclude"));
  // A commit that fails leaves the transaction open, to be rolled back.
  if (!db_.commit()) throw failure(db_.lastError(), QStringLiteral("COMMIT"));
  endTransaction();
}

void Engine::rollbackTransaction() {
  if (!tx_.open) throw notAllowed(QStringLiteral("Nessuna transazione aperta"));
  const bool driverOpen = tx_.driverOpen;
  endTransaction();
  if (driverOpen && !db_.rollback()) throw failure(db_.lastError(), QStringLiteral("ROLLBACK"));
}

void Engine::discardTransaction() noexcept {
  if (!tx_.open) return;
  const bool driverOpen = tx_.driverOpen;
  endTransaction();
  if (driverOpen) db_.rollback();
}

// Undoes the whole transaction on behalf of an inner scope that could not undo its own part. The
// transaction stays open, refusing every statement, until its owner ends it.
void Engine::abortTransaction() {
  tx_.aborted = true;
  tx_.savepoints = 0;
  // On SQLite a failure here means the engine had already dropped the transaction; elsewhere the
  // driver's may still be open, and the owner's end rolls it back.
  tx_.driverOpen = !db_.rollback() && !sqliteEngine_;
}

// SQL Server and Sybase name their savepoints in a dialect of their own and release none; Oracle
// releases none either.
QString Engine::savepointSql(SavepointStep step, int level) const {
  // Made once for each step and level: a run sets and releases one savepoint for every item.
  if (level >= 0 && level < 16) {
    std::optional<QString>& kept = savepointTexts_[std::size_t(level)][std::size_t(step)];
    if (!kept) kept = makeSavepointSql(step, level);
    return *kept;
  }
  return makeSavepointSql(step, level);
}

QString Engine::makeSavepointSql(SavepointStep step, int level) const {
  const QString name = QStringLiteral("brondal_ambito_%1").arg(level);
  const QSqlDriver::DbmsType dbms = sqliteEngine_ ? QSqlDriver::SQLite : db_.driver()->dbmsType();
  const bool sqlServer = dbms == QSqlDriver::MSSqlServer || dbms == QSqlDriver::Sybase;
  switch (step) {
    case SavepointStep::Set:
      return (sqlServer ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) + name;
    case SavepointStep::RollbackTo:
      return (sqlServer ? QStringLiteral("ROLLBACK TRANSACTION ")
                        : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
             name;
    case SavepointStep::Release:
      if (sqlServer || dbms == QSqlDriver::Oracle) return {};
      return QStringLiteral("RELEASE SAVEPOINT ") + name;
  }
  return {};
}

bool Engine::savepointStatement(const QString& sql) {
  if (sql.isEmpty()) return true;
  // Every scope at a level runs the same few statements: on SQLite each is prepared once.
  if (backend_ == Backend::Sqlite) {
    auto kept = savepointQueries_.find(sql);
    if (kept == savepointQueries_.end()) {
      QSqlQuery query(db_);
      if (!query.prepare(sql)) {
        lastSavepointError_ = query.lastError();
        return false;
      }
      kept = savepointQueries_.insert(sql, query);
    }
    if (kept->exec()) {
      kept->finish();
      return true;
    }
    lastSavepointError_ = kept->lastError();
    savepointQueries_.erase(kept);
    return false;
  }
  QSqlQuery query(db_);
  if (query.exec(sql)) return true;
  lastSavepointError_ = query.lastError();
  return false;
}

Engine::ScopeMark Engine::openScope() {
  if (!tx_.open) {
    beginTransaction();
    tx_.openedByScope = true;
    return ScopeMark{ScopeMark::Kind::Transaction, tx_.serial, 0};
  }
  checkNotAborted();
  if (savepointsWork_.value_or(true)) {
    const int level = tx_.savepoints + 1;
    if (savepointStatement(savepointSql(SavepointStep::Set, level))) {
      savepointsWork_ = true;
      tx_.savepoints = level;
      return ScopeMark{ScopeMark::Kind::Savepoint, tx_.serial, level};
    }
    // Savepoints that worked before and fail now are a failure of their own.
    if (savepointsWork_) throw failure(lastSavepointError_, savepointSql(SavepointStep::Set, level));
    savepointsWork_ = false;
  }
  ++tx_.joined;
  return ScopeMark{ScopeMark::Kind::Joined, tx_.serial, 0};
}

void Engine::commitScope(const ScopeMark& mark) {
  if (!tx_.open || tx_.serial != mark.transaction)
    throw notAllowed(QStringLiteral("La transazione è già stata conclusa"));
  if (tx_.aborted) {
    if (mark.kind == ScopeMark::Kind::Transaction) discardTransaction();
    throw wholeTransactionUndone();
  }
  switch (mark.kind) {
    case ScopeMark::Kind::Transaction:
      if (tx_.savepoints > 0 || tx_.joined > 0) throw notAllowed(kInnerOpen);
      if (!db_.commit()) throw failure(db_.lastError(), QStringLiteral("COMMIT"));
      endTransaction();
      break;
    case ScopeMark::Kind::Savepoint:
      if (tx_.savepoints != mark.level) throw notAllowed(kInnerOpen);
      if (!savepointStatement(savepointSql(SavepointStep::Release, mark.level)))
        throw failure(lastSavepointError_, savepointSql(SavepointStep::Release, mark.level));
      tx_.savepoints = mark.level - 1;
      break;
    case ScopeMark::Kind::Joined: --tx_.joined; break;
  }
}

void Engine::rollbackScope(const ScopeMark& mark) {
  if (!tx_.open || tx_.serial != mark.transaction) return;
  switch (mark.kind) {
    case ScopeMark::Kind::Transaction: {
      const bool driverOpen = tx_.driverOpen;
      endTransaction();
      if (driverOpen && !db_.rollback() && !sqliteEngine_)
        throw failure(db_.lastError(), QStringLiteral("ROLLBACK"));
      break;
    }
    case ScopeMark::Kind::Savepoint:
      // Undone already, with the whole transaction or an enclosing savepoint.
      if (tx_.aborted || mark.level > tx_.savepoints) return;
      if (savepointStatement(savepointSql(SavepointStep::RollbackTo, mark.level)) &&
          savepointStatement(savepointSql(SavepointStep::Release, mark.level))) {
        tx_.savepoints = mark.level - 1;
        return;
      }
      // The savepoint is lost (SQLite drops the whole transaction on a full disk): so is the rest.
      {
        const QSqlError error = lastSavepointError_;
        abortTransaction();
        throw failure(error, savepointSql(SavepointStep::RollbackTo, mark.level));
      }
    case ScopeMark::Kind::Joined:
      --tx_.joined;
      if (!tx_.aborted) abortTransaction();
      break;
  }
}

// ---- The scope --------------------------------------------------------------------------------

struct TransactionScope::Mark {
  Engine::ScopeMark mark;
};

TransactionScope::TransactionScope(Connessione& connection, RollbackFailure onRollbackFailure)
    : onRollbackFailure_(std::move(onRollbackFailure)) {
  const std::shared_ptr<Engine> engine = connection.engine();
  if (!engine) throw Errore(codici::OggettoChiuso);
  mark_ = std::make_unique<Mark>(Mark{engine->retryingLocks([&engine] { return engine->openScope(); })});
  engine_ = engine;
}

TransactionScope::~TransactionScope() {
  if (ended_) return;
  try {
    rollback();
  } catch (const std::exception& e) {
    try {
      if (onRollbackFailure_)
        onRollbackFailure_(e);
      else
        qWarning("Transazione non annullata: %s", e.what());
    } catch (...) {
      qWarning("Transazione non annullata: %s", e.what());
    }
  } catch (...) {
    // The person gave up waiting for another workstation's lock: the transaction is undone all the
    // same, and nothing may leave a destructor.
  }
}

void TransactionScope::commit() {
  if (ended_) throw notAllowed(QStringLiteral("La transazione è già stata conclusa"));
  const std::shared_ptr<Engine> engine = engine_.lock();
  if (!engine) throw Errore(codici::OggettoChiuso);
  engine->retryingLocks([&] { engine->commitScope(mark_->mark); });
  ended_ = true;
}

void TransactionScope::rollback() {
  if (ended_) return;
  ended_ = true;
  if (const std::shared_ptr<Engine> engine = engine_.lock()) engine->rollbackScope(mark_->mark);
}

bool TransactionScope::isSavepoint() const {
  return mark_->mark.kind == Engine::ScopeMark::Kind::Savepoint;
}

}  // namespace platform::db
