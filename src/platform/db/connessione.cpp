/*
 * Runs SQL text on the one Engine of the open connection, which each open() replaces. The engine
 * gives a StatementCache for the text; checkStatement compares it with the values, then the
 * statement runs by the engine's direct route or, when that declines, through a QSqlQuery. Results
 * come back as a whole Recordset or row by row through a callback, and the field layout stays in
 * the StatementCache for the next run. SQL needs an open connection, while the lock and wait
 * handlers may be set earlier.
 */
#include "platform/db/connessione.h"

#include "platform/db/db_errors.h"
#include "platform/db/dialect.h"
#include "platform/db/engine.h"
#include "platform/db/recordset_impl.h"
#include "platform/db/select_shape.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlRecord>

#include <atomic>

namespace platform::db {

namespace {

// Values are only ever bound: the statement must be one, and have a marker for each value.
void checkStatement(const QString& sql, const StatementCache& statement, const QVariantList& params) {
  if (statement.severalStatements)
    throw Errore(codici::ErroriNelComando, QStringLiteral("Un solo comando SQL per volta"), sql);
  if (statement.markers != params.size())
    throw Errore(
        codici::ErroriNelComando,
        QStringLiteral("Il comando ha %1 segnaposto e %2 valori").arg(statement.markers).arg(params.size()),
        sql);
}

bool sameNames(const QStringList& names, const QSqlRecord& record) {
  if (names.size() != record.count()) return false;
  for (int i = 0; i < record.count(); ++i)
    if (names[i] != record.fieldName(i)) return false;
  return true;
}

// The fields of the executed `query`. Those of the statement's last run serve again while it gives
// the same ones: on SQLite the statement itself tells, without the driver describing every field
// again.
std::shared_ptr<const FieldLayout> fieldsOf(Engine& engine, const QSqlQuery& query,
                                            StatementCache& statement) {
  if (engine.sameSqliteColumns(query, statement)) return statement.layout;
  const QSqlRecord record = query.record();
  QList<ValueKind> kinds = engine.columnKinds(query);
  // A changed result gets a new layout object; the old one is not altered, because recordsets read
  // earlier may still point to it.
  if (!statement.layout || statement.layout->kinds != kinds || !sameNames(statement.layout->names, record)) {
    QStringList names;
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    statement.layout = std::make_shared<FieldLayout>(names, std::move(kinds));
    // The edit target was worked out from the former fields, so readAll must find it again.
    statement.targetKnown = false;
    statement.target.reset();
  }
  engine.keepSqliteColumns(query, statement);
  return statement.layout;
}

}  // namespace

// The handlers are kept here as well as in the engine, so they outlast a close and reach the
// engine of the next opening.
struct Connessione::Impl {
  std::shared_ptr<Engine> engine;
  LockHandler lockHandler;
  WaitHandler waitHandler;
  QSqlDatabase closed;  // what database() gives while no connection is open

