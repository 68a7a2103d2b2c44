// The pay of a supply teacher's month: the periods of the month by the 30-day rule, their gross
// pay from the salary tables, the year recount of the holidays and the rows the window adds.

#include "output/list_rec.h"
#include "output/memo_letture.h"
#include "payroll/central/calcoli_stipendi_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/retribuzione_supplenti.h"
#include "payroll/central/ricalcolo_ferie_cu.h"
#include "payroll/central/servizi_mese_cu.h"
#include "prova_cedolino.h"
#include "support/mutazioni.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace {

using namespace payroll::cedolino_unico;
namespace mb = platform::mb;

// Shared ground for the database tests: SetUp seeds one known salary level, "K5", and the helpers
// insert whatever a test adds. The tests then change c_, the context handed to the calculation,
// and compare its results with sums done by hand. GoogleTest builds a new object for each test, so
// a change to c_ ends with its test, while rows in the database last until something deletes them.
class StipendiSupplenti : public prova_cedolino::ProvaCedolino {
 protected:
  // The base SetUp runs first, because everything after it works through db(). The four salary and
  // allowance tables are emptied whole, so that no other row can enter a sum. Of appointments,
  // absences and family declarations just the teachers whose code begins with S are removed.
  void SetUp() override {
    ProvaCedolino::SetUp();
    for (const char* t : {"tb_sti_stip", "tb_sti_iis", "tb_sti_ivc", "tb_sti_anf"})
      db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    db().execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_dip_id LIKE 'S%'"));
    db().execute(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id LIKE 'S%'"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_fam WHERE fs_fam_dip_id LIKE 'S%'"));
    // K5: 24000 a year (2000 a month) from 2010, 25200 (2100) from 2011; IIS 540 from 2010.
    stipendio(QStringLiteral("K5"), QDate(2010, 1, 1), 24000);
    // The table holds yearly amounts and the pay is a twelfth: 24000 / 12 = 2000 in 2010, 25200 /
    // 12 = 2100 from 2011. The IIS below is already monthly and is not divided.
    stipendio(QStringLiteral("K5"), QDate(2011, 1, 1), 25200);
    iis(QStringLiteral("K5"), QStringLiteral("2010"), 540);
    c_.anno_lista = QStringLiteral("2011");
    c_.mese_lista = QStringLiteral("3");
    // The array is indexed by the day itself, 1 to 31, so the loop starts from 1. Full pay on
    // every day is the starting point from which a test lowers single days.
    for (int d = 1; d <= 31; ++d) c_.Perc_Retr_Giorno[static_cast<size_t>(d)] = 100;
  }

  // Adds a yearly salary valid from a date until a later row of the same level replaces it. The
  // arguments are bound with the position before the amount, the reverse of the parameter order
  // here.
  void stipendio(const QString& livello, const QDate& dal, double annuo, int posizione = 1) {
    db().execute(QStringLiteral("INSERT INTO tb_sti_stip (fs_stip_liv_id, fd_stip_dec, fi_stip_pos, fdc_stip_imp) "
                                "VALUES (?, ?, ?, ?)"),
                 {livello, dal, posizione, annuo});
  }
  // The amount is monthly and the validity a year, not a date. The static counter keeps growing
  // across the tests of one process, so the ids from 1001 on never repeat, even within a test that
  // deletes the rows and enters others.
  void iis(const QString& livello, const QString& anno, double mensile) {
    static int id = 0;
    db().execute(QStringLiteral("INSERT INTO tb_sti_iis (fi_iis_id, fs_iis_liv_id, fs_iis_anno, fdc_iis_att) VALUES "
                                "(?, ?, ?, ?)"),
                 {++id + 1000, livello, anno, mensile});
  }
  // Inserts an appointment. A null end leaves it open; the payer is " " unless given, and the
  // tests expect such a row to be paid by the school, one with "MEF" or a null payer not.
  void nomina(const QString& dip, const QString& prog, const QDate& dal, const QVariant& al, const QString& livello,
              const QVariant& pagatore = QStringLiteral(" "), const QString& ore = QStringLiteral("18"),
              const QString& cattedra = QStringLiteral("1"), const QString& ordine = QStringLiteral("MM")) {
    // The start is bound twice, as start and as economic start. The contract number is "P" plus
    // the progressive and its date three days before the start: an appointment from 01/10/2011
    // carries 28/09/2011, which the period rows later show.
    db().execute(QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                                "fd_scol_dec_eco, fs_scol_cat, fs_scol_pag, fs_scol_ord_sc, fs_scol_liv, "
                                "fn_scol_ore_cont, fs_scol_catted, fs_scol_prot_cont, fd_scol_dt_prov) VALUES "
                                "(?, ?, ?, ?, ?, 'N01', ?, ?, ?, ?, ?, ?, ?)"),
                 {dip, prog, dal, al, dal, pagatore, ordine, livello, ore.toDouble(), cattedra,
                  QStringLiteral("P") + prog, dal.addDays(-3)});
  }
  // The bands are pairs of length in days and percentage of pay, at most three: {9, 100, 30, 50}
  // means nine days at 100, then thirty at 50. The list is filled with nulls up to six values
  // because the statement has ten placeholders, four of them taken by the other fields; a longer
  // list would not match them.
  void assenza(const QString& dip, const QDate& dal, const QDate& al, const QString& totale, QVariantList bande) {
    while (bande.size() < 6) bande << QVariant();
    db().execute(QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                                "fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, fn_assdip_perc2, "
                                "fi_assdip_gg3, fn_assdip_perc3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QVariantList{dip, dal, al, totale} + bande);
  }

  // A period of teacher S001 with a full chair of 18 hours. The day correction is not worked out
  // here: the caller must give the one that suits the dates, 1 for a whole month of 31 days, -2
  // for a February of 28, otherwise the paid days come out wrong.
  Periodo_Servizio periodo(const QString& inizio, const QString& fine, int correzione = 0,
                           const QString& qualifica = QStringLiteral("K5")) {
    Periodo_Servizio p;
    p.dipendente = QStringLiteral("S001");
    p.inizio = inizio;
    p.fine = fine;
    p.correzione_giorni = correzione;
    p.qualifica = qualifica;
    p.ordine_scuola = QStringLiteral("MM");
    p.ore_contratto = QStringLiteral("18");
    p.cattedra = QStringLiteral("1");
    return p;
  }

  Contesto_Stipendi c_{ambiente()};
};

// ---- The 30-day rule ----------------------------------------------------------------------------

TEST(Regola30Giorni, PeriodiDelMese) {
  // The three lists go together by index: the correction and the clipped dates at i belong to the
  // period at i. The correction is taken away from the calendar days to reach the paid ones: 31 -
  // 1 = 30, 28 - (-2) = 30, 29 - (-1) = 30.
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> periodi;  // decorrenza, termine (yyyymmdd, "" aperto)
    const char* anno;
    const char* mese;
    std::vector<int> correzioni;
    std::vector<std::pair<const char*, const char*>> tagliati;
  };
  // The correction belongs to a month wholly covered. From 10 to 28 February stays at 0 although
  // it reaches the month's end, and with January split in two the day is taken off once, on the
  // period that completes the month.
  const Caso casi[] = {
      {"a cavallo di due mesi", {{"20110915", "20111020"}}, "2011", "10", {0}, {{"20111001", "20111020"}}},
      {"due periodi in un mese di 31", {{"20110101", "20110115"}, {"20110116", "20110131"}}, "2011", "1", {0, 1},
       {{"20110101", "20110115"}, {"20110116", "20110131"}}},
      {"febbraio intero 2011", {{"20110201", "20110228"}}, "2011", "2", {-2}, {{"20110201", "20110228"}}},
      {"febbraio intero 2012", {{"20120115", ""}}, "2012", "2", {-1}, {{"20120201", "20120229"}}},
      {"dal 10 al 28 febbraio", {{"20110210", "20110228"}}, "2011", "2", {0}, {{"20110210", "20110228"}}},
      {"mese di 31 intero", {{"20110301", "20110331"}}, "2011", "3", {1}, {{"20110301", "20110331"}}},
      {"mese di 30 intero", {{"20110401", "20110430"}}, "2011", "4", {0}, {{"20110401", "20110430"}}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    const QString anno = QString::fromLatin1(caso.anno);
    const QString mese = QString::fromLatin1(caso.mese);
    const int giorni = Giorni_Del_Mese_CU(anno.toInt(), mese.toInt());
    // One mark for each day, day 1 at index 0. It lives outside the inner loop because the periods
    // of a case share it: the second half of January can be judged as completing the month only
    // together with the first half.
    QString coperti(31, QLatin1Char('0'));
    for (size_t i = 0; i < caso.periodi.size(); ++i) {
      // A result of 0 means that the period touches the month, and these two then receive its
      // dates clipped to the month: 15/09 to 20/10 read for October gives 01/10 to 20/10, and an
      // open end becomes the month's last day.
      QString inizio, fine;
      ASSERT_EQ(Filtra_Servizi_Per_Data(QString::fromLatin1(caso.periodi[i].first),
                                        QString::fromLatin1(caso.periodi[i].second), anno, mese, giorni, inizio, fine),
                0);
      EXPECT_EQ(inizio, QString::fromLatin1(caso.tagliati[i].first));
      EXPECT_EQ(fine, QString::fromLatin1(caso.tagliati[i].second));
      EXPECT_EQ(Correzione_Giorni(coperti, inizio, fine, anno.toInt(), mese.toInt()), caso.correzioni[i]);
    }
  }
  QString inizio, fine;
  // A result of 1 means outside the month. The two limits are tried here: an open period that
  // starts the day after the month ends, and below one that ends the day before it begins.
  EXPECT_EQ(Filtra_Servizi_Per_Data(QStringLiteral("20111101"), QString(), QStringLiteral("2011"), QStringLiteral("10"),
                                    31, inizio, fine),
            1);
  EXPECT_EQ(Filtra_Servizi_Per_Data(QStringLiteral("20110101"), QStringLiteral("20110930"), QStringLiteral("2011"),
                                    QStringLiteral("10"), 31, inizio, fine),
            1);
}

