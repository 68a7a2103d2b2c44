// The quadri of a month built row by row as the record loop does (E0, then E1 on the same amounts)
// and summed into the supply's totals: the totals are the month's amounts to the cent.

#include "platform/db/connessione.h"
#include "returns/dma/progressivi.h"
#include "returns/dma/quadri_e1.h"
#include "returns/dma/ripartizione.h"
#include "righe_prova.h"
#include "support/ambiente_prova.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using returns::monthly::Importi_Riga;

// Plays a month of forty employees with random amounts and service rows, splitting each amount
// over the rows with the E0 and E1 builders and summing the resulting fields into one table of
// totals. The state, the amounts and the shares already given start afresh for each employee,
// while the totals grow over all of them. The expected sums are kept apart in whole cents, so a
// single cent lost in a split or in the sum makes the test fail.
class MeseIntero : public support::TestConAmbiente {};

TEST_F(MeseIntero, ITotaliSonoGliImportiDelMese) {
  auto& c = ambiente().connessione();
  c.execute(QStringLiteral("DELETE FROM tb_per_fondo WHERE fi_fondo_id = 1"));
  c.execute(QStringLiteral("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap) VALUES (1, '777')"));
  // A fixed seed gives the same amounts and rows at each run, so a failure can be repeated.
  QRandomGenerator caso(4242);
  returns::monthly::Tabella_Totali_DM10 totali{};
  std::array<qint64, 13> attesi0{};
  std::array<qint64, 13> attesiE1{};
  const auto centesimi = [&caso] { return static_cast<qint64>(caso.bounded(500000)); };
  for (int dip = 0; dip < 40; ++dip) {
    returns::dma::Stato_Quadri stato;
    stato.Anno_Ril = stato.Anno_Sel = QStringLiteral("2012");
    stato.Mese_Ril = stato.Gen.Mese = QStringLiteral("03");
    stato.Gen.Dipendente = QStringLiteral("ZQ%1").arg(dip, 4, 10, QLatin1Char('0'));
    stato.Gen.Qualifica = QStringLiteral("K1");
    Importi_Riga Pro{};
    Importi_Riga Pru{};
    // Index of the amount and the element of column 0 its field is summed into.
    const std::pair<int, int> e0[] = {{7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 6}};
    for (const auto& [k, riga] : e0) {
      const qint64 v = centesimi();
      Pro[static_cast<std::size_t>(k)] = static_cast<double>(v) / 100.0;
      attesi0[static_cast<std::size_t>(riga)] += v;
    }
    // Several amounts share an element of column 4: indices 33, 35 and 37 all go to element 1, 34
    // and 38 to element 2.
    const std::pair<int, int> e1[] = {{32, 0}, {33, 1}, {34, 2}, {35, 1}, {37, 1}, {38, 2}};
    for (const auto& [k, riga] : e1) {
      const qint64 v = centesimi();
      Pro[static_cast<std::size_t>(k)] = static_cast<double>(v) / 100.0;
      attesiE1[static_cast<std::size_t>(riga)] += v;
    }
    Pro[0] = Pro[1] = 30;
    QStringList righe;
    const int n = 1 + static_cast<int>(caso.bounded(4));
    double tot = 0;
    for (int i = 0; i < n; ++i) {
      righe << prova::Riga("01/03/2012", "31/03/2012", QByteArray::number(1 + caso.bounded(10)).constData(),
                           QByteArray::number(caso.bounded(3) == 0 ? 0 : 12 + caso.bounded(25)).constData(),
                           "36");
      // The weight of all the rows has to be known before the first is built, since a row's share
      // is its weight over this total.
      tot += returns::dma::Peso_Riga_Servizio(righe.last()).Peso;
    }
    QString e0Testo;
    QString e1Testo;
    for (int i = 0; i < n; ++i) {
      // E0 comes before E1 on each row, with the same Pro and Pru. The shares given so far stay in
      // Pru, and the last row takes what is left of each amount.
      returns::dma::Prepara_Record_C_Quadro_E0_Sez_I_DMA(ambiente(), stato, i + 1, n, righe[i], 0, Pro, Pru,
                                                         tot, e0Testo);
      returns::dma::Prepara_Record_C_Quadro_E1_DMA(ambiente(), stato, i + 1, n, righe[i], Pro, Pru, tot,
                                                   e1Testo);
    }
    EXPECT_EQ(stato.Ok_Espero, 1);
    returns::dma::Somma_Su_Progressivi(host(), e0Testo + e1Testo, 0, totali);
  }
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(std::llround(totali[0][static_cast<std::size_t>(r)] * 100),
              attesi0[static_cast<std::size_t>(r)])
        << r;
  for (int r = 0; r <= 2; ++r)
    EXPECT_EQ(std::llround(totali[4][static_cast<std::size_t>(r)] * 100),
              attesiE1[static_cast<std::size_t>(r)])
        << r;
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
