#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// The five tables the central-payroll features keep in the host database.
inline const QString Tabella_Parametri = QStringLiteral("tb_sti_cu_par_brondal");
inline const QString Tabella_Capitoli = QStringLiteral("tb_sti_cu_fi_tes_brondal");
inline const QString Tabella_Finanziamenti = QStringLiteral("tb_sti_cu_fi_rig_brondal");
inline const QString Tabella_Testate = QStringLiteral("tb_sti_cu_tes_brondal");
inline const QString Tabella_Righe = QStringLiteral("tb_sti_cu_rig_brondal");

// One table as it is made: its name, the column definitions in their order and its primary key.
struct Definizione_Tabella_CU {
  QString nome;
  QStringList colonne;  // "name type [NOT] NULL"
  QStringList chiave;
};
// The five, in the order they are made, each with the columns of the current layout.
const QList<Definizione_Tabella_CU>& Definizioni_Tabelle_CU();

// Makes every one of the five tables that is missing, each with its primary key, in a transaction
// of its own, so that a first run cut short is completed by the next; gives its key to one that
// exists without it; then brings the header and row tables up to the current columns. Nothing runs
// against a table that is already complete. `esito`: 0, or 1 when an error was reported (each one
// with the procedure's message; the others still run).
void Crea_Tabelle_Cedolino_Unico_Brondal(platform::Ambiente& ambiente, short& esito);

// The column upgrades of an older installation: each adds, in its order, only the columns its table
// lacks, all or none. They trap nothing: a failure reaches the caller.
void Aggiunge_Colonne_Testata_1(platform::Ambiente& ambiente);
void Aggiunge_Colonne_Testata_2(platform::Ambiente& ambiente);
void Aggiunge_Colonne_Righe(platform::Ambiente& ambiente);

}  // namespace payroll::cedolino_unico