// Whatever form a date arrives in, the result is yyyymmdd or an empty string. Eight digits compare
// in date order as plain text, which is why a half-read date must come out empty and not partly
// filled.
TEST(Regola30Giorni, LeDateDeiServiziInOttoCifre) {
  const struct {
    // A QVariant, so that dates, date-times, texts and a null can stand in one table. A time after
    // the date is dropped, and blanks before the text are accepted.
    QVariant valore;
    const char* attesa;
  } casi[] = {
      {QDate(2024, 10, 1), "20241001"},
      {QDateTime(QDate(1999, 2, 28), QTime(23, 59)), "19990228"},
      {QStringLiteral("2024-10-01"), "20241001"},
      {QStringLiteral(" 2024-10-01 12:30:00"), "20241001"},
      {QStringLiteral("01/10/2024"), "20241001"},
      {QStringLiteral("2024-02-30"), ""},
      {QStringLiteral("2024-13-01"), ""},
      {QStringLiteral("0999-01-01"), ""},
      {QStringLiteral("2024/10/01"), ""},
      {QStringLiteral("2024-1-01"), ""},
      {QStringLiteral("abcd-ef-gh"), ""},
      {QString(), ""},
      {QVariant(), ""},
  };
  // The accepted texts are yyyy-mm-dd and dd/mm/yyyy. Days and months that do not exist, the year
  // 0999, a one-digit month and the year-first order with slashes all give the empty string.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.valore.toString().toStdString());
    EXPECT_EQ(payroll::cedolino_unico::Data_Otto_Cifre_CU(c.valore), QString::fromLatin1(c.attesa));
  }
}

// The reference hours are what the contract hours are divided by, so they decide the share of pay.
// For "K4" they depend on the school order, 25 with "AA" and 24 with "MM"; "K5" keeps 18 even with
// "AA".
TEST(Regola30Giorni, OreDiRiferimento) {
  struct Caso {
    const char* qualifica;
    const char* ordine;
    double ore;
  };
  const Caso casi[] = {{"K4", "AA", 25}, {"K4", "MM", 24}, {"K5", "AA", 18}, {"K6", "", 18}, {"K7", "", 18},
                       {"K1", "", 36}, {"K9", "AA", 36}, {"  ", "AA", -1}, {"", "", -1}};
  for (const Caso& c : casi) {
    // The start value of -1 shows whether the function wrote at all: for a blank or empty
    // qualification it must leave the variable as it was, and the table expects -1 there.
    double ore = -1;
    Legge_Ore_Rif_Qual(QString::fromLatin1(c.qualifica), QString::fromLatin1(c.ordine), ore);
    EXPECT_EQ(ore, c.ore) << c.qualifica << "/" << c.ordine;
  }
}

TEST(Regola30Giorni, TabelleAssegniFamiliari) {
  struct Caso {
    // In order: members of the household, children, adult children, other relatives, disabled
    // members, as they are copied into Nucleo_Familiare below.
    int n, f, m, a, i;
    const char* tabella;
  };
  // The table code follows from the make-up of the household alone, not from the income. Three
  // members with two children give "0012", the same with a disabled member "0015". An empty code
  // means that no table applies, as for two children in a household of one.
  const Caso casi[] = {
      {2, 2, 0, 0, 0, "0013"}, {2, 2, 0, 0, 1, "0016"}, {1, 0, 0, 1, 1, "0019"}, {3, 2, 0, 0, 0, "0012"},
      {3, 2, 0, 0, 1, "0015"}, {2, 0, 0, 1, 1, "0031"}, {3, 1, 0, 0, 0, "0011"}, {4, 2, 0, 0, 1, "0014"},
      {3, 0, 0, 1, 1, "0030"}, {2, 0, 0, 0, 1, "0034"}, {6, 1, 0, 0, 0, ""},     {1, 2, 0, 0, 0, ""},
      {2, 0, 1, 0, 0, ""},
  };
  for (const Caso& c : casi) {
    Nucleo_Familiare n;
    n.nucleo = c.n;
    n.figli = c.f;
    n.maggiorenni = c.m;
    n.altri = c.a;
    n.inabili = c.i;
    EXPECT_EQ(Tabella_Assegni_Familiari(n), QString::fromLatin1(c.tabella))
        << c.n << " " << c.f << " " << c.m << " " << c.a << " " << c.i;
  }
}

// ---- Gross pay of a period ----------------------------------------------------------------------

TEST_F(StipendiSupplenti, MeseInteroCattedraK5) {
  // April has 30 days, so neither the correction nor the February rule plays a part and the plain
  // sums can be read: 2100 + 540 = 2640 a month, 88 a day.
  const Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"),
                                                                              QStringLiteral("20110430")));
  EXPECT_EQ(r.ore, 18);
  EXPECT_EQ(r.giorni_pagati, 30);
  EXPECT_EQ(r.giorni_ridotti, 0);
  EXPECT_NEAR(r.stipendio, 2100, 1e-9);
  EXPECT_NEAR(r.iis, 540, 1e-9);
  EXPECT_NEAR(r.ivc, 0, 1e-9);
  // A twelfth of the month's salary and IIS matures towards the thirteenth month: 2640 / 12 = 220.
  EXPECT_NEAR(r.tredicesima, (2100 + 540) / 12.0, 1e-9);
  // Holidays mature at 30 days for a year of 360, so 30 days give 30 * 30 / 360 = 2.5. Paid at 88
  // a day they come to 220, the same as the thirteenth month by coincidence of the numbers.
  EXPECT_NEAR(r.giorni_ferie, 2.5, 1e-12);
  EXPECT_NEAR(r.ferie, 2.5 * (2100 + 540) / 30.0, 1e-9);
  // No family declaration was entered for S001, so there is no household to look up and the
  // allowance is exactly 0.
  EXPECT_EQ(r.assegno_familiare, 0);
  EXPECT_FALSE(r.senza_ore_riferimento);
}

// Paid days and holiday days are counted differently. The correction brings the paid days to the
// 30-day month, while holidays mature on calendar days with a ceiling of 30 for one period.
TEST_F(StipendiSupplenti, MesiDi31EFebbraio) {
  struct Caso {
    const char* inizio;
    const char* fine;
    int correzione;
    int pagati;
    double giorni_ferie;
  };
  // February 2011 pays 30 days but matures 28 / 12 = 2.33 days of holiday. From 16 to 31 January
  // pays 15 days and matures 16 / 12 = 1.33, so a January split in two matures 31 / 12 in all,
  // against 2.5 for a single whole period of 31 days.
  const Caso casi[] = {{"20110301", "20110331", 1, 30, 2.5},
                       {"20110201", "20110228", -2, 30, 28 * 30 / 360.0},
                       {"20120201", "20120229", -1, 30, 29 * 30 / 360.0},
                       {"20110116", "20110131", 1, 15, 16 * 30 / 360.0},
                       {"20110101", "20110115", 0, 15, 15 * 30 / 360.0}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.inizio);
    const Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(
        c_, periodo(QString::fromLatin1(k.inizio), QString::fromLatin1(k.fine), k.correzione));
    EXPECT_EQ(r.giorni_pagati, k.pagati);
    // The pay goes by thirtieths: half a month is 2100 * 15 / 30 = 1050 for either half of
    // January.
    EXPECT_NEAR(r.stipendio, 2100.0 * k.pagati / 30, 1e-9);
    EXPECT_NEAR(r.giorni_ferie, k.giorni_ferie, 1e-12);
  }
}

