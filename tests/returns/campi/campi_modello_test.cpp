// The CUD and UniEmens fields of an employee, read back from the model tables.

#include "returns/monthly/campi_modello.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

const QString kTitolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");

// The tests write through the functions and compare whole rows read back by righe, so a wrong key
// column shows up as well as a wrong value.
class CampiModello : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', "
        "'MARIO'), ('990002', 'BIANCHI', 'ANNA')"));
  }
  void esegui(const QString& sql, const QVariantList& p = {}) { ambiente().connessione().execute(sql, p); }
  // Only the employee, the group and the sub-field vary. The rest of the key stays on the CUD of
  // 2023, month "12".
  static Chiave_Modello cud(const char* dip, const char* gru, const char* scam) {
    return {QString::fromLatin1(dip), QStringLiteral("0001"),   QStringLiteral("2023"),
            QStringLiteral("2023"),   QStringLiteral("12"),     QStringLiteral("9999"),
            QStringLiteral("0001"),   QStringLiteral("0002"),   QString::fromLatin1(gru),
            QStringLiteral("0000"),   QString::fromLatin1(scam)};
  }
  void riga(const QString& tabella, const Chiave_Modello& k, const QVariant& valore) {
    // The statement names no columns, so the eleven key values and then the value must follow the
    // table's own column order.
    esegui(QStringLiteral("INSERT INTO ") + tabella +
               QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {k.Dipendente, k.Key, k.Anno, k.Anno_Sel, k.Mese, k.Key1, k.Key2, k.Stbst, k.Gru, k.Stbcam, k.Scam,
            valore});
  }
  // Every row of a table, as "key columns=value", in key order.
  QStringList righe(const QString& tabella) {
    QStringList r;
    // The columns left out of the sort hold one value within each test, so the order of the rows
    // is still fixed.
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM ") + tabella +
        QStringLiteral(
            " ORDER BY fs_stm_dip_id, fs_stm_anno, fs_stm_mese, fs_stm_key2, fs_stm_gru, fs_stm_scam"));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList c;
      for (const char* n :
           {"fs_stm_dip_id", "fs_stm_key", "fs_stm_anno", "fs_stm_anno_sel", "fs_stm_mese", "fs_stm_key1",
            "fs_stm_key2", "fs_stm_stbst_id", "fs_stm_gru", "fs_stm_stbcam_id", "fs_stm_scam"})
        c << rs.text(QString::fromLatin1(n));
      r << c.join(QLatin1Char(',')) + QLatin1Char('=') + rs.text(QStringLiteral("fs_stm_cam_s"));
    }
    return r;
  }
};

// A key with sub-field "0000" asks whether the section exists. It writes no value, and salta
// answers 0 for found and 1 for missing.
TEST_F(CampiModello, SondaDellaSezione) {
  riga(QStringLiteral("tb_sti_st_mod"), cud("990001", "0015", "0000"), QStringLiteral("titolo"));
  const QString etichetta = QStringLiteral("DATI PREVIDENZIALI ED ASSISTENZIALI INPS - Sezione 1");
  // 9 is neither of the two answers, so the 0 checked below must have been set by the call.
  int salta = 9;
  QString campo;
  // campo is empty here, and the stored "titolo" must survive the call.
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, etichetta,
                           cud("990001", "0015", "0000"), campo);
  EXPECT_EQ(salta, 0);
  const QStringList prima = righe(QStringLiteral("tb_sti_st_mod"));
  EXPECT_EQ(prima.size(), 1);
  EXPECT_TRUE(prima.front().endsWith(QStringLiteral("=titolo")));
  EXPECT_TRUE(host().messages().empty());
  // No section: told, nothing inserted, the name in the value.
  host().answerMessage(mb::Ok);
  // This employee has a name in tb_cnl_dip but no section row. campo comes back with surname and
  // name, so a caller cannot count on its old content after a 1.
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, etichetta,
                           cud("990002", "0015", "0000"), campo);
  EXPECT_EQ(salta, 1);
  EXPECT_EQ(campo, QStringLiteral("BIANCHI ANNA"));
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral(
                "Non esiste il Cud 2023 per il dipendente BIANCHI ANNA. Impossibile aggiornare il quadro "
                "<DATI PREVIDENZIALI ED ASSISTENZIALI INPS - Sezione 1>"));
  // The style is a set of bits, so the icon is tested with a mask rather than by equality.
  EXPECT_TRUE(host().messages().front().style & mb::Information);
  EXPECT_EQ(righe(QStringLiteral("tb_sti_st_mod")), prima);
}

