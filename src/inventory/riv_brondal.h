#pragma once

// The suite's own table of revaluation results, tb_mag_riv_brondal: one row per inventory item and
// revaluation date, kept beside the host's inventory tables. The revaluation stores and reads it;
// the inventory window checks it and generates a new inventory from it.

#include "inventory/estensioni.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace platform {
class Ambiente;
}  // namespace platform

namespace platform::db {
class Connessione;
class Recordset;
}  // namespace platform::db

namespace inventory {

inline const QString Tabella_Rivalutazioni = QStringLiteral("tb_mag_riv_brondal");

// The widths of the two result columns that the writer fits.
inline constexpr int Larghezza_Perc_Riv = 5;
inline constexpr int Larghezza_Nota_Riv = 256;

// The five key values of a row, in the forms the table keeps: dates as "yyyymmdd", the inventory
// number as the text of a whole number.
struct Chiave_Riv_Brondal {
  QString Cod_Scu;      // fs_riv_sc
  QString Cod_Inv;      // fs_riv_inv_ori
  QString Dt_Acq;       // fs_riv_data_acq
  QString Num_Inv_Ori;  // fn_riv_num_inv_ori
  QString Dt_Riv;       // fs_riv_data_riv
};

// Makes sure the table and its primary key exist. An existing table stays as it is (a table that
// lacks the key gets it); any failure other than "already exists" is shown, and after a failed
// creation the key is not attempted.
void Crea_Tabella_Tb_mag_riv_brondal(platform::Ambiente& ambiente);

// The key query: every column of the row with the given key, on an updatable recordset (one row or
// none). Throws platform::Errore when the table cannot be read.
platform::db::Recordset Apri_Riv_Brondal(platform::db::Connessione& connessione, const Chiave_Riv_Brondal& chiave);

// Stores one item's result. A row with the key is updated (the result columns; the note gets one
// trailing blank; the key and the two columns of a generated inventory stay), unless its source
// inventory code is empty; else a row is inserted, with 0 and "" in the last two columns.
// `Val_Att`, `Val_Riv` and `Perc_Riv` are numbers (written with the suite's number-to-text
// conversion, "1234,5") or texts (written without their surrounding blanks). The factor is rounded to
// as many decimals as fit in its five characters and the note is cut at 256 characters.
// `Salta`: 0 after an update, 1 after an insert. Failures while updating are shown and the later
// steps still run; a failed insert is thrown to the caller. Returns true when it had to fit a value.
bool Agg_Rec_Rivalutazione(platform::Ambiente& ambiente, int& Salta, const QString& Cod_Scu,
                           const QString& Cod_Inv, const QString& Dt_Acq, const QString& Num_Inv_Ori,
                           const QString& Dt_Riv, const QVariant& Val_Att, const QVariant& Val_Riv,
                           const QString& N_anni, const QString& Tp_Riv, const QVariant& Perc_Riv,
                           const QString& Nota);

// Reads the method letter of one item's row. `Salta` 1 and `Stringa` empty when there is no row;
// when the table cannot be read each failing step is shown and `Salta` stays 0 with `Stringa` empty.
void Leggi_Id_Riv_Brondal(platform::Ambiente& ambiente, int& Salta, const QString& Cod_Scu,
                          const QString& Cod_Inv, const QString& Dt_Acq, const QString& Num_Inv_Ori,
                          const QString& Dt_Riv, QString& Stringa);

// Deletes every row of one school and source inventory, at any date; gives the rows deleted.
// Throws platform::Errore on failure.
int Azzera_Rivalutazioni(platform::db::Connessione& connessione, const QString& Cod_Scu, const QString& Cod_Inv);

// An amount or factor as stored: "," or "." as the decimal mark (rows written under other regional
// settings), no grouping, blanks around it ignored. Nothing for a text that is not a number.
std::optional<double> Numero_Riv_Brondal(const QString& testo);

// The text the writer stores for a factor: the number-to-text conversion, rounded to as many
// decimals as fit in `larghezza` characters when it is longer. `adattato` tells whether it rounded.
QString Testo_Fattore(double fattore, int larghezza, bool& adattato);

// Whether the revaluation table can serve a "Genera": missing, empty or with rows. Any other failure
// is shown with the standard message naming "Verifica_Tb_mag_riv_brondal" and gives Errore.
inventory::Stato_Rivalutazioni Verifica_Tb_mag_riv_brondal(platform::Ambiente& ambiente);

}  // namespace inventory
