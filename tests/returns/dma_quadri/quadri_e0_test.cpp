// Quadro E0 section I and V1 of an employee's DMA record.

#include "returns/dma/quadri_e0.h"

#include "../dma_d0/campi_dma.h"
#include "platform/db/connessione.h"
#include "returns/dma/ripartizione.h"
#include "righe_prova.h"
#include "support/ambiente_prova.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using returns::dma::Stato_Quadri;
using returns::monthly::Importi_Riga;

// Builds quadro E0 section I, or V1, of one employee's record and checks its fields one by one,
// against golden files and on random rows. SetUp prepares an institute and a month of March 2012;
// a test then fills the amounts in Pro and calls Costruisci, which passes the service rows to the
// builder in order. The amounts are shared by the calls: Pro holds what is to be split, Pru what
// earlier rows have already received, and the builder changes both. A test that builds more than
// once therefore has to reset what it uses again.
class QuadroE0 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    auto& c = ambiente().connessione();
    c.execute(
        QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_fis) "
                       "VALUES ('ZQ01', 'ISTITUTO', 'PROVA', '80012120547')"));
    // The institute's code that the tests find again in fields C61 and C62.
    c.execute(QStringLiteral(
        "INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('ZQ01', '12345')"));
    stato.Anno_Ril = QStringLiteral("2012");
    stato.Mese_Ril = QStringLiteral("03");
    stato.Anno_Sel = QStringLiteral("2012");
    stato.Cf_Amm_ne = QStringLiteral("97123450584");
    stato.Istituto_Principale = QStringLiteral("ZQ01");
    stato.Gen.Dipendente = QStringLiteral("000123");
    stato.Gen.Mese = QStringLiteral("03");
    stato.Gen.Qualifica = QStringLiteral("K1");
    stato.Gen.Categoria = QStringLiteral("N02");
  }

  // The builder over `righe` (one call per row, Nr 1 to Ndet, or one call with an empty row), the
  // weight of all the rows by the one rule.
  QString Costruisci(const QStringList& righe) {
    double tot = 0;
    // Summed in advance over all the rows, because the builder sees one row at a time and needs
    // the total to work out its share.
    for (const QString& r : righe) tot += returns::dma::Peso_Riga_Servizio(r).Peso;
    QString rdma;
    // At least one call, so that an employee without service rows still gets a module; value(i)
    // then gives an empty text where an index would be out of range.
    const int n = static_cast<int>(std::max<qsizetype>(righe.size(), 1));
    for (int i = 0; i < n; ++i)
      returns::dma::Prepara_Record_C_Quadro_E0_Sez_I_DMA(ambiente(), stato, i + 1, n, righe.value(i), retrTfr,
                                                         Pro, Pru, tot, rdma);
    EXPECT_TRUE(prova_dma::SoloCampiDma(rdma));
    return rdma;
  }

  // Kept between two calls of Costruisci in the same test: the V1 year, for one, is remembered
  // here.
  Stato_Quadri stato;
  Importi_Riga Pro{};
  Importi_Riga Pru{};
  double retrTfr = 0;
};

TEST_F(QuadroE0, SenzaRigaFebbraioBisestile) {
  stato.Mese_Ril = QStringLiteral("02");
  Pro[1] = 29;
  Pro[2] = 1500;
  Pro[7] = 1800;
  Pro[8] = 160.2;
  const QString r = Costruisci({});
  // With no row the period is the whole month: 2012 is a leap year, so it ends on the 29th. The
  // list also fixes the order of the fields, and shows 043 written with a zero amount.
  EXPECT_EQ(prova::Campi(r),
            (QStringList{"E0001001|01022012", "E0001002|29022012", "E0001003|1", "E0001007|07", "E0001008|01",
                         "E0001009|011124", "E0001011|13", "E0001012|4", "E0001015|29", "E0001026|1500,00",
                         "E0001032|1800,00", "E0001033|160,20", "E0001043|0,00"}));
  prova::ConfrontaOro(QStringLiteral("e0_febbraio_bisestile.txt"), r);
  // The same month of a common year, the year of the window deciding February's length.
  stato.Anno_Sel = QStringLiteral("2011");
  Pro = {};
  Pro[1] = 28;
  // The date still carries 2012, the year of Anno_Ril, but the month has 28 days because its
  // length comes from Anno_Sel, now 2011.
  EXPECT_EQ(prova::Campi(Costruisci({})).value(1), QStringLiteral("E0001002|28022012"));
}

