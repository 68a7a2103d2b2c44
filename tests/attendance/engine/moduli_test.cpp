/*
 * Lookups of working-hours modules are checked against rows the fixture cases write themselves:
 * the module an employee has on a date, its header flags, its week, the minutes due on one day and
 * the scheduled time a punch belongs to. Results come back through reference arguments or the
 * shared state, and several cases preload them with marker values to tell a written result from an
 * untouched one. An answer is queued on the host before a call that must report, and the recorded
 * messages are counted afterwards. The average-hours case needs no database.
 */
#include "attendance/engine/moduli.h"

#include "output/memo_letture.h"
#include "prova_motore.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;
using prova_motore::Sede;

// The result is -1 if the reader leaves its reference argument alone, so the 1 expected for an
// employee without assignments has to be written by the reader.
int moduloIl(platform::Ambiente& a, const char* dip, const char* data, int iniziale = -1) {
  int m = iniziale;
  Leggi_Modulo_Orario_Dip(a, QString::fromLatin1(dip), Sede, QString::fromLatin1(data), m);
  return m;
}

TEST_F(Motore, IlModuloInVigore) {
  assegna("900001", 2, 1, QDate(2023, 9, 1), QDate(2023, 12, 31));  // ended: still counts
  assegna("900001", 3, 1, QDate(2024, 1, 1));
  // Start and progressive equal those of module 3, so the site alone keeps 7 from competing for
  // the dates below.
  assegna("900001", 7, 1, QDate(2024, 1, 1), {}, QStringLiteral("T002"));  // another site
  EXPECT_EQ(moduloIl(ambiente(), "900001", "20231115"), 2);
  EXPECT_EQ(moduloIl(ambiente(), "900001", "20240210"), 3);
  // The start day itself already belongs to the assignment.
  EXPECT_EQ(moduloIl(ambiente(), "900001", "20240101"), 3);
  EXPECT_EQ(moduloIl(ambiente(), "900001", "20230815"), 2);  // before both: the earliest
  EXPECT_EQ(moduloIl(ambiente(), "900002", "20240210"), 1);  // no assignment at the site

  // Equal starts: the highest progressive decides.
  assegna("900003", 5, 2, QDate(2024, 1, 1));
  // The lower progressive goes in last, so taking the latest row inserted would give 4 instead of
  // 5.
  assegna("900003", 4, 1, QDate(2024, 1, 1));
  EXPECT_EQ(moduloIl(ambiente(), "900003", "20240301"), 5);

  int salta = 0;
  auto righe = Leggi_Tutti_Moduli_Orario(ambiente(), QStringLiteral("900001"), salta);
  EXPECT_EQ(salta, 0);
  // This reader takes no site, so the T002 assignment is listed too. The two rows starting on
  // 20240101 also share progressive 1, and no check here relies on their order.
  ASSERT_EQ(righe.size(), 3u);
  EXPECT_EQ(righe[0].modulo, 2);
  EXPECT_EQ(righe[0].inizio, QStringLiteral("20230901"));
  EXPECT_EQ(righe[0].fine, QStringLiteral("20231231"));
  // An assignment without an end date gives an empty text.
  EXPECT_EQ(righe[2].fine, QString());
  righe = Leggi_Tutti_Moduli_Orario(ambiente(), QStringLiteral("900003"), salta);
  ASSERT_EQ(righe.size(), 2u);
  EXPECT_EQ(righe[0].modulo, 4);  // same start: by progressive
  EXPECT_EQ(salta, 0);
  righe = Leggi_Tutti_Moduli_Orario(ambiente(), QStringLiteral("900009"), salta);
  EXPECT_TRUE(righe.empty());
  // An employee with no rows sets salta to 1 and raises no message: an empty list is a normal
  // answer.
  EXPECT_EQ(salta, 1);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Motore, LaTestataDelModulo) {
  // The text holds 36 characters of name, one flag character each at offsets 36 and 37, then the
  // tail from offset 38. The "10" here gives be = 1 and bu = 0.
  testata(1, QStringLiteral("Modulo uno").leftJustified(36) + QStringLiteral("10") +
                 QStringLiteral("1nssssss2160"));
  testata(2, QStringLiteral("Corto"));
  // A blank id is resolved to module 1 and written back, so the caller's variable changes.
  QString id = QStringLiteral("   ");
  int ok = -1, be = -1, bu = -1;
  QString descr;
  Leggi_Id_Modulo_Orario(ambiente(), s, Sede, id, ok, descr, be, bu);
  EXPECT_EQ(id, QStringLiteral("1"));
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(be, 1);
  EXPECT_EQ(bu, 0);
  EXPECT_EQ(descr.mid(38), QStringLiteral("1nssssss2160"));
  id = QStringLiteral(" 2");
  Leggi_Id_Modulo_Orario(ambiente(), s, Sede, id, ok, descr, be, bu);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(descr, QStringLiteral("Corto"));
  // Five characters do not reach offset 36, so both flags become 0, replacing the 1 the previous
  // call left in be.
  EXPECT_EQ(be, 0);
  EXPECT_EQ(bu, 0);
  EXPECT_TRUE(host().messages().empty());

  // A missing module: reported once in the run, the flags from the text the caller passed.
  descr = QStringLiteral("x").repeated(36) + QStringLiteral("01");
  // One queued answer covers three asks. The text is not rebuilt between passes, so bu = 1 on the
  // second and third also shows that a failed lookup keeps the caller's flags.
  for (int volta = 0; volta < 3; ++volta) {
    id = QStringLiteral("42");
    if (volta == 0) host().answerMessage(platform::mb::Ok);
    Leggi_Id_Modulo_Orario(ambiente(), s, Sede, id, ok, descr, be, bu);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(be, 0);
    EXPECT_EQ(bu, 1);
  }
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Il codice modulo orario <42> indicato non Esiste - Errore nella "
                           "Sub Leggi_Id_Modulo_Orario"));
  // The next run reports it again.
  s.Segnalati.clear();
  // Emptying Segnalati makes the missing code count as unreported, so the call needs an answer
  // again.
  host().answerMessage(platform::mb::Ok);
  Leggi_Id_Modulo_Orario(ambiente(), s, Sede, id, ok, descr, be, bu);
  EXPECT_EQ(host().messages().size(), 2u);
}

