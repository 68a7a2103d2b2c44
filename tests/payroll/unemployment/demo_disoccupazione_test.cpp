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
  const QString staff = QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_id LIKE 'DS%'");
  EXPECT_EQ(contaDemoDisoccupazione(base, staff), 0);
  // The TFR details' CIA of the school year's two calendar years is there without the option; the
  // individual pay of the years before is not.
  const QString primaDellAnno = QStringLiteral("SELECT COUNT(*) FROM tb_sti_ca_tivr WHERE fs_tivr_anno < '%1'")
                                    .arg(opzioni.annoScolastico);
  EXPECT_EQ(contaDemoDisoccupazione(base, primaDellAnno), 0);
  EXPECT_EQ(contaDemoDisoccupazione(con, staff), 2);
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
