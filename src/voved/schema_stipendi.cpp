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
  // Kept by year and month; older rows may carry neither.
  t << Tabella{"tb_sti_tfr_ass",
               {{"fs_tass_anno", "varchar(4)"},
                {"fs_tass_mese", "varchar(2)"},
                {"fs_tass_id_wa", "varchar(10)", true},  // absence type (tb_per_assen)
                {"fs_tass_id_tfr", "varchar(4)"},
                {"fs_tass_id_ws", "varchar(4)"}},       // the payroll's absence beside it (tb_sti_ass)
               {"fs_tass_anno", "fs_tass_mese", "fs_tass_id_wa"}};

  // Pay structures of the monthly pay summaries.
  t << Tabella{"tb_sti_stru_liq",
               {{"fs_strl_id", "varchar(4)", true}, {"fs_strl_des", "varchar(60)"}},
               {"fs_strl_id"}};

  // The withholding catalogue. Kind "0" social security, "1" taxes and surtaxes, any other value
  // other withholdings.
  t << Tabella{"tb_sti_des_rit",
               {{"fs_des_rit_id", "varchar(4)", true},
                {"fs_des_rit_Tip", "varchar(2)"},
                {"fs_des_rit_des", "varchar(60)"}},
               {"fs_des_rit_id"}};

  // The union withholdings (item type "SI" of the withholding links) and the extra-fiscal ones
  // (item type "EX").
  t << Tabella{"tb_sti_rit_sin",
               {{"fs_r_sin_id", "varchar(4)", true}, {"fs_r_sin_des", "varchar(60)"}},
               {"fs_r_sin_id"}};
  t << Tabella{"tb_sti_r_ext_e",
               {{"fs_r_ext_id", "varchar(4)", true}, {"fs_r_ext_des", "varchar(60)"}},
               {"fs_r_ext_id"}};

  // Monthly pay summaries: one per employee, year, month (both text, the month "01" to "12"),
  // paying school (its mechanographic code) and pay structure. The tax columns come in three parts,
  // "_s", "_x" and "_m", any of which may be Null.
  t << Tabella{"tb_sti_rst_mas",
               {{"fs_rst_dip_id", "varchar(6)", true},
                {"fs_rst_anno", "varchar(4)", true},
                {"fs_rst_mese", "varchar(2)", true},
                {"fs_rst_istl_id", "varchar(10)", true},
                {"fs_rst_strl_id", "varchar(4)", true},
                {"fs_rst_cat", "varchar(3)"},      // appointment type (tb_per_tnom)
                {"fs_rst_cod_liq", "varchar(6)"},  // payroll group (tb_sti_cod_liq)
                {"fs_rst_comfis", "varchar(4)"},   // fiscal municipality
                {"fs_rst_qual_id", "varchar(4)"},  // pay qualification
                {"fi_rst_g_det", "integer"},       // days of tax deductions
                {"fi_rst_g_inps", "integer"},
                {"fi_rst_s_inps", "integer"},
                {"fdc_rst_ore_inps", "numeric(6,2)"},
                {"fi_rst_g_alt", "integer"},
                {"fdc_rst_gg_fgod", "numeric(6,2)"},  // holidays taken
                {"fi_rst_chiuso_rap", "integer"},     // 1 the relationship closed
                {"fdc_rst_lordo", "numeric(12,2)"},
                {"fdc_rst_rd_tot", "numeric(12,2)"},  // withholdings of the employee
                {"fdc_rst_il_ir_s", "numeric(12,2)"},
                {"fdc_rst_il_ir_x", "numeric(12,2)"},
                {"fdc_rst_il_ir_m", "numeric(12,2)"},
                {"fdc_rst_d_ir_s", "numeric(12,2)"},
                {"fdc_rst_d_ir_x", "numeric(12,2)"},
                {"fdc_rst_d_ir_m", "numeric(12,2)"},
                {"fdc_rst_dof_s", "numeric(12,2)"},  // the second deduction field of the first part
                {"fdc_rst_i_irp_s", "numeric(12,2)"},
                {"fdc_rst_i_irp_x", "numeric(12,2)"},
                {"fdc_rst_i_irp_m", "numeric(12,2)"},
                {"fdc_rst_p_irp_s", "numeric(5,2)"},
                {"fdc_rst_p_irp_x", "numeric(5,2)"},
                {"fdc_rst_p_irp_m", "numeric(5,2)"},
                {"fdc_rst_l_irp_s", "numeric(12,2)"},
                {"fdc_rst_l_irp_x", "numeric(12,2)"},
                {"fdc_rst_l_irp_m", "numeric(12,2)"},
                {"fdc_rst_n_irp_s", "numeric(12,2)"},
                {"fdc_rst_n_irp_x", "numeric(12,2)"},
                {"fdc_rst_n_irp_m", "numeric(12,2)"},
                {"fdc_rst_de_ts", "numeric(12,2)"},
                {"fdc_rst_de_tx", "numeric(12,2)"},
                {"fdc_rst_de_tm", "numeric(12,2)"},
                {"fdc_rst_arr", "numeric(12,2)"},  // rounding
                {"fdc_rst_netto", "numeric(12,2)"},
                {"fdc_rst_rs_tot", "numeric(12,2)"},  // charges of the employer
                {"fs_rst_cat_con", "varchar(2)"},     // contribution category
                {"fs_rst_os", "varchar(2)"},          // school order of the service
                {"fs_rst_note", "varchar(60)"}},
               {"fs_rst_dip_id", "fs_rst_anno", "fs_rst_mese", "fs_rst_istl_id", "fs_rst_strl_id"}};
  // A monthly return reads the month's summaries at once, by employee, school and pay structure, and
  // only the fields its scan takes: the index holds them in that order with the month after it and
  // those fields after the month, so that read walks the index alone, without a sort.
  t.last().indici = {{"fs_rst_dip_id", "fs_rst_istl_id", "fs_rst_strl_id", "fs_rst_anno", "fs_rst_mese",
                      "fs_rst_qual_id", "fs_rst_cat", "fs_rst_cat_con", "fi_rst_g_inps", "fi_rst_s_inps",
                      "fdc_rst_ore_inps", "fi_rst_chiuso_rap", "fs_rst_os"}};
  // Withholding rows of the monthly pay summaries: one per summary and withholding.
  t << Tabella{"tb_sti_rst_irit",
               {{"fs_rtir_dip_id", "varchar(6)", true},
                {"fs_rtir_anno", "varchar(4)", true},
                {"fs_rtir_mese", "varchar(2)", true},
                {"fs_rtir_ist_liq", "varchar(10)", true},
                {"fs_rtir_strl_id", "varchar(4)", true},
                {"fs_rtir_rit_id", "varchar(4)", true},  // withholding (tb_sti_des_rit)
                {"fdc_rtir_impo", "numeric(12,2)"},       // taxable amount
                {"fdc_rtir_per_dip", "numeric(6,2)"},     // rate of the employee
                {"fdc_rtir_per_dat", "numeric(6,2)"},     // rate of the employer
                {"fdc_rtir_rit_dip", "numeric(12,2)"},
                {"fdc_rtir_rit_dat", "numeric(12,2)"},
                {"fdc_rtir_con_dip", "numeric(12,2)"},    // adjustments
                {"fdc_rtir_con_dat", "numeric(12,2)"},
                {"fs_rtir_anno_rif", "varchar(4)"}},      // year of reference
               {"fs_rtir_dip_id", "fs_rtir_anno", "fs_rtir_mese", "fs_rtir_ist_liq", "fs_rtir_strl_id",
                "fs_rtir_rit_id"}};
  // A monthly return reads the month's withholdings at once, by pay summary and then by the
  // withholding's number: the index holds them in that order with the month and the amounts after
  // it, so that read walks the index alone, without a sort. The number is compared as the order
  // compares it, in the code's own collation.
  t.last().indici = {{"fs_rtir_dip_id", "fs_rtir_ist_liq", "fs_rtir_strl_id",
                      "CAST(fs_rtir_rit_id AS INTEGER) COLLATE NOCASE", "fs_rtir_rit_id", "fs_rtir_anno",
                      "fs_rtir_mese", "fdc_rtir_impo", "fdc_rtir_per_dip", "fdc_rtir_per_dat",
                      "fdc_rtir_rit_dip", "fdc_rtir_rit_dat", "fdc_rtir_con_dip", "fdc_rtir_con_dat",
                      "fs_rtir_anno_rif"}};

  // The absences that cut the pay, with the share of pay kept during them (100 no cut).
  t << Tabella{"tb_sti_ass",
               {{"fs_ass_id", "varchar(4)", true}, {"fs_ass_des", "varchar(60)"}, {"fdc_ass_perc", "numeric(6,2)"}},
               {"fs_ass_id"}};

  // The service periods paid in a monthly pay summary. The key columns other than the employee
  // may be Null in older archives.
  t << Tabella{"tb_sti_rst_per",
               {{"fs_rtpe_per_id", "integer", true},
                {"fs_rtpe_dip_id", "varchar(6)", true},
                {"fs_rtpe_anno", "varchar(4)"},
                {"fs_rtpe_mese", "varchar(2)"},
                {"fs_rtpe_ist_liq", "varchar(10)"},  // paying school
                {"fs_rtpe_strl_id", "varchar(4)"},   // pay structure
                {"fi_rtpe_gg", "integer"},           // days paid
                {"fdc_rtpe_ore", "numeric(6,2)"},    // hours of service
                {"fdc_rtpe_su_ore", "numeric(6,2)"}, // out of the hours of a full post
                {"fs_rtpe_cat", "varchar(2)"},       // full post, "S"/"N"
                {"fs_rtpe_ass_id", "varchar(4)"},    // absence (tb_sti_ass)
                {"fs_rtpe_nota", "varchar(60)"},
                {"fs_rtpe_liv_id", "varchar(4)"},    // pay level (tb_cnl_cod_liv)
                {"fs_rtpe_sc_id", "varchar(10)"}},   // school of service
               // Keyed on the employee first: the print reads one employee's periods at a time.
               {"fs_rtpe_dip_id", "fs_rtpe_per_id"}};
  // A print of the year reads the year's periods at once, in the orders of the period and arrears
  // sections. The second holds, after its key, the fields the arrears read, so that their read of
  // the year walks the index alone.
  t.last().indici = {
      {"fs_rtpe_anno", "fs_rtpe_dip_id", "fs_rtpe_per_id"},
      {"fs_rtpe_anno", "fs_rtpe_dip_id", "fs_rtpe_ist_liq", "fs_rtpe_strl_id", "fs_rtpe_per_id",
       "fs_rtpe_mese", "fi_rtpe_gg", "fdc_rtpe_ore", "fdc_rtpe_su_ore", "fs_rtpe_cat", "fs_rtpe_ass_id"}};

  // The severance-pay (TFR) details of the monthly pay: the stretches of service behind each pay
  // summary, with their pay, as the TFR program keeps them. Inserted by the payroll ("R") or by the
  // user ("U").
  t << Tabella{"tb_sti_tfr_triv",
               {{"fi_triv_id", "integer", true},
                {"fs_triv_cnl_idk", "varchar(6)", true},  // employee
                {"fs_triv_annok", "varchar(4)"},           // year and month of the pay
                {"fs_triv_mesek", "varchar(2)"},
                {"fs_triv_istl_k", "varchar(10)"},         // paying school
                {"fs_triv_strl", "varchar(4)"},            // pay structure
                {"fs_triv_liq", "varchar(4)"},             // liquidation code
                {"fs_triv_row_i", "varchar(1)"},           // "R" payroll, "U" user
                {"fd_triv_ini", "datetime"},
                {"fd_triv_end", "datetime"},
                {"fi_triv_gg", "integer"},                 // days treated
                {"fi_triv_sgg", "integer"},                // total days
                {"fdc_triv_ore", "numeric(6,2)"},
                {"fdc_triv_sore", "numeric(8,2)"},
                {"fs_triv_ass", "varchar(4)"},             // payroll absence (tb_sti_ass)
                {"fs_triv_ASS_WA", "varchar(10)"},         // staff absence (tb_per_assen)
                {"fs_triv_ass_tfr", "varchar(4)"},         // TFR absence (tb_sti_tfr_assm)
                {"fs_triv_anno", "varchar(4)"},
                {"fs_triv_mese", "varchar(2)"},
                {"fs_triv_liv_id", "varchar(4)"},          // pay level (tb_cnl_cod_liv)
                {"fs_triv_sc_id", "varchar(10)"},          // school of service
                {"fdc_triv_sti", "numeric(12,2)"},         // salary
                {"fdc_triv_iis", "numeric(12,2)"},         // special supplement
                {"fdc_triv_t_sti", "numeric(12,2)"},       // their 13th-month shares
                {"fdc_triv_t_iis", "numeric(12,2)"},
                {"fdc_triv_altro", "numeric(12,2)"},
                {"fs_triv_ser_utl", "varchar(1)"},         // "S": counts for TFR
                {"fs_triv_inter", "varchar(1)"},           // interruption
                // The TFR program's own columns; the payroll's rows may leave them Null.
                {"fs_triv_id", "varchar(4)"},
                {"fs_triv_prog", "varchar(4)"},            // number of the row in its month
                {"fi_triv_n_anni", "integer"},
                {"fi_triv_n_mesi", "integer"},
                {"fdc_triv_imp_d", "numeric(12,2)"},
                {"fdc_triv_riv_d", "numeric(12,2)"},
                {"fdc_triv_is_d", "numeric(12,2)"},
                {"fdc_triv_pir_d", "numeric(12,6)"},
                {"fdc_triv_air_d", "numeric(12,6)"},
                {"fdc_triv_imp_s", "numeric(12,2)"},
                {"fdc_triv_riv_s", "numeric(12,2)"},
                {"fdc_triv_is_s", "numeric(12,2)"},
                {"fdc_triv_pir_s", "numeric(12,6)"},
                {"fdc_triv_air_s", "numeric(12,6)"},
                {"fdc_triv_pist", "numeric(12,6)"},
                {"fi_triv_liq", "integer"},
                {"fi_triv_iclc", "integer"},
                {"fdc_triv_det_d", "numeric(12,2)"},
                {"fdc_triv_det_s", "numeric(12,2)"},
                {"fdc_triv_ant", "numeric(12,2)"},
                {"fdc_triv_qfp_d", "numeric(12,2)"},
                {"fdc_triv_qfp_s", "numeric(12,2)"},
                {"fdc_triv_al_irp", "numeric(6,3)"},
                {"fdc_triv_al_med", "numeric(6,3)"},
                {"fdc_triv_netto", "numeric(12,2)"},
                {"fdc_triv_sca_i", "numeric(12,2)"},
                {"fdc_triv_m_rf", "numeric(12,2)"},
                {"fdc_triv_ant_ir", "numeric(12,2)"},
                {"fdc_triv_ant_pe", "numeric(12,2)"},
                {"fdc_triv_ret_ut", "numeric(12,2)"},
                {"fdc_triv_impos", "numeric(12,2)"},
                {"fdc_triv_riap_d", "numeric(12,2)"},
                {"fdc_triv_riap_s", "numeric(12,2)"},
                {"fdc_triv_isp_d", "numeric(12,3)"},
                {"fdc_triv_isp_s", "numeric(12,3)"},
                {"fdc_triv_isap_d", "numeric(12,2)"},
                {"fdc_triv_isap_s", "numeric(12,2)"},
                {"fdc_triv_imp1_d", "numeric(12,2)"},
                {"fdc_triv_imp1_s", "numeric(12,2)"},
                {"fs_triv_anno_lt", "varchar(4)"},
                {"fs_triv_mese_lt", "varchar(2)"},
                {"fdc_triv_rdpcia", "numeric(12,2)"},      // CIA / RPD
                {"fs_triv_tip_rap", "varchar(4)"}},
               {"fs_triv_cnl_idk", "fi_triv_id"}};
  // A new detail row takes the table's highest id plus one, whoever the employee. A monthly return
  // reads the month's details at once, in employee order, only their dates: the second index holds
  // them after the month and the order, so that read walks the index alone.
  t.last().indici = {{"fi_triv_id"},
                     {"fs_triv_annok", "fs_triv_mesek", "fs_triv_cnl_idk", "fd_triv_ini", "fi_triv_id",
                      "fd_triv_end", "fs_triv_liq", "fs_triv_row_i"}};

  // Personal salary records of the staff: yearly salary (imp1) and RIA (imp4) from a date on.
  t << Tabella{"tb_sti_ric",
               {{"fs_ric_dip_id", "varchar(6)", true},
                {"fd_ric_data", "datetime", true},
                {"fdc_ric_imp1", "numeric(12,2)"},
                {"fdc_ric_imp4", "numeric(12,2)"}},
               {"fs_ric_dip_id", "fd_ric_data"}};

  // The monthly IVC of each pay level, by year and month.
  t << Tabella{"tb_sti_ivc",
               {{"fs_ivc_anno", "varchar(4)", true},
                {"fs_ivc_mese", "varchar(2)", true},
                {"fs_ivc_liv_id", "varchar(4)", true},
                {"fdc_ivc_imp", "numeric(12,2)"}},
               {"fs_ivc_anno", "fs_ivc_mese", "fs_ivc_liv_id"}};

  // The monthly family allowance of each allowance table by year, month and household size, per
  // income band (both ends included).
  t << Tabella{"tb_sti_anf",
               {{"fi_anf_id", "integer", true},
                {"fs_anf_des_id", "varchar(4)", true},
                {"fs_anf_anno", "varchar(4)", true},
                {"fs_anf_mese", "varchar(2)", true},
                {"fi_anf_n_nucleo", "integer", true},
                {"fdc_anf_da", "numeric(12,2)"},
                {"fdc_anf_a", "numeric(12,2)"},
                {"fdc_anf_imp_ass", "numeric(12,2)"}},
               {"fi_anf_id"}};

  // The TFR program's absences, described by year and month.
  t << Tabella{"tb_sti_tfr_assm",
               {{"fs_tass_anno", "varchar(4)", true},
                {"fs_tass_mese", "varchar(2)", true},
                {"fs_tass_id_tfr", "varchar(4)", true},
                {"fs_tass_des", "varchar(60)"}},
               {"fs_tass_anno", "fs_tass_mese", "fs_tass_id_tfr"}};

  // The salary-item catalogue (codes of four digits).
  t << Tabella{"tb_sti_voci_retr",
               {{"fs_vret_id", "varchar(4)", true}, {"fs_vret_des", "varchar(60)"}},
               {"fs_vret_id"}};

  // Pay-item amounts of a pay level by year and month (the individual accessory pay among them).
  t << Tabella{"tb_sti_ca_tivr",
               {{"fs_tivr_liv_id", "varchar(4)", true},   // pay level (tb_cnl_cod_liv)
                {"fs_tivr_anno", "varchar(4)", true},
                {"fs_tivr_mese", "varchar(2)", true},
                {"fs_tivr_vret_id", "varchar(4)", true},  // item (tb_sti_voci_retr)
                {"fdc_tivr_imp", "numeric(12,2)"}},
               {"fs_tivr_liv_id", "fs_tivr_anno", "fs_tivr_mese", "fs_tivr_vret_id"}};

  // The salary items paid in a month: one row per employee, year, month, paying school, structure
  // and item. The key columns other than the employee may be Null in older archives.
  t << Tabella{"tb_sti_rsp_voci",
               {{"fi_rpvo_id", "integer", true},
                {"fs_rpvo_dip_id", "varchar(6)", true},
                {"fs_rpvo_anno", "varchar(4)"},
                {"fs_rpvo_mese", "varchar(2)"},
                {"fs_rpvo_ist_liq", "varchar(10)"},
                {"fs_rpvo_strl_id", "varchar(4)"},
                {"fs_rpvo_voce_id", "varchar(4)"},      // item (tb_sti_voci_retr)
                {"fdc_rpvo_imp", "numeric(12,2)"},      // amount
                {"fdc_rpvo_gg_ore", "numeric(6,2)"},    // days or hours paid
                {"fdc_rpvo_imp_rid", "numeric(12,2)"},  // reduction
                {"fs_rpvo_scad", "varchar(10)"}},       // expiry date as stored
               // Keyed on the employee first: the print reads one employee's items at a time.
               {"fs_rpvo_dip_id", "fi_rpvo_id"}};
  // A print of the year reads the year's items at once, each employee's in the order of his own read.
  // After the key the index holds the fields that read takes (all but the expiry, read only when the
  // definition prints it), so that it walks the index alone instead of seeking every row in the table.
  t.last().indici = {{"fs_rpvo_anno", "fs_rpvo_dip_id", "fs_rpvo_voce_id", "fi_rpvo_id", "fs_rpvo_mese",
                      "fs_rpvo_ist_liq", "fs_rpvo_strl_id", "fdc_rpvo_imp", "fdc_rpvo_imp_rid",
                      "fdc_rpvo_gg_ore"}};

  // The settlement catalogue.
  t << Tabella{"tb_sti_liq",
               {{"fs_liq_id", "varchar(4)", true},
                {"fs_liq_des", "varchar(60)"},
                {"fs_liq_tip_liq", "varchar(1)"}},  // liquidation type ("F" the basic salary)
               {"fs_liq_id"}};

  // The partial settlements that make up a month's pay.
  t << Tabella{"tb_sti_rsp_mas",
               {{"fi_rsp_id", "integer", true},
                {"fs_rsp_dip_id", "varchar(6)", true},
                {"fs_rsp_anno", "varchar(4)"},
                {"fs_rsp_mese", "varchar(2)"},
                {"fs_rsp_istl_id", "varchar(10)"},
                {"fs_rsp_strl_id", "varchar(4)"},
                {"fs_rsp_liq_id", "varchar(4)"},       // settlement (tb_sti_liq)
                {"fdc_rsp_lordo", "numeric(12,2)"},    // gross
                {"fdc_rsp_arr", "numeric(12,2)"},      // rounding
                {"fdc_rsp_netto", "numeric(12,2)"},    // net paid
                {"fdc_rsp_il_irp", "numeric(12,2)"},   // taxable gross
                {"fdc_rsp_i_irp", "numeric(12,2)"},    // taxable net
                {"fdc_rsp_n_irp", "numeric(12,2)"},    // net tax
                {"fs_rsp_anno_inps", "varchar(4)"}},
               {"fi_rsp_id"}};

  // The SIDI liquidation types.
  t << Tabella{"tb_sti_liq_sidi", {{"PRG_TPO_LIQ", "integer", true}, {"DES_DEN", "varchar(80)"}}, {"PRG_TPO_LIQ"}};
  // The SIDI codes of VOVED's liquidation codes and of its withholdings by group.
  t << Tabella{"tb_sti_trasc_liq",
               {{"FS_LIQ_ID_VOV", "varchar(4)", true}, {"PRG_TPO_LIQ_SID", "varchar(4)"}},
               {"FS_LIQ_ID_VOV"}};
  t << Tabella{"tb_sti_trasc_rit",
               {{"FS_RIT_TPO_VOV", "varchar(2)", true},
                {"FS_RIT_ID_VOV", "varchar(4)", true},
                {"Prg_Rit_Sid", "varchar(10)"}},
               {"FS_RIT_TPO_VOV", "FS_RIT_ID_VOV"}};
  // The register of the files produced for SIDI: one row per flow, school, year, month and
  // progressive.
  t << Tabella{"tb_sti_reg_ced",
               {{"fs_ced_cod_flusso", "varchar(4)", true},
                {"fs_ced_cod_mec", "varchar(10)", true},
                {"fs_ced_anno", "varchar(4)", true},
                {"fs_ced_mese", "varchar(2)", true},
                {"fi_ced_prog", "integer", true},
                {"fs_ced_nom_file", "varchar(60)"},
                {"fd_ced_data_prod", "varchar(10)"}},  // "yyyy-mm-dd"
               {"fs_ced_cod_flusso", "fs_ced_cod_mec", "fs_ced_anno", "fs_ced_mese", "fi_ced_prog"}};
  // The union withholdings of the monthly pay summaries.
  t << Tabella{"tb_sti_rst_sind",
               {{"fs_rtsi_dip_id", "varchar(6)", true},
                {"fs_rtsi_anno", "varchar(4)", true},
                {"fs_rtsi_mese", "varchar(2)", true},
                {"fs_rtsi_strl_id", "varchar(4)", true},
                {"fdc_rtsi_imp", "numeric(12,2)"}},
               {"fs_rtsi_dip_id", "fs_rtsi_anno", "fs_rtsi_mese", "fs_rtsi_strl_id"}};
  // The signatories of the school's documents: "0001", "0002", "0003", their titles and names.
  t << Tabella{"tb_sti_firme",
               {{"fs_firme_id", "varchar(4)", true}, {"fs_firme_desc", "varchar(60)"}, {"fs_firme_nome", "varchar(60)"}},
               {"fs_firme_id"}};
}

}  // namespace voved::schema
