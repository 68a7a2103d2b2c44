#pragma once

#include "output/lunghezze.h"
#include "platform/db/connessione.h"
#include "prints/students/campi_liberi.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

namespace prints::students {

// What the field-value readers of a student work on: the environment (connection and host), the
// recordsets whose current rows are the student (Alu), his school situation (Sit), enrolment (Isc),
// family member (Tut), family rows (Fam) and free fields (Cag), his family-member table and the
// labels of the free fields, and the few choices of the window that change a value. The student
// window gives one over its own state (QVALSTAL::contesto()); the school documents build their own.
struct Contesto_Alunno {
  platform::Ambiente& ambiente;
  platform::db::Recordset& Alu;
  platform::db::Recordset& Sit;
  platform::db::Recordset& Isc;
  platform::db::Recordset& Tut;
  platform::db::Recordset& Fam;
  platform::db::Recordset& Cag;
  // Slot 0 father, 1 mother, 2 tutor, 3 to 10 the others: the member's id (8 characters) and the
  // kinship digit, empty for no member.
  std::array<QString, 11>& Familiari_Alunno;
  const Etichette_Campi_Liberi& Etichette;
  // "D" for the school documents; anything else is a parametric print.
  QString Modo_Esecuzione;
  // The field separator of the print line.
  QString Br = QStringLiteral("|");
  // The text of the school-year box (Anno_Sc1), the first calendar year.
  QString Anno_Scolastico;
  // "Stampa i voti in lettere".
  bool Voti_in_Lettere = false;
  // The progressive number of the student in the run.
  int PrRiga = 0;

  bool documenti() const { return Modo_Esecuzione == QLatin1String("D"); }
};

// The number a text reads as, as QString::toDouble reads it (`ok` false when it is none); a plain
// short number, as a year, a credit or a flag is stored, is read from its digits
// (output::Valore_Numero).
double Valore_Testo(const QString& testo, bool* ok);

// The codes of a code list ("0512030"): each two-character pair read as its number, in list order;
// a pair that is not a number, and a trailing odd character, are passed over.
std::vector<int> Codici_Campo_Alunni(const QString& lista);

// The print width of code `codice` of area `area` (0 to 4): the area's width of that code, except
// that personal-data code 30 takes the width of code 02 and family codes 24 to 47 that of code - 24.
// 0 for a code the area's widths do not hold.
int Larghezza_Campo_Alunni(const output::Lunghezze_Aree& lunghezze, int area, int codice);

// A field of the school documents (three-digit document code) as the area, field code and family
// slot of the student print; none for a code outside the student ranges (100 to 389).
struct Campo_Documento_Alunni {
  int area = 0;
  int codice = 0;
  int membro = 0;  // the family slot of area 1; 0 elsewhere
};
std::optional<Campo_Documento_Alunni> Campo_Da_Codice_Documento(int codiceDocumento);

// ---- What the readers share --------------------------------------------------------------------

// A column of the current row as the readers take it: its text (a date as "dd/mm/yyyy", a number as
// the one value-to-text conversion gives it); a column without a value is error 94, as when a null
// is taken as text. 3021 without a current row.
QString Testo_Campo(const platform::db::Recordset& rs, const QString& colonna);
// The same, the column named by a plain (ASCII) name.
QString Testo_Campo(const platform::db::Recordset& rs, const char* colonna);
// The same for a date column; a text that is no date is error 13.
QString Data_Campo(const platform::db::Recordset& rs, const QString& colonna);
// As Testo_Campo and Data_Campo, but nothing for a column without a value: most fields of most people
// are empty, and the readers pass over those without a word.
std::optional<QString> Testo_Campo_Se(const platform::db::Recordset& rs, const char* colonna);
std::optional<QString> Data_Campo_Se(const platform::db::Recordset& rs, const QString& colonna);
std::optional<QString> Data_Campo_Se(const platform::db::Recordset& rs, const char* colonna);
// Whether the column, named by a plain name, has no value in the current row (3265 for an unknown
// column, 3021 without a current row, as a read by name).
bool Campo_Nullo(const platform::db::Recordset& rs, const char* colonna);
// The column, named by a plain name, of the current row as Recordset::value and Recordset::text
// give it, with their errors: its place is found once for the rows of a read, not by its name on
// every row, since the readers ask the same few fields of every student.
const QVariant& Valore_Campo(const platform::db::Recordset& rs, const char* colonna);
// The place of that column as Recordset::fieldIndex gives it (-1 for none), found the same way.
int Posizione_Campo(const platform::db::Recordset& rs, const char* colonna);
QString Testo_Di(const platform::db::Recordset& rs, const char* colonna);

// The number and description of an error, the suite's own or another (51, its text).
long Numero_Errore(const std::exception& errore);
QString Descrizione_Errore(const std::exception& errore);

// The message of a field that could not be read: "Si è verificato un errore sul campo " and the
// code (with its leading blank), then `dellaSub`, `resto`, a line feed and a carriage return, the
// error number, "-" and the description; critical icon.
void Mostra_Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& dellaSub,
                         const QString& resto, const std::exception& errore);

}  // namespace prints::students
