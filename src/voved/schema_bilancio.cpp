#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleBilancio(QList<Tabella>& t) {
  // Chart of accounts of the budget, by year and school: kind "E" income, "U" expense; an aggregate
  // alone has item 0, an item alone sub-item 0.
  t << Tabella{"tb_cnt_pcon",
               {{"fs_pcon_anno", "varchar(4)", true},
                {"fs_pcon_sc", "varchar(4)", true},
                {"fs_pcon_eu", "varchar(1)", true},
                {"fi_pcon_aggr", "integer", true},
                {"fi_pcon_voce", "integer", true},
                {"fi_pcon_svoce", "integer", true},
                {"fs_pcon_desc", "varchar(100)"},
                {"fdc_pcon_prev", "numeric(15,2)"}},
               {"fs_pcon_anno", "fs_pcon_sc", "fs_pcon_eu", "fi_pcon_aggr", "fi_pcon_voce", "fi_pcon_svoce"}};

  // The budget accounts each payroll withholding is booked on, per year, appointment type and
  // settlement: the teachers' account (aggr/voce/svoce) and the ATA staff's (the "_a" columns); 0 no
  // account. fs_ritcnt_danliq "0": the withholding is to be paid over.
  t << Tabella{"tb_cnt_ritcnt",
               {{"fs_ritcnt_anno", "varchar(4)", true},
                {"fs_ritcnt_tpnom", "varchar(3)", true},
                {"fs_ritcnt_codliq", "varchar(4)", true},
                {"fs_ritcnt_tvoc", "varchar(2)", true},
                {"fs_ritcnt_codrit", "varchar(4)", true},
                {"fi_ritcnt_prog", "integer"},
                {"fi_ritcnt_aggr", "integer"},
                {"fi_ritcnt_voce", "integer"},
                {"fi_ritcnt_svoce", "integer"},
                {"fdc_ritcnt_perc", "numeric(7,3)"},
                {"fs_ritcnt_debcre", "varchar(6)"},
                {"fi_ritcnt_aggr_a", "integer"},
                {"fi_ritcnt_voce_a", "integer"},
                {"fi_ritcnt_svoce_a", "integer"},
                {"fs_ritcnt_danliq", "varchar(1)"}},
               {"fs_ritcnt_anno", "fs_ritcnt_tpnom", "fs_ritcnt_codliq", "fs_ritcnt_tvoc", "fs_ritcnt_codrit",
                "fi_ritcnt_prog"}};

  // Assessments of the budget, the twins of the commitments on the income side: cancelled 1, kind 1
  // automatic; the account of the income chart they are charged to.
  t << Tabella{"tb_cnt_acc",
               {{"fs_acc_sc", "varchar(4)", true},
                {"fs_acc_anno", "varchar(4)", true},
                {"fi_acc_num", "integer", true},
                {"fi_acc_prgcnt", "integer", true},
                {"fs_acc_annoc", "varchar(4)", true},
                {"fd_acc_data", "datetime"},
                {"fs_acc_desc", "varchar(250)"},
                {"fs_acc_debcre", "varchar(6)"},
                {"fdc_acc_imp", "numeric(15,2)"},
                {"fi_acc_aggr", "integer"},
                {"fi_acc_voce", "integer"},
                {"fi_acc_svoce", "integer"},
                {"fs_acc_annull", "varchar(1)"},
                {"fs_acc_riscont", "varchar(1)"},
                {"fs_acc_del", "varchar(10)"},
                {"fd_acc_del", "datetime"},
                {"fs_acc_orgd", "varchar(4)"}},
               {"fs_acc_sc", "fs_acc_anno", "fi_acc_num", "fi_acc_prgcnt", "fs_acc_annoc"}};

  // Commitments of the budget, by school, year, number, progressive and competence year (earlier
  // than the year for a residue); state 1 cancelled, kind 1 automatic.
  t << Tabella{"tb_cnt_imp",
               {{"fs_imp_sc", "varchar(4)", true},
                {"fs_imp_anno", "varchar(4)", true},
                {"fi_imp_num", "integer", true},
                {"fi_imp_prgcnt", "integer", true},
                {"fs_imp_annoc", "varchar(4)", true},
                {"fd_imp_data", "datetime"},
                {"fs_imp_desc", "varchar(250)"},
                {"fs_imp_debcre", "varchar(6)"},
                {"fs_imp_del", "varchar(10)"},
                {"fd_imp_del", "datetime"},
                {"fs_imp_orgd", "varchar(4)"},
                {"fdc_imp_imp", "numeric(15,2)"},
                {"fs_imp_stato", "varchar(1)"},
                {"fs_imp_impcont", "varchar(1)"}},
               {"fs_imp_sc", "fs_imp_anno", "fi_imp_num", "fi_imp_prgcnt", "fs_imp_annoc"}};

  // The account and project rows of a commitment.
  t << Tabella{"tb_cnt_ipc",
               {{"fs_ipc_sc", "varchar(4)", true},
                {"fs_ipc_anno", "varchar(4)", true},
                {"fi_ipc_num", "integer", true},
                {"fi_ipc_prgcnt", "integer", true},
                {"fs_ipc_annoc", "varchar(4)", true},
                {"fs_ipc_aggr_id", "varchar(1)", true},
                {"fi_ipc_prgatt_id", "integer", true},
                {"fi_ipc_aggr", "integer", true},
                {"fi_ipc_voce", "integer", true},
                {"fi_ipc_svoce", "integer", true},
                {"fs_ipc_note", "varchar(250)"},
                {"fdc_ipc_imp", "numeric(15,2)"}},
               {"fs_ipc_sc", "fs_ipc_anno", "fi_ipc_num", "fi_ipc_prgcnt", "fs_ipc_annoc", "fs_ipc_aggr_id",
                "fi_ipc_prgatt_id", "fi_ipc_aggr", "fi_ipc_voce", "fi_ipc_svoce"}};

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

  // Financing types of the payment and collection orders.
  t << Tabella{"tb_cnt_tpfin",
               {{"fs_tpfin_id", "varchar(2)", true}, {"fs_tpfin_desc", "varchar(60)"}},
               {"fs_tpfin_id"}};

  // Budget variations: one header per variation of a school and year (type "C" with a resolution,
  // "F" from the reserve fund, "E" earmarked income), with its proposal and approval.
  t << Tabella{"tb_cnt_var",
               {{"fs_var_sc", "varchar(4)", true},
                {"fs_var_anno", "varchar(4)", true},
                {"fi_var_num", "integer", true},
                {"fi_var_prgcnt", "integer", true},
                {"fs_var_desc", "varchar(250)"},
                {"fs_var_tp", "varchar(1)"},
                {"fi_var_pro", "integer"},
                {"fd_var_pro", "datetime"},
                {"fi_var_appr_num", "integer"},
                {"fd_var_del", "datetime"},
                {"fd_var_prv", "datetime"}},
               {"fs_var_sc", "fs_var_anno", "fi_var_num", "fi_var_prgcnt"}};

  // The rows of a variation of the annual programme: the income account, the project or activity,
  // the amount and a note.
  t << Tabella{"tb_cnt_varp",
               {{"fs_varp_sc", "varchar(4)", true},
                {"fs_varp_anno", "varchar(4)", true},
                {"fi_varp_num", "integer", true},
                {"fi_varp_prgcnt", "integer", true},
                {"fs_varp_aggr_id", "varchar(1)", true},
                {"fi_varp_prg_id", "integer", true},
                {"fi_varp_aggr", "integer", true},
                {"fi_varp_voce", "integer", true},
                {"fi_varp_svoce", "integer", true},
                {"fdc_varp_imp", "numeric(15,2)"},
                {"fs_varp_note", "varchar(250)"},
                {"fs_varp_eu", "varchar(1)"}},
               {"fs_varp_sc", "fs_varp_anno", "fi_varp_num", "fi_varp_prgcnt", "fs_varp_aggr_id", "fi_varp_prg_id",
                "fi_varp_aggr", "fi_varp_voce", "fi_varp_svoce"}};

  // The rows of a variation of the projects and activities, income ("E") or expense ("U").
  t << Tabella{"tb_cnt_vars",
               {{"fs_vars_sc", "varchar(4)", true},
                {"fs_vars_anno", "varchar(4)", true},
                {"fi_vars_num", "integer", true},
                {"fi_vars_prgcnt", "integer", true},
                {"fs_vars_eu", "varchar(1)", true},
                {"fs_vars_aggr_id", "varchar(1)", true},
                {"fi_vars_prg_id", "integer", true},
                {"fi_vars_aggr", "integer", true},
                {"fi_vars_voce", "integer", true},
                {"fi_vars_svoce", "integer", true},
                {"fdc_vars_imp", "numeric(15,2)"},
                {"fs_vars_note", "varchar(250)"}},
               {"fs_vars_sc", "fs_vars_anno", "fi_vars_num", "fi_vars_prgcnt", "fs_vars_eu", "fs_vars_aggr_id",
                "fi_vars_prg_id", "fi_vars_aggr", "fi_vars_voce", "fi_vars_svoce"}};

  // Residue variations of the assessments: several may change one assessment.
  t << Tabella{
      "tb_cnt_varac",
      {{"fs_varac_sc", "varchar(4)", true},
       {"fs_varac_anno", "varchar(4)", true},
       {"fi_varac_num", "integer", true},
       {"fi_varac_prgcnt", "integer", true},
       {"fs_varac_annoc", "varchar(4)", true},
       {"fdc_varac_imp", "numeric(15,2)", true}},
      {"fs_varac_sc", "fs_varac_anno", "fi_varac_num", "fi_varac_prgcnt", "fs_varac_annoc", "fdc_varac_imp"}};

  // Residue variations of the commitments: several may change one commitment.
  t << Tabella{"tb_cnt_varimp",
               {{"fs_varimp_sc", "varchar(4)", true},
                {"fs_varimp_anno", "varchar(4)", true},
                {"fi_varimp_num", "integer", true},
                {"fi_varimp_prgcnt", "integer", true},
                {"fs_varimp_annoc", "varchar(4)", true},
                {"fdc_varimp_imp", "numeric(15,2)", true}},
               {"fs_varimp_sc", "fs_varimp_anno", "fi_varimp_num", "fi_varimp_prgcnt", "fs_varimp_annoc",
                "fdc_varimp_imp"}};

  // Payment ("C") and collection ("D") modes of each school.
  t << Tabella{"tb_fin_pag",
               {{"fs_pag_sc", "varchar(4)", true},
                {"fs_pag_pagris", "varchar(1)", true},
                {"fs_pag_Cod", "varchar(4)", true},
                {"fs_pag_desc", "varchar(60)"}},
               {"fs_pag_sc", "fs_pag_pagris", "fs_pag_Cod"}};

  // Payment orders: one row per order and commitment paid (its number, progressive and competence
  // year); state 1 cancelled; the payee's bank coordinates, each part of which may be Null.
  t << Tabella{"tb_cnt_ord_pag",
               {{"fs_pag_sc", "varchar(4)", true},
                {"fs_pag_anno", "varchar(4)", true},
                {"fi_pag_num", "integer", true},
                {"fi_pag_nimp", "integer", true},
                {"fi_pag_prgcnt", "integer", true},
                {"fs_pag_annoc", "varchar(4)", true},
                {"fd_pag_Data", "datetime"},
                {"fs_pag_desc", "varchar(250)"},
                {"fs_pag_del", "varchar(10)"},
                {"fd_pag_del", "datetime"},
                {"fs_pag_orgd_id", "varchar(4)"},
                {"fdc_pag_imp", "numeric(15,2)"},
                {"fs_pag_stato", "varchar(1)"},
                {"fs_pag_mod", "varchar(4)"},
                {"fs_pag_nota", "varchar(250)"},
                {"fs_pag_TpFin", "varchar(2)"},
                {"fs_pag_prog_id", "varchar(3)"},
                {"fs_pag_paese", "varchar(2)"},
                {"fs_pag_cin1", "varchar(2)"},
                {"fs_pag_cin2", "varchar(1)"},
                {"fs_pag_abi", "varchar(5)"},
                {"fs_pag_cab", "varchar(5)"},
                {"fs_pag_nccb", "varchar(12)"}},
               {"fs_pag_sc", "fs_pag_anno", "fi_pag_num", "fi_pag_nimp", "fi_pag_prgcnt", "fs_pag_annoc"}};

  // The account and project rows of a payment order.
  t << Tabella{"tb_cnt_pcp",
               {{"fs_pcp_sc", "varchar(4)", true},
                {"fs_pcp_anno", "varchar(4)", true},
                {"fi_pcp_num", "integer", true},
                {"fi_pcp_prgcnt", "integer", true},
                {"fs_pcp_aggr_id", "varchar(1)", true},
                {"fi_pcp_prgatt_id", "integer", true},
                {"fi_pcp_aggr", "integer", true},
                {"fi_pcp_voce", "integer", true},
                {"fi_pcp_svoce", "integer", true},
                {"fs_pcp_note", "varchar(250)"},
                {"fdc_pcp_imp", "numeric(15,2)"}},
               {"fs_pcp_sc", "fs_pcp_anno", "fi_pcp_num", "fi_pcp_prgcnt", "fs_pcp_aggr_id", "fi_pcp_prgatt_id",
                "fi_pcp_aggr", "fi_pcp_voce", "fi_pcp_svoce"}};

  // The amounts of an assessment spread over the school's projects and activities, one row per
  // project and account (progressive always 1).
  t << Tabella{"tb_cnt_apc",
               {{"fs_apc_sc", "varchar(4)", true},
                {"fs_apc_anno", "varchar(4)", true},
                {"fi_apc_prgcnt", "integer", true},
                {"fs_apc_annoc", "varchar(4)", true},
                {"fi_apc_num", "integer", true},
                {"fs_apc_aggr_id", "varchar(1)", true},
                {"fi_apc_prgatt_id", "integer", true},
                {"fi_apc_aggr", "integer", true},
                {"fi_apc_voce", "integer", true},
                {"fi_apc_svoce", "integer", true},
                {"fdc_apc_imp", "numeric(15,2)"},
                {"fs_apc_note", "varchar(50)"}},
               {"fs_apc_sc", "fs_apc_anno", "fi_apc_prgcnt", "fs_apc_annoc", "fi_apc_num", "fs_apc_aggr_id",
                "fi_apc_prgatt_id", "fi_apc_aggr", "fi_apc_voce", "fi_apc_svoce"}};

  // The same for a collection order, without the competence year.
  t << Tabella{"tb_cnt_rpc",
               {{"fs_rpc_sc", "varchar(4)", true},
                {"fs_rpc_anno", "varchar(4)", true},
                {"fi_rpc_prgcnt", "integer", true},
                {"fi_rpc_num", "integer", true},
                {"fs_rpc_aggr_id", "varchar(1)", true},
                {"fi_rpc_prgatt_id", "integer", true},
                {"fi_rpc_aggr", "integer", true},
                {"fi_rpc_voce", "integer", true},
                {"fi_rpc_svoce", "integer", true},
                {"fdc_rpc_imp", "numeric(15,2)"},
                {"fs_rpc_note", "varchar(50)"}},
               {"fs_rpc_sc", "fs_rpc_anno", "fi_rpc_prgcnt", "fi_rpc_num", "fs_rpc_aggr_id", "fi_rpc_prgatt_id",
                "fi_rpc_aggr", "fi_rpc_voce", "fi_rpc_svoce"}};

  // Collection orders: one row per order and assessment collected (its number, progressive and
  // competence year); state 1 cancelled.
  t << Tabella{"tb_cnt_ris",
               {{"fs_ris_sc", "varchar(4)", true},
                {"fs_ris_anno", "varchar(4)", true},
                {"fi_ris_num", "integer", true},
                {"fi_ris_nacc", "integer", true},
                {"fi_ris_prgcnt", "integer", true},
                {"fs_ris_annoc", "varchar(4)", true},
                {"fd_ris_data", "datetime"},
                {"fs_ris_desc", "varchar(250)"},
                {"fdc_ris_imp", "numeric(15,2)"},
                {"fs_ris_stato", "varchar(1)"},
                {"fs_ris_del", "varchar(10)"},
                {"fd_ris_del", "datetime"},
                {"fs_ris_orgd", "varchar(4)"},
                {"fs_ris_mod", "varchar(4)"},
                {"fs_ris_TpFin", "varchar(2)"},
                {"fs_ris_prog_id", "varchar(3)"}},
               {"fs_ris_sc", "fs_ris_anno", "fi_ris_num", "fi_ris_nacc", "fi_ris_prgcnt", "fs_ris_annoc"}};

  // The signatories of the budget documents of a school: "0001" to "0003", with their title.
  t << Tabella{"tb_cnt_firme",
               {{"fs_firme_sc", "varchar(4)", true},
                {"fs_firme_id", "varchar(4)", true},
                {"fs_firme_nome", "varchar(100)"},
                {"fs_firme_desc", "varchar(100)"}},
               {"fs_firme_sc", "fs_firme_id"}};
  // Financing sheets: which income account finances which activity or project ("E"), and the
  // forecast of each activity or project by expense account ("U"); destination letter and number.
  t << Tabella{"tb_cnt_schfin",
               {{"fs_schfin_sc", "varchar(4)", true},
                {"fs_schfin_anno", "varchar(4)", true},
                {"fs_schfin_eu", "varchar(1)", true},
                {"fs_schfin_aggr_id", "varchar(1)", true},
                {"fi_schfin_prgatt", "integer", true},
                {"fi_schfin_aggr_id", "integer", true},
                {"fi_schfin_voce_id", "integer", true},
                {"fi_schfin_svoce_id", "integer", true},
                {"fdc_schfin_imp", "numeric(15,2)"}},
               {"fs_schfin_sc", "fs_schfin_anno", "fs_schfin_eu", "fs_schfin_aggr_id", "fi_schfin_prgatt",
                "fi_schfin_aggr_id", "fi_schfin_voce_id", "fi_schfin_svoce_id"}};

  // The opening cash balance of a school's year.
  t << Tabella{"tb_cnt_prog",
               {{"fs_prog_sc", "varchar(4)", true},
                {"fs_prog_anno", "varchar(4)", true},
                {"fdc_prog_ini", "numeric(15,2)"}},
               {"fs_prog_sc", "fs_prog_anno"}};

  // Petty-cash movements: type "A" advance, "S" expense, "R" refund, "C" closing; registration date.
  t << Tabella{"tb_cnt_spe",
               {{"fs_spe_sc", "varchar(4)", true},
                {"fs_spe_anno", "varchar(4)", true},
                {"fi_spe_num", "integer", true},
                {"fs_spe_tpmov", "varchar(1)"},
                {"fd_spe_regis", "datetime"},
                {"fs_spe_desc", "varchar(250)"},
                {"fdc_spe_imp", "numeric(15,2)"}},
               {"fs_spe_sc", "fs_spe_anno", "fi_spe_num"}};

  // The presumed administrative situation of a school's year, made with the annual programme.
  t << Tabella{"tb_cnt_sitamm",
               {{"fs_sitamm_sc", "varchar(4)", true},
                {"fs_sitamm_anno", "varchar(4)", true},
                {"fdc_sitamm_fdoc", "numeric(15,2)"},
                {"fdc_sitamm_risc_c", "numeric(15,2)"},
                {"fdc_sitamm_risc_r", "numeric(15,2)"},
                {"fdc_sitamm_pag_c", "numeric(15,2)"},
                {"fdc_sitamm_pag_r", "numeric(15,2)"},
                {"fdc_sitamm_ra_es", "numeric(15,2)"},
                {"fdc_sitamm_ra_ap", "numeric(15,2)"},
                {"fdc_sitamm_rp_es", "numeric(15,2)"},
                {"fdc_sitamm_rp_ap", "numeric(15,2)"},
                {"fdc_sitamm_risc_p", "numeric(15,2)"},
                {"fdc_sitamm_pag_p", "numeric(15,2)"},
                {"fdc_sitamm_vra", "numeric(15,2)"},
                {"fdc_sitamm_vrp", "numeric(15,2)"}},
               {"fs_sitamm_sc", "fs_sitamm_anno"}};

  // The asset account of a school's year: side "A" assets, "P" liabilities; item letter; opening
  // amount and variation of the year.
  t << Tabella{"tb_cnt_cpatri",
               {{"fs_cpatri_sc", "varchar(4)", true},
                {"fs_cpatri_anno", "varchar(4)", true},
                {"fs_cpatri_eu", "varchar(1)", true},
                {"fs_cpatri_id", "varchar(1)", true},
                {"fdc_cpatri_ini", "numeric(15,2)"},
                {"fdc_cpatri_var", "numeric(15,2)"}},
               {"fs_cpatri_sc", "fs_cpatri_anno", "fs_cpatri_eu", "fs_cpatri_id"}};

  // The ledger liquidations of the pay: one row per employee, month of reference, paying school,
  // pay structure, withholding (or pay item) and item kind ("RI" a withholding); its ledger flag.
  t << Tabella{"tb_cnt_liq",
               {{"fs_liq_dip_id", "varchar(6)", true},
                {"fs_liq_arif", "varchar(4)", true},
                {"fs_liq_mrif", "varchar(2)", true},
                {"fs_liq_ist_liq", "varchar(10)", true},
                {"fs_liq_str_ret", "varchar(4)", true},
                {"fs_liq_codrit", "varchar(4)", true},
                {"fs_liq_tvoc", "varchar(2)", true},
                {"fs_liq_danliq", "varchar(1)"}},
               {"fs_liq_dip_id", "fs_liq_arif", "fs_liq_mrif", "fs_liq_ist_liq", "fs_liq_str_ret", "fs_liq_codrit",
                "fs_liq_tvoc"}};
}

}  // namespace voved::schema