TEST_F(Motore, LaSettimanaEIMinutiDelGiorno) {
  giorno(1, 2, "08.00", "14.00");                    // Monday, one shift
  giorno(1, 3, "08.00", "13.00", "14.00", "17.00");  // 480: the sum
  giorno(1, 4, "08.00", "14.00", "15.00", "18.00");  // exactly 540: still the sum
  giorno(1, 1, "00.00", "00.00", "00.00", "00.00");  // Sunday, nothing
  // 420 plus 360 minutes exceed the 540 that still count as a sum, so the minutes due are those of
  // one shift, picked by the first punch.
  giorno(2, 2, "07.00", "14.00", "14.00", "20.00");  // 780: alternatives
  s.Orario_Settimana[5] = QStringLiteral("earlier");
  Leggi_Orario_Settimanale(ambiente(), s, Sede, 1);
  EXPECT_EQ(s.Orario_Settimana[2], QStringLiteral("08.00-14.00-00.00-00.00360"));
  EXPECT_EQ(s.Orario_Settimana[4], QStringLiteral("08.00-14.00-15.00-18.00540"));
  EXPECT_EQ(s.Orario_Settimana[1], QStringLiteral("00.00-00.00-00.00-00.00  0"));
  // Four times of five characters, three dashes and the minutes right-aligned in three places: 20
  // + 3 + 3.
  EXPECT_EQ(s.Orario_Settimana[2].size(), 26);
  EXPECT_EQ(s.Orario_Settimana[5], QStringLiteral("earlier"));  // no row: kept

  const struct {
    int modulo, giorno;
    const char* prima;
    int atteso;
  } casi[] = {
      {1, 2, "", 360},         {1, 3, "", 480}, {1, 4, "", 540},
      {1, 1, "", 0},           {1, 5, "", 0},   {2, 2, "13.50.00", 360},
      {2, 2, "07.05.00", 420}, {2, 2, "", 420}, {2, 2, "10.30.00", 360},
  };
  // For module 2, 13.50 is 10 minutes from the 14.00 start and gives 360; no punch at all takes
  // the first shift. 10.30 lies 210 minutes from both starts and goes to the second. Weekday 5 has
  // no row and still writes 0 over the -1, unlike the weekly read, which keeps the old line.
  for (const auto& c : casi) {
    int rif = -1;
    Leggi_Orario_Giornaliero(ambiente(), Sede, c.modulo, c.giorno, QString::fromLatin1(c.prima), rif);
    EXPECT_EQ(rif, c.atteso) << c.modulo << " " << c.giorno << " " << c.prima;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Motore, LOrarioDiRiferimentoDellaTimbratura) {
  giorno(1, 2, "08.00", "14.00", "15.00", "18.00");
  giorno(1, 3, "00.00", "14.00", "15.00", "18.00");  // first entry at midnight: the second's
  giorno(1, 4, "00.00", "14.00", "00.00", "18.00");  // both at midnight: "0"
  giorno(1, 5, "00.00", "14.00", nullptr, "18.00");  // second Null: "0"
  giorno(1, 6, nullptr, "14.00", "15.00", "18.00");  // first Null: unchanged
  const struct {
    int giorno;
    const char* e_u;
    const char* ora;
    const char* atteso;
    int salta;
  } casi[] = {
      {2, "E", "13.00.00", "08.00.00", 0}, {2, "E", "13.01.00", "15.00.00", 0},
      {2, "U", "14.10.00", "14.00.00", 0}, {2, "U", "14.11.00", "18.00.00", 0},
      {3, "E", "08.00.00", "15.00.00", 0}, {4, "E", "08.00.00", "0", 0},
      {5, "E", "08.00.00", "0", 0},        {6, "E", "08.00.00", "prima", 0},
      {7, "E", "08.00.00", "prima", 1},    {2, "X", "08.00.00", "prima", 0},
  };
  // Entries change shift between 13.00 and 13.01, exits between 14.10 and 14.11. The nearest time
  // does not decide: 13.00 is 300 minutes from 08.00 and 120 from 15.00, yet gets 08.00. salta is
  // 1 for a missing row (weekday 7), but 0 when the row exists and the text is left alone, as with
  // a Null first entry or a direction other than E and U.
  for (const auto& c : casi) {
    int salta = -1;
    QString orario = QStringLiteral("prima");
    Leggi_Id_tb_peo_orario(ambiente(), Sede, 1, c.giorno, QString::fromLatin1(c.e_u),
                           QString::fromLatin1(c.ora), salta, orario);
    EXPECT_EQ(orario, QString::fromLatin1(c.atteso)) << c.giorno << c.e_u << c.ora;
    EXPECT_EQ(salta, c.salta) << c.giorno << c.e_u << c.ora;
  }
}

// Inside a run the sheets ask for the same modules' week again and again: each asks gets the lines
// of the module's rows, the weekdays without a row left as they are, and another module its own.
// A weekday out of range is told at every ask.
TEST_F(Motore, LaSettimanaDiOgniModuloNellaCorsa) {
  giorno(1, 2, "08.00", "14.00");
  giorno(1, 3, "08.00", "13.00", "14.00", "17.00");
  giorno(2, 2, "07.00", "13.00");
  giorno(3, 2, "09.00", "12.00");
  giorno(3, 9, "09.00", "12.00");
  // The object lives until the test ends, so the second pass asks again within the same run.
  output::Memo_Letture::Corsa corsa(ambiente());
  for (int volta = 0; volta < 2; ++volta) {
    // A fresh state on each pass means the lines must be filled again and cannot be leftovers of
    // the first.
    Stato_QVORSTFP uno;
    uno.Orario_Settimana[4] = QStringLiteral("prima");
    Leggi_Orario_Settimanale(ambiente(), uno, Sede, 1);
    EXPECT_EQ(uno.Orario_Settimana[2], QStringLiteral("08.00-14.00-00.00-00.00360")) << volta;
    EXPECT_EQ(uno.Orario_Settimana[3], QStringLiteral("08.00-13.00-14.00-17.00480")) << volta;
    EXPECT_EQ(uno.Orario_Settimana[4], QStringLiteral("prima")) << volta;
    Leggi_Orario_Settimanale(ambiente(), uno, Sede, 2);
    EXPECT_EQ(uno.Orario_Settimana[2], QStringLiteral("07.00-13.00-00.00-00.00360")) << volta;
    // Module 2 has no row for weekday 3, so the line read for module 1 stays in the shared array.
    EXPECT_EQ(uno.Orario_Settimana[3], QStringLiteral("08.00-13.00-14.00-17.00480")) << volta;

    host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Orario_Settimanale"));
    Stato_QVORSTFP tre;
    Leggi_Orario_Settimanale(ambiente(), tre, Sede, 3);
    EXPECT_EQ(tre.Orario_Settimana[2], QStringLiteral("09.00-12.00-00.00-00.00180")) << volta;
    // One more message per pass: the repeated ask must report weekday 9 again even though the run
    // has already met it.
    EXPECT_EQ(host().messages().size(), size_t(volta + 1));
  }
}

TEST(OrarioMedio, IGiorniLavorativiDelModuloFlessibile) {
  const struct {
    const char* coda;
    int giorno;
    int media, minuti;
  } casi[] = {
      {"1nssssss2160", 1, 360, 0},   {"1nssssss2160", 2, 360, 360}, {"1nssssss2160", 7, 360, 360},
      {"1nsssssn2160", 1, 432, 0},   {"1nsssssn2160", 7, 432, 0},   {"1nsssssn2160", 4, 432, 432},
      {"1nssssss2150", 3, 358, 358}, {"1nsSssssabcd", 2, 0, 0},
  };
  // After the first character come seven letters, Sunday to Saturday, then the weekly minutes. Six
  // s share 2160 as 360 each, five as 432, and 2150 / 6 drops its fraction to 358. A day marked n
  // gets 0 minutes but still returns the average. Minutes that are not a number count as 0, and
  // the call still succeeds.
  for (const auto& c : casi) {
    int media = -1, minuti = -1;
    ASSERT_TRUE(Calcola_Orario_Medio_Giornaliero(c.giorno, QString::fromLatin1(c.coda), media, minuti))
        << c.coda;
    EXPECT_EQ(media, c.media) << c.coda;
    EXPECT_EQ(minuti, c.minuti) << c.coda << c.giorno;
  }
  // No working day: no average, nothing changed, no division attempted.
  int media = 7, minuti = 8;
  EXPECT_FALSE(Calcola_Orario_Medio_Giornaliero(2, QStringLiteral("1nnnnnnn2160"), media, minuti));
  EXPECT_EQ(media, 7);
  EXPECT_EQ(minuti, 8);
}

}  // namespace
