#include "voved/schema_tabelle.h"

namespace voved::schema {

namespace {

// A code table of the staff area: one row per code, its key and its description.
Tabella tabellaCodiciPersonale(const char* nome, const char* chiave, const char* tipoChiave,
                               const char* descrizione) {
  return Tabella{nome, {{chiave, tipoChiave, true}, {descrizione, "varchar(80)"}}, {chiave}};
}

}  // namespace

void aggiungiTabellePersonale(QList<Tabella>& t) {
  // Staff personal records. "res" columns are the residence, "rec" the domicile.
  t << Tabella{"tb_cnl_dip",
               {{"fs_dip_id", "varchar(6)", true},
                {"fs_dip_npsf_dpt", "varchar(16)"},  // fixed-expense account number
                {"fs_dip_cogn", "varchar(40)"},
                {"fs_dip_nome", "varchar(40)"},
                {"fs_dip_sex", "varchar(1)"},
                {"fd_dip_dnasc", "datetime"},
                {"fs_dip_cnasc_id", "varchar(6)"},
                {"fs_dip_cod_fisc", "varchar(16)"},
                {"fs_dip_st_civ", "varchar(1)"},    // marital status "0" to "4"
                {"fs_dip_doc_ata", "varchar(1)"},   // "D" teacher, "A" non-teaching staff
                {"fs_dip_estr_amm", "varchar(1)"},  // "S" external staff
                {"fs_dip_sosp", "varchar(1)"},      // "1" suspended
                {"fs_dip_res_via", "varchar(60)"},
                {"fs_dip_res_comune", "varchar(6)"},
                {"fs_dip_res_cap", "varchar(5)"},
                {"fs_dip_res_fraz", "varchar(6)"},
                {"fs_dip_res_tel", "varchar(20)"},
                {"fs_dip_rec_via", "varchar(60)"},
                {"fs_dip_rec_comune", "varchar(6)"},
                {"fs_dip_rec_cap", "varchar(5)"},
                {"fs_dip_rec_fraz", "varchar(6)"},
                {"fs_dip_rec_tel", "varchar(20)"},
                {"fs_dip_usl", "varchar(6)"},  // health authority
                {"fs_dip_email", "varchar(60)"},
                {"fs_dip_cod_st", "varchar(10)"},      // badge number of the time clocks
                {"fs_dip_sosp_retr", "varchar(2)"},    // "0" paid, "1" pay suspended, "2" wholly suspended
                {"fs_dip_cod_liq", "varchar(6)"},      // payroll group
                {"fs_dip_com_fis", "varchar(6)"},      // fiscal municipality (tb_usr_comuni id)
                {"fs_dip_mod_pag", "varchar(2)"},      // payment mode 0 to 3
                {"fs_dip_banca", "varchar(5)"},        // ABI
                {"fs_dip_age_cod_id", "varchar(5)"},   // CAB
                {"fs_dip_num_c_c", "varchar(12)"},     // account number
                {"fs_dip_ib_copa", "varchar(2)"},      // IBAN country
                {"fs_dip_ib_c1", "varchar(2)"},        // IBAN check digits
                {"fs_dip_ib_c2", "varchar(30)"},       // IBAN: the CIN of the BBAN
                {"fs_dip_uff_liq_id", "varchar(6)"},   // paying office
                {"fs_dip_cod_inps", "varchar(16)"},    // INPS personal code
                {"fs_dip_cod_contr", "varchar(4)"},    // contract code
                {"fs_dip_tipo_contr", "varchar(4)"},   // INPS contribution kind
                {"fs_dip_qual_assic", "varchar(2)"},   // insurance qualification
                {"fs_cnl_email_coll", "varchar(60)"},  // e-mail of the staff portal
                {"fs_cnl_tel_coll", "varchar(20)"},    // telephone of the staff portal
                {"fs_dip_bic", "varchar(11)"}},
               {"fs_dip_id"}};

  // The id counters of the staff tables: per counted table ("tb_cnl_dip") the number of the last
  // id given out, in plain digits.
  t << Tabella{"tb_cnl_seq", {{"fs_seq_id", "varchar(30)", true}, {"fs_seq_next", "varchar(10)"}}, {"fs_seq_id"}};

  // Service periods: appointments and school situations, numbered per employee by fs_scol_prog.
  t << Tabella{"tb_per_scol",
               {{"fs_scol_dip_id", "varchar(6)", true},
                {"fs_scol_prog", "varchar(6)", true},
                {"fs_scol_anno1", "varchar(4)"},  // school year, first and second calendar year
                {"fs_scol_anno2", "varchar(4)"},
                {"fd_scol_ini", "datetime"},
                {"fd_scol_end", "datetime"},         // null while the service runs
                {"fd_scol_dec_eco", "datetime"},     // economic effect
                {"fs_scol_sc_serv", "varchar(10)"},  // school of service (mechanographic code)
                {"fs_scol_ord_sc", "varchar(2)"},    // school order
                {"fs_scol_doc_ata", "varchar(1)"},   // "0" teaching staff, "1" non-teaching staff
                {"fs_scol_cat", "varchar(3)"},       // appointment type
                {"fs_scol_autn", "varchar(6)"},      // appointing authority
                {"fs_scol_tpserv", "varchar(2)"},
                {"fs_scol_tpatt", "varchar(2)"},
                {"fs_scol_tposto", "varchar(2)"},
                {"fs_scol_clcon", "varchar(6)"},  // competition class (teachers)
                {"fs_scol_mans", "varchar(2)"},   // profile (non-teaching staff)
                {"fs_scol_liv", "varchar(4)"},    // pay qualification
                {"fs_scol_pag", "varchar(5)"},    // paying body
                {"fs_scol_sit_prev", "varchar(2)"},
                {"fn_scol_ore_cont", "numeric(5,2)"},  // weekly hours of service
                {"fn_scol_ore_comp", "numeric(5,2)"},  // complementary weekly hours
                {"fs_scol_catted", "varchar(1)"},      // "1" full chair
                {"fs_scol_prot_cont", "varchar(10)"},
                {"fd_scol_dt_prot", "datetime"},
                {"fd_scol_dt_prov", "datetime"},  // date of the appointment decree
                {"fi_scol_n_cont", "integer"},
                {"fn_scol_stip_l", "numeric(12,2)"},  // yearly gross salary
                {"fn_scol_iis_l", "numeric(12,2)"},   // yearly gross cost-of-living allowance
                {"fs_scol_sostit", "varchar(60)"},    // person replaced
                {"fs_scol_motivo", "varchar(60)"},    // reason of the replacement
                {"fs_scol_note", "varchar(250)"},
                {"fs_scol_pensione", "varchar(1)"},  // "1" once exported to the severance-pay program
                {"fi_scol_ptime", "integer"},        // part-time percentage
                {"fs_scol_tab_assen", "varchar(10)"},
                {"fd_scol_dt_cont", "datetime"},     // date of the contract
                {"fd_scol_dt_pres", "datetime"},     // date of taking up service
                {"fi_scol_18mi", "integer"},
                {"fi_scol_24mi", "integer"},
                {"fi_scol_25mi", "integer"},
                {"fs_scol_tipo", "varchar(2)"},
                {"fs_scol_cat_con", "varchar(6)"},
                {"fs_scol_titolare", "varchar(1)"},
                {"fs_scol_st_cser", "varchar(2)"},
                {"fs_scol_qual_id", "varchar(6)"},
                {"fs_scol_materie", "varchar(60)"},
                {"fs_scol_rev_note", "varchar(250)"},
                {"fs_scol_tpres", "varchar(2)"},
                {"fi_scol_a_serv", "integer"},  // years, months of service recognised
                {"fi_scol_m_serv", "integer"},
                {"fi_scol_scatti", "integer"},
                {"fi_scol_n_pror", "integer"},
                {"fs_scol_cl_diff", "varchar(1)"},  // flags "0" / "1"
                {"fs_scol_sc_ciechi", "varchar(1)"},
                {"fs_scol_a_sc_sp", "varchar(1)"},
                {"fs_scol_cieco", "varchar(1)"},
                {"fs_scol_buonusc", "varchar(1)"},
                {"fs_scol_tfr", "varchar(1)"},
                {"fs_scol_abil", "varchar(1)"},
                {"fs_scol_spec", "varchar(1)"},
                {"fs_scol_scrut", "varchar(1)"},
                {"fs_scol_int_cor", "varchar(1)"},
                {"fs_scol_ret_estiva", "varchar(1)"},
                {"fs_scol_es_1s", "varchar(1)"},
                {"fs_scol_es_2s", "varchar(1)"},
                {"fs_scol_conv_an", "varchar(1)"},
                {"fs_scol_ru_prov", "varchar(1)"},
                {"fs_scol_revocato", "varchar(1)"},
                {"fs_scol_settc", "varchar(1)"}},
               {"fs_scol_dip_id", "fs_scol_prog"}};

  // Completion schools of a service, tied to it by the service's progressive.
  t << Tabella{"tb_per_comp",
               {{"fs_comp_dip_id", "varchar(6)", true},
                {"fs_comp_prog", "varchar(6)", true},
                {"fs_comp_sede", "varchar(10)", true},
                {"fn_comp_num_ore", "numeric(5,2)"}},
               {"fs_comp_dip_id", "fs_comp_prog", "fs_comp_sede"}};

  // Absences. Each has up to three pay periods: days and percentage of the salary due.
  t << Tabella{"tb_per_assdip",
               {{"fs_assdip_dip_id", "varchar(6)", true},
                {"fd_assdip_dt_ini", "datetime", true},
                {"fd_assdip_dt_end", "datetime"},
                {"fs_assdip_assen", "varchar(10)"},    // absence type
                {"fs_assdip_tot_ass", "varchar(10)"},  // totals type
                {"fi_assdip_gg1", "integer"},
                {"fn_assdip_perc1", "numeric(5,2)"},
                {"fi_assdip_gg2", "integer"},
                {"fn_assdip_perc2", "numeric(5,2)"},
                {"fi_assdip_gg3", "integer"},
                {"fn_assdip_perc3", "numeric(5,2)"},
                {"fi_assdip_dec_num", "integer"},  // decree number
                {"fs_assdip_prot", "varchar(10)"},
                {"fd_assdip_prot_dt", "datetime"},
                {"fd_assdip_dt_rich", "datetime"},  // date of the request
                {"fi_assdip_inv_rag", "integer"},   // 1: sent to the accounts office
                {"fi_assdip_comp_acc", "integer"},  // 1: included in the extra pay
                {"fs_assdip_rag_prot", "varchar(10)"},
                {"fd_assdip_rag_dt", "datetime"},
                {"fs_assdip_note", "varchar(250)"},
                {"fs_assdip_motivo", "varchar(60)"},  // reason of a forced entry
                {"fs_assdip_sc", "varchar(1)"}},      // "1" once exported to the severance-pay program
               {"fs_assdip_dip_id", "fd_assdip_dt_ini"}};

  // Absence types of the staff, with the totals group each is counted under.
  t << Tabella{"tb_per_assen",
               {{"fs_assen_cod", "varchar(10)", true},
                {"fs_assen_desc", "varchar(60)"},
                {"fs_assen_c_tot", "varchar(10)"}},
               {"fs_assen_cod"}};

  // Supplementary pension funds: the funds, the staff enrolled in them and the fund's quota rates
  // with their validity periods.
  t << Tabella{"tb_per_fondo",
               {{"fi_fondo_id", "integer", true},
                {"fs_fondo_desc", "varchar(60)"},
                {"fi_perc_Fissa_dip", "numeric(7,3)"},  // the employee's fixed rate
                {"fs_codice_inpdap", "varchar(10)"}},
               {"fi_fondo_id"}};
  t << Tabella{"tb_per_isc_fon",
               {{"fs_scol_dip_id", "varchar(6)", true},
                {"fi_fondo_id", "integer", true},
                {"fd_data_adesione", "datetime"},
                {"fi_perc_var_dip", "numeric(7,3)"}},  // the employee's variable rate
               {"fs_scol_dip_id", "fi_fondo_id"}};
  t << Tabella{"tb_per_quo_fdl",
               {{"fi_fondo_id", "integer", true},
                {"fd_data_ini_val", "datetime", true},
                {"fd_data_fin_val", "datetime"},
                {"fdc_perc_quota_f", "numeric(7,3)"}},
               {"fi_fondo_id", "fd_data_ini_val"}};

  // Totals groups of the absence types. The attendance sheet asks for the row of id "10" and reads
  // its flag: "1" leaves a Sunday or holiday of an absence of the group out of the sheet's reasons.
  t << Tabella{"tb_per_total",
               {{"fs_total_cod", "varchar(10)", true},
                {"fs_total_desc", "varchar(80)"},
                {"fs_total_id", "varchar(10)"},
                {"fs_total_fest", "varchar(1)"}},
               {"fs_total_cod"}};
  t << tabellaCodiciPersonale("tb_cnl_cod_liv", "fs_liv_id", "varchar(4)",
                              "fs_liv_desc");  // pay qualifications
  t << tabellaCodiciPersonale("tb_cnl_cod_qual", "fs_qual_id", "varchar(4)",
                              "fs_qual_desc");  // pay qualifications (pay)
  // Appointment types; the lists of the withholding links show them in the order of fs_tnom_ord.
  {
    Tabella nomine = tabellaCodiciPersonale("tb_per_tnom", "fs_tnom_id", "varchar(3)", "fs_tnom_desc");
    nomine.colonne << Colonna{"fs_tnom_ord", "integer"};
    t << nomine;
  }
  t << tabellaCodiciPersonale("tb_per_autn", "fs_autn_id", "varchar(6)",
                              "fs_autn_desc");  // appointing authorities
  t << tabellaCodiciPersonale("tb_per_tpserv", "fs_tpserv_id", "varchar(2)", "fs_tpserv_desc");
  t << tabellaCodiciPersonale("tb_per_tpatt", "fs_tpatt_id", "varchar(2)", "fs_tpatt_desc");
  t << tabellaCodiciPersonale("tb_per_clcon", "fs_clcon_id", "varchar(6)",
                              "fs_clcon_desc");  // competition classes
  t << tabellaCodiciPersonale("tb_per_prev", "fs_prev_id", "varchar(2)",
                              "fs_prev_desc");                                          // pension situations
  t << tabellaCodiciPersonale("tb_per_usl", "fs_usl_id", "varchar(6)", "fs_usl_desc");  // health authorities

  // The signers of the school's documents: title and name, by an id of the document kind ("0002"
  // the head of the administrative services, who signs the attendance sheets).
  t << Tabella{"tb_per_firme",
               {{"fs_firme_id", "varchar(4)", true},
                {"fs_firme_desc", "varchar(80)"},
                {"fs_firme_nome", "varchar(80)"}},
               {"fs_firme_id"}};
}

}  // namespace voved::schema
