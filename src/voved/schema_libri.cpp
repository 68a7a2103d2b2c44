#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleLibri(QList<Tabella>& t) {
  // Authors and publishers are shared by every school (the rows carry "0001"); their ids are unique
  // over all schools.
  t << Tabella{"tb_bib_aut",
               {{"fs_aut_sc", "varchar(4)", true},
                {"fn_aut_id", "integer", true},
                {"fs_aut_cogn", "varchar(30)"},
                {"fs_aut_nome", "varchar(60)"},
                {"fs_aut_note", "varchar(255)"},
                {"fs_aut_f_aut", "varchar(1)"},
                {"fs_aut_f_trad", "varchar(1)"},
                {"fs_aut_f_intr", "varchar(1)"},
                {"fs_aut_f_coll", "varchar(1)"},
                {"fs_aut_f_inter", "varchar(1)"},
                {"fs_aut_nasc_luogo", "varchar(60)"},
                {"fs_aut_morte_luogo", "varchar(60)"}},
               {"fs_aut_sc", "fn_aut_id"}};

  t << Tabella{"tb_bib_edit",
               {{"fs_edit_sc", "varchar(4)", true},
                {"fi_edit_id", "integer", true},
                {"fs_edit_denom", "varchar(50)"},
                {"fs_edit_cod", "varchar(20)"},
                {"fs_edit_codaie", "varchar(20)"},
                {"fs_edit_citta_id", "varchar(6)"},
                {"fs_edit_indir", "varchar(60)"},
                {"fs_edit_cap", "varchar(5)"},
                {"fs_edit_tel", "varchar(20)"}},
               {"fs_edit_sc", "fi_edit_id"}};

  // The publications of each school's library; kind "L" and fs_pub_F_lts "S" for a textbook.
  t << Tabella{"tb_bib_pub",
               {{"fs_pub_sc", "varchar(4)", true},   {"fn_pub_id", "integer", true},
                {"fs_pub_tipo", "varchar(1)"},       {"fs_pub_tit", "varchar(255)"},
                {"fs_pub_sottotit", "varchar(255)"}, {"fs_pub_titp", "varchar(255)"},
                {"fs_pub_volume", "varchar(20)"},    {"fs_pub_volumi", "varchar(20)"},
                {"fi_pub_edit_id", "integer"},       {"fs_pub_all_sn", "varchar(1)"},
                {"fs_pub_cod", "varchar(20)"},       {"fs_pub_codisbn", "varchar(20)"},
                {"fs_pub_serie", "varchar(60)"},     {"fs_pub_dew_id", "varchar(20)"},
                {"fs_pub_F_1", "varchar(1)"},        {"fs_pub_F_2", "varchar(1)"},
                {"fs_pub_F_3", "varchar(1)"},        {"fs_pub_F_4", "varchar(1)"},
                {"fs_pub_F_5", "varchar(1)"},        {"fs_pub_F_6", "varchar(1)"},
                {"fs_pub_F_7", "varchar(1)"},        {"fs_pub_F_8", "varchar(1)"},
                {"fs_pub_F_9", "varchar(1)"},        {"fs_pub_F_10", "varchar(1)"},
                {"fs_pub_F_lts", "varchar(1)"},      {"fs_pub_lts_mat_id", "varchar(10)"},
                {"fn_pub_lts_imp", "numeric(12,2)"}, {"fs_pub_codaie", "varchar(20)"}},
               {"fs_pub_sc", "fn_pub_id"}};

  // The authors of a publication, row 1 the main one.
  t << Tabella{"tb_bib_pubdt0",
               {{"fs_pubdt0_sc", "varchar(4)", true},
                {"fs_pubdt0_Tipo", "varchar(1)", true},
                {"fn_pubdt0_id", "integer", true},
                {"fi_pubdt0_riga", "integer", true},
                {"fn_pubdt0_aut_id", "integer"},
                {"fs_pubdt0_autprinc", "varchar(1)"}},
               {"fs_pubdt0_sc", "fs_pubdt0_Tipo", "fn_pubdt0_id", "fi_pubdt0_riga"}};

  // The textbooks adopted by each class in a school year. The flags are "S" or "N": optional,
  // already in use in the class, already owned by the pupils.
  t << Tabella{"tb_lts_lts",
               {{"fs_lts_sc", "varchar(4)", true},
                {"fs_lts_anno", "varchar(4)", true},
                {"fs_lts_classe_id", "varchar(10)", true},
                {"fn_lts_pub_id", "integer", true},
                {"fs_lts_mat_id", "varchar(10)"},
                {"fn_lts_imp", "numeric(12,2)"},
                {"fs_lts_f_opt", "varchar(1)"},
                {"fs_lts_f_uso", "varchar(1)"},
                {"fs_lts_f_poss", "varchar(1)"}},
               {"fs_lts_sc", "fs_lts_anno", "fs_lts_classe_id", "fn_lts_pub_id"}};
}

}  // namespace voved::schema
