/*
 * Checks how Conta_Scrittura turns a duration text into minutes and posts them, and how
 * Calcola_Durata and Minuti_Durata produce and read such texts. The entry's code and type choose a
 * column of the day in s.Minuti_Giorno; entries before the month, and those under the configured
 * balance and deduction codes, go to s.Progressivi_Mese instead. Service minutes are added to the
 * caller's total. The tables in s accumulate, so they must be cleared between independent cases.
 */
#include "attendance/engine/conteggio.h"

#include "prova_motore.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

class Conteggio : public Motore {
 protected:
  Conteggio() {
    codice("PNR", "P", "0", "01.00");  // not to be made up, at most an hour
    codice("PR", "P", "1", "01.00");   // to be made up
    codice("PNZ", "P", "0", "00.00");  // not to be made up, no maximum
    // These three are matched by code before the type is considered, and they are not added to the
    // code table.
    s.Cod_Saldo_Crediti = QStringLiteral("SCR");
    s.Cod_Saldo_Debiti = QStringLiteral("SDB");
    s.Cod_Crediti_Detr = QStringLiteral("DET");
  }
};

TEST_F(Conteggio, OgniTipoNellaSuaColonna) {
  // A permit goes to column 2 when it is to be made up or its code is unknown, and to column 8
  // otherwise. PR's 90 minutes stay whole in column 2 despite its one-hour maximum, and PNZ's
  // "00.00" sets no limit. Types match by case: "r" falls to column 0. Seconds are ignored, so
  // "1.30.00" is 90.
  const struct {
    const char* codice;
    const char* tipo;
    const char* durata;
    int colonna;
    int minuti;
    bool servizio;
  } casi[] = {
      {"", "", "10.05", 0, 605, true},      {"X1", "R", "00.45", 1, 45, true},
      {"X1", "U", "1.30.00", 3, 90, false}, {"X1", "T", "02.00", 4, 120, false},
      {"X1", "Z", "01.00", 5, 60, true},    {"X1", "A", "01.00", 6, 60, true},
      {"X1", "S", "01.00", 7, 60, true},    {"X1", "L", "01.00", 9, 60, true},
      {"X1", "X", "01.00", 10, 60, false},  {"PR", "P", "01.30", 2, 90, true},
      {"NOC", "P", "01.30", 2, 90, true},   {"PNZ", "P", "03.00", 8, 180, true},
      {"X1", "r", "01.00", 0, 60, true},    {"", "", "-1.30", 0, -30, true},
  };
  for (const auto& c : casi) {
    Azzera_Tabelle_Dipendente(s);
    // Starting from 10 tells adding to the total apart from replacing it.
    int totale = 10;
    Conta_Scrittura(ambiente(), s, 0, 5, QString::fromLatin1(c.codice), QString::fromLatin1(c.tipo),
                    QString::fromLatin1(c.durata), totale);
    // All twelve columns are compared, so minutes posted to a second column would show up.
    for (int col = 0; col < 12; ++col)
      EXPECT_EQ(s.Minuti_Giorno[5][col], col == c.colonna ? c.minuti : 0)
          << c.tipo << c.durata << " col " << col;
    EXPECT_EQ(totale, 10 + (c.servizio ? c.minuti : 0)) << c.tipo << c.durata;
    EXPECT_EQ(s.Progressivi_Mese, (std::array<int, 16>{})) << c.tipo;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Conteggio, IlPermessoOltreIlMassimo) {
  int totale = 0;
  Conta_Scrittura(ambiente(), s, 0, 3, QStringLiteral("PNR"), QStringLiteral("P"), QStringLiteral("01.30"),
                  totale);
  // Of the 90 minutes, the 60 allowed go to column 8 and the excess 30 to column 2, to be made up;
  // both parts are service.
  EXPECT_EQ(s.Minuti_Giorno[3][8], 60);
  EXPECT_EQ(s.Minuti_Giorno[3][2], 30);
  EXPECT_EQ(totale, 90);
  // Before the month: the maximum only, to entry 8; the excess is not counted.
  totale = 0;
  Conta_Scrittura(ambiente(), s, 1, 0, QStringLiteral("PNR"), QStringLiteral("P"), QStringLiteral("01.30"),
                  totale);
  EXPECT_EQ(s.Progressivi_Mese[8], 60);
  EXPECT_EQ(s.Progressivi_Mese[2], 0);
  EXPECT_EQ(totale, 60);
}

TEST_F(Conteggio, SaldiEDetrazioni) {
  int totale = 0;
  Conta_Scrittura(ambiente(), s, 0, 4, QStringLiteral("SCR"), QStringLiteral("U"), QStringLiteral("05.00"),
                  totale);
  Conta_Scrittura(ambiente(), s, 0, 4, QStringLiteral("SDB"), QStringLiteral("P"), QStringLiteral("02.00"),
                  totale);
  Conta_Scrittura(ambiente(), s, 0, 4, QStringLiteral("DET"), QStringLiteral("T"), QStringLiteral("03.00"),
                  totale);
  // The three entries are passed as day 4 of the month, yet they land in the month's totals, in
  // the column of their type: U in 3, P in 2, T in 4. The deduction is also kept in
  // Minuti_Detratti.
  EXPECT_EQ(s.Progressivi_Mese[3], 300);
  EXPECT_EQ(s.Progressivi_Mese[2], 120);  // a code not in the table: to be made up
  EXPECT_EQ(s.Progressivi_Mese[4], 180);
  EXPECT_EQ(s.Minuti_Detratti, 180);
  for (int col = 0; col < 12; ++col) EXPECT_EQ(s.Minuti_Giorno[4][col], 0);
}

TEST_F(Conteggio, UnCodiceConfiguratoVuotoNonCatturaNulla) {
  // An ordinary punch has an empty code too. If an empty setting matched it, these 210 minutes
  // would leave column 0 of the day.
  s.Cod_Crediti_Detr = QString();
  s.Cod_Saldo_Crediti = QStringLiteral("  ");
  int totale = 0;
  Conta_Scrittura(ambiente(), s, 0, 6, QString(), QString(), QStringLiteral("03.30"), totale);
  EXPECT_EQ(s.Minuti_Giorno[6][0], 210);
  EXPECT_EQ(totale, 210);
  EXPECT_EQ(s.Minuti_Detratti, 0);
  EXPECT_EQ(s.Progressivi_Mese[0], 0);
}

TEST_F(Conteggio, UnaDurataSenzaPuntoSiSegnala) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("Conta_Scrittura"));
  int totale = 0;
  Conta_Scrittura(ambiente(), s, 0, 6, QString(), QString(), QStringLiteral("0330"), totale);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.endsWith(QStringLiteral("0330 0")));
  // After the message nothing is posted, neither to the total nor to the day.
  EXPECT_EQ(totale, 0);
  EXPECT_EQ(s.Minuti_Giorno[6][0], 0);
}

