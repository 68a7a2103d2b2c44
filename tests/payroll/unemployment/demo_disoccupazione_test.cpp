// The unemployment declarations' rows of the demo: only with the later payroll areas.

#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Backend;
using platform::db::Connessione;

int contaDemoDisoccupazione(Connessione& db, const QString& sql) { return db.query(sql).value(0).toInt(); }

TEST(DemoDisoccupazione, LeRigheSoloConLeAreeSuccessive) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.areeSuccessive = true;
  voved::creaDatabaseDemo(con, opzioni);
  const QString staff = QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_id LIKE '00510_'");
  EXPECT_EQ(contaDemoDisoccupazione(base, staff), 0);
  // The TFR details' CIA of the school year's two calendar years is there without the option; the
  // individual pay of the years before is not.
  const QString primaDellAnno = QStringLiteral("SELECT COUNT(*) FROM tb_sti_ca_tivr WHERE fs_tivr_anno < '%1'")
                                    .arg(opzioni.annoScolastico);
  EXPECT_EQ(contaDemoDisoccupazione(base, primaDellAnno), 0);
  EXPECT_EQ(contaDemoDisoccupazione(con, staff), 5);
  // More than 12 services in the demo year and more than 18 in the three years.
  const int a = opzioni.annoScolastico;
  EXPECT_GT(
      contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_per_scol WHERE fs_scol_dip_id = "
                                                  "'005103' AND fd_scol_ini >= '%1-01-01'")
                                       .arg(a)),
      12);
  EXPECT_GT(
      contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_per_scol WHERE fs_scol_dip_id = "
                                                  "'005103' AND fd_scol_ini >= '%1-01-01'")
                                       .arg(a - 2)),
      18);
  // 31 absences in the three years, one of a type the absence types lack.
  EXPECT_EQ(contaDemoDisoccupazione(
                con, QStringLiteral("SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_dip_id = "
                                    "'005104' AND fd_assdip_dt_ini >= '%1-01-01'")
                         .arg(a - 2)),
            31);
  EXPECT_EQ(contaDemoDisoccupazione(
                con, QStringLiteral("SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_dip_id = "
                                    "'005104' AND fs_assdip_assen NOT IN (SELECT fs_assen_cod "
                                    "FROM tb_per_assen)")),
            1);
  // The Treasury-paid level's rates change over the years: three IIS amounts, and a stipend that
  // changes during the year before the demo year.
  EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(DISTINCT fdc_iis_att) FROM tb_sti_iis WHERE "
                                                       "fs_iis_liv_id = 'KC' AND fs_iis_anno BETWEEN '%1' AND '%2'")
                                            .arg(a - 2)
                                            .arg(a)),
            3);
  EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_stip WHERE fs_stip_liv_id = 'KC' "
                                                       "AND fi_stip_pos = 1 AND fd_stip_dec > '%1-01-01' AND "
                                                       "fd_stip_dec <= '%1-12-31'")
                                            .arg(a - 1)),
            1);
  EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_usr_enti WHERE fs_enti_id = '0003'")), 1);
  // Every code the parameters dialog proposes is there.
  for (const char* codice : {"ASM", "GRP", "CO", "COAP", "RFS", "ASM1", "ASM2", "AOG", "AOP", "SC", "PCO", "PFA", "PMA"})
    EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_per_total WHERE fs_total_cod = '%1'")
                                                .arg(QLatin1String(codice))),
              1)
        << codice;
  for (const char* voce : {"0015", "0016", "0019", "0035", "0036", "0037"})
    EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_voci_retr WHERE fs_vret_id = '%1'")
                                                .arg(QLatin1String(voce))),
              1)
        << voce;
  // The individual pay of every level for every month of the three years.
  const int livelli = contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_cnl_cod_liv"));
  EXPECT_EQ(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_ca_tivr WHERE fs_tivr_anno "
                                                       "BETWEEN '%1' AND '%2'")
                                            .arg(opzioni.annoScolastico - 2)
                                            .arg(opzioni.annoScolastico)),
            livelli * 36);
  // The rows the earlier areas made stay as they were.
  for (const char* tabella : {"tb_per_scol", "tb_per_assdip", "tb_sti_rsp_voci", "tb_per_total"})
    EXPECT_GE(contaDemoDisoccupazione(con, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabella))),
              contaDemoDisoccupazione(base, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabella))))
        << tabella;
}

}  // namespace
