/*
 * Checks how the periods behind a pay summary are chosen and printed, from the bare filter up to
 * whole pages. The filter is a plain function and needs no database. The other tests refill the
 * absence and period tables first, then open the window and either print through it, comparing the
 * preview lines with golden files, or put a summary in f.Gen and call the section directly. The
 * direct calls leave their results in the line, the row number and the general totals of the
 * window.
 */
#include "../prova_stipendi.h"

#include "prints/payroll/sezioni_qvststst.h"

namespace prova_stipendi {

using payroll::Chiave_Periodo;
using payroll::Chiave_Riepilogo;

// The period filter under the pay summary of March 2024, school PGIC81200X, structure 1.
TEST(FiltroPeriodi, CasiDelFiltro) {
  const QVariant nullo;
  const Chiave_Riepilogo r{QStringLiteral("2024"), QStringLiteral("03"), QStringLiteral("PGIC81200X"),
                           QStringLiteral("1")};
  // The same four values as in r, held as variants, so that a case differs from the summary only
  // in the part it replaces.
  const QVariant a = QStringLiteral("2024"), m = QStringLiteral("03"), s = QStringLiteral("PGIC81200X"),
                 t = QStringLiteral("1");
  struct Caso {
    const char* cosa;
    Chiave_Periodo periodo;
    bool escluso;
  };
  // A part excludes the period only when it has a value and that value differs: month 04 against
  // 03 is out, while a Null month passes. With the four parts Null nothing is left to compare and
  // the period stays in.
  const Caso casi[] = {
      {"lo stesso riepilogo", {a, m, s, t}, false},
      {"altro mese", {a, QStringLiteral("04"), s, t}, true},
      {"altro anno", {QStringLiteral("2023"), m, s, t}, true},
      {"altra scuola", {a, m, QStringLiteral("PGEE00100A"), t}, true},
      {"altra struttura", {a, m, s, QStringLiteral("2")}, true},
      {"anno e mese nulli", {nullo, nullo, s, t}, false},
      {"scuola e struttura nulle", {a, m, nullo, nullo}, false},
      {"tutto nullo", {nullo, nullo, nullo, nullo}, false},
  };
  for (const Caso& c : casi) EXPECT_EQ(payroll::Periodo_Escluso(c.periodo, r), c.escluso) << c.cosa;
}

// Fixture that owns the contents of the period and absence tables. Both fillers empty them first,
// so period numbers can start again from 1 and no earlier row can enter a total.
class PeriodiStipendi : public ProvaStipendi {
 protected:
  // The tables hold only what each test puts there.
  void assenze() {
    esegui(QStringLiteral("DELETE FROM tb_sti_ass"));
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_per"));
    // Only these two codes can be found. A period with another code, such as X123 below, makes the
    // section tell an error.
    esegui(QStringLiteral("INSERT INTO tb_sti_ass VALUES ('A050', 'MALATTIA RIDOTTA', 50), "
                          "('0005', 'FERIE', 100)"));
  }
  // Periods for every pay summary of 2024: one to three of the summary's own, plus one of the same
  // month of the year before and one of another structure that never print under it.
  void periodiDelDemo() {
    assenze();
    // The order fixes which summary gets which set of periods, since the set depends on the row's
    // position. Changing it would change the golden files.
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' ORDER BY fs_rst_dip_id, fs_rst_mese, "
        "fs_rst_istl_id, fs_rst_strl_id"));
    int id = 0;
    int n = 0;
    for (; !rs.eof(); rs.moveNext(), ++n) {
      const QVariant dip = rs.value(QStringLiteral("fs_rst_dip_id"));
      const QVariant mese = rs.value(QStringLiteral("fs_rst_mese"));
      const QVariant scuola = rs.value(QStringLiteral("fs_rst_istl_id"));
      const QVariant struttura = rs.value(QStringLiteral("fs_rst_strl_id"));
      QString anno = QStringLiteral("2024");
      // Captures by reference: the number goes on growing from call to call, and the year is the
      // value the variable has at the moment of the call.
      const auto periodo = [&](QVariant m, QVariant strl, int gg, QVariant ore, QVariant su, QVariant cat, QVariant ass,
                               QVariant nota, QVariant liv) {
        // No column list, so the fourteen values must follow the order of the table's columns.
        esegui(QStringLiteral("INSERT INTO tb_sti_rst_per VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {++id, dip, anno, m, scuola, strl, gg, ore, su, cat, ass, nota, liv, QStringLiteral("PGIC81200X")});
      };
      const QVariant nullo;
      // Goes round 1, 2, 3 with the row: rows 0, 1 and 2 get one, two and three periods, row 3
      // gets one again.
      const int quanti = 1 + n % 3;
      // In the three branches the days add up to 30 (30, 20 + 10, 12 + 15 + 3), so a period
      // wrongly let in shows in the total.
      if (quanti == 1) {
        periodo(mese, struttura, 30, 18.0, 18.0, QStringLiteral("S"), nullo, nullo, QStringLiteral("K4"));
      } else if (quanti == 2) {
        periodo(mese, struttura, 20, 12.0, 18.0, QStringLiteral("N"), nullo, QStringLiteral("PART TIME"),
                QStringLiteral("K5"));
        // Null hours beside a known weekly figure: the line must still print, with the absence's
        // description.
        periodo(mese, struttura, 10, nullo, 18.0, QStringLiteral("S"), QStringLiteral("A050"), nullo,
                QStringLiteral("K5"));
      } else {
        periodo(mese, struttura, 12, 36.0, 36.0, QStringLiteral("S"), nullo, nullo, QStringLiteral("K1"));
        periodo(mese, struttura, 15, 36.0, 36.0, QStringLiteral("S"), QStringLiteral("0005"), nullo,
                QStringLiteral("K1"));
        periodo(mese, struttura, 3, 24.5, 36.0, QStringLiteral("1"), QStringLiteral("A050"),
                QStringLiteral("ORE ECCEDENTI"), QStringLiteral("K2"));
      }
      // The two strangers have 29 and 31 days, figures that no period of the summary itself has.
      periodo(mese, QStringLiteral("ZZ"), 29, 18.0, 18.0, QStringLiteral("S"), nullo, nullo, QStringLiteral("K4"));
      // The lambda sees this change, so it must come after the calls for 2024. The variable is
      // declared inside the loop and starts from 2024 again at the next summary.
      anno = QStringLiteral("2023");
      periodo(mese, struttura, 31, 18.0, 18.0, QStringLiteral("S"), nullo, nullo, QStringLiteral("K4"));
    }
  }
};

TEST_F(PeriodiStipendi, TabellaDiLiquidazioneERegistro) {
  periodiDelDemo();
  {
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(5));
    ASSERT_TRUE(f.dstampa(1).click());
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("B"));
    f.Cod_Fi.setText(QStringLiteral("D"));
    ASSERT_TRUE(f.CmdOk.click());
    // Both absence codes in use are in the table, so no lookup may complain.
    EXPECT_TRUE(host().messages().empty());
    const QStringList r = righe(pagineVideo());
    ASSERT_FALSE(r.isEmpty());
    confrontaOro(QStringLiteral("liquidazione_periodi"), QStringLiteral("video.txt"), r);
    host().closeForm(f);
  }
  // Only now, because the table printed above needs the employees whose surnames go from B to D.
  esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN ('0004', '0005', '0006')"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(11));
  ASSERT_TRUE(f.Tipo_Reg(1).value());
  ASSERT_TRUE(f.dstampa(1).click());
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  const QStringList r = righe(pagineVideo());
  ASSERT_FALSE(r.isEmpty());
  confrontaOro(QStringLiteral("registro_periodi"), QStringLiteral("video.txt"), r);
}

