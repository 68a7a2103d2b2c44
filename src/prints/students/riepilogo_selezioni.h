#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// The readable text of one selection string of the student report (element 0 personal data, 1
// curriculum, 2 miscellaneous of Selezioni_Stampa): one phrase per active selection, each followed
// by `Ter`. With `Ter` a carriage return and a line feed (the message box of the window's "S"/"N"
// buttons) `A` is replaced by the heading "Selezioni Correnti:", and an element without selections
// adds "Nessuna"; with an empty `Ter` (the page header) the phrases are appended to `A` directly.
void Riepilogo_Selezione(int I, const QString& selezione, const QString& Ter, QString& A);
// The same over element I (0 to 2) of the window's Selezioni_Stampa.
void Vis_Lista_Selezioni(QVALSTAL& f, int I, const QString& Ter, QString& A);

}  // namespace prints::students
