#include "platform/db/engine.h"

#include "platform/db/db_errors.h"
#include "platform/db/dialect.h"
#include "platform/db/recordset_impl.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform::db {

int TableInfo::columnIndex(const QString& column) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

namespace {

// Another connection holds the lock the statement needs: SQLite's busy and locked codes, and through
// ODBC the time-out states and the hosts' "locked" texts (a row or a table locked by another user). A
// deadlock is not one: the host has rolled the transaction back, and waiting again cannot mend it.
bool isLockError(const QSqlError& error) {
  bool numeric = false;
  const QString code = error.nativeErrorCode();
  const int number = code.toInt(&numeric);
  if (numeric && ((number & 0xff) == 5 || (number & 0xff) == 6)) return true;  // SQLITE_BUSY, SQLITE_LOCKED
  const QString text = error.databaseText();
  if (text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive)) return false;
  return code.contains(QLatin1String("HYT00")) || code.contains(QLatin1String("HYT01")) ||
         code.contains(QLatin1String("42W18")) || text.contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

sqlite3* sqliteHandleOf(const QSqlDatabase& db);

}  // namespace

QString databaseInUseText() {
  return QStringLiteral(
      "Il database è in uso da un'altra postazione, che lo tiene bloccato più a lungo "
      "dell'attesa. Riprovare quando l'altra postazione avrà terminato il suo lavoro.");
}

bool isDatabaseInUse(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const DatabaseInUse&) {
    return true;
  } catch (...) {
    return false;
  }
}

int Engine::whileLocked(void* engine, int attempt) {
  auto& self = *static_cast<Engine*>(engine);
  // The person has just given up on this statement: a second try of it (through the driver after
  // the engine's own) is not waited for, nor asked about, again.
  if (self.lockGivenUp_) return 0;
  if (attempt == 0) {
    self.lockWaited_.start();
    self.sinceWaitHandler_.start();
  }
  self.markWaiting();
  if (self.lockWaited_.elapsed() < self.lockWaitMs_) {
    // A wait that lasts: the windows repaint meanwhile, and the person may stop it.
    if (self.waitHandler_ && !self.waitingForLock_ && self.sinceWaitHandler_.elapsed() >= 50) {
      self.sinceWaitHandler_.start();
      self.waitingForLock_ = true;
      const auto waited = qScopeGuard([&self] { self.waitingForLock_ = false; });
      bool goOn = false;
      try {
        goOn = self.waitHandler_();
      } catch (...) {
        goOn = false;
      }
      if (!goOn) {
        self.lockGivenUp_ = true;
        return 0;
      }
    }
    // Short steps first: most locks are a commit of another workstation, over in milliseconds. The
    // later ones short enough for a long run, which holds back between its chunks for a waiting
    // workstation (yieldToWaiting), to see this one take the lock soon.
    sqlite3_sleep(attempt < 10 ? 5 : 10);
    return 1;
  }
  if (!self.lockHandler_ || self.askingForLock_) return 0;
  self.askingForLock_ = true;
  self.waitingForLock_ = true;
  const auto asked = qScopeGuard([&self] {
    self.askingForLock_ = false;
    self.waitingForLock_ = false;
  });
  bool again = false;
  try {
    again = self.lockHandler_();
  } catch (...) {
    again = false;
  }
  if (!again) {
    self.lockGivenUp_ = true;
    return 0;
  }
  self.lockWaited_.start();
  return 1;
}

std::optional<qint64> Engine::markerTime() const {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(waitMarker_.toStdString(), error);
  if (error) return std::nullopt;
  return qint64(time.time_since_epoch().count());
}

void Engine::markWaiting() {
  if (waitMarker_.isEmpty()) return;
  // Written anew at each step: its time tells the holder of the lock that someone still waits.
  QFile marker(waitMarker_);
  if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  marker.close();
  markerWritten_ = true;
  ownMark_ = markerTime();
}

void Engine::yieldToWaiting() {
  if (waitMarker_.isEmpty() || tx_.open) return;
  std::optional<qint64> mark = markerTime();
  // Nobody has waited since the last look, or only this connection did.
  if (!mark || mark == seenMark_ || mark == ownMark_) {
    seenMark_ = mark;
    return;
  }
  // Someone waits: it tries again every few milliseconds, writing the file after each try that
  // failed. Once it writes no more, it has the lock (or has given up).
  constexpr qint64 quietMs = 30;
  constexpr qint64 longestMs = 300;
  QElapsedTimer waited, quiet;
  waited.start();
  quiet.start();
  while (waited.elapsed() < longestMs && quiet.elapsed() < quietMs) {
    sqlite3_sleep(2);
    const std::optional<qint64> now = markerTime();
    if (now != mark) {
      mark = now;
      quiet.start();
    }
  }
  seenMark_ = mark;
}

Errore Engine::failure(const QSqlError& error, const QString& sql) {
  if (std::exchange(lockGivenUp_, false)) throw DatabaseInUse();
  if (isLockError(error)) return Errore(codici::ErroreGenerico, databaseInUseText(), sql);
  return databaseError(error, sql);
}

bool Engine::retryAfterLock(const Errore& error) {
  // SQLite waits and asks inside the statement itself (whileLocked).
  if (backend_ != Backend::Odbc || error.descrizione() != databaseInUseText()) return false;
  if (!lockHandler_ || askingForLock_) return false;
  askingForLock_ = true;
  const auto asked = qScopeGuard([this] { askingForLock_ = false; });
  if (lockHandler_()) return true;
  throw DatabaseInUse();
}

