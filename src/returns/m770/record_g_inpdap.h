#pragma once

// Record G, part C: the INPDAP sections of the employee's CUD (up to three), with the corrections
// of the mandatory fields that "Rettifica i Campi obbligatori " asks for.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Servizi_Record;

// Appends to `record` the fields 15 to 32 of every INPDAP section that holds amounts, field 19 as
// its two halves A19 and B19, under "DC00" + the ordinal of the section among those written. With
// Segnala_Err it fills in or drops fields 16, 19, 20, 29 and 30 and prints each change. Cod_Key2 is
// the main row again at the end.
void Prepara_Record_G_Parte_C_Inpdap(platform::Ambiente& ambiente, Servizi_Record& servizi, QString& record);

}  // namespace returns::m770
