/*
 * Checks the demo accounts by running labelled SQL queries and counting the rows they return. One
 * test wants at least one row for each listed situation, from commitments and payment orders to
 * assessments, collections and budget variations; the other wants none of the broken links its
 * queries look for. Both walk a table of label and SQL text through the row counter of the base
 * fixture, which builds one in-memory database for the suite. The two tables work as a pair: the
 * first keeps the second from passing on empty data, and what the first requires the second must
 * not forbid.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo budget must give every column, filter and total of the budget control prints something
// real to show, for the institute and its second seat, in the demo's year and the year before.
namespace {
namespace dati_bilancio_test {

// The tests read only through the inherited righe, which is static and needs db to be filled; that
// holds from SetUpTestSuite until TearDownTestSuite, so righe must not be called while static
// tables are being initialised. This suite builds its own demo database even when the student
// suite ran before it in the same program, because that suite's teardown resets the shared
// pointer. The inner namespace lets this file reuse names such as presenti and orfani, which the
// student tests also define, even if both files were included in one translation unit.
class DatiBilancio : public DatabaseDemo {};

// SELECT 1 WHERE with several EXISTS returns one row when all conditions hold and none otherwise,
// so it tests a combination as a single case. SUM(fi_vars_voce = 0) counts rows, because a
// comparison in SQLite gives 1 or 0. The three-row commitment packs its account into one number,
// aggr * 1000 + voce * 100 + svoce: 2, 1 and 3 become 2103. Such numbers stay distinct while voce
// is below 10 and svoce below 100. Self-joins compare schools with <, which drops a row paired
// with itself and keeps each pair once: '0001' with '0005', not the reverse.
const CasoDemo presenti[] = {
    {"conti di spesa: aggregato, voce, sottovoce",
     "SELECT * FROM tb_cnt_pcon WHERE fs_pcon_sc = '0001' AND fs_pcon_anno = '2024' AND fs_pcon_eu = 'U' "
     "AND fi_pcon_voce = 0 AND EXISTS (SELECT * FROM tb_cnt_pcon s WHERE s.fs_pcon_sc = '0001' AND "
     "s.fs_pcon_anno = '2024' AND s.fs_pcon_eu = 'U' AND s.fi_pcon_svoce > 0)"},
    {"conti di entrata", "SELECT * FROM tb_cnt_pcon WHERE fs_pcon_eu = 'E' AND fi_pcon_svoce > 0"},
    {"piano dei conti del plesso", "SELECT * FROM tb_cnt_pcon WHERE fs_pcon_sc = '0005' AND fs_pcon_anno = '2023'"},
    {"sottovoce di tre cifre", "SELECT * FROM tb_cnt_ipc WHERE fi_ipc_svoce >= 10"},
    {"attività", "SELECT * FROM tb_cnt_prgatt WHERE fs_prgatt_aggr_id = 'A'"},
    {"progetti", "SELECT * FROM tb_cnt_prgatt WHERE fs_prgatt_aggr_id = 'P'"},
    {"progetto pof in minuscolo", "SELECT * FROM tb_cnt_prgatt WHERE substr(fs_prgatt_desc, 1, 3) = 'pof'"},
    {"creditori", "SELECT * FROM tb_mag_fornit WHERE fs_fornit_tipo = 'C'"},
    {"debitori", "SELECT * FROM tb_mag_fornit WHERE fs_fornit_tipo = 'D'"},
    {"stesso codice creditore e debitore",
     "SELECT fs_fornit_id FROM tb_mag_fornit GROUP BY fs_fornit_id HAVING COUNT(DISTINCT fs_fornit_tipo) = 2"},
    {"impegni di competenza", "SELECT * FROM tb_cnt_imp WHERE fs_imp_anno = '2024' AND fs_imp_annoc = '2024'"},
    {"impegni residui", "SELECT * FROM tb_cnt_imp WHERE fs_imp_anno = '2024' AND fs_imp_annoc < fs_imp_anno"},
    {"impegni dell'anno prima", "SELECT * FROM tb_cnt_imp WHERE fs_imp_anno = '2023'"},
    {"impegni annullati", "SELECT * FROM tb_cnt_imp WHERE fs_imp_stato = '1'"},
    {"impegni automatici", "SELECT * FROM tb_cnt_imp WHERE fs_imp_impcont = '1'"},
    {"impegni manuali", "SELECT * FROM tb_cnt_imp WHERE fs_imp_impcont = '0'"},
    {"impegno del plesso", "SELECT * FROM tb_cnt_imp WHERE fs_imp_sc = '0005'"},
    {"atto con data e organo", "SELECT * FROM tb_cnt_imp WHERE fd_imp_del IS NOT NULL AND fs_imp_orgd IS NOT NULL"},
    {"atto senza data", "SELECT * FROM tb_cnt_imp WHERE fs_imp_del IS NOT NULL AND fd_imp_del IS NULL"},
    {"atto senza organo", "SELECT * FROM tb_cnt_imp WHERE fs_imp_del IS NOT NULL AND fs_imp_orgd IS NULL"},
    {"impegno senza righe",
     "SELECT * FROM tb_cnt_imp i WHERE NOT EXISTS (SELECT * FROM tb_cnt_ipc r WHERE r.fs_ipc_sc = i.fs_imp_sc "
     "AND r.fs_ipc_anno = i.fs_imp_anno AND r.fi_ipc_num = i.fi_imp_num)"},
    {"impegno su tre righe di progetti e sottoconti diversi",
     "SELECT fi_ipc_num FROM tb_cnt_ipc GROUP BY fs_ipc_sc, fs_ipc_anno, fi_ipc_num HAVING COUNT(*) = 3 AND "
     "COUNT(DISTINCT fi_ipc_prgatt_id) = 3 AND COUNT(DISTINCT fi_ipc_aggr * 1000 + fi_ipc_voce * 100 + "
     "fi_ipc_svoce) = 3"},
    {"impegno su due righe",
     "SELECT fi_ipc_num FROM tb_cnt_ipc GROUP BY fs_ipc_sc, fs_ipc_anno, fi_ipc_num HAVING COUNT(*) = 2"},
    {"impegno senza mandati",
     "SELECT * FROM tb_cnt_imp i WHERE fs_imp_stato = '0' AND NOT EXISTS (SELECT * FROM tb_cnt_ord_pag p "
     "WHERE p.fs_pag_sc = i.fs_imp_sc AND p.fs_pag_anno = i.fs_imp_anno AND p.fi_pag_nimp = i.fi_imp_num)"},
    {"impegno con tre mandati",
     "SELECT fi_pag_nimp FROM tb_cnt_ord_pag GROUP BY fs_pag_sc, fs_pag_anno, fi_pag_nimp HAVING COUNT(*) = 3"},
    {"impegno con un mandato",
     "SELECT fi_pag_nimp FROM tb_cnt_ord_pag GROUP BY fs_pag_sc, fs_pag_anno, fi_pag_nimp HAVING COUNT(*) = 1"},
    {"mandato su due righe",
     "SELECT fi_pcp_num FROM tb_cnt_pcp GROUP BY fs_pcp_sc, fs_pcp_anno, fi_pcp_num HAVING COUNT(*) = 2"},
    {"mandato fuori dalle righe del suo impegno",
     "SELECT * FROM tb_cnt_ord_pag p JOIN tb_cnt_pcp d ON d.fs_pcp_sc = p.fs_pag_sc AND d.fs_pcp_anno = "
     "p.fs_pag_anno AND d.fi_pcp_num = p.fi_pag_num WHERE NOT EXISTS (SELECT * FROM tb_cnt_ipc r WHERE "
     "r.fs_ipc_sc = p.fs_pag_sc AND r.fs_ipc_anno = p.fs_pag_anno AND r.fi_ipc_num = p.fi_pag_nimp AND "
     "r.fs_ipc_aggr_id = d.fs_pcp_aggr_id AND r.fi_ipc_prgatt_id = d.fi_pcp_prgatt_id AND r.fi_ipc_aggr = "
     "d.fi_pcp_aggr AND r.fi_ipc_voce = d.fi_pcp_voce AND r.fi_ipc_svoce = d.fi_pcp_svoce)"},
    {"bonifico bancario", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_mod = '1'"},
    {"bonifico postale", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_mod = '2'"},
    {"contanti", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_mod = '3'"},
    {"assegno", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_mod = '4'"},
    {"F24", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_mod = '5'"},
    {"finanziamento nullo", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_TpFin IS NULL"},
    {"finanziamento dello stato", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_TpFin = 'ST'"},
    {"coordinate bancarie", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_abi IS NOT NULL AND fs_pag_nccb IS NOT NULL"},
    {"senza coordinate bancarie",
     "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_paese IS NULL AND fs_pag_cin1 IS NULL AND fs_pag_cin2 IS NULL "
     "AND fs_pag_abi IS NULL AND fs_pag_cab IS NULL AND fs_pag_nccb IS NULL"},
    {"note sul pagamento", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_nota IS NOT NULL"},
    {"senza note sul pagamento", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_nota IS NULL"},
    {"mandato senza organo", "SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_orgd_id IS NULL"},
    {"note sul conto del mandato", "SELECT * FROM tb_cnt_pcp WHERE fs_pcp_note IS NOT NULL"},
    {"accertamenti di competenza",
     "SELECT * FROM tb_cnt_acc WHERE fs_acc_anno = '2024' AND fs_acc_annoc = '2024' AND fs_acc_annull = '0'"},
    {"accertamenti residui", "SELECT * FROM tb_cnt_acc WHERE fs_acc_annoc < fs_acc_anno"},
    {"accertamenti annullati", "SELECT * FROM tb_cnt_acc WHERE fs_acc_annull = '1'"},
    {"accertamenti automatici", "SELECT * FROM tb_cnt_acc WHERE fs_acc_riscont = '1'"},
    {"accertamento del plesso", "SELECT * FROM tb_cnt_acc WHERE fs_acc_sc = '0005'"},
    {"accertamento senza reversali",
     "SELECT * FROM tb_cnt_acc a WHERE NOT EXISTS (SELECT * FROM tb_cnt_ris r WHERE r.fs_ris_sc = a.fs_acc_sc "
     "AND r.fs_ris_anno = a.fs_acc_anno AND r.fi_ris_nacc = a.fi_acc_num)"},
    {"accertamento con tre reversali",
     "SELECT fi_ris_nacc FROM tb_cnt_ris GROUP BY fs_ris_sc, fs_ris_anno, fi_ris_nacc HAVING COUNT(*) = 3"},
    {"accertamento con una reversale",
     "SELECT fi_ris_nacc FROM tb_cnt_ris GROUP BY fs_ris_sc, fs_ris_anno, fi_ris_nacc HAVING COUNT(*) = 1"},
    {"reversale senza finanziamento", "SELECT * FROM tb_cnt_ris WHERE fs_ris_TpFin IS NULL"},
    {"reversale con finanziamento", "SELECT * FROM tb_cnt_ris WHERE fs_ris_TpFin IS NOT NULL"},
    {"variazione positiva di un impegno", "SELECT * FROM tb_cnt_varimp WHERE fdc_varimp_imp > 0"},
    {"variazione negativa di un impegno", "SELECT * FROM tb_cnt_varimp WHERE fdc_varimp_imp < 0"},
    {"variazione positiva di un accertamento", "SELECT * FROM tb_cnt_varac WHERE fdc_varac_imp > 0"},
    {"variazione negativa di un accertamento", "SELECT * FROM tb_cnt_varac WHERE fdc_varac_imp < 0"},
    {"modi di pagamento delle due scuole",
     "SELECT fs_pag_Cod FROM tb_fin_pag WHERE fs_pag_pagris = 'C' GROUP BY fs_pag_Cod HAVING "
     "COUNT(DISTINCT fs_pag_sc) = 2"},
    {"modi di riscossione", "SELECT * FROM tb_fin_pag WHERE fs_pag_pagris = 'D'"},
    {"tipi di finanziamento", "SELECT * FROM tb_cnt_tpfin WHERE fs_tpfin_id = 'ST'"},
    {"due scuole, stesso numero e data",
     "SELECT * FROM tb_cnt_imp a JOIN tb_cnt_imp b ON a.fi_imp_num = b.fi_imp_num AND a.fd_imp_data = "
     "b.fd_imp_data AND a.fs_imp_anno = b.fs_imp_anno AND a.fs_imp_sc < b.fs_imp_sc"},
    // The budget variations.
    {"variazioni delle due scuole nei due anni",
     "SELECT fs_var_sc, fs_var_anno FROM tb_cnt_var GROUP BY fs_var_sc, fs_var_anno HAVING "
     "(SELECT COUNT(DISTINCT fs_var_sc || fs_var_anno) FROM tb_cnt_var) = 4"},
    {"variazione con delibera", "SELECT * FROM tb_cnt_var WHERE fs_var_tp = 'C'"},
    {"variazione dal fondo di riserva", "SELECT * FROM tb_cnt_var WHERE fs_var_tp = 'F' AND fd_var_prv IS NOT NULL"},
    {"entrata finalizzata", "SELECT * FROM tb_cnt_var WHERE fs_var_tp = 'E' AND fd_var_prv IS NOT NULL"},
    {"entrata finalizzata senza data prevista", "SELECT * FROM tb_cnt_var WHERE fs_var_tp = 'E' AND fd_var_prv IS NULL"},
    {"proposta e approvazione con le date",
     "SELECT * FROM tb_cnt_var WHERE fi_var_pro IS NOT NULL AND fd_var_pro IS NOT NULL AND fi_var_appr_num IS NOT "
     "NULL AND fd_var_del IS NOT NULL"},
    {"variazione non approvata", "SELECT * FROM tb_cnt_var WHERE fi_var_appr_num IS NULL AND fd_var_del IS NULL"},
    {"variazione senza proposta", "SELECT * FROM tb_cnt_var WHERE fi_var_pro IS NULL AND fd_var_pro IS NULL"},
    {"variazione senza righe",
     "SELECT * FROM tb_cnt_var v WHERE NOT EXISTS (SELECT * FROM tb_cnt_varp p WHERE p.fs_varp_sc = v.fs_var_sc AND "
     "p.fs_varp_anno = v.fs_var_anno AND p.fi_varp_num = v.fi_var_num) AND NOT EXISTS (SELECT * FROM tb_cnt_vars s "
     "WHERE s.fs_vars_sc = v.fs_var_sc AND s.fs_vars_anno = v.fs_var_anno AND s.fi_vars_num = v.fi_var_num)"},
    {"due scuole, stesso numero di variazione",
     "SELECT * FROM tb_cnt_var a JOIN tb_cnt_var b ON a.fi_var_num = b.fi_var_num AND a.fs_var_anno = "
     "b.fs_var_anno AND a.fs_var_sc < b.fs_var_sc"},
    {"righe del programma per aggregato, voce e sottovoce",
     "SELECT 1 WHERE EXISTS (SELECT * FROM tb_cnt_varp WHERE fi_varp_voce = 0) AND EXISTS (SELECT * FROM "
     "tb_cnt_varp WHERE fi_varp_voce > 0 AND fi_varp_svoce = 0) AND EXISTS (SELECT * FROM tb_cnt_varp WHERE "
     "fi_varp_svoce > 0)"},
    {"righe di progetto in entrata e in spesa per livello",
     "SELECT fs_vars_eu FROM tb_cnt_vars GROUP BY fs_vars_eu HAVING SUM(fi_vars_voce = 0) > 0 AND "
     "SUM(fi_vars_voce > 0 AND fi_vars_svoce = 0) > 0 AND SUM(fi_vars_svoce > 0) > 0 AND "
     "(SELECT COUNT(DISTINCT fs_vars_eu) FROM tb_cnt_vars) = 2"},
    {"righe su attività e progetti",
     "SELECT 1 WHERE EXISTS (SELECT * FROM tb_cnt_vars WHERE fs_vars_aggr_id = 'A') AND EXISTS (SELECT * FROM "
     "tb_cnt_vars WHERE fs_vars_aggr_id = 'P')"},
    {"riga di variazione con importo zero", "SELECT * FROM tb_cnt_varp WHERE fdc_varp_imp = 0"},
    {"riga di variazione con nota", "SELECT * FROM tb_cnt_vars WHERE fs_vars_note <> ''"},
};

// Documents are identified by school, year and number together, because the same number occurs in
// both schools; the queries that link or group them repeat all three columns. Residual items are
// those with fs_imp_annoc < fs_imp_anno, a text comparison that works for four-digit years: '2023'
// comes before '2024'. The check on two schools in two years joins the pair into keys such as
// '00012024' and wants 4 distinct ones; its condition looks at the whole table, so it keeps all
// four groups or none. One case even wants a payment order charged to a project and account that
// its commitment does not list.
TEST_F(DatiBilancio, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  // A query that returns 1 row and one that returns 40 pass alike, so demo data can grow unless
  // the extra rows break a case. That can happen with exact HAVING counts: if a single commitment
  // has three rows, adding a fourth turns COUNT(*) = 3 false and empties the case. The cases built
  // on NOT EXISTS are just as delicate: "impegno senza mandati" needs a commitment with
  // fs_imp_stato '0' that no payment order names, so giving every commitment an order would fail
  // it. A failed expectation does not end the loop, and caso.cosa tells which entry came up empty.
  for (const CasoDemo& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

// Every account row, order row and collection order belongs to a commitment, order or assessment of
// its school and year, and every code they name is in its table.
const CasoDemo orfani[] = {
    {"righe senza impegno",
     "SELECT * FROM tb_cnt_ipc r WHERE NOT EXISTS (SELECT * FROM tb_cnt_imp i WHERE i.fs_imp_sc = r.fs_ipc_sc "
     "AND i.fs_imp_anno = r.fs_ipc_anno AND i.fi_imp_num = r.fi_ipc_num AND i.fs_imp_annoc = r.fs_ipc_annoc)"},
    {"mandati senza impegno",
     "SELECT * FROM tb_cnt_ord_pag p WHERE NOT EXISTS (SELECT * FROM tb_cnt_imp i WHERE i.fs_imp_sc = "
     "p.fs_pag_sc AND i.fs_imp_anno = p.fs_pag_anno AND i.fi_imp_num = p.fi_pag_nimp AND i.fs_imp_annoc = "
     "p.fs_pag_annoc)"},
    {"righe di mandato senza mandato",
     "SELECT * FROM tb_cnt_pcp d WHERE NOT EXISTS (SELECT * FROM tb_cnt_ord_pag p WHERE p.fs_pag_sc = d.fs_pcp_sc "
     "AND p.fs_pag_anno = d.fs_pcp_anno AND p.fi_pag_num = d.fi_pcp_num)"},
    {"reversali senza accertamento",
     "SELECT * FROM tb_cnt_ris r WHERE NOT EXISTS (SELECT * FROM tb_cnt_acc a WHERE a.fs_acc_sc = r.fs_ris_sc "
     "AND a.fs_acc_anno = r.fs_ris_anno AND a.fi_acc_num = r.fi_ris_nacc AND a.fs_acc_annoc = r.fs_ris_annoc)"},
    {"creditori sconosciuti",
     "SELECT * FROM tb_cnt_imp WHERE fs_imp_debcre NOT IN (SELECT fs_fornit_id FROM tb_mag_fornit WHERE "
     "fs_fornit_tipo = 'C')"},
    {"progetti sconosciuti",
     "SELECT * FROM tb_cnt_ipc r WHERE NOT EXISTS (SELECT * FROM tb_cnt_prgatt p WHERE p.fs_prgatt_sc = "
     "r.fs_ipc_sc AND p.fs_prgatt_aggr_id = r.fs_ipc_aggr_id AND p.fi_prgatt_id = r.fi_ipc_prgatt_id)"},
    {"conti sconosciuti",
     "SELECT * FROM tb_cnt_ipc r WHERE NOT EXISTS (SELECT * FROM tb_cnt_pcon k WHERE k.fs_pcon_sc = r.fs_ipc_sc "
     "AND k.fs_pcon_anno = r.fs_ipc_anno AND k.fs_pcon_eu = 'U' AND k.fi_pcon_aggr = r.fi_ipc_aggr AND "
     "k.fi_pcon_voce = r.fi_ipc_voce AND k.fi_pcon_svoce = r.fi_ipc_svoce)"},
    {"righe del programma senza variazione",
     "SELECT * FROM tb_cnt_varp r WHERE NOT EXISTS (SELECT * FROM tb_cnt_var v WHERE v.fs_var_sc = r.fs_varp_sc "
     "AND v.fs_var_anno = r.fs_varp_anno AND v.fi_var_num = r.fi_varp_num AND v.fi_var_prgcnt = r.fi_varp_prgcnt)"},
    {"righe dei progetti senza variazione",
     "SELECT * FROM tb_cnt_vars r WHERE NOT EXISTS (SELECT * FROM tb_cnt_var v WHERE v.fs_var_sc = r.fs_vars_sc "
     "AND v.fs_var_anno = r.fs_vars_anno AND v.fi_var_num = r.fi_vars_num AND v.fi_var_prgcnt = r.fi_vars_prgcnt)"},
    {"conti sconosciuti delle variazioni",
     "SELECT * FROM tb_cnt_vars r WHERE NOT EXISTS (SELECT * FROM tb_cnt_pcon k WHERE k.fs_pcon_sc = r.fs_vars_sc "
     "AND k.fs_pcon_anno = r.fs_vars_anno AND k.fs_pcon_eu = r.fs_vars_eu AND k.fi_pcon_aggr = r.fi_vars_aggr AND "
     "k.fi_pcon_voce = r.fi_vars_voce AND k.fi_pcon_svoce = r.fi_vars_svoce)"},
};

// Besides school, year and number, commitment rows, orders and collections must agree with their
// parent on the annoc column, and variation rows on prgcnt. Accounts must match level by level: a
// row with 2, 1 and 3 needs exactly that entry in the plan, and 2, 1 and 0 is not enough. NOT
// EXISTS counts a null key as a broken link, while the creditor query uses NOT IN, which passes
// over a null fs_imp_debcre and relies on the listed creditor ids not being null. A code present
// only as a debtor, type 'D', is reported as unknown.
TEST_F(DatiBilancio, OgniRigaHaIlSuoDocumentoEISuoiCodici) {
  // The check goes one way, from child to parent. A commitment or variation without rows is
  // accepted, and the presence test even requires one of each, so reversing a query here would
  // contradict it. Likewise, no entry ties an order row to the accounts of its commitment. A new
  // commitment row needs its project in the same school and its account in the same school and
  // year: a row of '0005' in '2023' is not satisfied by the 2024 plan or by that of '0001'. The
  // reported count is the number of rows without a match.
  for (const CasoDemo& caso : orfani) EXPECT_EQ(righe(caso.sql), 0) << caso.cosa;
}

}  // namespace dati_bilancio_test
}  // namespace