TEST_F(QuadroE0, SenzaRigaNelRiepilogoIlMeseDelCedolino) {
  stato.Riepilogo = true;
  stato.Mese_Ril = QStringLiteral("13");
  // Month 13 has no dates of its own, so the period must come from this month: the first to the
  // thirtieth of November.
  stato.Gen.Mese = QStringLiteral("11");
  Pro[1] = 30;
  const QStringList campi = prova::Campi(Costruisci({}));
  EXPECT_EQ(campi.mid(0, 2), (QStringList{"E0001001|01112012", "E0001002|30112012"}));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001015|30")));
}

TEST_F(QuadroE0, DueRigheDi10e20Giorni) {
  Pro[1] = 30;
  Pro[2] = 100;
  const QString r = Costruisci({prova::Riga("01/03/2012", "10/03/2012", "10", "36", "36"),
                                prova::Riga("11/03/2012", "30/03/2012", "20", "36", "36")});
  const QStringList campi = prova::Campi(r);
  // 100 × 10 / 30 is 33,33 for the first row. The second takes the rest, 66,67, so that the two
  // make 100 again.
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001026|33,33")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0002026|66,67")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001015|10")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0002015|20")));
  // Only the share of the first row is recorded here: the last one closes the amount by difference
  // and adds nothing.
  EXPECT_DOUBLE_EQ(Pru[2], 33.33);
  // The days are taken from Pro(1) row by row, 10 and then 20, until none are left.
  EXPECT_EQ(Pro[1], 0);
  prova::ConfrontaOro(QStringLiteral("e0_due_righe.txt"), r);
}

TEST_F(QuadroE0, RigaPartTime) {
  Pro[1] = 30;
  Pro[2] = 750;
  // 18 hours out of 36 make the 50 per cent of field 014, with 18 also in field 059.
  const QString r = Costruisci({prova::Riga("01/03/2012", "31/03/2012", "30", "18", "36", ' ', "04")});
  const QStringList campi = prova::Campi(r);
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001011|9")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001012|5")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001013|P")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001014|50")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001059|18")));
  // A part-time row has no days in field 015, unlike the full-time rows of the test above.
  for (const QString& c : campi) EXPECT_FALSE(c.startsWith(QStringLiteral("E0001015"))) << c.toStdString();
  EXPECT_EQ(Pro[1], 0);  // the days are taken all the same
  prova::ConfrontaOro(QStringLiteral("e0_part_time.txt"), r);
}

TEST_F(QuadroE0, RigaSenzaOreSettimanaliPesaLeOreIntere) {
  Pro[1] = 30;
  Pro[2] = 100;
  Pro[7] = 100;
  // The first row has 0 weekly hours and counts with its 36 full ones: 10 × 36 = 360 out of 1080,
  // a third of each amount. Weighed on its own hours it would get nothing.
  const QString r = Costruisci({prova::Riga("01/03/2012", "10/03/2012", "10", "0", "36", 'S', "09"),
                                prova::Riga("11/03/2012", "30/03/2012", "20", "36", "36")});
  const QStringList campi = prova::Campi(r);
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001026|33,33")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0002026|66,67")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001032|33,33")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0002032|66,67")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001010|18")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001011|13")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001012|9")));
  EXPECT_TRUE(host().messages().empty());
  prova::ConfrontaOro(QStringLiteral("e0_senza_ore.txt"), r);
}

