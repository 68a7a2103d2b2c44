#pragma once

// "Duplica", "Genera" and "Rimuovi" of the inventory window: copying an inventory into another
// school or inventory, building a new inventory with new numbers from an old one, removing one.

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
}

namespace inventory::manutenzione {

// What the window hands the jobs: its selections, read once when the job starts.
struct Selezioni_Copia {
  bool genera = false;                 // "Genera"; else "Duplica"
  std::array<QString, 2> scuole;       // origin, destination (four characters)
  std::array<QString, 2> testiScuole;  // the texts shown in the two school lists
  std::array<QString, 2> inventari;    // "01" to "10"
  long daN = 0, adN = 0;               // the number range; both 0: every number
  QString categoria;                   // the chosen entry of the categories; empty: every category
  QString dataStampa = QStringLiteral("00/00/0000");  // "Genera": the new load date
  bool daRiv = false;                                 // "Genera" from the last revaluation
  bool scaricaBeni = false;                           // unload the items of origin
  // The value filter, set when a sign is typed: true when the item passes. `Dt_Rif` is the load
  // date of the item of origin ("dd/mm/yyyy").
  std::function<bool(long numero, QString& Dt_Rif, double importo, const QVariant& iva)> filtroValore;
  // Shows the item in progress.
  std::function<void(const QString&)> pannello;
  QString titolo;  // the window's caption, the title of its messages
  // The destination's counter, read at the beginning of every chunk of the run and written back
  // before its commit, inside the chunk's transaction, so that another workstation never takes the
  // same numbers. Unset: the caller keeps the counter.
  std::function<long()> leggiContatore;
  std::function<void(long)> scriviContatore;
  // Each item of origin that an error left out (reported on its own), or that "Duplica" left out
  // because its numbers are already given in the destination, by its number.
  std::function<void(long numero)> nonTrattato;
  // "Genera" into a destination that already holds `beni` items (an earlier run's, perhaps one
  // stopped or killed half-way): asked before anything is written; false leaves the run undone.
  std::function<bool(int beni)> destinazioneConBeni;
};

// What the person is asked when "Genera" finds `beni` items in the destination.
QString Testo_Destinazione_Con_Beni(int beni);

// "Duplica" (`genera` false) and "Genera". `Ultimo`: "Genera" in, the destination's counter, out the
// last number given (the whole range of an item of several); "Duplica" out, the highest number
// copied (the last of an item's range). `PrRiga` the items stored, also when the run ends early: the
// person's "Interrompi" ends it after the item under way, and a lock given up (DatabaseInUse, which
// passes on to the caller) undoes the open chunk alone. Each item is written whole or not at all:
// one that fails is reported naming "Duplica_Genera_Inventario", rolled back and not counted, and the run
// goes on. The items are stored in chunks of one transaction each (see platform::db::ChunkedTransaction):
// "Genera" reads the counter at each chunk's beginning and gives numbers above it, and both write it
// back before each commit ("Duplica" only raises it, once something was copied).
void Duplica_Genera_Inventario(platform::Ambiente& ambiente, const Selezioni_Copia& s, long& Ultimo,
                               int& PrRiga);

// "Rimuovi": deletes every row of inventory `inventario` of `scuola` in one statement; `PrRiga` 1
// when it ran, else 0 (the error shown naming "Rimuovi_Inventario").
void Rimuovi_Inventario(platform::Ambiente& ambiente, const QString& scuola, const QString& inventario,
                        int& PrRiga);

// The end of "Genera" when the next number would pass 2147483647.
QString Testo_Numeri_Esauriti();

}  // namespace inventory::manutenzione
