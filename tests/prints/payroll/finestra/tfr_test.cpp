/*
 * Checks the rows of tb_sti_tfr_triv that are listed under a pay summary, from the filter alone up
 * to whole printed pages. The first test calls Tfr_Escluso on values built in memory. The others
 * share a fixture that fills the tables by SQL and then either drive the window and compare its
 * preview with golden files, or call the section's line and totals functions directly. In the
 * direct calls the window object carries the state: current summary, column layout, line count and
 * running totals all have to be set on it beforehand.
 */
#include "../prova_stipendi.h"

#include "prints/payroll/sezioni_qvststst.h"

#include <QDate>

namespace prova_stipendi {

using payroll::Chiave_Riepilogo;
using payroll::Riga_Tfr;

// The TFR row filter under the pay summary of March 2024, school PGIC81200X, structure 1; the
// installation's schools PGIC81200X and PGMM812011.
TEST(FiltroTfr, CasiDelFiltro) {
  const QVariant nullo;
  // The summary's key is fixed for the whole table of cases, so each case varies only the row and
  // the two options.
  const Chiave_Riepilogo r{QStringLiteral("2024"), QStringLiteral("03"), QStringLiteral("PGIC81200X"),
                           QStringLiteral("1")};
  // The school code sits at the end of a longer text, as in a list entry, so a row's bare code has
  // to be found inside it. The empty entry must not match a null school: the case "sede nulla"
  // still expects exclusion.
  const QStringList scuole = {QStringLiteral("ISTITUTO - Cod.Mec.:PGIC81200X"),
                              QStringLiteral("SECONDARIA - Cod.Mec.:PGMM812011"), QString()};
  const QVariant a = QStringLiteral("2024"), m = QStringLiteral("03"), s = QStringLiteral("PGIC81200X"),
                 t = QStringLiteral("1"), R = QStringLiteral("R"), U = QStringLiteral("U"), S = QStringLiteral("S"),
                 N = QStringLiteral("N"), altra = QStringLiteral("PGEE00100A");
  // The two options come before the expected result: useful rows only, then rows of the listed
  // schools only.
  struct Caso {
    const char* cosa;
    Riga_Tfr riga;
    bool utili, scuoleDip, escluso;
  };
  // Row values run year, month, school, structure, R or U, useful S or N, and the school tested by
  // the second option. Year and month bind both kinds of row, while school and structure bind R
  // rows only. A null key never excludes a row, but a null school does once the second option is
  // on. With both options a row must pass both.
  const Caso casi[] = {
      {"la stessa liquidazione", {a, m, s, t, R, S, s}, false, false, false},
      {"altro mese", {a, QStringLiteral("04"), s, t, R, S, s}, false, false, true},
      {"altro anno", {QStringLiteral("2023"), m, s, t, U, S, s}, false, false, true},
      {"R di altra scuola", {a, m, altra, t, R, S, s}, false, false, true},
      {"R di altra struttura", {a, m, s, QStringLiteral("2"), R, S, s}, false, false, true},
      {"U di altra scuola e struttura", {a, m, altra, QStringLiteral("2"), U, S, s}, false, false, false},
      {"chiavi nulle", {nullo, nullo, nullo, nullo, R, S, s}, false, false, false},
      {"servizio non utile", {a, m, s, t, R, N, s}, false, false, false},
      {"solo utili: non utile", {a, m, s, t, R, N, s}, true, false, true},
      {"solo utili: utile", {a, m, s, t, R, S, s}, true, false, false},
      {"solo scuole: scuola esterna", {a, m, s, t, R, S, altra}, false, true, true},
      {"solo scuole: altra scuola dell'istituto", {a, m, s, t, R, S, QStringLiteral("PGMM812011")}, false, true, false},
      {"solo scuole: sede nulla", {a, m, s, t, R, S, nullo}, false, true, true},
      {"entrambe: utile e interna", {a, m, s, t, U, S, s}, true, true, false},
      {"entrambe: utile ed esterna", {a, m, s, t, U, S, altra}, true, true, true},
      {"entrambe: interna non utile", {a, m, s, t, U, N, s}, true, true, true},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(payroll::Tfr_Escluso(c.riga, r, c.utili, c.scuoleDip, scuole), c.escluso) << c.cosa;
}

// Adds to the payroll fixture the means to write rows with chosen keys, days and amounts, so that
// the expected figures can be worked out by hand.
class TfrStipendi : public ProvaStipendi {
 protected:
  // The tables hold only what each test puts there.
  void cataloghi() {
    // tb_per_assen is not emptied here; it only gains the TFRX row below.
    for (const char* tabella : {"tb_sti_ass", "tb_sti_tfr_assm", "tb_sti_tfr_triv"})
      esegui(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabella));
    esegui(QStringLiteral("INSERT INTO tb_sti_ass VALUES ('A050', 'MALATTIA RIDOTTA', 50)"));
    esegui(QStringLiteral("INSERT INTO tb_per_assen VALUES ('TFRX', 'ASPETTATIVA PER MOTIVI DI FAMIGLIA', NULL)"));
    esegui(QStringLiteral("INSERT INTO tb_sti_tfr_assm VALUES ('2024', '01', 'A01', 'ASSENZA NON UTILE AL TFR')"));
  }
  // Incremented before use, so the first row gets id 1 and ids follow the order of insertion
  // within a test.
  int id_ = 0;
  // The key holds employee, year and month as text. Both days fall in that month and count
  // inclusively: 11 to 31 gives 21 days. Besides the salary, each row carries 50, a twelfth of the
  // salary, 4.17 and 0, the five amounts the totals are checked against.
  void tfr(const QVariantList& chiave, const QString& inserita, const QVariant& scuola, const QVariant& struttura,
           int giornoIni, int giornoFine, double stipendio, const QString& utile, const QVariant& sede,
           bool assente = false) {
    const int mese = chiave.at(2).toInt();
    const QVariant nullo;
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_istl_k, "
               "fs_triv_strl, fs_triv_row_i, fd_triv_ini, fd_triv_end, fi_triv_gg, fi_triv_sgg, fdc_triv_ore, "
               "fdc_triv_sore, fs_triv_ass, fs_triv_ASS_WA, fs_triv_ass_tfr, fs_triv_anno, fs_triv_mese, "
               "fs_triv_liv_id, fs_triv_sc_id, fdc_triv_sti, fdc_triv_iis, fdc_triv_t_sti, fdc_triv_t_iis, "
               "fdc_triv_altro, fs_triv_ser_utl, fs_triv_inter) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {++id_, chiave.at(0), chiave.at(1), chiave.at(2), scuola, struttura, inserita,
            QDate(chiave.at(1).toInt(), mese, giornoIni), QDate(chiave.at(1).toInt(), mese, giornoFine),
            giornoFine - giornoIni + 1, giornoFine - giornoIni + 1, 18.0, 18.0,
            assente ? QVariant(QStringLiteral("A050")) : nullo, assente ? QVariant(QStringLiteral("TFRX")) : nullo,
            assente ? QVariant(QStringLiteral("A01")) : nullo, assente ? QVariant(QStringLiteral("2024")) : nullo,
            assente ? QVariant(QStringLiteral("01")) : nullo, QStringLiteral("K4"), sede, stipendio, 50.0,
            stipendio / 12.0, 4.17, 0.0, utile, QStringLiteral("N")});
  }
  // For every pay summary of 2024: a payroll row of its own and one of another school that never
  // prints; a user row of another school, not useful, with the absences; and for every third
  // summary a useful payroll row of a school outside the installation.
  void righeDelDemo() {
    cataloghi();
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' ORDER BY fs_rst_dip_id, fs_rst_mese, "
        "fs_rst_istl_id, fs_rst_strl_id"));
    // Counts the summaries; added to the salary below, it makes each summary's own row
    // recognisable in the golden files.
    int n = 0;
    for (; !rs.eof(); rs.moveNext(), ++n) {
      const QVariantList k = {rs.value(QStringLiteral("fs_rst_dip_id")), rs.value(QStringLiteral("fs_rst_anno")),
                              rs.value(QStringLiteral("fs_rst_mese"))};
      const QVariant scuola = rs.value(QStringLiteral("fs_rst_istl_id"));
      const QVariant struttura = rs.value(QStringLiteral("fs_rst_strl_id"));
      const QString altra = QStringLiteral("PGEE00100A");
      // Inserted before the row of days 1 to 15, so insertion order differs from date order. Day
      // 28 exists in every month, which keeps the dates valid for February too.
      tfr(k, QStringLiteral("U"), altra, QStringLiteral("9"), 16, 28, 500.0, QStringLiteral("N"), altra, true);
      tfr(k, QStringLiteral("R"), scuola, struttura, 1, 15, 1000.0 + n, QStringLiteral("S"), scuola);
      // An R row whose school differs from the summary's: the filter drops it, so 9999 showing up
      // in the output would reveal a broken key comparison.
      tfr(k, QStringLiteral("R"), altra, struttura, 1, 10, 9999.0, QStringLiteral("S"), altra);
      // Here the key matches and only the last school is foreign, so the row drops out only under
      // the option that keeps the listed schools. It falls on summaries 0, 3, 6 and so on.
      if (n % 3 == 0) tfr(k, QStringLiteral("R"), scuola, struttura, 20, 28, 300.0, QStringLiteral("S"), altra);
    }
  }
};

