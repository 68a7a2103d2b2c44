#include "payroll/tfr_details/assenze_tfr.h"

#include <QDate>

#include <gtest/gtest.h>

namespace payroll::tfr_details {
namespace {

QDate giorno(const char* testo) {
  return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

Riga_Assenza riga(const char* da, const char* a, std::array<int, 3> giorni, std::array<double, 3> perc,
                  const char* totale = "ASP") {
  Riga_Assenza r;
  r.Inizio = giorno(da);
  if (a != nullptr) r.Fine = giorno(a);
  r.Tipo = QStringLiteral("ASPNR");
  r.Totale = QString::fromLatin1(totale);
  r.Giorni = giorni;
  r.Percentuali = perc;
  return r;
}

const Intervallo_Tfr k2009 = Intervallo_Tfr::Da(QStringLiteral("01/09/2009"), QStringLiteral("31/08/2010"));

TEST(TfrAssenze, TaglioPerMeseConFebbraioDelSuoAnno) {
  const auto pezzi = Taglia_Per_Mese(QStringLiteral("20/01/2012"), QStringLiteral("10/03/2012"));
  ASSERT_EQ(pezzi.size(), 3);
  EXPECT_EQ(pezzi[1].first + pezzi[1].second, QStringLiteral("01/02/201229/02/2012"));
  EXPECT_EQ(Taglia_Per_Mese(QStringLiteral("20/02/2011"), QStringLiteral("10/03/2011"))[0].second,
            QStringLiteral("28/02/2011"));
}

TEST(TfrAssenze, PezziSenzaAssegni) {
  struct Caso {
    const char* da;
    const char* a;
    std::array<int, 3> giorni;
    std::array<double, 3> perc;
    QStringList attesi;
  } casi[] = {
      {"20/12/2009",
       "10/01/2010",
       {22, 0, 0},
       {0, 0, 0},
       {QStringLiteral("20/12/200931/12/2009ASPNR     "), QStringLiteral("01/01/201010/01/2010ASPNR     ")}},
      // Only paid bands: nothing.
      {"01/10/2009", "20/10/2009", {20, 0, 0}, {100, 0, 0}, {}},
      // Band 1 paid for 10 days, band 3 unpaid: from the 11th day.
      {"01/10/2009",
       "31/10/2009",
       {10, 0, 21},
       {100, 0, 0},
       {QStringLiteral("11/10/200931/10/2009ASPNR     ")}},
      // Paid bands reaching past the end: dropped, not a backwards piece.
      {"01/10/2009", "10/10/2009", {15, 5, 0}, {100, 0, 0}, {}},
      // Before the range: from its first day; past it: to its last.
      {"20/08/2009", "05/09/2009", {17, 0, 0}, {0, 0, 0}, {QStringLiteral("01/09/200905/09/2009ASPNR     ")}},
      {"25/08/2010", "10/09/2010", {17, 0, 0}, {0, 0, 0}, {QStringLiteral("25/08/201031/08/2010ASPNR     ")}},
      {"01/09/2010", "10/09/2010", {10, 0, 0}, {0, 0, 0}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.da);
    QStringList assenze;
    Assenza_Senza_Assegni(riga(c.da, c.a, c.giorni, c.perc), k2009, assenze);
    EXPECT_EQ(assenze, c.attesi);
  }
}

TEST(TfrAssenze, MalattiaPrimiDieciGiorniPerAnnoEMese) {
  Giorni_Malattia gg;
  Assenza_Malattia(riga("27/01/2010", "20/02/2010", {25, 0, 0}, {100, 0, 0}, "ASM"), k2009, gg);
  EXPECT_EQ(gg.value(201001), 5);
  EXPECT_EQ(gg.value(201002), 5);
  // Another spell in the same month adds up; another kind of absence counts nothing.
  Assenza_Malattia(riga("25/02/2010", "26/02/2010", {2, 0, 0}, {100, 0, 0}, "ASM"), k2009, gg);
  Assenza_Malattia(riga("01/03/2010", "05/03/2010", {5, 0, 0}, {100, 0, 0}, "ASP"), k2009, gg);
  EXPECT_EQ(gg.value(201002), 7);
  EXPECT_EQ(gg.value(201003), 0);
  // The same month of two years is kept apart.
  Giorni_Malattia lungo;
  const Intervallo_Tfr dueAnni =
      Intervallo_Tfr::Da(QStringLiteral("01/01/2010"), QStringLiteral("31/12/2011"));
  Assenza_Malattia(riga("10/01/2010", "11/01/2010", {2, 0, 0}, {100, 0, 0}, "ASM"), dueAnni, lungo);
  Assenza_Malattia(riga("10/01/2011", "12/01/2011", {3, 0, 0}, {100, 0, 0}, "ASM"), dueAnni, lungo);
  EXPECT_EQ(lungo.value(201001), 2);
  EXPECT_EQ(lungo.value(201101), 3);
  // Begun before the range: counted from its first day, ten days at most.
  Giorni_Malattia prima;
  Assenza_Malattia(riga("20/08/2009", "30/09/2009", {40, 0, 0}, {100, 0, 0}, "ASM"), k2009, prima);
  EXPECT_EQ(prima.value(200909), 10);
  EXPECT_EQ(prima.value(200908), 0);
}

TEST(TfrAssenze, RigaSenzaFineEUnErrore) {
  QStringList assenze;
  EXPECT_THROW(Assenza_Senza_Assegni(riga("01/10/2009", nullptr, {5, 0, 0}, {0, 0, 0}), k2009, assenze),
               std::exception);
}

}  // namespace
}  // namespace payroll::tfr_details
