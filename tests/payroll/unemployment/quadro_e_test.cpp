#include "payroll/unemployment/modello_dl86.h"
#include "payroll/unemployment/retribuzioni.h"

#include "output/formatta.h"
#include "platform/errors/errore.h"
#include "shell/numeri.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace payroll::unemployment {
namespace {

// Fixed rates: the IIS and yearly stipend of each level, the individual pay.
class Tariffe_Fisse : public Tariffe {
 public:
  double iis = 540, stipendioAnnuo = 24000, individuale = 0;
  double Leggi_IIS(const QString&, const QString&) override { return iis; }
  double Leggi_Stipendio(int, const QString&, const QString&) override { return stipendioAnnuo / 12; }
  double Leggi_Retr_Individuale(int, const QString&, const QString&) override { return individuale; }
};

TEST(RetribuzioniDisoccupazione, RipartizioneMensile) {
  Retribuzioni_Percepite r;
  r.Id_Voci_Retrib = {4, 35, 16};
  r.Importi_Voci_Retrib = {{}, {}, {}};
  r.Importi_Voci_Retrib[0][3] = 1500;
  r.Importi_Voci_Retrib[1][3] = 300;
  r.Importi_Voci_Retrib[2][3] = 99;  // family allowance: dropped
  std::array<QString, 11> codici{"0035", "0036", "0037", "0000", "0015", "0000", "0000", "0000", "0016", "0019", "0003"};
  Retribuzione_Mensile m = Calcola_Retrib_Lorda_Mensile(r, 3, codici, 20, 10);
  EXPECT_DOUBLE_EQ(m.Ret_Si_Lav, 1000);
  EXPECT_DOUBLE_EQ(m.Ret_No_Lav, 500);
  EXPECT_DOUBLE_EQ(m.Tre_Si_Lav, 200);
  EXPECT_DOUBLE_EQ(m.Tre_No_Lav, 100);
  m = Calcola_Retrib_Lorda_Mensile(r, 3, codici, 0, 0);
  EXPECT_DOUBLE_EQ(m.Ret_Si_Lav, 1500);
  EXPECT_DOUBLE_EQ(m.Ret_No_Lav, 0);
  EXPECT_DOUBLE_EQ(m.Tre_Si_Lav, 300);
}

TEST(RetribuzioniDisoccupazione, OreDiRiferimento) {
  EXPECT_EQ(Ore_Rif_Qual(QStringLiteral("K4"), QStringLiteral("AA")), 25);
  EXPECT_EQ(Ore_Rif_Qual(QStringLiteral("K4"), QStringLiteral("MM")), 24);
  EXPECT_EQ(Ore_Rif_Qual(QStringLiteral("K5"), QStringLiteral("AA")), 18);
  EXPECT_EQ(Ore_Rif_Qual(QStringLiteral("K7"), {}), 18);
  EXPECT_EQ(Ore_Rif_Qual(QStringLiteral("A1"), {}), 36);
  EXPECT_FALSE(Ore_Rif_Qual(QStringLiteral("  "), {}).has_value());
}

TEST(RetribuzioniDisoccupazione, PagaGiornaliera) {
  Tariffe_Fisse t;
  Retribuzione_Giornaliera g =
      Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MMK5       9  100"), false);
  EXPECT_NEAR(g.Stipendio, 1270.0 / 30, 1e-9);
  EXPECT_NEAR(g.Tr_Ma, 1270.0 / 30 / 12, 1e-9);
  g = Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MMK5       C  100"), false);
  EXPECT_NEAR(g.Stipendio, 2540.0 / 30, 1e-9);
  g = Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MMK5       C   50"), false);
  EXPECT_NEAR(g.Stipendio, 1270.0 / 30, 1e-9);
  // The individual pay is halved at 9 hours of 18, never raised above them.
  t.iis = 0;
  t.stipendioAnnuo = 0;
  t.individuale = 300;
  g = Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MMK5       9  100"), true);
  EXPECT_NEAR(g.Stipendio, 150.0 / 30, 1e-9);
  EXPECT_EQ(g.Tr_Ma, 0);
  g = Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MMK5      20  100"), true);
  EXPECT_NEAR(g.Stipendio, 300.0 / 30, 1e-9);
  EXPECT_THROW(Calcola_Retrib_Lorda_Giornaliera(t, QStringLiteral("2024"), 3, QStringLiteral("MM          9  100"), true),
               platform::Errore);
}

// The pay of the days of a year: each month and detail cell is computed once, and a cell that cannot
// be computed fails at every day that meets it.
TEST(RetribuzioniDisoccupazione, PagaDeiGiorniCalcolataUnaVoltaPerMeseECella) {
  struct Tariffe_Contate : Tariffe_Fisse {
    int letture = 0;
    double Leggi_IIS(const QString& q, const QString& a) override {
      ++letture;
      return Tariffe_Fisse::Leggi_IIS(q, a);
    }
  } t;
  Paga_Giornaliera_Anno paga(t, QStringLiteral("2024"), false);
  const QString cella = QStringLiteral("MMK5       9  100");
  for (int giorno = 1; giorno <= 20; ++giorno) EXPECT_NEAR(paga(3, cella).Stipendio, 1270.0 / 30, 1e-9);
  EXPECT_EQ(t.letture, 1);
  t.iis = 0;
  EXPECT_NEAR(paga(4, cella).Stipendio, 2000.0 / 30 / 2, 1e-9);
  EXPECT_NEAR(paga(3, QStringLiteral("MMK5       C  100")).Stipendio, 2000.0 / 30, 1e-9);
  EXPECT_EQ(t.letture, 3);
  const QString senzaOre = QStringLiteral("MM          9  100");
  for (int giorno = 1; giorno <= 3; ++giorno) {
    try {
      paga(3, senzaOre);
      ADD_FAILURE() << "a cell without reference hours gave a pay";
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), 11);
    }
  }
}

