// The split of a month's amount over the service rows, the days of a month and the texts of an
// amount.

#include "returns/dma/ripartizione.h"
#include "righe_prova.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace returns::dma;

// One call per row, in order, as the builders make them; the texts written.
QStringList Ripartisci(double Pro, const std::vector<double>& ore) {
  // Pru carries the sum of the shares already given from one call to the next, so it starts at 0
  // and the calls must follow the row order.
  double Pru = 0;
  double tot = 0;
  for (double o : ore) tot += o;
  QStringList campi;
  const int n = static_cast<int>(ore.size());
  for (int i = 0; i < n; ++i) {
    // The old text shows that an omitted field is really cleared, not just left alone.
    QString campo = QStringLiteral("vecchio");
    Calcola_Campo(i + 1, n, Pro, Pru, ore[static_cast<std::size_t>(i)], tot, campo);
    campi << campo;
  }
  return campi;
}

TEST(CalcolaCampo, Casi) {
  struct Caso {
    double Pro;
    std::vector<double> ore;
    QStringList attesi;
  };
  // With 100 over three equal rows, 33.333 is rounded to 33,33 twice, Pru reaches 66.66 and the
  // last row gets 33,34, so the rounding difference ends up there. An empty text is a field left
  // out, unlike a share written as 0,00.
  const Caso casi[] = {
      {100, {1, 1, 1}, {"33,33", "33,33", "33,34"}},
      {100, {10 * 36, 20 * 36}, {"33,33", "66,67"}},
      {100, {1, 3}, {"25,00", "75,00"}},
      {0.5, {1}, {"0,50"}},
      {-12, {1, 1}, {"-6,00", "-6,00"}},
      {0, {1, 1}, {"", ""}},                 // nothing to split: the field is left out
      {100, {0, 0, 0}, {"", "", "100,00"}},  // no hours at all: the last row takes everything
      {1234567.89, {1, 2}, {"411522,63", "823045,26"}},
      {0.01, {1, 1, 1}, {"0,00", "0,00", "0,01"}},  // an earlier row's share rounds to zero
  };
  for (const Caso& c : casi) EXPECT_EQ(Ripartisci(c.Pro, c.ore), c.attesi) << c.Pro;
}

TEST(CalcolaCampo, SenzaOreLaRigaNonUltimaNonRiceveNullaEPruResta) {
  // Starting from 7 makes both rules visible: the first row leaves Pru alone, and the last takes
  // 100 - 7 = 93 although it has no hours either.
  double Pru = 7;
  QString campo = QStringLiteral("x");
  Calcola_Campo(1, 2, 100, Pru, 0, 0, campo);
  EXPECT_EQ(campo, QString());
  EXPECT_EQ(Pru, 7);
  Calcola_Campo(2, 2, 100, Pru, 0, 0, campo);
  EXPECT_EQ(campo, QStringLiteral("93,00"));
}

TEST(CalcolaCampo, LeQuoteSommanoSempreLImporto) {
  QRandomGenerator caso(20240601);
  for (int prova = 0; prova < 2000; ++prova) {
    // Amounts run from -2000,00 to 17999,99 and are drawn as whole cents, so the expected sum is
    // exact.
    const qint64 centesimi = static_cast<qint64>(caso.bounded(2000000)) - 200000;
    const int righe = 1 + static_cast<int>(caso.bounded(12));
    std::vector<double> ore;
    // About one row in four has zero hours and some have zero days, so rows without weight are
    // covered too.
    for (int i = 0; i < righe; ++i)
      ore.push_back(caso.bounded(31) * (caso.bounded(4) == 0 ? 0 : caso.bounded(40) + 0.5));
    const QStringList campi = Ripartisci(static_cast<double>(centesimi) / 100.0, ore);
    qint64 somma = 0;
    for (const QString& c : campi) {
      if (c.isEmpty()) continue;
      ASSERT_TRUE(c.contains(QRegularExpression(QStringLiteral("^-?\\d+,\\d\\d$")))) << c.toStdString();
      // Two decimals were just checked, so dropping the comma gives cents: 33,34 becomes 3334.
      // Adding integers keeps floating-point error out of the comparison.
      QString senza = c;
      senza.remove(QLatin1Char(','));
      somma += senza.toLongLong();
    }
    EXPECT_EQ(somma, centesimi) << campi.join(QLatin1Char(' ')).toStdString();
  }
}

