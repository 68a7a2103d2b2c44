// The summary quadri Z1 and Z3 of a DMA supply.

#include "returns/dma/quadri_z.h"
#include "returns/dma/tabelle_modello.h"

#include "../dma_d0/campi_dma.h"
#include "platform/db/connessione.h"
#include "returns/parametri_anno.h"
#include "righe_prova.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using returns::dma::Contesto_Quadri_Z;

// contesto is shared by the calls of one test and is written to as well as read: a year found in
// the settings stays in Anno_V1 for the next call.
class QuadriZ : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& c = ambiente().connessione();
    c.execute(
        QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_fis) "
                       "VALUES ('ZQ01', 'ISTITUTO', 'PROVA', '80012120547')"));
    c.execute(QStringLiteral(
        "INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('ZQ01', '12345')"));
    c.execute(QStringLiteral("DELETE FROM tb_per_fondo WHERE fi_fondo_id = 1"));
    c.execute(QStringLiteral("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap) VALUES (1, '777')"));
    contesto.Istituto_Principale = QStringLiteral("ZQ01");
    contesto.Cf_Amm_ne = QStringLiteral("97123450584");
    contesto.Mese_Ril = QStringLiteral("03");
    contesto.Anno_Sel = QStringLiteral("2012");
  }
  // The fixed 002 becomes the digits after Z1 in the field codes. Nc decides the content of field
  // 005: month and year with 0, a year alone with 1.
  QStringList Z1(double Impon, double Riten, int Cassa, int Nc, const QString& Miur = {}) {
    QString r;
    returns::dma::Prepara_Record_D_Quadro_Z1(ambiente(), contesto, Impon, Riten, Cassa, QStringLiteral("002"),
                                             Nc, Miur, r);
    EXPECT_TRUE(prova_dma::SoloCampiDma(r));
    return prova::Campi(r);
  }
  Contesto_Quadri_Z contesto;
};

TEST_F(QuadriZ, Z1PerFondo) {
  QString r;
  returns::dma::Prepara_Record_D_Quadro_Z1(ambiente(), contesto, 1500.5, 0, 7, QStringLiteral("002"), 0, {},
                                           r);
  // Compared as raw text because Campi would hide the alignment: fields 001 and 002 are padded on
  // the right, the others on the left. left(8) keeps only the code, so that the value can be added
  // left-aligned. A zero Riten is still written, as 0,00.
  EXPECT_EQ(r, prova::Campo("Z1002001", "").left(8) + QStringLiteral("80012120547     ") +
                   prova::Campo("Z1002002", "").left(8) + QStringLiteral("12345           ") +
                   prova::Campo("Z1002004", "7") + prova::Campo("Z1002005", "032012") +
                   prova::Campo("Z1002006", "1") + prova::Campo("Z1002A25", "1500,50") +
                   prova::Campo("Z1002A26", "0,00"));
  // The fund decides which two fields carry the amounts: 007 and 008 for 1, 027 and 028 for 9, A25
  // and A26 for 7 above. An S in miur changes field 001 to Cf_Amm_ne and leaves the amounts alone.
  struct Caso {
    int cassa;
    const char* miur;
    QStringList coda;
  };
  const Caso casi[] = {
      {1, "", {"Z1002007|-10,25", "Z1002008|3,00"}},
      {9, "", {"Z1002027|-10,25", "Z1002028|3,00"}},
      {1, "S", {"Z1002007|-10,25", "Z1002008|3,00"}},
      {4, "", {}},  // no amounts for a fund without fields of its own
  };
  for (const Caso& c : casi) {
    const QStringList campi = Z1(-10.25, 3, c.cassa, 0, QString::fromLatin1(c.miur));
    // Guards campi[0] and the mid(5) below, which skips the leading fields 001, 002, 004, 005 and
    // 006.
    ASSERT_GE(campi.size(), 5);
    EXPECT_EQ(campi[0],
              *c.miur ? QStringLiteral("Z1002001|97123450584") : QStringLiteral("Z1002001|80012120547"));
    EXPECT_EQ(campi.mid(5), c.coda) << c.cassa;
  }
}

