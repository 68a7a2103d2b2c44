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

}  // namespace output
