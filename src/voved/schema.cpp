/*
 * Assembles the descriptions of the tables from one function per area, finds them by name and
 * turns them into SQL. The list is built once and shared, so lookups and schema creation work from
 * the same definitions.
 */
#include "voved/schema.h"

#include "platform/db/connessione.h"
#include "voved/schema_tabelle.h"

namespace voved {

// Linear search that ignores case, so "fs_classi_sez" finds "fs_classi_Sez". The pointer refers
// into this table's own list; an unknown name gives nullptr.
const Colonna* Tabella::colonna(const QString& nomeColonna) const {
  for (const Colonna& c : colonne)
    if (c.nome.compare(nomeColonna, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const QList<Tabella>& tabelle() {
  // Built on the first call and constant afterwards, so pointers returned by tabella() stay valid
  // while the program runs.
  static const QList<Tabella> elenco = [] {
    QList<Tabella> t;
    schema::aggiungiTabelleUtenti(t);
    schema::aggiungiTabellePersonale(t);
    schema::aggiungiTabelleAlunni(t);
    schema::aggiungiTabelleCodiciAlunni(t);
    schema::aggiungiTabellePresenze(t);
    schema::aggiungiTabelleBilancio(t);
    schema::aggiungiTabelleMagazzino(t);
    schema::aggiungiTabelleLibri(t);
    schema::aggiungiTabelleStipendi(t);
    schema::aggiungiTabelleGraduatorie(t);
    schema::aggiungiTabelleDenunce(t);
    schema::aggiungiTabelleCedolino(t);
    return t;
  }();
  return elenco;
}

const Tabella* tabella(const QString& nome) {
  for (const Tabella& t : tabelle())
    if (t.nome.compare(nome, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

QString ddlCreazione(const Tabella& tabella) {
  QStringList parti;
  for (const Colonna& c : tabella.colonne)
    parti << c.nome + QLatin1Char(' ') + c.tipo + (c.obbligatoria ? QStringLiteral(" NOT NULL") : QString());
  // The key is a clause of its own because it can span several columns, as in PRIMARY KEY
  // (fs_tf_os, fs_tf_id).
  if (!tabella.chiave.isEmpty())
    parti << QStringLiteral("PRIMARY KEY (") + tabella.chiave.join(QStringLiteral(", ")) + QLatin1Char(')');
  return QStringLiteral("CREATE TABLE ") + tabella.nome + QStringLiteral(" (") +
         parti.join(QStringLiteral(", ")) + QLatin1Char(')') +
         (tabella.perChiave ? QStringLiteral(" WITHOUT ROWID") : QString());
}

void creaSchema(platform::db::Connessione& connessione) {
  for (const Tabella& t : tabelle()) {
    connessione.execute(ddlCreazione(t));
    // The table must exist before its indexes. Their names count from 1: ix_<table>_1,
    // ix_<table>_2.
    for (qsizetype i = 0; i < t.indici.size(); ++i)
      connessione.execute(QStringLiteral("CREATE INDEX ix_%1_%2 ON %1 (%3)")
                              .arg(t.nome)
                              .arg(i + 1)
                              .arg(t.indici.at(i).join(QStringLiteral(", "))));
  }
}

}  // namespace voved
