/*
 * Checks the two steps that turn service rows into month segments, using only values in memory.
 * Aggiungi_Servizio cuts a row to the requested interval, then adds it to a list as fixed-width
 * text or joins it to the period before. Segmenti_Mesi takes such texts with the absences, cuts
 * them at month ends and around absences, and marks each piece for pay and for interruption of
 * service. The text is the contract between the steps: school, level, category and hours, first
 * day and last day, ten characters each, sixty in all.
 */
#include "payroll/tfr_details/periodi_tfr.h"

#include <QDate>

#include <gtest/gtest.h>

namespace payroll::tfr_details {
namespace {

const Intervallo_Tfr kAnno2011 =
    Intervallo_Tfr::Da(QStringLiteral("01/09/2011"), QStringLiteral("31/08/2012"));
const QStringList kScuole{QStringLiteral("RMIC00100A")};

// A null end date leaves Fine invalid, which is how a service still open is given.
Riga_Servizio servizio(const char* da, const char* a, const char* livello = "D1", double ore = 36,
                       const char* scuola = "RMIC00100A") {
  Riga_Servizio r;
  r.Inizio = QDate::fromString(QString::fromLatin1(da), QStringLiteral("dd/MM/yyyy"));
  if (a != nullptr) r.Fine = QDate::fromString(QString::fromLatin1(a), QStringLiteral("dd/MM/yyyy"));
  r.Scuola = QString::fromLatin1(scuola);
  r.Livello = QString::fromLatin1(livello);
  r.Categoria = QStringLiteral("N01");
  r.Doc_Ata = QStringLiteral("1");
  r.Ore_Cont = ore;
  r.Ore_Comp = 0;
  return r;
}

// Writes the sixty characters by hand, so that the month tests don't depend on Periodo_Servizio.
// The hours literal must keep its ten characters, or the dates would be read from the wrong
// columns.
QString periodo(const QString& da, const QString& a, const QString& livello = QStringLiteral("D1")) {
  return QStringLiteral("RMIC00100A") + livello.leftJustified(10) + QStringLiteral("N01       ") +
         QStringLiteral("        36") + da + a;
}

// An absence text has thirty characters: first day, last day and code, ten each.
QString assenza(const QString& da, const QString& a, const QString& codice = QStringLiteral("ASP")) {
  return da + a + codice.leftJustified(10);
}

TEST(TfrMesi, GiorniDeiMesiDellAnno) {
  const auto g2012 = Tot_Giorni_Mese(QStringLiteral("2012"));
  // Slot 0 is empty so that a month's number is its own index, from 1 to 12.
  EXPECT_EQ(g2012[0], QString());
  EXPECT_EQ(g2012[2], QStringLiteral("29"));
  EXPECT_EQ(g2012[4], QStringLiteral("30"));
  EXPECT_EQ(g2012[12], QStringLiteral("31"));
  EXPECT_EQ(Tot_Giorni_Mese(QStringLiteral("2011"))[2], QStringLiteral("28"));
}

TEST(TfrServizi, PeriodoConOreCattedraEOreVuote) {
  // The level has thirteen characters and is cut to ten, which keeps the columns after it in
  // place.
  Riga_Servizio r = servizio("01/09/2011", "30/06/2012", "LIVELLOLUNGO1");
  r.Ore_Cont = 12;
  r.Ore_Comp = 6;
  const QString t = Periodo_Servizio(r, QStringLiteral("01/09/2011"), QStringLiteral("30/06/2012"));
  EXPECT_EQ(t.size(), 60);
  EXPECT_EQ(t.mid(10, 10), QStringLiteral("LIVELLOLUN"));
  EXPECT_EQ(t.mid(30, 10), QStringLiteral("        18"));
  // Contract and completion hours are added, 12.5 + 6 = 18.5, and written with a decimal comma.
  r.Ore_Cont = 12.5;
  EXPECT_EQ(Periodo_Servizio(r, {}, {}).mid(30, 10), QStringLiteral("      18,5"));
  r.Doc_Ata = QStringLiteral("0");
  r.Catted = QStringLiteral("1");
  EXPECT_EQ(Periodo_Servizio(r, {}, {}).mid(30, 10), QStringLiteral("         C"));
  r.Catted = QStringLiteral("0");
  // One missing part blanks the whole hours column, though Ore_Cont still holds 12.5. A zero, as
  // in servizio(), is a value and does not do this.
  r.Ore_Comp = QVariant();
  EXPECT_EQ(Periodo_Servizio(r, {}, {}).mid(30, 10), QString(10, QLatin1Char(' ')));
}

TEST(TfrServizi, TaglioAllIntervalloEScuole) {
  // The first four rows test the interval: a start cut to 01/09, an end one day too early, a start
  // one day too late, and an open end closed at 31/08. The last two give the same service at a
  // school outside the list, kept only when No_Cnt is true.
  struct Caso {
    const char* da;
    const char* a;
    const char* scuola;
    bool No_Cnt;
    const char* atteso;  // nullptr: dropped
  } casi[] = {
      {"01/07/2011", "30/09/2011", "RMIC00100A", false, "01/09/201130/09/2011"},
      {"01/07/2011", "31/08/2011", "RMIC00100A", false, nullptr},
      {"01/09/2012", "30/09/2012", "RMIC00100A", false, nullptr},
      {"15/06/2012", nullptr, "RMIC00100A", false, "15/06/201231/08/2012"},
      {"01/10/2011", "31/10/2011", "RMEE99999Z", false, nullptr},
      {"01/10/2011", "31/10/2011", "RMEE99999Z", true, "01/10/201131/10/2011"},
  };
  for (const Caso& c : casi) {
    QStringList servizi;
    const bool tenuto =
        Aggiungi_Servizio(servizi, servizio(c.da, c.a, "D1", 36, c.scuola), kAnno2011, c.No_Cnt, kScuole);
    SCOPED_TRACE(c.da);
    // This must stop the test on a mismatch, since at(0) below needs an entry in the list.
    ASSERT_EQ(tenuto, c.atteso != nullptr);
    if (tenuto) {
      EXPECT_EQ(servizi.at(0).mid(40), QString::fromLatin1(c.atteso));
    }
  }
  QStringList servizi;
  Riga_Servizio senzaInizio = servizio("01/10/2011", "31/10/2011");
  // A row without a first day is dropped even with No_Cnt true, so that flag lifts only the school
  // check.
  senzaInizio.Inizio = QVariant();
  EXPECT_FALSE(Aggiungi_Servizio(servizi, senzaInizio, kAnno2011, true, kScuole));
}

TEST(TfrServizi, UnionePeriodiContinui) {
  QStringList servizi;
  Aggiungi_Servizio(servizi, servizio("01/09/2011", "15/09/2011"), kAnno2011, true, kScuole);
  // The 16th follows the 15th with the same level and hours, so the period is extended. The school
  // is not compared, and the joined text keeps the first one's.
  Aggiungi_Servizio(servizi, servizio("16/09/2011", "30/09/2011", "D1", 36, "RMEE99999Z"), kAnno2011, true,
                    kScuole);
  ASSERT_EQ(servizi.size(), 1);
  EXPECT_EQ(servizi.at(0).left(10), QStringLiteral("RMIC00100A"));
  EXPECT_EQ(servizi.at(0).mid(40), QStringLiteral("01/09/201130/09/2011"));
  // The day after the month's end is day 31: never joined.
  Aggiungi_Servizio(servizi, servizio("01/10/2011", "09/10/2011"), kAnno2011, true, kScuole);
  Aggiungi_Servizio(servizi, servizio("10/10/2011", "20/10/2011"), kAnno2011, true, kScuole);
  ASSERT_EQ(servizi.size(), 2);
  EXPECT_EQ(servizi.at(1).mid(40), QStringLiteral("01/10/201120/10/2011"));
  // Other hours or another level: apart.
  Aggiungi_Servizio(servizi, servizio("21/10/2011", "25/10/2011", "D1", 18), kAnno2011, true, kScuole);
  // Each row follows the one before it by a day, so only the change from 36 to 18 hours and then
  // from D1 to D2 keeps them apart, taking the list from two entries to four.
  Aggiungi_Servizio(servizi, servizio("26/10/2011", "28/10/2011", "D2", 18), kAnno2011, true, kScuole);
  EXPECT_EQ(servizi.size(), 4);
}

TEST(TfrMesi, PeriodoSuTreMesi) {
  const auto s = Segmenti_Mesi({periodo(QStringLiteral("15/01/2012"), QStringLiteral("10/03/2012"))}, {});
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].Dt_I + s[0].Dt_F, QStringLiteral("15/01/201231/01/2012"));
  // GG_M counts both end days: from the 15th to the 31st is 31 - 15 + 1 = 17.
  EXPECT_EQ(s[0].GG_M, 17);
  EXPECT_EQ(s[1].Dt_I + s[1].Dt_F, QStringLiteral("01/02/201229/02/2012"));
  EXPECT_EQ(s[1].GG_M, 29);
  EXPECT_TRUE(s[1].Azzera_Conteggiati);
  EXPECT_EQ(s[2].Dt_I + s[2].Dt_F, QStringLiteral("01/03/201210/03/2012"));
  EXPECT_EQ(s[2].GG_M, 10);
  // The first two pieces run on into the next month and carry "N". Only the last, where the
  // service really stops, carries "S".
  EXPECT_EQ(s[0].Ser_Inter + s[1].Ser_Inter + s[2].Ser_Inter, QStringLiteral("NNS"));
}

