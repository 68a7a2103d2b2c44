#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleMagazzino(QList<Tabella>& t) {
  // The warehouse articles of every school; the location is a text that normally holds the number
  // of a row of tb_mag_rep. Kind "N" consumables, "I" inventoriable goods.
  t << Tabella{"tb_mag_art",
               {{"fn_art_id", "integer", true},         {"fs_art_sc", "varchar(4)"},
                {"fs_art_cod", "varchar(20)"},          {"fs_art_desc", "varchar(80)"},
                {"fs_art_ultdesc", "varchar(80)"},      {"fs_art_ubicaz", "varchar(40)"},
                {"fs_art_cat_id", "varchar(5)"},        {"fi_art_mac_id", "integer"},
                {"fi_art_set_id", "integer"},           {"fs_art_um", "varchar(4)"},
                {"fn_art_iva", "numeric(5,2)"},         {"fs_art_forult1_id", "varchar(6)"},
                {"fn_art_costo_euro", "numeric(12,4)"}, {"fn_art_scmin", "numeric(12,3)"},
                {"fn_art_scmax", "numeric(12,3)"},      {"fs_art_codbarre", "varchar(20)"},
                {"fi_art_tbriv_id", "integer"},         {"fs_art_marca", "varchar(30)"},
                {"fs_art_tipo", "varchar(1)"},          {"fs_art_f_fac", "varchar(1)"},
                {"fs_art_codiso", "varchar(20)"},       {"fs_art_codfor", "varchar(20)"},
                {"fs_art_codstat", "varchar(20)"},      {"fs_art_annota", "varchar(255)"},
                {"fs_art_um1_sn", "varchar(1)"},        {"fs_art_um1_desc", "varchar(4)"},
                {"fs_art_um1_oper", "varchar(1)"},      {"fn_art_um1_rapp", "numeric(12,3)"},
                {"fs_art_um2_sn", "varchar(1)"},        {"fs_art_um2_desc", "varchar(4)"},
                {"fs_art_um2_oper", "varchar(1)"},      {"fn_art_um2_rapp", "numeric(12,3)"},
                {"fs_art_um3_sn", "varchar(1)"},        {"fs_art_um3_desc", "varchar(4)"},
                {"fs_art_um3_oper", "varchar(1)"},      {"fn_art_um3_rapp", "numeric(12,3)"},
                {"fs_art_um4_sn", "varchar(1)"},        {"fs_art_um4_desc", "varchar(4)"},
                {"fs_art_um4_oper", "varchar(1)"},      {"fn_art_um4_rapp", "numeric(12,3)"},
                {"fn_art_costo", "numeric(15,4)"},      {"fs_art_forult2_id", "varchar(6)"},
                {"fs_art_forult3_id", "varchar(6)"},    {"fd_art_ultcar", "datetime"},
                {"fd_art_ultsca", "datetime"},          {"fn_art_npg_scheda", "integer"},
                {"fn_art_npg_pag", "integer"},          {"fn_art_p_mag", "numeric(12,3)"},
                {"fn_art_p_fac", "numeric(12,3)"}},
               {"fn_art_id"}};

  // Categories of articles by school and kind ("N" / "I").
  t << Tabella{"tb_mag_cat",
               {{"fs_cat_sc", "varchar(4)", true},
                {"fs_cat_tipo", "varchar(1)", true},
                {"fs_cat_id", "varchar(5)", true},
                {"fs_cat_desc", "varchar(60)"},
                {"fs_cat_pg", "varchar(1)"}},
               {"fs_cat_sc", "fs_cat_tipo", "fs_cat_id"}};

  // The inventory items of every school: one "E" row per item number as loaded and, once it is
  // unloaded, a "U" row of the same number. Amounts dated up to 31/12/2001 are in lire.
  t << Tabella{"tb_mag_inv",
               {{"fs_inv_sc", "varchar(4)", true}, {"fs_inv_quale", "varchar(2)", true},
                {"fn_inv_num", "integer", true},   {"fs_inv_carscar", "varchar(1)", true},
                {"fn_inv_numa", "integer"},        {"fs_inv_sc_sn", "varchar(1)"},
                {"fd_inv_data", "datetime"},       {"fs_inv_car_anno", "varchar(4)"},
                {"fi_inv_car_num", "integer"},     {"fs_inv_nprec", "varchar(10)"},
                {"fs_inv_desc", "varchar(255)"},   {"fi_inv_rep_id", "integer"},
                {"fs_inv_annota", "varchar(255)"}, {"fn_inv_art_id", "integer"},
                {"fn_inv_iva", "numeric(5,2)"},    {"fs_inv_fornit_id", "varchar(6)"},
                {"fs_inv_caus_cod", "varchar(2)"}, {"fi_inv_tbriv_id", "integer"},
                {"fs_inv_cond", "varchar(1)"},     {"fn_inv_qua", "numeric(12,3)"},
                {"fn_inv_imp", "numeric(15,4)"},   {"fn_inv_valatt", "numeric(15,4)"},
                {"fs_inv_sc_mot", "varchar(40)"},   {"fs_inv_bis", "varchar(1)"},
                {"Fs_inv_cods_id", "varchar(6)"},  {"fi_inv_sc_dest_id", "integer"},
                {"Fs_inv_delib_Anno", "varchar(4)"}, {"fi_inv_delib_num", "integer"},
                {"fs_inv_delib_bis", "varchar(1)"}, {"fs_inv_sc_dpr_num", "varchar(10)"},
                {"fd_inv_sc_dpr_data", "datetime"}},
               {"fs_inv_sc", "fs_inv_quale", "fn_inv_num", "fs_inv_carscar"}};

  // The inventory parameters of a school and year: the names of its ten inventories, the current
  // one (1 to 10), the date of the last revaluation and the purchase date from which it did not
  // revalue.
  t << Tabella{"tb_mag_parm",
               {{"fs_parm_sc", "varchar(4)", true},
                {"fs_parm_anno", "varchar(4)", true},
                {"fs_parm_inv_01", "varchar(40)"},
                {"fs_parm_inv_02", "varchar(40)"},
                {"fs_parm_inv_03", "varchar(40)"},
                {"fs_parm_inv_04", "varchar(40)"},
                {"fs_parm_inv_05", "varchar(40)"},
                {"fs_parm_inv_06", "varchar(40)"},
                {"fs_parm_inv_07", "varchar(40)"},
                {"fs_parm_inv_08", "varchar(40)"},
                {"fs_parm_inv_09", "varchar(40)"},
                {"fs_parm_inv_10", "varchar(40)"},
                {"fs_parm_inv_quale", "varchar(2)"},
                {"fd_parm_riv_data", "datetime"},
                {"fd_parm_riv_datalm", "datetime"}},
               {"fs_parm_sc", "fs_parm_anno"}};

  // The revaluation tables of a school: the coefficients of the 1st to the 30th year, and three
  // values kept beside them.
  {
    Tabella riv{"tb_mag_tbriv",
                {{"fs_tbriv_sc", "varchar(4)", true},
                 {"fi_tbriv_id", "integer", true},
                 {"fs_tbriv_desc", "varchar(60)"}},
                {"fs_tbriv_sc", "fi_tbriv_id"}};
    for (int anno = 1; anno <= 30; ++anno)
      riv.colonne << Colonna{QStringLiteral("fn_tbriv_ca%1").arg(anno), QStringLiteral("numeric(12,6)")};
    for (const char* altra : {"fn_tbriv_min", "fn_tbriv_max", "fn_tbriv_arrot"})
      riv.colonne << Colonna{QString::fromLatin1(altra), QStringLiteral("numeric(12,6)")};
    t << riv;
  }

  // Suppliers of the warehouse, and the creditors ("C") and debtors ("D") of the budget: one code may
  // stand for both kinds.
  t << Tabella{"tb_mag_fornit",
               {{"fs_fornit_id", "varchar(6)", true},
                {"fs_fornit_tipo", "varchar(1)", true},
                {"fs_fornit_ragsoc", "varchar(80)"},
                {"fs_fornit_indi", "varchar(60)"},
                {"fs_fornit_cap", "varchar(5)"},
                {"fs_fornit_citta_id", "varchar(6)"},
                {"fs_fornit_tel", "varchar(20)"},
                {"fs_fornit_fax", "varchar(20)"},
                {"fs_fornit_codpag", "varchar(4)"},  // payment code: "0001" and "0002" pay into an account
                {"fs_fornit_paese", "varchar(2)"},   // IBAN country
                {"fs_fornit_cin1", "varchar(2)"},    // IBAN check digits
                {"fs_fornit_cin2", "varchar(1)"},    // CIN of the BBAN
                {"fs_fornit_abi", "varchar(5)"},
                {"fs_fornit_cab", "varchar(5)"},
                {"fs_fornit_nccb", "varchar(12)"},   // account number
                {"fs_fornit_codfis", "varchar(16)"},
                {"fs_fornit_piva", "varchar(11)"}},
               {"fs_fornit_id", "fs_fornit_tipo"}};

  // Macro-articles by school.
  t << Tabella{
      "tb_mag_mac",
      {{"fs_mac_sc", "varchar(4)", true}, {"fi_mac_id", "integer", true}, {"fs_mac_desc", "varchar(60)"}},
      {"fs_mac_sc", "fi_mac_id"}};

  // Warehouse movements: keyed on article, year and school first, so that the movements of one
  // article in one year are one keyed read.
  t << Tabella{"tb_mag_movdt",
               {{"fn_movdt_art_id", "integer", true},
                {"fs_movdt_anno", "varchar(4)", true},
                {"fs_movdt_sc", "varchar(4)", true},
                {"fi_movdt_id", "integer", true},
                {"fd_movdt_data", "datetime"},
                {"fs_movdt_tipo", "varchar(2)"},
                {"fs_movdt_carscar", "varchar(1)"},
                {"fn_movdt_qua", "numeric(12,3)"},
                {"fn_movdt_imp", "numeric(12,4)"},
                {"fn_movdt_iva", "numeric(5,2)"}},
               {"fn_movdt_art_id", "fs_movdt_anno", "fs_movdt_sc", "fi_movdt_id"}};

  // Storage locations (departments) of a school, by number.
  t << Tabella{"tb_mag_rep",
               {{"fs_rep_sc", "varchar(4)", true},
                {"fi_rep_id", "integer", true},
                {"fs_rep_tipo", "varchar(2)"},
                {"fs_rep_desc", "varchar(40)"},
                {"fs_rep_luogo", "varchar(40)"},
                {"fs_rep_stanzan", "varchar(20)"},
                {"fs_rep_piano", "varchar(20)"},
                {"fs_rep_annot", "varchar(80)"},
                {"fi_rep_ricti_id", "integer"}},
               {"fs_rep_sc", "fi_rep_id"}};

  // The host's counters by school: fs_seq_next holds the last number taken.
  t << Tabella{
      "tb_mag_seq",
      {{"fs_seq_sc", "varchar(4)", true},
       {"fs_seq_id", "varchar(30)", true},
       {"fs_seq_next", "integer"},
       {"fs_seq_user", "varchar(30)"},
       {"fs_seq_desc", "varchar(60)"}},
      {"fs_seq_sc", "fs_seq_id"}};

  // Goods sectors by school.
  t << Tabella{
      "tb_mag_set",
      {{"fs_set_sc", "varchar(4)", true}, {"fi_set_id", "integer", true}, {"fs_set_desc", "varchar(60)"}},
      {"fs_set_sc", "fi_set_id"}};
}

}  // namespace voved::schema