TEST(ModelloDL86, ImportiNelleCelle) {
  EXPECT_EQ(Importo_Modello(1234.5, 8), "1.234,50");
  EXPECT_EQ(Importo_Modello(123456.78, 8), "********");
  EXPECT_EQ(Importo_Modello(0, 9), "     0,00");
}

// A cell is the cell of the amount's text of 15 significant digits, whatever the amount: sums of
// daily pays of 16 or 17 digits, halves of a cent on either side, what fits only without the
// points, what does not fit, tiny and huge amounts (whose text has an exponent, an error).
TEST(ModelloDL86, ImportoComeDalSuoTestoDiQuindiciCifre) {
  const auto dalTesto = [](double importo, int larghezza) {
    int decimali = 0;
    return output::Formatta_Cella(QString::number(importo, 'g', 15), output::Tipi_FormattaStringa::Numero,
                                  larghezza, decimali);
  };
  std::vector<double> importi{0.0,
                              -0.0,
                              0.004,
                              0.005,
                              -0.005,
                              1.005,
                              99.995,
                              999.995,
                              9999.995,
                              99999.995,
                              -9999.995,
                              12345.678,
                              1234567.8,
                              1e-4,
                              9.9e-5,
                              1e-5,
                              1e14,
                              999999999999999.0,
                              1e15,
                              1000000000000005.0,
                              40.0 / 30 * 29,
                              1600.0 / 30 * 17 + 1260.0 / 22};
  std::mt19937_64 caso(20261229);
  std::uniform_int_distribution<int> giorni(0, 31);
  std::uniform_int_distribution<int> centesimi(-5000000, 5000000);
  for (int i = 0; i < 2000; ++i) {
    importi.push_back(centesimi(caso) / 100.0 / 30 * giorni(caso));
    importi.push_back(centesimi(caso) / 100.0);
  }
  for (const double importo : importi)
    for (const int larghezza : {4, 8, 9}) {
      std::optional<QString> atteso;
      try {
        atteso = dalTesto(importo, larghezza);
      } catch (const platform::Errore&) {
      }
      if (atteso)
        EXPECT_EQ(Importo_Modello(importo, larghezza), *atteso) << importo << " " << larghezza;
      else
        EXPECT_THROW(Importo_Modello(importo, larghezza), platform::Errore) << importo;
    }
}

class QuadroE : public ::testing::Test {
 protected:
  QuadroE() {
    Crea_Tot_Giorni_Mesi(c, QStringLiteral("2024"));
    Crea_Giorni_Mesi(c, QStringLiteral("2024"), 12, {});
  }
  Quadro_E prepara(const Retribuzioni_Percepite& r = {}) {
    return Prepara_Quadro_E(c, r, codici, t, QStringLiteral("2024"), QStringLiteral("|"), false,
                            [this](const platform::Errore&) { ++errori; });
  }
  Calendario c;
  Tariffe_Fisse t;
  std::array<QString, 11> codici{"0035", "0036", "0037", "0000", "0015", "0000", "0000", "0000", "0016", "0019", "0003"};
  int errori = 0;
};