// The built-in "PROSPETTO RITENUTE E DETTAGLI TFR PER CONTROLLO CUD" as a register of three
// employees, and as a liquidation table of March with the amounts, their total and both options.
TEST_F(TfrStipendi, RegistroETabellaDiLiquidazione) {
  righeDelDemo();
  {
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(14));
    ASSERT_TRUE(f.Tipo_Reg(0).click());
    ASSERT_TRUE(f.dstampa(1).click());
    f.Arrays.Campi_In_Stampa[5] = QStringLiteral("0010122205160724251723");
    // List positions start at 0, so 2 is March at both ends of the range.
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("B"));
    f.Cod_Fi.setText(QStringLiteral("D"));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty());
    const QStringList r = righe(pagineVideo());
    ASSERT_FALSE(r.isEmpty());
    confrontaOro(QStringLiteral("liquidazione_tfr"), QStringLiteral("video.txt"), r);
    // The block ends with this window closed, so the second half starts from a newly opened one
    // with none of the selections made above.
    host().closeForm(f);
  }
  // This run sets no code range, so the employees are narrowed in the table itself, after the
  // first print has used them all.
  esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN ('0004', '0005', '0006')"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(14));
  // Read, not clicked: the new window must already have this choice on.
  ASSERT_TRUE(f.Tipo_Reg(1).value());
  ASSERT_TRUE(f.dstampa(1).click());
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  const QStringList r = righe(pagineVideo());
  ASSERT_FALSE(r.isEmpty());
  confrontaOro(QStringLiteral("registro_tfr"), QStringLiteral("video.txt"), r);
}

