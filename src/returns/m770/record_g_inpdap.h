#pragma once

// Record G, part C: the INPDAP sections of the employee's CUD (up to three), with the corrections
// of the mandatory fields that "Rettifica i Campi obbligatori " asks for.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// Appends to `Riga` the fields 15 to 32 of every INPDAP section that holds amounts, field 19 as its
// two halves A19 and B19, under "DC00" + the ordinal of the section among those written. With
// Segnala_Err it fills in or drops fields 16, 19, 20, 29 and 30 (field 16 from `Codice_Inpdap`, the
// institute's INPDAP code, when there is one) and prints each change. The row key of the CUD is the
// main row again at the end.
void Prepara_Record_G_Parte_C_Inpdap(platform::Ambiente& ambiente, Scansione_770& s,
                                     const QString& Codice_Inpdap, QString& Riga);

}  // namespace returns::m770
