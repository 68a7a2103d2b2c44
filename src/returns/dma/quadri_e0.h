#pragma once

// Quadro E0 section I (and V1, the same fields for pay of a past period) of an employee's DMA
// record: one module per service row of the month, the amounts split over the rows.

#include "returns/monthly/letture_cedolino.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// What the employee quadri take of the monthly-returns window for the payroll row being examined.
struct Stato_Quadri {
  QString Tq = QStringLiteral("E0");  // "E0" or "V1"
  int TpV = 0;                        // the V1 variation type
  QString Anno_Ril;                   // year reported, four digits
  QString Mese_Ril;                   // month reported, two digits
  QString Anno_Sel;                   // the window's year (February's length)
  QString Anno_V1;                    // the one year of the supply's V1 periods; set by the first
  int Si_Ret_Per = 1;                 // "Rileva su campo 44 retr.effett.percepita"
  int No_Ril_Con = 0;                 // "Non rilevare contributi da non versare"
  QString Cf_Amm_ne;                  // fiscal code of the body that pays the fixed pay
  QString Istituto_Principale;        // general code 0
  bool Riepilogo = false;             // "Riepilogo Intero Anno"
  monthly::Riga_Cedolino Gen;         // the payroll row: employee, month, qualification, category
  int Ok_Espero = 0;                  // set to 1 when a quadro E1 module is written
};

// Appends to `Rdma` the fields of module `Nr` (of `Ndet`) of quadro `stato.Tq` for the service row
// `Riga_Ser` (empty: the whole month), `Retr_Tfr` its TFR pay; `Tot_Ore` the weight of all the
// rows. Takes the days given to the row from Pro(1), and adds each share of an earlier row to Pru.
// A field that cannot be computed is told and left out; the next field follows.
void Prepara_Record_C_Quadro_E0_Sez_I_DMA(platform::Ambiente& ambiente, Stato_Quadri& stato, int Nr, int Ndet,
                                          const QString& Riga_Ser, double Retr_Tfr,
                                          monthly::Importi_Riga& Pro, monthly::Importi_Riga& Pru,
                                          double Tot_Ore, QString& Rdma);

// The message of a field that could not be built: `campo` its number, `sub` the builder.
QString Messaggio_Errore_Campo(int campo, const QString& sub, long numero, const QString& descrizione);

}  // namespace returns::dma