// One summary straight from the section: no row at all before and after anything printed, rows of
// other months only, the total of the amounts printed before it and of the row's five amounts.
TEST_F(TfrStipendi, RigheDiUnRiepilogo) {
  cataloghi();
  QVSTSTST& f = apri();
  // The section reads its summary from the current row of this recordset, here the first of March,
  // and the rows inserted later take their keys from the same row.
  f.Gen = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND fs_rst_mese = '03' "
                     "ORDER BY fs_rst_dip_id, fs_rst_istl_id, fs_rst_strl_id"));
  ASSERT_FALSE(f.Gen.eof());
  const QVariantList k = {f.Gen.value(QStringLiteral("fs_rst_dip_id")), QStringLiteral("2024"), QStringLiteral("03")};
  const QVariant scuola = f.Gen.value(QStringLiteral("fs_rst_istl_id"));
  const QVariant struttura = f.Gen.value(QStringLiteral("fs_rst_strl_id"));
  // Codes are two digits each: 05 the days, 10 the salary, 22 the total. The same numbers index
  // Totali_Parziali below.
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("05102224");
  // With 1 the total column adds up the amounts printed before it; with 0, set further down, it
  // adds the row's own five amounts.
  f.Importi_Tfr = 1;
  f.Intestazione[8] = QStringLiteral("     |     |          |          |");
  f.Solo_Totali.setValue(1);
  f.Cr = 1000;
  // Each run starts again from one counted line and a fresh month label, and returns the line as
  // the section left it. Totali_Parziali is not reset here, so runs whose totals matter clear it
  // first.
  const auto corsa = [&](int stampatoQualcosa) {
    f.Stampato_Qualcosa = stampatoQualcosa;
    f.PrRiga = 1;
    QString riga = QStringLiteral("GENER|");
    prints::payroll::RigaDiStampa_da_TFR(f, riga);
    return riga;
  };
  // No row at all.
  EXPECT_TRUE(corsa(0).isEmpty());
  // With nothing printed yet, the line is emptied and its count taken back from 1 to 0; the next
  // run, with something already printed, keeps both.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_EQ(corsa(1).left(34), QStringLiteral("GENER|     |          |          |"));
  EXPECT_EQ(f.PrRiga, 1);
  // Rows of another month only: the line with blank columns, counted.
  tfr({k.at(0), QStringLiteral("2024"), QStringLiteral("02")}, QStringLiteral("R"), scuola, struttura, 1, 28, 1000.0,
      QStringLiteral("S"), scuola);
  EXPECT_EQ(corsa(0).left(34), QStringLiteral("GENER|     |          |          |"));
  EXPECT_EQ(f.PrRiga, 1);
  // Two rows: the total is the salary printed before it; the days and amounts are totalled.
  tfr(k, QStringLiteral("R"), scuola, struttura, 1, 10, 1000.0, QStringLiteral("S"), scuola);
  // Kept despite the foreign school and structure, because it is a U row. It is also the last one,
  // so the returned line shows its 21 days and 600, with blanks in place of the month.
  tfr(k, QStringLiteral("U"), QStringLiteral("ALTRA"), QStringLiteral("9"), 11, 31, 600.0, QStringLiteral("N"), scuola);
  f.Totali_Parziali.fill(0.0);
  EXPECT_EQ(corsa(0).left(34), QStringLiteral("     |   21|    600,00|    600,00|"));
  // 10 days of the first row plus 21 of the second.
  EXPECT_DOUBLE_EQ(f.Totali_Parziali[5], 31.0);
  EXPECT_DOUBLE_EQ(f.Totali_Parziali[10], 1600.0);
  EXPECT_DOUBLE_EQ(f.Totali_Parziali[22], 1600.0);
  // Without amount columns: the row's five amounts, 600 + 50 + 50 + 4,17 + 0.
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("2205");
  f.Importi_Tfr = 0;
  f.Totali_Parziali.fill(0.0);
  // The total now comes first: 6 characters for the label cell and 11 for the amount cell,
  // separators included.
  EXPECT_EQ(corsa(0).left(6 + 11), QStringLiteral("     |    704,17|"));
  // The totals: blank under the columns that are not totalled, nothing for the options.
  f.Arrays.Campi_In_Stampa[5] = QStringLiteral("0524002210");
  QString totali;
  // Uses the sums left by the last run. The total is 1137,50 for the first row plus 704,17 for the
  // second, which makes 1841,67.
  prints::payroll::Totali_da_TFR(f, totali);
  const QStringList celle = totali.split(QLatin1Char('|'));
  // Five codes give four cells, since 24 is an option and adds none; the check also guards the
  // indexed reads below.
  ASSERT_GE(celle.size(), 4);
  EXPECT_EQ(celle.at(0), QStringLiteral("   31"));
  EXPECT_EQ(celle.at(1), QStringLiteral("  "));
  // 1000 + 50 + 1000 / 12 + 4,17 and 600 + 50 + 50 + 4,17.
  EXPECT_EQ(QString(celle.at(2)).remove(QLatin1Char('.')).trimmed(), QStringLiteral("1841,67"));
  // Code 10 was not in the last run's layout, so its sum is still the zero set before that run.
  EXPECT_EQ(celle.at(3), QStringLiteral("      0,00"));
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace prova_stipendi
