#pragma once

// The exchange file set of the students, their tutors and their curricula: the files, the
// separator, and the layout of each record file with the checks that a line must pass before the
// import may begin.

#include "exchange/lettore_righe.h"

#include <QChar>
#include <QList>
#include <QString>

namespace exchange::students {

// The separator of every file of the set.
inline constexpr QChar Br = QLatin1Char('|');

// The files of the set by their index.
inline constexpr int File_Alunni = 1;    // "Ana_Alu.txt", one line per student
inline constexpr int File_Tutori = 2;    // "Ana_Gen.txt", one line per tutor of a student
inline constexpr int File_Curricoli = 3; // "Cur_Alu.txt", one line per school year of a student
inline constexpr int File_Testata = 4;   // "Testata.txt", the header line
QString Nome_File_Scambio(int indice);

enum class Tipo_Campo {
  Libero,          // not stored, or checked by the import itself
  Testo,           // at most `larghezza` characters
  Data,            // "dd/mm/yyyy" or empty
  Numero,          // digits or empty
  Codice_Fiscale,  // not empty, at most `larghezza` characters
  Legame,          // the link data of a tutor: a kinship digit, then three flags
};

struct Campo_Tracciato {
  int posizione;
  const char* tabella;  // where the value goes (or, for a place, the table it may be created in)
  const char* colonna;
  Tipo_Campo tipo;
  int larghezza;
};

struct Tracciato {
  int file;   // its index in the set
  int campi;  // fields of a whole line
  int primo;  // the number of the first field (1 or 0)
  QList<Campo_Tracciato> posizioni;
};

const Tracciato& Tracciato_Alunni();
const Tracciato& Tracciato_Tutori();
const Tracciato& Tracciato_Curricoli();

// Checks the current line of `lettore` against the layout: throws Rifiuto_Riga naming the file,
// the line and the field.
void Verifica_Riga(const Lettore_Righe& lettore, const Tracciato& tracciato);

}  // namespace exchange::students
