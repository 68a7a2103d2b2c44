// Quadro E1 of an employee's DMA record: the supplementary pension fund.

#include "returns/dma/quadri_e1.h"

#include "platform/forms/text_boxes.h"
#include "returns/dma/int_qua.h"

#include "../dma_d0/campi_dma.h"
#include "platform/db/connessione.h"
#include "righe_prova.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using returns::dma::Stato_Quadri;
using returns::monthly::Importi_Riga;

// Within one test all calls share stato, Pro and Pru, which is how the running amounts in Pru pass
// from one module to the next; each test starts with new ones. The rows written in SetUp supply
// fields 001 and 003.
class QuadroE1 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& c = ambiente().connessione();
    c.execute(QStringLiteral("DELETE FROM tb_per_fondo WHERE fi_fondo_id = 1"));
    c.execute(QStringLiteral("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap) VALUES (1, '777')"));
    c.execute(QStringLiteral("DELETE FROM tb_per_isc_fon WHERE fs_scol_dip_id = 'ZQ0001'"));
    c.execute(
        QStringLiteral("INSERT INTO tb_per_isc_fon (fs_scol_dip_id, fi_fondo_id, fd_data_adesione) "
                       "VALUES ('ZQ0001', 1, '2010-05-01')"));
    stato.Anno_Ril = QStringLiteral("2012");
    stato.Mese_Ril = QStringLiteral("03");
    stato.Anno_Sel = QStringLiteral("2012");
    stato.Gen.Dipendente = QStringLiteral("ZQ0001");
    stato.Gen.Mese = QStringLiteral("03");
  }
  // r is new in each call, so the result is this module alone. Nr gives the digits after E1 in the
  // field codes, Ndet is the number of the last row, and tot is the weight of all rows together.
  QString Modulo(int Nr, int Ndet, const QString& riga, double tot) {
    QString r;
    returns::dma::Prepara_Record_C_Quadro_E1_DMA(ambiente(), stato, Nr, Ndet, riga, Pro, Pru, tot, r);
    EXPECT_TRUE(prova_dma::SoloCampiDma(r));
    return r;
  }
  Stato_Quadri stato;
  Importi_Riga Pro{};
  Importi_Riga Pru{};
};

TEST_F(QuadroE1, SenzaImportiNienteEOkEsperoResta) {
  Pro[44] = 1;  // a rate alone does not make a module
  Pro[41] = 50;
  EXPECT_EQ(Modulo(1, 1, {}, 0), QString());
  EXPECT_EQ(stato.Ok_Espero, 0);
  Pro[36] = 1;  // an amount with no field of its own does
  EXPECT_FALSE(Modulo(1, 1, {}, 0).isEmpty());
  EXPECT_EQ(stato.Ok_Espero, 1);
}

// The name means weights 1 and 3, not a thousand. A row weighs its days times its weekly hours, 1
// x 1 and 1 x 3, whatever its dates span, so of a total of 4 the first module gets a quarter, 250
// of 1000, and the last gets the rest.
TEST_F(QuadroE1, DueRigheDiPeso1e3) {
  Pro[32] = 1000;
  Pro[33] = 100;
  Pro[34] = 50;
  Pro[44] = 1;
  Pro[45] = 0.5;
  const QString r1 = prova::Riga("01/03/2012", "07/03/2012", "1", "1", "36");
  // Only this row has the S in position 37, and only its module carries field 009, which repeats
  // the end date, and field 011.
  const QString r2 = prova::Riga("08/03/2012", "31/03/2012", "1", "3", "36", 'S');
  QString r = Modulo(1, 2, r1, 4);
  r += Modulo(2, 2, r2, 4);
  // Pru holds the first share only: the last module takes 100 - 25 = 75 without adding it to the
  // running amount.
  EXPECT_DOUBLE_EQ(Pru[33], 25);
  const QStringList campi = prova::Campi(r);
  // The rates 1 and 0.5 are not split by weight: field 006 is 1,500 in both modules.
  EXPECT_EQ(campi,
            (QStringList{"E1001001|777",      "E1001003|01052010", "E1001004|01032012", "E1001005|07032012",
                         "E1001006|1,500",    "E1001007|0",        "E1001008|6,910",    "E1001012|250,00",
                         "E1001014|25,00",    "E1001015|12,50",    "E1002001|777",      "E1002003|01052010",
                         "E1002004|08032012", "E1002005|31032012", "E1002006|1,500",    "E1002007|0",
                         "E1002008|6,910",    "E1002009|31032012", "E1002011|002",      "E1002012|750,00",
                         "E1002014|75,00",    "E1002015|37,50"}));
  // Campi trims the values, so the padding is checked on the raw text: offset 6 * 24 is the
  // seventh field.
  EXPECT_EQ(r.mid(6 * 24, 24), QStringLiteral("E1001008           6,910"));
  EXPECT_EQ(r.mid(5 * 24, 24), QStringLiteral("E1001007               0"));
  prova::ConfrontaOro(QStringLiteral("e1_due_righe.txt"), r);
}

