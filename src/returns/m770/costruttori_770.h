#pragma once

// The builders of records G and H that the employee scan calls, plugged into its operations.

#include <QString>
#include <QVariant>

#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// What the builders read of the window at the moment they run.
struct Dati_Costruttori {
  std::function<QString()> Codice_Inpdap;   // the institute's INPDAP code of the run
  std::function<QVariant()> Via_Residenza;  // fs_dip_res_via of the staff row in hand
  std::function<QString()> Causale_Pag;     // the payment reason of the self-employed
};

// Fills the operations of `s` for the annotations, the family members, part C section 2, the
// INPDAP part and the two builders of record H.
void Collega_Costruttori_770(platform::Ambiente& ambiente, Scansione_770& s, Dati_Costruttori dati);

}  // namespace returns::m770
