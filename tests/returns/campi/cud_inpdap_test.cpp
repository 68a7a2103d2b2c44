// The INPDAP section of the CUD from a filled table of DMA totals, read back from tb_sti_st_mod.

#include "returns/monthly/cud_inpdap.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// SetUp fills the context and the totals, aggiorna runs the update on them, and righe reads the
// table back. The month and the totals are members because the update changes them and the tests
// look at them afterwards.
class CudInpdap : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // This fiscal code is expected in field "0162" of each line written.
    esegui(
        "INSERT INTO tb_usr_user (fs_user_id, fs_user_nome, fs_user_cod_fis) VALUES ('9901', 'ISTITUTO', "
        "'80012345678')");
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', 'MARIO'), "
        "('990002', 'BIANCHI', 'ANNA')");
    // The section rows of the CUD 2023, and a row of another employee that must not move.
    for (const char* dip : {"990001", "990003"})
      esegui(QStringLiteral(
                 "INSERT INTO tb_sti_st_mod VALUES ('%1', '9901', '2023', '2023', '12', '9999', '0001', "
                 "'0002', '0001', '0000', '0016', 'DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP')")
                 .arg(QString::fromLatin1(dip)));
    contesto.Ok_Cud = true;
    contesto.Anno_Sel = QStringLiteral("2023");
    // Each parameter fills ten characters, blanks included. The leading "9901" is the key of the
    // section rows and of the user above.
    contesto.Parametri_Generali = QStringLiteral("9901      000123    0002      000456    ");
    contesto.Titolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");
    totali[0][1] = 1000;
    totali[0][2] = 100;
    totali[0][3] = 50;
    totali[0][5] = 10;
    totali[0][6] = 5;
    totali[0][7] = 3;
    totali[1][1] = 200;
    totali[1][7] = 7;
    // Row 3 has an amount but nothing in column 1, which leaves "0165" out of its line. Row 2
    // stays at zero and gives no line at all.
    totali[3][2] = 123456.78;
  }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
  void esegui(const char* sql) { esegui(QString::fromUtf8(sql)); }
  QStringList righe(const char* dip = nullptr) {
    QStringList r;
    // The section row has group "0001" and the fields "0002", so it comes first among the rows of
    // line "0001".
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_st_mod ORDER BY fs_stm_dip_id, fs_stm_key2, fs_stm_gru, fs_stm_stbcam_id"));
    for (; !rs.eof(); rs.moveNext()) {
      if (dip && rs.text(QStringLiteral("fs_stm_dip_id")) != QLatin1String(dip)) continue;
      QStringList c;
      for (const char* n :
           {"fs_stm_dip_id", "fs_stm_key", "fs_stm_anno", "fs_stm_anno_sel", "fs_stm_mese", "fs_stm_key1",
            "fs_stm_key2", "fs_stm_stbst_id", "fs_stm_gru", "fs_stm_stbcam_id", "fs_stm_scam"})
        c << rs.text(QString::fromLatin1(n));
      r << c.join(QLatin1Char(',')) + QLatin1Char('=') + rs.text(QStringLiteral("fs_stm_cam_s"));
    }
    return r;
  }
  void aggiorna(const QString& dip) { Aggiorna_Cud_Da_DMA(ambiente(), contesto, mese, dip, totali); }

  Contesto_Cud contesto;
  // The braces set every cell to zero, and the cells not filled in SetUp rely on it.
  Tabella_Totali_DM10 totali{};
  // The update must turn this month, blanks and all, into "12", the month under which the section
  // is stored.
  QString mese = QStringLiteral(" 13 ");
};

// Builds an expected row in the form righe gives, with the parts of the key that all written
// fields share already in place.
QString riga(const char* key2, const char* stbcam, const char* valore) {
  return QStringLiteral("990001,9901,2023,2023,12,9999,%1,0002,0002,%2,0001=%3")
      .arg(QString::fromLatin1(key2), QString::fromLatin1(stbcam), QString::fromUtf8(valore));
}

