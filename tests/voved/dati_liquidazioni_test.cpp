/*
 * Fills an in-memory demo database with the later areas switched on and checks that the
 * liquidation data cover the cases of the prospect. One long test goes from minimum row counts to
 * fiscal municipalities, surnames and withholding codes, all on the connection shared by the
 * suite. It ends on a second database built with default options, where the same area must be
 * absent. Most queries pick the area's staff by the id pattern '0050__', so those ids tie the data
 * to the checks.
 */
#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

#include <memory>

// The demo's liquidation area, made with the later payroll areas: every path of the liquidation
// prospect must find something real on the demo's year.
namespace {

class DatiLiquidazioni : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db = std::make_unique<platform::db::Connessione>();
    db->open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
    voved::OpzioniDemo opzioni;
    // Has to be set before creaDatabaseDemo: the last checks of the test show that with default
    // options tb_sti_liq_sidi is empty and no employee has an id of the form '0050__'.
    opzioni.areeSuccessive = true;
    voved::creaDatabaseDemo(*db, opzioni);
  }
  static void TearDownTestSuite() { db.reset(); }
  // Counts the rows returned, unlike a COUNT(*) query, which would give one row whatever its
  // number. With SELECT DISTINCT the result is therefore the number of different values, and a
  // null counts as one of them.
  static int righe(const char* sql) { return db->query(QString::fromUtf8(sql)).recordCount(); }
  static inline std::unique_ptr<platform::db::Connessione> db;
};

struct CasoLiquidazioni {
  const char* cosa;
  const char* sql;
  // Smallest number of rows accepted, so "more than 10" is written as 11.
  int almeno;
};

