#pragma once

#include "shell/numeri.h"

#include <QString>

namespace prints::staff {

using shell::Valore_Iniziale;

// The year typed in a school-year box, when the box holds a whole number and nothing else.
bool Anno_Valido(const QString& testo, int* anno = nullptr);

}  // namespace prints::staff
