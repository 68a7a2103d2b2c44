#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace prints::students {

// A mark code into its text: Tp 0 its numeric value, 1 its letter value, any other kind the code
// itself; a "*" follows a mark whose outcome flag is 0, except with Tp 9 (the numeric value for
// averages). A code without a row comes back as it is.
void Leggi_Id_Voti(platform::Ambiente& ambiente, const QString& codice, QString& Descr, int Tp);

// A subject code into its description (TipoR 0), its flag (9), or its description only when the
// subject is of type TipoR ("" otherwise).
void Leggi_Id_Materie(platform::Ambiente& ambiente, const QString& codice, QString& Descr, int TipoR);

// The report-card evaluation of a subject for the student `idAlunno`, a school year and a time
// fraction, in 16 characters: four mark codes of three, the absence hours and the flag; 16 blanks
// without a row.
void Leggi_Id_Valutazione(platform::Ambiente& ambiente, const QString& idAlunno, const QString& materia,
                          const QString& Anno_Sce, const QString& Quadrimestre, QString& Descr);

// The third-area evaluation of the student `idAlunno` for a school, school year and time fraction:
// "|-----|----|----|" with the lesson hours, absence hours and mark right-aligned in their runs.
void Leggi_Id_Val_3_Area(platform::Ambiente& ambiente, const QString& idAlunno, const QString& Id_Scuola,
                         const QString& Anno_Sce, const QString& Quadrimestre, QString& Descr);

}  // namespace prints::students