// One summary's periods straight from the section: the days total, the hours with a Null part,
// a missing absence with its message, a Null absence without one, a summary without periods.
TEST_F(PeriodiStipendi, RigheDiUnRiepilogo) {
  assenze();
  QVSTSTST& f = apri();
  // The section takes the summary's key from the current row of f.Gen, so the recordset must stand
  // on a row before the call.
  f.Gen = ambiente().connessione().query(
      QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' AND fs_rst_mese = '03' "
                     "ORDER BY fs_rst_dip_id, fs_rst_istl_id, fs_rst_strl_id"));
  ASSERT_FALSE(f.Gen.eof());
  const QVariant dip = f.Gen.value(QStringLiteral("fs_rst_dip_id"));
  const QVariant scuola = f.Gen.value(QStringLiteral("fs_rst_istl_id"));
  const QVariant struttura = f.Gen.value(QStringLiteral("fs_rst_strl_id"));
  const QVariant nullo;
  const auto periodo = [&](int id, QVariant mese, int gg, QVariant ore, QVariant su, QVariant ass) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
                          "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
                          "fs_rtpe_ass_id) VALUES (?, ?, '2024', ?, ?, ?, ?, ?, ?, 'S', ?)"),
           {id, dip, mese, scuola, struttura, gg, ore, su, ass});
  };
  // Inserted out of order on purpose: the section goes by period number, so 3 is the last line
  // although it was written first. Number 2 has no month and still belongs to March, number 4 is
  // of April and does not.
  periodo(3, QStringLiteral("03"), 5, 18.0, 18.0, QStringLiteral("X123"));
  periodo(1, QStringLiteral("03"), 10, 18.0, 18.0, QStringLiteral("A050"));
  periodo(2, nullo, 7, nullo, 18.0, nullo);
  periodo(4, QStringLiteral("04"), 30, 18.0, 18.0, nullo);
  // Two digits per field: 00 the days, 01 the hours, 03 the absence.
  f.Arrays.Campi_In_Stampa[4] = QStringLiteral("000103");
  f.PrRiga = 1;
  f.Intestazione[8] = QStringLiteral("      |");
  // Lines counted, none written: no device is open.
  f.Solo_Totali.setValue(1);
  f.Cr = 1000;
  QString riga = QStringLiteral("GENER|");
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Assenza"));
  prints::payroll::RigaDiStampa_da_Periodi(f, riga);
  // One message for X123 alone: A050 is found and the Null code is not looked up.
  EXPECT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(f.PrRiga, 1);
  // 10 + 7 + 5 days. With the April period it would be 52.
  EXPECT_DOUBLE_EQ(f.Totali_Generale[0], 22.0);
  // The last, by period number: blanks under the six characters handed in.
  EXPECT_EQ(riga.left(6 + 4 + 6 + 21), QStringLiteral("        5|18/18|                    |"));

  riga = QStringLiteral("GENER|");
  // Without number 3 the last line is that of number 2, whose Null hours leave nothing before the
  // slash: "/18" filled up to five characters.
  esegui(QStringLiteral("DELETE FROM tb_sti_rst_per WHERE fs_rtpe_per_id = 3"));
  prints::payroll::RigaDiStampa_da_Periodi(f, riga);
  EXPECT_EQ(riga.left(6 + 4 + 6), QStringLiteral("        7|/18  |"));

  // Nothing of the summary: the number given back and no line.
  esegui(QStringLiteral("DELETE FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ?"), {dip});
  riga = QStringLiteral("GENER|");
  prints::payroll::RigaDiStampa_da_Periodi(f, riga);
  // The caller had counted this summary as 1. With no period to print the number goes back to 0,
  // and the text handed in is emptied too.
  EXPECT_EQ(f.PrRiga, 0);
  EXPECT_TRUE(riga.isEmpty());
  // The count runs over the three calls, so the last two have added no message.
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace prova_stipendi