Engine::Engine(const QString& connectionName, Backend backend)
    : connectionName_(connectionName), backend_(backend) {
  db_ = QSqlDatabase::addDatabase(
      backend == Backend::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QODBC"), connectionName_);
}

Engine::~Engine() {
  if (markerWritten_) QFile::remove(waitMarker_);
  statements_.clear();
  savepointQueries_.clear();
  sqlite3_finalize(schemaVersion_);
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

void Engine::open(int lockWaitMs) {
  lockWaitMs_ = std::max(0, lockWaitMs);
  if (!db_.open()) throw failure(db_.lastError());
  if (backend_ == Backend::Sqlite) {
    // Qt opens any file; reading the schema tells a database from something else.
    run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    sqliteEngine_ = true;
    // The file's rollback journal beside it, which works on a shared folder too (a write-ahead log
    // does not). A file that another connection holds in another mode keeps it: the connection
    // works on it all the same.
    try {
      run(QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (const Errore&) {
    }
    // A page cache of 64 MB for the connection (SQLite's own is 2 MB): a large write kept in one
    // transaction, such as a month's UniEmens day fields, stays in memory until its commit instead
    // of spilling half-done pages to the file, and a table read again in the same run (a year of
    // punches, by the engine and then by the sheets; a month of them by day) is read from memory
    // rather than from the file once more. It only grows as pages are used; durability is the same.
    run(QStringLiteral("PRAGMA cache_size = -65536"));
    // In place of the driver's fixed time-out: the wait for another workstation's lock, then the
    // person's choice.
    if (sqlite3* handle = sqliteHandleOf(db_)) sqlite3_busy_handler(handle, &Engine::whileLocked, this);
    const QString file = db_.databaseName();
    if (!file.isEmpty() && file != QLatin1String(":memory:") && !file.startsWith(QLatin1String("file:")))
      waitMarker_ = file + QStringLiteral("-attesa");
    // A file left by an earlier wait tells nothing: only one written from now on does.
    seenMark_ = markerTime();
  } else {
    QSqlQuery probe(db_);
    sqliteEngine_ = probe.exec(QStringLiteral("SELECT sqlite_version()"));
  }
}

QSqlQuery Engine::run(const QString& sql, const QVariantList& params) {
  checkNotAborted();
  QSqlQuery query(db_);
  query.setForwardOnly(true);
  bool ok;
  if (params.isEmpty()) {
    ok = query.exec(sql);
  } else {
    if (!query.prepare(sql)) throw failure(query.lastError(), sql);
    for (const QVariant& p : params) query.addBindValue(boundValue(p, sqliteEngine_));
    ok = query.exec();
  }
  if (!ok) throw failure(query.lastError(), sql);
  return query;
}

std::shared_ptr<StatementCache> Engine::statement(const QString& sql) {
  const auto it = statements_.constFind(sql);
  const bool known = it != statements_.constEnd();
  if (known && !it.value()->stepping) return it.value();
  auto entry = std::make_shared<StatementCache>();
  entry->tokens = sql::tokenize(sql);
  entry->ddl = dialect::isDdl(entry->tokens);
  entry->severalStatements = sql::hasSeveralStatements(entry->tokens);
  entry->markers = std::count_if(entry->tokens.begin(), entry->tokens.end(),
                                 [](const sql::Token& t) { return t.isSymbol(QLatin1Char('?')); });
  if (known) return entry;
  // Statements with values written into their text never repeat: the cache is kept bounded.
  constexpr qsizetype maxStatements = 256;
  if (statements_.size() >= maxStatements) statements_.clear();
  statements_.insert(sql, entry);
  return entry;
}

QSqlQuery& Engine::runCached(StatementCache& entry, const QString& sql, const QVariantList& params,
                             QSqlQuery& own) {
  checkNotAborted();
  // Only Qt's SQLite driver prepares a statement the same way whether values are bound or not;
  // a text with ":" might hold names Qt would take for placeholders when preparing it.
  const bool reusable = backend_ == Backend::Sqlite && (!params.isEmpty() || !sql.contains(QLatin1Char(':')));
  if (!reusable) {
    own = run(sql, params);
    return own;
  }
  // A statement prepared before another connection changed the schema is prepared again: SQLite would
  // prepare it again by itself as it runs, but the driver keeps room for the columns it had, which
  // its new columns would overrun.
  const int schema = schemaVersion();
  if (entry.prepared && entry.preparedSchema != schema) entry.prepared.reset();
  if (!entry.prepared) {
    entry.preparedSchema = schema;
    QSqlQuery& query = entry.prepared.emplace(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
      const QSqlError error = query.lastError();
      entry.prepared.reset();
      throw failure(error, sql);
    }
  }
  QSqlQuery& query = *entry.prepared;
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, boundValue(params[i], sqliteEngine_));
  if (!query.exec()) {
    const QSqlError error = query.lastError();
    entry.prepared.reset();
    throw failure(error, sql);
  }
  return query;
}

StatementCache::~StatementCache() {
  if (direct) sqlite3_finalize(direct);
}

namespace {

// The engine's handle behind Qt's SQLite driver.
sqlite3* sqliteHandleOf(const QSqlDatabase& db) {
  const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

// A date of a year of four digits, which bindAsDriver() writes itself as boundValue would.
bool plainDate(const QVariant& value) {
  if (value.typeId() != QMetaType::QDate) return false;
  const QDate d = *static_cast<const QDate*>(value.constData());
  return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

// A date and time of such a date, which bindAsDriver() writes itself as boundValue would (a time of
// day is bound as one on the date of the hours: one for every punch or schedule written).
bool plainDateTime(const QVariant& value) {
  if (value.typeId() != QMetaType::QDateTime) return false;
  const QDateTime& dt = *static_cast<const QDateTime*>(value.constData());
  if (!dt.isValid()) return false;
  const QDate d = dt.date();
  return d.isValid() && d.year() >= 1 && d.year() <= 9999 && dt.time().isValid();
}

// Whether `value` (already made fit for SQLite) is bound the way below; any other kind goes through
// the driver.
bool directlyBindable(const QVariant& value) {
  // A text, the commonest value, is answered before the rest.
  if (value.typeId() == QMetaType::QString) return true;
  if (!value.isValid() || value.isNull()) return true;
  switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float: return true;
    case QMetaType::QDate: return plainDate(value);
    case QMetaType::QDateTime: return plainDateTime(value);
    default: return false;
  }
}

// A short text is one that bindAsDriver() may copy as plain ASCII into the run's bytes.
constexpr qsizetype shortText = 256;

// The room for the short texts of one run's values, sized for all of them: `next` the first byte
// free, `end` past the last.
struct TextRoom {
  explicit TextRoom(qsizetype size)
      : bytes(size, Qt::Uninitialized), next(bytes.data()), end(bytes.constData() + bytes.size()) {}
  // `next` and `end` point into its own bytes: a copy would write into the original's.
  TextRoom(const TextRoom&) = delete;
  TextRoom& operator=(const TextRoom&) = delete;
  QByteArray bytes;
  char* next;
  const char* end;
};

// The values of `params` as SQLite is given them (see boundValue): `params` itself, unless one of
// them is converted (a date becomes text); then `converted`, which holds the converted copy.
const QVariantList& boundValues(const QVariantList& params, bool sqliteEngine, QVariantList& converted) {
  if (!sqliteEngine) return params;
  bool convert = false;
  for (const QVariant& p : params) {
    const int type = p.typeId();
    if ((type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime) &&
        !p.isNull() && !plainDate(p) && !plainDateTime(p)) {
      convert = true;
      break;
    }
  }
  if (!convert) return params;
  converted.reserve(params.size());
  for (const QVariant& p : params)
    converted << (plainDate(p) || plainDateTime(p) ? p : boundValue(p, sqliteEngine));
  return converted;
}

// Whether every one of `values` is bound the way below; `textBytes` the bytes of their short texts.
bool allDirectlyBindable(const QVariantList& values, qsizetype& textBytes) {
  textBytes = 0;
  for (const QVariant& value : values) {
    if (!directlyBindable(value)) return false;
    if (value.typeId() == QMetaType::QString) {
      const qsizetype size = static_cast<const QString*>(value.constData())->size();
      if (size <= shortText) textBytes += size;
    }
  }
  return true;
}

// "yyyy-MM-dd" of `day` into `text` (ten characters), the text boundValue gives a date of a
// four-digit year (the others are given as that text already), without making it.
void dayDigits(const QDate& day, char* text) {
  int y = 0, m = 0, d = 0;
  day.getDate(&y, &m, &d);
  const char digits[10] = {char('0' + y / 1000),
                           char('0' + y / 100 % 10),
                           char('0' + y / 10 % 10),
                           char('0' + y % 10),
                           '-',
                           char('0' + m / 10),
                           char('0' + m % 10),
                           '-',
                           char('0' + d / 10),
                           char('0' + d % 10)};
  std::memcpy(text, digits, sizeof digits);
}

// Binds `value` at `index` (from 1) as Qt's SQLite driver does: a null text or byte array is Null,
// numbers of int and long long size as such, text as its characters, anything else as its text. The
// value must outlive the statement's run (a long or non-ASCII text is not copied).
int bindAsDriver(sqlite3_stmt* statement, int index, const QVariant& value, TextRoom& room) {
  // A text, the commonest value, is told Null by its own string (a Null read is a null string).
  const int type = value.typeId();
  if (type != QMetaType::QString && (!value.isValid() || value.isNull()))
    return sqlite3_bind_null(statement, index);
  switch (type) {
    case QMetaType::QString: {
      const QString* text = static_cast<const QString*>(value.constData());
      if (text->isNull()) return sqlite3_bind_null(statement, index);
      // A short plain-ASCII text goes as the UTF-8 bytes SQLite would make of it, which spares it
      // the conversion of every value bound. The bytes are kept in `room`, which the caller sized
      // for every short text of the run, so SQLite need not copy them again.
      if (text->size() <= shortText && room.end - room.next >= text->size()) {
        char* ascii = room.next;
        // The characters as held: utf16() would copy a literal's text to end it with a null.
        const auto* units = reinterpret_cast<const ushort*>(text->constData());
        ushort high = 0;
        for (qsizetype k = 0; k < text->size(); ++k) {
          high |= units[k];
          ascii[k] = char(units[k]);
        }
        if (high < 0x80) {
          room.next += text->size();
          return sqlite3_bind_text(statement, index, ascii, int(text->size()), SQLITE_STATIC);
        }
      }
      return sqlite3_bind_text16(statement, index, text->unicode(), int(text->size() * sizeof(QChar)),
                                 SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
      const QByteArray* blob = static_cast<const QByteArray*>(value.constData());
      if (blob->isNull()) return sqlite3_bind_null(statement, index);
      return sqlite3_bind_blob(statement, index, blob->constData(), int(blob->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDate: {
      // "yyyy-MM-dd", the text boundValue gives a date (one of four digits: the others are given
      // as that text already), without making it.
      char text[10];
      dayDigits(*static_cast<const QDate*>(value.constData()), text);
      return sqlite3_bind_text(statement, index, text, 10, SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
      // "yyyy-MM-dd hh:mm:ss", or the day alone at midnight: the text boundValue gives.
      const QDateTime& dt = *static_cast<const QDateTime*>(value.constData());
      const QTime t = dt.time();
      const int h = t.hour(), mi = t.minute(), se = t.second();
      char text[19];
      dayDigits(dt.date(), text);
      const char clock[9] = {' ', char('0' + h / 10),  char('0' + h % 10),
                             ':', char('0' + mi / 10), char('0' + mi % 10),
                             ':', char('0' + se / 10), char('0' + se % 10)};
      std::memcpy(text + 10, clock, sizeof clock);
      return sqlite3_bind_text(statement, index, text, h == 0 && mi == 0 && se == 0 ? 10 : 19,
                               SQLITE_TRANSIENT);
    }
    default: {
      const QString text = value.toString();
      return sqlite3_bind_text16(statement, index, text.unicode(), int(text.size() * sizeof(QChar)),
                                 SQLITE_TRANSIENT);
    }
  }
}

QSqlError sqliteError(sqlite3* handle, const QString& what, QSqlError::ErrorType type, int code) {
  return QSqlError(what, QString::fromUtf8(sqlite3_errmsg(handle)), type, QString::number(code));
}

}  // namespace

int Engine::schemaVersion() {
  sqlite3* handle = sqliteHandleOf(db_);
  if (!handle) return -1;
  if (!schemaVersion_ &&
      sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &schemaVersion_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(schemaVersion_);
    schemaVersion_ = nullptr;
    return -1;
  }
  const int version = sqlite3_step(schemaVersion_) == SQLITE_ROW ? sqlite3_column_int(schemaVersion_, 0) : -1;
  sqlite3_reset(schemaVersion_);
  return version;
}

bool Engine::runDirect(StatementCache& entry, const QString& sql, const QVariantList& params, int& changed) {
  if (backend_ != Backend::Sqlite || (params.isEmpty() && sql.contains(QLatin1Char(':')))) return false;
  QVariantList converted;
  const QVariantList& values = boundValues(params, sqliteEngine_, converted);
  qsizetype textBytes = 0;
  if (!allDirectlyBindable(values, textBytes)) return false;
  TextRoom room(textBytes);
  sqlite3* handle = sqliteHandleOf(db_);
  if (!handle) return false;
  checkNotAborted();
  if (!entry.direct) {
    const void* tail = nullptr;
    const int rc = sqlite3_prepare16_v2(handle, sql.utf16(), int((sql.size() + 1) * sizeof(QChar)),
                                        &entry.direct, &tail);
    if (rc != SQLITE_OK) {
      const QSqlError error =
          sqliteError(handle, QStringLiteral("Unable to execute statement"), QSqlError::StatementError, rc);
      sqlite3_finalize(entry.direct);
      entry.direct = nullptr;
      throw failure(error, sql);
    }
  }
  sqlite3_stmt* statement = entry.direct;
  // Statements that give rows, or whose markers SQLite counts otherwise, go through the driver.
  if (!statement || sqlite3_column_count(statement) > 0 ||
      sqlite3_bind_parameter_count(statement) != values.size())
    return false;
  sqlite3_reset(statement);
  for (int i = 0; i < values.size(); ++i) {
    const int rc = bindAsDriver(statement, i + 1, values[i], room);
    if (rc != SQLITE_OK) {
      const QSqlError error =
          sqliteError(handle, QStringLiteral("Unable to bind parameters"), QSqlError::StatementError, rc);
      sqlite3_finalize(entry.direct);
      entry.direct = nullptr;
      throw failure(error, sql);
    }
  }
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
    changed = sqlite3_changes(handle);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return true;
  }
  // As the driver reports a failed step: the specific error comes with the reset.
  if (rc == SQLITE_ERROR || rc == SQLITE_CONSTRAINT) rc = sqlite3_reset(statement);
  const QSqlError error =
      sqliteError(handle, QStringLiteral("Unable to fetch row"), QSqlError::ConnectionError, rc);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  throw failure(error, sql);
}

void Engine::forgetStatements() {
  statements_.clear();
  savepointQueries_.clear();
}

QVariant Engine::scalar(const QString& sql, const QVariantList& params) {
  QSqlQuery query = run(sql, params);
  if (!query.next()) {
    if (query.lastError().isValid()) throw failure(query.lastError(), sql);
    return QVariant();
  }
  const QVariant v = query.value(0);
  return v.isNull() ? QVariant() : v;
}

QList<ValueKind> Engine::columnKinds(const QSqlQuery& query) const {
  const QSqlRecord record = query.record();
  QList<ValueKind> kinds(record.count(), ValueKind::Auto);
  if (backend_ == Backend::Sqlite) {
    // Qt's SQLite driver reports only each value's storage class; the declared type is the
    // statement's own.
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
      sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
      if (statement)
        for (int i = 0; i < kinds.size(); ++i)
          kinds[i] = kindFromDeclaredType(sqlite3_column_decltype(statement, i));
    }
  } else {
    for (int i = 0; i < kinds.size(); ++i) kinds[i] = kindFromMetaType(record.field(i).metaType());
  }
  return kinds;
}

namespace {

// The SQLite statement behind an executed query of Qt's SQLite driver; null for any other driver.
sqlite3_stmt* sqliteStatementOf(const QSqlQuery& query) {
  const QVariant handle = query.result() ? query.result()->handle() : QVariant();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0) return nullptr;
  return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

// The value of column `i` of the statement's current row exactly as Qt's SQLite driver gives it.
QVariant sqliteDriverValue(sqlite3_stmt* statement, int i) {
  switch (sqlite3_column_type(statement, i)) {
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                        sqlite3_column_bytes(statement, i));
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(statement, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, i));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default:
      return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(statement, i)),
                     sqlite3_column_bytes16(statement, i) / qsizetype(sizeof(QChar)));
  }
}

// Whether the plain-ASCII `bytes` are the text of `earlier`.
bool sameText(const unsigned char* bytes, int size, const QString& earlier) {
  if (earlier.size() != size || earlier.isNull()) return false;
  const char16_t* units = reinterpret_cast<const char16_t*>(earlier.constData());
  for (int k = 0; k < size; ++k)
    if (units[k] != bytes[k]) return false;
  return true;
}

// A text value as QString: plain ASCII straight from the stored bytes, anything else through
// SQLite's own conversion, as the driver reads it. A text equal to `previous` (the same column of the
// row before: codes, names and dates repeat down a column) is given as that string, shared.
QString sqliteText(sqlite3_value* value, const QString& previous) {
  const auto* bytes = sqlite3_value_text(value);
  const int size = sqlite3_value_bytes(value);
  unsigned char high = 0;
  bool same = previous.size() == size && !previous.isNull();
  const auto* before = reinterpret_cast<const ushort*>(previous.constData());
  for (int k = 0; k < size; ++k) {
    high |= bytes[k];
    same = same && before[k] == bytes[k];
  }
  if (high < 0x80) {
    if (same) return previous;
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes), size);
  }
  return QString(reinterpret_cast<const QChar*>(sqlite3_value_text16(value)),
                 sqlite3_value_bytes16(value) / qsizetype(sizeof(QChar)));
}

// As sqliteText(), for a text column that also keeps the text before `previous` (`earlier`): codes
// and kinds that take turns down a column ("1", "0", "1", ...) are then shared as well. The text read
// becomes `previous`, the one it replaces `earlier`.
const QString& sqliteTextOfColumn(sqlite3_value* value, QString& previous, QString& earlier) {
  const auto* bytes = sqlite3_value_text(value);
  const int size = sqlite3_value_bytes(value);
  unsigned char high = 0;
  for (int k = 0; k < size; ++k) high |= bytes[k];
  if (high < 0x80) {
    if (sameText(bytes, size, previous)) return previous;
    if (sameText(bytes, size, earlier)) {
      previous.swap(earlier);
      return previous;
    }
  }
  earlier.swap(previous);
  previous = high < 0x80 ? QString::fromLatin1(reinterpret_cast<const char*>(bytes), size)
                         : QString(reinterpret_cast<const QChar*>(sqlite3_value_text16(value)),
                                   sqlite3_value_bytes16(value) / qsizetype(sizeof(QChar)));
  return previous;
}

// The rows of a SQLite query read off its statement, each value as normalizedValue() makes the
// driver's one, without the driver's copy of every row. Dates, date-times and times stored as text
// repeat over many rows and reads (the days and hours of punches): each text is read as a date once,
// and kept in `dates` (date-times, dates, times).
class SqliteRowReader {
 public:
  // `room`: the engine's kept room (see Engine::keepRoom()), taken when the cells outgrow theirs.
  SqliteRowReader(sqlite3_stmt* statement, const QList<ValueKind>& kinds, QHash<QString, QVariant>* dates,
                  QList<QVariant>* room)
      : statement_(statement),
        kinds_(kinds),
        previous_(kinds.size()),
        earlier_(kinds.size()),
        previousDate_(kinds.size()),
        recent_(kinds.size()),
        classes_(std::size_t(kinds.size())),
        dates_(dates),
        room_(room) {}

  void appendRow(QList<QVariant>& cells) {
    const int count = int(kinds_.size());
    if (cells.capacity() - cells.size() < count) grow(cells, count);
    // Each value made in its cell, over the empty value the list puts there, without a value made
    // first and moved in (an empty value holds nothing to give back).
    const qsizetype at = cells.size();
    cells.resize(at + count);
    QVariant* row = cells.data() + at;
    for (int i = 0; i < count; ++i) new (row + i) QVariant(value(i));
  }

  // The row's values in place of those of the row before, `row` holding one row.
  void readRow(QList<QVariant>& row) {
    const int count = int(kinds_.size());
    if (row.size() != count) row.resize(count);
    QVariant* values = row.data();
    for (int i = 0; i < count; ++i) values[i] = value(i);
  }

  // Per column, the storage classes of the values read so far (see Recordset::storageClasses()).
  std::vector<quint8> takeClasses() { return std::move(classes_); }

 private:
  // Before the cells outgrow their room: the kept room, when it is larger, takes them. A small
  // result leaves it alone, since it may be kept for long (the code tables of a run).
  void grow(QList<QVariant>& cells, int count) {
    constexpr qsizetype large = 4096;
    if (!room_ || cells.size() + count < large || room_->capacity() < cells.size() + count ||
        room_->capacity() <= cells.capacity())
      return;
    QList<QVariant> larger;
    larger.swap(*room_);
    larger.append(std::move(cells));
    cells.swap(larger);
  }

  QVariant value(int i) {
    const ValueKind kind = kinds_[i];
    // One call of the statement per column: each sqlite3_column_* call takes the connection's
    // mutex, the value's own calls do not.
    sqlite3_value* v = sqlite3_column_value(statement_, i);
    const int type = sqlite3_value_type(v);
    classes_[std::size_t(i)] |= quint8(1u << type);
    switch (type) {
      case SQLITE_NULL: return QVariant();
      case SQLITE_TEXT:
        switch (kind) {
          case ValueKind::Auto:
          case ValueKind::Text: return sqliteTextOfColumn(v, previous_[i], earlier_[i]);
          case ValueKind::DateTime:
          case ValueKind::Date:
          case ValueKind::Time: return dateValue(v, i, kind);
          default: return normalizedValue(kind, sqliteText(v, QString()));
        }
      case SQLITE_INTEGER:
        if (kind == ValueKind::Auto || kind == ValueKind::Integer)
          return QVariant(qlonglong(sqlite3_value_int64(v)));
        // A whole amount in a decimal column (stored by SQLite as an integer): its number, as
        // normalizedValue() makes it, without the driver's value made first.
        if (kind == ValueKind::Real) return QVariant(double(sqlite3_value_int64(v)));
        break;
      case SQLITE_FLOAT:
        if (kind == ValueKind::Auto || kind == ValueKind::Real) return QVariant(sqlite3_value_double(v));
        break;
      default: break;
    }
    return normalizedValue(kind, sqliteDriverValue(statement_, i));
  }

  QVariant dateValue(sqlite3_value* v, int i, ValueKind kind) {
    // A plain-ASCII text met lately in this column (the few hours of a year of punches) is found by
    // its bytes, without a string made for it.
    const auto* bytes = sqlite3_value_text(v);
    const int size = sqlite3_value_bytes(v);
    unsigned char high = 0;
    unsigned hash = unsigned(size);
    for (int k = 0; k < size; ++k) {
      high |= bytes[k];
      hash = hash * 31 + bytes[k];
    }
    Recent* slot = nullptr;
    if (high < 0x80) {
      // The same text as the row before (the day of a day's punches): the same value.
      if (sameText(bytes, size, previous_[i])) return previousDate_[i];
      RecentColumn& column = recent_[i];
      if (column.slots.empty()) column.slots.resize(fewSlots);
      slot = &column.slots[hash % column.slots.size()];
      if (sameText(bytes, size, slot->text)) {
        remember(i, slot->text, slot->value);
        return slot->value;
      }
      // A column whose texts keep missing the few slots (the few hundred days of a year of
      // punches, met again for each employee) gets many.
      if (column.slots.size() == fewSlots && ++column.misses >= missesBeforeMany) {
        column.slots = std::vector<Recent>(manySlots);
        slot = &column.slots[hash % manySlots];
      }
    }
    const QVariant value = dateOfText(v, i, kind);
    if (slot) {
      slot->text = previous_[i];
      slot->value = value;
    }
    return value;
  }

  QVariant dateOfText(sqlite3_value* v, int i, ValueKind kind) {
    QString text = sqliteText(v, previous_[i]);
    // The text of the row before, given back as itself; an empty text and a null one share their
    // characters, so a column's first text (before it, null) is never taken for it.
    if (!text.isNull() && !previous_[i].isNull() && text.constData() == previous_[i].constData())
      return previousDate_[i];
    QHash<QString, QVariant>& read = dates_[kind == ValueKind::DateTime ? 0
                                            : kind == ValueKind::Date   ? 1
                                                                        : 2];
    if (const auto it = read.constFind(text); it != read.constEnd()) {
      remember(i, std::move(text), it.value());
      return it.value();
    }
    // A column of ever new texts must not grow without end.
    constexpr qsizetype maxTexts = 16384;
    if (read.size() >= maxTexts) read.clear();
    QVariant v2 = normalizedValue(kind, text);
    read.insert(text, v2);
    remember(i, std::move(text), v2);
    return v2;
  }

  void remember(int i, QString text, const QVariant& v) {
    previous_[i] = std::move(text);
    previousDate_[i] = v;
  }

  sqlite3_stmt* statement_;
  const QList<ValueKind>& kinds_;
  std::vector<QString> previous_;       // per text column, the text of the row before
  std::vector<QString> earlier_;        // per text column, the other text last read before that
  std::vector<QVariant> previousDate_;  // per date column, the value of the row before
  // Per date column, texts read lately and their values, by a hash of their bytes: a few slots,
  // made at the column's first text, and many once the few have missed often.
  struct Recent {
    QString text;
    QVariant value;
  };
  struct RecentColumn {
    std::vector<Recent> slots;
    int misses = 0;
  };
  static constexpr unsigned fewSlots = 61;
  static constexpr unsigned manySlots = 2039;
  static constexpr int missesBeforeMany = 1024;
  std::vector<RecentColumn> recent_;
  std::vector<quint8> classes_;
  QHash<QString, QVariant>* dates_;
  QList<QVariant>* room_;
};

}  // namespace

void Engine::keepRoom(QList<QVariant>& cells) noexcept {
  // Only the reads off SQLite's own statements use it.
  if (backend_ != Backend::Sqlite) return;
  const qsizetype room = cells.capacity();
  if (room < RoomFrom || room > RoomUpTo || room <= room_.capacity()) return;
  // A list of its own (never shared here) keeps its room when emptied.
  cells.clear();
  if (cells.capacity() != room) return;
  room_.swap(cells);
}

namespace {

// Whether the statement gives the columns of `entry.layout`: the names SQLite gave when the layout
// was made, and the same declared kinds.
bool sqliteColumnsOfLayout(sqlite3_stmt* statement, const StatementCache& entry) {
  const int count = sqlite3_column_count(statement);
  if (count != entry.sqliteNames.size() || count != entry.layout->kinds.size()) return false;
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(statement, i);
    if (!name || entry.sqliteNames[i] != name) return false;
    if (kindFromDeclaredType(sqlite3_column_decltype(statement, i)) != entry.layout->kinds[i]) return false;
  }
  return true;
}

}  // namespace

