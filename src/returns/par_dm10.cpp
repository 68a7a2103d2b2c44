#include "returns/par_dm10.h"

namespace returns {

// Placeholder until the dialog lands: nothing is shown and nothing is written.
bool Apri_ParDm10(platform::Ambiente&, int, int, Parametri_Form&) { return false; }

}  // namespace returns
