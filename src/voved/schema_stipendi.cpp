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
}

}  // namespace voved::schema
