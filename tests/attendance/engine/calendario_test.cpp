/*
 * Checks how the engine builds the calendar of a selected month and reads the yearly holidays into
 * it. The tests share one state object: the year and month are set in it, Crea_Tot_Giorni_Mesi
 * fills the month lengths, and Crea_Giorni_Mese then works out the period limits, weekdays and
 * holidays. The holiday list has to be read before Crea_Giorni_Mese, which marks the days from it.
 * Because the state is reused from month to month, leftovers of a longer month matter too.
 */
#include "attendance/engine/calendario.h"
#include "attendance/engine/testi.h"

#include "prova_motore.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

// The selected month is counted from zero in the state, so March, passed as 3, is stored as 2.
void mese(Stato_QVORSTFP& s, const char* anno, int mese) {
  s.Anno_Sel = QString::fromLatin1(anno);
  s.Mese_Sel = mese - 1;
  Crea_Tot_Giorni_Mesi(s);
}

// The years cover the Gregorian rule: 2000 is divisible by 400 and is a leap year, 1900 by 100
// alone and is not. Lengths are texts, indexed from 1 for January.
TEST(Calendario, LunghezzaDeiMesi) {
  const struct {
    const char* anno;
    const char* febbraio;
  } casi[] = {{"2024", "29"}, {"2023", "28"}, {"2000", "29"}, {"1900", "28"}};
  for (const auto& c : casi) {
    Stato_QVORSTFP s;
    mese(s, c.anno, 1);
    EXPECT_EQ(s.Giorni_Mesi[2], QString::fromLatin1(c.febbraio)) << c.anno;
    EXPECT_EQ(s.Giorni_Mesi[1], QStringLiteral("31"));
    EXPECT_EQ(s.Giorni_Mesi[11], QStringLiteral("30"));
    EXPECT_EQ(s.Giorni_Mesi[12], QStringLiteral("31"));
  }
  Stato_QVORSTFP s;
  s.Anno_Sel = QStringLiteral("abcd");
  // Called directly, this step throws on a bad year; Crea_Giorni_Mese reports one in a message
  // instead.
  EXPECT_THROW(Crea_Tot_Giorni_Mesi(s), platform::Errore);
}