TEST_F(CampiModello, CampoInseritoAggiornatoEVuoto) {
  int salta = 9;
  QString campo = QStringLiteral("1234,5");
  // No section row exists for this employee, yet no message is expected: the section is asked for
  // with sub-field "0000", not with a real one such as "0002".
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, QStringLiteral("2"),
                           cud("990001", "0015", "0002"), campo);
  // Here 1 means that the row was missing and has been inserted. It does not mean failure.
  EXPECT_EQ(salta, 1);
  // The value is stored as the text it came in, "1234,5", with no padding or added decimals.
  EXPECT_EQ(righe(QStringLiteral("tb_sti_st_mod")),
            QStringList{QStringLiteral("990001,0001,2023,2023,12,9999,0001,0002,0015,0000,0002=1234,5")});
  campo = QStringLiteral("99");
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, QStringLiteral("2"),
                           cud("990001", "0015", "0002"), campo);
  // The row now exists, so it is updated in place and salta is 0.
  EXPECT_EQ(salta, 0);
  EXPECT_TRUE(righe(QStringLiteral("tb_sti_st_mod")).front().endsWith(QStringLiteral("=99")));
  // An empty value does not erase a stored one: the row keeps "99", and salta is still 0 because
  // the row was found.
  campo.clear();
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, QStringLiteral("2"),
                           cud("990001", "0015", "0002"), campo);
  EXPECT_EQ(salta, 0);
  EXPECT_TRUE(righe(QStringLiteral("tb_sti_st_mod")).front().endsWith(QStringLiteral("=99")));
  // Missing with an empty value: inserted empty.
  Agg_Campo_Cud_Dipendente(ambiente(), QStringLiteral("2023"), kTitolo, salta, QStringLiteral("3"),
                           cud("990001", "0015", "0003"), campo);
  EXPECT_EQ(salta, 1);
  // Sub-field "0003" made a second row beside "0002".
  EXPECT_EQ(righe(QStringLiteral("tb_sti_st_mod")).size(), 2);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CampiModello, GiorniUniEmens) {
  // Day 5 of July, sub-field 2.
  QString v = QStringLiteral("S");
  // Of the general parameters, just the leading "0001" reaches the key. Month "7" is stored as
  // "07", day "5" as "0005" and sub-field "2" as "0002".
  Aggiorna_Giorni_su_Uniemens(ambiente(), 0, QStringLiteral("2014"), QStringLiteral("0001      000123"),
                              QStringLiteral("990001"), QStringLiteral("7"), QStringLiteral("5"),
                              QStringLiteral("2"), v);
  // The week under month "99", day "0099"; read back with a default when there is none.
  QString settimana = QStringLiteral("FXXXXXX");
  // Mode 1 reads. With no row stored yet, the caller's text is inserted as the default and comes
  // back unchanged.
  Aggiorna_Giorni_su_Uniemens(ambiente(), 1, QStringLiteral("2014"), QStringLiteral("0001"),
                              QStringLiteral("990001"), QStringLiteral("99"), QStringLiteral("99"),
                              QStringLiteral("1"), settimana);
  EXPECT_EQ(settimana, QStringLiteral("FXXXXXX"));
  // Month "12" and day "31" are not padded further.
  QString g = QStringLiteral("31");
  Aggiorna_Giorni_su_Uniemens(ambiente(), 0, QStringLiteral("2014"), QStringLiteral("0001"),
                              QStringLiteral("990001"), QStringLiteral("12"), QStringLiteral("31"),
                              QStringLiteral("1"), g);
  // Rows sort by month as text, so the order is "07", "12", "99" whatever the order of the calls.
  EXPECT_EQ(righe(QStringLiteral("tb_sti_st_mod_eme")),
            (QStringList{QStringLiteral("990001,0001,2014,2014,07,9999,0005,0011,0015,0000,0002=S"),
                         QStringLiteral("990001,0001,2014,2014,12,9999,0031,0011,0015,0000,0001=31"),
                         QStringLiteral("990001,0001,2014,2014,99,9999,0099,0011,0015,0000,0001=FXXXXXX")}));
  // A stored pattern replaces the default and stays as it is.
  esegui(QStringLiteral("UPDATE tb_sti_st_mod_eme SET fs_stm_cam_s = 'PXXXXXX' WHERE fs_stm_mese = '99'"));
  settimana = QStringLiteral("FXXXXXX");
  // The same call now finds a row, so the stored "PXXXXXX" overwrites the caller's "FXXXXXX" and
  // the table is not written with the default.
  Aggiorna_Giorni_su_Uniemens(ambiente(), 1, QStringLiteral("2014"), QStringLiteral("0001"),
                              QStringLiteral("990001"), QStringLiteral("99"), QStringLiteral("99"),
                              QStringLiteral("1"), settimana);
  EXPECT_EQ(settimana, QStringLiteral("PXXXXXX"));
  EXPECT_TRUE(righe(QStringLiteral("tb_sti_st_mod_eme")).back().endsWith(QStringLiteral("=PXXXXXX")));
  // Written (mode 0) and an empty value over a stored one.
  v = QStringLiteral("N");
  // Month, day and sub-field come already padded and must hit the row first written with "7", "5"
  // and "2". A key padded differently would add a fourth row.
  Aggiorna_Giorni_su_Uniemens(ambiente(), 0, QStringLiteral("2014"), QStringLiteral("0001"),
                              QStringLiteral("990001"), QStringLiteral("07"), QStringLiteral("0005"),
                              QStringLiteral("0002"), v);
  v.clear();
  Aggiorna_Giorni_su_Uniemens(ambiente(), 0, QStringLiteral("2014"), QStringLiteral("0001"),
                              QStringLiteral("990001"), QStringLiteral("07"), QStringLiteral("0005"),
                              QStringLiteral("0002"), v);
  // One check covers both calls: "N" replaced the first "S", and the empty value after it left "N"
  // alone.
  EXPECT_TRUE(righe(QStringLiteral("tb_sti_st_mod_eme")).front().endsWith(QStringLiteral("0002=N")));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CampiModello, RigaUniEmensDiUnAltroAnnoModello) {
  // The model year, 2013, differs from the selected year, 2014.
  Chiave_Modello k{QStringLiteral("990001"), QStringLiteral("0001"), QStringLiteral("2013"),
                   QStringLiteral("2014"),   QStringLiteral("07"),   QStringLiteral("9999"),
                   QStringLiteral("0005"),   QStringLiteral("0011"), QStringLiteral("0015"),
                   QStringLiteral("0000"),   QStringLiteral("0002")};
  riga(QStringLiteral("tb_sti_st_mod_eme"), k, QStringLiteral("S"));
  // The key now asks for model year 2014, while the stored row still has 2013.
  k.Anno = QStringLiteral("2014");
  QString v = QStringLiteral("N");
  Agg_Campo_UniEmens_Dipendente(ambiente(), 0, k, v);
  // The row is found without regard to the model year: it takes the "N", keeps its 2013, and no
  // second row appears. Matching on fs_stm_anno as well would leave two rows here.
  EXPECT_EQ(righe(QStringLiteral("tb_sti_st_mod_eme")),
            QStringList{QStringLiteral("990001,0001,2013,2014,07,9999,0005,0011,0015,0000,0002=N")});
}

}  // namespace
