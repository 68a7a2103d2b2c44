// The month's calendar: days, weekday digits and holidays, on holidays of the test's own.

#include "returns/monthly/calendario_mese.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// Each test supplies its own holidays and runs the three calendar functions on them, either
// through mese or directly when a bad input has to reach one of them alone.
class Calendario : public support::TestConAmbiente {
 protected:
  // Any row left in the table would set a "1" in the expected texts, so every test starts from
  // none.
  void SetUp() override { esegui("DELETE FROM tb_usr_holiday"); }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
  void esegui(const char* sql) { esegui(QString::fromUtf8(sql)); }
  void festivo(const QString& id, const QString& giorno, const QString& mese) {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_usr_holiday (fs_hday_id, fs_hday_giorno, fs_hday_mese) VALUES (?, ?, ?)"),
        {id, giorno, mese});
  }
  // The month as the run sees it.
  void mese(int m, int anno, int& giorni, QString& settimana, QString& festivi) {
    QList<Festivo> elenco;
    Leggi_Giorni_Festivi(ambiente(), elenco);
    // The month's length has to be known before the next call, which takes giorni as an input and
    // gives one character per day.
    Imposta_Giorni_Mese(m, QString::number(anno), giorni);
    Calcola_Giorni_Lavorativi_nel_Mese(ambiente(), m, QString::number(anno), giorni, elenco, settimana,
                                       festivi);
  }
};

TEST_F(Calendario, GiorniDelMese) {
  struct Caso {
    int mese;
    const char* anno;
    int giorni;
  };
  // The century years show the full leap rule: 1900 divides by 100 but not by 400 and has 28 days,
  // 2000 divides by 400 and has 29. June with the year "x" still gives 30, so a bad year matters
  // for February alone.
  const Caso casi[] = {{2, "2024", 29}, {2, "2023", 28}, {2, "1900", 28}, {2, "2000", 29},  {1, "2023", 31},
                       {4, "2023", 30}, {6, "x", 30},    {9, "2023", 30}, {11, "2023", 30}, {12, "2023", 31}};
  for (const Caso& c : casi) {
    int g = -1;
    Imposta_Giorni_Mese(c.mese, QString::fromLatin1(c.anno), g);
    EXPECT_EQ(g, c.giorni) << c.mese << "/" << c.anno;
  }
  // No month has 27 days, so a 27 that survives shows that a month outside 1 to 12 leaves the
  // output as it was.
  for (int fuori : {0, 13, -1}) {
    int g = 27;
    Imposta_Giorni_Mese(fuori, QStringLiteral("2024"), g);
    EXPECT_EQ(g, 27) << fuori;
  }
  int g = 27;
  // February needs the year as a number. The error comes before the output is written, so g keeps
  // its 27.
  EXPECT_THROW(Imposta_Giorni_Mese(2, QStringLiteral("20x4"), g), platform::Errore);
  EXPECT_EQ(g, 27);
}

TEST_F(Calendario, SettimaneEFestivi) {
  festivo(QStringLiteral("0001"), QStringLiteral("25"), QStringLiteral("12"));
  festivo(QStringLiteral("0002"), QStringLiteral("1"),
          QStringLiteral("5"));  // one digit: still the 1st of May
  festivo(QStringLiteral("0003"), QStringLiteral("01"), QStringLiteral("01"));
  // January 2024 begins on a Monday.
  int giorni = 0;
  QString settimana, festivi;
  mese(1, 2024, giorni, settimana, festivi);
  EXPECT_EQ(giorni, 31);
  // Digits run from 1 for Monday to 7 for Sunday, so the eighth day is a 1 again.
  EXPECT_EQ(settimana.left(8), QStringLiteral("12345671"));
  EXPECT_EQ(festivi, QStringLiteral("1") + QString(30, QLatin1Char('0')));
  // Every day against the calendar.
  for (int anno : {2023, 2024}) {
    // February has no holiday, May has the one stored with single digits and December the 25th.
    for (int m : {2, 5, 12}) {
      mese(m, anno, giorni, settimana, festivi);
      // A wrong length must stop the test here, because the loop below indexes both texts by day.
      ASSERT_EQ(settimana.size(), QDate(anno, m, 1).daysInMonth()) << m << "/" << anno;
      ASSERT_EQ(festivi.size(), settimana.size());
      for (int i = 1; i <= giorni; ++i) {
        const QDate d(anno, m, i);
        EXPECT_EQ(settimana[i - 1].digitValue(), d.dayOfWeek()) << d.toString().toStdString();
        // Holidays are stored without a year, so the same two days are expected in 2023 and in
        // 2024.
        const bool festa = (i == 25 && m == 12) || (i == 1 && m == 5);
        EXPECT_EQ(festivi[i - 1], festa ? QLatin1Char('1') : QLatin1Char('0')) << d.toString().toStdString();
      }
    }
  }
  mese(2, 2024, giorni, settimana, festivi);
  EXPECT_EQ(giorni, 29);
  mese(2, 2023, giorni, settimana, festivi);
  EXPECT_EQ(giorni, 28);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Calendario, SessantaFestiviTuttiLetti) {
  // Two a month over ten months, and more: none lost, the last ones too.
  int n = 0;
  // Days 5, 10, 15, 20 and 25 of twelve months make 60 rows, with ids "0001" to "0060".
  for (int m = 1; m <= 12; ++m)
    for (int g = 1; g <= 5; ++g)
      festivo(QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0')),
              QStringLiteral("%1").arg(g * 5, 2, 10, QLatin1Char('0')),
              QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  QList<Festivo> elenco;
  Leggi_Giorni_Festivi(ambiente(), elenco);
  ASSERT_EQ(elenco.size(), 60);
  // The last row inserted, 25 December, also closes the list.
  EXPECT_EQ(elenco.back().Id, QStringLiteral("0060"));
  int giorni = 0;
  QString settimana, festivi;
  mese(12, 2025, giorni, settimana, festivi);
  // The ones stand at positions 5, 10, 15, 20 and 25 of 31.
  EXPECT_EQ(festivi, QStringLiteral("0000100001000010000100001000000"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Calendario, NessunFestivoEAnnoSbagliato) {
  // The list starts with an entry, so that an empty table proves the reader clears it instead of
  // adding to it.
  QList<Festivo> elenco{{1, 1, QStringLiteral("x")}};
  Leggi_Giorni_Festivi(ambiente(), elenco);
  EXPECT_TRUE(elenco.isEmpty());
  // A year that is no year: told once, the texts all "0".
  host().answerMessage(mb::Ok, QStringLiteral("Calcola_Giorni_Lavorativi_nel_Mese"));
  QString settimana, festivi;
  // The length is passed directly as 31, and both texts still come back with 31 characters
  // although the year cannot be read.
  Calcola_Giorni_Lavorativi_nel_Mese(ambiente(), 3, QStringLiteral("anno"), 31, elenco, settimana, festivi);
  EXPECT_EQ(settimana, QString(31, QLatin1Char('0')));
  EXPECT_EQ(festivi, QString(31, QLatin1Char('0')));
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace
