#pragma once

// Record G: the annotations of the CUD and part C section 2, the INPS data of the coordinated and
// continuous collaborators.

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// The annotations are kept in rows of their own, "0002" to "0009": at most eight.
inline constexpr int Annotazioni_Massime = 8;

// Appends the annotations of the CUD (field 0182 of the rows "0002", "0003", ...) as DB001601,
// DB001602, ...: the numbering follows the rows, so a row of blanks writes nothing but takes its
// number. The first row without an annotation ends them. The row key is the main row at the end.
void Prepara_Record_G_Annotazioni(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga);

// Appends DC001009 to DC001014 when the CUD's section 2 holds amounts: the fees and contributions
// (a stored "0" is not written), the flag of all months on EMENS, and the twelve month flags.
void Prepara_Record_G_Parte_C_Sez2(platform::Ambiente& ambiente, Scansione_770& s, QString& Riga);

}  // namespace returns::m770