TEST_F(QuadroE0, FondoCreditoEGruppiDaNonVersare) {
  // Only the taxable credit-fund pay: no 005, 039, 040; the fund "9" group turns negative and goes.
  Pro[11] = 200;
  // Pro(11) comes without Pro(12), so the builder takes it away from the fund "9" amount: 50 - 200
  // = -150. A group that is not positive is not written.
  Pro[22] = 50;
  Pro[23] = 5;
  QStringList campi = prova::Campi(Costruisci({}));
  for (const QString& c : campi) {
    EXPECT_FALSE(c.startsWith(QStringLiteral("E0001005"))) << c.toStdString();
    EXPECT_FALSE(c.startsWith(QStringLiteral("E0001039"))) << c.toStdString();
    // The field code starts at position 5, after the quadro and the module; this looks for the
    // fund code of a group, A61 or a later one.
    EXPECT_FALSE(c.mid(5, 1) == QLatin1String("A") && c.mid(6, 1) == QLatin1String("6")) << c.toStdString();
  }
  EXPECT_EQ(Pro[22], -150);
  EXPECT_EQ(Pro[11], 0);

  // Both credit-fund amounts, and a fund "9" group with nothing for fund "1": the group is 61.
  Pro = {};
  // The shares must be cleared together with the amounts: what an earlier build left here would
  // count as already given.
  Pru = {};
  Pro[11] = 10;
  Pro[12] = 1;
  Pro[22] = 50;
  Pro[23] = 5;
  Pro[24] = 7;
  const QString r = Costruisci({});
  campi = prova::Campi(r);
  // Groups are numbered as they are written, not by fund: with nothing for fund "1", fund "9"
  // takes 61 and fund "8" takes 62. Pro(22) is whole this time, since both credit-fund amounts are
  // present. F62 is missing because that amount is zero.
  const QStringList coda{"E0001A61|9",           "E0001B61|97123450584", "E0001C61|12345",
                         "E0001E61|50,00",       "E0001F61|5,00",        "E0001A62|8",
                         "E0001B62|97123450584", "E0001C62|12345",       "E0001E62|7,00"};
  EXPECT_EQ(campi.mid(campi.size() - coda.size()), coda);
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001005|9")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001039|10,00")));
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001040|1,00")));
  prova::ConfrontaOro(QStringLiteral("e0_gruppi.txt"), r);

  // "Non rilevare contributi da non versare": nothing after field 060.
  stato.No_Ril_Con = 1;
  Pro[22] = 50;
  // The codes are compared as text, where letters come after digits, so a group field such as A61
  // would fail here just like 061.
  for (const QString& c : prova::Campi(Costruisci({})))
    EXPECT_LT(c.mid(5, 3), QStringLiteral("061")) << c.toStdString();
}

