/*
 * Checks the total lines of two sections as exact text. The fixture opens a window with a bar as
 * separator, zeroed figures and widths of 8; each test then picks columns through Campi_In_Stampa,
 * fills the figures and compares the line built.
 */
#include "payroll/liquidations/ritenute_liquidazioni.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "prova_liquidazioni.h"

namespace prova_liquidazioni {

class TotaliLiquidazioni : public ProvaLiquidazioni {
 protected:
  QVSTEXLI& finestra() {
    QVSTEXLI& f = apri(QStringLiteral("X"), {});
    f.Br = QStringLiteral("|");
    f.Stato.Azzera_Figure();
    for (auto& l : f.Arrays.Lunghezze.Lunghezze_Area_1) l = 8;
    for (auto& l : f.Arrays.Lunghezze.Lunghezze_Area_2) l = 8;
    return f;
  }
};

TEST_F(TotaliLiquidazioni, SezioneGenerale) {
  QVSTEXLI& f = finestra();
  // The codes are read two digits at a time: 00, 01, 13, 23, 21, 39. Codes 13 and 23 take the
  // figures at those same indexes; 21 was left at zero and prints 0,00, not a blank.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("000113232139");
  f.Stato.Totali_Generale[13] = 1234.5;
  f.Stato.Totali_Generale[23] = 1000;
  QString riga;
  payroll::liquidations::Totali_da_Generale(f, riga);
  // A blank Prog, "TOTALE" under the names, the amounts; code 39 has no column.
  EXPECT_EQ(riga, QStringLiteral("        |  TOTALE|1.234,50|1.000,00|    0,00|"));
  // A text too long for its column keeps its right-hand end: at width 4 TOTALE becomes TALE.
  f.Arrays.Lunghezze.Lunghezze_Area_1[1] = 4;
  riga.clear();
  payroll::liquidations::Totali_da_Generale(f, riga);
  EXPECT_TRUE(riga.startsWith(QStringLiteral("        |TALE|")));
  // Code 06 prints a whole number, 31 without decimals.
  f.Arrays.Campi_In_Stampa[0] = QStringLiteral("06");
  f.Stato.Totali_Generale[6] = 31;
  riga.clear();
  payroll::liquidations::Totali_da_Generale(f, riga);
  EXPECT_EQ(riga, QStringLiteral("      31|"));
}

// The totals keep the columns of their titles: positions 1 and 4 drop the fields they leave out,
// columns without an amount are blank.
TEST_F(TotaliLiquidazioni, SezioneRitenute) {
  QVSTEXLI& f = finestra();
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0104");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0204");
  f.Stato.Totali_Ritenute = {0, 0, 0, 0, 7.5, 0, 0, 0, 0, 0, 0, 0, 12.25};
  QString riga;
  payroll::liquidations::Totali_da_Ritenute_Liquidazioni(f, riga);
  EXPECT_EQ(riga, QStringLiteral("    7,50|   12,25|"));
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("02");
  // Four codes give two columns here: the 100 of slot 0 and a blank one.
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("000107");
  f.Stato.Totali_Ritenute = {100};
  riga.clear();
  payroll::liquidations::Totali_da_Ritenute_Liquidazioni(f, riga);
  EXPECT_EQ(riga, QStringLiteral("  100,00|        |"));
}

}  // namespace prova_liquidazioni