TEST_F(QuadroE1, SenzaRigaIlMeseDelCedolino) {
  // Without a row the period is the whole of Gen.Mese, not of Mese_Ril, which is still 03;
  // February 2012 ends on the 29th.
  stato.Gen.Mese = QStringLiteral("02");
  Pro[37] = 12.5;
  Pro[38] = 0.333;
  const QStringList campi = prova::Campi(Modulo(3, 3, {}, 0));
  EXPECT_EQ(campi,
            (QStringList{"E1003001|777", "E1003003|01052010", "E1003004|01022012", "E1003005|29022012",
                         "E1003006|0", "E1003007|0", "E1003008|6,910", "E1003018|12,50", "E1003019|0,33"}));
}

TEST_F(QuadroE1, PeriodiDelDialogo) {
  // Pads or cuts to 10 characters. A period takes 100: two dates, seven of these values and a
  // flag, with no separator, so one wrong width would shift all that follows.
  const auto campo = [](const char* v) {
    return (QString::fromLatin1(v) + QString(10, QLatin1Char(' '))).left(10);
  };
  const QString p1 = QStringLiteral("01/03/201215/03/2012") + campo("1,5") + campo("2") + campo("1000") +
                     campo("10") + campo("20") + campo("5") + campo("3") + QStringLiteral("         0");
  // The blank values leave out fields 015, 016 and 018, while the zero rates are still written as
  // 0. The final 1 brings in fields 009 and 011.
  const QString p2 = QStringLiteral("16/03/201231/03/2012") + campo("0") + campo("0") + campo("800,5") +
                     campo("8") + campo("") + campo("") + campo("") + QStringLiteral("         1");
  Pro[33] = 999;  // the month's amounts give way to the period's
  Pru[33] = 111;
  Pro[38] = 7;
  // Counts the modules already written: numbering goes on with 003 and 004, and the count comes
  // back as 4.
  int moduli = 2;
  QString r;
  returns::dma::Moduli_E1_Da_Periodi(ambiente(), stato, p1 + p2, Pro, Pru, moduli, r);
  EXPECT_EQ(moduli, 4);
  EXPECT_EQ(stato.Ok_Espero, 1);
  EXPECT_TRUE(prova_dma::SoloCampiDma(r));
  EXPECT_EQ(prova::Campi(r),
            (QStringList{"E1003001|777",   "E1003003|01052010", "E1003004|01032012", "E1003005|15032012",
                         "E1003006|1,500", "E1003007|2",        "E1003008|6,910",    "E1003012|1000,00",
                         "E1003014|10,00", "E1003015|20,00",    "E1003016|5,00",     "E1003018|3,00",
                         "E1004001|777",   "E1004003|01052010", "E1004004|16032012", "E1004005|31032012",
                         "E1004006|0",     "E1004007|0",        "E1004008|6,910",    "E1004009|31032012",
                         "E1004011|002",   "E1004012|800,50",   "E1004014|8,00"}));
  prova::ConfrontaOro(QStringLiteral("e1_periodi.txt"), r);
}

}  // namespace

namespace {

// The periods the person types in the pension-fund dialog become the employee's further modules.
TEST_F(QuadroE1, PeriodiDigitatiNelDialogo) {
  returns::dma::Scambio_Int_Qua s{QStringLiteral("ZQ0001-VERDI LUCA"),
                                  QStringLiteral("       100         0        50      1,15      2,25")};
  // The handler must be registered before Apri_Int_Qua, since it acts while the dialog is open;
  // the periods are then read from s.Testo.
  host().onModal<returns::dma::Int_Qua>(QStringLiteral("Int_Qua"), [](returns::dma::Int_Qua& d) {
    const auto scrivi = [](platform::TextField& campo, const QString& testo) {
      ASSERT_TRUE(campo.focus());
      ASSERT_TRUE(campo.edit(testo));
    };
    scrivi(d.Dt(0), QStringLiteral("01032012"));
    scrivi(d.Dt(1), QStringLiteral("31032012"));
    const char* valori[] = {"1000", "60", "50", "0", "40"};
    // Typing starts at box 2: the 1,150 and 2,250 expected in fields 006 and 007 are not typed but
    // come from the 1,15 and 2,25 of the exchange text. The typed 0 yields no field 016.
    for (int i = 0; i < 5; ++i) scrivi(d.Txt_val(i + 2), QString::fromLatin1(valori[i]));
    d.Fine_Servizio.click();
    d.Cmd_New.click();  // everything reported: the dialog closes by itself
  });
  returns::dma::Apri_Int_Qua(ambiente(), s);
  int moduli = 1;
  QString r;
  returns::dma::Moduli_E1_Da_Periodi(ambiente(), stato, s.Testo, Pro, Pru, moduli, r);
  EXPECT_EQ(moduli, 2);
  EXPECT_EQ(
      prova::Campi(r),
      (QStringList{"E1002001|777", "E1002003|01052010", "E1002004|01032012", "E1002005|31032012",
                   "E1002006|1,150", "E1002007|2,250", "E1002008|6,910", "E1002009|31032012", "E1002011|002",
                   "E1002012|1000,00", "E1002014|60,00", "E1002015|50,00", "E1002018|40,00"}));
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
