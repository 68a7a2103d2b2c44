#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleAlunni(QList<Tabella>& t) {
  // Students' personal records.
  t << Tabella{"tb_alu_alunni",
               {{"fs_alu_id", "varchar(8)", true},
                {"fs_alu_sc_id", "varchar(4)"},
                {"fs_alu_cogn", "varchar(40)"},
                {"fs_alu_nome", "varchar(40)"},
                {"fs_alu_sex", "varchar(1)"},
                {"fd_alu_dtn", "datetime"},
                {"fs_alu_cn_id", "varchar(6)"},  // municipality of birth
                {"fs_alu_cf", "varchar(16)"},
                {"fs_alu_citt_id", "varchar(3)"},
                {"fs_alu_indi", "varchar(60)"},
                {"fs_alu_com_id", "varchar(6)"},  // municipality of residence
                {"fs_alu_cap", "varchar(5)"},
                {"fs_alu_tel", "varchar(20)"},
                {"fs_alu_email", "varchar(60)"}},
               {"fs_alu_id"}};

  t << Tabella{
      "tb_alu_mat", {{"fs_mat_id", "varchar(10)", true}, {"fs_mat_desc", "varchar(60)"}}, {"fs_mat_id"}};

  // Classes of a school in a school year: year of course and section.
  t << Tabella{"tb_alu_classi",
               {{"fs_classi_sc_id", "varchar(4)", true},
                {"fs_classi_as", "varchar(4)", true},
                {"fs_classi_id", "varchar(10)", true},
                {"fi_classi_a_cso", "integer"},
                {"fs_classi_Sez", "varchar(4)"}},
               {"fs_classi_sc_id", "fs_classi_as", "fs_classi_id"}};

  // Subjects a teacher teaches in a class, with the weekly hours; tied to the teacher's service by
  // school year and start date.
  t << Tabella{"tb_alu_am_dt",
               {{"fs_am_dt_pers_id", "varchar(6)", true},
                {"fs_am_dt_sc_id", "varchar(4)", true},
                {"fs_am_dt_as", "varchar(4)", true},
                {"fd_am_dt_data", "datetime", true},
                {"fs_am_dt_mat_id", "varchar(10)", true},
                {"fs_am_dt_cla_id", "varchar(10)", true},
                {"fdc_am_ore", "numeric(5,2)"}},
               {"fs_am_dt_pers_id", "fs_am_dt_sc_id", "fs_am_dt_as", "fd_am_dt_data", "fs_am_dt_mat_id",
                "fs_am_dt_cla_id"}};
}

}  // namespace voved::schema