TEST_F(StipendiSupplenti, PercentualiDelGiorno) {
  // One day of April at the percentage, the other 29 at full pay, with a family allowance of 300.
  db().execute(QStringLiteral("INSERT INTO tb_sti_fam (fs_fam_dip_id, fd_fam_dec, fi_fam_nucleo, fi_fam_an_fig, "
                              "fi_fam_an_mag, fi_fam_an_alt, fi_fam_an_ina, fdc_fam_ann_pre) VALUES "
                              "('S001', ?, 3, 1, 0, 0, 0, 20000)"),
               {QDate(2011, 1, 10)});
  // The row is of July 2010 because the list is of March 2011, and before July the table of the
  // year before applies. Three members with one child lead to table "0011", and the income of
  // 20000 falls in its band.
  db().execute(QStringLiteral("INSERT INTO tb_sti_anf (fi_anf_id, fs_anf_des_id, fs_anf_anno, fs_anf_mese, "
                              "fi_anf_n_nucleo, fdc_anf_da, fdc_anf_a, fdc_anf_imp_ass) VALUES "
                              "(1, '0011', '2010', '07', 3, 0, 30000, 300)"));
  const double giorno = (2100 + 540) / 30.0;
  // What one reduced day does to the rest: the days that still mature holidays in the month, and
  // the share of the thirteenth month that this day alone adds.
  struct Caso {
    double perc;
    double maturati;
    double tredicesima_giorno;
  };
  // A day at 50 matures a whole holiday day and half its thirteenth, 88 * 0.5 / 12 = 3.67. At 30
  // the salary is still paid in part, but the day matures neither of the two. At 120 it counts as
  // 100.
  const Caso casi[] = {{50, 30, giorno * 0.5 / 12}, {30, 29, 0}, {0, 29, 0}, {120, 30, giorno / 12}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.perc);
    // Sets the month back to full pay, so that each case depends on its own day 10 and on nothing
    // left from the case before.
    c_.Perc_Retr_Giorno.fill(100);
    c_.Perc_Retr_Giorno[10] = k.perc;
    const Retribuzione_Periodo r =
        Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"), QStringLiteral("20110430")));
    // The same ceiling the calculation applies: 120 becomes 1, not 1.2.
    const double parte = std::min(k.perc, 100.0) / 100;
    EXPECT_EQ(r.giorni_ridotti, k.perc < 100 ? 1 : 0);
    // Salary and IIS are checked as one sum, since both follow the day's percentage: at 50 this is
    // 88 * 29.5 = 2596.
    EXPECT_NEAR(r.stipendio + r.iis, giorno * (29 + parte), 1e-9);
    EXPECT_NEAR(r.tredicesima, giorno / 12 * 29 + k.tredicesima_giorno, 1e-9);
    EXPECT_NEAR(r.giorni_ferie, k.maturati / 12, 1e-12);
    // The family allowance stays whole whatever the percentage of the day, even at 0.
    EXPECT_NEAR(r.assegno_familiare, 300, 1e-9);
  }
}

