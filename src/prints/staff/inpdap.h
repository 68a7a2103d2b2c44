#pragma once

#include <QString>

namespace prints::staff {

class QVDISTDI;

// The TFR absence code of a host absence type (tb_sti_tfr_ass); "13" when the type has no row
// there. Any other failure is reported and gives an empty code. The INPDAP qualification code of
// a service period is QVDISTDI::Leggi_Qualifica_inpdap.
void Leggi_Assenza_Inpdap(QVDISTDI& form, const QString& Tipo, QString& Codice);

}  // namespace prints::staff
