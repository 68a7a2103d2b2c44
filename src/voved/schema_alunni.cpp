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
}

}  // namespace voved::schema
