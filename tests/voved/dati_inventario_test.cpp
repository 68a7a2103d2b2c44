/*
 * Looks in the demo database for at least one row of each kind that the inventory print treats
 * differently. The cases are plain data, a label and a SELECT, and a single test runs them all
 * through the fixture's righe. The queries don't depend on each other, but one demo row may
 * satisfy several, so removing it can break more than one case.
 */
#include "database_demo.h"

#include <gtest/gtest.h>

// The demo inventories must give every selection, column and summary case of the inventory print
// something real to show.
namespace {
namespace dati_inventario_test {

class DatiInventario : public DatabaseDemo {};

// Several cases come in groups that must all keep a row. Goods dated up to 2001-12-31 and from
// 2002-01-01 stand on the two sides of the lira and euro change, with no day between them. A VAT
// of 0 and a null VAT are separate cases, because in SQL a null doesn't equal 0 and only IS NULL
// finds it. Categories '1' and '10' must belong to the same school, as the join asks.
const CasoDemo presenti[] = {
    {"inventari dell'anno",
     "SELECT * FROM tb_mag_parm WHERE fs_parm_anno = '2024' AND fs_parm_inv_quale <> '0'"},
    {"inventari dell'anno prima", "SELECT * FROM tb_mag_parm WHERE fs_parm_anno = '2023'"},
    {"scuola senza inventario corrente", "SELECT * FROM tb_mag_parm WHERE fs_parm_inv_quale = '0'"},
    {"data di rivalutazione", "SELECT * FROM tb_mag_parm WHERE fd_parm_riv_data IS NOT NULL"},
    {"categorie in elenco", "SELECT * FROM tb_mag_cat WHERE fs_cat_tipo = 'I' AND fs_cat_pg = 'S'"},
    {"categorie fuori elenco", "SELECT * FROM tb_mag_cat WHERE fs_cat_tipo = 'I' AND fs_cat_pg <> 'S'"},
    {"categorie 1 e 10",
     "SELECT * FROM tb_mag_cat a JOIN tb_mag_cat b ON b.fs_cat_sc = a.fs_cat_sc AND "
     "a.fs_cat_id = '1' AND b.fs_cat_id = '10'"},
    {"ubicazioni oltre 99", "SELECT * FROM tb_mag_rep WHERE fi_rep_id > 99"},
    {"beni in lire", "SELECT * FROM tb_mag_inv WHERE date(fd_inv_data) <= '2001-12-31'"},
    {"beni in euro", "SELECT * FROM tb_mag_inv WHERE date(fd_inv_data) >= '2002-01-01'"},
    {"IVA 0", "SELECT * FROM tb_mag_inv WHERE fn_inv_iva = 0"},
    {"IVA 20", "SELECT * FROM tb_mag_inv WHERE fn_inv_iva = 20"},
    {"IVA 22", "SELECT * FROM tb_mag_inv WHERE fn_inv_iva = 22"},
    {"IVA nulla", "SELECT * FROM tb_mag_inv WHERE fn_inv_iva IS NULL"},
    {"numeri a gruppi", "SELECT * FROM tb_mag_inv WHERE fn_inv_numa > fn_inv_num"},
    {"anno di carico vuoto", "SELECT * FROM tb_mag_inv WHERE TRIM(fs_inv_car_anno) = ''"},
    {"righe di scarico", "SELECT * FROM tb_mag_inv WHERE fs_inv_carscar = 'U' AND fs_inv_sc_mot IS NOT NULL"},
    {"scarico senza carico",
     "SELECT * FROM tb_mag_inv u WHERE fs_inv_carscar = 'U' AND NOT EXISTS (SELECT 1 FROM tb_mag_inv e WHERE "
     "e.fs_inv_sc = u.fs_inv_sc AND e.fs_inv_quale = u.fs_inv_quale AND e.fn_inv_num = u.fn_inv_num AND "
     "e.fs_inv_carscar = 'E')"},
    {"causale in tabella", "SELECT * FROM tb_mag_inv WHERE fs_inv_caus_cod = '10'"},
    {"causale fuori tabella", "SELECT * FROM tb_mag_inv WHERE fs_inv_caus_cod = '99'"},
    {"causale nulla", "SELECT * FROM tb_mag_inv WHERE fs_inv_caus_cod IS NULL"},
    {"passati ad altro inventario",
     "SELECT * FROM tb_mag_inv WHERE fs_inv_sc_sn = 'S' AND fs_inv_desc LIKE '%-Passato a Inv.%'"},
    {"tabella di rivalutazione 3", "SELECT * FROM tb_mag_inv WHERE fi_inv_tbriv_id = 3"},
    {"ubicazione mancante",
     "SELECT * FROM tb_mag_inv i WHERE fi_inv_rep_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tb_mag_rep r "
     "WHERE "
     "r.fs_rep_sc = i.fs_inv_sc AND r.fi_rep_id = i.fi_inv_rep_id)"},
    {"fornitore mancante",
     "SELECT * FROM tb_mag_inv i WHERE fs_inv_fornit_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
     "tb_mag_fornit f "
     "WHERE f.fs_fornit_id = i.fs_inv_fornit_id)"},
    {"articolo senza categoria", "SELECT * FROM tb_mag_art WHERE fs_art_cat_id = '' AND fs_art_tipo = 'I'"},
};

TEST_F(DatiInventario, OgniCasoDellaStampaHaQualcosaDaMostrare) {
  // EXPECT_GT lets the loop go on after a failure, so one run names every case left without rows.
  // The label is the only part of the message that tells which case it was.
  for (const CasoDemo& caso : presenti) EXPECT_GT(righe(caso.sql), 0) << caso.cosa;
}

}  // namespace dati_inventario_test
}  // namespace