TEST_F(QuadroE, RigheDi130Caratteri) {
  const Quadro_E e = prepara();
  ASSERT_EQ(e.righe.size(), 16);
  for (const QString& r : e.righe) EXPECT_EQ(r.size(), 130) << r.toStdString();
  EXPECT_TRUE(e.righe[0].startsWith("|MESE    |01|02|"));
  EXPECT_TRUE(e.righe[9].startsWith("|SETTEMBR|"));
  EXPECT_TRUE(e.righe[14].endsWith("|---|--------|---|---------|"));
  EXPECT_EQ(e.righe[1].mid(103, 27), "   |        |   |         |");
  EXPECT_EQ(e.righe[0].mid(103, 27), "GL |Re.Lorda|GN |R.Lorda M|");
}

TEST_F(QuadroE, TrentaGiorniAlMeseEFebbraioCompletato) {
  for (int g = 1; g <= 31; ++g) {
    if (c.Giorni_Mesi[1][g].isEmpty()) c.Giorni_Mesi[1][g] = QStringLiteral("SS");
    else c.Giorni_Mesi[1][g] = QStringLiteral("PA");
  }
  for (int g = 1; g <= 29; ++g) {
    c.Giorni_Mesi[2][g] = QStringLiteral("SS");
    c.Dettaglio_Giorni_Mesi[2][g] = QStringLiteral("MMK5      18  100");
  }
  c.Giorni_Mesi[3][4] = QStringLiteral("PT");
  c.Giorni_Mesi[3][5] = QStringLiteral("--");
  c.Giorni_Mesi[3][6] = QStringLiteral("ML");
  const Quadro_E e = prepara();
  // January: 31 days in service, only 30 counted; the Sundays in service count as non-worked days.
  EXPECT_EQ(e.righe[1].mid(103, 3), "026");
  EXPECT_EQ(e.righe[1].mid(116, 3), "004");
  EXPECT_EQ(e.righe[1].mid(10, 6), "XX|XX|");
  EXPECT_EQ(c.Giorni_Mesi[1][7], "**");
  // February counted to its last day: 29 worked and one non-worked day priced as the last.
  EXPECT_EQ(e.righe[2].mid(103, 3), "029");
  EXPECT_EQ(e.righe[2].mid(116, 3), "001");
  const double giorno = 2540.0 / 30;
  EXPECT_EQ(e.righe[2].mid(107, 8), Importo_Modello(giorno * 29, 8));
  EXPECT_EQ(e.righe[2].mid(120, 9), Importo_Modello(giorno * 30, 9));
  // March: PT shows blank, -- and ML show; all three count as non-worked days.
  EXPECT_EQ(e.righe[3].mid(10 + 3 * 3, 9), "  |--|ML|");
  EXPECT_EQ(e.righe[3].mid(103, 3), "000");
  EXPECT_EQ(e.righe[3].mid(116, 3), "003");
  EXPECT_EQ(e.giorniLavorati, 26 + 29);
  EXPECT_EQ(e.giorniNonLavorati, 4 + 1 + 3);
  // The totals add the amounts rounded to cents.
  const auto cent = [](double v) { return shell::Arrotonda_Due_Decimali(v); };
  EXPECT_EQ(e.righe[13].mid(107, 8), Importo_Modello(giorno / 12 * 29, 8));
  EXPECT_EQ(e.righe[13].mid(120, 9), Importo_Modello(giorno / 12 * 30, 9));
  EXPECT_EQ(e.righe[15].mid(107, 8), Importo_Modello(cent(giorno * 29) + cent(giorno / 12 * 29), 8));
  EXPECT_EQ(e.righe[15].mid(120, 9), Importo_Modello(cent(giorno * 30) + cent(giorno / 12 * 30), 9));
  EXPECT_EQ(e.righe[15].mid(103, 3), "055");
  EXPECT_EQ(errori, 0);
}

}  // namespace
}  // namespace payroll::unemployment
