/*
 * Tests Totali_Categorie, which sums quantity and worth by inventory, state and category until
 * azzera clears it.
 */
#include "prints/inventory/totali.h"

#include <gtest/gtest.h>

namespace {

using prints::inventory::Totali_Categorie;

TEST(TotaliInventario, SommePerInventarioStatoECategoria) {
  Totali_Categorie t;
  // N goes to state 1 and S to state 2. The value adds quantity times amount: 2 * 10.5 + 1 * 4 =
  // 25.
  EXPECT_TRUE(t.aggiungi(QStringLiteral("01"), QStringLiteral("N"), 3, 2, 10.5));
  EXPECT_TRUE(t.aggiungi(QStringLiteral("01"), QStringLiteral("N"), 3, 1, 4));
  EXPECT_TRUE(t.aggiungi(QStringLiteral("01"), QStringLiteral("S"), 3, 5, 1));
  EXPECT_TRUE(t.aggiungi(QStringLiteral("20"), QStringLiteral("N"), 20, 1, 7));
  EXPECT_EQ(t.quantita(1, 1, 3), 3);
  EXPECT_DOUBLE_EQ(t.valore(1, 1, 3), 25);
  EXPECT_EQ(t.quantita(1, 2, 3), 5);
  EXPECT_DOUBLE_EQ(t.valore(1, 2, 3), 5);
  EXPECT_EQ(t.quantita(20, 1, 20), 1);
  EXPECT_EQ(t.quantita(2, 1, 3), 0);
  // Inventories outside 1 to 20 are left out, and said so.
  for (const char* quale : {"00", "21", "", "AB"})
    EXPECT_FALSE(t.aggiungi(QString::fromLatin1(quale), QStringLiteral("N"), 1, 1, 1)) << quale;
  // Category 21 is refused as well, while 20 was accepted above.
  EXPECT_FALSE(t.aggiungi(QStringLiteral("01"), QStringLiteral("N"), 21, 1, 1));
  t.azzera();
  EXPECT_EQ(t.quantita(1, 1, 3), 0);
  EXPECT_EQ(t.valore(1, 1, 3), 0);
}

TEST(TotaliInventario, LaQuantitaRestaIntera) {
  Totali_Categorie t;
  // The quantity reads 1 after 1.4 and 3 once 1.6 is added, while the value reaches 30.
  t.aggiungi(QStringLiteral("02"), QStringLiteral("N"), 1, 1.4, 10);
  EXPECT_EQ(t.quantita(2, 1, 1), 1);
  t.aggiungi(QStringLiteral("02"), QStringLiteral("N"), 1, 1.6, 10);
  EXPECT_EQ(t.quantita(2, 1, 1), 3);
  EXPECT_DOUBLE_EQ(t.valore(2, 1, 1), 30);
}

}  // namespace
