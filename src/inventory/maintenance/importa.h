#pragma once

// "Importa": the items of a file loaded into an inventory, in three stages. The whole file is read
// and checked first (a bad line refuses it before any question and any write); then each line is
// decided (items in stock passed over, the person asked when the import is piloted) with nothing
// written; then every accepted line is written, with its article and location, in one transaction
// that also raises the inventory's counter. The whole job is long work: each stage tells how far it
// is, and the person may stop it at any point, which leaves nothing written. The layouts:
//   "0": 19 fields each followed by "|";
//   "1": 4 fields separated by TAB (number, how acquired, description, amount);
//   "2": the exchange file that "Esporta" writes;
//   "3": fixed columns;
//   "4": the 24 fields of the exchange file separated by ";".

#include "platform/text/textfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
}

namespace inventory::manutenzione {

// The 30 text slots of one line, numbered 1 to 30 (element 0 unused).
using Campi_Import = std::array<QString, 31>;

// One line of the file as read, or the reason it is refused.
struct Riga_Import {
  Campi_Import campi;
  // Set when the line is refused: the layout's field number and the reason.
  int campoErrato = 0;
  QString motivo;
};

bool Tracciato_Previsto(const QString& tracciato);
QString Testo_Tracciato_Non_Previsto(const QString& tracciato);
QString Testo_Articolo_3905_Mancante(const QString& scuola);

// Reads one line into its slots and checks it.
Riga_Import Leggi_Riga_Import(const QString& tracciato, const QString& riga);

// The lines of a file's bytes: Windows-1252, ended by CR LF or LF, a last empty line ignored.
platform::text::TextLines Righe_Import(QByteArray dati);

// What "Importa" reads from the window.
struct Selezioni_Importa {
  QString scuola, inventario;
  QString tracciato;   // the layout code as typed
  QString testoScuola; // the text of the school in the school list
  bool pilota = false;
  QString titolo;      // the window's caption
  std::function<void(const QString&)> pannello;
};

// The job. `file` as typed (mapped to the disk). `Ultimo` out: the highest number written (0 when
// nothing was). `PrRiga` the items written. Gives false when the layout code is refused (the caller
// puts the focus on it).
bool Importa_Inventario(platform::Ambiente& ambiente, const Selezioni_Importa& s, const QString& file, long& Ultimo,
                        int& PrRiga);

}  // namespace inventory::manutenzione
