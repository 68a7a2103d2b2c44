/*
 * Fills the database with the rows that the reader tests expect to find: code tables first, then
 * students, family members, one school situation, one enrolment and the free fields. The rows are
 * tied together by ids, so a reader starts from T0000001 and follows an id such as LT01 or TM1 to
 * its description. The expected texts in the tests are these descriptions, which means that
 * changing a value here changes what several tests must expect.
 */
#include "prova_valori.h"

#include <QDate>

namespace prova_valori {

// Runs from SetUp before each test body. In each insertion, columns and values are matched by
// position alone, so a column added in the middle of a long list needs its value at the same
// place, or the following values shift into the wrong columns.
void ProvaValori::preparaDati() {
  // Code rows.
  inserisci(QStringLiteral("tb_usr_comuni"),
            {"fs_comuni_id", "fs_comuni_desc", "fs_comuni_pr", "fs_comuni_cap"},
            {"T01", "ROMA", "RM", "00100"});
  inserisci(QStringLiteral("tb_usr_comuni"),
            {"fs_comuni_id", "fs_comuni_desc", "fs_comuni_pr", "fs_comuni_cap"},
            {"T02", "TIVOLI", "RM", "00019"});
  // The state's name and its citizenship text differ, ITALIA against ITALIANA, which shows which
  // of the two columns a reader took.
  inserisci(QStringLiteral("tb_usr_stati"),
            {"fs_stati_id", "fs_stati_desc", "fs_stati_citt_desc", "fs_stati_cee"},
            {"T001", "ITALIA", "ITALIANA", "0"});
  // The prefix yields the column names, here fs_fraz_id and fs_fraz_desc. Ids need to be distinct
  // just within one table: this T01 has nothing to do with the municipality T01 above.
  codice("tb_usr_fraz", "fraz", "T01", "VILLA ADRIANA");
  codice("tb_alu_hd", "hd", "TH", "VISIVO");
  codice("tb_alu_titstd", "titstd", "T1", "LAUREA");
  // Two rows, because the father has a first and a second profession, T1 and T2, read as separate
  // fields.
  codice("tb_alu_prof", "prof", "T1", "IMPIEGATO");
  codice("tb_alu_prof", "prof", "T2", "DOCENTE");
  codice("tb_alu_fdi", "fdi", "T1", "LIBRI DI TESTO");
  codice("tb_alu_cso", "cso", "LT01", "LICEO SCIENTIFICO");
  // T1 and T2 fill the first and second plan columns, so codes 6 and 7 of the curriculum give
  // different texts.
  codice("tb_alu_pstd", "pstd", "T1", "ORDINARIO");
  codice("tb_alu_pstd", "pstd", "T2", "SPERIMENTALE");
  codice("tb_alu_esiti", "esiti", "T1", "AMMESSO");
  codice("tb_alu_stax", "stax", "T1", "REGOLARE");
  codice("tb_alu_etax", "etax", "T1", "REDDITO");
  codice("tb_alu_ofmt", "ofmt", "T1", "ASSOLTO");
  // Code 39 of the curriculum joins these two descriptions into "SCUOLABUS-TRENO".
  codice("tb_alu_mtra", "mtra", "T1", "SCUOLABUS");
  codice("tb_alu_mtra", "mtra", "T2", "TRENO");
  codice("tb_alu_gn", "gn", "T1", "GIOSTRAI");
  codice("tb_per_usl", "usl", "T1", "ASL ROMA 1");
  // The two marks differ in fi_vt_esito as well as in value: T7, with 1, is the mark of the school
  // situation, and T4, with 0, that of the enrolment, where it is expected with an asterisk.
  inserisci(QStringLiteral("tb_alu_vt"), {"fs_vt_id", "fs_vt_val_lett", "fi_vt_val_num", "fi_vt_esito"},
            {"T7", "SETTE", 7, 1});
  inserisci(QStringLiteral("tb_alu_vt"), {"fs_vt_id", "fs_vt_val_lett", "fi_vt_val_num", "fi_vt_esito"},
            {"T4", "QUATTRO", 4, 0});
  // One description for each subject id. The school situation's columns fs_sit_att1 to fs_sit_att8
  // take TM1 to TM8 in order, so a reader that is off by one column returns a visibly wrong
  // subject.
  for (const auto& [id, descrizione] :
       {std::pair{"TM1", "INGLESE"}, std::pair{"TM2", "FRANCESE"}, std::pair{"TM3", "TEDESCO"},
        std::pair{"TM4", "MUSICA"}, std::pair{"TM5", "TEATRO"}, std::pair{"TM6", "RELIGIONE"},
        std::pair{"TM7", "STUDIO ASSISTITO"}, std::pair{"TM8", "CORO"}})
    inserisci(QStringLiteral("tb_alu_mat"), {"fs_mat_id", "fs_mat_desc"},
              {QString::fromLatin1(id), QString::fromLatin1(descrizione)});
  // The schedule is looked up by more than its id: LT matches the start of course LT01, and
  // fs_ose_as_f separates this row from the next. A print for 2008 takes this one, with 9999, and
  // a print for 2006 takes the other.
  inserisci(QStringLiteral("tb_alu_ose"), {"fs_ose_os", "fs_ose_id", "fs_ose_as_f", "fs_ose_desc"},
            {"LT", "T30", "9999", "TEMPO PIENO"});
  inserisci(QStringLiteral("tb_alu_ose"), {"fs_ose_os", "fs_ose_id", "fs_ose_as_f", "fs_ose_desc"},
            {"LT", "T30", "2006", "TEMPO PIENO (2006)"});

  // T0000001: every field filled. T0000002: only id and names; no family, school situation or
  // enrolment.
  inserisci(QStringLiteral("tb_alu_alunni"),
            {"fs_alu_id",     "fs_alu_sc_id",  "fs_alu_matr",    "fs_alu_cogn",        "fs_alu_nome",
             "fs_alu_sex",    "fd_alu_dtn",    "fs_alu_cn_id",   "fs_alu_cf",          "fs_alu_citt_id",
             "fs_alu_st_civ", "fs_alu_indi",   "fs_alu_com_id",  "fs_alu_cap",         "fs_alu_fraz_id",
             "fs_alu_tel",    "fs_alu_tel2",   "fs_alu_email",   "fdc_alu_cod_m_sidi", "fs_alu_gn_id",
             "fs_alu_annot",  "fs_alu_medico", "fs_alu_tel_med", "fs_alu_int_ali",     "fs_alu_all_fmc",
             "fs_alu_asl_id", "fs_alu_grs",    "fs_alu_rh"},
            {"T0000001",
             "0001",
             "M123",
             "ROSSI",
             "MARIO",
             "M",
             QDate(2009, 3, 7),
             "T01",
             "RSSMRA09C07H501X",
             "T001",
             "0",
             "VIA ROMA 1",
             "T02",
             "00019",
             "T01",
             "06 1234567",
             "333 1234567",
             "mario@example.it",
             1234567890,
             "T1",
             "Porta occhiali",
             "DOTT. BIANCHI",
             "06 7654321",
             "LATTOSIO",
             "PENICILLINA",
             "T1",
             "A",
             "+"});
  // The tests on a missing school situation and a missing enrolment use this student, so adding
  // either row for T0000002 would break them.
  inserisci(QStringLiteral("tb_alu_alunni"), {"fs_alu_id", "fs_alu_cogn", "fs_alu_nome"},
            {"T0000002", "VERDI", "ANNA"});
  inserisci(QStringLiteral("tb_alu_shd"), {"fs_shd_alu_id", "fs_shd_hd_id", "fs_shd_grd"},
            {"T0000001", "TH", "2"});

  // The family of T0000001: mother, a cousin, father, a grandparent, read in that order.
  const QStringList tutore = {
      "fs_tut_cod_id", "fs_tut_cogn",      "fs_tut_nome",   "fs_tut_sex",    "fs_tut_cf",    "fs_tut_cn_id",
      "fd_tut_dtn",    "fs_tut_citt_id",   "fs_tut_com_id", "fs_tut_cap",    "fs_tut_indi",  "fs_tut_fraz_id",
      "fs_tut_tel",    "fs_tut_titstd_id", "fs_tut_pr1_id", "fs_tut_pr2_id", "fs_tut_email", "fs_tut_viv"};
  // The father is the one member with complete data; his birth date is the 01/01/1970 expected
  // when member 0 is read. The other three have an id and names only.
  inserisci(QStringLiteral("tb_alu_tut"), tutore,
            {"T0000011", "ROSSI", "LUIGI", "M", "RSSLGU70A01H501X", "T01", QDate(1970, 1, 1), "T001", "T02",
             "00019", "VIA ROMA 1", "T01", "06 111", "T1", "T1", "T2", "luigi@example.it", "0"});
  inserisci(QStringLiteral("tb_alu_tut"), {"fs_tut_cod_id", "fs_tut_cogn", "fs_tut_nome"},
            {"T0000012", "NERI", "LAURA"});
  inserisci(QStringLiteral("tb_alu_tut"), {"fs_tut_cod_id", "fs_tut_cogn", "fs_tut_nome"},
            {"T0000013", "ROSSI", "PIA"});
  inserisci(QStringLiteral("tb_alu_tut"), {"fs_tut_cod_id", "fs_tut_cogn", "fs_tut_nome"},
            {"T0000014", "GIALLI", "EVA"});
  const QStringList fam = {"fs_fam_alu_id", "fs_fam_tut_id", "fi_fam_gr_par"};
  // The last value is the degree: 1 for the mother, 5 for the cousin, 0 for the father, 3 for the
  // grandparent. The father arrives third, so filling the slots in order of arrival would put the
  // mother in slot 0, from which the tests read the father.
  inserisci(QStringLiteral("tb_alu_fam"), fam, {"T0000001", "T0000012", 1});
  inserisci(QStringLiteral("tb_alu_fam"), fam, {"T0000001", "T0000014", 5});
  inserisci(QStringLiteral("tb_alu_fam"), fam, {"T0000001", "T0000011", 0});
  inserisci(QStringLiteral("tb_alu_fam"), fam, {"T0000001", "T0000013", 3});

  // The school situation of T0000001 in 2008, every field filled.
  inserisci(
      QStringLiteral("tb_alu_sit"),
      {"fs_sit_alu_id",    "fs_sit_progr",    "fs_sit_sc_id",     "fs_sit_as",        "fs_sit_cso_id",
       "fi_sit_cso_anno",  "fs_sit_sez",      "fs_sit_flg_act",   "fi_sit_vltiscr",   "fd_sit_dt_iscr",
       "fs_sit_prov_id",   "fs_sit_fdi_id",   "fs_sit_pstd_id",   "fs_sit_pstd2_id",  "fs_sit_esfin_id",
       "fs_sit_giud_id",   "fs_sit_flg_Priv", "fi_sit_cr_sco",    "fs_sit_cr_fmt",    "fs_sit_eso_01_id",
       "fs_sit_teso1",     "fs_sit_malt_1",   "fs_sit_eso_02_id", "fs_sit_teso2",     "fs_sit_malt_2",
       "fs_sit_eso_03_id", "fs_sit_flg_ass",  "fs_sit_flg_gs",    "fs_sit_flg_me",    "fs_sit_flg_dme",
       "fs_sit_pre_scu",   "fs_sit_post_scu", "fs_sit_gruppo",    "fs_sit_note",      "fs_sit_stax_id",
       "fs_sit_etax_id",   "fs_sit_ofmt_id",  "fd_sit_dt_trasf",  "fs_sit_flg_trasf", "fs_sit_sc_trasf",
       "fs_sit_ose_id",    "fi_sit_ore_set",  "fs_sit_mtra1_id",  "fs_sit_mtra2_id",  "fs_sit_att1",
       "fs_sit_att2",      "fs_sit_att3",     "fs_sit_att4",      "fs_sit_att5",      "fs_sit_att6",
       "fs_sit_att7",      "fs_sit_att8"},
      {"T0000001",
       "0001",
       "0001",
       "2008",
       "LT01",
       1,
       "A",
       "1",
       2,
       QDate(2008, 9, 1),
       "RMIC80000X",
       "T1",
       "T1",
       "T2",
       "T1",
       "T7",
       "0",
       8,
       "Stage estivo",
       "TM6",
       "1",
       "TM7",
       "TM1",
       "2",
       "TM8",
       "TM2",
       "1",
       "0",
       "1",
       "0",
       "1",
       "0",
       "G1",
       "Nessuna",
       "T1",
       "T1",
       "T1",
       QDate(2009, 6, 10),
       "1",
       "RMIC81000Y",
       "T30",
       30,
       "T1",
       "T2",
       "TM1",
       "TM2",
       "TM3",
       "TM4",
       "TM5",
       "TM6",
       "TM7",
       "TM8"});

  // The enrolment of T0000001 for 2009.
  inserisci(QStringLiteral("tb_alu_iscr"),
            {"fs_iscr_alu_id",  "fs_iscr_sc_id",   "fs_iscr_as",       "fd_iscr_data",    "fs_iscr_prov_id",
             "fs_iscr_fdi_id",  "fs_iscr_giu_id",  "fs_iscr_note",     "fs_iscr_cso_id",  "fi_iscr_anno",
             "fs_iscr_sez",     "fs_iscr_pstd_id", "fs_iscr_pstd2_id", "fs_iscr_lg1_id",  "fs_iscr_lg2_id",
             "fs_iscr_lg3_id",  "fs_iscr_eso1_id", "fs_iscr_teso_1",   "fs_iscr_eso2_id", "fs_iscr_teso_2",
             "fs_iscr_eso3_id", "fs_iscr_teso_3",  "fs_iscr_stax_id",  "fs_iscr_etax_id", "fs_iscr_freq"},
            {"T0000001",   "0001", "2009", QDate(2009, 2, 15),
             "RMIC80000X", "T1",   "T4",   "Iscritto online",
             "LT01",       2,      "B",    "T1",
             "T2",         "TM1",  "TM2",  "TM3",
             "TM6",        "2",    "TM4",  "3",
             "TM5",        "4",    "T1",   "T1",
             "1"});

  // Free fields of the student, of his father and of his school situation.
  inserisci(QStringLiteral("tb_alu_caalu"), {"fs_caalu_alu_id", "fs_caalu_0001", "fs_caalu_0003"},
            {"T0000001", "M", "ITALIANO"});
  // Keyed by the family member's id, not by the student's.
  inserisci(QStringLiteral("tb_alu_catut"), {"fs_catut_tut_id", "fs_catut_0002"}, {"T0000011", "SI"});
  // Keyed by student and school together; "0001" is the fs_sit_sc_id of the school situation
  // inserted above.
  inserisci(QStringLiteral("tb_alu_casit"), {"fs_casit_alu_id", "fs_casit_sc_id", "fs_casit_0002"},
            {"T0000001", "0001", "50 EURO"});
}

}  // namespace prova_valori
