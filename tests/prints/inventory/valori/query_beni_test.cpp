/*
 * Checks the SQL text and bound values that Componi_Query_Beni builds to read the inventory items.
 * The criteria given shape the WHERE clause, the letter closes it, and the values must follow the
 * order of the question marks.
 */
#include "prints/inventory/query_beni.h"

#include <gtest/gtest.h>

namespace {

using prints::inventory::Componi_Query_Beni;

TEST(QueryBeniInventario, IlPrimoCasoCheSiApplica) {
  struct Caso {
    const char* scuola;
    const char* inventario;
    std::optional<int> ubicazione;
    long daN;
    // 0 counts as a bound not given, so 10 to 0 and 0 to 20 both drop the range from the clause.
    long adN;
    const char* where;
    QVariantList valori;
  };
  const Caso casi[] = {
      {"", "", 7, 0, 0, "fi_inv_rep_id = ? AND fs_inv_carscar = ?", {7, QStringLiteral("E")}},
      // The range needs an inventory and both bounds; with it the location is left to the filter.
      {"", "01", 7, 10, 20, "fs_inv_quale = ? AND fn_inv_num >= ? AND fn_inv_num <= ? AND fs_inv_carscar = ?",
       {QStringLiteral("01"), 10, 20, QStringLiteral("E")}},
      {"", "01", std::nullopt, 10, 0, "fs_inv_quale = ? AND fs_inv_carscar = ?", {QStringLiteral("01"), QStringLiteral("E")}},
      {"", "01", 1234, 0, 20, "fi_inv_rep_id = ? AND fs_inv_quale = ? AND fs_inv_carscar = ?",
       {1234, QStringLiteral("01"), QStringLiteral("E")}},
      {"", "", std::nullopt, 10, 20, "fs_inv_carscar = ?", {QStringLiteral("E")}},
      {"SC01", "", std::nullopt, 0, 0, "fs_inv_sc = ? AND fs_inv_carscar = ?", {QStringLiteral("SC01"), QStringLiteral("E")}},
  };
  for (const Caso& c : casi) {
    const auto q = Componi_Query_Beni(QString::fromLatin1(c.scuola), QString::fromLatin1(c.inventario), c.ubicazione,
                                      c.daN, c.adN, QStringLiteral("E"));
    EXPECT_EQ(q.sql, QStringLiteral("SELECT * FROM tb_mag_inv WHERE ") + QString::fromLatin1(c.where) +
                         QStringLiteral(" ORDER BY fn_inv_num, fs_inv_sc, fs_inv_quale"))
        << c.inventario << " " << c.daN;
    // Stops the test on different lengths, because the loop indexes c.valori up to the size of
    // q.valori.
    ASSERT_EQ(q.valori.size(), c.valori.size()) << c.where;
    // Compared as text, so 10 matches whichever integer type holds it.
    for (qsizetype i = 0; i < q.valori.size(); ++i)
      EXPECT_EQ(q.valori[i].toString(), c.valori[i].toString()) << c.where << " " << i;
  }
  // With nothing chosen, the letter is the only bound value.
  EXPECT_EQ(Componi_Query_Beni({}, {}, std::nullopt, 0, 0, QStringLiteral("U")).valori,
            QVariantList{QStringLiteral("U")});
}

}  // namespace
