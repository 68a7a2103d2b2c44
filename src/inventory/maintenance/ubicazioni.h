#pragma once

// The storage locations of a school (tb_mag_rep), looked up by id or by description and created when
// the school lacks them, with ids from the school's counter "tb_mag_rep".

#include <QString>

#include <array>

namespace platform::db {
class Connessione;
}

namespace inventory::manutenzione {

// A school as the inventory window shows it: its code, and the text of its entry in the school list
// ("0001 - " type " - " name " - " code), whose part from the eighth character names the place of
// the locations created there.
struct Scuola_Lavoro {
  QString codice;
  QString testo;
};

// A location's columns carried from a lookup of kind 2 or 3 to a creation of kind 2: type,
// description, place, room, floor, notes and the host's reference number, as texts. An empty
// element leaves its column to the table's default.
struct Consegna_Ubicazione {
  std::array<QString, 7> elementi;
};

// The text of a location in a print or an export: the id on three digits (the last three when
// longer), "-" and the description ("007-AULA 3").
QString Testo_Ubicazione(int id, const QString& descrizione);

// Looks a location of `scuola` up:
//   0: by description `Descr`, giving its id; missing: created with a new id from the counter;
//   1: by id, giving in `Descr` its text (Testo_Ubicazione); missing: created with that id;
//   2: by id, filling the hand-over and giving its description; missing: created with that id
//      from the hand-over;
//   3: by description, giving its id, filling the hand-over; missing: created like kind 0.
// With `crea` false a missing location is left missing and `id`, `Descr` keep what was passed.
// Gives true when the location was found or created. Throws the database's errors (a taken id of
// kind 1 or 2 gives the duplicate-key error).
bool Leggi_Id_Rep_Ubicazioni(platform::db::Connessione& connessione, int Tp, const Scuola_Lavoro& scuola, int& id,
                             QString& Descr, Consegna_Ubicazione& consegna, bool crea = true);

// Creates the missing location of a lookup: kinds 0 and 3 take the counter + 1 (passing over the
// ids the school already uses, up to its highest + 1), kinds 1 and 2 the id given, raising the
// counter to it. Kinds 0 and 1: type "4", the description, the school's place, floor "Ubicazione";
// kind 3 the place "INVENTARIO"; kind 2 the hand-over, which it empties. One transaction.
void Crea_Ubicazione(platform::db::Connessione& connessione, int Tp, const Scuola_Lavoro& scuola, int& id,
                     const QString& Descr, Consegna_Ubicazione& consegna);

}  // namespace inventory::manutenzione
