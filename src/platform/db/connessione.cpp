#include "platform/db/connessione.h"

#include "platform/db/db_errors.h"
#include "platform/db/dialect.h"
#include "platform/db/engine.h"
#include "platform/db/recordset_impl.h"
#include "platform/db/select_shape.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace platform::db {

namespace {

// Values are only ever bound: the statement must be one, and have a marker for each value.
void checkStatement(const QString& sql, const QList<sql::Token>& tokens, const QVariantList& params) {
  if (sql::hasSeveralStatements(tokens))
    throw Errore(codici::ErroriNelComando, QStringLiteral("Un solo comando SQL per volta"), sql);
  const auto markers = std::count_if(tokens.begin(), tokens.end(),
                                     [](const sql::Token& t) { return t.isSymbol(QLatin1Char('?')); });
  if (markers != params.size())
    throw Errore(codici::ErroriNelComando,
                 QStringLiteral("Il comando ha %1 segnaposto e %2 valori").arg(markers).arg(params.size()),
                 sql);
}

}  // namespace

struct Connessione::Impl {
  std::shared_ptr<Engine> engine;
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

void Connessione::open(const ConnectionSettings& settings) {
  close();
  // One Qt connection per object: the name is unique while the object lives.
  const QString name = QStringLiteral("brondal-db-%1").arg(quintptr(d.get()), 0, 16);
  auto engine = std::make_shared<Engine>(name, settings.backend);
  if (settings.backend == Backend::Sqlite) {
    engine->db().setDatabaseName(settings.sqliteFile);
  } else {
    engine->db().setDatabaseName(odbcDatabaseName(settings.odbcSource));
    if (!settings.user.isEmpty()) engine->db().setUserName(settings.user);
    if (!settings.password.isEmpty()) engine->db().setPassword(settings.password);
  }
  engine->open();
  d->engine = std::move(engine);
}

void Connessione::close() {
  if (!d->engine) return;
  if (d->engine->inTransaction()) d->engine->db().rollback();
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

int Connessione::execute(const QString& sql, const QVariantList& params) {
  Engine& engine = d->open();
  const QList<sql::Token> tokens = sql::tokenize(sql);
  checkStatement(sql, tokens, params);
  if (dialect::isDdl(tokens)) {
    engine.executeDdl(sql, params);
    return 0;
  }
  QSqlQuery query = engine.run(sql, params);
  return std::max(0, query.numRowsAffected());
}

Recordset Connessione::query(const QString& sql, const QVariantList& params) {
  Engine& engine = d->open();
  const QList<sql::Token> tokens = sql::tokenize(sql);
  checkStatement(sql, tokens, params);
  auto impl = std::make_unique<Recordset::Impl>();
  impl->engine = d->engine;
  if (dialect::isDdl(tokens)) {
    engine.executeDdl(sql, params);
    impl->layout = std::make_shared<FieldLayout>(QStringList(), QList<ValueKind>());
  } else {
    QSqlQuery query = engine.run(sql, params);
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    impl->layout = std::make_shared<FieldLayout>(names, engine.columnKinds(query));
    if (query.isSelect()) engine.readRows(query, impl->layout->kinds, impl->cells, sql);
    query.finish();
    impl->rows = impl->columns() > 0 ? impl->cells.size() / impl->columns() : 0;
    if (impl->columns() > 0) impl->target = editTarget(engine, sql, tokens, *impl->layout);
  }
  Recordset recordset;
  recordset.d = std::move(impl);
  return recordset;
}

Recordset Connessione::table(const QString& tableName) {
  d->open();
  static const QRegularExpression plainName(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#@]*(\\.[A-Za-z_][A-Za-z0-9_$#@]*)?$"));
  if (!plainName.match(tableName).hasMatch())
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di tabella non valido: '%1'").arg(tableName));
  return query(QStringLiteral("SELECT * FROM ") + tableName);
}

void Connessione::beginTrans() {
  Engine& engine = d->open();
  if (engine.inTransaction())
    throw Errore(codici::OperazioneNonConsentita, QStringLiteral("Una transazione è già aperta"));
  if (!engine.db().transaction()) throw databaseError(engine.db().lastError(), QStringLiteral("BEGIN"));
  engine.setInTransaction(true);
}

void Connessione::commitTrans() {
  Engine& engine = d->open();
  if (!engine.inTransaction())
    throw Errore(codici::OperazioneNonConsentita, QStringLiteral("Nessuna transazione aperta"));
  // A commit that fails leaves the transaction open, to be rolled back.
  if (!engine.db().commit()) throw databaseError(engine.db().lastError(), QStringLiteral("COMMIT"));
  engine.setInTransaction(false);
}

void Connessione::rollbackTrans() {
  Engine& engine = d->open();
  if (!engine.inTransaction())
    throw Errore(codici::OperazioneNonConsentita, QStringLiteral("Nessuna transazione aperta"));
  engine.setInTransaction(false);
  if (!engine.db().rollback()) throw databaseError(engine.db().lastError(), QStringLiteral("ROLLBACK"));
}

bool Connessione::inTransaction() const {
  return d->engine && d->engine->inTransaction();
}

QSqlDatabase& Connessione::database() {
  return d->engine ? d->engine->db() : d->closed;
}

}  // namespace platform::db