TEST_F(StipendiSupplenti, FerieGoduteEOreDellaNomina) {
  // Three days of holiday taken: 2.5 - 3 days; no pay unless the year is recounted.
  c_.Giorni_Ferie_Mese = QString(31, QLatin1Char('0'));
  // This string counts from 0, so day d is at d - 1, unlike the percentages, which are indexed by
  // the day itself.
  for (int d : {4, 5, 6}) c_.Giorni_Ferie_Mese[d - 1] = QLatin1Char('1');
  Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"), QStringLiteral("20110430")));
  // The balance of days may go below zero and is kept so, since the year's total needs it. The pay
  // for it is held at 0 here because a single month does not ask for money back.
  EXPECT_NEAR(r.giorni_ferie, -0.5, 1e-12);
  EXPECT_EQ(r.ferie, 0);
  c_.ricalcola_ferie = true;
  r = Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"), QStringLiteral("20110430")));
  // With the recount on, the negative pay passes through, -0.5 * 88 = -44, so that holidays taken
  // in one month can lower what other months have matured.
  EXPECT_NEAR(r.ferie, -0.5 * (2100 + 540) / 30.0, 1e-9);
  // 9 hours of 18, not a full chair: every amount halved; with the flag the hours do not count.
  c_.Giorni_Ferie_Mese = QString(31, QLatin1Char('0'));
  // The same April with half the hours: 9 / 18 = 0.5, hence 1050 of salary and 270 of IIS.
  Periodo_Servizio p = periodo(QStringLiteral("20110401"), QStringLiteral("20110430"));
  p.cattedra = QStringLiteral("0");
  p.ore_contratto = QStringLiteral("9");
  r = Calcola_Retrib_Lorda_del_Periodo(c_, p);
  EXPECT_EQ(r.ore, 9);
  EXPECT_NEAR(r.stipendio, 1050, 1e-9);
  EXPECT_NEAR(r.iis, 270, 1e-9);
  // With the full-chair flag the 9 hours still in the period are ignored and the salary is whole
  // again.
  p.cattedra = QStringLiteral("1");
  EXPECT_NEAR(Calcola_Retrib_Lorda_del_Periodo(c_, p).stipendio, 2100, 1e-9);
  // A blank qualification has no reference hours: nothing is computed, nothing divides by zero.
  p.qualifica = QStringLiteral("  ");
  r = Calcola_Retrib_Lorda_del_Periodo(c_, p);
  // The reason is reported through this flag while the amounts and the paid days stay at 0. The
  // calculation itself shows no message; the window tells the user, as a later test checks.
  EXPECT_TRUE(r.senza_ore_riferimento);
  EXPECT_EQ(r.stipendio, 0);
  EXPECT_EQ(r.giorni_pagati, 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StipendiSupplenti, StipendioEIvcDallUltimoContratto) {
  // The two dates choose where the amounts come from. Without a contract date the salary is that
  // of the period's month. With one it is frozen at that date, and the rise since then becomes the
  // IVC, unless an allowance date sends the reading to the IVC table.
  struct Caso {
    const char* contratto;
    const char* ivc;
    const char* mese;  // yyyymm of the period
    double stipendio;
    double ivc_atteso;
  };
  // Year and month of this row match the allowance date 20100701 of the cases. Its 15.5 takes the
  // place of the difference between salaries, it is not added to it.
  db().execute(QStringLiteral("INSERT INTO tb_sti_ivc (fs_ivc_anno, fs_ivc_mese, fs_ivc_liv_id, fdc_ivc_imp) VALUES "
                              "('2010', '07', 'K5', 15.5)"));
  // A row of another position on the contract date moves the best date on without an amount.
  stipendio(QStringLiteral("K5"), QDate(2009, 1, 1), 22800, 2);
  // Third case: the contract of 2010 fixes 2000, April 2011 would give 2100, and the 100 between
  // them is the IVC. In the last case the salary of position 2, 22800 / 12 = 1900, must not show
  // up: no row of position 1 exists yet, so both amounts are 0.
  const Caso casi[] = {
      {"", "", "201104", 2100, 0},            // the table of the month, no increase
      {"", "", "201004", 2000, 0},
      {"20100101", "", "201104", 2000, 100},  // the increase since the contract
      {"20100101", "", "201006", 2000, 0},    // no newer row up to the month
      {"20100101", "20100701", "201104", 2000, 15.5},
      {"", "20100701", "201104", 2100, 15.5},
      {"20080101", "", "200904", 0, 0},       // no salary row on or before the contract date
  };
  // Written once and run three times, first without a run and then twice within one, so that the
  // kept answers are held against the same expectations as the direct readings. The captures are
  // references because each case changes the parameters in c_.
  const auto verifica = [&] {
    for (const Caso& k : casi) {
      SCOPED_TRACE(std::string(k.contratto) + "/" + k.ivc + "/" + k.mese);
      c_.parametri.Data_Ultimo_Contratto = QString::fromLatin1(k.contratto);
      c_.parametri.Data_Ultima_IVC = QString::fromLatin1(k.ivc);
      const QString m = QString::fromLatin1(k.mese);
      // The end is the month's text followed by its number of days: "201104" and 30 give
      // "20110430". This works because every month has at least two digits of days.
      const QString fine = m + QString::number(Giorni_Del_Mese_CU(m.left(4).toInt(), m.mid(4).toInt()));
      // The cases lie in April and June, with 30 days, so the correction is 0. A case added in a
      // month of 31 gets 1, but February would need -2 or -1, which this choice does not give.
      const Retribuzione_Periodo r = Calcola_Retrib_Lorda_del_Periodo(
          c_, periodo(m + QStringLiteral("01"), fine,
                      m.endsWith(QStringLiteral("06")) || m.endsWith(QStringLiteral("04")) ? 0 : 1));
      EXPECT_NEAR(r.stipendio, k.stipendio, 1e-9);
      EXPECT_NEAR(r.ivc, k.ivc_atteso, 1e-9);
    }
  };
  verifica();
  // Inside one run, where the tables' answers are kept, each contract, allowance date and month
  // still has its own, the first case's again after the others.
  output::Memo_Letture::Corsa corsa(ambiente());
  SCOPED_TRACE("dentro una corsa");
  verifica();
  verifica();
}

TEST_F(StipendiSupplenti, StipendioInOrdineDiData) {
  // Rows entered out of date order: the table is read in its order of dates all the same.
  db().execute(QStringLiteral("DELETE FROM tb_sti_stip"));
  // Both seeded tables are emptied so that the later row is also the first one entered. Taking the
  // first row found would give April 2011 the 2012 salary, 2200 instead of 2000.
  db().execute(QStringLiteral("DELETE FROM tb_sti_iis"));
  stipendio(QStringLiteral("K5"), QDate(2012, 1, 1), 26400);
  stipendio(QStringLiteral("K5"), QDate(2010, 1, 1), 24000);
  iis(QStringLiteral("K5"), QStringLiteral("2012"), 600);
  iis(QStringLiteral("K5"), QStringLiteral("2010"), 540);
  const Retribuzione_Periodo r =
      Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"), QStringLiteral("20110430")));
  EXPECT_NEAR(r.stipendio, 2000, 1e-9);
  EXPECT_NEAR(r.iis, 540, 1e-9);
  // Inside a run the tables are read once and give the same.
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_NEAR(Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20110401"), QStringLiteral("20110430"))).stipendio,
              2000, 1e-9);
  // A month of 2012 asked within the same run must find the 2012 row: what is kept is the table,
  // not the answer given for April 2011.
  EXPECT_NEAR(Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20120401"), QStringLiteral("20120430"))).iis,
              600, 1e-9);
}

TEST_F(StipendiSupplenti, AssegnoFamiliareDelMeseDellaLista) {
  // List month 03/2012: the table of July 2011, the newest declaration of 2011-2012 not after
  // 01/03/2012.
  const struct {
    // Four declarations of the same household with different incomes, so that the income read
    // tells which of them was chosen.
    QDate data;
    int nucleo;
    int figli;
    double reddito;
  } dichiarazioni[] = {{QDate(2010, 12, 1), 3, 1, 1000},
                       {QDate(2011, 6, 1), 3, 1, 25000},
                       {QDate(2012, 3, 1), 3, 1, 15000},
                       {QDate(2012, 4, 1), 3, 1, 5000}};
  for (const auto& d : dichiarazioni)
    db().execute(QStringLiteral("INSERT INTO tb_sti_fam (fs_fam_dip_id, fd_fam_dec, fi_fam_nucleo, fi_fam_an_fig, "
                                "fi_fam_an_mag, fi_fam_an_alt, fi_fam_an_ina, fdc_fam_ann_pre) VALUES "
                                "('S001', ?, ?, ?, 0, 0, 0, ?)"),
                 {d.data, d.nucleo, d.figli, d.reddito});
  // Row 2 is the wanted one: 15000 lies between 14000.01 and 20000 and gives 210. The others
  // differ from it in one respect each, the income band, the year, the month or the number of
  // members, and have amounts of their own so that a wrong match shows which condition was missed.
  db().execute(QStringLiteral("INSERT INTO tb_sti_anf (fi_anf_id, fs_anf_des_id, fs_anf_anno, fs_anf_mese, "
                              "fi_anf_n_nucleo, fdc_anf_da, fdc_anf_a, fdc_anf_imp_ass) VALUES "
                              "(1, '0011', '2011', '07', 3, 0, 14000, 300), "
                              "(2, '0011', '2011', '07', 3, 14000.01, 20000, 210), "
                              "(3, '0011', '2012', '07', 3, 0, 20000, 999), "
                              "(4, '0011', '2011', '01', 3, 0, 20000, 888), "
                              "(5, '0011', '2011', '07', 4, 0, 20000, 777)"));
  // The declaration dated 01/03/2012 counts for the list of March, the first day of the month
  // included. That of 01/04/2012 is newer but comes too late, so the income is 15000 and not 5000.
  const Nucleo_Familiare n = Leggi_Familiari_x_Anf(ambiente(), QStringLiteral("S001"), QStringLiteral("2012"),
                                                   QStringLiteral("03"));
  EXPECT_EQ(n.nucleo, 3);
  EXPECT_EQ(n.reddito, 15000);
  EXPECT_EQ(Leggi_Assegni_Mamiliari(ambiente(), QStringLiteral("0011"), QStringLiteral("2011"), QStringLiteral("07"), 3,
                                    15000),
            210);
  // An income above every band finds no row, and the allowance is 0.
  EXPECT_EQ(Leggi_Assegni_Mamiliari(ambiente(), QStringLiteral("0011"), QStringLiteral("2011"), QStringLiteral("07"), 3,
                                    50000),
            0);
  c_.anno_lista = QStringLiteral("2012");
  c_.mese_lista = QStringLiteral("03");
  // Whatever the month of service, the allowance is that of the list's month.
  const Retribuzione_Periodo r =
      Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20111101"), QStringLiteral("20111130")));
  // The period is of November 2011, but the amount is found through the list's March 2012: its
  // declaration of 15000 and the table of July 2011.
  EXPECT_NEAR(r.assegno_familiare, 210, 1e-9);
  // From July the year of the table is the list's own.
  c_.mese_lista = QStringLiteral("7");
  // (the declaration of 01/04/2012 now counts, in the table of July 2012).
  EXPECT_NEAR(Calcola_Retrib_Lorda_del_Periodo(c_, periodo(QStringLiteral("20111101"), QStringLiteral("20111130")))
                  .assegno_familiare,
              999, 1e-9);
  // Inside one run, where the declarations read are kept, each month and teacher has his own.
  output::Memo_Letture::Corsa corsa(ambiente());
  // March is asked again after April, so a kept value not tied to its month would show 5000 in the
  // third line. S002 has no declaration and must get an empty household, not that of S001.
  const struct {
    const char* dipendente;
    const char* mese;
    int nucleo;
    double reddito;
  } mesi[] = {
      {"S001", "03", 3, 15000}, {"S001", "04", 3, 5000}, {"S001", "03", 3, 15000}, {"S002", "03", 0, 0}};
  for (const auto& m : mesi) {
    SCOPED_TRACE(std::string(m.dipendente) + " " + m.mese);
    const Nucleo_Familiare letto = Leggi_Familiari_x_Anf(ambiente(), QString::fromLatin1(m.dipendente),
                                                         QStringLiteral("2012"), QString::fromLatin1(m.mese));
    EXPECT_EQ(letto.nucleo, m.nucleo);
    EXPECT_EQ(letto.reddito, m.reddito);
  }
}

// ---- Period lines -------------------------------------------------------------------------------

TEST(RigaPeriodo, LineaEConferma) {
  // The contract number has seven characters on purpose: the column holds six, and the line must
  // show "123456" without pushing the later columns along.
  Riga_Periodo::Nomina n{QStringLiteral("1234567"), QStringLiteral("20110905"), QStringLiteral("K5"),
                         QStringLiteral("1")};
  // The amounts try the number format: 12.345 is rounded to 12,35, while 219.99999 rounds to a
  // whole number and is written 220 with no decimals. The hours keep a decimal point, the amounts
  // take a comma.
  Retribuzione_Periodo r;
  r.stipendio = 1234.5;
  r.iis = 540;
  r.ivc = 12.345;
  r.tredicesima = 12345.678;
  r.assegno_familiare = 0;
  r.ferie = 219.99999;
  r.giorni_pagati = 30;
  r.giorni_ridotti = 2;
  r.ore = 12.5;
  r.giorni_ferie = 2.5;
  const QString riga = Riga_Periodo::Componi(n, QStringLiteral("20111001"), QStringLiteral("20111031"), r);
  EXPECT_EQ(riga, QStringLiteral("|123456|05/09/2011|K5|01/10/2011|31/10/2011|30| 2| 12.5|1|    1234,5|       540|"
                                 "     12,35|  12345,68|         0|       220|  2,5"));
  // The width is fixed because the row is later read back by position: the start date at 22, the
  // end at 33, the paid days at 44 and the holiday days in the last five characters.
  EXPECT_EQ(riga.size(), 129);
  // The heading must be as wide as the confirmation lines checked below, or its columns would not
  // stand above theirs.
  EXPECT_EQ(Titolo_Conferma_Periodi().size(), 94);
  // One switch for each amount, in the order salary, IIS, IVC, thirteenth month, family allowance,
  // holiday pay. The holiday days have a switch apart, the last argument of the call.
  const std::array<int, 6> tutte{1, 1, 1, 1, 1, 1};
  const QString conferma = Riga_Conferma_Periodo(riga, tutte, true);
  EXPECT_EQ(conferma, QStringLiteral("|K5|01/10/2011|31/10/2011|30| 2| 12.5|1| 1234,5|    540|  12,35|2345,68|      0|"
                                     "    220|  2,5|"));
  EXPECT_EQ(conferma.size(), 94);
  // An amount switched off is written as 0 and not left blank, and so are the holiday days. The
  // row itself is not changed, so the same one serves for both calls.
  const std::array<int, 6> spente{1, 1, 0, 0, 0, 0};
  EXPECT_EQ(Riga_Conferma_Periodo(riga, spente, false),
            QStringLiteral("|K5|01/10/2011|31/10/2011|30| 2| 12.5|1| 1234,5|    540|      0|      0|      0|"
                           "      0|    0|"));
  // Without number, date and chair flag the columns are filled with blanks at their full width, so
  // the positions of the rest hold.
  Riga_Periodo::Nomina vuota;
  vuota.qualifica = QStringLiteral("K4");
  r.giorni_ferie = -1.25;
  const QString senza = Riga_Periodo::Componi(vuota, QStringLiteral("20120201"), QStringLiteral("20120229"), r);
  EXPECT_EQ(senza.left(23), QStringLiteral("|      |          |K4|0"));
  EXPECT_EQ(senza.right(6), QStringLiteral("|-1,25"));
  // The amounts are counted from 0, so 5 is the holiday pay, and the text comes back without its
  // padding. Below, the days are replaced in the row and read back, which shows that writing and
  // reading agree on the position.
  EXPECT_EQ(Riga_Periodo::Importo(senza, 5), QStringLiteral("220"));
  EXPECT_EQ(Riga_Periodo::Giorni_Ferie(Riga_Periodo::Con_Giorni_Ferie(senza, QStringLiteral("3"))), QStringLiteral("3"));
}

// ---- Absences and appointments of the month -----------------------------------------------------

TEST_F(StipendiSupplenti, AssenzeDelMese) {
  // The absence totals that count as holiday taken. The empty entry between the two codes stands
  // for a box left blank and must not turn other absences into holidays.
  c_.parametri.Contatori_Ferie = {QStringLiteral("CO"), QString(), QStringLiteral("COAP")};
  // From the 20th of February: band 1 of 9 days at 100 counts again from the 1st of March.
  assenza(QStringLiteral("S001"), QDate(2011, 2, 20), QDate(2011, 3, 10), QStringLiteral("MAL"), {9, 100, 30, 50});
  // Two absences on the 15th: the later decides.
  assenza(QStringLiteral("S001"), QDate(2011, 3, 14), QDate(2011, 3, 15), QStringLiteral("MAL"), {2, 30});
  // Day 15 belongs to both absences. The sick leave alone would give 30; the later one sets it to
  // 0 and also marks the day as holiday.
  assenza(QStringLiteral("S001"), QDate(2011, 3, 15), QDate(2011, 3, 16), QStringLiteral("COAP"), {2, 0});
  // A missing band length: the bands from it on never match.
  assenza(QStringLiteral("S001"), QDate(2011, 3, 20), QDate(2011, 3, 22), QStringLiteral("CO"), {1, 90, QVariant(), 10});
  // Before 1 September of the school year: not read.
  assenza(QStringLiteral("S001"), QDate(2010, 8, 1), QDate(2011, 12, 31), QStringLiteral("CO"), {500, 0});
  // The 9 is a value the function does not return in these tests, so the check for 0 proves that
  // it wrote its result.
  short salta = 9;
  Legge_Assenze_Mese(c_, salta, QStringLiteral("S001"), QStringLiteral("2011"), QStringLiteral("03"), QStringLiteral("31"));
  EXPECT_EQ(salta, 0);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(c_.Perc_Retr_Giorno[d], 100) << d;
  // Without the new count from 1 March, the first of the month would already be the tenth day of
  // absence and would be paid at 50. With it, nine days pass at 100 and the drop comes on the
  // 10th.
  EXPECT_EQ(c_.Perc_Retr_Giorno[10], 50);
  EXPECT_EQ(c_.Perc_Retr_Giorno[14], 30);
  EXPECT_EQ(c_.Perc_Retr_Giorno[15], 0);
  EXPECT_EQ(c_.Perc_Retr_Giorno[16], 0);
  EXPECT_EQ(c_.Perc_Retr_Giorno[20], 90);
  // The first band covered the 20th alone. The second has no length, so its percentage of 10 is
  // not applied and the day keeps full pay.
  EXPECT_EQ(c_.Perc_Retr_Giorno[21], 100);
  // Days 15, 16 and 20 to 22 are marked. The 21st and 22nd count as holiday taken although no band
  // matched them, so the mark depends on the kind of absence and not on the percentage.
  EXPECT_EQ(c_.Giorni_Ferie_Mese, QStringLiteral("00000000000000110001110000000000").left(31));
  EXPECT_TRUE(host().messages().empty());
}

// The codes compare without case, as the tables' columns do: inside a run, a teacher whose absences
// and appointments are stored under his code in other capitals gets the same month as outside it.
TEST_F(StipendiSupplenti, DentroUnaCorsaLeMaiuscoleDelCodiceNonContano) {
  // The rows are stored under "ab01" and asked for as "AB01". An exact comparison of kept rows
  // would find nothing, and the month would look like one of full pay with no service.
  nomina(QStringLiteral("ab01"), QStringLiteral("1"), QDate(2011, 9, 1), QDate(2012, 6, 30),
         QStringLiteral("K5"));
  assenza(QStringLiteral("ab01"), QDate(2011, 3, 14), QDate(2011, 3, 15), QStringLiteral("MAL"), {2, 30});
  // Another teacher, so that the read of every teacher holds more than one.
  nomina(QStringLiteral("AB02"), QStringLiteral("1"), QDate(2011, 9, 1), QDate(2012, 6, 30),
         QStringLiteral("K5"));
  assenza(QStringLiteral("AB02"), QDate(2011, 3, 1), QDate(2011, 3, 1), QStringLiteral("MAL"), {1, 50});
  // Puts the month's 31 percentages and the period rows into one string, so that a single
  // comparison covers both readings. The absences are of March 2011 and the appointments of
  // October 2011.
  const auto mese = [&] {
    short salta = 9;
    Legge_Assenze_Mese(c_, salta, QStringLiteral("AB01"), QStringLiteral("2011"), QStringLiteral("03"),
                       QStringLiteral("31"));
    QStringList giorni;
    for (int d = 1; d <= 31; ++d) giorni << QString::number(c_.Perc_Retr_Giorno[d]);
    QStringList righe;
    bool senza = false;
    Legge_Servizi_Mese(c_, salta, QStringLiteral("AB01"), QStringLiteral("2011"), QStringLiteral("10"), 31,
                       righe, senza);
    return giorni.join(QLatin1Char(' ')) + QLatin1Char('|') + righe.join(QLatin1Char('|'));
  };
  // Taken before the run begins, as the measure for it. The check that follows makes sure that
  // days 14 and 15 were really found at 30, since two results that both missed the absence would
  // also be equal. The 50 of the other teacher must not appear on the 1st.
  const QString fuori = mese();
  EXPECT_TRUE(
      fuori.startsWith(QStringLiteral("100 100 100 100 100 100 100 100 100 100 100 100 100 30 30 100")))
      << fuori.toStdString();
  output::Memo_Letture::Corsa corsa(ambiente());
  // Equal strings mean that the percentages, the number of periods and each row agree with the
  // reading made outside the run.
  EXPECT_EQ(mese().toStdString(), fuori.toStdString());
}

TEST_F(StipendiSupplenti, ServiziDelMese) {
  const QString dip = QStringLiteral("S002");
  // Two appointments are meant to survive, the halves of October. The ones after them each try one
  // reason for being left out: the payer, the missing salary, the start before the school year.
  nomina(dip, QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 15), QStringLiteral("K5"));
  nomina(dip, QStringLiteral("2"), QDate(2011, 10, 16), QVariant(), QStringLiteral("K5"));  // open
  nomina(dip, QStringLiteral("3"), QDate(2011, 10, 5), QDate(2011, 10, 6), QStringLiteral("K5"), QStringLiteral("MEF"));
  // A null payer is not the same as the blank default: this appointment does not count as paid by
  // the school.
  nomina(dip, QStringLiteral("4"), QDate(2011, 10, 7), QDate(2011, 10, 8), QStringLiteral("K5"), QVariant());
  nomina(dip, QStringLiteral("5"), QDate(2011, 10, 9), QDate(2011, 10, 9), QStringLiteral("K8"));  // no salary
  nomina(dip, QStringLiteral("6"), QDate(2011, 8, 1), QDate(2011, 10, 31), QStringLiteral("K5"));  // before 1 Sept
  QStringList righe;
  bool senza = false;
  short salta = 9;
  Legge_Servizi_Mese(c_, salta, dip, QStringLiteral("2011"), QStringLiteral("10"), 31, righe, senza);
  EXPECT_EQ(salta, 0);
  // The first element is the number of periods, written after a blank, and the periods follow from
  // index 1. Two of them make three elements.
  ASSERT_EQ(righe.size(), 3);
  EXPECT_EQ(righe[0], QStringLiteral(" 2"));
  EXPECT_EQ(righe[1].left(43), QStringLiteral("|P1    |28/09/2011|K5|01/10/2011|15/10/2011")) << righe[1].toStdString();
  // From 16 to 31 October is 16 calendar days, paid as 15 because the two periods together cover a
  // month of 31. Both halves therefore earn the same 1050.
  EXPECT_EQ(righe[2].mid(22, 27), QStringLiteral("16/10/2011|31/10/2011|15| 0"));
  EXPECT_EQ(Riga_Periodo::Importo(righe[1], 0), QStringLiteral("1050"));
  EXPECT_EQ(Riga_Periodo::Importo(righe[2], 0), QStringLiteral("1050"));
  EXPECT_FALSE(senza);
  // A month of the next school year reads from its own September.
  nomina(dip, QStringLiteral("7"), QDate(2012, 9, 10), QDate(2012, 9, 20), QStringLiteral("K5"));
  // September 2012 opens a new school year. Appointment 2 is still open, but it began before
  // 01/09/2012 and is no longer read, so one period remains. The list is filled anew by the call,
  // not added to.
  Legge_Servizi_Mese(c_, salta, dip, QStringLiteral("2012"), QStringLiteral("9"), 30, righe, senza);
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(righe.value(0), QStringLiteral(" 1"));
  // Nothing school-paid in the month.
  Legge_Servizi_Mese(c_, salta, dip, QStringLiteral("2012"), QStringLiteral("11"), 30, righe, senza);
  // The result 1 tells the caller that the month has no service to pay, and the list still holds
  // its count of zero.
  EXPECT_EQ(salta, 1);
  EXPECT_EQ(righe, QStringList{QStringLiteral(" 0")});
  // A blank qualification: left out and told.
  nomina(dip, QStringLiteral("8"), QDate(2012, 11, 5), QDate(2012, 11, 6), QStringLiteral(""));
  Legge_Servizi_Mese(c_, salta, dip, QStringLiteral("2012"), QStringLiteral("11"), 30, righe, senza);
  // The count is 0 again, but the result is 0 and not 1: an appointment was found, it just could
  // not be paid. The flag below is what tells this from an empty month.
  EXPECT_EQ(salta, 0);
  EXPECT_EQ(righe, QStringList{QStringLiteral(" 0")});
  EXPECT_TRUE(senza);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(StipendiSupplenti, PiuDi31PeriodiNelMese) {
  // 40 appointments of one day each in January (days 1 to 30, then 1 to 10 again): every period
  // kept.
  for (int i = 0; i < 40; ++i)
    nomina(QStringLiteral("S003"), QString::number(i), QDate(2012, 1, 1 + i % 30), QDate(2012, 1, 1 + i % 30),
           QStringLiteral("K5"));
  QStringList righe;
  bool senza = false;
  short salta = 0;
  Legge_Servizi_Mese(c_, salta, QStringLiteral("S003"), QStringLiteral("2012"), QStringLiteral("1"), 31, righe, senza);
  // The number after the blank may have two digits, so it has to be read as a whole and not by one
  // character. The rows are 41, the count and 40 periods, more than the days of the month.
  EXPECT_EQ(righe.value(0), QStringLiteral(" 40"));
  EXPECT_EQ(righe.size(), 41);
}

// ---- Holiday recount ----------------------------------------------------------------------------

TEST_F(StipendiSupplenti, RicalcoloFerieDelleRigheSalvate) {
  // Number and date of the contract are left empty because the recount has no need of them: it
  // works from the qualification, the dates, the hours and the chair flag read back from the row.
  Riga_Periodo::Nomina n{QString(), QString(), QStringLiteral("K5"), QStringLiteral("1")};
  Retribuzione_Periodo r;
  r.ore = 18;
  r.giorni_ferie = 1.25;
  // A saved row is the text of the period, so the test builds two with the same function that
  // writes them: the halves of January, each with 1,25 days already paid.
  const QString primo = Riga_Periodo::Componi(n, QStringLiteral("20110101"), QStringLiteral("20110115"), r);
  const QString secondo = Riga_Periodo::Componi(n, QStringLiteral("20110116"), QStringLiteral("20110131"), r);
  // In both arrays index 0 gathers what has been paid and index 1 what has matured by the recount.
  // The difference between them is what the year still owes. The totals add up from call to call,
  // so a new sum needs a new object.
  Totali_Ferie t;
  QString coperti(31, QLatin1Char('0'));
  // No holiday pay on the first: only its recount is added.
  Ricalcola_Ferie_Riga_Salvata(c_, QStringLiteral("S001"), QStringLiteral("2011"), QStringLiteral("01"), primo, QVariant(),
                               coperti, t);
  const double giorno = (2100 + 540) / 30.0;
  // Fifteen days mature 1.25 days of holiday, worth 88 * 1.25 = 110. The paid side stays at 0
  // because the amount passed was null.
  EXPECT_NEAR(t.Giorni_Ferie[1], 15 / 12.0, 1e-12);
  EXPECT_NEAR(t.Importi_Ferie[1], giorno * 15 / 12.0, 1e-9);
  EXPECT_EQ(t.Importi_Ferie[0], 0);
  // The second sees the month wholly covered: 16 accrual days; it paid 100 and 1,25 days.
  Ricalcola_Ferie_Riga_Salvata(c_, QStringLiteral("S001"), QStringLiteral("2011"), QStringLiteral("01"), secondo,
                               QStringLiteral("100"), coperti, t);
  // The sum of the two rows: 15 / 12 and 16 / 12 make 31 / 12, about 2.58 days. The paid days rise
  // by the 1,25 written in the second row alone, since the first had no holiday pay.
  EXPECT_NEAR(t.Giorni_Ferie[1], 31 / 12.0, 1e-12);
  EXPECT_EQ(t.Importi_Ferie[0], 100);
  EXPECT_NEAR(t.Giorni_Ferie[0], 1.25, 1e-12);
  // Holiday pay paid and the days blank: the days recounted now.
  Totali_Ferie u;
  // A new map of days for another month: reusing January's would make February look covered before
  // its row is read.
  QString febbraio(31, QLatin1Char('0'));
  const QString intero = Riga_Periodo::Con_Giorni_Ferie(
      Riga_Periodo::Componi(n, QStringLiteral("20120201"), QStringLiteral("20120229"), r), QString());
  // The list's own year gives February its days, whatever the year box holds.
  c_.anno_lista = QStringLiteral("9999");
  Ricalcola_Ferie_Riga_Salvata(c_, QStringLiteral("S001"), QStringLiteral("2012"), QStringLiteral("02"), intero, 50.0,
                               febbraio, u);
  // February 2012 has 29 days. Taking them from the year 9999 set above, which is no leap year,
  // would give 28. The paid days, blank in the row, are taken to be the same 29 / 12.
  EXPECT_NEAR(u.Giorni_Ferie[1], 29 / 12.0, 1e-12);
  EXPECT_NEAR(u.Giorni_Ferie[0], 29 / 12.0, 1e-12);
  EXPECT_EQ(u.Importi_Ferie[0], 50);
  // A "K4" row of 25 hours is recounted with 25 reference hours, of 12 hours with 24.
  stipendio(QStringLiteral("K4"), QDate(2010, 1, 1), 30000);
  iis(QStringLiteral("K4"), QStringLiteral("2010"), 600);
  // The row does not hold the school order, so for "K4" the reference is told from the hours. A
  // full post comes to 2.5 * 3100 / 30 = 258.33, and 12 hours of 24 to half of it.
  for (const auto& [ore, atteso] : {std::pair{QStringLiteral("25"), 1.0}, std::pair{QStringLiteral("12"), 0.5}}) {
    Retribuzione_Periodo k;
    k.ore = ore.toDouble();
    // The chair flag is "0" so that the hours count; with "1" both rows would be paid in full and
    // the two references could not be told apart.
    const QString riga = Riga_Periodo::Componi({QString(), QString(), QStringLiteral("K4"), QStringLiteral("0")},
                                               QStringLiteral("20110401"), QStringLiteral("20110430"), k);
    Totali_Ferie v;
    QString aprile(31, QLatin1Char('0'));
    Ricalcola_Ferie_Riga_Salvata(c_, QStringLiteral("S001"), QStringLiteral("2011"), QStringLiteral("04"), riga, QVariant(),
                                 aprile, v);
    EXPECT_NEAR(v.Importi_Ferie[1], 2.5 * (2500 + 600) / 30.0 * atteso, 1e-9) << ore.toStdString();
  }
  EXPECT_TRUE(host().messages().empty());
}

// Saved rows are plain text in the database and may come back damaged. The recount must get
// through them without an infinite or undefined total and without a message.
TEST_F(StipendiSupplenti, NoteGuasteNelRicalcolo) {
  Riga_Periodo::Nomina n{QStringLiteral("12"), QStringLiteral("20110101"), QStringLiteral("K5"), QStringLiteral("1")};
  Retribuzione_Periodo r;
  r.ore = 18;
  r.ferie = 120;
  r.giorni_ferie = 2.5;
  const QString sana = Riga_Periodo::Componi(n, QStringLiteral("20110301"), QStringLiteral("20110331"), r);
  // The damage starts from a well-formed row, so the changed texts still look enough like one to
  // reach the reading of the single columns.
  support::Mutatore mutatore(sana.toUtf8());
  support::Per_Ogni_Mutazione(mutatore, 300, [&](const support::Mutazione& m) {
    // Totals and covered days are new for each damaged row, so one bad result cannot spoil the
    // checks that follow.
    Totali_Ferie t;
    QString coperti(31, QLatin1Char('0'));
    const QString nota = QString::fromUtf8(m.dati);
    Ricalcola_Ferie_Riga_Salvata(c_, QStringLiteral("S001"), QStringLiteral("2011"), QStringLiteral("03"), nota,
                                 QStringLiteral("120"), coperti, t);
    // Hours turned into zero or into letters must not end in a division that gives infinity. The
    // length of the map is checked too, since a damaged date must not stretch it beyond 31 days.
    EXPECT_TRUE(std::isfinite(t.Importi_Ferie[1]));
    EXPECT_TRUE(std::isfinite(t.Giorni_Ferie[0]));
    EXPECT_EQ(coperti.size(), 31);
  });
  EXPECT_TRUE(host().messages().empty());
}

// ---- The window: "Calcola Stip." ----------------------------------------------------------------

class CalcolaStipendi : public StipendiSupplenti {
 protected:
  // Prepares the real window: its settings, two teachers with names, and the budget chapter that
  // the list refers to. The salaries and the empty appointments come from the parent's SetUp, so
  // it has to run first.
  void SetUp() override {
    StipendiSupplenti::SetUp();
    // Every item on, the untaken holidays too.
    db().execute(QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_flg_vari = ?"),
                 {QStringLiteral("  /  /    ") + QStringLiteral("1111110") + QString(13, QLatin1Char('0')) +
                  QStringLiteral("  /  /    ") + QStringLiteral("CO        COAP                ")});
    db().execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id LIKE 'S%'"));
    db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES "
                                "('S002', 'VERDI', 'LUCA'), ('S004', 'NERI', 'ADA')"));
    // Year, chapter and sub-account are the ones that mese() types into the window, 2011, 2154 and
    // 07; changing them in one place means changing them in the other.
    db().execute(QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                                "fs_fi_tes_sottoconto, fs_fi_tes_des_cap, fdc_fi_tes_val_stanziato, fs_fi_tes_flg1, "
                                "fs_fi_tes_flg2) VALUES ('2011', '2154', '07', 'Supplenze brevi', '60000', '1', '0')"));
  }

  // The reference is taken before the pointer is moved, because afterwards the form belongs to the
  // host. It stays valid for as long as the host keeps the window.
  QVSTGECU& apriStipendi() {
    auto form = std::make_unique<QVSTGECU>(ambiente(), QStringLiteral("S"), Estensioni_Predefinite_QVSTGECU());
    QVSTGECU& f = *form;
    host().showForm(std::move(form));
    return f;
  }

  // Month and year of service go into T_Sel30 and T_Sel31. The other boxes describe the list
  // itself, always 11/2011 on chapter 2154 and 07, so service and list may be of different months.
  void mese(QVSTGECU& f, const QString& m, const QString& a) {
    f.T_Sel30.setText(m);
    f.T_Sel31.setText(a);
    f.T_Sel0.setText(QStringLiteral("2011"));
    f.T_Sel1.setText(QStringLiteral("11"));
    f.T_Sel2.setText(QStringLiteral("2154"));
    f.T_Sel3.setText(QStringLiteral("07"));
  }
};

