// The hours total of an employee's service rows: the day ceiling, the rows emptied past it, and the
// weight of each row kept by the same rule the quadri split by.

#include "returns/dma/tot_ore.h"

#include "returns/dma/ripartizione.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using returns::dma::Calcola_Tot_Ore;

// A service row: 20 characters of dates, the days at 21-22, weekly hours at 23-27, full-time hours
// at 28-32, the rest up to 39.
QString riga(const char* giorni, const char* ore, const char* piene = "36") {
  return (QStringLiteral("01/05/201231/05/2012") + QString::fromLatin1(giorni) +
          QString::fromLatin1(ore).leftJustified(5) + QString::fromLatin1(piene).leftJustified(5))
      .leftJustified(39, QLatin1Char('0'));
}

TEST(TotOre, TettoDeiGiorni) {
  struct Caso {
    const char* nome;
    double tetto;
    std::vector<QString> righe;
    std::vector<QString> giorniDopo;  // positions 21-22 of each row after, "" when emptied
    int det;
    int gg;
    double ore;
  };
  const Caso casi[] = {
      {"three rows past 30",
       30,
       {riga("10", "36"), riga("15", "36"), riga("10", "36")},
       {"10", "15", "05"},
       3,
       35,
       1080},
      {"five rows of 10 under 22",
       22,
       {riga("10", "36"), riga("10", "36"), riga("10", "36"), riga("10", "36"), riga("10", "36")},
       {"10", "10", "02", "", ""},
       3,
       50,
       22 * 36},
      {"exactly the ceiling", 20, {riga("10", "18"), riga("10", "36")}, {"10", "10"}, 2, 20, 180 + 360},
      {"a row of no days", 30, {riga("00", "36"), riga("10", "36")}, {"", "10"}, 1, 10, 360},
      {"days without digits", 30, {riga("  ", "36"), riga("xx", "36")}, {"", ""}, 0, 0, 0},
      {"hours with a comma", 30, {riga("10", "18,50")}, {"10"}, 1, 10, 180},
      {"no weekly hours: the full time", 30, {riga("10", "", "36")}, {"10"}, 1, 10, 360},
  };
  for (const Caso& c : casi) {
    int det = 0;
    int gg = 0;
    double ore = 0;
    for (size_t i = 0; i < c.righe.size(); ++i) {
      QString serv = c.righe[i];
      Calcola_Tot_Ore(serv, det, gg, ore, c.tetto);
      if (c.giorniDopo[i].isEmpty()) {
        EXPECT_TRUE(serv.isEmpty()) << c.nome << " row " << i + 1;
      } else {
        ASSERT_EQ(serv.size(), 39) << c.nome;
        EXPECT_EQ(serv.mid(20, 2), c.giorniDopo[i]) << c.nome << " row " << i + 1;
        EXPECT_EQ(serv.left(20) + serv.mid(22), c.righe[i].left(20) + c.righe[i].mid(22)) << c.nome;
      }
    }
    EXPECT_EQ(det, c.det) << c.nome;
    EXPECT_EQ(gg, c.gg) << c.nome;
    EXPECT_DOUBLE_EQ(ore, c.ore) << c.nome;
  }
}

TEST(TotOre, IlTotaleEQuelloDellaRipartizione) {
  // The rows kept weigh what the split weighs them: the total is the sum of their weights.
  const std::vector<QString> righe = {riga("07", "18"), riga("12", "", "36"), riga("09", "24,5", "36")};
  int det = 0;
  int gg = 0;
  double ore = 0;
  double somma = 0;
  for (QString serv : righe) {
    somma += returns::dma::Peso_Riga_Servizio(serv).Peso;
    Calcola_Tot_Ore(serv, det, gg, ore, 31);
  }
  EXPECT_DOUBLE_EQ(ore, somma);
  EXPECT_EQ(det, 3);
}

}  // namespace
