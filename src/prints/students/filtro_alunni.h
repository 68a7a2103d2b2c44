#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// The record filter of the student prints and of the third-area student list: whether the current
// student of the window's Alu takes part, by the surname range, the attendance state, class, year
// of course, section and course, and the selections of the personal-data, curriculum and
// miscellaneous dialogs (elements 0, 1 and 2 of Selezioni_Stampa).
// Salta: 0 the student passes, 1 he is left out, 2 the person chose to stop the run after an
// unexpected error, 99 he passes and, with Sost_Campi ticked, Vlc is to be written into the field
// id (1 to 19, see Sostituisci_Campi) of the school situation left open in Sit. Vlc and id change
// only with 99.
void FiltraSelezioni(QVALSTAL& f, int& Salta, QString& Vlc, int& id);

}  // namespace prints::students
