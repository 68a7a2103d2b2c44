#pragma once

// Part B of record G: the fiscal data of the CUD.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// Appends the fields DB001001 to DB001413 of the employee in hand (nothing when the fiscal part of
// the CUD adds up to 0). With "Rettifica i Campi obbligatori " ticked it checks the total of the
// deductions (field 113, forced to their sum when it differs) and the tax against the withholding,
// and prints what it found on the control print.
void Prepara_Record_G_Parte_B(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga);

}  // namespace returns::m770
