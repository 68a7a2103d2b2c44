#pragma once

// The last two records of the yearly withholding-tax file: J, the totals summed from the
// declarations of the file, and Z, the count of its records.

#include "returns/m770/parte_posizionale.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// The totals of the return: index n - 1 holds total n (1 to 22 from the employees, 31 to 36 from
// the self-employed).
using Totali_770 = std::array<double, 450>;

// The terms of a declaration of the employees ("DB") and of the self-employed (any other prefix):
// a sign, the two-digit total, the three-digit field.
inline const QString Termini_Dipendenti = QStringLiteral(
    "+01005-01201-01203+02014+05006+06015+08011+09010+10012+13137+14138+15252+16253+17302+18303+19304+20305+21353+22354");
inline const QString Termini_Autonomi = QStringLiteral("+31027+32028+33029+34030+35031+36032");

// Adds the amounts of one declaration's fields `Dati` to `Totali`: for each term, the value of the
// first field of code `Prefisso` + "001" + the term's field, read as an amount with "," decimals,
// added or taken away. A value that is no amount is told and adds nothing.
void Somma_su_Totali_X_Record_J(platform::Ambiente& ambiente, const QString& Prefisso, const QString& Dati,
                                Totali_770& Totali);

// Record J: "J", the institute's code at 2-17, "00000001" at 18-25, the producer's code at 74-89,
// then from 90 the totals that are not zero as "SS002" + total (1 to 22) and "SS003" + total - 30
// (31 to 36) with their amount; "A" at 1898, CR LF.
QString Genera_Record_J(platform::Ambiente& ambiente, const Totali_770& Totali, const Codici_Posizionali& Codici);

// Record Z: one record B at 16-24, zeros at 25-51, the records G (continuations included) at 52-60,
// the records H at 61-69, zeros at 70-78, one record J at 79-87; "A" at 1898, CR LF.
QString Genera_Record_Z(platform::Ambiente& ambiente, int Record_G, int Record_H);

}  // namespace returns::m770
