#pragma once

// The header of a file set and the look at the exchange folder before a run.

#include <QString>

#include <array>

namespace exchange::students {

// The four fields of Testata.txt: the school year (its first calendar year), the order of the
// exporting school, the school entry and the class entry of the exporting window.
struct Testata {
  QString anno;
  QString ordine;
  QString scuola;
  QString classe;
};

// The header line (each value cleaned as every exported value is; `sostituiti` counts them).
QString Riga_Testata(const Testata& testata, int& sostituiti);
// The fields of the first line of the header file `percorso` (native); a field the line lacks stays
// empty, further lines are not read. Throws platform::Errore when the file cannot be read.
Testata Leggi_Testata(const QString& percorso);
// The heading of the run log: "* Da " + school + " - As." + year + "/" + (year + 1) + " Cl." + class.
QString Intestazione_Log(const Testata& testata);

// The files of the set found in a folder, without regard to letter case.
struct Cartella_Scambio {
  // Index 1 to 4 (Nome_File_Scambio): the native path of the file found, empty when none.
  std::array<QString, 5> percorso;
  // Missing, or empty (no byte, or a first line that is empty and the only one).
  std::array<bool, 5> mancante{};
  // True when the folder holds any file whose name ends in ".txt", whatever the case.
  bool fileTxt = false;
  bool qualcuno() const;
};
Cartella_Scambio Esamina_Cartella(const QString& cartella);

}  // namespace exchange::students