TEST_F(CudInpdap, RigheDellaSezione) {
  const QStringList altri = righe("990003");
  aggiorna(QStringLiteral("990001"));
  EXPECT_EQ(mese, QStringLiteral("12"));
  // Amounts are padded with blanks to eight characters. 1200 fills them with its thousands dot as
  // "1.200,00", while 123456.78 would not fit and comes out as "123456,78", nine characters
  // without the dot.
  QStringList attese{
      QStringLiteral("990001,9901,2023,2023,12,9999,0001,0002,0001,0000,0016="
                     "DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP"),
      // Line 1: the year's own figures with those of quadro V1 of the year.
      riga("0001", "0162", "80012345678"), riga("0001", "0165", "1"), riga("0001", "0166", "7001"),
      riga("0001", "0167", "9"), riga("0001", "0170", "1.200,00"), riga("0001", "0171", "  100,00"),
      riga("0001", "0172", "    0,00"), riga("0001", "0173", "    0,00"), riga("0001", "0174", "   50,00"),
      riga("0001", "0175", "    0,00"), riga("0001", "0176", "   10,00"), riga("0001", "0177", "    5,00"),
      // Line 3: two years before; no "0165" with column 1 at 0; the wide amount whole.
      riga("0003", "0162", "80012345678"), riga("0003", "0170", "    0,00"),
      riga("0003", "0171", "123456,78"), riga("0003", "0172", "    0,00"), riga("0003", "0173", "    0,00"),
      riga("0003", "0174", "    0,00"), riga("0003", "0175", "    0,00"), riga("0003", "0176", "    0,00"),
      riga("0003", "0177", "    0,00")};
  EXPECT_EQ(righe("990001"), attese) << righe("990001").join(QLatin1Char('\n')).toStdString();
  // The other employee has the same section row, so an update that forgot the employee in its key
  // would show here.
  EXPECT_EQ(righe("990003"), altri);
  // The fold and the cleared fund column stay in the totals.
  EXPECT_EQ(totali[1][1], 1200);
  // The fund column of row 1 is cleared from 7 to 0, while row 0 keeps its 3.
  EXPECT_EQ(totali[1][7], 0);
  EXPECT_EQ(totali[0][7], 3);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CudInpdap, NienteDaFare) {
  const QStringList prima = righe();
  // Two separate reasons to do nothing: the CUD switched off, then an empty employee with the CUD
  // on. Neither may raise a message, since the only one counted below is for the missing section.
  contesto.Ok_Cud = false;
  aggiorna(QStringLiteral("990001"));
  contesto.Ok_Cud = true;
  aggiorna(QString());
  EXPECT_EQ(righe(), prima);
  // No section: told, and nothing written.
  host().answerMessage(mb::Ok);
  aggiorna(QStringLiteral("990002"));
  EXPECT_EQ(righe(), prima);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral(
                "Non esiste il Cud 2023 per il dipendente BIANCHI ANNA. Impossibile aggiornare il quadro "
                "<DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP>"));
}

TEST_F(CudInpdap, GuastoAnnullaLaSezione) {
  QSqlQuery q(ambiente().connessione().database());
  // The trigger refuses field "0174" alone, so the other fields could be inserted and the failure
  // falls inside the section.
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON tb_sti_st_mod WHEN "
                            "NEW.fs_stm_stbcam_id = '0174' BEGIN SELECT RAISE(ABORT, 'disco guasto'); END")))
      << q.lastError().text().toStdString();
  const QStringList prima = righe();
  host().answerMessage(mb::Ok, QStringLiteral("Aggiorna_Cud_Da_DMA"));
  aggiorna(QStringLiteral("990001"));
  // Fields already inserted must go too: the section is written whole or not at all.
  EXPECT_EQ(righe(), prima);
  EXPECT_EQ(host().messages().size(), 1u);
  // Once the fault is gone the section is written whole.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER guasto")));
  aggiorna(QStringLiteral("990001"));
  EXPECT_EQ(righe("990001").size(), 22);  // the section row and lines 1 and 3
}

}  // namespace
