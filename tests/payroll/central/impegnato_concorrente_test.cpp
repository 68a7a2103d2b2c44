/*
 * Checks that a change to a chapter's amount survives interference between its read and its write.
 * SQLite triggers play the other workstation, so the clash comes at the same point in each run and
 * needs no second connection. The fixture leaves one chapter row at '100'; a test installs its
 * trigger, calls cu::Variazione_Impegnato once and reads the column back.
 */
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;

class ImpegnatoConcorrente : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    short esito = 0;
    cu::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_fi_tes_brondal"));
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                                "fs_fi_tes_sottoconto, fdc_fi_tes_val_stanziato, fdc_fi_tes_val_autorizzato, "
                                "fs_fi_tes_flg1) VALUES ('2024', '2155', '05', '1000', '100', '0')"));
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  void sql(const QString& testo) {
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(testo)) << q.lastError().text().toStdString();
  }
  QString impegnato() {
    return db().query(QStringLiteral("SELECT fdc_fi_tes_val_autorizzato FROM tb_sti_cu_fi_tes_brondal"))
        .text(QStringLiteral("fdc_fi_tes_val_autorizzato"));
  }
};

// Another workstation stores its list on the chapter between the read and the update: both
// changes are kept.
TEST_F(ImpegnatoConcorrente, UnaVariazioneDiUnAltraPostazioneNonVienePersa) {
  sql(QStringLiteral("CREATE TABLE altra_postazione (fatto INTEGER)"));
  // RAISE(IGNORE) drops the outer update without an error but keeps what the trigger has already
  // written, so the caller sees a statement that succeeded and changed no row. The next attempt
  // must start from the stored 400, giving 400 + 50 = 450; the first read would give 150. The row
  // put into altra_postazione makes WHEN false, so the clash happens once.
  sql(QStringLiteral("CREATE TRIGGER altra BEFORE UPDATE OF fdc_fi_tes_val_autorizzato ON tb_sti_cu_fi_tes_brondal "
                     "WHEN (SELECT COUNT(*) FROM altra_postazione) = 0 BEGIN "
                     "INSERT INTO altra_postazione VALUES (1); "
                     "UPDATE tb_sti_cu_fi_tes_brondal SET fdc_fi_tes_val_autorizzato = '400'; "
                     "SELECT RAISE(IGNORE); END"));
  EXPECT_FALSE(cu::Variazione_Impegnato(ambiente(), QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), 50));
  EXPECT_EQ(impegnato(), QStringLiteral("450"));
}

TEST_F(ImpegnatoConcorrente, UnCapitoloSempreVariatoFallisce) {
  // Without a WHEN the update is dropped at each attempt, so retrying has to end in an exception,
  // with the 100 untouched.
  sql(QStringLiteral("CREATE TRIGGER sempre BEFORE UPDATE OF fdc_fi_tes_val_autorizzato ON tb_sti_cu_fi_tes_brondal "
                     "BEGIN SELECT RAISE(IGNORE); END"));
  EXPECT_ANY_THROW(
      cu::Variazione_Impegnato(ambiente(), QStringLiteral("2024"), QStringLiteral("2155"), QStringLiteral("05"), 50));
  EXPECT_EQ(impegnato(), QStringLiteral("100"));
}

}  // namespace
