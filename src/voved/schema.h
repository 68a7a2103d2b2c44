#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {
class Connessione;
}

namespace voved {

// A column as the host declares it, in the host's SQL dialect ("varchar(30)", "datetime",
// "numeric(12,2)", "integer", "long varchar").
struct Colonna {
  QString nome;
  QString tipo;
  bool obbligatoria = false;  // NOT NULL
};

struct Tabella {
  QString nome;
  QList<Colonna> colonne;
  QStringList chiave;  // primary key columns, in order
  // One of the suite's own tables, which its features create at run time: described here only so
  // that the demo database holds them.
  bool propria = false;
  // Secondary indexes of the demo database, each a list of columns. A host database keeps its own;
  // no result may depend on one being there.
  QList<QStringList> indici;
  // Stored in the order of its primary key, with no rowid of its own (SQLite's WITHOUT ROWID): each
  // row is written once, in the key's tree, instead of in the table and again in the key's index.
  // For the demo's tables read and written by their key; every key column must be NOT NULL.
  bool perChiave = false;

  const Colonna* colonna(const QString& nome) const;
};

// Every host table and column the suite reads or writes. The tables the suite creates for itself
// are created by the features that own them; the few described here for the demo are marked
// `propria`.
const QList<Tabella>& tabelle();
const Tabella* tabella(const QString& nome);

// The CREATE TABLE statement of a table, in the host's dialect.
QString ddlCreazione(const Tabella& tabella);

// Creates every host table on an empty database.
void creaSchema(platform::db::Connessione& connessione);

}  // namespace voved
