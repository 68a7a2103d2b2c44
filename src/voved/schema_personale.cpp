#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabellePersonale(QList<Tabella>& t) {
  // Staff personal records.
  t << Tabella{"tb_cnl_dip",
               {{"fs_dip_id", "varchar(6)", true},
                {"fs_dip_cogn", "varchar(40)"},
                {"fs_dip_nome", "varchar(40)"},
                {"fs_dip_sex", "varchar(1)"},
                {"fd_dip_dnasc", "datetime"},
                {"fs_dip_cnasc_id", "varchar(6)"},
                {"fs_dip_cod_fisc", "varchar(16)"},
                {"fs_dip_doc_ata", "varchar(1)"},   // "D" teacher, "A" non-teaching staff
                {"fs_dip_estr_amm", "varchar(1)"},  // "S" external staff
                {"fs_dip_sosp", "varchar(1)"},      // "1" suspended
                {"fs_dip_res_via", "varchar(60)"},
                {"fs_dip_res_comune", "varchar(6)"},
                {"fs_dip_res_cap", "varchar(5)"},
                {"fs_dip_res_tel", "varchar(20)"},
                {"fs_dip_email", "varchar(60)"},
                {"fs_dip_cod_st", "varchar(10)"}},  // badge number of the time clocks
               {"fs_dip_id"}};

  // Absence types of the staff, with the totals group each is counted under.
  t << Tabella{"tb_per_assen",
               {{"fs_assen_cod", "varchar(10)", true},
                {"fs_assen_desc", "varchar(60)"},
                {"fs_assen_c_tot", "varchar(10)"}},
               {"fs_assen_cod"}};
}

}  // namespace voved::schema