TEST(TotGiorniMese, Casi) {
  struct Caso {
    const char* anno;
    int mese;
    int attesi;
  };
  const Caso casi[] = {
      {"2008", 2, 29}, {"2007", 2, 28},  {"2000", 2, 29}, {"1900", 2, 28},  {"2012", 1, 31},
      {"2012", 4, 30}, {"2012", 6, 30},  {"2012", 9, 30}, {"2012", 11, 30}, {"2012", 12, 31},
      {"2012", 8, 31}, {"2012", 13, -1}, {"2012", 0, -1}, {"", 2, -1},  // no month, no year: the days stay as
                                                                        // they were
  };
  for (const Caso& c : casi) {
    // -1 is no possible number of days, so it shows that the call left gg unchanged, as for months
    // 0 and 13.
    int gg = -1;
    Tot_Giorni_Mese(QString::fromLatin1(c.anno), c.mese, gg);
    EXPECT_EQ(gg, c.attesi) << c.anno << "/" << c.mese;
  }
}

TEST(TestiImporto, DueDecimaliESemplice) {
  struct Caso {
    double valore;
    const char* due;
    const char* semplice;
  };
  // 2.675 is stored in binary just below its written value, yet must give 2,68, and -0.005 gives
  // -0,01: halves go away from zero. A result that rounds to zero loses its minus sign, as -0.001
  // shows.
  const Caso casi[] = {
      {33.333, "33,33", "33,333"}, {0.5, "0,50", "0,5"},
      {-12, "-12,00", "-12"},      {1234.5, "1234,50", "1234,5"},
      {1000, "1000,00", "1000"},   {0, "0,00", "0"},
      {2.675, "2,68", "2,675"},    {-0.005, "-0,01", "-0,005"},
      {0.1 + 0.2, "0,30", "0,3"},  {1234567.891, "1234567,89", "1234567,891"},
      {-0.001, "0,00", "-0,001"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(Importo_Due_Decimali(c.valore), QString::fromLatin1(c.due)) << c.valore;
    EXPECT_EQ(Numero_Semplice(c.valore), QString::fromLatin1(c.semplice)) << c.valore;
  }
}

TEST(PesoRigaServizio, Casi) {
  struct Caso {
    QString riga;
    double giorni, ore, peso;
    int intere;
    bool part_time;
  };
  // The weight is days times weekly hours, 10 x 18 = 180. Without weekly hours the full-time hours
  // step in, 10 x 36 = 360; without full-time hours the weekly ones do, so 24 against 24 is not
  // part-time. In the hours a point is the decimal sign, while a comma ends the number.
  const Caso casi[] = {
      {prova::Riga("01/03/2012", "10/03/2012", "10", "18", "36"), 10, 18, 180, 36, true},
      {prova::Riga("01/03/2012", "31/03/2012", "31", "36", "36"), 31, 36, 1116, 36, false},
      {prova::Riga("01/03/2012", "10/03/2012", "10", "0", "36"), 10, 36, 360, 36, false},  // no weekly hours
      {prova::Riga("01/03/2012", "10/03/2012", "10", "18,50", "36"), 10, 18, 180, 36, true},  // counts 18
      {prova::Riga("01/03/2012", "10/03/2012", "10", "18.5", "36"), 10, 18.5, 185, 36, true},
      {prova::Riga("01/03/2012", "10/03/2012", "10", "18", "35.6"), 10, 18, 180, 36, true},  // rounded
      {prova::Riga("01/03/2012", "10/03/2012", "10", "24", "0"), 10, 24, 240, 24, false},    // no full time
      {prova::Riga("01/03/2012", "10/03/2012", "10", "0", "0"), 10, 0, 0, 0, false},
      {QString(), 0, 0, 0, 0, false},
  };
  for (const Caso& c : casi) {
    const Peso_Servizio p = Peso_Riga_Servizio(c.riga);
    EXPECT_EQ(p.Giorni, c.giorni) << c.riga.toStdString();
    EXPECT_EQ(p.Ore_Settimanali, c.ore) << c.riga.toStdString();
    EXPECT_EQ(p.Peso, c.peso) << c.riga.toStdString();
    EXPECT_EQ(p.Ore_Intere, c.intere) << c.riga.toStdString();
    EXPECT_EQ(p.Part_Time, c.part_time) << c.riga.toStdString();
  }
}

}  // namespace
