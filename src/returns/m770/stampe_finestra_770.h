#pragma once

// The 770 window's prints through the print engine: the operations of its jobs that open, head,
// fill and close the control print and the drafts.

#include <memory>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

class Stampa_770;
struct Lavori_770;

// Fills the print operations of `lavori` (the control print's heading, the draft's heading and
// print, the close of the device) with one engine, which it returns: the employees' scan prints its
// control lines through the same engine (its Stampa_Riga, closed by line 5 of its heading).
std::shared_ptr<Stampa_770> Collega_Stampe_770(platform::Ambiente& ambiente, Lavori_770& lavori);

}  // namespace returns::m770