TEST(Durata, DaUnOrarioAllAltro) {
  // Hours are rounded down and minutes stay positive, so 12.00 to 11.30 is "-1.30": -1 * 60 + 30 =
  // -30. Seconds are dropped, and 99.99 is taken as it stands: 99 * 60 + 99 = 6039, or "100.39".
  const struct {
    const char* e;
    const char* u;
    const char* durata;
    int minuti;
  } casi[] = {
      {"08.15.00", "12.05.30", "03.50", 230},   {"12.00.00", "11.30.00", "-1.30", -30},
      {"17.30.00", "08.00.00", "-10.30", -570}, {"08.00.00", "08.00.00", "00.00", 0},
      {"00.10.00", "23.50.00", "23.40", 1420},  {"00.00.00", "99.99.00", "100.39", 6039},
      {"09.00.00", "19.05.00", "10.05", 605},
  };
  for (const auto& c : casi) {
    const QString d = Calcola_Durata(QString::fromLatin1(c.e), QString::fromLatin1(c.u));
    EXPECT_EQ(d, QString::fromLatin1(c.durata)) << c.e << " " << c.u;
    // Reads back the text just built, so both functions must share the sign rule; taking "-1.30"
    // as minus an hour and a half would give -90.
    EXPECT_EQ(Minuti_Durata(d), c.minuti) << c.durata;
  }
}

}  // namespace