bool Engine::sameSqliteColumns(const QSqlQuery& query, const StatementCache& entry) const {
  if (backend_ != Backend::Sqlite || !entry.layout) return false;
  sqlite3_stmt* statement = sqliteStatementOf(query);
  if (!statement) return false;
  return sqliteColumnsOfLayout(statement, entry);
}

bool Engine::queryDirect(StatementCache& entry, const QString& sql, const QVariantList& params,
                         QList<QVariant>& cells, std::vector<quint8>* classes,
                         const std::function<void()>* eachRow) {
  if (backend_ != Backend::Sqlite || !entry.layout || entry.sqliteNames.isEmpty() ||
      (params.isEmpty() && sql.contains(QLatin1Char(':'))))
    return false;
  // A list of its own (shared, not copied): a row's callback that changes the caller's list leaves
  // the texts bound here in place.
  QVariantList converted;
  const QVariantList values = boundValues(params, sqliteEngine_, converted);
  qsizetype textBytes = 0;
  if (!allDirectlyBindable(values, textBytes)) return false;
  TextRoom room(textBytes);
  sqlite3* handle = sqliteHandleOf(db_);
  if (!handle) return false;
  checkNotAborted();
  if (!entry.direct) {
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(handle, sql.utf16(), int((sql.size() + 1) * sizeof(QChar)), &entry.direct,
                             &tail) != SQLITE_OK) {
      sqlite3_finalize(entry.direct);
      entry.direct = nullptr;
      return false;
    }
  }
  sqlite3_stmt* statement = entry.direct;
  if (!statement || sqlite3_column_count(statement) == 0 ||
      sqlite3_bind_parameter_count(statement) != values.size())
    return false;
  sqlite3_reset(statement);
  const auto giveUp = [statement] {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return false;
  };
  for (int i = 0; i < values.size(); ++i)
    if (bindAsDriver(statement, i + 1, values[i], room) != SQLITE_OK) return giveUp();
  int rc = sqlite3_step(statement);
  // A failed first step is left to the driver, which reports it in its own words.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return giveUp();
  // SQLite prepares the statement again by itself when the schema changed; only then can its
  // columns differ from those it gave last time.
  const int reprepares = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
  if (entry.directLayout != entry.layout || entry.directReprepares != reprepares) {
    if (!sqliteColumnsOfLayout(statement, entry)) {
      entry.directLayout.reset();
      return giveUp();
    }
    entry.directLayout = entry.layout;
    entry.directReprepares = reprepares;
  }
  const QList<ValueKind>& kinds = entry.layout->kinds;
  SqliteRowReader reader(statement, kinds, dateTexts_, eachRow ? nullptr : &room_);
  const qsizetype first = cells.size();
  if (eachRow) {
    // A row whose handling throws leaves the statement as a finished read does: its values, which
    // die here, no longer bound.
    auto stop = qScopeGuard(giveUp);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
      reader.readRow(cells);
      (*eachRow)();
    }
    stop.dismiss();
  } else {
    // Room for as many values as the last run gave: a large result then grows without being moved
    // again and again. Room left much larger than what came is given back; the kept room is not
    // taken when it is that much larger, since the values would only be moved out of it again.
    if (rc == SQLITE_ROW && entry.directCells > 0) {
      if (first == 0 && entry.directCells >= RoomFrom && room_.capacity() >= entry.directCells &&
          room_.capacity() - entry.directCells <= entry.directCells + 4096)
        cells.swap(room_);
      else
        cells.reserve(first + entry.directCells);
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) reader.appendRow(cells);
  }
  if (rc == SQLITE_DONE) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (eachRow) return true;
    if (classes) *classes = reader.takeClasses();
    entry.directCells = cells.size() - first;
    if (cells.capacity() - cells.size() > cells.size() + 4096) {
      // The values move to a list of their size; the room left is kept for the next large read.
      QList<QVariant> exact;
      exact.reserve(cells.size());
      exact.append(std::move(cells));
      keepRoom(cells);
      cells.swap(exact);
    }
    return true;
  }
  // As the driver reports a failed step: the specific error comes with the reset.
  if (rc == SQLITE_ERROR || rc == SQLITE_CONSTRAINT) rc = sqlite3_reset(statement);
  const QSqlError error(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(handle)),
                        QSqlError::ConnectionError, QString::number(rc));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  throw failure(error, sql);
}

