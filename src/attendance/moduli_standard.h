#pragma once

#include <QString>

namespace platform {
class Ambiente;
}

namespace attendance {

// Gives a site its standard schedule modules 1 and 2 (header and seven day rows, each module in one
// transaction, only when its header is missing) and the eleven standard justification codes (each
// when missing). A failure undoes its module or code, shows the error message naming
// Verifica_Tab_Orario, stops the seeding and gives false.
bool Verifica_Tab_Orario(platform::Ambiente& ambiente, const QString& sede);

}  // namespace attendance
