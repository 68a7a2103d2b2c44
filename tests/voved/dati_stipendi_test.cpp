/*
 * Counts the rows that SQL queries find in the demo database and compares the counts with what the
 * payroll print needs. The table presenti pairs a label with a query, and one test walks it asking
 * for at least one row per query. The other tests ask for exact numbers where a catalogue must be
 * complete, or for zero rows where a query looks for orphans. The queries only read, so no test
 * depends on what another one did. Codes and years are written into the SQL and must change
 * together with the demo data.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo data of the payroll area must give every filter and general column of the payroll
// prints something real to show.
namespace {
namespace dati_stipendi_test {

// Adds nothing to its base: it only gives these tests a suite name of their own, while the
// database comes from DatabaseDemo.
class DatiStipendi : public DatabaseDemo {};

using Caso = CasoDemo;

// Each query must find at least one row.
const Caso presenti[] = {
    {"anno della demo", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024'"},
    {"anno precedente", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2023'"},
    {"gennaio su due cifre", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_mese = '01'"},
    {"dicembre", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_mese = '12'"},
    {"docenti",
     "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
     "WHERE d.fs_dip_doc_ata = 'D'"},
    {"ATA",
     "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
     "WHERE d.fs_dip_doc_ata = 'A'"},
    {"di ruolo", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_cat = 'R01'"},
    {"supplenti annuali", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_cat = 'N01'"},
    {"supplenti brevi", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_cat = 'N03'"},
    {"estranei", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_cat = 'N10'"},
    {"gruppi",
     "SELECT fs_rst_cod_liq FROM tb_sti_rst_mas GROUP BY fs_rst_cod_liq HAVING COUNT(*) > 0 "
     "AND fs_rst_cod_liq IN ('01', '02', '03', '04', '05')"},
    {"strutture", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_strl_id IN ('1', '2', '4', '5')"},
    {"due istituti nello stesso mese",
     "SELECT fs_rst_dip_id FROM tb_sti_rst_mas GROUP BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, "
     "fs_rst_strl_id "
     "HAVING COUNT(DISTINCT fs_rst_istl_id) > 1"},
    {"due strutture nello stesso mese",
     "SELECT fs_rst_dip_id FROM tb_sti_rst_mas GROUP BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, "
     "fs_rst_istl_id "
     "HAVING COUNT(DISTINCT fs_rst_strl_id) > 1"},
    {"terzo scaglione nullo", "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_il_ir_m IS NULL"},
    {"arrotondamento", "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_arr > 0"},
    {"note", "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_note IS NOT NULL"},
    {"rapporto chiuso", "SELECT * FROM tb_sti_rst_mas WHERE fi_rst_chiuso_rap = 1"},
    {"altre ritenute",
     "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_lordo - fdc_rst_rd_tot - fdc_rst_n_irp_s - "
     "fdc_rst_n_irp_x - fdc_rst_n_irp_m - fdc_rst_arr - fdc_rst_netto > 0.005"},
    {"catalogo previdenziale", "SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip = '0'"},
    {"catalogo erariale", "SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip = '1'"},
    {"catalogo altre", "SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip NOT IN ('0', '1')"},
    {"righe di ritenuta", "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_anno = '2024'"},
    {"riepiloghi senza ritenute",
     "SELECT * FROM tb_sti_rst_mas r WHERE NOT EXISTS (SELECT 1 FROM tb_sti_rst_irit i WHERE "
     "i.fs_rtir_dip_id = r.fs_rst_dip_id AND i.fs_rtir_anno = r.fs_rst_anno AND i.fs_rtir_mese = "
     "r.fs_rst_mese AND i.fs_rtir_ist_liq = r.fs_rst_istl_id AND i.fs_rtir_strl_id = r.fs_rst_strl_id)"},
    {"altre ritenute trattenute", "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_rit_id = '0201'"},
    {"conguaglio a carico del dipendente", "SELECT * FROM tb_sti_rst_irit WHERE fdc_rtir_con_dip > 0"},
    {"anno di riferimento nullo", "SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_anno_rif IS NULL"},
    {"voci retributive", "SELECT * FROM tb_sti_rsp_voci WHERE fs_rpvo_anno = '2024'"},
    {"voce senza importo", "SELECT * FROM tb_sti_rsp_voci WHERE fdc_rpvo_imp = 0 AND fdc_rpvo_imp_rid = 0"},
    {"voce con riduzione", "SELECT * FROM tb_sti_rsp_voci WHERE fdc_rpvo_imp_rid > 0"},
    {"voce con scadenza", "SELECT * FROM tb_sti_rsp_voci WHERE fs_rpvo_scad IS NOT NULL"},
    {"liquidazioni", "SELECT * FROM tb_sti_rsp_mas WHERE fs_rsp_anno = '2024'"},
    {"liquidazione senza netto ne' imposta",
     "SELECT * FROM tb_sti_rsp_mas WHERE fdc_rsp_netto = 0 AND fdc_rsp_n_irp = 0"},
    {"lordo nullo", "SELECT * FROM tb_sti_rsp_mas WHERE fdc_rsp_lordo IS NULL"},
    {"imponibile lordo nullo", "SELECT * FROM tb_sti_rsp_mas WHERE fdc_rsp_il_irp IS NULL"},
    {"due liquidazioni nel mese",
     "SELECT fs_rsp_dip_id FROM tb_sti_rsp_mas GROUP BY fs_rsp_dip_id, fs_rsp_anno, fs_rsp_mese, "
     "fs_rsp_istl_id, fs_rsp_strl_id HAVING COUNT(*) > 1"},
    {"catalogo delle voci", "SELECT * FROM tb_sti_voci_retr"},
    {"catalogo delle liquidazioni", "SELECT * FROM tb_sti_liq"},
    {"periodo part time", "SELECT * FROM tb_sti_rst_per WHERE fs_rtpe_cat = 'N' AND fdc_rtpe_ore < fdc_rtpe_su_ore"},
    {"ore eccedenti", "SELECT * FROM tb_sti_rst_per WHERE fdc_rtpe_ore > fdc_rtpe_su_ore"},
    {"assenza pagata al 50%",
     "SELECT * FROM tb_sti_rst_per p JOIN tb_sti_ass a ON a.fs_ass_id = p.fs_rtpe_ass_id WHERE a.fdc_ass_perc = 50"},
    {"assenza 9999 con la sua riga",
     "SELECT * FROM tb_sti_rst_per p JOIN tb_sti_ass a ON a.fs_ass_id = p.fs_rtpe_ass_id WHERE p.fs_rtpe_ass_id = "
     "'9999'"},
    {"dettagli TFR delle retribuzioni", "SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_row_i = 'R'"},
    {"dettagli TFR dell'utente", "SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_row_i = 'U'"},
    {"servizio TFR non utile", "SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_ser_utl = 'N'"},
    {"servizio TFR fuori dall'istituto",
     "SELECT * FROM tb_sti_tfr_triv WHERE fs_triv_sc_id NOT IN (SELECT fs_rst_istl_id FROM tb_sti_rst_mas)"},
    {"assenze del personale e del TFR descritte",
     "SELECT * FROM tb_sti_tfr_triv t JOIN tb_per_assen a ON a.fs_assen_cod = t.fs_triv_ASS_WA JOIN "
     "tb_sti_tfr_assm m ON m.fs_tass_id_tfr = t.fs_triv_ass_tfr AND m.fs_tass_anno = t.fs_triv_anno AND "
     "m.fs_tass_mese = '01'"},
};

// Every pay summary has its service periods; every salary item and qualification of the built-in
// arrears parameters is in its catalogue.
TEST_F(DatiStipendi, PeriodiECodiciDegliArretrati) {
  // The query looks for the opposite of the rule, summaries without a period, so the right answer
  // is zero. All five keys must agree: a period of the same employee and month but under another
  // structure does not count, and a null key never matches. An empty summary table would give zero
  // too; the cases for 2023 and 2024 in presenti are what show that it has rows.
  EXPECT_EQ(righe("SELECT * FROM tb_sti_rst_mas r WHERE NOT EXISTS (SELECT 1 FROM tb_sti_rst_per p WHERE "
                  "p.fs_rtpe_dip_id = r.fs_rst_dip_id AND p.fs_rtpe_anno = r.fs_rst_anno AND p.fs_rtpe_mese = "
                  "r.fs_rst_mese AND p.fs_rtpe_ist_liq = r.fs_rst_istl_id AND p.fs_rtpe_strl_id = r.fs_rst_strl_id)"),
            0);
  // Seven codes are listed and seven rows expected, so with unique ids a single missing item
  // lowers the count and fails. A code added to the list needs the number raised with it.
  EXPECT_EQ(righe("SELECT * FROM tb_sti_voci_retr WHERE fs_vret_id IN ('0001', '0035', '0015', '0005', '0037', "
                  "'0006', '0038')"),
            7);
  // Same scheme for the nine qualifications: list and number go together. K3 is not among the
  // codes asked for.
  EXPECT_EQ(righe("SELECT * FROM tb_cnl_cod_liv WHERE fs_liv_id IN ('K1', 'KC', 'K2', 'KD', 'KB', 'K4', 'K5', "
                  "'K6', 'K7')"),
            9);
}

// Some cases depend on how SQL treats nulls and decimals. In "altre ritenute" the net is what
// remains of the gross after the listed deductions; a remainder such as 12.30 means that something
// else was withheld, while one under half a cent is taken as rounding noise. If one of the
// subtracted columns is null the whole difference is null, and that summary does not match.
TEST_F(DatiStipendi, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports every case
  // without rows, each with its label.
  for (const Caso& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

// Fourteen social-security withholdings, seven taxes and three others: the numbers 0 to 13, 15 to
// 21 and 25 to 27 of the payroll print.
TEST_F(DatiStipendi, IlCatalogoRiempieINumeriDiOgniTipo) {
  // These counts are exact, unlike the catalogue cases of presenti: one row too many fails just as
  // one too few, because each type has a fixed range of numbers, for example 15 to 21 for the
  // seven taxes.
  EXPECT_EQ(righe("SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip = '0'"), 14);
  EXPECT_EQ(righe("SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip = '1'"), 7);
  // The third group is whatever is neither '0' nor '1'. A row with a null type would fall in none
  // of the three counts, since NOT IN gives null for it.
  EXPECT_EQ(righe("SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_Tip NOT IN ('0', '1')"), 3);
}

// Some employees have no pay summary at all.
TEST_F(DatiStipendi, AlcuniDipendentiSenzaRiepiloghi) {
  // NOT IN needs a subquery without nulls: a single summary with a null employee id would make the
  // condition null or false for everybody, and the count would drop to zero. The same holds for
  // the "servizio TFR fuori dall'istituto" case above.
  EXPECT_GT(
      righe("SELECT * FROM tb_cnl_dip WHERE fs_dip_id NOT IN (SELECT fs_rst_dip_id FROM tb_sti_rst_mas)"), 0);
}

}  // namespace dati_stipendi_test
}  // namespace
