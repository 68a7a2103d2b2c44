#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleStipendi(QList<Tabella>& t) {
  // Payroll groups of the staff.
  t << Tabella{"tb_sti_cod_liq",
               {{"fs_cod_liq_id", "varchar(6)", true}, {"fs_cod_liq_des", "varchar(60)"}},
               {"fs_cod_liq_id"}};

  // Paying offices.
  t << Tabella{"tb_sti_uff_liq",
               {{"fs_uff_liq_id", "varchar(6)", true}, {"fs_uff_liq_des", "varchar(60)"}},
               {"fs_uff_liq_id"}};

  // The absence codes of the severance-pay (TFR) program for the staff's absence types.
  t << Tabella{"tb_sti_tfr_ass",
               {{"fs_tass_id_wa", "varchar(10)", true},  // absence type (tb_per_assen)
                {"fs_tass_id_tfr", "varchar(4)"}},
               {"fs_tass_id_wa"}};
}

}  // namespace voved::schema
