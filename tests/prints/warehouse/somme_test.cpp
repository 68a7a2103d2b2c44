// The sums of an article's movements: its figures, the values by type of the run and the grand total.

#include "platform/errors/errore.h"
#include "prints/warehouse/movimenti_magazzino.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using prints::warehouse::Movimento_Magazzino;
using prints::warehouse::Somme_Magazzino;

// Dates are yyyymmdd text, as the cases show. The three figures are QVariant so that a case can
// pass a Null quantity, amount or VAT rate. The braces fill Movimento_Magazzino by position, so
// this order must follow the order of its members.
Movimento_Magazzino mov(const char* data, const char* tipo, const char* cs, QVariant q, QVariant imp,
                        QVariant iva) {
  return {QString::fromLatin1(data), QString::fromLatin1(tipo), QString::fromLatin1(cs), q, imp, iva};
}

// One movement with everything it must leave in the sums. From the cases, `articolo` holds in
// order the quantity of type 1 loads, the quantity loaded, the quantity unloaded, the net value
// and the value with VAT, the last two signed.
struct Caso {
  const char* cosa;
  Movimento_Magazzino m;
  const char* DtIn;
  const char* DtFi;
  bool soloCarichi;
  std::array<double, 5> articolo;
  int tipo;           // the type whose run values are checked
  double carichi[2];  // net, gross
  double scarichi[2];
};

// Each movement is summed alone, so a wrong figure points to one rule. Outgoing values are stored
// positive per type and subtracted from the article: type 10, 1 x 5 at 22%, gives 5 and 6.1 in
// Totali_Scarichi but -5 and -6.1 in the article's figures.
TEST(SommeMagazzino, UnMovimentoPerCaso) {
  const QVariant nullo;
  const Caso casi[] = {
      {"giacenza iniziale con IVA",
       mov("20240110", "1", "E", 10, 2, 22),
       "",
       "",
       false,
       {10, 10, 0, 20, 24.4},
       1,
       {20, 24.4},
       {0, 0}},
      {"acquisto IVA nulla",
       mov("20240110", "2", "E", 3, 4, nullo),
       "",
       "",
       false,
       {0, 3, 0, 12, 12},
       2,
       {12, 12},
       {0, 0}},
      {"prelevamento IVA 0",
       mov("20240110", "1", "U", 3, 4, 0),
       "",
       "",
       false,
       {0, 0, 3, -12, -12},
       1,
       {0, 0},
       {12, 12}},
      {"scarico R solo nel tipo 7",
       mov("20240110", "R", "U", 2, 5, 22),
       "",
       "",
       false,
       {0, 0, 0, 0, 0},
       7,
       {0, 0},
       {10, 12.2}},
      {"scarico 7 solo nel tipo 7",
       mov("20240110", "7", "U", 2, 5, 0),
       "",
       "",
       false,
       {0, 0, 0, 0, 0},
       7,
       {0, 0},
       {10, 10}},
      {"carico 7 come gli altri",
       mov("20240110", "7", "E", 2, 5, 0),
       "",
       "",
       false,
       {0, 2, 0, 10, 10},
       7,
       {10, 10},
       {0, 0}},
      {"scarico 0 ignorato",
       mov("20240110", "0", "U", 2, 5, 0),
       "",
       "",
       false,
       {0, 0, 0, 0, 0},
       0,
       {0, 0},
       {0, 0}},
      {"carico 0 sommato",
       mov("20240110", "0", "E", 2, 5, 0),
       "",
       "",
       false,
       {0, 2, 0, 10, 10},
       0,
       {10, 10},
       {0, 0}},
      {"scarico 10",
       mov("20240110", "10", "U", 1, 5, 22),
       "",
       "",
       false,
       {0, 0, 1, -5, -6.1},
       10,
       {0, 0},
       {5, 6.1}},
      {"solo carichi", mov("20240110", "3", "U", 1, 5, 22), "", "", true, {0, 0, 0, 0, 0}, 3, {0, 0}, {0, 0}},
      {"primo giorno del periodo",
       mov("20240301", "2", "E", 1, 1, 0),
       "20240301",
       "20240630",
       false,
       {0, 1, 0, 1, 1},
       2,
       {1, 1},
       {0, 0}},
      {"ultimo giorno del periodo",
       mov("20240630", "2", "E", 1, 1, 0),
       "20240301",
       "20240630",
       false,
       {0, 1, 0, 1, 1},
       2,
       {1, 1},
       {0, 0}},
      {"giorno prima del periodo",
       mov("20240229", "1", "E", 1, 1, 0),
       "20240301",
       "20240630",
       false,
       {0, 0, 0, 0, 0},
       1,
       {0, 0},
       {0, 0}},
      {"solo data finale",
       mov("20240101", "2", "E", 1, 1, 0),
       "",
       "20240630",
       false,
       {0, 1, 0, 1, 1},
       2,
       {1, 1},
       {0, 0}},
      {"data nulla sempre",
       mov("", "2", "E", 1, 1, 0),
       "20240301",
       "20240630",
       false,
       {0, 1, 0, 1, 1},
       2,
       {1, 1},
       {0, 0}},
  };
  for (const Caso& c : casi) {
    // A fresh accumulator for each case, because Somma adds to what is already there.
    Somme_Magazzino s;
    int errori = 0;
    // An empty date leaves that end of the period open, and both bounds belong to the period. A
    // movement without a date is summed whatever the period.
    s.Somma(c.m, QString::fromLatin1(c.DtIn), QString::fromLatin1(c.DtFi), c.soloCarichi,
            [&](const platform::Errore&) { ++errori; });
    // A Null VAT rate counts as 0 and an ignored movement is skipped in silence, so neither may
    // report an error.
    EXPECT_EQ(errori, 0) << c.cosa;
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_NEAR(s.Progressivi_Articolo[i], c.articolo[i], 1e-9) << c.cosa << " " << i;
    for (std::size_t k = 0; k < 2; ++k) {
      // The type is the row of the table and k the column, 0 net and 1 gross. Only the row named
      // by the case is read.
      EXPECT_NEAR(s.Totali_Carichi[std::size_t(c.tipo)][k], c.carichi[k], 1e-9) << c.cosa;
      EXPECT_NEAR(s.Totali_Scarichi[std::size_t(c.tipo)][k], c.scarichi[k], 1e-9) << c.cosa;
    }
  }
}

