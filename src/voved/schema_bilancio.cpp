#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleBilancio(QList<Tabella>& t) {
  // Projects and activities of the budget: aggregate letter "A" activity, "P" project, "R" reserve
  // fund, "Z" funds still to be planned.
  t << Tabella{"tb_cnt_prgatt",
               {{"fs_prgatt_sc", "varchar(4)", true},
                {"fs_prgatt_aggr_id", "varchar(1)", true},
                {"fi_prgatt_id", "integer", true},
                {"fs_prgatt_den", "varchar(60)"},
                {"fs_prgatt_desc", "varchar(250)"},
                {"fd_prgatt_end", "datetime"}},
               {"fs_prgatt_sc", "fs_prgatt_aggr_id", "fi_prgatt_id"}};
}

}  // namespace voved::schema
