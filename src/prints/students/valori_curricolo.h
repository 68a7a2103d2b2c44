#pragma once

#include "prints/students/codici_alunni.h"

#include <QString>

namespace prints::students {

// The value of curriculum field `Ca` (0 to 49) on the current school-situation row of Sit, and its
// layout kind. Without a row, Fine is 1 and, in a print, the value is "Curricolo non inserito" in 100
// characters followed by the separator, and Sit is closed (in the documents the value is empty). A
// code outside 0 to 49 gives "" and leaves Tp as passed.
void Select_Da_Curricolo_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int& Fine);

// The description of the weekly timetable `id2` of school order `Id1`, for the timetables of the
// school year in Anno_Scolastico (after 2006: "9999", else "2006"). Left as passed when not found,
// after the message.
void Leggi_Id_Orario_Sett(Contesto_Alunno& c, const QString& Id1, const QString& id2, QString& Descr);

// The calendar year after a school year's first one ("2008" gives 2009); error 13 for a text that is
// no year.
int Anno_Successivo(const QString& anno);

}  // namespace prints::students