TEST(SommeMagazzino, TipoDelMovimento) {
  EXPECT_EQ(prints::warehouse::Tipo_Movimento_Magazzino(QStringLiteral("R")), 7);
  // Only the capital R is mapped to 7. Other text counts by its leading digits, so "3A" is 3, and
  // text without them is 0.
  EXPECT_EQ(prints::warehouse::Tipo_Movimento_Magazzino(QStringLiteral("r")), 0);
  EXPECT_EQ(prints::warehouse::Tipo_Movimento_Magazzino(QStringLiteral("10")), 10);
  EXPECT_EQ(prints::warehouse::Tipo_Movimento_Magazzino(QStringLiteral("3A")), 3);
  EXPECT_EQ(prints::warehouse::Tipo_Movimento_Magazzino(QString()), 0);
}

// Every type is loaded and unloaded once, so a type wrongly let into the total shifts it by 100 or
// by 10.
TEST(SommeMagazzino, TotaleGeneraleCarichi1a5MenoScarichi1a6) {
  Somme_Magazzino s;
  const auto nessuno = [](const platform::Errore&) { FAIL(); };
  for (const char* tipo : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "R"}) {
    s.Somma(mov("", tipo, "E", 1, 100, 22), "", "", false, nessuno);
    s.Somma(mov("", tipo, "U", 1, 10, 22), "", "", false, nessuno);
  }
  // Five loads of 100 less six unloads of 10 make 440 net, and 536.8 with VAT at 22%.
  EXPECT_NEAR(s.Calcola_Totale(0), 5 * 100 - 6 * 10, 1e-9);
  EXPECT_NEAR(s.Calcola_Totale(1), (5 * 100 - 6 * 10) * 1.22, 1e-9);
  // A type 7 load of 2 x 5 adds 10 to the article's value but nothing to the grand total, so the
  // two can differ.
  Somme_Magazzino soloSette;
  soloSette.Somma(mov("", "7", "E", 2, 5, 0), "", "", false, nessuno);
  EXPECT_EQ(soloSette.Calcola_Totale(0), 0);
  EXPECT_NE(soloSette.Progressivi_Articolo[3], 0);
}

TEST(SommeMagazzino, ValoriMancantiETipiFuoriTabella) {
  Somme_Magazzino s;
  std::vector<long> errori;
  const auto annota = [&](const platform::Errore& e) { errori.push_back(e.numero()); };
  // A Null amount: the quantity still counts, each value step is told.
  s.Somma(mov("", "1", "E", 4, QVariant(), 0), "", "", false, annota);
  EXPECT_EQ(s.Progressivi_Articolo[0], 4);
  EXPECT_EQ(s.Progressivi_Articolo[1], 4);
  // The four values are net and gross for the article, then net and gross for its type.
  EXPECT_EQ(errori.size(), 4u);
  // A type beyond 10: the article's figures count, the per-type steps are told.
  errori.clear();
  // The same accumulator goes on, so the loaded quantity becomes 4 + 1 = 5.
  s.Somma(mov("", "12", "E", 1, 2, 0), "", "", false, annota);
  EXPECT_EQ(s.Progressivi_Articolo[1], 5);
  // One error for the net and one for the gross, since the table of types ends at 10.
  EXPECT_EQ(errori, (std::vector<long>{9, 9}));
}

}  // namespace
