#include "voved/schema_tabelle.h"

namespace voved::schema {

namespace {

// A code table: one row per code, its key and its description.
Tabella tabellaCodiciAlunni(const char* nome, const char* chiave, const char* tipoChiave,
                            const char* descrizione) {
  return Tabella{nome, {{chiave, tipoChiave, true}, {descrizione, "varchar(80)"}}, {chiave}};
}

}  // namespace

void aggiungiTabelleCodiciAlunni(QList<Tabella>& t) {
  // Countries, with their citizenship and whether they belong to the European area ("0001" Italy).
  t << Tabella{"tb_usr_stati",
               {{"fs_stati_id", "varchar(4)", true},
                {"fs_stati_desc", "varchar(60)"},
                {"fs_stati_citt_desc", "varchar(60)"},
                {"fs_stati_cee", "varchar(1)"}},
               {"fs_stati_id"}};
  t << tabellaCodiciAlunni("tb_usr_prov", "fs_prov_id", "varchar(2)", "fs_prov_desc");  // provinces
  // Kinds of school; the school order is the first two characters of a school's code.
  t << Tabella{"tb_usr_ots",
               {{"fs_ots_id", "varchar(4)", true},
                {"fs_ots_os", "varchar(2)"},
                {"fs_ots_desc", "varchar(80)"},
                {"fs_flag", "varchar(1)"}},
               {"fs_ots_id"}};

  // Subjects; the optional activities are those whose description ends in "(Opz)".
  t << Tabella{"tb_alu_mat",
               {{"fs_mat_id", "varchar(10)", true},
                {"fs_mat_desc", "varchar(60)"},
                {"fs_mat_flg_ce", "varchar(1)"},   // counts in the average of marks
                {"fs_mat_flg_tm", "varchar(1)"},  // kind of subject
                {"fs_mat_flg_s", "varchar(1)"},   // the flags the offline scrutiny program reads
                {"fs_mat_flg_o", "varchar(1)"},
                {"fs_mat_flg_p", "varchar(1)"},
                {"fs_mat_flg_a", "varchar(1)"}},
               {"fs_mat_id"}};
  // Courses of study; the first two characters are the school order.
  t << Tabella{
      "tb_alu_cso",
      {{"fs_cso_id", "varchar(4)", true},
       {"fs_cso_desc", "varchar(60)"},
       {"fs_cso_desc_tit", "varchar(80)"},
       {"fs_cso_ind_min", "varchar(10)"}},  // the course's ministerial code
      {"fs_cso_id"}};
  // Time fractions (terms) of a school in a school year.
  t << Tabella{"tb_alu_ft",
               {{"fs_ft_sc_id", "varchar(4)", true},
                {"fs_ft_as", "varchar(4)", true},
                {"fs_ft_id", "varchar(4)", true},
                {"fs_ft_desc", "varchar(60)"},
                {"fi_ft_conesi_flg", "integer"},  // 1 for the fraction with the final outcome
                {"fi_alu_ft_sd_id", "integer"}},  // the fraction's id in SIDI
               {"fs_ft_sc_id", "fs_ft_as", "fs_ft_id"}};
  // Parameters of a school: the multiplier of the weekly hours over a time fraction.
  t << Tabella{"tb_alu_parm",
               {{"fs_parm_sc_id", "varchar(4)", true}, {"fi_parm_ft_molt", "integer"}},
               {"fs_parm_sc_id"}};
  // Weekly timetables by school order, valid up to the year in fs_ose_as_f ("9999" today's).
  t << Tabella{"tb_alu_ose",
               {{"fs_ose_os", "varchar(2)", true},
                {"fs_ose_id", "varchar(3)", true},
                {"fs_ose_as_f", "varchar(4)", true},
                {"fs_ose_desc", "varchar(60)"},
                {"fi_ose_fascia_i", "integer"}},  // weekly hours
               {"fs_ose_os", "fs_ose_id", "fs_ose_as_f"}};
  // Marks: numeric and letter value; an outcome flag 0 marks an insufficient mark.
  t << Tabella{"tb_alu_vt",
               {{"fs_vt_id", "varchar(4)", true},
                {"fs_vt_val_lett", "varchar(30)"},
                {"fi_vt_val_num", "numeric(5,2)"},
                {"fi_vt_esito", "integer"}},
               {"fs_vt_id"}};

  // The transcoding of VOVED's final outcomes and subjects into SIDI's codes.
  t << Tabella{"tb_alu_tra_esiti",
               {{"COD_ESI_VOV", "varchar(3)", true}, {"COD_ESI_SID", "varchar(4)", true}},
               {"COD_ESI_VOV", "COD_ESI_SID"}};
  t << Tabella{"tb_alu_tra_mat",
               {{"COD_MAT_VOV", "varchar(10)", true}, {"COD_MAT_SID", "varchar(10)", true}},
               {"COD_MAT_VOV", "COD_MAT_SID"}};

  t << tabellaCodiciAlunni("tb_alu_fdi", "fs_fdi_id", "varchar(4)", "fs_fdi_desc");        // provided with
  t << tabellaCodiciAlunni("tb_alu_pstd", "fs_pstd_id", "varchar(4)", "fs_pstd_desc");     // study plans
  t << tabellaCodiciAlunni("tb_alu_esiti", "fs_esiti_id", "varchar(3)", "fs_esiti_desc");  // outcomes
  t << tabellaCodiciAlunni("tb_alu_mtra", "fs_mtra_id", "varchar(4)", "fs_mtra_desc");  // means of transport
  t << tabellaCodiciAlunni("tb_alu_ofmt", "fs_ofmt_id", "varchar(2)", "fs_ofmt_desc");  // compulsory training
  t << tabellaCodiciAlunni("tb_alu_stax", "fs_stax_id", "varchar(4)", "fs_stax_desc");  // contributions paid
  t << tabellaCodiciAlunni("tb_alu_etax", "fs_etax_id", "varchar(4)",
                           "fs_etax_desc");                                       // contribution exemptions
  t << tabellaCodiciAlunni("tb_alu_hd", "fs_hd_id", "varchar(2)", "fs_hd_desc");  // kinds of disability
  t << tabellaCodiciAlunni("tb_alu_gn", "fs_gn_id", "varchar(2)", "fs_gn_desc");  // nomad groups
  t << tabellaCodiciAlunni("tb_alu_titstd", "fs_titstd_id", "varchar(2)", "fs_titstd_desc");  // study titles
  t << tabellaCodiciAlunni("tb_alu_prof", "fs_prof_id", "varchar(2)", "fs_prof_desc");        // professions
}

}  // namespace voved::schema