TEST_F(QuadroE0, Campi43e44) {
  stato.Si_Ret_Per = 0;
  struct Caso {
    double pro9, pro30, retr;
    QString riga;
    const char* c43;
    const char* c44;
  };
  const QString piena = prova::Riga("01/03/2012", "30/03/2012", "30", "36", "36");
  const QString parziale = prova::Riga("01/03/2012", "30/03/2012", "30", "18", "36");
  // Field 043 is the share of Pro(30), or of Pro(9) when that is zero. Field 044 needs Pro(9) and
  // takes Pro(30) first, then the row's TFR pay, then Pro(9). The half-time row halves Pro(30):
  // 1200 × 18 / 36 = 600.
  const Caso casi[] = {
      {0, 0, 0, piena, "0,00", nullptr},  // a zero amount all the same; no 044 without Pro(9)
      {0, 1200, 0, piena, "1200,00", nullptr},
      {500, 0, 0, piena, "500,00", "500,00"},        // Pro(9) both times
      {500, 0, 321.456, piena, "500,00", "321,45"},  // the row's TFR pay, unrounded (cut to two decimals)
      {500, 1200, 0, piena, "1200,00", "1200,00"},
      {500, 1200, 0, parziale, "600,00", "600,00"},
  };
  for (const Caso& c : casi) {
    Pro = {};
    Pru = {};
    Pro[9] = c.pro9;
    Pro[30] = c.pro30;
    retrTfr = c.retr;
    const QStringList campi = prova::Campi(Costruisci({c.riga}));
    QString v43, v44;
    for (const QString& f : campi) {
      // Nine characters go before the value: the eight of the field's name and the bar.
      if (f.startsWith(QStringLiteral("E0001043|"))) v43 = f.mid(9);
      if (f.startsWith(QStringLiteral("E0001044|"))) v44 = f.mid(9);
    }
    EXPECT_EQ(v43, QString::fromLatin1(c.c43)) << c.pro9 << " " << c.pro30;
    // A field that was not found leaves v44 empty, which is what a null c44 expects.
    EXPECT_EQ(v44, c.c44 ? QString::fromLatin1(c.c44) : QString()) << c.pro9 << " " << c.pro30;
  }
  // With "Rileva su campo 44 retr.effett.percepita" the share of Pro(31).
  stato.Si_Ret_Per = 1;
  Pro = {};
  Pro[31] = 80;
  EXPECT_TRUE(prova::Campi(Costruisci({piena})).contains(QStringLiteral("E0001044|80,00")));
}

TEST_F(QuadroE0, Campo44SenzaOreEDettoELasciatoFuori) {
  stato.Si_Ret_Per = 0;
  Pro[9] = 500;
  Pro[30] = 1200;
  host().answerMessage(platform::mb::Ok, QStringLiteral("sul campo  44"));
  const QStringList campi =
      prova::Campi(Costruisci({prova::Riga("01/03/2012", "30/03/2012", "30", "0", "0")}));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages()[0].text,
      QStringLiteral("Si è verificato un errore sul campo  44 della Sub Prepara_Record_C_Quadro_E0_Sez_I_DMA."
                     "L'elaboraz.ne riprende dal campo successivo:\n\r 6-Overflow"));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Critical);
  for (const QString& c : campi) EXPECT_FALSE(c.startsWith(QStringLiteral("E0001044"))) << c.toStdString();
  // The error costs one field only: 043 is still written, here with Pro(9) and not with Pro(30).
  EXPECT_TRUE(campi.contains(QStringLiteral("E0001043|500,00")));
}

TEST_F(QuadroE0, QuadroV1EAnnoDellaFornitura) {
  stato.Tq = QStringLiteral("V1");
  stato.TpV = 2;
  Pro[1] = 30;
  Pro[2] = 10;
  QString r = Costruisci({prova::Riga("01/03/2005", "30/03/2005", "30", "36", "36")});
  // The year comes from the start of the row's period, not from the month being processed, and
  // stays in the state for the later calls.
  EXPECT_EQ(stato.Anno_V1, QStringLiteral("2005"));
  EXPECT_EQ(prova::Campi(r).mid(0, 2), (QStringList{"V1001000|2", "V1001001|01032005"}));
  EXPECT_TRUE(prova::Campi(r).contains(QStringLiteral("V1001024|1")));
  prova::ConfrontaOro(QStringLiteral("v1_periodo.txt"), r);

  host().answerMessage(platform::mb::Ok, QStringLiteral("due anni diversi"));
  Pro = {};
  Pru = {};
  // Same state, but a row of 2004. The year already fixed is not replaced, and the message names
  // both.
  r = Costruisci({prova::Riga("01/03/2004", "30/03/2004", "30", "36", "36")});
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral(
                "Attenzione, la procedura non consente di rilevare nella stessa fornitura retribuzioni su "
                "quadro V1 appartenenti a due anni diversi (2005 e 2004)"));
  EXPECT_EQ(host().messages()[0].style, platform::mb::Critical);
  EXPECT_EQ(host().messages()[0].title, QString());
  EXPECT_EQ(stato.Anno_V1, QStringLiteral("2005"));
  // The message does not stop the builder: the record is still made, with the dates of the row.
  EXPECT_EQ(prova::Campi(r).value(1), QStringLiteral("V1001001|01032004"));
}