TEST_F(CalcolaStipendi, MeseEAnnoMancanti) {
  QVSTGECU& f = apriStipendi();
  // An empty month, a month of "0" and a year of "0" are all treated as not set.
  for (const auto& [m, a] : {std::pair{QString(), QStringLiteral("2011")}, std::pair{QStringLiteral("0"), QStringLiteral("2011")},
                             std::pair{QStringLiteral("10"), QStringLiteral("0")}}) {
    mese(f, m, a);
    // The answer is prepared before the call because the message opens and closes inside it. The
    // expected text goes with the answer.
    host().answerMessage(mb::Ok, QStringLiteral("Occorre impostare il mese e l'anno di servizio"));
    short salta = 0;
    Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
    // Missing input gives 2, so that the caller can tell it from 1, which the other tests get when
    // there is nothing to add.
    EXPECT_EQ(salta, 2);
  }
}

TEST_F(CalcolaStipendi, SenzaServiziDellaScuola) {
  QVSTGECU& f = apriStipendi();
  // The teacher does have an appointment over the whole month, but the payer is "MEF", so for the
  // school's list it is as if there were none.
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 31), QStringLiteral("K5"),
         QStringLiteral("MEF"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  host().answerMessage(mb::Ok, QStringLiteral("Il Supplente Indicato non ha su voved servizi retribuiti dalla Scuola nel mese 10/2011"));
  short salta = 0;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 1);
  // While the whole list is loaded nothing is said.
  f.Caricamento_Da_Servizi = 1;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 1);
  // Still the one message of the first call: the second returned the same 1 in silence, so that
  // loading a whole list is not stopped at each teacher without service.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(CalcolaStipendi, DuePeriodiConfermatiDiventanoRighe) {
  QVSTGECU& f = apriStipendi();
  // The box follows the setting stored by SetUp. Without it the holiday amounts expected below
  // would be 0.
  ASSERT_TRUE(f.Calcola_Ferie.isTicked());
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 15), QStringLiteral("K5"));
  nomina(QStringLiteral("S002"), QStringLiteral("2"), QDate(2011, 10, 16), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  f.R_Com0.setText(QStringLiteral("S002"));
  f.Des_Dip.setCaption(QStringLiteral("VERDI LUCA"));
  QStringList viste;
  QString titolo;
  // The handler is set before the calculation starts, because the confirmation list is modal and
  // runs inside the call. It copies the lines while the list exists, as the reference to it must
  // not be used afterwards.
  host().onModal(QStringLiteral("List_Rec"), [&](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    titolo = l.caption();
    for (int i = 0; i < l.Lista.listCount(); ++i) viste << l.Lista.list(i);
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  short salta = 9;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 0);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  ASSERT_EQ(viste.size(), 3);
  EXPECT_EQ(viste[0], Titolo_Conferma_Periodi());
  // Half a month: 1050 + 270 = 1320, a twelfth of which is 110, and 1.25 days at 88 are 110 as
  // well.
  EXPECT_EQ(viste[1], QStringLiteral("|K5|01/10/2011|15/10/2011|15| 0|   18|1|   1050|    270|      0|    110|      0|"
                                     "    110| 1,25|"));
  // The same 15 paid days, but 16 that mature holidays: 16 / 12 = 1.33 days, worth 117.33.
  EXPECT_EQ(viste[2], QStringLiteral("|K5|16/10/2011|31/10/2011|15| 0|   18|1|   1050|    270|      0|    110|      0|"
                                     " 117,33| 1,33|"));
  EXPECT_EQ(titolo, QStringLiteral("Lista Supplenze di: VERDI LUCA"));
  ASSERT_EQ(f.List_Comp.listCount(), 2);
  // The window's row is cut by position: name at 4, amounts from 31 in columns of eight, total at
  // 95, teacher's code at 104 and from 121 the whole period row, which later readings depend on.
  const QString prima = f.List_Comp.list(0);
  EXPECT_EQ(prima.mid(4, 26).trimmed(), QStringLiteral("VERDI LUCA"));
  EXPECT_EQ(prima.mid(104, 16).trimmed(), QStringLiteral("S002"));
  // Righe_Periodi keeps the count at index 0, so the first row of the list matches index 1 there.
  EXPECT_EQ(prima.mid(121), f.Righe_Periodi[1]);
  EXPECT_EQ(f.List_Comp.list(1).mid(121), f.Righe_Periodi[2]);
  // 1050 + 270 + 0 + 110 + 0 + the holidays, 1,25 days of 88.
  EXPECT_EQ(prima.mid(31, 7).trimmed(), QStringLiteral("1050"));
  EXPECT_EQ(prima.mid(39, 7).trimmed(), QStringLiteral("270"));
  EXPECT_EQ(prima.mid(47, 7).trimmed(), QStringLiteral("0"));
  // This column is the holiday pay, not the thirteenth month, though both are 110 in this row.
  EXPECT_EQ(prima.mid(71, 7).trimmed(), QStringLiteral("110"));
  EXPECT_EQ(prima.mid(95, 8).trimmed(), QStringLiteral("1.540,00"));
  EXPECT_EQ(f.List_Comp.list(1).mid(95, 8).trimmed(), QStringLiteral("1.547,33"));
  // The running total of the list: 1540 + 1547.33. The teacher's box is emptied afterwards, ready
  // for the next one.
  EXPECT_NEAR(f.Totale_Lista, 3087.33, 1e-9);
  EXPECT_TRUE(f.R_Com0.text().isEmpty());
}

TEST_F(CalcolaStipendi, AnnullatoNienteRighe) {
  QVSTGECU& f = apriStipendi();
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  // Cancelling must leave the list as it was. The result is 1, the same as for a teacher with
  // nothing to add.
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) { static_cast<output::List_Rec&>(lista).CmdAnnulla.click(); });
  short salta = 0;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 1);
  EXPECT_EQ(f.List_Comp.listCount(), 0);
}

