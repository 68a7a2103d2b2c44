#pragma once

#include "prints/students/codici_alunni.h"

#include <QString>

namespace prints::students {

// The value of enrolment field `Ca` (0 to 29) on the current enrolment row of Isc, and its layout
// kind. Without a row, Fine is 1 and, in a print, the value is "Iscrizione inesistente" in 100
// characters followed by the separator, and Isc is closed (in the documents the value is empty). A
// code outside 0 to 29 gives "" and leaves Tp as passed.
void Select_Da_Iscrizioni_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int& Fine);

// The value of miscellaneous field `Ca` (0 to 39): health and notes of the current student of Alu,
// then the free fields of the student (10 to 19), of the member in slot 0 of Familiari_Alunno
// (20 to 29) and of the school situation of Sit (30 to 39); Tp 0. A code outside 0 to 39 gives ""
// and leaves Tp as passed.
void Select_Da_Varie_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp);

}  // namespace prints::students
