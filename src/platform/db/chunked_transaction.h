#pragma once

#include "platform/db/transaction_scope.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace platform::db {

class Connessione;

// The transaction of a run that stores many items, each in a scope of its own inside it (a savepoint,
// which undoes a failing item alone): it commits every chunk of items and at the end, so that the
// disk is waited for once a chunk instead of once an item, and a crash loses at most the open chunk.
// Each chunk holds the database's write lock from its beginning: what the run reads at a chunk's
// beginning (a counter) stays as read until its commit, which writes it back.
//
// Between two chunks another workstation waiting for the lock is let in (Connessione::yieldToWaiting).
//
// On an engine without savepoints no transaction is held around the items: each item's own scope is
// then its transaction, and every item a chunk of its own.
struct ChunkHooks {
  // At the beginning of every chunk, inside its transaction: what the run must read again (another
  // workstation may have moved it between two chunks).
  std::function<void()> afterBegin;
  // Before every commit, inside the transaction: what the run writes back (a counter).
  std::function<void()> beforeCommit;
  // After every commit that succeeded (on an engine without savepoints, after every item): the
  // items of the chunk are stored, and a run counts them here.
  std::function<void()> afterCommit;
};

// A chunk is committed once it holds `items` items or has been open `milliseconds`.
struct ChunkLimits {
  int items = 500;
  int milliseconds = 1000;
};

class ChunkedTransaction {
 public:
  using Hooks = ChunkHooks;
  using Limits = ChunkLimits;

  // Begins the first chunk (and runs afterBegin).
  explicit ChunkedTransaction(Connessione& connection, ChunkHooks hooks = {}, ChunkLimits limits = {});
  // Without commit() the open chunk is undone; the chunks committed before stay.
  ~ChunkedTransaction();
  ChunkedTransaction(const ChunkedTransaction&) = delete;
  ChunkedTransaction& operator=(const ChunkedTransaction&) = delete;

  // One item ended, `stored` or undone: when the chunk is full, it is committed and the next one
  // begun. Call it between items, never inside an item's own scope.
  void itemDone(bool stored = true);
  // Commits the open chunk now and begins the next one: before the run waits on the person, so that
  // no lock is held meanwhile.
  void commitNow();
  // Commits the open chunk; the run is over.
  void commit();

  // False on an engine without savepoints: each item is a transaction of its own.
  bool holdsChunks() const { return chunked_; }
  // The items stored by the chunks committed so far: what the run has stored, whenever it ends (the
  // person stopping it, a lock given up, an error), since the open chunk is undone then.
  int stored() const { return stored_; }

 private:
  void begin();
  void commitChunk();
  void nextChunk();

  Connessione& connection_;
  Hooks hooks_;
  Limits limits_;
  bool chunked_ = true;
  bool ended_ = false;
  std::optional<TransactionScope> chunk_;
  int items_ = 0;
  int storedInChunk_ = 0;
  int stored_ = 0;
  QElapsedTimer open_;
};

}  // namespace platform::db