void Engine::keepSqliteColumns(const QSqlQuery& query, StatementCache& entry) const {
  entry.sqliteNames.clear();
  sqlite3_stmt* statement = backend_ == Backend::Sqlite ? sqliteStatementOf(query) : nullptr;
  if (!statement) return;
  const int count = sqlite3_column_count(statement);
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(statement, i);
    if (!name) {
      entry.sqliteNames.clear();
      return;
    }
    entry.sqliteNames << QByteArray(name);
  }
}

void Engine::readRows(QSqlQuery& query, const QList<ValueKind>& kinds, QList<QVariant>& cells,
                      const QString& sql, std::vector<quint8>* classes,
                      const std::function<void()>* eachRow) {
  const int count = int(kinds.size());
  // On SQLite the rows are read off the statement itself. Qt's driver has already stepped to the
  // first row when it ran the statement (and reset it when there was none): while the query has not
  // been moved, a statement still busy stands on that first row.
  sqlite3_stmt* statement =
      backend_ == Backend::Sqlite && query.at() == QSql::BeforeFirstRow ? sqliteStatementOf(query) : nullptr;
  if (statement && count > 0 && sqlite3_column_count(statement) == count) {
    if (!sqlite3_stmt_busy(statement)) {
      // No row: no class met.
      if (classes) classes->assign(std::size_t(count), 0);
      return;
    }
    SqliteRowReader reader(statement, kinds, dateTexts_, eachRow ? nullptr : &room_);
    int rc = SQLITE_ROW;
    if (eachRow)
      for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
        reader.readRow(cells);
        (*eachRow)();
      }
    else
      for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) reader.appendRow(cells);
    if (rc == SQLITE_DONE) {
      if (classes) *classes = reader.takeClasses();
      return;
    }
    // As the driver reports a failed step: the specific error comes with the reset.
    if (rc == SQLITE_ERROR || rc == SQLITE_CONSTRAINT) rc = sqlite3_reset(statement);
    const QSqlError error(QStringLiteral("Unable to fetch row"),
                          QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))),
                          QSqlError::ConnectionError, QString::number(rc));
    sqlite3_reset(statement);
    throw failure(error, sql);
  }
  const qsizetype first = cells.size();
  while (query.next()) {
    if (!eachRow) {
      for (int i = 0; i < count; ++i) cells.append(normalizedValue(kinds[i], query.value(i)));
      continue;
    }
    cells.resize(count);
    for (int i = 0; i < count; ++i) cells[i] = normalizedValue(kinds[i], query.value(i));
    (*eachRow)();
  }
  if (query.lastError().isValid()) throw failure(query.lastError(), sql);
  // Without a row no class was met, however the rows were read.
  if (classes && backend_ == Backend::Sqlite && cells.size() == first) classes->assign(std::size_t(count), 0);
}

