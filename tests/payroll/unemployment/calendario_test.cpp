/*
 * Checks the year's calendar of two-character day marks and the passes that write on it.
 * Crea_Tot_Giorni_Mesi sets the month lengths first, Crea_Giorni_Mesi marks Sundays and holidays,
 * and Tratta_Servizi_Utili then turns the days inside a service into service marks and keeps a
 * detail text beside them. Closures are laid over service days afterwards. Months and days are
 * indexed from 1, so [4][2] is 2 April.
 */
#include "payroll/unemployment/calendario.h"
#include "payroll/unemployment/servizi.h"

#include <gtest/gtest.h>

namespace payroll::unemployment {
namespace {

TEST(CalendarioDisoccupazione, LunghezzaDiFebbraio) {
  // The four years cover the Gregorian rule: 2024 is divisible by 4, 2000 by 400, while 2100 is a
  // century year that has no 29 February.
  const std::pair<const char*, const char*> casi[] = {{"2024", "29"}, {"2023", "28"}, {"2000", "29"}, {"2100", "28"}};
  for (const auto& [anno, giorni] : casi) {
    Calendario c;
    Crea_Tot_Giorni_Mesi(c, QLatin1String(anno));
    EXPECT_EQ(c.Tot_Giorni_Mesi[2], QLatin1String(giorni)) << anno;
    EXPECT_EQ(c.Tot_Giorni_Mesi[4], "30");
    EXPECT_EQ(c.Tot_Giorni_Mesi[12], "31");
  }
}

TEST(CalendarioDisoccupazione, DomenicheEFestivi) {
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  // 15 August and 1 December 2024 (a Sunday) are holidays.
  Crea_Giorni_Mesi(c, QStringLiteral("2024"), 6, {{"15", "08"}, {"01", "12"}, {"02", "06"}});
  // The 6 passed above is the last month whose Sundays are marked, while the holiday list is not
  // bound by it.
  EXPECT_EQ(c.Giorni_Mesi[1][7], "**");   // Sunday 7 January
  EXPECT_EQ(c.Giorni_Mesi[1][8], "");
  EXPECT_EQ(c.Giorni_Mesi[6][30], "**");  // Sunday 30 June
  EXPECT_EQ(c.Giorni_Mesi[7][7], "");     // Sundays after the last month stay unmarked
  EXPECT_EQ(c.Giorni_Mesi[8][15], "**");  // holidays are marked whatever the month
  // This Sunday lies after month 6, so its mark can come only from the holiday list.
  EXPECT_EQ(c.Giorni_Mesi[12][1], "**");
  EXPECT_EQ(c.Giorni_Mesi[6][2], "**");
}

TEST(CalendarioDisoccupazione, GiorniDiChiusuraSoloSuiGiorniDiServizio) {
  // Filling the whole year with SS first makes any day the closures touch visible; the three other
  // marks are there to prove that closures leave them alone.
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  for (int m = 1; m <= 12; ++m)
    for (int g = 1; g <= c.Giorni_Mese(m); ++g) c.Giorni_Mesi[m][g] = QStringLiteral("SS");
  c.Giorni_Mesi[4][2] = QStringLiteral("ML");
  c.Giorni_Mesi[4][7] = QStringLiteral("PA");
  c.Giorni_Mesi[4][8] = QStringLiteral("**");
  std::array<QString, 9> periodi;
  // A period is start and end as dd/MM run together, ten characters without a year.
  periodi[0] = QStringLiteral("23/1206/01");  // across New Year: only 23 December
  periodi[1] = QStringLiteral("01/0409/04");
  periodi[2] = QStringLiteral("30/0602/07");
  Crea_Giorni_Chiusura(c, periodi);
  EXPECT_EQ(c.Giorni_Mesi[12][23], "--");
  EXPECT_EQ(c.Giorni_Mesi[12][24], "SS");
  EXPECT_EQ(c.Giorni_Mesi[1][6], "SS");
  EXPECT_EQ(c.Giorni_Mesi[4][1], "--");
  EXPECT_EQ(c.Giorni_Mesi[4][2], "ML");
  EXPECT_EQ(c.Giorni_Mesi[4][7], "PA");
  EXPECT_EQ(c.Giorni_Mesi[4][8], "**");
  EXPECT_EQ(c.Giorni_Mesi[4][9], "--");
  // The end day belongs to the closure, so the 9th is marked and the 10th is the first day back in
  // service.
  EXPECT_EQ(c.Giorni_Mesi[4][10], "SS");
  // A closure may cross a month end: 30/06 to 02/07 marks one day of June and two of July.
  EXPECT_EQ(c.Giorni_Mesi[6][30], "--");
  EXPECT_EQ(c.Giorni_Mesi[7][1], "--");
  EXPECT_EQ(c.Giorni_Mesi[7][2], "--");
  EXPECT_EQ(c.Giorni_Mesi[7][3], "SS");
}

// Builds a service element as the filter stores it.
QString elemento(const QString& pagante, const QString& ore, const QString& da, const QString& a,
                 const QString& qualifica = QStringLiteral("K5")) {
  // The reader cuts by position: school, qualification and category of 10 characters, payer and
  // hours of 5, two dates of 10, so 60 in all.
  return QStringLiteral("SVAA000001").leftJustified(10) + qualifica.leftJustified(10) + QStringLiteral("N01").leftJustified(10) +
         pagante.leftJustified(5) + ore.rightJustified(5) + da + a;
}

class ServiziUtili : public ::testing::Test {
 protected:
  // Each test gets a fresh calendar with all twelve months' Sundays and one holiday, 1 May, marked
  // before any service is laid on it.
  ServiziUtili() {
    Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
    Crea_Giorni_Mesi(c, QStringLiteral("2024"), 12, {{"01", "05"}});
  }
  Calendario c;
  // The working days of the week from Monday, so slot 5 is Saturday; Sunday has no slot.
  std::array<bool, 6> tutti{true, true, true, true, true, true};
};

TEST_F(ServiziUtili, GiorniDiServizioEFestivi) {
  // The last argument is the payer whose services get a detail text. The first service matches it
  // and the second, paid by 0007, marks its day but leaves the detail empty.
  Tratta_Servizi_Utili(c, {elemento("0003", "    C", "30/01/2024", "02/02/2024"), elemento("0007", "18", "01/05/2024", "01/05/2024")},
                       QStringLiteral("2024"), tutti, QStringLiteral("0003"));
  EXPECT_EQ(c.Giorni_Mesi[1][29], "");
  EXPECT_EQ(c.Giorni_Mesi[1][30], "SS");
  EXPECT_EQ(c.Giorni_Mesi[1][31], "SS");
  EXPECT_EQ(c.Giorni_Mesi[2][1], "SS");
  EXPECT_EQ(c.Giorni_Mesi[2][2], "SS");
  EXPECT_EQ(c.Giorni_Mesi[2][3], "");
  EXPECT_EQ(c.Giorni_Mesi[5][1], "PA");  // a holiday inside a service
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[1][30], "AAK5       C  100");
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[5][1], "");  // paid by the school
}

