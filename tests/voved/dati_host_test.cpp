/*
 * Builds the demo database with the options of voved::opzioniDemoProgramma and runs SQL counts on
 * it. The fixture makes the database once for the suite and the tests only read it, so they can
 * run in either order. The first test walks a table of counts, each looking for rows that break
 * one rule; the second asks for data that must be there. A new rule needs only one more entry in
 * the table.
 */
#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <memory>

// The program's demo holds what a school's database holds: the pay summaries and TFR details as
// the payroll leaves them, inventories without a number twice, goods under articles of their
// category, adoptions in every school order.
namespace {
namespace dati_host_test {

class DatiHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db = std::make_unique<platform::db::Connessione>();
    // An SQLite ":memory:" database belongs to its connection and disappears when that closes, so
    // one open connection has to serve the whole suite.
    db->open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
    // The fixed date keeps the day of the run out of the options. It falls in the school year that
    // the queries name by its first year, '2024', so a change of date means going over those
    // literals too.
    voved::creaDatabaseDemo(*db, voved::opzioniDemoProgramma(QDate(2025, 1, 15)));
  }
  static void TearDownTestSuite() { db.reset(); }

  // Reads the first column of the first row as the result, so the statement must be a COUNT(*); a
  // plain SELECT would have its first field taken for the count.
  static int conta(const char* sql) { return db->query(QString::fromUtf8(sql)).value(0).toInt(); }

  static inline std::unique_ptr<platform::db::Connessione> db;
};

struct Caso {
  const char* cosa;
  const char* sql;  // a count
};

// Each count must be 0.
const Caso assenti[] = {
    {"dettagli TFR del cedolino senza liquidazione",
     "SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_row_i = 'R' AND COALESCE(fs_triv_liq, '') <> "
     "'0001'"},
    {"riepiloghi senza ordine di scuola",
     "SELECT COUNT(*) FROM tb_sti_rst_mas WHERE COALESCE(fs_rst_os, '') = ''"},
    {"qualifiche pagate senza orario nel loro ordine di scuola",
     "SELECT COUNT(*) FROM tb_sti_rst_mas r WHERE COALESCE(r.fs_rst_qual_id, '') <> '' AND NOT EXISTS "
     "(SELECT 1 "
     "FROM tb_sti_oreserv o WHERE o.fs_oreserv_liv_id = r.fs_rst_qual_id AND o.fs_oreserv_ots_id = "
     "r.fs_rst_os)"},
    // Two items of one inventory sharing a number: one's range holds the other's first number.
    {"numeri d'inventario due volte",
     "SELECT COUNT(*) FROM tb_mag_inv a JOIN tb_mag_inv b ON b.fs_inv_sc = a.fs_inv_sc AND b.fs_inv_quale = "
     "a.fs_inv_quale AND b.fn_inv_num <> a.fn_inv_num AND b.fn_inv_num BETWEEN a.fn_inv_num AND "
     "COALESCE(a.fn_inv_numa, a.fn_inv_num)"},
    {"beni senza un articolo d'inventario della loro categoria",
     "SELECT COUNT(*) FROM tb_mag_inv i WHERE NOT EXISTS (SELECT 1 FROM tb_mag_art a JOIN tb_mag_cat k ON "
     "k.fs_cat_sc = i.fs_inv_sc AND k.fs_cat_id = a.fs_art_cat_id AND k.fs_cat_tipo = 'I' WHERE a.fn_art_id "
     "= "
     "i.fn_inv_art_id)"},
    {"ordini di scuola con libri di testo senza classe che li adotti",
     "SELECT COUNT(*) FROM (SELECT DISTINCT substr(k.fs_classi_cso_id, 1, 2) AS o FROM tb_alu_classi k WHERE "
     "k.fs_classi_as = '2024' AND substr(k.fs_classi_cso_id, 1, 2) IN ('EE', 'MM', 'SS')) ordini WHERE NOT "
     "EXISTS (SELECT 1 FROM tb_lts_lts l JOIN tb_alu_classi k ON k.fs_classi_sc_id = l.fs_lts_sc AND "
     "k.fs_classi_as = l.fs_lts_anno AND k.fs_classi_id = l.fs_lts_classe_id WHERE l.fs_lts_anno = '2024' "
     "AND "
     "substr(k.fs_classi_cso_id, 1, 2) = ordini.o)"},
    {"libri adottati che la scuola non ha",
     "SELECT COUNT(*) FROM tb_lts_lts l WHERE NOT EXISTS (SELECT 1 FROM tb_bib_pub p WHERE p.fs_pub_sc = "
     "l.fs_lts_sc AND p.fn_pub_id = l.fn_lts_pub_id)"},
};

TEST_F(DatiHost, NessunaRigaCheIlHostNonTerrebbe) {
  // In the inventory case an item with fn_inv_num 10 and fn_inv_numa 12 covers 10 to 12, so
  // another item of the same school and inventory starting at 11 is counted and the test fails.
  // With a null fn_inv_numa the range shrinks to 10 alone.
  for (const Caso& caso : assenti) EXPECT_EQ(conta(caso.sql), 0) << caso.cosa;
}

TEST_F(DatiHost, LaTerzaADellaPrimariaAdottaIsuoiLibri) {
  EXPECT_GT(
      conta("SELECT COUNT(*) FROM tb_lts_lts l JOIN tb_alu_classi k ON k.fs_classi_sc_id = l.fs_lts_sc AND "
            "k.fs_classi_as = l.fs_lts_anno AND k.fs_classi_id = l.fs_lts_classe_id WHERE l.fs_lts_sc = "
            "'0003' AND l.fs_lts_anno = '2024' AND k.fi_classi_a_cso = 3 AND k.fs_classi_Sez = 'A'"),
      0);
}

}  // namespace dati_host_test
}  // namespace
