#pragma once

// Record H: a self-employed payee's personal data and payments, from the payee's CUD.

#include <QString>
#include <QVariant>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

struct Scansione_770;

// Starts record H with the personal fields AU001001 to AU001009 of the CUD and the street of
// residence `Via_Residenza` (fs_dip_res_via of the staff row: Null cannot be written, and is told)
// as AU001012. A payee whose CUD fields 1, 2 and 10 add up to 0 has nothing to declare: `Riga` is
// emptied.
void Prepara_Record_H_Anagrafe(platform::Ambiente& ambiente, Scansione_770& s, const QVariant& Via_Residenza,
                               QString& Riga);

// Appends the payment fields: the reason `Causale_Pag` ("A" habitual, "M" occasional; an
// occasional payment over 5000 or without withholding, and without contributions, is habitual),
// the gross, the untaxed amounts, the taxable amount, the withholding and the contributions.
void Prepara_Record_H_Compensi(platform::Ambiente& ambiente, Scansione_770& s, const QString& Causale_Pag,
                               QString& Riga);

}  // namespace returns::m770