TEST(TfrMesi, InterruzioneTraPeriodi) {
  struct Caso {
    const char* secondo;
    // The first period ends on the 15th. A start on the 16th leaves no gap and gives "N", while
    // the 17th leaves one day uncovered and gives "S".
    const char* attesa;
  } casi[] = {{"16/10/2011", "N"}, {"17/10/2011", "S"}};
  for (const Caso& c : casi) {
    const auto s = Segmenti_Mesi(
        {periodo(QStringLiteral("01/10/2011"), QStringLiteral("15/10/2011")),
         periodo(QString::fromLatin1(c.secondo), QStringLiteral("31/10/2011"), QStringLiteral("D2"))},
        {});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Ser_Inter, QString::fromLatin1(c.attesa));
    EXPECT_FALSE(s[1].Azzera_Conteggiati) << "two periods of one month share the credited days";
    EXPECT_EQ(s[1].Ser_Inter, QStringLiteral("S"));
  }
}

TEST(TfrMesi, AssenzeTaglianoLaFetta) {
  struct Caso {
    const char* da;
    const char* a;
    // An absence inside the month gives three pieces. One starting on the 1st has no piece before
    // it, and one ending on the 31st has none after it, so no empty pieces appear.
    std::vector<const char*> attesi;  // first day, last day, pay, interruption
  } casi[] = {
      {"10/10/2011",
       "12/10/2011",
       {"01/10/201109/10/2011SN", "10/10/201112/10/2011NN", "13/10/201131/10/2011SS"}},
      {"01/10/2011", "05/10/2011", {"01/10/201105/10/2011NN", "06/10/201131/10/2011SS"}},
      {"20/10/2011", "31/10/2011", {"01/10/201119/10/2011SN", "20/10/201131/10/2011NS"}},
      // Ending the day before the month's last: the absence keeps its mark, one day follows.
      {"20/10/2011",
       "30/10/2011",
       {"01/10/201119/10/2011SN", "20/10/201130/10/2011NS", "31/10/201131/10/2011SS"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.da);
    const auto s = Segmenti_Mesi({periodo(QStringLiteral("01/10/2011"), QStringLiteral("31/10/2011"))},
                                 {assenza(QString::fromLatin1(c.da), QString::fromLatin1(c.a))});
    ASSERT_EQ(s.size(), c.attesi.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i].Dt_I + s[i].Dt_F + s[i].Con_Assegni + s[i].Ser_Inter, QString::fromLatin1(c.attesi[i]));
      // Each piece carries the 31 days of the whole service in the month, not its own length, so
      // adding GG_M over the pieces would count the days several times.
      EXPECT_EQ(s[i].GG_M, 31);
      // The absence code goes only with the unpaid piece, and the paid pieces around it have none.
      EXPECT_EQ(s[i].Cod_Ass, s[i].Con_Assegni == QLatin1String("N") ? QStringLiteral("ASP") : QString());
    }
  }
}