TEST_F(CalcolaStipendi, QualificaMancanteEImportoTroppoLargo) {
  QVSTGECU& f = apriStipendi();
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 10), QStringLiteral("  "));
  nomina(QStringLiteral("S002"), QStringLiteral("2"), QDate(2011, 10, 11), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  f.Des_Dip.setCaption(QStringLiteral("VERDI LUCA"));
  // A blank qualification is a warning and not a stop: after the message the confirmation list
  // opens with the periods that could be computed, and the result is 0.
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione!!! Si presume che la qualifica indicata su una o più nomine che "
                                              "seguono non sia Correta"));
  QStringList viste;
  host().onModal(QStringLiteral("List_Rec"), [&](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    for (int i = 0; i < l.Lista.listCount(); ++i) viste << l.Lista.list(i);
    ASSERT_TRUE(l.Lista.choose(0));
    l.CmdOk.click();
  });
  short salta = 9;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 0);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].style, mb::Information);
  EXPECT_EQ(host().messages()[0].title, f.caption());
  // The heading and one period. The ten days with the blank qualification are not listed with
  // amounts of zero, they are left out.
  EXPECT_EQ(viste.size(), 2);
  ASSERT_EQ(f.List_Comp.listCount(), 1);
  // 121 is where the period row begins in the window's row and 22 where the start date stands in
  // it. The date proves that the row kept is the one from 11 October.
  EXPECT_EQ(f.List_Comp.list(0).mid(121 + 22, 10), QStringLiteral("11/10/2011"));

  // A salary of 12345,67 would be cut to seven characters: the teacher's rows stop.
  db().execute(QStringLiteral("INSERT INTO tb_sti_stip (fs_stip_liv_id, fd_stip_dec, fi_stip_pos, fdc_stip_imp) "
                              "VALUES ('K6', ?, 1, 148148.04)"),
               {QDate(2010, 1, 1)});
  // The yearly 148148.04 gives 12345.67 a month, and "12345,67" takes eight characters where the
  // column has seven. The level needs an IIS row as well, like the others.
  iis(QStringLiteral("K6"), QStringLiteral("2010"), 540);
  nomina(QStringLiteral("S004"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 31), QStringLiteral("K6"));
  f.Des_Dip.setCaption(QStringLiteral("NERI ADA"));
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione!! L'importo calcolato per <NERI ADA> supera le 7 cifre della "
                                              "colonna e non può essere riportato sulla lista"));
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S004"));
  // The teacher is refused as a whole, and the row of the previous teacher stays in the list.
  EXPECT_EQ(salta, 1);
  EXPECT_EQ(f.List_Comp.listCount(), 1);
}

