/*
 * Runs Valore_Campo_Ritenuta on rows built in memory, with no window or database, and compares the
 * text it returns for each field number, then checks the error raised by a Null column.
 */
#include "platform/errors/errore.h"
#include "prints/payroll/sezioni_qvststst.h"

#include <gtest/gtest.h>

namespace {

using payroll::Riga_Ritenuta;

// The base is fixed at 1000, so a rate of 8.8 gives a share of 88.00. Passing an empty QVariant as
// per_dip makes that column Null.
Riga_Ritenuta rigaRitenuta(double rit_dip, double rit_dat, double con_dip, QVariant per_dip = 9.19) {
  return {{QStringLiteral("fdc_rtir_impo"), 1000.0},      {QStringLiteral("fdc_rtir_per_dip"), per_dip},
          {QStringLiteral("fdc_rtir_per_dat"), 24.2},     {QStringLiteral("fdc_rtir_rit_dip"), rit_dip},
          {QStringLiteral("fdc_rtir_rit_dat"), rit_dat},  {QStringLiteral("fdc_rtir_con_dip"), con_dip},
          {QStringLiteral("fdc_rtir_con_dat"), -3.0},     {QStringLiteral("fs_rtir_anno_rif"), QStringLiteral("2024")}};
}

// The withholding cell both prints share: the payroll print's (typed rates, signed shares) and the
// liquidation prospect's (no typed rate, shares made positive).
TEST(CellaRitenutaCondivisa, CasiDelleDueStampe) {
  // A typed rate of 0 means none was typed, so the stored values are used; a typed 8.8 wins over
  // the stored share of 91.9. From number 15 the employee's share includes the adjustment, 40 + 5
  // = 45, and field 5 then gives 0.00. The assoluto flag makes shares positive but leaves the
  // employer's adjustment at -3.00. Amounts are written with a point, rates with a comma.
  const struct {
    const char* cosa;
    Riga_Ritenuta riga;
    int numero, campo;
    double aliquotaDip, aliquotaDat;
    bool assoluto;
    const char* atteso;
  } casi[] = {
      {"imponibile", rigaRitenuta(91.9, 242, 0), 0, 0, 0, 0, false, "1000.00"},
      {"aliquota del dipendente memorizzata", rigaRitenuta(91.9, 242, 0), 0, 1, 0, 0, false, "9,19"},
      {"aliquota digitata", rigaRitenuta(91.9, 242, 0), 0, 1, 8.8, 0, false, "8,8(*)"},
      {"quota dal tasso digitato", rigaRitenuta(91.9, 242, 0), 0, 2, 8.8, 0, false, "88.00"},
      {"quota del dipendente con segno", rigaRitenuta(-12.5, 242, 0), 0, 2, 0, 0, false, "-12.50"},
      {"quota del dipendente resa positiva", rigaRitenuta(-12.5, 242, 0), 0, 2, 0, 0, true, "12.50"},
      {"dal numero 15 con il conguaglio", rigaRitenuta(40, 0, 5), 16, 2, 0, 0, false, "45.00"},
      {"dal numero 15, positiva", rigaRitenuta(-40, 0, -5), 16, 2, 0, 0, true, "45.00"},
      {"quota dello Stato resa positiva", rigaRitenuta(0, -242, 0), 0, 4, 0, 0, true, "242.00"},
      {"quota dello Stato dal tasso", rigaRitenuta(0, 242, 0), 0, 4, 0, 24.2, false, "242.00"},
      {"conguaglio del dipendente", rigaRitenuta(0, 0, 7), 3, 5, 0, 0, false, "7.00"},
      {"conguaglio dal numero 15", rigaRitenuta(0, 0, 7), 15, 5, 0, 0, false, "0.00"},
      {"conguaglio del datore", rigaRitenuta(0, 0, 0), 3, 6, 0, 0, true, "-3.00"},
      {"anno", rigaRitenuta(0, 0, 0), 3, 7, 0, 0, false, "2024"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(
        payroll::Valore_Campo_Ritenuta(c.riga, c.numero, c.campo, c.aliquotaDip, c.aliquotaDat, c.assoluto),
        QString::fromLatin1(c.atteso))
        << c.cosa;
  // A Null column is the error of using a Null value, which the builders turn into an empty field.
  try {
    payroll::Valore_Campo_Ritenuta(rigaRitenuta(0, 0, 0, QVariant()), 0, 1);
    // Reached only when the call returns without throwing.
    ADD_FAILURE() << "nessun errore";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::UsoNonValidoNull);
  }
}

}  // namespace
