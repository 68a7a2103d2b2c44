#pragma once

// The institute's summary quadri of a DMA supply: Z1 (taxable pay and contributions per fund, of
// the month and of the past period), Z3 (the supplementary pension fund) and Z2 (one payment slip,
// read back from VOVED's model table where the slips dialog stored it).

#include "returns/monthly/cud_inpdap.h"

#include <QString>

#include <functional>

namespace platform {
class Ambiente;
}

namespace returns::dma {

// What the summary quadri take of the run.
struct Contesto_Quadri_Z {
  QString Istituto_Principale;  // the principal institute's id (general code 0)
  QString Cf_Amm_ne;            // fiscal code of the body that pays the fixed pay
  QString Mese_Ril;             // month of the return, two digits
  QString Anno_Sel;             // the window's year
  QString Anno_V1;              // the year of the supply's past period; read from the settings when empty
};

// Appends module `N_Dis` (three digits) of quadro Z1 for fund `Cassa` (1, 7 or 9): `Nc` 0 the
// month, otherwise the past period; `Miur` not empty for the part of the body that pays the fixed
// pay. The amounts are written even when zero.
void Prepara_Record_D_Quadro_Z1(platform::Ambiente& ambiente, Contesto_Quadri_Z& contesto, double Impon,
                                double Riten, int Cassa, const QString& N_Dis, int Nc, const QString& Miur,
                                QString& Rdma);

// Appends quadro Z3 (module `N_Dis`) from column 4 of the totals; `N_Z3` 1 when written, 0 (and
// nothing appended) when rows 1 to 7 of that column are all zero.
void Prepara_Record_D_Quadro_Z3(platform::Ambiente& ambiente, const Contesto_Quadri_Z& contesto,
                                const monthly::Tabella_Totali_DM10& Totali, const QString& N_Dis,
                                QString& Rdma, int& N_Z3);

// Appends the fields of payment slip `Numero` ("0001", "0002" ...) of institute `Istituto`, year
// `Anno`, month `Mese`, as the slips dialog stored them in tb_sti_st_mod_t, coded "Z2", the last
// three digits of the number and the field. False, with nothing appended, when the slip has no fund
// (field "0010"): the month's slips end there.
bool Prepara_Record_D_Quadro_Z2(platform::Ambiente& ambiente, const QString& Istituto, const QString& Anno,
                                const QString& Mese, const QString& Numero, QString& Rdma);

}  // namespace returns::dma
