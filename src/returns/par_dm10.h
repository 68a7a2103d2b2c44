#pragma once

#include "returns/parametri_anno.h"

namespace platform {
class Ambiente;
}

namespace returns {

// The year's parameters of the telematic returns, "PARAMETRI PER INVII TELEMATICI ANNO " + year.
// Modo_Chiamata 0 shows the monthly-returns layout, 1 the Modello 770 layout. Shown modally on the
// context's host; true when closed with "&Ok": the year's two sections are written and `parametri`
// holds what was written. Any other close writes nothing and leaves `parametri` as it was.
bool Apri_ParDm10(platform::Ambiente& ambiente, int Par_Dialogo, int Modo_Chiamata, Parametri_Form& parametri);

}  // namespace returns
