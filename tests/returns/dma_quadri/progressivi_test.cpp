// The progressive totals of a DMA supply, summed from the employees' quadri.

#include "returns/dma/progressivi.h"
#include "righe_prova.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

using prova::Campo;
using returns::monthly::Tabella_Totali_DM10;

// Feeds hand-made records to Somma_Su_Progressivi and checks which element of the table of totals
// each field reaches. A record is a run of fields whose names hold the quadro, a three-digit
// module and the field code, so "E0002033" is field 033 of module 2. The function adds to the
// caller's table: E0 goes to column 0, V1 to column 1 and E1 to columns 4 and 5. Modules are read
// from 001 upwards until one is missing, and a bad value is reported without ending the sum.
QString Record(std::initializer_list<std::pair<const char*, const char*>> campi) {
  QString r;
  for (const auto& [c, v] : campi) r += Campo(c, v);
  return r;
}

TEST(SommaSuProgressivi, CampiDelQuadroPerModulo) {
  support::ScriptedHost host;
  // Module 002 has no field 032: the sum of 032 stops there, module 003's is not counted.
  const QString r = Record({{"E0001032", "100,50"},
                            {"E0001033", "20,10"},
                            {"E0001A37", "300,00"},
                            {"E0001A38", "7,00"},
                            {"E0001039", "50,00"},
                            {"E0001040", "1,00"},
                            {"E0002033", "0,40"},
                            {"E0002A37", "1,00"},
                            {"E0003032", "999,00"},
                            {"E0003033", "1,00"}});
  Tabella_Totali_DM10 t{};
  t[0][1] = 1;  // the totals are the caller's: they grow, they are never cleared here
  returns::dma::Somma_Su_Progressivi(host, r, 0, t);
  EXPECT_DOUBLE_EQ(t[0][1], 101.5);
  // 20,10 + 0,40 + 1,00: each field is followed through the modules by itself, so 033 reaches
  // module 003 although 032 has stopped.
  EXPECT_DOUBLE_EQ(t[0][2], 21.5);
  EXPECT_DOUBLE_EQ(t[0][3], 301);
  EXPECT_DOUBLE_EQ(t[0][4], 7);
  EXPECT_DOUBLE_EQ(t[0][5], 50);
  EXPECT_DOUBLE_EQ(t[0][6], 1);
  // Without E1 fields the sum must stay in column 0.
  for (int c = 1; c < 6; ++c)
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(t[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)], 0) << c << " " << i;
  EXPECT_TRUE(host.messages().empty());
}

TEST(SommaSuProgressivi, BlocchiDelleAmministrazioniPerCodiceFondo) {
  struct Caso {
    const char* fondo;
    int riga;  // the row the E amounts go to; 0 none
  };
  // The fund code picks a pair of rows, the E amounts in the first and the F amounts in the next:
  // fund 8 fills 9 and 10. An unlisted code such as 7 adds nothing.
  const Caso casi[] = {{"1", 7}, {"8", 9}, {"9", 11}, {"7", 0}};
  for (const Caso& c : casi) {
    support::ScriptedHost host;
    // Only the first module carries the fund code, yet the amounts of both are summed: 10 + 5 = 15
    // for E and 2 + 1 = 3 for F.
    const QString r = Record({{"V1001A62", c.fondo},
                              {"V1001E62", "10,00"},
                              {"V1001F62", "2,00"},
                              {"V1002E62", "5,00"},
                              {"V1002F62", "1,00"}});
    Tabella_Totali_DM10 t{};
    // The argument 1 selects the V1 fields and column 1 of the totals; the other tests pass 0 for
    // E0.
    returns::dma::Somma_Su_Progressivi(host, r, 1, t);
    for (int i = 0; i < 13; ++i) {
      double atteso = 0;
      if (c.riga != 0 && i == c.riga) atteso = 15;
      if (c.riga != 0 && i == c.riga + 1) atteso = 3;
      EXPECT_DOUBLE_EQ(t[1][static_cast<std::size_t>(i)], atteso) << c.fondo << " riga " << i;
    }
  }
}

TEST(SommaSuProgressivi, QuadroE1NelleColonne4e5) {
  support::ScriptedHost host;
  const QString r = Record({{"E0001032", "1,00"},
                            {"E1001001", "123"},
                            {"E1001012", "1000,00"},
                            {"E1001014", "10,00"},
                            {"E1001015", "20,00"},
                            {"E1001016", "3,00"},
                            {"E1001018", "4,00"},
                            {"E1001019", "5,00"},
                            {"E1002001", "123"},
                            {"E1002012", "500,00"},
                            {"E1002014", "1,00"},
                            {"E1003014", "99,00"}});
  Tabella_Totali_DM10 t{};
  returns::dma::Somma_Su_Progressivi(host, r, 0, t);
  // Module 003 has no field 001: it is not summed.
  const std::array<double, 13> col4{1500, 18, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Column 5 keeps the same fields apart: 014 in element 2, 015 in 3, 016 in 4, 018 in 6 and 019
  // in 7. Both columns start with field 012, 1000 + 500.
  const std::array<double, 13> col5{1500, 0, 11, 20, 3, 0, 4, 5, 0, 0, 0, 0, 0};
  EXPECT_EQ(t[4], col4);
  EXPECT_EQ(t[5], col5);
}

TEST(SommaSuProgressivi, SenzaE1LeColonne4e5NonCambiano) {
  support::ScriptedHost host;
  Tabella_Totali_DM10 t{};
  t[4][1] = 3;
  // Field 001 of module 001 is missing, so the amount of module 002 is never reached and the 3
  // already there stays.
  returns::dma::Somma_Su_Progressivi(host, Record({{"E0001032", "1,00"}, {"E1002014", "5,00"}}), 0, t);
  EXPECT_EQ(t[4][1], 3);
  EXPECT_EQ(t[5][2], 0);
}

TEST(SommaSuProgressivi, UnValoreCheNonENumeroEDettoENonSommato) {
  support::ScriptedHost host;
  host.answerMessage(platform::mb::Ok, QStringLiteral("Somma_Su_Progressivi"));
  Tabella_Totali_DM10 t{};
  returns::dma::Somma_Su_Progressivi(
      host, Record({{"E0001032", "1,00"}, {"E0002032", "A,B"}, {"E0003032", "2,00"}}), 0, t);
  // 1 + 2: the bad value of module 002 is skipped, but unlike a missing field it does not end the
  // series.
  EXPECT_DOUBLE_EQ(t[0][1], 3);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0].text,
            QStringLiteral(
                "Si è verificato un errore nella Sub Somma_Su_Progressivi.L'elaboraz.ne riprende dalla riga "
                "successiva:\n\r 13-Tipo non corrispondente"));
  EXPECT_EQ(host.messages()[0].style, platform::mb::Critical);
}

}  // namespace
