#pragma once

// The control listing's line of a payroll row: its general part (who, structure, INPS days, weeks
// and hours) and its withholding part (taxable pay, rate, withholding, adjustment and year of one
// withholding code). While they build, the builders add the listing's totals and, in the EMENS and
// UniEMens jobs, the employee's INPS figures.

#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/riepilogo_emens.h"
#include "returns/monthly/scelte_elenco.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The INPS columns of the payroll row, as read (Null an invalid QVariant).
struct Colonne_Inps {
  QVariant Giorni;        // fi_rst_g_inps
  QVariant Settimane;     // fi_rst_s_inps
  QVariant Ore;           // fdc_rst_ore_inps
  QVariant Chiuso_Rap;    // fi_rst_chiuso_rap
};

// What the builders add to while they build.
struct Stato_Righe {
  int TpSer = 0;   // service kind of the row: 0 full time, 1 part time, 2 accessory pay, 3 outside staff
  int PrRiga = 0;  // the listed row's progressive
  Tabella_Totali_DM10* Totali = nullptr;
  Vettori_Emens* Emens = nullptr;
  // The collaborator's record the scan assembles (kind 3): the combined rate x 100 is appended.
  QString* Record_Collaboratore = nullptr;
};

// One withholding row of the payroll row (tb_sti_rst_irit), its values as read.
struct Riga_Ritenuta {
  QVariant Imponibile;
  QVariant Per_Dip;
  QVariant Per_Dat;
  QVariant Rit_Dip;
  QVariant Rit_Dat;
  QVariant Con_Dip;
  QVariant Con_Dat;
  QVariant Anno_Rif;
  QString Mese;
};

// Appends the general columns to `riga` (the scan starts it with Br): 71 characters.
void RigaDiStampa_da_Generale(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Riga_Cedolino& riga,
                              const Colonne_Inps& inps, Stato_Righe& stato, QString& Riga);

// Appends the withholding columns of code `Ri_id` to `Riga` (41 characters), or empties it when the
// row has no such withholding or its four amounts are 0.
void RigaDiStampa_da_Ritenute(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Riga_Cedolino& riga,
                              Stato_Righe& stato, QString& Riga, const QString& Ri_id);

// The withholding row of code `Id` of the payroll row; nothing when there is none (a fault reading
// it is told, and nothing comes back).
std::optional<Riga_Ritenuta> Leggi_Riga_Ritenuta(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                                 const QString& Id);

// The ledger flag of the payroll row's liquidation of withholding `Cod_Rit` and item kind `Tp_Car`
// ("RI"): its fs_liq_danliq, "1" when Null, "9" when there is no such liquidation.
void Leggi_Riga_Liquidazione_Su_Bilancio(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                         const QString& Cod_Rit, QString& Da_Ver, const QString& Tp_Car);

// A value of the listing as text, and its numeric value (0 for a text that is not a number).
QString Testo_Valore(const QVariant& valore);
double Valore_Numerico(const QString& testo);

}  // namespace returns::monthly