TEST(TfrMesi, AssenzaOltreLaFineDelServizioNonLasciaResti) {
  // The service stops on the 15th; the absence runs to the 20th: no backwards rest, and the
  // interruption goes to the absence.
  const auto s = Segmenti_Mesi({periodo(QStringLiteral("01/10/2011"), QStringLiteral("15/10/2011"))},
                               {assenza(QStringLiteral("10/10/2011"), QStringLiteral("20/10/2011"))});
  ASSERT_EQ(s.size(), 2u);
  // The absence piece keeps its own last day, the 20th, and is not cut back to the end of the
  // service on the 15th.
  EXPECT_EQ(s[1].Dt_I + s[1].Dt_F, QStringLiteral("10/10/201120/10/2011"));
  EXPECT_EQ(s[1].Ser_Inter, QStringLiteral("S"));
  for (const auto& x : s) EXPECT_GT(x.ggp, 0);
}

TEST(TfrMesi, AssenzaIniziataPrimaNonSiTaglia) {
  // The absence starts on the 1st, before the period's first day on the 5th. The period stays in
  // one piece and is marked as paid, though the two overlap from the 5th to the 10th.
  const auto s = Segmenti_Mesi({periodo(QStringLiteral("05/10/2011"), QStringLiteral("31/10/2011"))},
                               {assenza(QStringLiteral("01/10/2011"), QStringLiteral("10/10/2011"))});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Con_Assegni, QStringLiteral("S"));
}

}  // namespace
}  // namespace payroll::tfr_details