TEST_F(CalcolaStipendi, PulsanteCalcolaStip) {
  QVSTGECU& f = apriStipendi();
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  // The button takes no argument: the teacher comes from this box, so it has to be filled before
  // the click.
  f.R_Com0.setText(QStringLiteral("S002"));
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  ASSERT_TRUE(f.Ins_Riga.click());
  EXPECT_EQ(f.List_Comp.listCount(), 1);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
}

}  // namespace

namespace {

TEST_F(CalcolaStipendi, RicalcoloFerieAnnoSulUltimoPeriodo) {
  QVSTGECU& f = apriStipendi();
  // Lists already saved would enter the year's recount, so both tables are emptied and just the
  // one list entered below counts as paid.
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
  db().execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
  // September 2011 already paid: 16 to 30, holiday pay 50 for 1,25 days.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr, fs_tes_nome_file, fdc_tes_val_Tot, "
                              "fs_tes_flg_aut, fs_tes_flg1) VALUES (1, '0001', '2011', '09', '2154', '07', '', "
                              "'Lista_1.xml', '1000', '0', '1')"));
  Retribuzione_Periodo pagato;
  pagato.ore = 18;
  pagato.ferie = 50;
  pagato.giorni_ferie = 1.25;
  // The note saved with a paid row is the period row itself. The recount reads dates, hours and
  // days from it, which is why it is built with the same function and not written out by hand.
  const QString nota = Riga_Periodo::Componi({QStringLiteral("P9"), QString(), QStringLiteral("K5"), QStringLiteral("1")},
                                             QStringLiteral("20110916"), QStringLiteral("20110930"), pagato);
  // The sixth amount column holds the holiday pay of 50, the value that the recount takes as paid.
  // The days paid come from the note instead.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, fs_rig_nota, "
                              "fdc_rig_num_col6, fdc_rig_importo) VALUES (1, 1, 'S002', ?, '50', '1000')"),
               {nota});
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 15), QStringLiteral("K5"));
  nomina(QStringLiteral("S002"), QStringLiteral("2"), QDate(2011, 10, 16), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  f.Des_Dip.setCaption(QStringLiteral("VERDI LUCA"));
  f.Ricalcola_Ferie.setValue(1);
  QStringList viste;
  host().onModal(QStringLiteral("List_Rec"), [&](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    for (int i = 0; i < l.Lista.listCount(); ++i) viste << l.Lista.list(i);
    // Index 2 is the second period, the one that carries the year's balance; picking it confirms
    // both, as before.
    ASSERT_TRUE(l.Lista.choose(2));
    l.CmdOk.click();
  });
  short salta = 9;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 0);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // The sum is 110 + 110 + 117.33 - 50 = 287.33. It is placed on the last period alone and the
  // earlier one is left blank; on both it would be paid twice.
  ASSERT_EQ(viste.size(), 3);
  // Matured: 110 in September, 110 and 117,33 in October; paid 50. Days 1,25 + 1,25 + 1,33 - 1,25.
  EXPECT_TRUE(viste[1].endsWith(QStringLiteral("      0|       |     |"))) << viste[1].toStdString();
  EXPECT_TRUE(viste[2].endsWith(QStringLiteral("      0| 287,33| 2,58|"))) << viste[2].toStdString();
  ASSERT_EQ(f.List_Comp.listCount(), 2);
  EXPECT_EQ(f.List_Comp.list(0).mid(71, 7).trimmed(), QString());
  // Without holiday pay the first row comes to 1050 + 270 + 110 = 1430.
  EXPECT_EQ(f.List_Comp.list(0).mid(95, 8).trimmed(), QStringLiteral("1.430,00"));
  EXPECT_EQ(f.List_Comp.list(1).mid(71, 7).trimmed(), QStringLiteral("287,33"));
  EXPECT_EQ(f.List_Comp.list(1).mid(121 + 124, 5), QStringLiteral(" 2,58"));

  // Paid more than matured: no pay, negative days.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_rig_brondal SET fdc_rig_num_col6 = '900', fs_rig_nota = ?"),
               {Riga_Periodo::Con_Giorni_Ferie(nota, QStringLiteral("10"))});
  // The handler appends to this list, so the three lines of the first call have to go before the
  // second.
  viste.clear();
  host().onModal(QStringLiteral("List_Rec"), [&](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    for (int i = 0; i < l.Lista.listCount(); ++i) viste << l.Lista.list(i);
    l.CmdAnnulla.click();
  });
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 1);
  ASSERT_EQ(viste.size(), 3);
  // Matured 337.33 against 900 paid: the pay stops at 0, while the days keep their sign, 3.83 - 10
  // = -6.17. The rows that the first call left in the window do not enter the sum, or October
  // would have been counted twice.
  EXPECT_TRUE(viste[2].endsWith(QStringLiteral("      0|      0|-6,17|"))) << viste[2].toStdString();
}

