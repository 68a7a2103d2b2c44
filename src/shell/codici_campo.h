#pragma once

#include <QString>

namespace shell {

// Removes every occurrence of `codice` from a list of two-digit field codes ("010203" without 2
// is "0103"). Only well-formed pairs of digits are compared; any other pair, and a trailing odd
// character, stay as they are.
void Elimina_Codice_Campo(QString& ListaCodici, int codice);

// The edit of a field box: the code leaves the list and, when the box is ticked, comes back at its
// end in two digits ("0304" ticking 3 again is "0403").
void Sposta_Codice_Campo(QString& ListaCodici, int codice, bool spuntato);

// The panel text after a field box was clicked: the box's code in two digits, " - Selezioni
// Correnti:", then each code of the list followed by "-".
QString Testo_Selezioni_Correnti(int codice, const QString& ListaCodici);

}  // namespace shell
