// The supply's records and quadri Z1 and Z3 mirrored in tb_sti_st_mod_t.

#include "returns/dma/scrittura_fornitura.h"
#include "returns/dma/scrittura_quadri_z.h"
#include "returns/dma/tabelle_modello.h"

#include "fixture_dma.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::dma;
using namespace dma_prova;

// Runs the writers of the supply's records against the fixture's database and compares what they
// leave in tb_sti_st_mod_t, as a whole with a golden file or as the "field=value" list of one
// group. A test builds a Corsa_DMA from the environment and a set of parameters and hands it to
// the writers one after the other. The run carries state between the calls: a Z1 row can set
// Anno_V1 in its parameters. The writers answer true when the record is stored, while their
// messages go to the scripted host, where an answer has to be queued before the call that asks for
// it.
class Fornitura : public FixtureDma {
 protected:
  // The rows of group `gru` as "field=value".
  QStringList campi(const QString& gru, const QString& key2 = QStringLiteral("0001")) {
    QStringList r;
    for (const QString& riga : righe(ambiente(), QStringLiteral("t"))) {
      const QStringList c = riga.split(QLatin1Char(';'));
      // Positions follow the column order of righe(): 6 is key2, 8 the group, 10 the field and 11
      // its value. A value holding ";" would be cut at the first one.
      if (c[8] == gru && c[6] == key2) r << c[10] + QLatin1Char('=') + c[11];
    }
    return r;
  }
};

TEST_F(Fornitura, UnMeseInteroDelMinistero) {
  Corsa_DMA corsa(ambiente(), parametri());
  // The year the second Z1 row takes as its period: its sixth argument is 1, and a year already in
  // Anno_V1 then comes before the shared setting.
  corsa.parametri().Anno_V1 = QStringLiteral("2011");
  returns::monthly::Tabella_Totali_DM10 totali{};
  // Z3 takes its amounts from column 4 of the totals, where the E1 quadri are summed; element 1
  // goes to field 0070.
  totali[4][1] = 100;
  totali[4][2] = 25.5;
  totali[4][7] = -3.25;
  ASSERT_TRUE(Scrive_Record_A_Testa_DMA_Voved(corsa, QStringLiteral("A")));
  ASSERT_TRUE(Scrive_Record_Testata_DMA_Voved(corsa, QStringLiteral("D"), QString()));
  ASSERT_TRUE(Scrive_Record_Z1_DMA_Voved(corsa, 1234.5, 412.1, 1, QStringLiteral("0001"), 0, QString()));
  ASSERT_TRUE(
      Scrive_Record_Z1_DMA_Voved(corsa, 1000, 87.5, 7, QStringLiteral("0002"), 1, QStringLiteral("S")));
  ASSERT_TRUE(Scrive_Record_Z3_DMA_Voved(corsa, totali));
  ASSERT_TRUE(Scrive_Record_B_DMA_Voved(corsa, QStringLiteral("B"), 57, 2, 0, 1));
  ASSERT_TRUE(Scrive_Record_Z_Coda_DMA_Voved(corsa, QStringLiteral("Z"), 60, 5));
  confrontaGolden(ambiente(), QStringLiteral("fornitura.csv"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Fornitura, IlFrontespizioDellIstitutoCheDichiaraPerSe) {
  // The institute's own fiscal code as the ministry's: its own data in place of the ministry's. A
  // head of institute missing from VOVED is told by the staff reader once in the run; nothing of his
  // is stored.
  Parametri_DMA p = parametri(12);
  p.Cf_Dicast = kCfIstituto;
  p.Capo = QStringLiteral("99999999");
  p.Campo_RsvS = QStringLiteral("RISERVATO");
  Corsa_DMA corsa(ambiente(), p);
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione, il dipendente con codice <99999999> Non esiste"));
  ASSERT_TRUE(Scrive_Record_A_Testa_DMA_Voved(corsa, QStringLiteral("A")));
  ASSERT_TRUE(Scrive_Record_B_DMA_Voved(corsa, QStringLiteral("B"), 3, 0, 2, 0));
  confrontaGolden(ambiente(), QStringLiteral("fornitura_propria.csv"));
  // Both records are written, and only one message comes out of the run.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(Fornitura, LeRigheDelQuadroZ1) {
  const QString sezione = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2012");
  struct Caso {
    const char* nome;
    QString anno_v1;
    QString periodo_su_v1;
    int nc;
    QString periodo;    // field 0050 ("" not written)
    QString anno_dopo;  // Anno_V1 after the row
  };
  const Caso casi[] = {
      {"mese", QString(), QStringLiteral("2010"), 0, QStringLiteral("032012"), QString()},
      {"anno_v1", QStringLiteral("2019"), QStringLiteral("2010"), 1, QStringLiteral("2019"),
       QStringLiteral("2019")},
      {"impostazione", QString(), QStringLiteral("2018"), 1, QStringLiteral("2018"), QStringLiteral("2018")},
      {"nessuno", QString(), QString(), 1, QString(), QString()},
  };
  for (const Caso& c : casi) {
    // The cases write the same key2 "0003". A 0050 left by the previous case would still be there
    // in "nessuno", where no period is written to replace it.
    esegui(QStringLiteral("DELETE FROM tb_sti_st_mod_t"));
    // Written for each case, empty text included, so that the year of one case does not reach the
    // next through the shared file.
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), sezione,
                               QStringLiteral("Periodo_Su_V1"), c.periodo_su_v1);
    Corsa_DMA corsa(ambiente(), parametri());
    corsa.parametri().Anno_V1 = c.anno_v1;
    ASSERT_TRUE(Scrive_Record_Z1_DMA_Voved(corsa, 1500.5, 0, 7, QStringLiteral("0003"), c.nc, QString()));
    QStringList attesi{QStringLiteral("0010=") + kCfIstituto, QStringLiteral("0020=12345"),
                       QStringLiteral("0040=7")};
    // The rows come back sorted by field, so 0050 has its place between 0040 and 0060. With nc 0
    // it is month and year of the run, "032012"; with nc 1 it is Anno_V1, else the setting, else
    // nothing.
    if (!c.periodo.isEmpty()) attesi << QStringLiteral("0050=") + c.periodo;
    // Type 7 puts the two amounts in 0250 and 0260, type 9 in 0270 and 0280. The zero amount is
    // stored as "0", not skipped.
    attesi << QStringLiteral("0060=1") << QStringLiteral("0250=1500,5") << QStringLiteral("0260=0");
    EXPECT_EQ(campi(gruppo::Quadro_Z1, QStringLiteral("0003")), attesi) << c.nome;
    // A year found in the setting is kept in the run, so later rows see it as Anno_V1; a row with
    // nc 0 leaves the parameter as it was.
    EXPECT_EQ(corsa.parametri().Anno_V1, c.anno_dopo) << c.nome;
  }
}