TEST_F(ServiziUtili, OreSommateECattedraSostituita) {
  Tratta_Servizi_Utili(c,
                       {elemento("0003", "12", "04/03/2024", "04/03/2024"), elemento("0003", "6", "04/03/2024", "05/03/2024"),
                        elemento("0003", "    C", "06/03/2024", "06/03/2024"),
                        elemento("0003", "9", "06/03/2024", "06/03/2024", QStringLiteral("K6"))},
                       QStringLiteral("2024"), tutti, QStringLiteral("0003"));
  // Hours of the same qualification on one day add up, 12 + 6 = 18, and the 5th keeps the 6 of the
  // one service that reaches it.
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[3][4], "AAK5      18  100");
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[3][5], "AAK5       6  100");
  // The C of the first service is not a number to add to: the later service replaces both it and
  // the qualification.
  EXPECT_EQ(c.Dettaglio_Giorni_Mesi[3][6], "AAK6       9  100");
}

TEST_F(ServiziUtili, SabatoNonLavorato) {
  std::array<bool, 6> senzaSabato = tutti;
  senzaSabato[5] = false;
  // Set before the services are laid, so that the test shows the free Saturday winning over a
  // holiday: PT, where a holiday inside a service would otherwise give PA.
  c.Giorni_Mesi[3][9] = QStringLiteral("**");  // a holiday on Saturday 9 March
  Tratta_Servizi_Utili(c, {elemento("0007", "18", "01/03/2024", "31/03/2024")}, QStringLiteral("2024"), senzaSabato,
                       QStringLiteral("0003"));
  EXPECT_EQ(c.Giorni_Mesi[3][2], "PT");
  EXPECT_EQ(c.Giorni_Mesi[3][9], "PT");
  EXPECT_EQ(c.Giorni_Mesi[3][3], "PA");  // Sundays are never part-time days
  EXPECT_EQ(c.Giorni_Mesi[3][4], "SS");
}

TEST(PeriodoDisoccupazione, FebbraioBisestile) {
  Calendario c;
  Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
  // The period runs from 1 January to the end of the given month, not over that month alone. The R
  // dates are yyyyMMdd, which sort as text, and the D dates are for reading.
  const Periodo p = Periodo_Anno(c, QStringLiteral("2024"), 2);
  EXPECT_EQ(p.Dt_In_R, "20240101");
  EXPECT_EQ(p.Dt_Fi_R, "20240229");
  EXPECT_EQ(p.Dt_In_D, "01/01/2024");
  EXPECT_EQ(p.Dt_Fi_D, "29/02/2024");
}

}  // namespace
}  // namespace payroll::unemployment
