#pragma once

// The inventory exchange file and the jobs "Esporta" and the file checks before "Esporta" and
// "Importa". One item a line: 24 fields of fixed width, each followed by "|", 471 characters and
// CR LF, Windows-1252, no header.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace platform {
class Ambiente;
class Host;
}

namespace inventory::manutenzione {

inline constexpr int Campi_Scambio = 24;
inline constexpr int Lunghezza_Riga_Scambio = 471;
// The widths of the 24 fields.
inline constexpr std::array<int, Campi_Scambio> Larghezze_Scambio = {10, 2, 100, 1, 5, 10, 6, 4, 0, 10, 10, 100,
                                                                     8,  1, 10,  100, 2, 0, 10, 10, 10, 4, 4, 30};

// The line of the 24 values: each cut or padded to its width and followed by "|". Every "|", CR and
// LF inside a value is replaced first; `sostituiti` grows by the values changed, `troncati` by the
// values cut.
QString Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati);
// The same line made in `riga`, in the room it already has.
void Riga_Scambio(const std::array<QString, Campi_Scambio>& valori, int& sostituiti, int& troncati,
                  QString& riga);

// An amount as the file holds it: rounded to two decimals, "." as the decimal mark, no grouping,
// no trailing zeros ("1234.5", "1000"); empty for Null.
QString Importo_Scambio(const QVariant& valore);

// The per-item question of the export and the import: 0 Yes, 1 No, 2 Cancel.
// `esporta` chooses the verb ("Esporti" or "Importi").
int Chiede_Conferma_Bene(platform::Host& host, bool esporta, const QString& testo);

// What "Esporta" reads from the window.
struct Selezioni_Esporta {
  QString scuola, inventario;
  bool pilota = false;
  QString titolo;  // the window's caption
  std::function<void(const QString&)> pannello;
};

// "Esporta": writes the items in stock of the inventory into `file` (the name as typed, mapped to
// the disk), whole or not at all: the lines go to "<file>.tmp", which then takes the place of the
// file. A write that fails on the disk offers "Riprova"/"Annulla"; "Annulla" leaves an earlier
// file as it was and `PrRiga` 0. A value cut to its width is told after the job's end message
// (`avviso`). `PrRiga` the lines written.
void Esporta_Inventario(platform::Ambiente& ambiente, const Selezioni_Esporta& s, const QString& file, int& PrRiga,
                        QString& avviso);

// The warning for values cut to the width of the layout.
QString Testo_Valori_Troncati(int beni, long primo);

// The check before "Esporta" (`esporta`) or "Importa": `Fine` 1 when the job must not run, the
// person told why. The export asks before an existing file is replaced; the import refuses a
// missing or empty file; both refuse a folder that does not exist. No file is created here.
void Verifica_Esistenza_file(platform::Ambiente& ambiente, bool esporta, const QString& file,
                             const QString& titolo, int& Fine);

// The file of a name as typed ("C:\VOVED\Documenti\Inv_01.TXT") on this system.
QString File_Nativo(platform::Ambiente& ambiente, const QString& file);

}  // namespace inventory::manutenzione
