#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// Appends to Riga the personal-data fields of Campi_In_Stampa(0) of the current staff row (Dip),
// each laid out in its width and followed by the separator. A field that cannot be read prints
// blank after its message; one that cannot be laid out is left out after its message.
void RigaDiStampa_da_Anagrafe(QVDISTDI& form, QString& Riga);

}  // namespace prints::staff
