#pragma once

// The correction of the INPS hours of the payroll rows that a run found wrong: each row offered is
// updated by its own key, all of them in one transaction.

#include "returns/monthly/periodi_elenco.h"

#include <QList>
#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Writes the hours of every entry (at most the first Massimo_Correzioni_Ore_Inps) into exactly the
// payroll row of its five key columns, all or none. Done, the person is told to run the return
// again; a failure undoes every correction and is told naming "Tasto_CmdOk". True when written.
bool Applica_Correzioni_Ore_Inps(platform::Ambiente& ambiente, const QList<Correzione_Ore_Inps>& correzioni,
                                 const QString& Titolo);

}  // namespace returns::monthly
