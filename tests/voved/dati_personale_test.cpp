/*
 * Runs SQL over the staff data of the demo database and judges it in three ways: queries that must
 * find rows, queries that must find none, and values read back row by row. The first two are
 * tables of labelled queries, and they pull in opposite directions: a row added to satisfy the
 * first must still carry codes that the second can resolve. The other tests compare table sizes
 * with the fixture's riepilogo and check the form of employee ids, fiscal municipalities and
 * IBANs. Nothing here writes to the database.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo data of the staff area must give every data area, lookup and filter of the staff
// prints something real to show.
namespace {
namespace dati_personale_test {

// Adds nothing to the base; it gives these tests a suite name of their own, while db, righe and
// riepilogo are inherited.
class DatiPersonale : public DatabaseDemo {};

using Caso = CasoDemo;

// Each query must find at least one row.
const Caso presenti[] = {
    // Staff of every kind the record filter tells apart.
    {"docenti", "SELECT * FROM tb_cnl_dip WHERE fs_dip_doc_ata = 'D' AND fs_dip_estr_amm = 'N'"},
    {"ATA", "SELECT * FROM tb_cnl_dip WHERE fs_dip_doc_ata = 'A' AND fs_dip_estr_amm = 'N'"},
    {"estranei", "SELECT * FROM tb_cnl_dip WHERE fs_dip_estr_amm = 'S'"},
    {"sospesi", "SELECT * FROM tb_cnl_dip WHERE fs_dip_sosp = '1'"},
    {"donne", "SELECT * FROM tb_cnl_dip WHERE fs_dip_sex = 'F'"},
    {"uomini", "SELECT * FROM tb_cnl_dip WHERE fs_dip_sex = 'M'"},
    {"celibi", "SELECT * FROM tb_cnl_dip WHERE fs_dip_st_civ = '0'"},
    {"coniugati", "SELECT * FROM tb_cnl_dip WHERE fs_dip_st_civ = '1'"},
    {"separati, divorziati o vedovi", "SELECT * FROM tb_cnl_dip WHERE fs_dip_st_civ IN ('2', '3', '4')"},
    {"frazione di residenza", "SELECT * FROM tb_cnl_dip WHERE fs_dip_res_fraz <> '0000'"},
    {"domicilio",
     "SELECT * FROM tb_cnl_dip WHERE fs_dip_rec_comune IS NOT NULL AND fs_dip_rec_via IS NOT NULL"},
    {"senza domicilio", "SELECT * FROM tb_cnl_dip WHERE fs_dip_rec_comune IS NULL"},
    {"ASL", "SELECT * FROM tb_cnl_dip WHERE fs_dip_usl <> '000'"},
    {"numero di partita", "SELECT * FROM tb_cnl_dip WHERE fs_dip_npsf_dpt IS NOT NULL"},
    // Accounting data.
    {"retribuzione sospesa", "SELECT * FROM tb_cnl_dip WHERE fs_dip_sosp_retr = '1'"},
    {"sospensione totale", "SELECT * FROM tb_cnl_dip WHERE fs_dip_sosp_retr = '2'"},
    {"quietanza", "SELECT * FROM tb_cnl_dip WHERE fs_dip_mod_pag = '0'"},
    {"banca", "SELECT * FROM tb_cnl_dip WHERE fs_dip_mod_pag = '1' AND fs_dip_ib_c2 IS NOT NULL"},
    {"posta", "SELECT * FROM tb_cnl_dip WHERE fs_dip_mod_pag = '2' AND fs_dip_banca = '07601'"},
    {"altro pagamento", "SELECT * FROM tb_cnl_dip WHERE fs_dip_mod_pag = '3'"},
    {"codice INPS",
     "SELECT * FROM tb_cnl_dip WHERE fs_dip_cod_inps IS NOT NULL AND fs_dip_tipo_contr IS NOT NULL"},
    // Services over several school years.
    {"anno corrente", "SELECT * FROM tb_per_scol WHERE fs_scol_anno1 = '2024' AND fs_scol_anno2 = '2025'"},
    {"anno precedente", "SELECT * FROM tb_per_scol WHERE fs_scol_anno1 = '2023'"},
    {"due anni prima", "SELECT * FROM tb_per_scol WHERE fs_scol_anno1 = '2022'"},
    {"anni lontani", "SELECT * FROM tb_per_scol WHERE fs_scol_anno1 < '2015'"},
    {"servizio in corso", "SELECT * FROM tb_per_scol WHERE fd_scol_end IS NULL"},
    {"supplenza oltre la data di stampa", "SELECT * FROM tb_per_scol WHERE fd_scol_end > '2025-01-15'"},
    {"servizio di ruolo", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'R01'"},
    {"anno di prova", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'R02'"},
    {"supplenza annuale", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'N01'"},
    {"supplenza al termine delle lezioni", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'N02'"},
    {"supplenza breve", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'N03' AND fs_scol_sostit IS NOT NULL"},
    {"contratto d'opera", "SELECT * FROM tb_per_scol WHERE fs_scol_cat = 'X01'"},
    {"servizio di un docente",
     "SELECT * FROM tb_per_scol WHERE fs_scol_doc_ata = '0' AND fs_scol_clcon IS NOT NULL"},
    {"servizio di un ATA",
     "SELECT * FROM tb_per_scol WHERE fs_scol_doc_ata = '1' AND fs_scol_mans IS NOT NULL"},
    {"cattedra intera", "SELECT * FROM tb_per_scol WHERE fs_scol_catted = '1'"},
    {"orario ridotto", "SELECT * FROM tb_per_scol WHERE fs_scol_catted = '0'"},
    {"ore complementari", "SELECT * FROM tb_per_scol WHERE fn_scol_ore_comp > 0"},
    {"senza decorrenza economica", "SELECT * FROM tb_per_scol WHERE fd_scol_dec_eco IS NULL"},
    {"data di protocollo", "SELECT * FROM tb_per_scol WHERE fd_scol_dt_prot IS NOT NULL"},
    {"senza data di protocollo", "SELECT * FROM tb_per_scol WHERE fd_scol_dt_prot IS NULL"},
    {"senza ordine di scuola", "SELECT * FROM tb_per_scol WHERE fs_scol_ord_sc IS NULL"},
    {"scuola del'istituto",
     "SELECT * FROM tb_per_scol s JOIN tb_usr_user u ON u.fs_user_cod_mec = s.fs_scol_sc_serv"},
    {"altra scuola",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_usr_user u WHERE u.fs_user_cod_mec = s.fs_scol_sc_serv)"},
    {"costo K1", "SELECT * FROM tb_per_scol WHERE fs_scol_liv = 'K1' AND fn_scol_stip_l > 0"},
    {"costo K2", "SELECT * FROM tb_per_scol WHERE fs_scol_liv = 'K2'"},
    {"costo K4", "SELECT * FROM tb_per_scol WHERE fs_scol_liv = 'K4'"},
    {"costo K6", "SELECT * FROM tb_per_scol WHERE fs_scol_liv = 'K6'"},
    {"livello senza costo", "SELECT * FROM tb_per_scol WHERE fs_scol_liv = 'KE'"},
    {"infanzia", "SELECT * FROM tb_per_scol WHERE fs_scol_ord_sc = 'AA'"},
    {"secondaria", "SELECT * FROM tb_per_scol WHERE fs_scol_ord_sc = 'MM'"},
    {"note", "SELECT * FROM tb_per_scol WHERE fs_scol_note IS NOT NULL"},
    {"servizio di un dipendente sospeso",
     "SELECT * FROM tb_per_scol s JOIN tb_cnl_dip d ON d.fs_dip_id = s.fs_scol_dip_id "
     "WHERE d.fs_dip_sosp = '1' AND s.fs_scol_anno1 = '2024'"},
    {"servizio di un estraneo",
     "SELECT * FROM tb_per_scol s JOIN tb_cnl_dip d ON d.fs_dip_id = s.fs_scol_dip_id "
     "WHERE d.fs_dip_estr_amm = 'S' AND s.fs_scol_anno1 = '2024'"},
    // Subjects and classes, completion schools: several rows to a service, in recent years.
    {"materie su più righe",
     "SELECT fs_am_dt_pers_id FROM tb_alu_am_dt GROUP BY fs_am_dt_pers_id, fd_am_dt_data HAVING count(*) > "
     "2"},
    {"materie dell'anno corrente", "SELECT * FROM tb_alu_am_dt WHERE fs_am_dt_as = '2024'"},
    {"materie di due anni prima", "SELECT * FROM tb_alu_am_dt WHERE fs_am_dt_as = '2022'"},
    {"scuole di completamento",
     "SELECT fs_comp_dip_id FROM tb_per_comp GROUP BY fs_comp_dip_id, fs_comp_prog HAVING count(*) > 1"},
    // Absences.
    {"assegni ridotti, malattia",
     "SELECT * FROM tb_per_assdip WHERE fs_assdip_assen = 'MA' AND fi_assdip_gg2 > 0 AND fn_assdip_perc2 < "
     "100"},
    {"assegni ridotti, senza assegni", "SELECT * FROM tb_per_assdip WHERE fn_assdip_perc1 = 0"},
    {"assegni interi", "SELECT * FROM tb_per_assdip WHERE fn_assdip_perc1 = 100 AND fi_assdip_gg2 = 0"},
    {"periodi vuoti", "SELECT * FROM tb_per_assdip WHERE fi_assdip_gg3 IS NULL"},
    {"assenza dell'anno corrente", "SELECT * FROM tb_per_assdip WHERE fd_assdip_dt_ini >= '2024-09-01'"},
    {"assenza di due anni prima", "SELECT * FROM tb_per_assdip WHERE fd_assdip_dt_ini < '2023-09-01'"},
    {"decreto", "SELECT * FROM tb_per_assdip WHERE fi_assdip_dec_num IS NOT NULL"},
    {"senza data di protocollo", "SELECT * FROM tb_per_assdip WHERE fd_assdip_prot_dt IS NULL"},
    {"inviata alla ragioneria",
     "SELECT * FROM tb_per_assdip WHERE fi_assdip_inv_rag = 1 AND fd_assdip_rag_dt IS NOT NULL"},
    {"non inviata", "SELECT * FROM tb_per_assdip WHERE fi_assdip_inv_rag = 0"},
    {"note sull'assenza", "SELECT * FROM tb_per_assdip WHERE fs_assdip_note IS NOT NULL"},
    {"già esportata", "SELECT * FROM tb_per_assdip WHERE fs_assdip_sc = '1'"},
    // Code lists of the window.
    {"qualifica di arretrati", "SELECT * FROM tb_cnl_cod_liv WHERE upper(fs_liv_desc) LIKE 'ARRETRATI%'"},
    {"qualifica senza descrizione", "SELECT * FROM tb_cnl_cod_liv WHERE fs_liv_desc IS NULL"},
    {"tipi di nomina", "SELECT * FROM tb_per_tnom"},
    {"Natale", "SELECT * FROM tb_usr_holiday WHERE fs_hday_giorno = '25' AND fs_hday_mese = '12'"},
    {"Epifania", "SELECT * FROM tb_usr_holiday WHERE fs_hday_giorno = '06' AND fs_hday_mese = '01'"},
};

// Some cases are narrower than their label. A service with a null fd_scol_end is in progress but
// doesn't count as running past 2025-01-15, since a null comparison is never true, so the demo
// needs both a service without an end and one with a later end. The sick-leave case wants days in
// the second band and a second percentage below 100 on the same row.
TEST_F(DatiPersonale, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  // For the queries with GROUP BY, righe counts groups and not rows: the subjects case needs one
  // employee and date with at least 3 rows, the completion case one service with at least 2.
  for (const Caso& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

// Each query lists rows whose code is missing from the table that describes it: none may be found.
const Caso orfani[] = {
    {"tipo di nomina",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_tnom t WHERE t.fs_tnom_id = s.fs_scol_cat)"},
    {"autorità",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_autn t WHERE t.fs_autn_id = s.fs_scol_autn)"},
    {"tipo di servizio",
     "SELECT * FROM tb_per_scol s WHERE s.fs_scol_tpserv IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_per_tpserv t WHERE t.fs_tpserv_id = s.fs_scol_tpserv)"},
    {"tipo di attività",
     "SELECT * FROM tb_per_scol s WHERE s.fs_scol_tpatt IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_per_tpatt t WHERE t.fs_tpatt_id = s.fs_scol_tpatt)"},
    {"tipo di posto",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_gra_tipigra t WHERE t.fs_tipigra_id = s.fs_scol_tposto)"},
    {"classe di concorso",
     "SELECT * FROM tb_per_scol s WHERE s.fs_scol_clcon IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_per_clcon t WHERE t.fs_clcon_id = s.fs_scol_clcon)"},
    {"profilo",
     "SELECT * FROM tb_per_scol s WHERE s.fs_scol_mans IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_gra_mans t WHERE t.fs_mans_id = s.fs_scol_mans)"},
    {"qualifica",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_cnl_cod_liv t WHERE t.fs_liv_id = s.fs_scol_liv AND t.fs_liv_desc IS NOT NULL)"},
    {"ente pagante",
     "SELECT * FROM tb_per_scol s WHERE s.fs_scol_pag IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_enti t WHERE t.fs_enti_id = s.fs_scol_pag)"},
    {"previdenza",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_prev t WHERE t.fs_prev_id = s.fs_scol_sit_prev)"},
    {"sede di servizio",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_usr_scuole t WHERE t.fs_scuole_id = s.fs_scol_sc_serv)"},
    {"dipendente del servizio",
     "SELECT * FROM tb_per_scol s WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_cnl_dip d WHERE d.fs_dip_id = s.fs_scol_dip_id)"},
    {"scuola di completamento",
     "SELECT * FROM tb_per_comp c WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_usr_scuole t WHERE t.fs_scuole_id = c.fs_comp_sede)"},
    {"servizio del completamento",
     "SELECT * FROM tb_per_comp c WHERE NOT EXISTS (SELECT 1 FROM tb_per_scol s "
     "WHERE s.fs_scol_dip_id = c.fs_comp_dip_id AND s.fs_scol_prog = c.fs_comp_prog)"},
    {"materia",
     "SELECT * FROM tb_alu_am_dt a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_alu_mat t WHERE t.fs_mat_id = a.fs_am_dt_mat_id)"},
    {"classe",
     "SELECT * FROM tb_alu_am_dt a WHERE NOT EXISTS (SELECT 1 FROM tb_alu_classi t WHERE "
     "t.fs_classi_sc_id = a.fs_am_dt_sc_id AND t.fs_classi_as = a.fs_am_dt_as AND "
     "t.fs_classi_id = a.fs_am_dt_cla_id)"},
    {"servizio delle materie",
     "SELECT * FROM tb_alu_am_dt a WHERE NOT EXISTS (SELECT 1 FROM tb_per_scol s WHERE "
     "s.fs_scol_dip_id = a.fs_am_dt_pers_id AND s.fs_scol_anno1 = a.fs_am_dt_as AND "
     "s.fd_scol_ini = a.fd_am_dt_data)"},
    {"tipo di assenza",
     "SELECT * FROM tb_per_assdip a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_assen t WHERE t.fs_assen_cod = a.fs_assdip_assen)"},
    {"totale di assenza",
     "SELECT * FROM tb_per_assdip a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_total t WHERE t.fs_total_cod = a.fs_assdip_tot_ass)"},
    {"gruppo di totali del tipo",
     "SELECT * FROM tb_per_assen a WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_per_total t WHERE t.fs_total_cod = a.fs_assen_c_tot)"},
    {"giorni dell'assenza",
     "SELECT * FROM tb_per_assdip WHERE coalesce(fi_assdip_gg1, 0) + "
     "coalesce(fi_assdip_gg2, 0) + coalesce(fi_assdip_gg3, 0) <> "
     "julianday(fd_assdip_dt_end) - julianday(fd_assdip_dt_ini) + 1"},
    {"assenze sovrapposte",
     "SELECT * FROM tb_per_assdip a JOIN tb_per_assdip b ON "
     "a.fs_assdip_dip_id = b.fs_assdip_dip_id AND a.fd_assdip_dt_ini < b.fd_assdip_dt_ini "
     "AND b.fd_assdip_dt_ini <= a.fd_assdip_dt_end"},
    {"ASL",
     "SELECT * FROM tb_cnl_dip d WHERE d.fs_dip_usl <> '000' AND NOT EXISTS "
     "(SELECT 1 FROM tb_per_usl t WHERE t.fs_usl_id = d.fs_dip_usl)"},
    {"frazione",
     "SELECT * FROM tb_cnl_dip d WHERE d.fs_dip_res_fraz <> '0000' AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_fraz t WHERE t.fs_fraz_id = d.fs_dip_res_fraz)"},
    {"comune di domicilio",
     "SELECT * FROM tb_cnl_dip d WHERE d.fs_dip_rec_comune IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM tb_usr_comuni t WHERE t.fs_comuni_id = d.fs_dip_rec_comune)"},
    {"gruppo di liquidazione",
     "SELECT * FROM tb_cnl_dip d WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_sti_cod_liq t WHERE t.fs_cod_liq_id = d.fs_dip_cod_liq)"},
    {"ufficio liquidatore",
     "SELECT * FROM tb_cnl_dip d WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_sti_uff_liq t WHERE t.fs_uff_liq_id = d.fs_dip_uff_liq_id)"},
    {"scuola dell'istituto",
     "SELECT * FROM tb_usr_user u WHERE NOT EXISTS "
     "(SELECT 1 FROM tb_usr_scuole t WHERE t.fs_scuole_id = u.fs_user_cod_mec)"},
};

// A null code matches nothing in NOT EXISTS, so it would be listed as an orphan. Columns that may
// be empty, such as fs_scol_clcon or fs_scol_mans, are therefore guarded by IS NOT NULL; those
// without the guard, such as fs_scol_cat, must be filled on every service. '000' for the ASL and
// '0000' for the hamlet are let through without a row. A grade must also have a description, so no
// service may use the grade with a null one that the first table asks for.
TEST_F(DatiPersonale, OgniCodiceHaLaSuaDescrizione) {
  // Two entries compare dates. An absence from 1 to 5 October gives a julianday difference of 4,
  // plus 1 for the first day, so its three day fields must add up to 5, nulls counting as 0. For
  // overlaps, a second absence of the same employee starting on 5 October is listed and one
  // starting on 6 October isn't; the strict comparison of the start dates keeps a row from
  // matching itself.
  for (const Caso& caso : orfani) EXPECT_EQ(righe(caso.sql), 0) << caso.cosa;
}

// Ties the figures in riepilogo to the tables: a step that adds services or absences without
// counting them there breaks the equality. The tables are counted whole, with no filter by year or
// kind.
TEST_F(DatiPersonale, IlRiepilogoContaLeRighe) {
  EXPECT_EQ(righe("SELECT * FROM tb_per_scol"), riepilogo.servizi);
  EXPECT_EQ(righe("SELECT * FROM tb_per_assdip"), riepilogo.assenze);
  // About ten services an employee, which the benchmarks rely on.
  EXPECT_GE(riepilogo.servizi, 9 * riepilogo.dipendenti);
  // Limits the average, not the single employee: with 40 employees the total must lie between 360
  // and 480, however the services are spread among them.
  EXPECT_LE(riepilogo.servizi, 12 * riepilogo.dipendenti);
}

// Other tables refer to employees by this text, so the width is part of the key: "0001" and "1"
// would be two different ids. The six-character ids of the liquidation area would fail here.
TEST_F(DatiPersonale, GliIdDeiDipendentiHannoQuattroCifre) {
  auto rs = db->query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip ORDER BY fs_dip_id"));
  // The ids are sorted as text, which for digits of equal length is also the numeric order, so the
  // first row is the lowest id. A wrong start ends the test before the loop.
  ASSERT_EQ(rs.text(QStringLiteral("fs_dip_id")), QStringLiteral("0001"));
  for (; !rs.eof(); rs.moveNext()) EXPECT_EQ(rs.text(QStringLiteral("fs_dip_id")).size(), 4);
}

// The fiscal municipality is a municipality's code, as the staff exchange reads it back: a cadastral
// code there would make an import create a municipality of its own.
TEST_F(DatiPersonale, IlComuneFiscaleEUnCodiceDiComune) {
  // The LEFT JOIN keeps employees without a matching municipality and leaves the columns of c
  // null, so the last condition selects just those. Employees with a null or empty fiscal
  // municipality are left out before that, as having none is allowed.
  auto rs = db->query(QStringLiteral(
      "SELECT d.fs_dip_id, d.fs_dip_com_fis FROM tb_cnl_dip d LEFT JOIN tb_usr_comuni c ON c.fs_comuni_id = "
      "d.fs_dip_com_fis WHERE d.fs_dip_com_fis IS NOT NULL AND d.fs_dip_com_fis <> '' AND c.fs_comuni_id IS "
      "NULL"));
  // No rows means success. ADD_FAILURE doesn't stop the test, so each employee found is reported
  // with the id and the code that matched nothing.
  for (; !rs.eof(); rs.moveNext())
    ADD_FAILURE() << rs.text(QStringLiteral("fs_dip_id")).toStdString() << " "
                  << rs.text(QStringLiteral("fs_dip_com_fis")).toStdString();
}

// Puts each IBAN together again from its columns and applies the standard mod 97 check. Only
// employees with a CIN are read, so those paid in another way are left out. Changing a single
// piece, such as the account number, without working out the check digits again makes the test
// fail.
TEST_F(DatiPersonale, GliIbanSonoValidi) {
  // The IBAN keeps its country, check digits and CIN; ABI, CAB and account are columns of their own.
  auto rs =
      db->query(QStringLiteral("SELECT fs_dip_ib_copa, fs_dip_ib_c1, fs_dip_ib_c2, fs_dip_banca, "
                               "fs_dip_age_cod_id, fs_dip_num_c_c FROM "
                               "tb_cnl_dip WHERE fs_dip_ib_c2 IS NOT NULL"));
  // Without this check an empty result would skip the loop and the test would pass with no IBAN
  // examined.
  ASSERT_FALSE(rs.eof());
  for (; !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.text(QStringLiteral("fs_dip_ib_c2")).size(), 1);
    // The order is fixed by the Italian format: country, check digits, CIN, bank, branch, account.
    // The same pieces in another order would still have the right length and would be caught only
    // by the remainder.
    const QString iban = rs.text(QStringLiteral("fs_dip_ib_copa")) + rs.text(QStringLiteral("fs_dip_ib_c1")) +
                         rs.text(QStringLiteral("fs_dip_ib_c2")) + rs.text(QStringLiteral("fs_dip_banca")) +
                         rs.text(QStringLiteral("fs_dip_age_cod_id")) +
                         rs.text(QStringLiteral("fs_dip_num_c_c"));
    // 2 for the country, 2 check digits, 1 CIN, 5 for the bank, 5 for the branch and 12 for the
    // account. A piece that lost its leading zeros shows up here, and the test stops at that row.
    ASSERT_EQ(iban.size(), 27);
    int resto = 0;
    // The standard computes the remainder with the first four characters moved to the end, so the
    // country and check digits are read last.
    for (QChar ch : iban.mid(4) + iban.left(4)) {
      // Letters count from A = 10 to Z = 35, so 'I' becomes 18 and 'T' 29. The subtraction holds
      // for capitals only.
      const int v = ch.isDigit() ? ch.digitValue() : ch.toLatin1() - 'A' + 10;
      // Appends the value to the number read so far and keeps just the remainder, because the
      // whole number is too long for an int. A letter takes two decimal places: with resto 5, 'I'
      // gives 518 % 97 = 33, while the digit 7 gives 57 % 97 = 57. The largest value before the
      // division is 96 * 100 + 35 = 9635.
      resto = ((v >= 10 ? resto * 100 : resto * 10) + v) % 97;
    }
    // The check digits are chosen so that the remainder of a valid IBAN is 1. EXPECT lets the loop
    // go on and print every IBAN that fails.
    EXPECT_EQ(resto, 1) << iban.toStdString();
  }
}

}  // namespace dati_personale_test
}  // namespace
