#pragma once

#include "payroll/liquidations/estensioni.h"

#include <QString>

namespace payroll::liquidations {

class QVSTEXLI;

// Where an amount of a withholding group goes in the summaries of the closing page: the row of the
// summary by staff kind (0 the total of the kind alone, -1 nowhere) and the F24 slot (0 none).
struct Classe_Importo_Sidi {
  int riga = -1;
  int slot = 0;
  bool operator==(const Classe_Importo_Sidi&) const = default;
};

// The summary row and F24 slot of an amount of group `gruppo` ("LD", "NT", "RD", "ER", "EX", "SI",
// "RI") and VOVED code `codice`, for an employee outside the administration or not. A code or group
// that no row of the classification names counts in the total of its kind only (row 0).
Classe_Importo_Sidi Classifica_Importo_Sidi(const QString& gruppo, const QString& codice, bool estraneo);

// The staff kind of the summaries (1 teachers, 2 ATA, 3 outside the administration, 0 none) of an
// employee with those flags.
int Tipo_Personale_Sidi(const QString& docAta, const QString& estraneo);

// The liquidation code of the first settlement (the lowest code) of the pay summary in hand;
// Salta 1 when it has none.
void Legge_Id_Prima_Liquidazione(QVSTEXLI& finestra, int& Salta, QString& Cod_Liq);
// The SIDI liquidation type of a VOVED liquidation code ("" and Salta 1 when not transcoded).
void Legge_Id_Liquidaz_Sidi(QVSTEXLI& finestra, int& Salta, const QString& Cod_Liq, QString& Cd_Liq_Sidi);
// The SIDI code of an amount of a withholding group ("" and Salta 1 when not transcoded); found or
// not, the amount enters the F24 summary and the summary by staff kind of the run.
void Legge_Id_Ritenuta_Sidi(QVSTEXLI& finestra, int& Salta, const QString& Tip_Rit, const QString& Cod_Rit,
                            const QString& Val_Campo, QString& Cod_Rit_Sidi);

// The hooks of the window that rest on the transcoding: the SIDI type of the summary in hand (with
// the recoding of the "Variazioni" frame), the salaries that mode "P" may leave out, and an amount
// of the general or withholding section on its way to the summaries and the SIDI file.
Esito_Riga Tipo_Sidi_Liquidazione(QVSTEXLI& finestra);
bool Stipendio_Da_Escludere(QVSTEXLI& finestra);
void Importo_Sidi_Liquidazione(QVSTEXLI& finestra, const QString& gruppo, const QString& codice,
                               const QString& importo, const QString& avviso);

// The number an amount of the sections is written as ("1234.50", "1.234,50" or "-12,5"); 0 for
// an empty or unreadable text.
double Numero_Importo_Sidi(const QString& importo);

}  // namespace payroll::liquidations
