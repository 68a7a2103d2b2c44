/*
 * Runs the mark, state and third-area lookups over an ODBC connection and expects the same texts
 * as over the usual one. The fixture writes its rows through the connection that is already open,
 * then reopens that connection on the same database file through ODBC, so only the reading under
 * test goes through the driver.
 */
#include "platform/db/connessione.h"
#include "prints/students/letture_valutazioni.h"
#include "prova_letture.h"
#include "students/letture_codici.h"
#include "support/odbc_source.h"

namespace {

using namespace prints::students;
using namespace ::students;
using prova_letture::ProvaLetture;

// The same lookups on the host's way in, an ODBC data source, where numbers may come back as text.
class LettureOdbc : public ProvaLetture {
 protected:
  void SetUp() override {
    svuota({"tb_alu_vt", "tb_usr_stati"});
    esegui(
        QStringLiteral("INSERT INTO tb_alu_vt (fs_vt_id, fs_vt_val_lett, fi_vt_val_num, fi_vt_esito) VALUES "
                       "('4', 'quattro', 4, 0), ('65', 'sei e mezzo', 6.5, 1)"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_stati (fs_stati_id, fs_stati_desc, fs_stati_citt_desc, fs_stati_cee) "
        "VALUES ('0003', 'Svizzera', NULL, '0')"));
    esegui(QStringLiteral("DROP TABLE IF EXISTS tb_alu_vd3_brondal"));
    // The skip leaves SetUp before the connection is switched, and the test body does not run.
    if (testsupport::OdbcSource::sqliteDriverPath().isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
    const testsupport::OdbcSource sorgente;
    platform::db::ConnectionSettings impostazioni;
    impostazioni.backend = platform::db::Backend::Odbc;
    impostazioni.odbcSource = sorgente.connectionString(prova.fileDatabase());
    ambiente().connessione().open(impostazioni);
  }
};

TEST_F(LettureOdbc, VotiStatiETerzaAreaMancante) {
  const struct {
    const char* codice;
    int tipo;
    const char* atteso;
  } voti[] = {{"4", 0, "4*"}, {"4", 9, "4"}, {"65", 0, "6.5"}, {"65", 1, "sei e mezzo"}, {"99", 1, "99"}};
  // Code 65 must print as "6.5" even if the driver hands the number over as text; 99 has no row
  // and comes back unchanged.
  for (const auto& caso : voti) {
    QString descr;
    Leggi_Id_Voti(ambiente(), QString::fromLatin1(caso.codice), descr, caso.tipo);
    EXPECT_EQ(descr, QString::fromUtf8(caso.atteso)) << caso.codice << " " << caso.tipo;
  }
  QString descr;
  Leggi_Id_Stato(ambiente(), QStringLiteral("0003"), 2, descr);
  EXPECT_EQ(descr, QStringLiteral("Svizzera"));
  // The "2" expected for type 3 is in no column of the row, so the lookup derives it.
  Leggi_Id_Stato(ambiente(), QStringLiteral("0003"), 3, descr);
  EXPECT_EQ(descr, QStringLiteral("2"));

  const QStringList mostrati = messaggiDi(1, [&] {
    Leggi_Id_Val_3_Area(ambiente(), QStringLiteral("00000010"), QStringLiteral("0001"),
                        QStringLiteral("2024"), QStringLiteral("1"), descr);
  });
  EXPECT_EQ(descr, QStringLiteral("|-----|----|----|"));
  // Stops here on an empty list, because the next line reads its first element.
  ASSERT_EQ(mostrati.size(), 1);
  EXPECT_TRUE(mostrati[0].startsWith(QStringLiteral("Attenzione, la tabella <tb_alu_vd3_brondal>")));
}

}  // namespace
