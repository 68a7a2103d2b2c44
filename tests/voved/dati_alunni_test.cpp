/*
 * Counts the rows that fixed SQL queries return from the demo database and compares each count
 * with zero. The queries live in tables of label and SQL text, and three tests walk them: one
 * wants at least one row for every case, the other two want no rows. The second looks for codes
 * with no describing row, the third chiefly for codes of the wrong width. The base fixture builds
 * the database once before the first test and drops it after the last, and the tests share it
 * without writing to it, so they can run in any order.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo data of the students' area must give every list, selection, filter and field of the
// student prints something real to show, Null and empty values among them.
namespace {
namespace dati_alunni_test {

// GoogleTest names the suite after this class, so deriving it, even with nothing added, gives
// these tests a suite name of their own. SetUpTestSuite and TearDownTestSuite are inherited, but
// db and riepilogo are static members of DatabaseDemo, so every fixture derived from it uses the
// same two variables. This works because suites run one after another in a process: each one fills
// db before its tests and releases it afterwards. A test that wrote to the database would change
// what the later tests of its suite count, as nothing is rebuilt between tests.
class DatiAlunni : public DatabaseDemo {};

using Caso = CasoDemo;

// The school situations of the current school year.
#define SIT "SELECT * FROM tb_alu_sit WHERE fs_sit_as = '2024' AND "

// Each query must find at least one row.
const Caso presenti[] = {
    // Personal data and the personal-data selection.
    {"maschi", "SELECT * FROM tb_alu_alunni WHERE fs_alu_sex = 'M'"},
    {"femmine", "SELECT * FROM tb_alu_alunni WHERE fs_alu_sex = 'F'"},
    {"italiani", "SELECT * FROM tb_alu_alunni WHERE fs_alu_citt_id = '0001'"},
    {"cittadini dell'area europea",
     "SELECT * FROM tb_alu_alunni a JOIN tb_usr_stati s ON s.fs_stati_id = a.fs_alu_citt_id "
     "WHERE s.fs_stati_cee = '1' AND a.fs_alu_citt_id <> '0001'"},
    {"cittadini fuori dall'area europea",
     "SELECT * FROM tb_alu_alunni a JOIN tb_usr_stati s ON s.fs_stati_id = a.fs_alu_citt_id "
     "WHERE s.fs_stati_cee IN ('0', '2')"},
    {"paese senza bandiera europea",
     "SELECT * FROM tb_alu_alunni a JOIN tb_usr_stati s ON s.fs_stati_id = a.fs_alu_citt_id "
     "WHERE s.fs_stati_cee IS NULL"},
    {"cittadinanza mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_citt_id IS NULL"},
    {"nati a Perugia", "SELECT * FROM tb_alu_alunni WHERE fs_alu_cn_id = '0001'"},
    {"nati lontano", "SELECT * FROM tb_alu_alunni WHERE fs_alu_cn_id = '0007'"},
    {"residenti ad Assisi",
     "SELECT * FROM tb_alu_alunni WHERE fs_alu_com_id = '0002' AND fs_alu_cap = '06081'"},
    {"residenti in una frazione", "SELECT * FROM tb_alu_alunni WHERE fs_alu_fraz_id = '0002'"},
    {"senza frazione", "SELECT * FROM tb_alu_alunni WHERE fs_alu_fraz_id IS NULL"},
    {"nati a maggio", "SELECT * FROM tb_alu_alunni WHERE strftime('%m', fd_alu_dtn) = '05'"},
    {"nati ad agosto", "SELECT * FROM tb_alu_alunni WHERE strftime('%m', fd_alu_dtn) = '08'"},
    {"stato civile", "SELECT * FROM tb_alu_alunni WHERE fs_alu_st_civ = '0'"},
    {"stato civile mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_st_civ IS NULL"},
    {"distretto", "SELECT * FROM tb_alu_alunni WHERE fs_alu_dis = '0002'"},
    {"distretto mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_dis IS NULL"},
    {"matricola", "SELECT * FROM tb_alu_alunni WHERE fs_alu_matr IS NOT NULL"},
    {"matricola mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_matr IS NULL"},
    {"secondo telefono", "SELECT * FROM tb_alu_alunni WHERE fs_alu_tel2 IS NOT NULL"},
    {"posta elettronica", "SELECT * FROM tb_alu_alunni WHERE fs_alu_email LIKE '%@%'"},
    {"posta elettronica vuota", "SELECT * FROM tb_alu_alunni WHERE fs_alu_email = ''"},
    {"posta elettronica mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_email IS NULL"},
    {"codice SIDI", "SELECT * FROM tb_alu_alunni WHERE fdc_alu_cod_m_sidi > 0"},
    {"codice SIDI mancante", "SELECT * FROM tb_alu_alunni WHERE fdc_alu_cod_m_sidi IS NULL"},
    {"nessun utilizzo dei dati", "SELECT * FROM tb_alu_alunni WHERE fi_alu_flg_dp = 0"},
    {"utilizzo completo dei dati", "SELECT * FROM tb_alu_alunni WHERE fi_alu_flg_dp = 1"},
    {"diffusione di foto", "SELECT * FROM tb_alu_alunni WHERE fi_alu_flg_dp = 2"},
    {"consenso mancante", "SELECT * FROM tb_alu_alunni WHERE fi_alu_flg_dp IS NULL"},
    {"disabili della vista", "SELECT * FROM tb_alu_shd WHERE fs_shd_hd_id = 'CH'"},
    {"disabili dell'udito", "SELECT * FROM tb_alu_shd WHERE fs_shd_hd_id = 'DH'"},
    {"disabili psicofisici", "SELECT * FROM tb_alu_shd WHERE fs_shd_hd_id = 'EH'"},
    {"disturbi di apprendimento", "SELECT * FROM tb_alu_shd WHERE fs_shd_hd_id = 'DS'"},
    {"due disabilità", "SELECT fs_shd_alu_id FROM tb_alu_shd GROUP BY fs_shd_alu_id HAVING count(*) > 1"},
    {"grado di disabilità", "SELECT * FROM tb_alu_shd WHERE fs_shd_grd IS NOT NULL"},
    {"grado mancante", "SELECT * FROM tb_alu_shd WHERE fs_shd_grd IS NULL"},
    // Miscellaneous data.
    {"nomadi", "SELECT * FROM tb_alu_alunni WHERE fs_alu_gn_id = '1'"},
    {"non nomadi", "SELECT * FROM tb_alu_alunni WHERE fs_alu_gn_id = '0'"},
    {"gruppo nomade mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_gn_id IS NULL"},
    {"annotazioni", "SELECT * FROM tb_alu_alunni WHERE fs_alu_annot IS NOT NULL"},
    {"medico", "SELECT * FROM tb_alu_alunni WHERE fs_alu_medico IS NOT NULL AND fs_alu_tel_med IS NOT NULL"},
    {"senza medico", "SELECT * FROM tb_alu_alunni WHERE fs_alu_medico IS NULL"},
    {"intolleranze", "SELECT * FROM tb_alu_alunni WHERE fs_alu_int_ali IS NOT NULL"},
    {"allergie", "SELECT * FROM tb_alu_alunni WHERE fs_alu_all_fmc IS NOT NULL"},
    {"azienda sanitaria", "SELECT * FROM tb_alu_alunni a JOIN tb_per_usl u ON u.fs_usl_id = a.fs_alu_asl_id"},
    {"azienda sanitaria mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_asl_id IS NULL"},
    {"gruppo sanguigno e fattore", "SELECT * FROM tb_alu_alunni WHERE fs_alu_grs = 'AB' AND fs_alu_rh = '-'"},
    {"gruppo sanguigno mancante", "SELECT * FROM tb_alu_alunni WHERE fs_alu_grs IS NULL"},
    {"campi aggiuntivi degli alunni", "SELECT * FROM tb_alu_caalu WHERE fs_caalu_0001 IS NOT NULL"},
    {"campo aggiuntivo mancante", "SELECT * FROM tb_alu_caalu WHERE fs_caalu_0002 IS NULL"},
    {"campo aggiuntivo non descritto", "SELECT * FROM tb_alu_caalu WHERE fs_caalu_0005 IS NOT NULL"},
    {"campi aggiuntivi dei familiari", "SELECT * FROM tb_alu_catut WHERE fs_catut_0002 IS NOT NULL"},
    {"campi aggiuntivi del curricolo", "SELECT * FROM tb_alu_casit WHERE fs_casit_0003 IS NOT NULL"},
    {"etichette dei campi aggiuntivi degli alunni",
     "SELECT * FROM pbcatcol WHERE pbc_tnam = 'tb_alu_caalu' AND pbc_ownr = 'voved' AND pbc_cnam = "
     "'fs_caalu_alu_id'"},
    {"etichette dei campi aggiuntivi dei familiari",
     "SELECT * FROM pbcatcol WHERE pbc_tnam = 'tb_alu_catut' AND pbc_ownr = 'voved'"},
    {"etichette dei campi aggiuntivi del curricolo",
     "SELECT * FROM pbcatcol WHERE pbc_tnam = 'tb_alu_casit' AND pbc_ownr = 'voved' AND pbc_cnam = "
     "'fs_casit_sc_id'"},
    {"etichetta di un altro proprietario", "SELECT * FROM pbcatcol WHERE pbc_ownr <> 'voved'"},
    // Family members, of every kinship, and their fields.
    {"padri", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 0"},
    {"madri", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 1"},
    {"tutori", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 2"},
    {"nonni", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 3"},
    {"zii", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 4"},
    {"fratelli", "SELECT * FROM tb_alu_fam WHERE fi_fam_gr_par = 6"},
    {"alunno senza familiari",
     "SELECT * FROM tb_alu_alunni a WHERE NOT EXISTS (SELECT 1 FROM tb_alu_fam f WHERE f.fs_fam_alu_id = "
     "a.fs_alu_id)"},
    {"alunno senza padre",
     "SELECT * FROM tb_alu_alunni a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_fam f WHERE f.fs_fam_alu_id = a.fs_alu_id AND f.fi_fam_gr_par = 0)"},
    {"più familiari di quanti la stampa ne tenga",
     "SELECT fs_fam_alu_id FROM tb_alu_fam GROUP BY fs_fam_alu_id HAVING count(*) > 11"},
    {"familiare non vivente", "SELECT * FROM tb_alu_tut WHERE fs_tut_viv = '1'"},
    {"familiare scomparso", "SELECT * FROM tb_alu_tut WHERE fs_tut_viv = '2'"},
    {"stato del familiare mancante", "SELECT * FROM tb_alu_tut WHERE fs_tut_viv IS NULL"},
    {"titolo di studio", "SELECT * FROM tb_alu_tut WHERE fs_tut_titstd_id = '06'"},
    {"seconda professione", "SELECT * FROM tb_alu_tut WHERE fs_tut_pr2_id IS NOT NULL"},
    {"professione mancante", "SELECT * FROM tb_alu_tut WHERE fs_tut_pr1_id IS NULL"},
    {"familiare in una frazione", "SELECT * FROM tb_alu_tut WHERE fs_tut_fraz_id IS NOT NULL"},
    {"familiare straniero", "SELECT * FROM tb_alu_tut WHERE fs_tut_citt_id <> '0001'"},
    {"familiare senza data di nascita", "SELECT * FROM tb_alu_tut WHERE fd_tut_dtn IS NULL"},
    {"familiare senza telefono", "SELECT * FROM tb_alu_tut WHERE fs_tut_tel IS NULL"},
    {"familiare con posta elettronica", "SELECT * FROM tb_alu_tut WHERE fs_tut_email LIKE '%@%'"},
    // The kinds of students the form searches: attending, transferred, enrolled, lost.
    {"frequentanti", SIT "fs_sit_flg_act = '1'"},
    {"trasferiti", SIT "fs_sit_flg_act = '0' AND fs_sit_flg_trasf = '1' AND fs_sit_sc_trasf IS NOT NULL"},
    {"prosciolti", SIT "fs_sit_flg_trasf = '2' AND fd_sit_dt_trasf IS NOT NULL"},
    {"interruzione formale", SIT "fs_sit_flg_trasf = '3'"},
    {"interruzione non giustificata", SIT "fs_sit_flg_trasf = '4'"},
    {"solo iscritti",
     "SELECT * FROM tb_alu_iscr i WHERE i.fs_iscr_as = '2024' AND i.fs_iscr_freq = '0' AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_sit s WHERE s.fs_sit_alu_id = i.fs_iscr_alu_id)"},
    {"iscrizione senza frequenza indicata", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_freq IS NULL"},
    {"persi",
     "SELECT * FROM tb_alu_alunni a WHERE NOT EXISTS (SELECT 1 FROM tb_alu_sit s WHERE s.fs_sit_alu_id = "
     "a.fs_alu_id) AND NOT EXISTS (SELECT 1 FROM tb_alu_iscr i WHERE i.fs_iscr_alu_id = a.fs_alu_id)"},
    {"curricolo di tre anni",
     "SELECT fs_sit_alu_id FROM tb_alu_sit GROUP BY fs_sit_alu_id HAVING count(*) = 3"},
    {"curricolo degli anni passati", "SELECT * FROM tb_alu_sit WHERE fs_sit_as = '2022'"},
    // Curriculum: the curriculum selection and fields.
    {"ripetenti", SIT "fi_sit_vltiscr = 2"},
    {"non ammessi", "SELECT * FROM tb_alu_sit WHERE fs_sit_esfin_id = 'NAM'"},
    {"ammessi", "SELECT * FROM tb_alu_sit WHERE fs_sit_esfin_id = 'AMM'"},
    {"esito di un trasferito", SIT "fs_sit_esfin_id = 'TRA'"},
    {"ritirati", SIT "fs_sit_esfin_id = 'RIT'"},
    {"privatisti", "SELECT * FROM tb_alu_sit WHERE fs_sit_flg_Priv = '1'"},
    {"privatista non indicato", "SELECT * FROM tb_alu_sit WHERE fs_sit_flg_Priv IS NULL"},
    {"scuola di provenienza della provincia", SIT "fs_sit_prov_id LIKE 'PGEE%' AND fi_sit_cso_anno = 1"},
    {"provenienza mancante", SIT "fs_sit_prov_id IS NULL"},
    {"fornito di", SIT "fs_sit_fdi_id = '0002'"},
    {"piano ordinario", SIT "fs_sit_pstd_id = '0001'"},
    {"tempo pieno", SIT "fs_sit_pstd_id = '0002'"},
    {"indirizzo musicale", SIT "fs_sit_pstd_id = '0003' AND fs_sit_cso_id = 'MM02'"},
    {"piano personalizzato", SIT "fs_sit_pstd_id = '0004'"},
    {"piano individualizzato", SIT "fs_sit_pstd_id = '0005'"},
    {"secondo piano di studi", SIT "fs_sit_pstd2_id IS NOT NULL"},
    {"voto numerico", "SELECT * FROM tb_alu_sit WHERE fs_sit_giud_id = '8'"},
    {"voto a due cifre", "SELECT * FROM tb_alu_sit WHERE fs_sit_giud_id = '10'"},
    {"giudizio", "SELECT * FROM tb_alu_sit WHERE fs_sit_giud_id = 'DIS'"},
    {"voto insufficiente", "SELECT * FROM tb_alu_sit WHERE fs_sit_giud_id IN ('5', 'NSU')"},
    {"credito scolastico", "SELECT * FROM tb_alu_sit WHERE fi_sit_cr_sco > 0"},
    {"credito formativo", "SELECT * FROM tb_alu_sit WHERE fs_sit_cr_fmt IS NOT NULL"},
    {"esonero dalla religione con attività alternativa",
     SIT "fs_sit_eso_01_id = 'REL' AND fs_sit_teso1 = '4' AND fs_sit_malt_1 = 'AALT'"},
    {"esonero per uscita autorizzata", SIT "fs_sit_teso1 = '1'"},
    {"secondo esonero",
     "SELECT * FROM tb_alu_sit WHERE fs_sit_eso_02_id = 'MOT' AND fs_sit_teso2 IS NOT NULL"},
    {"seconda materia alternativa", "SELECT * FROM tb_alu_sit WHERE fs_sit_malt_2 IS NOT NULL"},
    {"terzo esonero",
     "SELECT * FROM tb_alu_sit WHERE fs_sit_eso_03_id IS NOT NULL AND fs_sit_malt_3 IS NOT NULL"},
    {"assicurati", SIT "fs_sit_flg_ass = '1'"},
    {"non assicurati", SIT "fs_sit_flg_ass = '0'"},
    {"assicurazione non indicata", SIT "fs_sit_flg_ass IS NULL"},
    {"gruppo sportivo", SIT "fs_sit_flg_gs = '1'"},
    {"mensa", SIT "fs_sit_flg_me = '1'"},
    {"senza mensa", SIT "fs_sit_flg_me = '0'"},
    {"dopo mensa", SIT "fs_sit_flg_dme = '1'"},
    {"pre scuola", SIT "fs_sit_pre_scu = '1'"},
    {"post scuola", SIT "fs_sit_post_scu = '1'"},
    {"gruppo", SIT "fs_sit_gruppo = 'A'"},
    {"gruppo seguito da uno spazio", SIT "fs_sit_gruppo = 'A '"},
    {"gruppo di due caratteri", SIT "fs_sit_gruppo = 'R1'"},
    {"note sul curricolo", "SELECT * FROM tb_alu_sit WHERE fs_sit_note IS NOT NULL"},
    {"contributo versato", SIT "fs_sit_stax_id = '0001'"},
    {"contributo da versare", SIT "fs_sit_stax_id = '0002'"},
    {"esenzione dai contributi", "SELECT * FROM tb_alu_sit WHERE fs_sit_etax_id IS NOT NULL"},
    {"obbligo formativo", SIT "fs_sit_ofmt_id = '01'"},
    {"trasporto", SIT "fs_sit_mtra1_id = '01'"},
    {"due mezzi di trasporto",
     "SELECT * FROM tb_alu_sit WHERE fs_sit_mtra1_id IS NOT NULL AND fs_sit_mtra2_id IS NOT NULL"},
    {"solo il secondo mezzo",
     "SELECT * FROM tb_alu_sit WHERE fs_sit_mtra1_id IS NULL AND fs_sit_mtra2_id IS NOT NULL"},
    {"attività opzionale", SIT "fs_sit_att1 = 'INFO'"},
    {"attività in un posto dopo uno vuoto",
     "SELECT * FROM tb_alu_sit WHERE fs_sit_att1 IS NOT NULL AND fs_sit_att2 IS NULL AND fs_sit_att3 IS NOT "
     "NULL "
     "OR fs_sit_att2 IS NOT NULL AND fs_sit_att3 IS NULL AND fs_sit_att4 IS NOT NULL"},
    {"otto attività", "SELECT * FROM tb_alu_sit WHERE fs_sit_att8 IS NOT NULL"},
    {"sei attività", "SELECT * FROM tb_alu_sit WHERE fs_sit_att6 IS NOT NULL AND fs_sit_att7 IS NULL"},
    {"orario ordinario", SIT "fs_sit_ose_id = 'T27' AND fi_sit_ore_set = 27 AND fs_sit_cso_id = 'EE01'"},
    {"tempo pieno della primaria", SIT "fs_sit_ose_id = 'T40' AND fs_sit_cso_id = 'EE02'"},
    {"tempo prolungato", SIT "fs_sit_ose_id = 'T36'"},
    {"orario mancante", "SELECT * FROM tb_alu_sit WHERE fs_sit_ose_id IS NULL"},
    {"ore mancanti", "SELECT * FROM tb_alu_sit WHERE fi_sit_ore_set IS NULL"},
    {"inizio della frequenza", SIT "fd_sit_dt_in_fr = '2024-09-16'"},
    {"inizio della frequenza in corso d'anno", SIT "fd_sit_dt_in_fr > '2024-09-16'"},
    {"primo quadrimestre", SIT "fs_sit_ft_id = 'Q1'"},
    {"secondo quadrimestre", SIT "fs_sit_ft_id = 'Q2'"},
    {"frazione mancante", SIT "fs_sit_ft_id IS NULL"},
    {"data di iscrizione", "SELECT * FROM tb_alu_sit WHERE fd_sit_dt_iscr IS NOT NULL"},
    {"data di iscrizione mancante", "SELECT * FROM tb_alu_sit WHERE fd_sit_dt_iscr IS NULL"},
    // Enrolments.
    {"iscrizione frequentata", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_freq = '1'"},
    {"iscrizione di un anno di corso",
     "SELECT * FROM tb_alu_iscr WHERE fi_iscr_anno = 2 AND fs_iscr_sez = 'B'"},
    {"anno di corso mancante", "SELECT * FROM tb_alu_iscr WHERE fi_iscr_anno IS NULL"},
    {"sezione mancante", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_sez IS NULL"},
    {"giudizio dell'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_giu_id IS NOT NULL"},
    {"note sull'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_note IS NOT NULL"},
    {"lingue straniere", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_lg1_id = 'ING' AND fs_iscr_lg2_id = 'FRA'"},
    {"terza lingua", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_lg3_id IS NOT NULL"},
    {"esoneri dell'iscrizione",
     "SELECT * FROM tb_alu_iscr WHERE fs_iscr_eso1_id IS NOT NULL AND fs_iscr_teso_1 IS NOT NULL"},
    {"terzo esonero dell'iscrizione",
     "SELECT * FROM tb_alu_iscr WHERE fs_iscr_eso3_id IS NOT NULL AND fs_iscr_teso_3 IS NOT NULL AND "
     "fs_iscr_teso_2 IS NOT NULL"},
    {"contributi dell'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_stax_id IS NOT NULL"},
    {"esenzione dell'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_etax_id IS NOT NULL"},
    {"fornito di all'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_fdi_id IS NOT NULL"},
    {"secondo piano all'iscrizione", "SELECT * FROM tb_alu_iscr WHERE fs_iscr_pstd2_id IS NOT NULL"},
    {"data dell'iscrizione mancante", "SELECT * FROM tb_alu_iscr WHERE fd_iscr_data IS NULL"},
    // Evaluations of the report card.
    {"quattro voti", "SELECT * FROM tb_alu_vad WHERE fs_vad_vt_4_id IS NOT NULL"},
    {"un voto solo", "SELECT * FROM tb_alu_vad WHERE fs_vad_vt_1_id IS NOT NULL AND fs_vad_vt_2_id IS NULL"},
    {"non classificato", "SELECT * FROM tb_alu_vad WHERE fs_vad_vt_1_id = 'NC'"},
    {"livelli della primaria", "SELECT * FROM tb_alu_vad WHERE fs_vad_vt_1_id = 'INT'"},
    {"ore di assenza", "SELECT * FROM tb_alu_vad WHERE fi_vad_ass_h > 10"},
    {"ore di assenza mancanti", "SELECT * FROM tb_alu_vad WHERE fi_vad_ass_h IS NULL"},
    {"carenza da recuperare", "SELECT * FROM tb_alu_vad WHERE fs_vad_rec_dfmt = 'S'"},
    {"carenza non indicata", "SELECT * FROM tb_alu_vad WHERE fs_vad_rec_dfmt IS NULL"},
    // The lists of the window and of the dialogs.
    {"classi con il corso",
     "SELECT * FROM tb_alu_classi WHERE fs_classi_as = '2024' AND fs_classi_cso_id = 'MM02'"},
    {"corso senza titolo", "SELECT * FROM tb_alu_cso WHERE fs_cso_desc_tit IS NULL"},
    {"frazioni temporali", "SELECT * FROM tb_alu_ft WHERE fs_ft_sc_id = '0005' AND fs_ft_as = '2024'"},
    {"moltiplicatore delle ore", "SELECT * FROM tb_alu_parm WHERE fs_parm_sc_id = '0005'"},
    {"paese senza cittadinanza", "SELECT * FROM tb_usr_stati WHERE fs_stati_citt_desc IS NULL"},
    {"cittadinanza in bianco", "SELECT * FROM tb_usr_stati WHERE trim(fs_stati_citt_desc) = ''"},
    {"provincia senza descrizione", "SELECT * FROM tb_usr_prov WHERE fs_prov_desc IS NULL"},
    {"provincia in bianco", "SELECT * FROM tb_usr_prov WHERE trim(fs_prov_desc) = ''"},
    {"ordine di scuola ripetuto",
     "SELECT fs_ots_os FROM tb_usr_ots WHERE fs_flag = '0' GROUP BY fs_ots_os HAVING count(*) > 1"},
    {"tipo di scuola escluso", "SELECT * FROM tb_usr_ots WHERE fs_flag = '1'"},
    {"scuole primarie della provincia",
     "SELECT * FROM tb_usr_scuole WHERE substr(fs_scuole_id, 1, 4) = 'PGEE'"},
    {"attività opzionali", "SELECT * FROM tb_alu_mat WHERE fs_mat_desc LIKE '%(Opz)'"},
    {"attività con un trattino", "SELECT * FROM tb_alu_mat WHERE fs_mat_desc LIKE '%-%(Opz)'"},
    {"materia senza tipo", "SELECT * FROM tb_alu_mat WHERE fs_mat_flg_tm IS NULL"},
    {"orario di oggi", "SELECT * FROM tb_alu_ose WHERE fs_ose_as_f = '9999' AND fs_ose_os = 'MM'"},
    {"orario di un tempo", "SELECT * FROM tb_alu_ose WHERE fs_ose_as_f = '2006'"},
    {"voto insufficiente in tabella", "SELECT * FROM tb_alu_vt WHERE fi_vt_esito = 0"},
    {"voto senza esito", "SELECT * FROM tb_alu_vt WHERE fi_vt_esito IS NULL AND fi_vt_val_num IS NULL"},
    {"voto con decimali", "SELECT * FROM tb_alu_vt WHERE fi_vt_val_num = 6.5"},
    {"mezzi di trasporto", "SELECT * FROM tb_alu_mtra"},
    {"obbligo formativo", "SELECT * FROM tb_alu_ofmt"},
    {"situazioni dei contributi", "SELECT * FROM tb_alu_stax"},
    {"esenzioni dei contributi", "SELECT * FROM tb_alu_etax"},
    {"esiti", "SELECT * FROM tb_alu_esiti"},
    {"piani di studio", "SELECT * FROM tb_alu_pstd"},
    {"fornito di", "SELECT * FROM tb_alu_fdi"},
};

// A field that may be null, empty or filled needs a query for each state, because SQL comparisons
// skip nulls: fs_alu_email = '' does not find a missing address, and fs_tut_citt_id <> '0001' does
// not find a missing citizenship. Grouped queries yield one row per group kept, so HAVING count(*)
// > 11 asks for a student with at least 12 family rows. SIT pastes its text in front of a
// condition and ends in AND, which binds tighter than OR; a condition with a bare OR would escape
// the 2024 filter, so it would need parentheses.
TEST_F(DatiAlunni, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  // The righe helper runs the SQL and returns its record count. EXPECT_GT records a failure and
  // lets the loop go on, so one run can name every case the demo data lacks, where ASSERT_GT would
  // stop at the first. The failure message shows this same source line and the count, but not the
  // SQL, which leaves caso.cosa as the way to find the entry; a new entry needs a label that tells
  // what it searches for. Dropping or changing a demo row can empty several cases together, since
  // one student may serve many queries.
  for (const Caso& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

// Each query lists rows whose code is missing from the table that describes it: none may be found.
const Caso orfani[] = {
    {"cittadinanza",
     "SELECT * FROM tb_alu_alunni a WHERE a.fs_alu_citt_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_stati t WHERE t.fs_stati_id = a.fs_alu_citt_id)"},
    {"comune di nascita",
     "SELECT * FROM tb_alu_alunni a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_usr_comuni t WHERE t.fs_comuni_id = a.fs_alu_cn_id)"},
    {"frazione",
     "SELECT * FROM tb_alu_alunni a WHERE a.fs_alu_fraz_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_fraz t WHERE t.fs_fraz_id = a.fs_alu_fraz_id)"},
    {"gruppo nomade",
     "SELECT * FROM tb_alu_alunni a WHERE a.fs_alu_gn_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_gn t WHERE t.fs_gn_id = a.fs_alu_gn_id)"},
    {"familiare",
     "SELECT * FROM tb_alu_fam f WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_tut t WHERE t.fs_tut_cod_id = f.fs_fam_tut_id)"},
    {"alunno del familiare",
     "SELECT * FROM tb_alu_fam f WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_alunni a WHERE a.fs_alu_id = f.fs_fam_alu_id)"},
    {"titolo di studio",
     "SELECT * FROM tb_alu_tut u WHERE u.fs_tut_titstd_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_titstd t WHERE t.fs_titstd_id = u.fs_tut_titstd_id)"},
    {"professione",
     "SELECT * FROM tb_alu_tut u WHERE u.fs_tut_pr1_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_prof t WHERE t.fs_prof_id = u.fs_tut_pr1_id)"},
    {"disabilità",
     "SELECT * FROM tb_alu_shd s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_hd t WHERE t.fs_hd_id = s.fs_shd_hd_id)"},
    {"classe del curricolo",
     "SELECT * FROM tb_alu_sit s WHERE NOT EXISTS (SELECT 1 FROM tb_alu_classi k WHERE "
     "k.fs_classi_sc_id = s.fs_sit_sc_id AND k.fs_classi_as = s.fs_sit_as AND "
     "k.fs_classi_id = s.fs_sit_cla_id AND k.fs_classi_cso_id = s.fs_sit_cso_id AND "
     "k.fi_classi_a_cso = s.fi_sit_cso_anno AND k.fs_classi_Sez = s.fs_sit_sez)"},
    {"corso delle classi",
     "SELECT * FROM tb_alu_classi k WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_cso t WHERE t.fs_cso_id = k.fs_classi_cso_id)"},
    {"scuola di provenienza",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_prov_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_scuole t WHERE t.fs_scuole_id = s.fs_sit_prov_id)"},
    {"scuola di destinazione",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_sc_trasf IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_scuole t WHERE t.fs_scuole_id = s.fs_sit_sc_trasf)"},
    {"fornito di",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_fdi_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_fdi t WHERE t.fs_fdi_id = s.fs_sit_fdi_id)"},
    {"piano di studi",
     "SELECT * FROM tb_alu_sit s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_pstd t WHERE t.fs_pstd_id = s.fs_sit_pstd_id)"},
    {"esito",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_esfin_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_esiti t WHERE t.fs_esiti_id = s.fs_sit_esfin_id)"},
    {"voto",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_giud_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_vt t WHERE t.fs_vt_id = s.fs_sit_giud_id)"},
    {"materia di esonero",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_eso_01_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mat t WHERE t.fs_mat_id = s.fs_sit_eso_01_id)"},
    {"materia alternativa",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_malt_1 IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mat t WHERE t.fs_mat_id = s.fs_sit_malt_1)"},
    {"attività opzionale",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_att1 IS NOT NULL AND NOT EXISTS (SELECT 1 "
     "FROM tb_alu_mat t WHERE t.fs_mat_id = s.fs_sit_att1 AND t.fs_mat_desc LIKE '%(Opz)')"},
    {"orario settimanale",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_ose_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_ose t WHERE t.fs_ose_os = substr(s.fs_sit_cso_id, 1, 2) AND "
     "t.fs_ose_id = s.fs_sit_ose_id AND t.fs_ose_as_f = '9999')"},
    {"trasporto",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_mtra1_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mtra t WHERE t.fs_mtra_id = s.fs_sit_mtra1_id)"},
    {"obbligo formativo",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_ofmt_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_ofmt t WHERE t.fs_ofmt_id = s.fs_sit_ofmt_id)"},
    {"situazione dei contributi",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_stax_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_stax t WHERE t.fs_stax_id = s.fs_sit_stax_id)"},
    {"frazione temporale",
     "SELECT * FROM tb_alu_sit s WHERE s.fs_sit_ft_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_ft t WHERE t.fs_ft_sc_id = s.fs_sit_sc_id AND "
     "t.fs_ft_as = s.fs_sit_as AND t.fs_ft_id = s.fs_sit_ft_id)"},
    {"corso dell'iscrizione",
     "SELECT * FROM tb_alu_iscr i WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_cso t WHERE t.fs_cso_id = i.fs_iscr_cso_id)"},
    {"lingua",
     "SELECT * FROM tb_alu_iscr i WHERE i.fs_iscr_lg2_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mat t WHERE t.fs_mat_id = i.fs_iscr_lg2_id)"},
    {"materia della valutazione",
     "SELECT * FROM tb_alu_vad v WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mat t WHERE t.fs_mat_id = v.fs_vad_mat_id)"},
    {"voto della valutazione",
     "SELECT * FROM tb_alu_vad v WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_vt t WHERE t.fs_vt_id = v.fs_vad_vt_1_id)"},
};

// Each query is an anti-join: NOT EXISTS keeps a row when the lookup table has no match. A null
// code never equals anything, so it would count as an orphan; optional columns are therefore
// guarded with IS NOT NULL, while unguarded ones, such as fs_alu_cn_id or fs_sit_pstd_id, must
// also be filled in. Some matches need more than the code. A curriculum row must agree with its
// class on six columns, and a timetable is sought by school order too: course 'EE01' with 'T27'
// needs a tb_alu_ose row with fs_ose_os 'EE', fs_ose_id 'T27' and fs_ose_as_f '9999'.
TEST_F(DatiAlunni, NessunCodiceSenzaDescrizione) {
  // The count here is the number of orphan rows, so a failure that reports 3 for the citizenship
  // case means three students carry a code that tb_usr_stati lacks. An empty table gives 0 as well
  // and would pass, so this check leans on the presence test to prove that students, curricula,
  // enrolments and evaluations exist. When a demo row starts using a new code, the describing row
  // has to be added with it; for an optional activity that row's description must also end in
  // (Opz), or the code in fs_sit_att1 still counts as missing.
  for (const Caso& caso : orfani) EXPECT_EQ(righe(caso.sql), 0) << caso.cosa;
}

// Each query selects the rows that break a limit, so the expected count is 0. With
// length(fs_cso_id) <> 4, 'MM02' is left out and a five-character code would be listed. Codes are
// measured as text: '0001' has length 4, but stored as the number 1 it would have length 1. A null
// code has a null length and is not listed. The last three entries differ: subject codes may be
// shorter than six characters but not longer, transport descriptions hold no hyphen, and a section
// is exactly one character, so 'B' fits and 'B1' does not.
TEST_F(DatiAlunni, ICodiciHannoLaLarghezzaCheLeSelezioniRiservano) {
  // The selection texts keep four characters for a country, four for the codes taken from the
  // end of a list entry (municipalities and hamlets among them), three for an outcome, two for
  // compulsory training.
  const Caso larghezze[] = {
      {"paesi", "SELECT * FROM tb_usr_stati WHERE length(fs_stati_id) <> 4"},
      {"comuni", "SELECT * FROM tb_usr_comuni WHERE length(fs_comuni_id) <> 4"},
      {"frazioni", "SELECT * FROM tb_usr_fraz WHERE length(fs_fraz_id) <> 4"},
      {"corsi", "SELECT * FROM tb_alu_cso WHERE length(fs_cso_id) <> 4"},
      {"fornito di", "SELECT * FROM tb_alu_fdi WHERE length(fs_fdi_id) <> 4"},
      {"piani di studio", "SELECT * FROM tb_alu_pstd WHERE length(fs_pstd_id) <> 4"},
      {"esiti", "SELECT * FROM tb_alu_esiti WHERE length(fs_esiti_id) <> 3"},
      {"obbligo formativo", "SELECT * FROM tb_alu_ofmt WHERE length(fs_ofmt_id) <> 2"},
      {"contributi", "SELECT * FROM tb_alu_stax WHERE length(fs_stax_id) <> 4"},
      {"esenzioni", "SELECT * FROM tb_alu_etax WHERE length(fs_etax_id) <> 4"},
      {"orari", "SELECT * FROM tb_alu_ose WHERE length(fs_ose_id) <> 3 OR length(fs_ose_os) <> 2"},
      {"attività con il codice oltre sei caratteri", "SELECT * FROM tb_alu_mat WHERE length(fs_mat_id) > 6"},
      {"mezzi di trasporto con un trattino", "SELECT * FROM tb_alu_mtra WHERE fs_mtra_desc LIKE '%-%'"},
      {"sezioni di più caratteri", "SELECT * FROM tb_alu_classi WHERE length(fs_classi_Sez) <> 1"},
  };
  // The queries scan whole lookup tables, so a code that no student uses still has to keep its
  // width. The hyphen rule applies to tb_alu_mtra alone: the presence test asks for an optional
  // activity with a hyphen in its description, so the same rule must not be extended to
  // tb_alu_mat. A count above 0 is the number of offending rows. The tb_alu_ose query joins two
  // limits with OR, so 'T27' passes with 'EE', while either an id or an order of another length is
  // enough to list the row.
  for (const Caso& caso : larghezze) EXPECT_EQ(righe(caso.sql), 0) << caso.cosa;
}

#undef SIT

}  // namespace dati_alunni_test
}  // namespace
