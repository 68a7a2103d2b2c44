#include "platform/db/chunked_transaction.h"

#include "platform/db/connessione.h"

#include <utility>

namespace platform::db {

ChunkedTransaction::ChunkedTransaction(Connessione& connection, ChunkHooks hooks, ChunkLimits limits)
    : connection_(connection), hooks_(std::move(hooks)), limits_(limits) {
  chunk_.emplace(connection_);
  // Whether an item's scope inside the chunk is a savepoint: without one, an item that failed would
  // undo every item of its chunk.
  {
    TransactionScope inner(connection_);
    chunked_ = inner.isSavepoint();
    inner.commit();
  }
  if (!chunked_) {
    chunk_->commit();
    chunk_.reset();
  }
  begin();
}

ChunkedTransaction::~ChunkedTransaction() = default;

void ChunkedTransaction::begin() {
  items_ = 0;
  storedInChunk_ = 0;
  open_.start();
  if (chunked_ && !chunk_) chunk_.emplace(connection_);
  if (hooks_.afterBegin) hooks_.afterBegin();
}

void ChunkedTransaction::commitChunk() {
  if (hooks_.beforeCommit) hooks_.beforeCommit();
  if (chunk_) {
    chunk_->commit();
    chunk_.reset();
  }
  stored_ += std::exchange(storedInChunk_, 0);
  if (hooks_.afterCommit) hooks_.afterCommit();
}

void ChunkedTransaction::itemDone(bool stored) {
  if (ended_) return;
  ++items_;
  if (stored) ++storedInChunk_;
  if (chunked_ && items_ < limits_.items && open_.elapsed() < limits_.milliseconds) return;
  nextChunk();
}

void ChunkedTransaction::commitNow() {
  if (ended_) return;
  commitChunk();
  begin();
}

void ChunkedTransaction::nextChunk() {
  commitChunk();
  // Another workstation waiting for the lock takes it now, before the next chunk does.
  connection_.yieldToWaiting();
  begin();
}

void ChunkedTransaction::commit() {
  if (ended_) return;
  commitChunk();
  ended_ = true;
}

}  // namespace platform::db
