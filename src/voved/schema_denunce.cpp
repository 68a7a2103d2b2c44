#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleDenunce(QList<Tabella>& t) {
  // The institute's payroll parameters, one row per institute (its user id).
  t << Tabella{"tb_sti_par_ist",
               {{"fs_pist_user_id", "varchar(10)", true},
                {"fs_pist_matr_inps", "varchar(10)"},  // INPS registration number
                {"fs_pist_cod_att", "varchar(10)"},    // activity code
                {"fs_pist_inpdap", "varchar(10)"}},    // INPDAP code
               {"fs_pist_user_id"}};

  // Payroll notes: single amounts of a monthly pay summary, each of a note type.
  t << Tabella{"tb_sti_rsp_note",
               {{"fi_rpno_id", "integer", true},
                {"fs_rpno_dip_id", "varchar(6)", true},
                {"fs_rpno_anno", "varchar(4)"},
                {"fs_rpno_mese", "varchar(2)"},
                {"fs_rpno_strl_id", "varchar(4)"},
                {"fs_rpno_nota_id", "varchar(4)"},
                {"fdc_rpno_imp", "numeric(12,2)"}},
               {"fi_rpno_id"}};

  // Note types, each with the pay item it stands for.
  t << Tabella{
      "tb_sti_note",
      {{"fs_not_id", "varchar(4)", true}, {"fs_not_des", "varchar(60)"}, {"fs_not_rit_idv", "varchar(4)"}},
      {"fs_not_id"}};

  // The withholdings that apply to a pay item, by year, month and staff category.
  t << Tabella{"tb_sti_ivr",
               {{"fs_ivr_id", "varchar(4)", true},
                {"fs_ivr_anno", "varchar(4)", true},
                {"fs_ivr_mese", "varchar(2)", true},
                {"fs_ivr_cat", "varchar(3)", true},
                {"fs_ivr_cod_rit", "varchar(4)", true},
                {"fdc_ivr_perc_imp", "numeric(6,2)"}},  // part of the amount that is taxable
               {"fs_ivr_id", "fs_ivr_anno", "fs_ivr_mese", "fs_ivr_cat", "fs_ivr_cod_rit"}};

  // The rates of a withholding, by year, month, categories and amount band.
  t << Tabella{"tb_sti_rit_perc",
               {{"fs_r_per_id", "varchar(4)", true},
                {"fs_r_per_anno", "varchar(4)", true},
                {"fs_r_per_mese", "varchar(2)", true},
                {"fs_r_per_cat", "varchar(3)", true},
                {"fs_r_per_cat_con", "varchar(2)", true},
                {"fdc_r_per_imp_da", "numeric(12,2)", true},  // lower bound of the band
                {"fdc_r_per_pe_dip", "numeric(6,2)"},
                {"fdc_r_per_pe_dat", "numeric(6,2)"},
                {"fdc_r_per_pe_imp", "numeric(6,2)"}},
               {"fs_r_per_id", "fs_r_per_anno", "fs_r_per_mese", "fs_r_per_cat", "fs_r_per_cat_con",
                "fdc_r_per_imp_da"}};

  // The weekly service hours of a qualification in a school order.
  t << Tabella{"tb_sti_oreserv",
               {{"fs_oreserv_liv_id", "varchar(4)", true},
                {"fs_oreserv_ots_id", "varchar(2)", true},
                {"fdc_oreserv_ore", "numeric(6,2)"}},
               {"fs_oreserv_liv_id", "fs_oreserv_ots_id"}};

  // The model tables of the CUD, of the UniEmens return and of the DMA's employee records: one row
  // per field of an employee's model, eleven key columns and the value.
  for (const char* nome : {"tb_sti_st_mod", "tb_sti_st_mod_eme", "tb_sti_st_mod_dma"}) {
    QList<Colonna> colonne;
    QStringList chiave;
    for (const char* c :
         {"fs_stm_dip_id", "fs_stm_key", "fs_stm_anno", "fs_stm_anno_sel", "fs_stm_mese", "fs_stm_key1",
          "fs_stm_key2", "fs_stm_stbst_id", "fs_stm_gru", "fs_stm_stbcam_id", "fs_stm_scam"}) {
      colonne << Colonna{QString::fromLatin1(c), QStringLiteral("varchar(10)"), true};
      chiave << QString::fromLatin1(c);
    }
    colonne << Colonna{QStringLiteral("fs_stm_cam_s"), QStringLiteral("varchar(255)")};
    // A model's fields are stored and found again by their whole key, many thousands at a time:
    // the demo keeps them in the key's own tree.
    Tabella modello{QString::fromLatin1(nome), colonne, chiave};
    modello.perChiave = true;
    t << modello;
  }

  // The DMA's institute-level records (head and tail of the supply, frontispiece, quadri Z1 to Z3),
  // the same scheme with the institute in the first column.
  {
    QList<Colonna> colonne;
    QStringList chiave;
    for (const char* c :
         {"fs_stt_id", "fs_stt_key", "fs_stt_anno", "fs_stt_anno_sel", "fs_stt_mese", "fs_stt_key1",
          "fs_stt_key2", "fs_stt_stbst_id", "fs_stt_gru", "fs_stt_stbcam_id", "fs_stt_scam"}) {
      colonne << Colonna{QString::fromLatin1(c), QStringLiteral("varchar(10)"), true};
      chiave << QString::fromLatin1(c);
    }
    colonne << Colonna{QStringLiteral("fs_stt_cam_s"), QStringLiteral("varchar(255)")};
    t << Tabella{QStringLiteral("tb_sti_st_mod_t"), colonne, chiave};
  }

  // The liquidation code of each withholding of a monthly pay summary.
  t << Tabella{"tb_sti_rsp_irit",
               {{"fs_rpir_dip_id", "varchar(6)", true},
                {"fs_rpir_anno", "varchar(4)", true},
                {"fs_rpir_mese", "varchar(2)", true},
                {"fs_rpir_ist_liq", "varchar(10)", true},
                {"fs_rpir_strl_id", "varchar(4)", true},
                {"fs_rpir_rit_id", "varchar(4)", true},
                {"fs_rpir_liq_id", "varchar(6)", true},
                {"fdc_rpir_impo", "numeric(12,2)"},      // taxable amount of the withholding
                {"fdc_rpir_con_dat", "numeric(12,2)"},   // employer's contribution
                {"fdc_rpir_rit_dat", "numeric(12,2)"}},  // employer's withholding
               {"fs_rpir_dip_id", "fs_rpir_anno", "fs_rpir_mese", "fs_rpir_ist_liq", "fs_rpir_strl_id",
                "fs_rpir_rit_id", "fs_rpir_liq_id"}};

  // The family declarations of an employee, each from its effective date, and the members that
  // each declares (relationship "0" spouse, "1" child, "2" other relative).
  t << Tabella{"tb_sti_fam",
               {{"fs_fam_dip_id", "varchar(6)", true},
                {"fd_fam_dec", "datetime", true},
                {"fi_fam_nucleo", "integer"},          // members of the household
                {"fi_fam_an_fig", "integer"},          // children among them
                {"fi_fam_an_mag", "integer"},          // children of age
                {"fi_fam_an_alt", "integer"},          // other relatives
                {"fi_fam_an_ina", "integer"},          // disabled members
                {"fdc_fam_ann_pre", "numeric(12,2)"}},  // household income of the year before
               {"fs_fam_dip_id", "fd_fam_dec"}};
  t << Tabella{"tb_sti_fam_dett",
               {{"fs_fmdt_dip_id", "varchar(6)", true},
                {"fd_fmdt_dec", "datetime", true},
                {"fs_fmdt_id", "varchar(4)", true},         // order of the members
                {"fs_fmdt_car_irpef", "varchar(1)"},        // "1" dependent for income tax
                {"fdc_fmdt_perc", "numeric(6,2)"},          // deduction percentage
                {"fs_fmdt_parent", "varchar(1)"},           // relationship
                {"fs_fmdt_inabile", "varchar(1)"},          // "1" disabled
                {"fs_fmdt_cod_fis", "varchar(16)"}},
               {"fs_fmdt_dip_id", "fd_fmdt_dec", "fs_fmdt_id"}};

  // Other withholding data of the employee's and of the employer's share, each with its due date.
  t << Tabella{"tb_sti_vara_rdip",
               {{"fi_vard_id", "integer", true},
                {"fs_vard_dip_id", "varchar(6)", true},
                {"fs_vard_rit_id", "varchar(4)"},
                {"fd_vard_scad", "date"},
                {"fdc_vard_imp", "numeric(12,2)"}},
               {"fi_vard_id"}};
  t << Tabella{"tb_sti_vara_rdat",
               {{"fi_vars_id", "integer", true},
                {"fs_vars_dip_id", "varchar(6)", true},
                {"fs_vars_rit_id", "varchar(4)"},
                {"fd_vars_scad", "date"},
                {"fdc_vars_imp", "numeric(12,2)"}},
               {"fi_vars_id"}};

  // The special supplementary allowance of each pay level, from a year on.
  t << Tabella{"tb_sti_iis",
               {{"fi_iis_id", "integer", true},
                {"fs_iis_liv_id", "varchar(4)", true},
                {"fs_iis_anno", "varchar(4)"},
                {"fdc_iis_att", "numeric(12,2)"}},
               {"fi_iis_id"}};

  // The yearly salary of each pay level and position, from a date on.
  t << Tabella{"tb_sti_stip",
               {{"fs_stip_liv_id", "varchar(4)", true},
                {"fd_stip_dec", "date", true},
                {"fi_stip_pos", "integer", true},
                {"fdc_stip_imp", "numeric(12,2)"}},
               {"fs_stip_liv_id", "fd_stip_dec", "fi_stip_pos"}};
}

}  // namespace voved::schema
