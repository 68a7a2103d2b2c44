#pragma once

// The readers that sum one payroll row of VOVED into the row's amounts: its withholdings (with the
// INPS liquidation code and the pension-fund contributions), its pay items by group, and the
// theoretical pay of a qualification.

#include <QString>

#include <QVariant>

#include <array>
#include <vector>

namespace platform {
class Ambiente;
}

namespace platform::db {
class Recordset;
}

namespace returns::monthly {

// The amounts of a payroll row (Pro, Pru, P_n): 47 values, indices 0 to 46.
using Importi_Riga = std::array<double, 47>;

// The payroll row being examined (tb_sti_rst_mas): its key and qualification.
struct Riga_Cedolino {
  QString Dipendente;              // fs_rst_dip_id
  QString Anno;                    // fs_rst_anno
  QString Mese;                    // fs_rst_mese, "01" to "12"
  QString Istituto;                // fs_rst_istl_id, the paying institute
  QString Struttura;               // fs_rst_strl_id
  QString Qualifica;               // fs_rst_qual_id
  QString Categoria;               // fs_rst_cat, the staff category
  QString Categoria_Contributiva;  // fs_rst_cat_con
};

// What the readers take of the window: the run, the period reported and the year's parameters.
struct Stato_Letture {
  bool Dma1 = false;                                // a DMA run: the other-data readers run too
  QString Anno_Ril;                                 // year reported, four digits
  QString Mese_Ril;                                 // month reported, two digits
  QString Anno_Sel;                                 // the window's year
  std::array<QString, 3> Codici_Ritenute_Espero{};  // fixed, variable and one-off contributions
  QString Voci_Acces;                               // accessory pay items, four digits each
  QString Voci_Fisse;                               // fixed pay items, four digits each
  QString Dt_Rif_Esterna;                           // "yyyymmdd" or empty
  bool Riepilogo = false;                           // a whole-year summary
  int Ril_Da_Note = 0;                              // not 0: the pay comes from payroll notes
};

// One withholding row of a payroll row as the run's index of the month keeps it: its row of the
// month's read, which the index keeps, whose columns from `primo` are those of kColonne_Ritenuta,
// in that order, as read (readers that take the values by place follow it).
inline constexpr std::array<const char*, 10> kColonne_Ritenuta{
    "fs_rtir_rit_id",   "fdc_rtir_impo",    "fdc_rtir_per_dip", "fdc_rtir_per_dat", "fdc_rtir_rit_dip",
    "fdc_rtir_rit_dat", "fdc_rtir_con_dip", "fdc_rtir_con_dat", "fs_rtir_anno_rif", "fs_rtir_mese"};
struct Ritenuta_Del_Mese {
  const platform::db::Recordset* righe = nullptr;
  int riga = 0;
  int primo = 0;
  // The withholding code as text, made once when read.
  QString codice;
  // The value of the column at place `i` of kColonne_Ritenuta, without a copy.
  const QVariant& valore(std::size_t i) const;
  // The value of column `colonna` (one of kColonne_Ritenuta; 3265 for another).
  QVariant value(const char* colonna) const;
};

// Inside a run (output::Memo_Letture::Corsa): the withholding rows of `riga`, by withholding code,
// from one read of the payroll month's withholdings kept for the run; empty when it has none.
// Nothing outside a run or when the row must read its own (see righe_del_mese.h).
const std::vector<Ritenuta_Del_Mese>* Ritenute_Della_Corsa(platform::Ambiente& ambiente,
                                                           const Riga_Cedolino& riga);

// The withholdings of `riga` into `Pro` (7-19, 32-35, 37-38, 44-46), by withholding code and then
// key; `Cod_Liq` the liquidation code of its INPS withholding (code 2), in every kind of run. In a
// DMA run the pension-fund other data due in the month follow (41-43). Faults are told per row.
void Leggi_Ritenute(platform::Ambiente& ambiente, const Stato_Letture& stato, const Riga_Cedolino& riga,
                    Importi_Riga& Pro, QString& Cod_Liq);

// The lowest liquidation code of withholding `id` of `riga`; empty when it has none.
void Leggi_Cod_Liq_Inps(platform::Ambiente& ambiente, const Riga_Cedolino& riga, const QString& id,
                        QString& Cod_Liq);

// The pension-fund contributions of the employee's (41 "0023", 42 "0024") and of the employer's
// (43 "0023") other data whose due date falls in the month reported.
void Leggi_Ritenute_Espero_Altri_Dati_Car_Dip(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                              const Riga_Cedolino& riga, Importi_Riga& Pro);
void Leggi_Ritenute_Espero_Altri_Dati_Car_Sta(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                              const Riga_Cedolino& riga, Importi_Riga& Pro);

// The pay items of `riga` into `Pro` (2-6, 13, 29, 31), by key.
void Leggi_Retribuzione_Da_Voci(platform::Ambiente& ambiente, const Stato_Letture& stato,
                                const Riga_Cedolino& riga, Importi_Riga& Pro);

// The group of pay item `codice` once the accessory and fixed lists have had their say; 0 for an
// item that is not counted.
int Gruppo_Voce(const Stato_Letture& stato, int codice, int* codiceFinale = nullptr);
// The index of `Pro` that a pay item's code adds to (after the lists of Gruppo_Voce); 0 for an item that is
// not counted. The payroll notes use the same grouping.
int Indice_Voce(int codice);
// The index of `Pro` that a withholding code's taxable amount adds to (the withholding at the next one); 0
// for a code that is passed over. The withholdings computed on the payroll notes use the same places.
int Indice_Ritenuta(int codice);

// The special supplementary allowance of `Qualifica` of the latest year not after the window's year
// (the first by key among rows of that year); 0 when none applies.
void Leggi_IIS_Teorica(platform::Ambiente& ambiente, const Stato_Letture& stato, const QString& Qualifica,
                       double& Importo);

// Adds to `Impo_St` one twelfth of the yearly salary of position 1 of `Qualifica` dated latest not
// after the reference date (the window's year, `Mese` and "01", or Dt_Rif_Esterna when set).
void Leggi_Sti_Teorico(platform::Ambiente& ambiente, const Stato_Letture& stato, const QString& Mese,
                       const QString& Qualifica, double& Impo_St);

}  // namespace returns::monthly