TEST_F(QuadriZ, Z1SenzaCodiceInpdapNonScriveIlCampo002) {
  // Five zeros count as no code: field 002 is dropped, and 004 moves up behind 001.
  ambiente().connessione().execute(QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = '00000'"));
  const QStringList campi = Z1(1, 1, 1, 0);
  EXPECT_EQ(campi.mid(0, 3), (QStringList{"Z1002001|80012120547", "Z1002004|1", "Z1002005|032012"}));
}

TEST_F(QuadriZ, Z1PeriodoPassatoDaAnnoV1OImpostazioni) {
  const QString file = shell::File_Ini_Condiviso(ambiente());
  // With Anno_V1 of the run.
  contesto.Anno_V1 = QStringLiteral("2011");
  EXPECT_TRUE(Z1(1, 1, 1, 1).contains(QStringLiteral("Z1002005|2011")));
  // With only the year's setting: read and kept for the run.
  contesto.Anno_V1.clear();
  // Anno_V1 was cleared first so that the year can only come from the setting. The section is that
  // of 2012, the context's Anno_Sel.
  shell::Scrive_Ini(ambiente(), returns::Sezione_Dm10(2012), QStringLiteral("Periodo_Su_V1"),
                    QStringLiteral("2010"), file);
  EXPECT_TRUE(Z1(1, 1, 1, 1).contains(QStringLiteral("Z1002005|2010")));
  EXPECT_EQ(contesto.Anno_V1, QStringLiteral("2010"));
  // With neither: no field 005.
  contesto.Anno_V1.clear();
  // The empty text takes back the 2010 written above; clearing Anno_V1 alone would let the setting
  // fill it again.
  shell::Scrive_Ini(ambiente(), returns::Sezione_Dm10(2012), QStringLiteral("Periodo_Su_V1"), QString(),
                    file);
  const QStringList campi = Z1(1, 1, 1, 1);
  for (const QString& c : campi) EXPECT_FALSE(c.startsWith(QStringLiteral("Z1002005"))) << c.toStdString();
  EXPECT_TRUE(campi.contains(QStringLiteral("Z1002006|1")));
}

TEST_F(QuadriZ, Z3DaColonna4) {
  returns::monthly::Tabella_Totali_DM10 t{};
  t[4][0] = 5000;  // fields 012 and 013 only: no quadro Z3
  QString r = QStringLiteral("prima");
  // Starting at 7 shows that the count is set to 0, not merely left alone or added to.
  int N_Z3 = 7;
  returns::dma::Prepara_Record_D_Quadro_Z3(ambiente(), contesto, t, QStringLiteral("001"), r, N_Z3);
  EXPECT_EQ(N_Z3, 0);
  EXPECT_EQ(r, QStringLiteral("prima"));

  t[4][1] = 120.5;
  t[4][2] = 60;
  // 0.1 + 0.2 is slightly more than 0.3 in binary and must come out as 0,30. The 5000 at index 0
  // is still in the table but appears in none of the expected fields.
  t[4][7] = 0.1 + 0.2;
  r.clear();
  returns::dma::Prepara_Record_D_Quadro_Z3(ambiente(), contesto, t, QStringLiteral("001"), r, N_Z3);
  EXPECT_EQ(N_Z3, 1);
  EXPECT_TRUE(prova_dma::SoloCampiDma(r));
  EXPECT_EQ(prova::Campi(r), (QStringList{"Z3001001|80012120547", "Z3001002|12345", "Z3001004|777",
                                          "Z3001007|120,50", "Z3001008|60,00", "Z3001013|0,30"}));
}

}  // namespace

