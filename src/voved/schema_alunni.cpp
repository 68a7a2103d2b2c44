#include "voved/schema_tabelle.h"

namespace voved::schema {

void aggiungiTabelleAlunni(QList<Tabella>& t) {
  // Students' personal records.
  t << Tabella{"tb_alu_alunni",
               {{"fs_alu_id", "varchar(8)", true},
                {"fs_alu_sc_id", "varchar(4)"},
                {"fs_alu_matr", "varchar(10)"},  // school register number
                {"fs_alu_cogn", "varchar(40)"},
                {"fs_alu_nome", "varchar(40)"},
                {"fs_alu_sex", "varchar(1)"},
                {"fd_alu_dtn", "datetime"},
                {"fs_alu_cn_id", "varchar(6)"},  // municipality of birth
                {"fs_alu_cf", "varchar(16)"},
                {"fs_alu_citt_id", "varchar(4)"},  // country of citizenship
                {"fs_alu_stato_id", "varchar(4)"},  // state of citizenship, SIDI's code on four digits
                {"fs_alu_no_comp", "varchar(1)"},   // "1" not to be counted
                {"fs_alu_st_civ", "varchar(1)"},   // marital status, "0" to "4"
                {"fs_alu_indi", "varchar(60)"},
                {"fs_alu_com_id", "varchar(6)"},  // municipality of residence
                {"fs_alu_cap", "varchar(5)"},
                {"fs_alu_fraz_id", "varchar(6)"},  // hamlet of residence
                {"fs_alu_dis", "varchar(4)"},      // school district of residence
                {"fs_alu_tel", "varchar(20)"},
                {"fs_alu_tel2", "varchar(20)"},
                {"fs_alu_email", "varchar(60)"},
                {"fdc_alu_cod_m_sidi", "numeric(10,0)"},  // the student's number in the ministry's registry
                {"fi_alu_flg_dp", "integer"},             // consent to the use of personal data, 0 to 2
                {"fs_alu_gn_id", "varchar(2)"},           // nomad group, "0" none
                {"fs_alu_annot", "varchar(254)"},
                {"fs_alu_medico", "varchar(40)"},
                {"fs_alu_tel_med", "varchar(20)"},
                {"fs_alu_int_ali", "varchar(60)"},  // food intolerances
                {"fs_alu_all_fmc", "varchar(60)"},  // allergies to medicines
                {"fs_alu_asl_id", "varchar(6)"},    // health authority
                {"fs_alu_grs", "varchar(2)"},       // blood group
                {"fs_alu_rh", "varchar(1)"},
                {"fs_alu_stato_sogei", "varchar(3)"}},  // the state in the tax office's coding
               {"fs_alu_id"}};

  // Family members and tutors, and which students they belong to, with the kinship (0 father,
  // 1 mother, 2 tutor, 3 grandparent, 4 uncle or aunt, 5 cousin, 6 brother or sister).
  t << Tabella{"tb_alu_tut",
               {{"fs_tut_cod_id", "varchar(8)", true},
                {"fs_tut_cogn", "varchar(40)"},
                {"fs_tut_nome", "varchar(40)"},
                {"fs_tut_sex", "varchar(1)"},
                {"fs_tut_cf", "varchar(16)"},
                {"fs_tut_cn_id", "varchar(6)"},
                {"fd_tut_dtn", "datetime"},
                {"fs_tut_citt_id", "varchar(4)"},
                {"fs_tut_com_id", "varchar(6)"},
                {"fs_tut_cap", "varchar(5)"},
                {"fs_tut_indi", "varchar(60)"},
                {"fs_tut_fraz_id", "varchar(6)"},
                {"fs_tut_tel", "varchar(20)"},
                {"fs_tut_titstd_id", "varchar(2)"},
                {"fs_tut_pr1_id", "varchar(2)"},
                {"fs_tut_pr2_id", "varchar(2)"},
                {"fs_tut_email", "varchar(60)"},
                {"fs_tut_viv", "varchar(1)"},  // "0" living, "1" dead, "2" missing
                {"fs_tut_stato_id", "varchar(4)"},  // state of birth
                {"fi_tut_flg_dp", "integer"}},      // consent to the use of personal data
               {"fs_tut_cod_id"}};
  t << Tabella{"tb_alu_fam",
               {{"fs_fam_alu_id", "varchar(8)", true},
                {"fs_fam_tut_id", "varchar(8)", true},
                {"fi_fam_gr_par", "integer"},  // 0 father, 1 mother, 2 guardian, others relatives
                {"fs_fam_flg_pp", "varchar(1)"},
                {"fs_fam_flg_dom", "varchar(1)"},
                {"fs_fam_com", "varchar(1)"}},
               {"fs_fam_alu_id", "fs_fam_tut_id"}};

  // The student's school situation (curriculum) of each school year at a school: class, course,
  // outcome, exemptions, services, activities and the leaving of the school.
  t << Tabella{
      "tb_alu_sit",
      {{"fs_sit_alu_id", "varchar(8)", true}, {"fs_sit_progr", "varchar(4)", true},
       {"fs_sit_sc_id", "varchar(4)"},        {"fs_sit_as", "varchar(4)"},
       {"fs_sit_cla_id", "varchar(10)"},      {"fs_sit_cso_id", "varchar(4)"},
       {"fi_sit_cso_anno", "integer"},        {"fs_sit_sez", "varchar(4)"},
       {"fs_sit_flg_act", "varchar(1)"},  // "1" attending, "0" transferred
       {"fi_sit_vltiscr", "integer"},     // times enrolled in the same year of course
       {"fd_sit_dt_iscr", "datetime"},        {"fd_sit_dt_in_fr", "datetime"},  // first day of attendance
       {"fs_sit_ft_id", "varchar(4)"},     // time fraction the attendance began in
       {"fs_sit_prov_id", "varchar(10)"},  // school of origin
       {"fs_sit_fdi_id", "varchar(4)"},       {"fs_sit_pstd_id", "varchar(4)"},
       {"fs_sit_pstd2_id", "varchar(4)"},     {"fs_sit_esfin_id", "varchar(3)"},
       {"fi_sit_val_as", "integer"},  // the validity of the school year, as SIDI takes it
       {"fs_sit_giud_id", "varchar(4)"},      {"fs_sit_flg_Priv", "varchar(1)"},
       {"fi_sit_cr_sco", "integer"},          {"fs_sit_cr_fmt", "varchar(60)"},
       {"fi_sit_pos_reg", "integer"},  // position in the class register
       {"fs_sit_eso_01_id", "varchar(10)"},   {"fs_sit_teso1", "varchar(1)"},
       {"fs_sit_malt_1", "varchar(10)"},      {"fs_sit_eso_02_id", "varchar(10)"},
       {"fs_sit_teso2", "varchar(1)"},        {"fs_sit_malt_2", "varchar(10)"},
       {"fs_sit_eso_03_id", "varchar(10)"},   {"fs_sit_malt_3", "varchar(10)"},
       {"fs_sit_teso3", "varchar(1)"},
       {"fs_sit_flg_ass", "varchar(1)"},      {"fs_sit_flg_gs", "varchar(1)"},
       {"fs_sit_flg_me", "varchar(1)"},       {"fs_sit_flg_dme", "varchar(1)"},
       {"fs_sit_pre_scu", "varchar(1)"},      {"fs_sit_post_scu", "varchar(1)"},
       {"fs_sit_gruppo", "varchar(3)"},       {"fs_sit_note", "varchar(254)"},
       {"fs_sit_stax_id", "varchar(4)"},      {"fs_sit_etax_id", "varchar(4)"},
       {"fs_sit_ofmt_id", "varchar(2)"},      {"fd_sit_dt_trasf", "datetime"},
       {"fs_sit_flg_trasf", "varchar(1)"},  // cause of leaving, "1" to "4"
       {"fs_sit_sc_trasf", "varchar(10)"},  // school of destination
       {"fs_sit_ose_id", "varchar(3)"},     // weekly timetable
       {"fi_sit_ore_set", "integer"},         {"fs_sit_mtra1_id", "varchar(4)"},
       {"fs_sit_mtra2_id", "varchar(4)"},     {"fs_sit_att1", "varchar(10)"},
       {"fs_sit_att2", "varchar(10)"},        {"fs_sit_att3", "varchar(10)"},
       {"fs_sit_att4", "varchar(10)"},        {"fs_sit_att5", "varchar(10)"},
       {"fs_sit_att6", "varchar(10)"},        {"fs_sit_att7", "varchar(10)"},
       {"fs_sit_att8", "varchar(10)"}},
      {"fs_sit_alu_id", "fs_sit_progr"}};

  // Enrolments of a student at a school for a school year.
  t << Tabella{"tb_alu_iscr",
               {{"fs_iscr_alu_id", "varchar(8)", true}, {"fs_iscr_sc_id", "varchar(4)", true},
                {"fs_iscr_as", "varchar(4)", true},     {"fd_iscr_data", "datetime"},
                {"fs_iscr_prov_id", "varchar(10)"},     {"fs_iscr_fdi_id", "varchar(4)"},
                {"fs_iscr_giu_id", "varchar(4)"},       {"fs_iscr_note", "varchar(254)"},
                {"fs_iscr_cso_id", "varchar(4)"},       {"fi_iscr_anno", "integer"},
                {"fs_iscr_sez", "varchar(4)"},          {"fs_iscr_pstd_id", "varchar(4)"},
                {"fs_iscr_pstd2_id", "varchar(4)"},     {"fs_iscr_lg1_id", "varchar(10)"},
                {"fs_iscr_lg2_id", "varchar(10)"},      {"fs_iscr_lg3_id", "varchar(10)"},
                {"fs_iscr_eso1_id", "varchar(10)"},     {"fs_iscr_teso_1", "varchar(1)"},
                {"fs_iscr_eso2_id", "varchar(10)"},     {"fs_iscr_teso_2", "varchar(1)"},
                {"fs_iscr_eso3_id", "varchar(10)"},     {"fs_iscr_teso_3", "varchar(1)"},
                {"fs_iscr_stax_id", "varchar(4)"},      {"fs_iscr_etax_id", "varchar(4)"},
                {"fs_iscr_freq", "varchar(1)"}},  // "1" when the enrolment became attendance
               {"fs_iscr_alu_id", "fs_iscr_sc_id", "fs_iscr_as"}};

  // Report-card evaluations of a subject in a time fraction: up to four marks, absence hours, the
  // flag of a learning gap to make up, the subject's place among the student's evaluations and a
  // text (the behaviour judgement of the lower schools).
  const QList<Colonna> colonneValutazione = {{"fs_vad_sc_id", "varchar(4)", true},
                                             {"fs_vad_as", "varchar(4)", true},
                                             {"fs_vad_alu_id", "varchar(8)", true},
                                             {"fs_vad_ft_id", "varchar(4)", true},
                                             {"fs_vad_mat_id", "varchar(10)", true},
                                             {"fs_vad_vt_1_id", "varchar(4)"},
                                             {"fs_vad_vt_2_id", "varchar(4)"},
                                             {"fs_vad_vt_3_id", "varchar(4)"},
                                             {"fs_vad_vt_4_id", "varchar(4)"},
                                             {"fi_vad_ass_h", "integer"},
                                             {"fi_vad_prog", "integer"},
                                             {"fs_vad_testo", "long varchar"},
                                             {"fs_vad_rec_dfmt", "varchar(1)"}};
  const QStringList chiaveValutazione = {"fs_vad_sc_id", "fs_vad_as", "fs_vad_alu_id", "fs_vad_ft_id",
                                         "fs_vad_mat_id"};
  t << Tabella{"tb_alu_vad", colonneValutazione, chiaveValutazione};
  // The same evaluations as decided at the scrutiny, for every school order but the primary one.
  t << Tabella{"tb_sce_vad", colonneValutazione, chiaveValutazione};
  // The overall evaluation of a student in a time fraction: its state ("C" complete, "N" not), the
  // text, the eligibility vote of the last middle-school year and the day of its last change.
  t << Tabella{"tb_alu_vam",
               {{"fs_vam_sc_id", "varchar(4)", true},
                {"fs_vam_as", "varchar(4)", true},
                {"fs_vam_alu_id", "varchar(8)", true},
                {"fs_vam_ft_id", "varchar(4)", true},
                {"fs_vam_stato", "varchar(1)"},
                {"fs_vam_testo", "long varchar"},
                {"fs_vam_vt_idon", "varchar(4)"},
                {"fd_vam_ult_agg", "varchar(10)"}},
               {"fs_vam_sc_id", "fs_vam_as", "fs_vam_alu_id", "fs_vam_ft_id"}};

  // The subjects of a study plan, in the order of the report card, with their weekly hours.
  t << Tabella{"tb_alu_pmat",
               {{"fs_pmat_id", "varchar(4)", true},
                {"fs_pmat_mat_id", "varchar(10)", true},
                {"fi_pmat_prg_pag", "integer"},
                {"fi_pmat_h_sett", "integer"},
                {"fi_pmat_prg_reg", "integer"},   // order of the subject in the register and the scrutiny
                {"fi_pmat_prg_tab", "integer"}},
               {"fs_pmat_id", "fs_pmat_mat_id"}};

  // Disabilities of students, with their grade.
  t << Tabella{"tb_alu_shd",
               {{"fs_shd_alu_id", "varchar(8)", true},
                {"fs_shd_hd_id", "varchar(2)", true},
                {"fs_shd_grd", "varchar(2)"}},
               {"fs_shd_alu_id", "fs_shd_hd_id"}};

  // Additional fields that each school defines for itself on students, family members and school
  // situations; their labels are in the column catalogue. Not every column is described there.
  t << Tabella{"tb_alu_caalu",
               {{"fs_caalu_alu_id", "varchar(8)", true},
                {"fs_caalu_0001", "varchar(30)"},
                {"fs_caalu_0002", "varchar(30)"},
                {"fs_caalu_0003", "varchar(30)"},
                {"fs_caalu_0004", "varchar(30)"},
                {"fs_caalu_0005", "varchar(30)"}},
               {"fs_caalu_alu_id"}};
  t << Tabella{"tb_alu_catut",
               {{"fs_catut_tut_id", "varchar(8)", true},
                {"fs_catut_0001", "varchar(30)"},
                {"fs_catut_0002", "varchar(30)"}},
               {"fs_catut_tut_id"}};
  t << Tabella{"tb_alu_casit",
               {{"fs_casit_alu_id", "varchar(8)", true},
                {"fs_casit_sc_id", "varchar(4)", true},
                {"fs_casit_0001", "varchar(30)"},
                {"fs_casit_0002", "varchar(30)"},
                {"fs_casit_0003", "varchar(30)"}},
               {"fs_casit_alu_id", "fs_casit_sc_id"}};

  // Classes of a school in a school year: year of course, section and course.
  t << Tabella{"tb_alu_classi",
               {{"fs_classi_sc_id", "varchar(4)", true},
                {"fs_classi_as", "varchar(4)", true},
                {"fs_classi_id", "varchar(10)", true},
                {"fi_classi_a_cso", "integer"},
                {"fs_classi_Sez", "varchar(4)"},
                {"fs_classi_cso_id", "varchar(4)"},
                {"fs_classi_Tf_id", "varchar(4)"},  // time frame, in tb_alu_tf of the school order
                {"fi_classi_anno_cro", "integer"},  // the course year again
                {"fs_classi_ord_id", "varchar(2)"},  // school order
                {"fs_classi_prog", "varchar(8)"},    // progressive over every class, eight digits
                {"fs_classi_dt", "varchar(1)"},
                {"fs_classi_flg_plc", "varchar(1)"}},
               {"fs_classi_sc_id", "fs_classi_as", "fs_classi_id"}};

  // Time frames of each school order; the last two letters of the description are the class type
  // ("ON"/"OR" infant, "OB"/"OF"/"MD" primary and middle, "CD"/"CS" secondary).
  t << Tabella{"tb_alu_tf",
               {{"fs_tf_os", "varchar(2)", true},
                {"fs_tf_id", "varchar(4)", true},
                {"fs_tf_desc", "varchar(60)"}},
               {"fs_tf_os", "fs_tf_id"}};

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

  // The host's column catalogue: the labels of the additional fields, by table, owner and column.
  t << Tabella{"pbcatcol",
               {{"pbc_tnam", "varchar(128)", true},
                {"pbc_ownr", "varchar(128)", true},
                {"pbc_cnam", "varchar(128)", true},
                {"pbc_labl", "varchar(254)"}},
               {"pbc_tnam", "pbc_ownr", "pbc_cnam"}};
}

}  // namespace voved::schema