TEST_F(Motore, LimitiDelMese) {
  mese(s, "2025", 1);
  Crea_Giorni_Mese(ambiente(), s);
  EXPECT_EQ(s.Mese, QStringLiteral("01"));
  EXPECT_EQ(s.Dt_In_R, QStringLiteral("20250101"));
  EXPECT_EQ(s.Dt_Fi_R, QStringLiteral("20250131"));
  EXPECT_EQ(s.Dt_In_D, QStringLiteral("01/01/2025"));
  EXPECT_EQ(s.Dt_Fi_D, QStringLiteral("31/01/2025"));
  // The reading of earlier entries ends on the day before the month, here in the previous year;
  // for March 2024 it is 29 February.
  EXPECT_EQ(s.Data_Fi_Lett, QStringLiteral("20241231"));

  mese(s, "2024", 3);
  Crea_Giorni_Mese(ambiente(), s);
  EXPECT_EQ(s.Data_Fi_Lett, QStringLiteral("20240229"));
  EXPECT_EQ(s.Dt_Fi_R, QStringLiteral("20240331"));
  // Day 31 must be filled here, otherwise finding it empty in September would prove nothing.
  EXPECT_NE(s.Calendario_Mese[31].giorno_settimana, 0);

  // A 30-day month after a 31-day one: day 31 cleared.
  mese(s, "2024", 9);
  Crea_Giorni_Mese(ambiente(), s);
  EXPECT_EQ(s.Calendario_Mese[31].giorno_settimana, 0);
  EXPECT_EQ(s.Calendario_Mese[31].festivo, 0);
  EXPECT_EQ(s.Calendario_Mese[1].giorno_settimana, 1);  // Sunday
  EXPECT_EQ(s.Calendario_Mese[7].giorno_settimana, 7);  // Saturday
  EXPECT_EQ(s.Calendario_Mese[2].giorno_settimana, 2);  // Monday
  EXPECT_TRUE(host().messages().empty());

  // A year that is no number is reported, naming the run's builder.
  s.Anno_Sel = QStringLiteral("20x4");
  host().answerMessage(platform::mb::Ok, QStringLiteral("Crea_Giorni_Mese"));
  Crea_Giorni_Mese(ambiente(), s);
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(Motore, IFestiviDellaTabellaEDelMese) {
  // The table's own rows would upset the exact count below: 60 July rows, ids 0010 to 0069, plus 4
  // in December make 64.
  db().execute(QStringLiteral("DELETE FROM tb_usr_holiday"));
  // More holidays than any fixed list would hold, and two on Christmas day.
  for (int i = 10; i < 70; ++i)
    db().execute(
        QStringLiteral("INSERT INTO tb_usr_holiday (fs_hday_id, fs_hday_giorno, fs_hday_mese) VALUES (?, ?, "
                       "'07')"),
        {QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
         QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))});
  db().execute(QStringLiteral(
      "INSERT INTO tb_usr_holiday (fs_hday_id, fs_hday_giorno, fs_hday_mese) VALUES "
      "('0009', '25', '12'), ('0005', '25', '12'), ('0000', '08', '12'), ('0099', '31', '12')"));
  Leggi_Giorni_Festivi(ambiente(), s);
  // Entries are day, month and id, in order of id, so the two Christmas rows come as 0005 and then
  // 0009.
  ASSERT_EQ(s.Elenco_Festivi.size(), 64);
  EXPECT_EQ(s.Elenco_Festivi.front(), QStringLiteral("08/12/0000"));
  EXPECT_EQ(s.Elenco_Festivi[1], QStringLiteral("25/12/0005"));
  EXPECT_EQ(s.Elenco_Festivi.back(), QStringLiteral("31/12/0099"));

  mese(s, "2024", 12);
  Crea_Giorni_Mese(ambiente(), s);
  EXPECT_EQ(s.Calendario_Mese[25].festivo, 5);   // the lower id wins
  EXPECT_EQ(s.Calendario_Mese[8].festivo, 0);    // id 0 is no holiday
  EXPECT_EQ(s.Calendario_Mese[31].festivo, 99);  // found past any fixed capacity
  EXPECT_EQ(s.Calendario_Mese[24].festivo, 0);
  // The year plays no part in the match: 1999 finds the same holiday.
  EXPECT_EQ(Verifica_Se_Festivo(s, QStringLiteral("25/12/1999")), 5);

  // An empty table is no error.
  db().execute(QStringLiteral("DELETE FROM tb_usr_holiday"));
  // Reading again replaces the list, so the 64 earlier entries do not survive.
  Leggi_Giorni_Festivi(ambiente(), s);
  EXPECT_TRUE(s.Elenco_Festivi.isEmpty());
  EXPECT_EQ(Verifica_Se_Festivo(s, QStringLiteral("25/12/2024")), 0);
  EXPECT_TRUE(host().messages().empty());
}

// Day numbers run from 1 for Sunday to 7 for Saturday. Outside that range the text passed in is
// left as it was, so a caller must not expect it to be cleared.
TEST(Calendario, GiorniEDate) {
  const char* nomi[] = {"DOM.", "LUN.", "MAR.", "MER.", "GIO.", "VEN.", "SAB."};
  for (int g = 1; g <= 7; ++g) {
    QString t;
    Leggi_Giorno(g, t);
    EXPECT_EQ(t, QString::fromLatin1(nomi[g - 1]));
  }
  for (int g : {0, 8}) {
    QString t = QStringLiteral("com'era");
    Leggi_Giorno(g, t);
    EXPECT_EQ(t, QStringLiteral("com'era"));
  }
  EXPECT_EQ(Data_Dritta(QStringLiteral("20240315")), QStringLiteral("15/03/2024"));
  // An empty date yields just the two separators, not an empty text.
  EXPECT_EQ(Data_Dritta(QString()), QStringLiteral("//"));
}

}  // namespace
