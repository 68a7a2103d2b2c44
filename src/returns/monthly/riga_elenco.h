#pragma once

// The listing line of a payroll row kept by the scan in the jobs but the DMA: its service kind,
// the collaborator's data for the dialog, the general, withholding and period parts, the
// collaborators' other INPS withholdings merged into it.

#include "returns/monthly/file_xml.h"
#include "returns/monthly/periodi_elenco.h"
#include "returns/monthly/scansione.h"
#include "returns/monthly/variabili_anno.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Service kinds of a payroll row.
inline constexpr int Servizio_Ordinario = 0;
inline constexpr int Servizio_Ore_Inps = 1;
// Servizio_Accessorio (2) is the declarations' own kind.
inline constexpr int Servizio_Collaboratore = 3;

struct Contesto_Riga_Elenco {
  const Variabili_Anno& Variabili;
  Totali_Elenco& Totali;
  Vettori_Emens& Emens;
  QList<Correzione_Ore_Inps>& Correzioni;
  // The collaborator's record handed to the dialog (INPS code 7, first and last day of the month,
  // rate x 100).
  QString& Record_Collaboratore;
};

// The service kind of a row: 3 with collaborators' INPS contributions, 1 with INPS hours, 2 without
// INPS days and weeks unless its liquidation code is an ordinary one (then 0), else 0.
int Tipo_Servizio(const Riga_Scansione& r, const Variabili_Anno& v);

// The collaborator's record of the dialog for employee `cod_dip` in the month of the return.
QString Record_Collaboratore(platform::Ambiente& ambiente, const QString& cod_dip, const QString& Mese_Ril,
                             const QString& Anno_Sel);

// Builds and prints the row's line(s); `precedente` is the employee of the previous listed row.
void Prepara_Riga_Elenco(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                         Riga_Scansione& r, const QString& precedente, int& TpSer, Contesto_Riga_Elenco& contesto);

}  // namespace returns::monthly
