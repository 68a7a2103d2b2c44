/*
 * Checks how one month's pay is worked out from the pay tables, the employee's own pay and the
 * hours of the service. The fixture fills the tables, then each test builds a Tabelle_Paga, names
 * the employee with Dipendente and calls Calcola with a year, a month and a fixed-width service
 * text. Yearly pay is divided by twelve and scaled by hours over reference hours, while the IIS
 * and the CIA are already monthly amounts. Queued message answers cover the cases where the
 * calculation has something to tell the person.
 */
#include "payroll/tfr_details/paga_ore.h"

#include "prova_tfr.h"

namespace payroll::tfr_details {
namespace {

using prova_tfr::giorno;
namespace mb = platform::mb;

class PagaTfr : public prova_tfr::ProvaTfr {
 protected:
  PagaTfr() {
    paga(QStringLiteral("ZT1"), 18000, 600);
    paga(QStringLiteral("K4"), 24000, 480);
    // The July amount replaces the April one and is not added to it: with 18000 / 12 = 1500, June
    // gives 1510 and July 1520, not 1530.
    db().execute(QStringLiteral("INSERT INTO tb_sti_ivc VALUES ('2010', '04', 'ZT1', 10)"));
    db().execute(QStringLiteral("INSERT INTO tb_sti_ivc VALUES ('2010', '07', 'ZT1', 20)"));
    cia(QStringLiteral("ZT1"), QStringLiteral("2010"), 90);
  }
  // Builds the first forty characters of a service text: school, level, category and hours, ten
  // each. The hours are right-justified, and a value longer than ten would push the later columns
  // out of place, as nothing is cut here.
  static QString servizio(const QString& livello, const QString& ore,
                          const QString& scuola = QStringLiteral("RMIC00100A")) {
    return scuola.leftJustified(10) + livello.leftJustified(10) + QStringLiteral("N01       ") +
           ore.rightJustified(10);
  }
};

TEST(TfrOre, OreDiRiferimento) {
  EXPECT_EQ(Leggi_Ore_Rif_Qual(QStringLiteral("K4"), QStringLiteral("IC")), 24);
  EXPECT_EQ(Leggi_Ore_Rif_Qual(QStringLiteral("K4"), QStringLiteral("AA")), 25);
  for (const char* q : {"K5", "K6", "K7"}) EXPECT_EQ(Leggi_Ore_Rif_Qual(QString::fromLatin1(q), {}), 18);
  EXPECT_EQ(Leggi_Ore_Rif_Qual(QStringLiteral("D1"), {}), 36);
  // A blank level gives no value rather than zero, so callers must test for it before dividing by
  // the reference hours.
  EXPECT_FALSE(Leggi_Ore_Rif_Qual(QStringLiteral("  "), {}).has_value());
}

TEST_F(PagaTfr, IvcDaAprileELuglio2010) {
  Tabelle_Paga t(ambiente());
  t.Dipendente(prova_tfr::Dip);
  struct Caso {
    int mese;
    // The months stand on both sides of each change: 3 and 4 around April, 6 and 7 around July,
    // and 12 to show that the last amount lasts to the year's end.
    double stipendio;
  } casi[] = {{3, 1500}, {4, 1510}, {6, 1510}, {7, 1520}, {12, 1520}};
  for (const Caso& c : casi) {
    const Paga_Mese p = t.Calcola(2010, c.mese, servizio(QStringLiteral("ZT1"), QStringLiteral("36")), false);
    EXPECT_DOUBLE_EQ(p.Stipendio, c.stipendio) << c.mese;
    EXPECT_DOUBLE_EQ(p.IndInt, 600);
    EXPECT_DOUBLE_EQ(p.ImpRia, 90);
  }
}

TEST_F(PagaTfr, OreInProporzione) {
  Tabelle_Paga t(ambiente());
  t.Dipendente(prova_tfr::Dip);
  // 12 hours of 36: everything a third; 40 hours: the IIS stays whole.
  Paga_Mese p = t.Calcola(2009, 5, servizio(QStringLiteral("ZT1"), QStringLiteral("12")), false);
  EXPECT_DOUBLE_EQ(p.Stipendio, 500);
  EXPECT_DOUBLE_EQ(p.IndInt, 200);
  EXPECT_EQ(p.Ore_Rif, 36);
  p = t.Calcola(2009, 5, servizio(QStringLiteral("ZT1"), QStringLiteral("40")), false);
  EXPECT_DOUBLE_EQ(p.IndInt, 600);
  // The pay does grow past 36 hours: 1500 * 40 / 36 is about 1666.67, which has no exact binary
  // form, hence the tolerance.
  EXPECT_NEAR(p.Stipendio, 1500.0 * 40 / 36, 1e-9);
  // "K4" with 30 hours is a full chair; at an "AA" school its chair is 25 hours.
  p = t.Calcola(2009, 5, servizio(QStringLiteral("K4"), QStringLiteral("30")), false);
  EXPECT_DOUBLE_EQ(p.Ore, 24);
  EXPECT_DOUBLE_EQ(p.Stipendio, 2000);
  // "C" in place of a number stands for the full chair, so the hours become the reference hours of
  // the school's kind, here 25, and the pay stays 24000 / 12 = 2000.
  p = t.Calcola(2009, 5, servizio(QStringLiteral("K4"), QStringLiteral("C"), QStringLiteral("RMAA00100A")),
                false);
  EXPECT_DOUBLE_EQ(p.Ore, 25);
  EXPECT_EQ(p.Ore_Rif, 25);
  EXPECT_DOUBLE_EQ(p.Stipendio, 2000);
}

TEST_F(PagaTfr, StipendioPersonaleDalMeseSuccessivo) {
  // The employee's own pay is dated 15/03, so March still uses the level's 1500. From April it
  // takes over: 24000 / 12 = 2000 and 1200 / 12 = 100.
  db().execute(QStringLiteral("INSERT INTO tb_sti_ric VALUES (?, ?, 24000, 1200)"),
               {prova_tfr::Dip, giorno(QStringLiteral("15/03/2009"))});
  Tabelle_Paga t(ambiente());
  t.Dipendente(prova_tfr::Dip);
  Paga_Mese p = t.Calcola(2009, 3, servizio(QStringLiteral("ZT1"), QStringLiteral("36")), false);
  EXPECT_DOUBLE_EQ(p.Stipendio, 1500);
  p = t.Calcola(2009, 4, servizio(QStringLiteral("ZT1"), QStringLiteral("36")), false);
  EXPECT_DOUBLE_EQ(p.Stipendio, 2000);
  EXPECT_DOUBLE_EQ(p.ImpRia, 100);
}

TEST_F(PagaTfr, CiaMancanteDettaUnaVolta) {
  Tabelle_Paga t(ambiente());
  t.Dipendente(prova_tfr::Dip);
  // A single answer is queued for the twelve calls below, so the message is expected once for the
  // year and level, not once a month.
  host().answerMessage(mb::Ok,
                       QStringLiteral("Attenzione, In tabelle Compensi Accessori, per l'anno <2011>, "
                                      "qualifica <ZT1> non è presente il Compenso Individuale Accessorio"));
  {
    // The Corsa lives through the whole loop, and the braces end it before the last call, which is
    // made outside it.
    const output::Memo_Letture::Corsa corsa(ambiente());
    for (int m = 1; m <= 12; ++m)
      EXPECT_DOUBLE_EQ(t.Calcola(2011, m, servizio(QStringLiteral("ZT1"), QStringLiteral("36")), true).ImpRia,
                       0);
  }
  // Without the CIA in the details nothing is said.
  EXPECT_DOUBLE_EQ(t.Calcola(2011, 1, servizio(QStringLiteral("ZT1"), QStringLiteral("36")), false).ImpRia,
                   0);
}

TEST_F(PagaTfr, OreIlleggibiliEQualificaVuota) {
  Tabelle_Paga t(ambiente());
  t.Dipendente(prova_tfr::Dip);
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Calcola_Retrib_Lorda_Mensile_Rap_a_Ore"));
  // Hours that are neither a number nor "C" bring up the message and a pay of zero instead of
  // stopping the calculation.
  Paga_Mese p = t.Calcola(2009, 5, servizio(QStringLiteral("ZT1"), QStringLiteral("X")), false);
  EXPECT_DOUBLE_EQ(p.Stipendio, 0);
  // An empty level gives no reference hours and zero amounts, with no further answer queued.
  p = t.Calcola(2009, 5, servizio(QString(), QStringLiteral("36")), false);
  EXPECT_FALSE(p.Ore_Rif.has_value());
  EXPECT_DOUBLE_EQ(p.Stipendio, 0);
  EXPECT_DOUBLE_EQ(p.ImpRia, 0);
}

}  // namespace
}  // namespace payroll::tfr_details
