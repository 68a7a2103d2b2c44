#pragma once

#include "platform/forms/form.h"

#include <QString>

#include <optional>

namespace output {

// Leaving the field-separator box of a report window (the character code typed in it): an empty
// box takes 124 ("|"). A code beyond 255, or one that would break every record of the file (0, a
// line end 10 or 13), says "Valore non ammesso." and puts the focus back into the box: then
// nothing. Otherwise the separator character (Carattere_Separatore).
std::optional<QString> Lascia_Separatore(platform::TextBox& Sep_Campo);

// A device option of a report window chosen (0 printer, 1 preview, 2 file): the separator box is
// open only for the file, with TAB (9) proposed, and otherwise shows "|" (124) closed. Gives the
// separator character of the box.
QString Separatore_Per_Dispositivo(platform::TextBox& Sep_Campo, int indice);

}  // namespace output
