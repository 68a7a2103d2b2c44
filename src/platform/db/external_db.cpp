/*
 * Holds one SQLite connection per ExternalDb object, under a generated Qt connection name, and
 * runs plain SQL on it. open() admits a file only after header checks and an integrity check; from
 * then on open_ and inTransaction_ decide which calls are accepted. The methods fetch the
 * connection again by name instead of keeping a handle, so that close() can remove it. repair()
 * needs no object: it works on a connection of its own that lasts for the call.
 */
#include "platform/db/external_db.h"

#include "platform/db/db_errors.h"
#include "platform/errors/errore.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace platform::db {

namespace {

QString nuovoNomeConnessioneEsterna() {
  // Qt replaces a connection when its name is added again, so each object and each repair needs
  // its own name. The old value plus 1 makes the first one end in "_1".
  static QAtomicInt contatore;
  return QStringLiteral("brondal_esterno_%1").arg(contatore.fetchAndAddRelaxed(1) + 1);
}

// The first bytes of an SQLite file; an empty file is an empty database.
bool intestazioneSqlite(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray inizio = file.read(16);
  // The explicit length 16 takes in the closing zero byte: 15 characters and the zero. A file of 1
  // to 15 bytes therefore fails.
  return inizio.isEmpty() || inizio == QByteArray("SQLite format 3\0", 16);
}

Errore erroreEsterno(long numero, const QString& descrizione, const QString& origine) {
  return Errore(numero, descrizione, origine);
}

// Runs `sql` on the connection; a failure throws the engine's error.
void eseguiSuEsterno(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) throw databaseError(q.lastError(), sql);
  // SQLite finishes a statement that returns rows only once they have all been stepped through.
  while (q.next()) {
  }
}

// "ok" from PRAGMA integrity_check, or throws 3049.
void controllaIntegrita(QSqlDatabase& db, const QString& path) {
  QSqlQuery q(db);
  // A sound database gives the single row "ok", so the first row is enough to decide.
  if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() ||
      q.value(0).toString().compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0)
    throw erroreEsterno(ExternalDb::Danneggiato,
                        QStringLiteral("Il file non è un archivio SQLite integro: ") + path, path);
}

}  // namespace

ExternalDb::ExternalDb() : connectionName_(nuovoNomeConnessioneEsterna()) {}

ExternalDb::~ExternalDb() {
  close();
}

bool ExternalDb::isAccessFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray inizio = file.read(32);
  // The signature starts after 4 bytes and has 15 characters, so fewer than 19 bytes cannot hold
  // it.
  return inizio.size() >= 19 &&
         (inizio.mid(4, 15) == "Standard Jet DB" || inizio.mid(4, 15) == "Standard ACE DB");
}

void ExternalDb::open(const QString& path) {
  close();
  const QFileInfo info(path);
  // Checked before connecting, as SQLite would create a missing file.
  if (!info.exists() || !info.isFile())
    throw erroreEsterno(FileNonTrovato, QStringLiteral("File non trovato: ") + path, path);
  // Tested before the SQLite header, so an Access archive gives 3024 and not 3049.
  if (isAccessFile(path))
    throw erroreEsterno(FileNonTrovato, QStringLiteral("Archivio Access non apribile: ") + path, path);
  if (!intestazioneSqlite(path))
    throw erroreEsterno(Danneggiato, QStringLiteral("Il file non è un archivio SQLite: ") + path, path);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path);
    bool fatto = db.open();
    // Stays empty when the file opened but failed the integrity check; the message then has no
    // part in brackets.
    QString errore = fatto ? QString() : db.lastError().text();
    if (fatto) {
      try {
        controllaIntegrita(db, path);
      } catch (...) {
        db.close();
        fatto = false;
      }
    }
    if (!fatto) {
      // This handle is still in scope, and Qt wants no handle left when a connection is removed.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(connectionName_);
      throw erroreEsterno(Danneggiato,
                          QStringLiteral("Il file non è un archivio SQLite integro: ") + path +
                              (errore.isEmpty() ? QString() : QStringLiteral(" (") + errore + QLatin1Char(')')),
                          path);
    }
  }
  open_ = true;
}

bool ExternalDb::isOpen() const {
  return open_;
}

int ExternalDb::execute(const QString& statement) {
  if (!open_) throw Errore(codici::OggettoChiuso);
  // The false keeps Qt from opening the connection if it is closed.
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  QSqlQuery q(db);
  if (!q.exec(statement)) throw databaseError(q.lastError(), statement);
  return q.numRowsAffected();
}

void ExternalDb::beginTrans() {
  if (!open_) throw Errore(codici::OggettoChiuso);
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("BEGIN"));
  inTransaction_ = true;
}

void ExternalDb::commitTrans() {
  if (!open_ || !inTransaction_) throw Errore(codici::OperazioneNonConsentita);
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("COMMIT"));
  // Cleared only after COMMIT succeeds: if it throws, rollbackTrans() and close() can still undo
  // the work.
  inTransaction_ = false;
}

void ExternalDb::rollbackTrans() {
  if (!open_ || !inTransaction_) throw Errore(codici::OperazioneNonConsentita);
  // Cleared first, so after a failed ROLLBACK close() does not send another.
  inTransaction_ = false;
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("ROLLBACK"));
}

void ExternalDb::savepoint(const QString& name) {
  if (!open_) throw Errore(codici::OggettoChiuso);
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("SAVEPOINT ") + name);
}

void ExternalDb::release(const QString& name) {
  if (!open_) throw Errore(codici::OggettoChiuso);
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("RELEASE SAVEPOINT ") + name);
}

void ExternalDb::rollbackTo(const QString& name) {
  if (!open_) throw Errore(codici::OggettoChiuso);
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  eseguiSuEsterno(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
  // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE takes it away.
  eseguiSuEsterno(db, QStringLiteral("RELEASE SAVEPOINT ") + name);
}

void ExternalDb::close() {
  if (!open_) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (inTransaction_) {
      QSqlQuery q(db);
      // The result is ignored: the destructor comes through here too, and the file is closed
      // either way.
      q.exec(QStringLiteral("ROLLBACK"));
    }
    db.close();
  }
  // Follows the inner block, whose end destroys the handle and the query that still use the
  // connection.
  QSqlDatabase::removeDatabase(connectionName_);
  open_ = false;
  inTransaction_ = false;
}

void ExternalDb::repair(const QString& path) {
  if (!QFileInfo::exists(path))
    throw erroreEsterno(FileNonTrovato, QStringLiteral("File non trovato: ") + path, path);
  // Unlike in open(), an Access archive gives 3049 here.
  if (isAccessFile(path) || !intestazioneSqlite(path))
    throw erroreEsterno(Danneggiato, QStringLiteral("Il file non è un archivio SQLite e non può essere riparato: ") + path,
                        path);
  const QString nome = nuovoNomeConnessioneEsterna();
  QString errore;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(path);
    if (!db.open()) {
      errore = db.lastError().text();
    } else {
      try {
        eseguiSuEsterno(db, QStringLiteral("VACUUM"));
        // Runs after VACUUM, so it judges the rebuilt file.
        controllaIntegrita(db, path);
      } catch (const Errore& e) {
        // Kept and thrown at the end, once the connection is closed and removed.
        errore = e.descrizione();
      }
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nome);
  if (!errore.isEmpty())
    throw erroreEsterno(Danneggiato, QStringLiteral("Riparazione non riuscita: ") + errore, path);
}

}  // namespace platform::db
