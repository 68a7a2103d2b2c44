#pragma once

// The cells of the inventory print: for each of the 25 column codes the value of an item and the
// kind it is laid out by, from the item's record, its other record (the load record of an unloaded
// item, the unload record of a loaded one) and the texts its lookups gave.

#include "inventory/valori.h"
#include "prints/inventory/filtri.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace prints::inventory {

using ::inventory::Valore_Bene;

// The columns of tb_mag_inv that the print reads; Null values stay Null.
struct Record_Inventario {
  QVariant fs_inv_quale, fn_inv_num, fn_inv_numa, fs_inv_carscar, fs_inv_sc_sn, fd_inv_data, fs_inv_car_anno,
      fi_inv_car_num, fs_inv_nprec, fs_inv_desc, fi_inv_rep_id, fs_inv_annota, fn_inv_art_id, fn_inv_iva,
      fs_inv_fornit_id, fs_inv_caus_cod, fi_inv_tbriv_id, fs_inv_cond, fn_inv_qua, fn_inv_imp, fn_inv_valatt,
      fs_inv_sc_mot;
};

// What the lookups of one item gave.
struct Letture_Bene {
  // The load record, read only for an unloaded item ("Scaricati"); nothing when it is missing.
  std::optional<Record_Inventario> carico;
  // The unload record, read only on "Tutti"; nothing when the item has none.
  std::optional<Record_Inventario> scarico;
  QString ubicazione;         // "007-description", empty when the location is missing
  QString categoria;          // "id-description", empty when the category is missing
  QString descrizioneArticolo;  // empty when the article is missing
  QString fornitore;          // the supplier's name, empty when the supplier is missing
};

// A cell before layout: its text (numbers in plain form) and its kind (Tipi_FormattaStringa).
struct Cella {
  QString valore;
  int tipo = 0;
  bool operator==(const Cella&) const = default;
};

// The value of the item: with "Scaricati" the load record's date decides the currency, and an
// unloaded item without load record is worth 0.
Valore_Bene Valore_Del_Bene(Stato_Scelto stato, const Record_Inventario& record, const Letture_Bene& letture);

// The cell of column `codice` (0 to 24) for the item in `record`, the `PrRiga`-th printed.
Cella Cella_Bene(int codice, Stato_Scelto stato, const Record_Inventario& record, const Letture_Bene& letture,
                 int PrRiga, const Valore_Bene& valore);

// The default widths of the 25 columns.
int Larghezza_Predefinita(int codice);

}  // namespace prints::inventory