TEST_F(QuadroE0, RigaDodiciEQuotaNullaDellUltima) {
  Pro[2] = 100;
  // With all of Pro(2) already given, the last of twelve rows gets 100 - 100, and the zero is
  // written out.
  Pru[2] = 100;  // already given in full to the earlier rows
  QString r;
  // Called directly, because Costruisci would number the only row 1 of 1. The total of 1080 is the
  // weight of this row, 30 days × 36 hours.
  returns::dma::Prepara_Record_C_Quadro_E0_Sez_I_DMA(
      ambiente(), stato, 12, 12, prova::Riga("01/03/2012", "30/03/2012", "30", "36", "36"), 0, Pro, Pru, 1080,
      r);
  const QStringList campi = prova::Campi(r);
  // The module number is the row number on three digits, so row 12 gives "E0012".
  for (const QString& c : campi) EXPECT_TRUE(c.startsWith(QStringLiteral("E0012"))) << c.toStdString();
  EXPECT_TRUE(campi.contains(QStringLiteral("E0012026|0,00")));
}

TEST_F(QuadroE0, LeQuoteDiOgniImportoSommanoLImporto) {
  QRandomGenerator caso(777);
  // Field of each index split over the rows.
  const std::vector<std::pair<int, QString>> campi{{2, "026"},  {3, "027"},  {4, "028"},  {5, "029"},
                                                   {6, "031"},  {7, "032"},  {8, "033"},  {9, "A37"},
                                                   {10, "A38"}, {11, "039"}, {12, "040"}, {13, "042"}};
  for (int prova_n = 0; prova_n < 200; ++prova_n) {
    Pro = {};
    Pru = {};
    const int n = 1 + static_cast<int>(caso.bounded(6));
    QStringList righe;
    int giorni = 0;
    for (int i = 0; i < n; ++i) {
      const int g = 1 + static_cast<int>(caso.bounded(10));
      giorni += g;
      // About one row in four has no weekly hours and the others have from 6 to 36, so both ways
      // of weighing a row meet in the same month.
      const QByteArray ore = QByteArray::number(caso.bounded(4) == 0 ? 0 : 6 + caso.bounded(31));
      righe << prova::Riga("01/03/2012", "10/03/2012", QByteArray::number(g).constData(), ore.constData(),
                           "36");
    }
    // The days of the month are exactly those of the rows.
    Pro[1] = giorni;
    std::array<qint64, 47> centesimi{};
    for (const auto& [k, c] : campi) {
      // From -10000,00 to 189999,99: negative amounts have to be split without losing a cent too.
      centesimi[static_cast<std::size_t>(k)] = static_cast<qint64>(caso.bounded(20000000)) - 1000000;
      Pro[static_cast<std::size_t>(k)] = static_cast<double>(centesimi[static_cast<std::size_t>(k)]) / 100.0;
    }
    const QString r = Costruisci(righe);
    for (const auto& [k, c] : campi) {
      qint64 somma = 0;
      for (const QString& f : prova::Campi(r)) {
        if (f.mid(5, 3) != c) continue;
        QString v = f.mid(9);
        // Amounts carry two decimals, so dropping the comma gives whole cents: "33,33" becomes
        // 3333, and the sum is exact.
        v.remove(QLatin1Char(','));
        somma += v.toLongLong();
      }
      // Rounding each share by itself could miss the total by some cents; the equality holds
      // because the last row takes the remainder.
      EXPECT_EQ(somma, centesimi[static_cast<std::size_t>(k)]) << "indice " << k << " prova " << prova_n;
    }
  }
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
