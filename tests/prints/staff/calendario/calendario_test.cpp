/*
 * These tests pin down how the staff window counts working days between two dates. Each test opens
 * the window through the shared fixture, and most then change the holiday table, reload the
 * window's holiday list and compare counts. The window counts from the list it holds in memory, so
 * a changed table has no effect until Leggi_Giorni_Festivi runs again. The remaining tests cover
 * the limits of that list, a missing table, invalid dates and the month-length table used for leap
 * years.
 */
#include "../prova_staff.h"

#include "platform/errors/errore.h"

#include <vector>

namespace prova_staff {

namespace {

namespace mb = platform::mb;

// Day and month go into the table exactly as written, with no padding, so "1" and "01" are
// different values. There is no year: a holiday recurs. The pointers are not owned.
struct Festivo {
  const char* giorno;
  const char* mese;
};

}  // namespace

// The working-day count of the staff window on holiday tables of its own: the window is opened on
// the demo database, then the holidays are replaced and read again.
class CalendarioFestivi : public ProvaStaff {
 protected:
  // Replaces the table's rows but leaves the open window's list as it was; call
  // Leggi_Giorni_Festivi afterwards to make the new rows count.
  void festivi(const std::vector<Festivo>& righe) {
    auto& c = ambiente().connessione();
    c.execute(QStringLiteral("DELETE FROM tb_usr_holiday"));
    // Ids are numbered from one and padded to four digits: 0001, 0002 and so on.
    int id = 0;
    for (const Festivo& r : righe)
      c.execute(QStringLiteral("INSERT INTO tb_usr_holiday (fs_hday_id, fs_hday_giorno, fs_hday_mese) "
                               "VALUES (?, ?, ?)"),
                {QStringLiteral("%1").arg(++id, 4, 10, QLatin1Char('0')), QString::fromLatin1(r.giorno),
                 QString::fromLatin1(r.mese)});
  }

