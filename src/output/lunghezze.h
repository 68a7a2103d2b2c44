#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace platform {
class Ambiente;
}

namespace output {

// A Stringa_Lunghezze holds the print width of each field code of a data area: two decimal
// digits per code, in code order (code c at characters 2c+1 and 2c+2), so widths run 0 to 99.

// The widths by field code of the five data areas of a form, parsed from its five width strings
// (element k of Lunghezze_Campi_Aree into Lunghezze_Area_(k+1)); each form's Array_Stampa holds
// them beside the strings.
struct Lunghezze_Aree {
  std::array<int, 40> Lunghezze_Area_1{};
  std::array<int, 40> Lunghezze_Area_2{};
  std::array<int, 51> Lunghezze_Area_3{};
  std::array<int, 40> Lunghezze_Area_4{};
  std::array<int, 40> Lunghezze_Area_5{};

  // Area 0 to 4.
  std::span<int> area(int k);
};

// "LUNGHEZZA CAMPI SU STAMPE " + the area word ("DIPENDENTI", "ALUNNI", "RETRIBUZIONI", ...).
QString Sezione_Lunghezze(const QString& parolaArea);

// The keys of the five areas, in area order, of the forms that keep five width strings.
QStringList Chiavi_Lunghezze_Dipendenti();
QStringList Chiavi_Lunghezze_Alunni();
QStringList Chiavi_Lunghezze_Retribuzioni();

// Parses a width string into `larghezze`, entry c from the pair of code c: the number its
// characters begin with (blanks skipped), 0 when they begin with none. Entries without a pair
// become 0; pairs beyond the array are not read.
void Leggi_Stringa_Lunghezze(const QString& stringa, std::span<int> larghezze);
// The width string of the first `codici` entries, two digits each ("05", "10"). Throws
// platform::Errore 6 for a width outside 0 to 99, which two digits cannot hold.
QString Stringa_Lunghezze(std::span<const int> larghezze, int codici);

// Parses each of the five width strings into its area's widths.
void Carica_Lunghezze_Aree(const std::array<QString, 5>& Lunghezze_Campi_Aree, Lunghezze_Aree& lunghezze);

// Empties Lunghezze_Campi_Aree and reads into it the width strings of `chiavi` (at most five, in
// area order) from `sezione`; a key that is missing gives "".
void Leggi_Lunghezze_Campi(const QString& fileIni, const QString& sezione, const QStringList& chiavi,
                           std::array<QString, 5>& Lunghezze_Campi_Aree);
// Writes each width string that is not empty under its key; false (already reported) when a
// write failed.
bool Scrive_Lunghezze_Campi(platform::Ambiente& ambiente, const QString& fileIni, const QString& sezione,
                            const QStringList& chiavi, const std::array<QString, 5>& Lunghezze_Campi_Aree);

}  // namespace output