namespace {

// The quadro is built from fields stored by institute, year, month and number, so Distinta has to
// write under the same keys that Z2 reads by.
class QuadroZ2 : public support::TestConAmbiente {
 protected:
  // Each id is the field number times ten: 0080 comes out as field 008, 0170 as A17.
  void Distinta(const QString& numero, std::initializer_list<std::pair<const char*, const char*>> campi) {
    for (const auto& [id, valore] : campi) {
      int inserito = 0;
      QString v = QString::fromUtf8(valore);
      returns::dma::Scrivi_Campo_Tb_sti_st_mod_t(ambiente(), inserito, QStringLiteral("ZQ01"),
                                                 QStringLiteral("2012"), QStringLiteral("03"), numero,
                                                 returns::dma::Modello_Dma, returns::dma::gruppo::Quadro_Z2,
                                                 QStringLiteral("0001"), QString::fromLatin1(id), v);
    }
  }
  bool Z2(const QString& numero, QString& r, const char* mese = "03") {
    return returns::dma::Prepara_Record_D_Quadro_Z2(
        ambiente(), QStringLiteral("ZQ01"), QStringLiteral("2012"), QString::fromLatin1(mese), numero, r);
  }
};

TEST_F(QuadroZ2, DistinteDelMese) {
  Distinta(QStringLiteral("0001"), {{"0010", "1"},
                                    {"0020", "01/03/2012"},
                                    {"0030", "31"},
                                    {"0040", "16/04/2012"},
                                    {"0050", "3"},
                                    {"0060", "IT60X0542811101000000123456"},
                                    {"0070", "RIC 0001"},
                                    {"0080", "1.234,50"},
                                    {"0260", "0042"},
                                    {"0270", "0,50"},
                                    {"0280", "0"}});
  Distinta(QStringLiteral("0002"), {{"0010", "7"},
                                    {"0020", "01/03/2012"},
                                    {"0030", "31"},
                                    {"0040", "16/04/2012"},
                                    {"0050", "1"},
                                    {"0170", "99"}});
  Distinta(QStringLiteral("0004"), {{"0010", "9"}});  // after a gap: never reached
  // The D in front shows that text is appended. It is removed before the checks, as one extra
  // character would put the 24-character fields out of step.
  QString r = QStringLiteral("D");
  ASSERT_TRUE(Z2(QStringLiteral("0001"), r));
  ASSERT_TRUE(Z2(QStringLiteral("0002"), r));
  // Counting up until the first false ends here, so the stored 0004 is not asked for.
  EXPECT_FALSE(Z2(QStringLiteral("0003"), r));
  EXPECT_TRUE(host().messages().empty());
  r.remove(0, 1);
  EXPECT_TRUE(prova_dma::SoloCampiDma(r));
  // Field 006 shows how a long value is split: 27 characters become 16 and, under the same code, a
  // plus sign with the other 11. Date 0020 keeps only month and year, 0040 the full date; 1.234,50
  // loses its thousands dot, and a stored 0 is written as 0,00.
  EXPECT_EQ(
      prova::Campi(r),
      (QStringList{"Z2001001|1", "Z2001002|032012", "Z2001003|31", "Z2001004|16042012", "Z2001005|3",
                   "Z2001006|IT60X05428111010", "Z2001006|+00000123456", "Z2001007|RIC 0001",
                   "Z2001008|1234,50", "Z2001026|0042", "Z2001027|0,50", "Z2001028|0,00", "Z2002001|7",
                   "Z2002002|032012", "Z2002003|31", "Z2002004|16042012", "Z2002005|1", "Z2002A17|99,00"}));
  prova::ConfrontaOro(QStringLiteral("z2_distinte.txt"), r);
}

TEST_F(QuadroZ2, SenzaFondoNessunCampo) {
  // 0010 is missing, and without it the other stored fields yield nothing: the result is false, r
  // stays empty and no message appears.
  Distinta(QStringLiteral("0001"), {{"0020", "01/03/2012"}, {"0080", "10"}});
  QString r;
  EXPECT_FALSE(Z2(QStringLiteral("0001"), r));
  EXPECT_EQ(r, QString());
  EXPECT_FALSE(Z2(QStringLiteral("0001"), r, "04"));  // another month has none
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