  static int conta(QVDISTDI& f, const char* inizio, const char* fine) {
    // Starting from -1 keeps a call that sets nothing from passing as a count of zero.
    int giorni = -1;
    f.Calcola_GG_Lavorativi(QString::fromLatin1(inizio), QString::fromLatin1(fine), giorni);
    return giorni;
  }
};

TEST_F(CalendarioFestivi, GiorniLavorativiPerTabellaDeiFestivi) {
  struct Caso {
    std::vector<Festivo> festivi;
    const char* inizio;
    const char* fine;
    int giorni;
    const char* perche;
  };
  // The long case works out as 731 days less 105 Sundays, which is 626; 25 and 26 December fall on
  // weekdays in both years, so four more go.
  const Caso casi[] = {
      {{}, "06/01/2025", "12/01/2025", 6, "no holidays: Monday to Saturday count, Sunday does not"},
      {{{"01", "01"}}, "28/12/2023", "03/01/2024", 5, "New Year's Day and a Sunday left out"},
      {{{"06", "01"}}, "28/12/2023", "03/01/2024", 6, "only the Sunday left out"},
      {{{"01", "06"}}, "27/05/2024", "02/06/2024", 5, "a holiday on a Saturday is left out"},
      {{{"02", "06"}}, "02/06/2024", "02/06/2024", 0, "a holiday on a Sunday"},
      {{{"02", "06"}}, "27/05/2024", "02/06/2024", 6, "a holiday on a Sunday is left out once"},
      {{{"29", "02"}}, "26/02/2024", "03/03/2024", 5, "29 February in a leap year"},
      {{{"29", "02"}}, "27/02/2023", "05/03/2023", 6, "no 29 February in 2023"},
      {{{"1", "5"}}, "01/05/2024", "01/05/2024", 1, "a one-character day and month never match"},
      {{{"01", "05"}}, "01/05/2024", "01/05/2024", 0, "the same holiday written with two digits"},
      {{{"25", "12"}, {"26", "12"}}, "01/01/2023", "31/12/2024", 626 - 4, "two years, each day once"},
      {{}, "01/12/2024", "31/03/2025", 103, "from a leap year into a common one"},
      {{}, "01/12/2023", "31/03/2024", 104, "from a common year into a leap one"},
      {{{"29", "02"}}, "01/12/2023", "31/03/2024", 103, "29 February reached in the next year"},
      {{}, "27/02/2024", "02/03/2024", 5, "the end of February in a leap year"},
      {{}, "27/02/2023", "02/03/2023", 4, "the end of February in a common year"},
      {{}, "10/01/2025", "10/01/2025", 1, "one working day"},
      {{}, "10/01/2025", "05/01/2025", 1, "an end before the start: only the start is examined"},
      {{}, "12/01/2025", "05/01/2025", 0, "an end before a Sunday start"},
      {{}, "11/01/2025", "", 1, "no end: only the start is examined"},
  };
  // One window serves every case, so a reload has to replace the earlier list. The third case
  // shows it: 1 January counts again once the second case's holiday is gone.
  QVDISTDI& f = apri();
  for (const Caso& c : casi) {
    festivi(c.festivi);
    f.Leggi_Giorni_Festivi();
    EXPECT_EQ(conta(f, c.inizio, c.fine), c.giorni) << c.perche;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CalendarioFestivi, FestiviCaricatiUnaVoltaAllApertura) {
  // The row must be in place before the window opens, because opening is what loads it.
  festivi({{"15", "01"}});
  QVDISTDI& f = apri();
  // The stored entry carries year 0001 as a filler, yet it matches 15/01/2025 below: the
  // comparison ignores the year.
  EXPECT_EQ(f.Giorni_Festivi, QStringList{QStringLiteral("15/01/0001")});
  EXPECT_EQ(conta(f, "15/01/2025", "15/01/2025"), 0);
  // A holiday added while the window is open counts from its next opening.
  festivi({{"16", "01"}});
  // 16/01/2025 is a Thursday, and without a reload it still counts as a working day.
  EXPECT_EQ(conta(f, "16/01/2025", "16/01/2025"), 1);
}

// Only fifty holidays are kept: each row past the fiftieth is reported and left out.
TEST_F(CalendarioFestivi, OltreCinquantaFestivi) {
  QVDISTDI& f = apri();
  // The rows hold bare pointers into these byte arrays, so testi must stay alive and unchanged
  // until festivi has inserted them.
  std::vector<QByteArray> testi;
  for (int i = 0; i < 50; ++i) testi.push_back(QByteArray::number(1 + i % 25).rightJustified(2, '0'));
  std::vector<Festivo> righe;
  // Days 01 to 25 of March, then of April, give fifty distinct holidays that fill the list
  // exactly.
  for (int i = 0; i < 50; ++i) righe.push_back({testi[std::size_t(i)].constData(), i < 25 ? "03" : "04"});
  righe.push_back({"15", "01"});
  righe.push_back({"16", "01"});
  festivi(righe);
  const QString messaggio =
      QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Giorni_Festivi :");
  // One answer is queued for each of the two rows that do not fit.
  host().answerMessage(mb::Ok, messaggio);
  host().answerMessage(mb::Ok, messaggio);
  f.Leggi_Giorni_Festivi();
  ASSERT_EQ(host().messages().size(), 2U);
  EXPECT_EQ(host().messages().front().style, mb::Critical);
  EXPECT_TRUE(
      host().messages().front().text.endsWith(QStringLiteral("9-Indice non compreso nell'intervallo")))
      << host().messages().front().text.toStdString();
  EXPECT_EQ(f.Giorni_Festivi.size(), 50);
  // Both January days are weekdays and count, since their rows were left out; 3 March 2025, a
  // Monday, does not, since its row was kept.
  EXPECT_EQ(conta(f, "15/01/2025", "16/01/2025"), 2);
  EXPECT_EQ(conta(f, "03/03/2025", "03/03/2025"), 0);
}

TEST_F(CalendarioFestivi, TabellaMancanteSegnalata) {
  QVDISTDI& f = apri();
  // The table is dropped after opening, so the failure belongs to the explicit reload alone.
  ambiente().connessione().execute(QStringLiteral("DROP TABLE tb_usr_holiday"));
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Leggi_Giorni_Festivi :"));
  f.Leggi_Giorni_Festivi();
  ASSERT_EQ(host().messages().size(), 1U);
  EXPECT_TRUE(f.Giorni_Festivi.isEmpty());
  EXPECT_EQ(conta(f, "01/01/2025", "01/01/2025"), 1);
}

// A day that is not a date is not counted: the error reaches the caller, whose trap reports it.
TEST_F(CalendarioFestivi, DataNonValida) {
  QVDISTDI& f = apri();
  // Three kinds of bad day: not a number, past the end of the month, and zero.
  for (const char* inizio : {"aa/01/2025", "31/02/2025", "00/01/2025"})
    EXPECT_THROW(conta(f, inizio, "28/02/2025"), platform::Errore) << inizio;
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(CalendarioFestivi, GiorniDeiMesi) {
  QVDISTDI& f = apri();
  struct Caso {
    const char* anno;
    int febbraio;
  };
  // 1900 and 2000 test the century rule: a year divisible by 100 is a leap year only if 400
  // divides it too.
  for (const Caso& c : {Caso{"2024", 29}, Caso{"2023", 28}, Caso{"1900", 28}, Caso{"2000", 29}}) {
    f.Crea_Tot_Giorni_Mesi(QString::fromLatin1(c.anno));
    EXPECT_EQ(f.Giorni_Mesi[2], c.febbraio) << c.anno;
  }
  // Months are indexed from 1 to 12; entry 0 stays zero.
  const std::array<int, 13> mesi = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  f.Crea_Tot_Giorni_Mesi(QStringLiteral("2024"));
  EXPECT_EQ(f.Giorni_Mesi, mesi);
  // A year that is not a number: the error is reported and every other month is filled.
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Crea_Tot_Giorni_Mesi :"));
  f.Crea_Tot_Giorni_Mesi(QStringLiteral("20x4"));
  ASSERT_EQ(host().messages().size(), 1U);
  // February held 29 from the 2024 call just before, so zero shows that the old value is not
  // carried over.
  EXPECT_EQ(f.Giorni_Mesi[2], 0);
  EXPECT_EQ(f.Giorni_Mesi[12], 31);
}

}  // namespace prova_staff
