#pragma once

#include <QString>

namespace shell {

// Removes every occurrence of `codice` from a list of two-digit field codes ("010203" without 2
// is "0103"). Only well-formed pairs of digits are compared; any other pair, and a trailing odd
// character, stay as they are.
void Elimina_Codice_Campo(QString& ListaCodici, int codice);

}  // namespace shell
