#pragma once

namespace prints::students {

class QVALSTAL;

// Puts the saved definition `indice` of Stampe_Salvate on the window: the description, the field
// lists of the five data areas and, for the lists, the personal-data boxes, the "Si"/"No" beside
// the other areas and the separator-line option; for the school documents, the template of the
// list whose name matches, ignoring case. -1 (nothing chosen) changes nothing. A definition that
// breaks the format loads what can be read of it.
void Passa_A_Form_La_Selezione(QVALSTAL& f, int indice);

// Wires the events of the section box, the training-debts, replacement and footnotes boxes.
void Collega_Eventi(QVALSTAL& f);

}  // namespace prints::students