TEST_F(Fornitura, CodiceInpdapDiZeriELasciatoFuori) {
  // The other tests expect this code as field 0020 ("12345"); made only of zeros, it must drop the
  // field from both Z1 and Z3.
  esegui(QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = '00000'"));
  Corsa_DMA corsa(ambiente(), parametri());
  returns::monthly::Tabella_Totali_DM10 totali{};
  totali[4][1] = 10;
  ASSERT_TRUE(Scrive_Record_Z1_DMA_Voved(corsa, 10, 1, 9, QStringLiteral("0001"), 0, QString()));
  ASSERT_TRUE(Scrive_Record_Z3_DMA_Voved(corsa, totali));
  EXPECT_EQ(campi(gruppo::Quadro_Z1),
            (QStringList{QStringLiteral("0010=") + kCfIstituto, QStringLiteral("0040=9"),
                         QStringLiteral("0050=032012"), QStringLiteral("0060=1"), QStringLiteral("0270=10"),
                         QStringLiteral("0280=1")}));
  // Every amount of Z3 is stored, zeros too.
  EXPECT_EQ(campi(gruppo::Quadro_Z3),
            (QStringList{QStringLiteral("0010=") + kCfIstituto, QStringLiteral("0070=10"),
                         QStringLiteral("0080=0"), QStringLiteral("0090=0"), QStringLiteral("0100=0"),
                         QStringLiteral("0110=0"), QStringLiteral("0120=0"), QStringLiteral("0130=0")}));
}

TEST_F(Fornitura, ImportiSemplici) {
  struct Caso {
    double importo;
    const char* testo;
  };
  // Decimal comma, no thousands separator and no trailing zeros: 1234.5 gives "1234,5" and 1000
  // gives "1000".
  for (const Caso& c : {Caso{1234.5, "1234,5"}, Caso{1000, "1000"}, Caso{0, "0"}, Caso{-12.25, "-12,25"},
                        Caso{1234567.89, "1234567,89"}, Caso{0.5, "0,5"}})
    EXPECT_EQ(Importo_Semplice(c.importo), QString::fromLatin1(c.testo)) << c.importo;
}

TEST_F(Fornitura, UnCampoCheNonSiScriveFermaIlRecord) {
  ASSERT_TRUE(trigger(ambiente(), QStringLiteral("no_0018"), QStringLiteral("BEFORE INSERT"),
                      QStringLiteral("tb_sti_st_mod_t"), QStringLiteral("NEW.fs_stt_scam = '0018'")));
  Corsa_DMA corsa(ambiente(), parametri());
  host().answerMessage(mb::Ok);
  {
    // Never committed: leaving the block rolls back the fields stored before the refused one.
    platform::db::TransactionScope scopo(ambiente().connessione());
    EXPECT_FALSE(Scrive_Record_B_DMA_Voved(corsa, QStringLiteral("B"), 1, 1, 0, 0));
    // Field 0019 follows the refused 0018, so its absence shows that the writer stops at the first
    // failure instead of going on with the next field.
    EXPECT_FALSE(campi(gruppo::Record_B).contains(QStringLiteral("0019=67100")));
  }
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.startsWith(
      QStringLiteral("Si è verificato un errore sul campo  18 della Sub Scrive_Record_B_DMA_Voved.")));
  // Looked at only after the scope has closed, when the fields before 0018 must be gone too.
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("t")).isEmpty());
}

}  // namespace