TEST_F(CalcolaStipendi, OgniRigaHaIlSuoImporto) {
  // Every item switched off: the rows amount to 0, never to the amount left in the input row.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_par_brondal SET fs_par_flg_vari = ?"),
               {QStringLiteral("  /  /    ") + QStringLiteral("0000000") + QString(13, QLatin1Char('0')) +
                QStringLiteral("  /  /    ") + QStringLiteral("CO        COAP                ")});
  QVSTGECU& f = apriStipendi();
  nomina(QStringLiteral("S002"), QStringLiteral("1"), QDate(2011, 10, 1), QDate(2011, 10, 31), QStringLiteral("K5"));
  mese(f, QStringLiteral("10"), QStringLiteral("2011"));
  // An amount typed for another row. If the total were skipped for a sum of zero, this text could
  // end up in the new row.
  f.R_Com10.setText(QStringLiteral("1.540,00"));
  host().onModal(QStringLiteral("List_Rec"), [](platform::Form& lista) {
    auto& l = static_cast<output::List_Rec&>(lista);
    ASSERT_TRUE(l.Lista.choose(1));
    l.CmdOk.click();
  });
  short salta = 9;
  Calcoli_X_Stipendi(f, salta, QStringLiteral("S002"));
  EXPECT_EQ(salta, 0);
  ASSERT_EQ(f.List_Comp.listCount(), 1);
  // The period is still added although each of its items is off, and its total is written as "0",
  // not left blank.
  EXPECT_EQ(f.List_Comp.list(0).mid(95, 8).trimmed(), QStringLiteral("0"));
}

}  // namespace
