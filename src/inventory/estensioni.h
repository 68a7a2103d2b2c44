#pragma once

#include <QString>

#include <functional>

namespace prints::inventory {
class QVMASTIN;
}  // namespace prints::inventory

namespace inventory {

// The jobs of the inventory window, in the order of its option buttons.
enum class Lavoro_Inventario { Stampa = 0, Duplica, Rimuovi, Genera, Importa, Esporta };

// What the check of the revaluation table finds before a "Genera" from the revaluation.
enum class Stato_Rivalutazioni {
  Mancante,   // the table does not exist on the database
  Vuota,      // it exists and holds no row
  Con_Righe,  // it holds rows: the job can go on
  Errore,     // reading it failed otherwise; the check has already shown the error
};

// The maintenance jobs that run inside the inventory window, given to it when it is made. They work
// on the window's state (the codes of origin and destination, the selections, `PrRiga`) and open no
// transaction of their own: the window's driver holds the one that a job and its counter share.
// The option of a job whose hook is missing stays disabled.
struct Estensioni_QVMASTIN {
  // "Duplica" and "Genera": `Ultimo` in, the counter of the destination ("Genera"); out, the last
  // number given ("Genera") or the highest number copied ("Duplica", 0 when nothing was copied).
  std::function<void(prints::inventory::QVMASTIN&, long& Ultimo)> Duplica_Genera_Inventario;
  // "Rimuovi": deletes the items of the inventory of origin; `PrRiga` 1 when it succeeded, else 0.
  std::function<void(prints::inventory::QVMASTIN&)> Rimuovi_Inventario;
  // "Importa": reads `File` into the inventory of origin; `Ultimo` out, the highest number written.
  std::function<void(prints::inventory::QVMASTIN&, const QString& File, long& Ultimo)> Importa_Inventario;
  // "Esporta": writes the items of the inventory of origin into `File`.
  std::function<void(prints::inventory::QVMASTIN&, const QString& File)> Esporta_Inventario;
  // Before "Importa" and "Esporta": `Fine` 1 when the job must not go on (the user was told why).
  std::function<void(prints::inventory::QVMASTIN&, const QString& File, int& Fine)> Verifica_Esistenza_file;
  // The inventory number counter: `Modo` 0 reads it into `Numero`, any other writes `Numero`.
  std::function<void(prints::inventory::QVMASTIN&, int Modo, const QString& Scuola, const QString& Id,
                     long& Numero)>
      R_W_Contatore;
  // Before a "Genera" from the revaluation.
  std::function<Stato_Rivalutazioni(prints::inventory::QVMASTIN&)> Verifica_Tb_mag_riv_brondal;
};

// True when the window can offer `lavoro`: the print always, a maintenance job when every hook it
// calls is filled.
bool Lavoro_Disponibile(const Estensioni_QVMASTIN& estensioni, Lavoro_Inventario lavoro);

}  // namespace inventory