  Engine& open() {
    if (!engine) throw Errore(codici::OggettoChiuso);
    return *engine;
  }
};

Connessione::Connessione() : d(std::make_unique<Impl>()) {}

Connessione::~Connessione() {
  close();
}

// The former connection is closed first and the new engine is stored only once it has opened, so a
// failed opening leaves the connection closed.
void Connessione::open(const ConnectionSettings& settings) {
  close();
  // One Qt connection per opening: the engine of an earlier opening may outlive it for a while (a
  // row-by-row read whose caller reopened the connection), and its end must not remove this one.
  static std::atomic<quint64> aperture{0};
  const QString name =
      QStringLiteral("brondal-db-%1-%2").arg(quintptr(d.get()), 0, 16).arg(aperture.fetch_add(1) + 1);
  auto engine = std::make_shared<Engine>(name, settings.backend);
  if (settings.backend == Backend::Sqlite) {
    engine->db().setDatabaseName(settings.sqliteFile);
  } else {
    engine->db().setDatabaseName(odbcDatabaseName(settings.odbcSource));
    if (!settings.user.isEmpty()) engine->db().setUserName(settings.user);
    if (!settings.password.isEmpty()) engine->db().setPassword(settings.password);
  }
  engine->setLockHandler(d->lockHandler);
  engine->setWaitHandler(d->waitHandler);
  engine->open(settings.lockWaitMs);
  d->engine = std::move(engine);
}

void Connessione::setLockHandler(LockHandler handler) {
  d->lockHandler = std::move(handler);
  if (d->engine) d->engine->setLockHandler(d->lockHandler);
}

void Connessione::setWaitHandler(WaitHandler handler) {
  d->waitHandler = std::move(handler);
  if (d->engine) d->engine->setWaitHandler(d->waitHandler);
}

void Connessione::yieldToWaiting() {
  if (d->engine) d->engine->yieldToWaiting();
}

// The transaction is discarded explicitly because dropping this pointer may not end the engine: a
// running forEachRow can still hold it.
void Connessione::close() {
  if (!d->engine) return;
  d->engine->discardTransaction();
  d->engine.reset();
}

bool Connessione::isOpen() const {
  return d->engine != nullptr;
}

Backend Connessione::backend() const {
  return d->open().backend();
}

bool Connessione::isSqliteEngine() const {
  return d->open().sqliteEngine();
}

// Returns the rows changed, 0 for a structure command. Qt reports -1 when the count is unknown,
// and the max turns that into 0 too.
int Connessione::execute(const QString& sql, const QVariantList& params) {
  Engine& engine = d->open();
  const auto statement = engine.statement(sql);
  checkStatement(sql, *statement, params);
  return engine.retryingLocks([&] {
    if (statement->ddl) {
      engine.executeDdl(sql, params);
      return 0;
    }
    // The same statement run again (a row per employee, per day...) is not prepared again.
    if (int changed = 0; engine.runDirect(*statement, sql, params, changed)) return std::max(0, changed);
    QSqlQuery own;
    QSqlQuery& query = engine.runCached(*statement, sql, params, own);
    const int righe = std::max(0, query.numRowsAffected());
    query.finish();
    return righe;
  });
}

// The values are not known yet, so the marker count is checked at each Comando::execute; several
// statements or a structure command are refused now.
Comando Connessione::prepare(const QString& sql) {
  Engine& engine = d->open();
  const auto statement = engine.statement(sql);
  if (statement->severalStatements)
    throw Errore(codici::ErroriNelComando, QStringLiteral("Un solo comando SQL per volta"), sql);
  if (statement->ddl)
    throw Errore(codici::ErroriNelComando, QStringLiteral("Un comando di struttura non si prepara"), sql);
  Comando comando;
  comando.connessione_ = this;
  comando.engine_ = d->engine;
  comando.statement_ = statement;
  comando.sql_ = sql;
  return comando;
}

Comando::Comando() = default;
Comando::~Comando() = default;
Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;

bool Comando::isValid() const {
  return connessione_ != nullptr;
}

int Comando::execute(const QVariantList& params) {
  const std::shared_ptr<Engine> engine = engine_.lock();
  // A command belongs to the engine it was prepared on. After a close or a reopening this throws
  // OggettoChiuso, even if the connection is open again, and the command must be prepared anew.
  if (!connessione_ || !engine || connessione_->engine() != engine) throw Errore(codici::OggettoChiuso);
  std::shared_ptr<StatementCache> statement = statement_.lock();
  // The cached statement may be gone, or be in the middle of a forEachRow whose callback runs this
  // command. Running it again would disturb that read, so the engine is asked for one by its text.
  if (!statement || statement->stepping) {
    statement = engine->statement(sql_);
    statement_ = statement;
  }
  checkStatement(sql_, *statement, params);
  return engine->retryingLocks([&] {
    if (int changed = 0; engine->runDirect(*statement, sql_, params, changed)) return std::max(0, changed);
    QSqlQuery own;
    QSqlQuery& query = engine->runCached(*statement, sql_, params, own);
    const int righe = std::max(0, query.numRowsAffected());
    query.finish();
    return righe;
  });
}

Recordset Connessione::query(const QString& sql, const QVariantList& params) {
  Engine& engine = d->open();
  const auto statement = engine.statement(sql);
  checkStatement(sql, *statement, params);
  return engine.retryingLocks([&] { return readAll(engine, statement, sql, params); });
}

// Each call fills a new Impl, so when query() retries after a lock, the rows of the broken try are
// dropped with it.
Recordset Connessione::readAll(Engine& engine, const std::shared_ptr<StatementCache>& statement,
                               const QString& sql, const QVariantList& params) {
  auto impl = std::make_unique<Recordset::Impl>();
  impl->engine = d->engine;
  if (statement->ddl) {
    engine.executeDdl(sql, params);
    impl->layout = std::make_shared<FieldLayout>(QStringList(), QList<ValueKind>());
  } else if (engine.queryDirect(*statement, sql, params, impl->cells, &impl->storageClasses)) {
    // A query run before, whose fields are known: read straight off the engine.
    impl->layout = statement->layout;
  } else {
    QSqlQuery own;
    QSqlQuery& query = engine.runCached(*statement, sql, params, own);
    // A kept statement must not stay open if reading it fails.
    const auto finish = qScopeGuard([&query] { query.finish(); });
    impl->layout = fieldsOf(engine, query, *statement);
    if (query.isSelect())
      engine.readRows(query, impl->layout->kinds, impl->cells, sql, &impl->storageClasses);
    query.finish();
  }
  if (!statement->ddl) {
    // The cells are one flat list, row after row: 12 cells over 4 columns are 3 rows. The test for
    // columns also avoids a division by zero.
    impl->rows = impl->columns() > 0 ? impl->cells.size() / impl->columns() : 0;
    if (impl->columns() > 0) {
      // Worked out once per statement. A null target with targetKnown set records that there is
      // none, so the search is not repeated until fieldsOf sees other fields.
      if (!statement->targetKnown) {
        auto target = editTarget(engine, sql, statement->tokens, *impl->layout);
        statement->target = target ? std::make_shared<const EditTarget>(std::move(*target)) : nullptr;
        statement->targetKnown = true;
      }
      if (statement->target) impl->target = *statement->target;
    }
  }
  Recordset recordset;
  recordset.d = std::move(impl);
  return recordset;
}

// On the SQLite backend the rows are given while the statement is read; elsewhere the whole result
// is read first. The Row passed to the callback points into a buffer and is good only during that
// call.
void Connessione::forEachRow(const QString& sql, const QVariantList& params,
                             const std::function<void(const Row&)>& each) {
  // Held for the read: `each` may close the connection.
  const std::shared_ptr<Engine> engine = d->engine;
  if (!engine) throw Errore(codici::OggettoChiuso);
  const auto statement = engine->statement(sql);
  checkStatement(sql, *statement, params);
  Row row;
  const auto give = [&](const QVariant* values) {
    row.values_ = values;
    each(row);
    // Checked after every row: a callback that closed or reopened the connection ends the read
    // here, before another row is taken.
    if (d->engine != engine) throw Errore(codici::OggettoChiuso);
  };
  if (statement->ddl || engine->backend() != Backend::Sqlite) {
    // Only the read is retried; the rows go out after it has succeeded, so a retry gives none of
    // them twice.
    const Recordset rs = engine->retryingLocks([&] { return readAll(*engine, statement, sql, params); });
    const Recordset::Impl& read = *rs.d;
    row.layout_ = read.layout.get();
    for (qsizetype r = 0; r < read.rows; ++r) give(read.cells.constData() + r * read.columns());
    return;
  }
  // Marks the statement as busy, so that a prepared command sharing it, run from the callback,
  // asks for another. The guard clears the mark on an exception too.
  statement->stepping = true;
  const auto stepped = qScopeGuard([&statement] { statement->stepping = false; });
  QList<QVariant> values;
  const std::function<void()> eachRow = [&] { give(values.constData()); };
  // This copy keeps the layout alive for the raw pointer in row, should the statement take a new
  // layout during the read.
  std::shared_ptr<const FieldLayout> layout = statement->layout;
  row.layout_ = layout.get();
  if (engine->queryDirect(*statement, sql, params, values, nullptr, &eachRow)) return;
  QSqlQuery own;
  QSqlQuery& query = engine->runCached(*statement, sql, params, own);
  const auto finish = qScopeGuard([&query] { query.finish(); });
  layout = fieldsOf(*engine, query, *statement);
  row.layout_ = layout.get();
  if (query.isSelect()) engine->readRows(query, layout->kinds, values, sql, nullptr, &eachRow);
}

int Row::fieldCount() const {
  return int(layout_->names.size());
}

QString Row::fieldName(int index) const {
  if (index < 0 || index >= fieldCount())
    throw Errore(codici::ElementoNonTrovato, descrizioneErrore(codici::ElementoNonTrovato),
                 QString::number(index));
  return layout_->names[index];
}

int Row::fieldIndex(const QString& name) const {
  return layout_->find(name);
}

// The reference points into the row being given; copy the value to keep it after the callback
// returns.
const QVariant& Row::valueAt(int index) const {
  if (index < 0 || index >= fieldCount())
    throw Errore(codici::ElementoNonTrovato, descrizioneErrore(codici::ElementoNonTrovato),
                 QString::number(index));
  return values_[index];
}

Recordset Connessione::table(const QString& tableName) {
  d->open();
  // A table name cannot be a bound value, so it goes into the text and must match this pattern:
  // one plain name or two joined by a dot. dbo.conti passes; a.b.c or a name with a space is
  // refused.
  static const QRegularExpression plainName(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#@]*(\\.[A-Za-z_][A-Za-z0-9_$#@]*)?$"));
  if (!plainName.match(tableName).hasMatch())
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di tabella non valido: '%1'").arg(tableName));
  return query(QStringLiteral("SELECT * FROM ") + tableName);
}

void Connessione::beginTrans() {
  Engine& engine = d->open();
  engine.retryingLocks([&engine] { engine.beginTransaction(); });
}

void Connessione::commitTrans() {
  Engine& engine = d->open();
  engine.retryingLocks([&engine] { engine.commitTransaction(); });
}

void Connessione::rollbackTrans() {
  d->open().rollbackTransaction();
}

bool Connessione::inTransaction() const {
  return d->engine && d->engine->inTransaction();
}

// Sets the column to itself, which keeps its value but makes the server lock the matching rows
// until the transaction ends, so call it inside one. SQLite locks the whole database for writing
// and gets no statement. Table, column and condition become SQL text; only params are bound, to
// the markers in the condition.
void Connessione::lockForUpdate(const QString& table, const QString& column, const QString& where,
                                const QVariantList& params) {
  Engine& engine = d->open();
  if (engine.sqliteEngine()) return;
  execute(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3").arg(table, column, where), params);
}

std::shared_ptr<Engine> Connessione::engine() const {
  return d->engine;
}

// With a connection open this belongs to its engine, so the reference must not be kept past
// close() or a new open().
QSqlDatabase& Connessione::database() {
  return d->engine ? d->engine->db() : d->closed;
}

}  // namespace platform::db
