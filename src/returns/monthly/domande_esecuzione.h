#pragma once

// The questions a monthly-returns run asks before it reads anything and after the scan: each gives
// true when the person confirmed (or nothing was to ask).

#include "returns/monthly/periodi_elenco.h"

#include <QList>
#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The text of the question on "Aggiorna CUD Dipendenti" of a whole-year summary of job
// `Tipo_Rilevazione` for year `Anno_Sel`; `Da_Log`: "Riepilogo da File di Log".
QString Testo_Aggiorna_Cud(int Tipo_Rilevazione, const QString& Anno_Sel, bool Da_Log);

// The question on "Aggiorna CUD Dipendenti" (Yes/No, "Attenzione").
bool Conferma_Aggiorna_Cud(platform::Ambiente& ambiente, int Tipo_Rilevazione, const QString& Anno_Sel, bool Da_Log);

// The question on "Anche Servizi Inseriti da Utente" (Yes/No, "Attenzione"); never for "DM10/M".
bool Conferma_Servizi_Utente(platform::Ambiente& ambiente, int Tipo_Rilevazione);

// The question on "Elimina Denuncia" (Yes/No, "Attenzione").
bool Conferma_Elimina_Denuncia(platform::Ambiente& ambiente);

// After the scan: with entries, asks whether the INPS hours of the payroll rows are to be
// corrected (Yes/No, "Attenzione!") and applies them on Yes. True when the run ends here (the
// person accepted: a pass still to come is not run).
bool Offri_Correzioni_Ore_Inps(platform::Ambiente& ambiente, const QList<Correzione_Ore_Inps>& correzioni,
                               const QString& Titolo);

}  // namespace returns::monthly
