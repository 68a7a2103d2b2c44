#pragma once

// The counters of the inventory in tb_mag_seq: one row per school and counter id, holding the last
// number given out. "tb_mag_inv_NN" numbers the items of inventory NN, "tb_mag_art" the articles,
// "tb_mag_rep" the storage locations.

#include <QString>
#include <QVariant>

namespace platform::db {
class Connessione;
}

namespace inventory::manutenzione {

inline const QString Contatore_Articoli = QStringLiteral("tb_mag_art");
// "tb_mag_inv_" and the two digits of the inventory.
QString Contatore_Inventario(const QString& inventario);

// The description a counter row is created with: "Inventario " and the last two characters for an
// id that begins with "tb_mag_inv", "Articoli" for any other.
QString Descrizione_Contatore(const QString& id);

// The number a stored counter holds: the whole number its text begins with (" 12" is 12), 0 for an
// empty text or Null. Throws platform::Errore 6 when it does not fit in 32 bits.
long Numero_Contatore(const QVariant& valore);

// `Tp` 0 reads counter `Id_In` of school `Id_Sc` into `Ultimo`; any other `Tp` stores `Ultimo` as
// plain digits. A missing row is created holding `Ultimo` as passed (user "Administrator"), in
// both modes. Throws the database's errors.
void R_W_Contatore(platform::db::Connessione& connessione, int Tp, const QString& Id_Sc, const QString& Id_In,
                   long& Ultimo);

// Writes the row of a counter that was missing, holding `numero`.
void Crea_Contatore(platform::db::Connessione& connessione, const QString& scuola, const QString& id, long numero);

// Raises the counter to `numero` when it holds less (creating it with `numero` when missing); a
// counter is never lowered here.
void Alza_Contatore(platform::db::Connessione& connessione, const QString& scuola, const QString& id, long numero);

}  // namespace inventory::manutenzione