TEST_F(DatiLiquidazioni, OgniCasoDelProspettoHaLeSueRighe) {
  // In '0050__' each underscore stands for exactly one character, so the pattern takes ids of six
  // characters that start with 0050. The minimum follows from the query: 12 distinct months for a
  // full year, 13 SIDI rows for types 1 to 12 plus 14, 3 register rows for the numbers 1, 2 and 5
  // of month '02'.
  const CasoLiquidazioni casi[] = {
      {"docenti",
       "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
       "WHERE d.fs_dip_doc_ata = 'D' AND r.fs_rst_anno = '2024'",
       1},
      {"ATA",
       "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
       "WHERE d.fs_dip_doc_ata = 'A' AND r.fs_rst_anno = '2024'",
       1},
      {"estranei",
       "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
       "WHERE d.fs_dip_estr_amm = 'S' AND r.fs_rst_anno = '2024'",
       1},
      {"tipo di personale nullo",
       "SELECT * FROM tb_sti_rst_mas r JOIN tb_cnl_dip d ON d.fs_dip_id = r.fs_rst_dip_id "
       "WHERE d.fs_dip_doc_ata IS NULL",
       1},
      {"estraneo vuoto", "SELECT * FROM tb_cnl_dip WHERE fs_dip_estr_amm = ''", 1},
      {"ogni mese", "SELECT DISTINCT fs_rst_mese FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '0050__'", 12},
      {"più istituti liquidatori",
       "SELECT DISTINCT fs_rst_istl_id FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '0050__'", 2},
      {"due strutture", "SELECT DISTINCT fs_rst_strl_id FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '0050__'",
       2},
      {"tipi di nomina", "SELECT DISTINCT fs_rst_cat FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '0050__'",
       3},
      {"gruppi", "SELECT DISTINCT fs_rst_cod_liq FROM tb_sti_rst_mas WHERE fs_rst_dip_id LIKE '0050__'", 3},
      {"imposta _x nulla accanto a _s e _m",
       "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_n_irp_x IS NULL AND fdc_rst_n_irp_s IS NOT NULL "
       "AND fdc_rst_n_irp_m IS NOT NULL",
       1},
      {"imponibile lordo con un nullo", "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_il_ir_x IS NULL", 1},
      {"detrazioni con un nullo", "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_de_tx IS NULL", 1},
      {"imposta lorda con un nullo", "SELECT * FROM tb_sti_rst_mas WHERE fdc_rst_l_irp_x IS NULL", 1},
      {"più di 10 regioni", "SELECT DISTINCT COD_REG FROM tb_usr_comuni_Sidi", 11},
      {"più di 20 comuni", "SELECT * FROM tb_usr_comuni_Sidi", 21},
      {"dipendente senza comune",
       "SELECT * FROM tb_cnl_dip WHERE fs_dip_id LIKE '0050__' AND fs_dip_com_fis IS NULL", 1},
      {"tipi SIDI 1-12 e 14",
       "SELECT * FROM tb_sti_liq_sidi WHERE PRG_TPO_LIQ BETWEEN 1 AND 12 OR PRG_TPO_LIQ = 14", 13},
      {"registro: mese con 1 e 2",
       "SELECT * FROM tb_sti_reg_ced WHERE fs_ced_anno = '2024' AND fs_ced_mese = '01' AND fi_ced_prog IN "
       "(1, 2)",
       2},
      {"registro: mese con 1, 2 e 5",
       "SELECT * FROM tb_sti_reg_ced WHERE fs_ced_anno = '2024' AND fs_ced_mese = '02' AND fi_ced_prog IN "
       "(1, 2, 5)",
       3},
      {"registro: mese al 999",
       "SELECT * FROM tb_sti_reg_ced WHERE fs_ced_anno = '2024' AND fi_ced_prog = 999", 1},
      {"ritenute sindacali", "SELECT * FROM tb_sti_rst_sind WHERE fs_rtsi_anno = '2024'", 1},
      {"tipo di liquidazione stipendio", "SELECT * FROM tb_sti_liq WHERE fs_liq_tip_liq = 'F'", 1},
  };
  for (const auto& c : casi) EXPECT_GE(righe(c.sql), c.almeno) << c.cosa;
  // SIDI's table knows every fiscal municipality of the staff, as the host's does.
  EXPECT_EQ(righe("SELECT * FROM tb_cnl_dip d WHERE d.fs_dip_com_fis IS NOT NULL AND NOT EXISTS "
                  "(SELECT 1 FROM tb_usr_comuni_Sidi s WHERE s.COD_COM = d.fs_dip_com_fis)"),
            0);
  for (const char* cognome : {"ROSSI", "ROSSINI", "ROMANO", "RIZZO", "RUSSO"})
    EXPECT_EQ(db->query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_cogn = ?"),
                        {QString::fromLatin1(cognome)})
                      .recordCount() > 0,
              true)
        << cognome;
  // Every code that SIDI classifies and the catalogue lists in the band of its share (social
  // security for RD and RI, taxes for ER) has withholding rows on the area's staff in 2024, and so
  // has a social-security code outside the classification.
  struct Classificato {
    // Decides only the band looked up in the catalogue: "ER" means fs_des_rit_Tip '1', the others
    // '0'. A code listed under both RD and RI, such as "0016", is thus looked up twice in the same
    // band and counted twice.
    const char* gruppo;
    const char* codice;
  };
  static const Classificato classificati[] = {
      {"RD", "0016"}, {"RD", "0001"}, {"RD", "0006"}, {"RD", "0009"}, {"RD", "0022"}, {"RD", "0018"},
      {"ER", "0009"}, {"ER", "0015"}, {"RI", "0003"}, {"RI", "0001"}, {"RI", "0022"}, {"RI", "0002"},
      {"RI", "0016"}, {"RI", "0018"}, {"RI", "0023"}};
  // No capture is needed, since db is a static member of the fixture.
  const auto righeDelCodice = [](const char* codice) {
    return db
        ->query(QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_rit_id = ? AND "
                               "fs_rtir_dip_id LIKE '0050__' AND fs_rtir_anno = '2024'"),
                {QString::fromLatin1(codice)})
        .recordCount();
  };
  // Counts the entries that get past the catalogue check. Without it, codes missing from the
  // catalogue would be skipped in silence and the loop could pass without testing any withholding
  // rows.
  int nelCatalogo = 0;
  for (const Classificato& k : classificati) {
    const QString tipo = QLatin1String(k.gruppo) == QLatin1String("ER") ? QStringLiteral("1") : QStringLiteral("0");
    // Code and band must both match. {"RD", "0009"} searches for "0009" with type '0', finds
    // nothing and is skipped; {"ER", "0009"} searches with type '1' and goes on to the row check.
    if (db->query(QStringLiteral("SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_id = ? AND fs_des_rit_Tip = ?"),
                  {QString::fromLatin1(k.codice), tipo})
            .recordCount() == 0)
      continue;
    ++nelCatalogo;
    EXPECT_GT(righeDelCodice(k.codice), 0) << k.gruppo << " " << k.codice;
  }
  // All but RD "0009": the catalogue holds a code once, and "0009" is the regional surtax.
  EXPECT_EQ(nelCatalogo, 14);
  // The catalogue fits the prospect's list: 15 social-security withholdings, 10 taxes, 5 others.
  const auto contaTipo = [](const QString& condizione) {
    return db->query(QStringLiteral("SELECT * FROM tb_sti_des_rit WHERE ") + condizione).recordCount();
  };
  // An exact number here, while the other two bands have only an upper limit: a new
  // social-security code in the demo catalogue fails this line, a new tax only when it is the
  // eleventh.
  EXPECT_EQ(contaTipo(QStringLiteral("fs_des_rit_Tip = '0'")), 15);
  EXPECT_LE(contaTipo(QStringLiteral("fs_des_rit_Tip = '1'")), 10);
  EXPECT_LE(contaTipo(QStringLiteral("fs_des_rit_Tip NOT IN ('0', '1')")), 5);
  EXPECT_GT(righeDelCodice("0014"), 0);
  // Without the later areas none of it is made.
  platform::db::Connessione semplice;
  // A second ":memory:" connection opens a database of its own, so the shared one, which holds the
  // later areas, can't affect these zero counts.
  semplice.open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(semplice);
  EXPECT_EQ(semplice.query(QStringLiteral("SELECT * FROM tb_sti_liq_sidi")).recordCount(), 0);
  EXPECT_EQ(
      semplice.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id LIKE '0050__'")).recordCount(),
      0);
}

}  // namespace
