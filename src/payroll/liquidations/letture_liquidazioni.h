#pragma once

#include <QString>
#include <QVariant>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace payroll::liquidations {

class QVSTEXLI;

// The key of the pay summary a recordset of tb_sti_rst_mas stands on, as its rows' reads bind it.
struct Chiave_Riepilogo {
  QVariant dipendente;
  QVariant anno;
  QVariant mese;
  QVariant scuola;
  QVariant struttura;
};
Chiave_Riepilogo Chiave_Del_Riepilogo(const platform::db::Recordset& Gen);

// The one-row lookups of the liquidation window: each reads one row of a code table by its key and
// gives one column as text. A key without a row shows the procedure's error message (but for the pay
// structure, which is then empty without a word); `descr` then keeps what it held, except for the
// employee, whose text is emptied first. Inside a run the rows found are kept until its end.
//
// Employee: 0 "surname name" (both trimmed), 1 the tax code (trimmed), 2 the staff kind
// fs_dip_doc_ata, 3 the outside-staff flag fs_dip_estr_amm, 4 the fiscal municipality (Null gives
// "" without a word); any other kind "".
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& id, QString& descr, int tipo);
void Leggi_Id_Gruppo_Liq(platform::Ambiente& ambiente, const QString& id, QString& descr);
// "code-description".
void Leggi_Id_Tipo_Nomina(platform::Ambiente& ambiente, const QString& id, QString& descr);
void Leggi_Id_Qual_Retrib(platform::Ambiente& ambiente, const QString& id, QString& descr);
void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& id, QString& descr);
void Leggi_Id_Voce_Retrib(platform::Ambiente& ambiente, const QString& id, QString& descr);
// Kind 0 the description, any other the percentage.
void Leggi_Id_Assenza(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descr);
void Leggi_Id_Livello(platform::Ambiente& ambiente, const QString& id, QString& descr);
// Kind 0 the description, any other the liquidation type fs_liq_tip_liq.
void Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descr);

// The slot, from 1, of the region ("code-name") and of the municipality ("code-name") of the fiscal
// municipality of the current summary's employee in the window's F24 break-down, a new one taking
// the next slot; 0 when the employee has none, or when the municipality is not in tb_usr_comuni_Sidi
// (which is told, naming the code and the employee).
void Cerca_Id_Regione(QVSTEXLI& finestra, int& posizione);
void Cerca_Id_comune(QVSTEXLI& finestra, int& posizione);

}  // namespace payroll::liquidations
