/*
 * Brings five database tables from whatever state they are in to the current layout, and runs no
 * further statement once they are complete. The layout is held as data: base column lists and
 * lists of later additions, joined into one definition per table. Creation turns a definition into
 * SQL, while the upgrades compare the same addition lists with the structure read from the
 * database, so a new table and an upgraded one end with the same column names and sizes. Creation
 * runs first, then the upgrades.
 */
#include "payroll/central/tabelle_cu.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/db/transaction_scope.h"
#include "shell/messaggi.h"

#include <exception>
#include <utility>

namespace payroll::cedolino_unico {

namespace {

// The header table before its upgrades, 24 columns. A column added to this list would reach new
// tables only: an existing table is compared with the addition lists alone.
QStringList colonneTestata() {
  QStringList c{QStringLiteral("prg_movimento integer NOT NULL"),
                QStringLiteral("fs_tes_sc varchar(4) NOT NULL"),
                QStringLiteral("fs_tes_anno varchar(4) NOT NULL"),
                QStringLiteral("fs_tes_mese varchar(2) NOT NULL"),
                QStringLiteral("fs_tes_capitolo varchar(5) NOT NULL"),
                QStringLiteral("fs_tes_sottoconto varchar(2) NOT NULL"),
                QStringLiteral("fs_tes_Str_Retr varchar(4) NOT NULL"),
                QStringLiteral("fs_tes_nome_file varchar(256) NULL")};
  // The five descriptions come first and then the five values, whereas columns 6 to 8, from the
  // second upgrade, alternate description and value.
  for (int i = 1; i <= 5; ++i) c << QStringLiteral("fs_tes_des_col%1 varchar(20) NULL").arg(i);
  for (int i = 1; i <= 5; ++i) c << QStringLiteral("fdc_tes_val_col%1 varchar(13) NULL").arg(i);
  c << QStringLiteral("fdc_tes_val_Tot varchar(13) NULL") << QStringLiteral("fs_tes_flg_aut varchar(1) NULL")
    << QStringLiteral("fs_tes_prot varchar(10) NULL") << QStringLiteral("fs_tes_dt varchar(10) NULL")
    << QStringLiteral("fs_tes_flg1 varchar(1) NULL") << QStringLiteral("fs_tes_flg2 varchar(1) NULL");
  return c;
}

// The row table before its upgrade, 12 columns; aggiunteRighe brings the other three.
QStringList colonneRighe() {
  QStringList c{QStringLiteral("prg_movimento integer NOT NULL"), QStringLiteral("prg_riga integer NOT NULL"),
                QStringLiteral("fs_rig_dip_id varchar(16) NOT NULL"), QStringLiteral("fs_rig_nota varchar(256) NULL")};
  for (int i = 1; i <= 5; ++i) c << QStringLiteral("fdc_rig_num_col%1 varchar(13) NULL").arg(i);
  c << QStringLiteral("fdc_rig_importo varchar(13) NOT NULL") << QStringLiteral("fs_rig_flg1 varchar(1) NULL")
    << QStringLiteral("fs_rig_flg2 varchar(1) NULL");
  return c;
}

// The columns of the three upgrades: name and size, in order.
using Colonne_Aggiunte = QList<std::pair<QString, int>>;
// Read both by the table definition and by the upgrade of an existing table. A pair holds no
// nullability because the additions have to accept null: rows already stored have no value for
// them.
const Colonne_Aggiunte& aggiunteTestata1() {
  static const Colonne_Aggiunte c{{QStringLiteral("fs_tes_tp_tass"), 2},
                                  {QStringLiteral("fs_tes_dt_in_comp"), 10},
                                  {QStringLiteral("fs_tes_dt_fi_comp"), 10},
                                  {QStringLiteral("fs_tes_cod_sottoc"), 4},
                                  {QStringLiteral("fs_tes_oggetto"), 256}};
  return c;
}
// A list of its own, so that this upgrade has its own transaction and error message, and a failure
// in the first one does not undo it.
const Colonne_Aggiunte& aggiunteTestata2() {
  static const Colonne_Aggiunte c{{QStringLiteral("fs_tes_des_col6"), 20}, {QStringLiteral("fdc_tes_val_col6"), 13},
                                  {QStringLiteral("fs_tes_des_col7"), 20}, {QStringLiteral("fdc_tes_val_col7"), 13},
                                  {QStringLiteral("fs_tes_des_col8"), 20}, {QStringLiteral("fdc_tes_val_col8"), 13}};
  return c;
}
const Colonne_Aggiunte& aggiunteRighe() {
  static const Colonne_Aggiunte c{{QStringLiteral("fdc_rig_num_col6"), 13},
                                  {QStringLiteral("fdc_rig_num_col7"), 13},
                                  {QStringLiteral("fdc_rig_num_col8"), 13}};
  return c;
}

// Extends its own copy of the list. The pair fs_tes_tp_tass and 2 becomes "fs_tes_tp_tass
// varchar(2) NULL"; the nested calls for the header table put the first upgrade's columns before
// the second's, all after the base ones.
QStringList conAggiunte(QStringList colonne, const Colonne_Aggiunte& aggiunte) {
  for (const auto& [nome, misura] : aggiunte) colonne << QStringLiteral("%1 varchar(%2) NULL").arg(nome).arg(misura);
  return colonne;
}

// Leaves the primary key out, so that aggiungiChiave serves both a table just made and one found
// without its key.
QString creaTabella(const Definizione_Tabella_CU& t) {
  return QStringLiteral("CREATE TABLE ") + t.nome + QStringLiteral(" (") + t.colonne.join(QStringLiteral(", ")) +
         QLatin1Char(')');
}

// Every key column must be NOT NULL in its definition, since a primary key admits no null. The row
// table gets "ADD PRIMARY KEY (prg_movimento, prg_riga)".
QString aggiungiChiave(const Definizione_Tabella_CU& t) {
  return QStringLiteral("ALTER TABLE ") + t.nome + QStringLiteral(" ADD PRIMARY KEY (") +
         t.chiave.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Works out the missing columns from the structure before it opens a transaction. A header table
// that lacks only fs_tes_cod_sottoc gets the single statement "ALTER TABLE tb_sti_cu_tes_brondal
// ADD fs_tes_cod_sottoc VARCHAR(4)".
void aggiungeColonneMancanti(platform::Ambiente& ambiente, const QString& tabella, const Colonne_Aggiunte& aggiunte) {
  platform::db::Connessione& db = ambiente.connessione();
  const auto struttura = platform::db::strutturaTabella(db, tabella);
  if (!struttura) return;  // the creation reports a table it could not make
  QStringList istruzioni;
  for (const auto& [nome, misura] : aggiunte)
    if (!struttura->haColonna(nome))
      istruzioni << QStringLiteral("ALTER TABLE %1 ADD %2 VARCHAR(%3)").arg(tabella, nome).arg(misura);
  if (istruzioni.isEmpty()) return;
  platform::db::TransactionScope scope(db);
  // An exception here leaves the scope before its commit and goes on to the caller, so no partial
  // set of columns is kept.
  for (const QString& sql : istruzioni) db.execute(sql);
  scope.commit();
}

}  // namespace

// Built at the first call and kept until the program ends, so a reference to it stays valid. The
// names in each key must repeat names from the column definitions; a mismatch would show only when
// the database refuses the statement.
const QList<Definizione_Tabella_CU>& Definizioni_Tabelle_CU() {
  static const QList<Definizione_Tabella_CU> tabelle{
      {Tabella_Parametri,
       {QStringLiteral("fi_par_prg integer NOT NULL"), QStringLiteral("fs_par_cod_ente varchar(10) NOT NULL"),
        QStringLiteral("fs_par_cod_uff_resp varchar(10) NOT NULL"),
        QStringLiteral("fs_par_cod_uff_serv varchar(10) NOT NULL"),
        QStringLiteral("fs_par_path_matr varchar(250) NOT NULL"),
        QStringLiteral("fs_par_path_dest varchar(250) NOT NULL"),
        QStringLiteral("fs_par_nome_file_matr varchar(250) NOT NULL"),
        QStringLiteral("fs_par_flg_vari varchar(250) NULL")},
       {QStringLiteral("fi_par_prg")}},
      {Tabella_Capitoli,
       {QStringLiteral("fs_fi_tes_anno varchar(4) NOT NULL"), QStringLiteral("fs_fi_tes_capitolo varchar(5) NOT NULL"),
        QStringLiteral("fs_fi_tes_sottoconto varchar(2) NOT NULL"),
        QStringLiteral("fs_fi_tes_des_cap varchar(256) NULL"),
        QStringLiteral("fdc_fi_tes_val_stanziato varchar(13) NULL"),
        QStringLiteral("fdc_fi_tes_val_richiesto varchar(13) NULL"),
        QStringLiteral("fdc_fi_tes_val_autorizzato varchar(13) NULL"), QStringLiteral("fs_fi_tes_flg1 varchar(1) NULL"),
        QStringLiteral("fs_fi_tes_flg2 varchar(1) NULL")},
       {QStringLiteral("fs_fi_tes_anno"), QStringLiteral("fs_fi_tes_capitolo"), QStringLiteral("fs_fi_tes_sottoconto")}},
      {Tabella_Finanziamenti,
       {QStringLiteral("fs_fi_rig_anno varchar(4) NOT NULL"), QStringLiteral("fs_fi_rig_capitolo varchar(5) NOT NULL"),
        QStringLiteral("fs_fi_rig_sottoconto varchar(2) NOT NULL"), QStringLiteral("fi_fi_rig_riga integer NOT NULL"),
        QStringLiteral("fs_fi_rig_desc varchar(256) NULL"), QStringLiteral("fdc_fi_rig_importo varchar(13) NOT NULL"),
        QStringLiteral("fs_fi_rig_flg1 varchar(1) NULL"), QStringLiteral("fs_fi_rig_flg2 varchar(1) NULL")},
       {QStringLiteral("fs_fi_rig_anno"), QStringLiteral("fs_fi_rig_capitolo"), QStringLiteral("fs_fi_rig_sottoconto"),
        QStringLiteral("fi_fi_rig_riga")}},
      {Tabella_Testate, conAggiunte(conAggiunte(colonneTestata(), aggiunteTestata1()), aggiunteTestata2()),
       {QStringLiteral("prg_movimento")}},
      {Tabella_Righe, conAggiunte(colonneRighe(), aggiunteRighe()),
       {QStringLiteral("prg_movimento"), QStringLiteral("prg_riga")}}};
  return tabelle;
}

// `esito` starts at 0 and is only ever raised to 1, so a later success does not hide an earlier
// failure. No standard exception from a table or an upgrade leaves this procedure.
void Crea_Tabelle_Cedolino_Unico_Brondal(platform::Ambiente& ambiente, short& esito) {
  static const QString nomeSub = QStringLiteral("Crea_Tabelle_Cedolino_Unico_Brondal");
  esito = 0;
  platform::db::Connessione& db = ambiente.connessione();
  const auto segnala = [&](const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    esito = 1;
  };
  for (const Definizione_Tabella_CU& t : Definizioni_Tabelle_CU()) {
    // The try block sits inside the loop so that one table's failure does not stop the next.
    try {
      const auto struttura = platform::db::strutturaTabella(db, t.nome);
      // Three cases: a table with a key is skipped, one without a key gets only the key, and a
      // missing one is created and then given its key.
      if (struttura && !struttura->chiavePrimaria.isEmpty()) continue;
      platform::db::TransactionScope scope(db);
      if (!struttura) db.execute(creaTabella(t));
      db.execute(aggiungiChiave(t));
      scope.commit();
    } catch (const std::exception& e) {
      segnala(e);
    }
  }
  // These follow the creation because they need the tables to exist. A table just made already has
  // the added columns, so they find nothing to do on it.
  const std::pair<void (*)(platform::Ambiente&), const char*> aggiornamenti[] = {
      {&Aggiunge_Colonne_Testata_1, "Aggiunge_Colonne_Testata_1"},
      {&Aggiunge_Colonne_Testata_2, "Aggiunge_Colonne_Testata_2"},
      {&Aggiunge_Colonne_Righe, "Aggiunge_Colonne_Righe"}};
  for (const auto& [aggiorna, nome] : aggiornamenti) {
    try {
      aggiorna(ambiente);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QString::fromLatin1(nome), e);
      esito = 1;
    }
  }
}

void Aggiunge_Colonne_Testata_1(platform::Ambiente& ambiente) {
  aggiungeColonneMancanti(ambiente, Tabella_Testate, aggiunteTestata1());
}

void Aggiunge_Colonne_Testata_2(platform::Ambiente& ambiente) {
  aggiungeColonneMancanti(ambiente, Tabella_Testate, aggiunteTestata2());
}

void Aggiunge_Colonne_Righe(platform::Ambiente& ambiente) {
  aggiungeColonneMancanti(ambiente, Tabella_Righe, aggiunteRighe());
}

}  // namespace payroll::cedolino_unico