QString Engine::quoteName(const QString& name) const {
  QString q = name;
  q.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

std::shared_ptr<const TableInfo> Engine::tableInfo(const QString& table) {
  const QString key = table.toLower();
  auto it = tables_.constFind(key);
  if (it != tables_.constEnd()) return it.value();
  auto info = readTableInfo(table);
  if (info) tables_.insert(key, info);
  return info;
}

std::shared_ptr<const TableInfo> Engine::readTableInfo(const QString& table) {
  auto info = std::make_shared<TableInfo>();
  info->name = table;
  if (sqliteEngine_) {
    QSqlQuery q = run(QStringLiteral("SELECT name, pk FROM pragma_table_info(?) ORDER BY cid"), {table});
    QList<std::pair<int, QString>> key;
    while (q.next()) {
      info->columns << q.value(0).toString();
      if (const int pk = q.value(1).toInt(); pk > 0) key.append({pk, q.value(0).toString()});
    }
    std::sort(key.begin(), key.end());
    for (const auto& k : key) info->primaryKey << k.second;
  } else {
    const QSqlRecord record = db_.record(table);
    for (int i = 0; i < record.count(); ++i) info->columns << record.fieldName(i);
    const QSqlIndex index = db_.primaryIndex(table);
    for (int i = 0; i < index.count(); ++i) info->primaryKey << index.fieldName(i);
  }
  if (info->columns.isEmpty()) return nullptr;
  return info;
}

void Engine::executeDdl(const QString& sql, const QVariantList& params) {
  tables_.clear();
  forgetStatements();
  if (!sqliteEngine_) {
    run(sql, params);
    return;
  }
  const dialect::SqlitePlan plan = dialect::planForSqlite(sql);
  if (plan.kind == dialect::SqlitePlan::Kind::Run) {
    run(plan.sql, params);
  } else {
    addKeyByRebuilding(plan.table, plan.constraintName, plan.primaryKey, plan.constraintText, sql);
  }
  tables_.clear();
  forgetStatements();
}

// SQLite cannot add a key to a table: a new table is made with it, the rows copied into it, and it
// takes the old one's name and indexes, all or nothing.
void Engine::addKeyByRebuilding(const QString& table, const QString& constraintName, bool primaryKey,
                                const QString& constraintText, const QString& originalSql) {
  QString name;
  QString createSql;
  {
    QSqlQuery q = run(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ? "
                                     "COLLATE NOCASE"),
                      {table});
    if (!q.next())
      throw Errore(codici::ErroriNelComando, QStringLiteral("no such table: ") + table, originalSql);
    name = q.value(0).toString();
    createSql = q.value(1).toString();
  }
  if (primaryKey) {
    const auto info = readTableInfo(name);
    if (info && !info->primaryKey.isEmpty())
      throw Errore(codici::ErroreGenerico,
                   QStringLiteral("La tabella '%1' ha già una chiave primaria").arg(name), originalSql);
  }
  if (!constraintName.isEmpty() && dialect::declaresConstraint(createSql, constraintName))
    throw Errore(codici::ErroreGenerico, QStringLiteral("Il vincolo '%1' esiste già").arg(constraintName),
                 originalSql);
  const QString rebuilt = name + QStringLiteral("_ricostruita");
  const QString newSql = dialect::withConstraint(createSql, constraintText, rebuilt);
  if (newSql.isEmpty())
    throw Errore(codici::ErroreGenerico,
                 QStringLiteral("Impossibile leggere la definizione della tabella '%1'").arg(name),
                 originalSql);
  QStringList companions;
  {
    QSqlQuery q = run(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE "
                                     "AND type IN ('index', 'trigger') AND sql IS NOT NULL"),
                      {name});
    while (q.next()) companions << q.value(0).toString();
  }
  const bool ownTransaction = !tx_.open;
  if (ownTransaction && !beginOnDriver()) throw failure(beginError_, originalSql);
  try {
    run(newSql);
    run(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoteName(rebuilt), quoteName(name)));
    run(QStringLiteral("DROP TABLE %1").arg(quoteName(name)));
    run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(rebuilt), quoteName(name)));
    for (const QString& companion : companions) run(companion);
    if (ownTransaction && !db_.commit()) throw failure(db_.lastError(), originalSql);
  } catch (const Errore& e) {
    if (ownTransaction) db_.rollback();
    throw Errore(e.numero(), e.descrizione(), originalSql);
  }
}

QString odbcDatabaseName(const QString& source) {
  const QString s = source.trimmed();
  if (!s.contains(QLatin1Char('='))) return s;
  if (s.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
      s.contains(QLatin1String("SERVER="), Qt::CaseInsensitive) ||
      s.contains(QLatin1String(".dsn"), Qt::CaseInsensitive))
    return s;
  QStringList others;
  QString dsn;
  for (const QString& attribute : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const qsizetype eq = attribute.indexOf(QLatin1Char('='));
    if (dsn.isEmpty() && eq > 0 &&
        attribute.left(eq).trimmed().compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0)
      dsn = attribute.mid(eq + 1).trimmed();
    else
      others << attribute;
  }
  if (dsn.isEmpty()) return s;
  others.prepend(dsn);
  return others.join(QLatin1Char(';'));
}

}  // namespace platform::db
