/*
 * Runs Aggiorna_Detrazioni_2007 against the test database and reads tb_sti_rst_mas back to see
 * what was written. The fixture inserts a summary for employee T100, places f.Gen on it, calls the
 * correction and compares five columns. The tests cover the calculation, Null amounts, a write the
 * database refuses, and a whole run started from the window, after which the other columns must be
 * unchanged. Expected messages get their answers through host() before the call that raises them.
 */
#include "../prova_stipendi.h"

#include "prints/payroll/sezioni_qvststst.h"

#include <QSqlError>
#include <QSqlQuery>

namespace prova_stipendi {

// The 2007 correction of one pay summary, read back from the table.
class Aggiorna2007 : public ProvaStipendi {
 protected:
  struct Campi {
    QVariant netto, deduzione, deduzione2, lorda, detrazioni;
  };
  // L goes to fdc_rst_il_ir_s and N to fdc_rst_n_irp_s, the two amounts the correction starts
  // from. The five columns it rewrites begin at 900, 100, 50, 207 and 0, the values a test looks
  // for when nothing should have been written.
  void riepilogo(const char* scuola, QVariant L, QVariant N) {
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
                          "fs_rst_strl_id, fdc_rst_il_ir_s, fdc_rst_n_irp_s, fdc_rst_i_irp_s, fdc_rst_d_ir_s, "
                          "fdc_rst_dof_s, fdc_rst_l_irp_s, fdc_rst_de_ts) VALUES ('T100', '2007', '03', ?, '0001', ?, "
                          "?, 900, 100, 50, 207, 0)"),
           {scuola, L, N});
  }
  // Checks with EXPECT because a googletest ASSERT cannot be used in a function that returns a
  // value.
  Campi campi(const char* scuola) {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = 'T100' AND fs_rst_istl_id = ?"), {scuola});
    EXPECT_FALSE(rs.eof());
    return {rs.value(QStringLiteral("fdc_rst_i_irp_s")), rs.value(QStringLiteral("fdc_rst_d_ir_s")),
            rs.value(QStringLiteral("fdc_rst_dof_s")), rs.value(QStringLiteral("fdc_rst_l_irp_s")),
            rs.value(QStringLiteral("fdc_rst_de_ts"))};
  }
  static void uguali(const Campi& c, double netto, double d1, double d2, double lorda, double detrazioni) {
    EXPECT_DOUBLE_EQ(c.netto.toDouble(), netto);
    EXPECT_DOUBLE_EQ(c.deduzione.toDouble(), d1);
    EXPECT_DOUBLE_EQ(c.deduzione2.toDouble(), d2);
    EXPECT_DOUBLE_EQ(c.lorda.toDouble(), lorda);
    EXPECT_DOUBLE_EQ(c.detrazioni.toDouble(), detrazioni);
  }
  // Gen has to stand on the summary to correct before the call. A failed ASSERT leaves only this
  // helper, and the test that called it goes on.
  void aggiorna(QVSTSTST& f, const char* scuola) {
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = 'T100' AND fs_rst_istl_id = ?"), {scuola});
    ASSERT_FALSE(f.Gen.eof());
    prints::payroll::Aggiorna_Detrazioni_2007(f);
  }
};

// L becomes the net amount, both deductions go to 0, the gross tax is 23% of L rounded to cents,
// and the credits are that tax less N. So 1000 gives 230, and 230 - 150 = 80; 1234.57 gives
// 283.9511, stored as 283.95.
TEST_F(Aggiorna2007, CasiDellaCorrezione) {
  struct Caso {
    QVariant L, N;
    double lorda, detrazioni;
  };
  const Caso casi[] = {
      {1000.0, 150.0, 230.0, 80.0},
      {1234.57, 0.0, 283.95, 283.95},
      {1000.0, 300.0, 230.0, -70.0},  // more withheld than the tax: negative credits
      {50000000.0, 1000.0, 11500000.0, 11499000.0},
  };
  QVSTSTST& f = apri();
  for (const Caso& c : casi) {
    // Adds the case's L to failures reported inside the helpers, which do not know which case is
    // running.
    SCOPED_TRACE(c.L.toDouble());
    // Each pass inserts both schools' rows again, so those of the previous pass must go first.
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = 'T100'"));
    riepilogo("PGIC81200X", c.L, c.N);
    // The same employee, month and structure paid by another school: never touched.
    riepilogo("PGEE00100A", 2000.0, 10.0);
    aggiorna(f, "PGIC81200X");
    uguali(campi("PGIC81200X"), c.L.toDouble(), 0, 0, c.lorda, c.detrazioni);
    uguali(campi("PGEE00100A"), 900, 100, 50, 207, 0);
    // The summary's line shows the corrected values.
    EXPECT_DOUBLE_EQ(f.Gen.value(QStringLiteral("fdc_rst_l_irp_s")).toDouble(), c.lorda);
    // Drops any edit still open on Gen before the next pass deletes the row and opens a new one.
    f.Gen.cancelUpdate();
  }
  EXPECT_TRUE(host().messages().empty());
}

// Each pass leaves one of the two amounts Null. The correction then shows a message and writes
// none of the five columns, not even those that depend only on the amount present.
TEST_F(Aggiorna2007, SenzaImportiNienteScritto) {
  QVSTSTST& f = apri();
  for (const bool senzaL : {true, false}) {
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = 'T100'"));
    riepilogo("PGIC81200X", senzaL ? QVariant() : QVariant(1000.0), senzaL ? QVariant(150.0) : QVariant());
    host().answerMessage(mb::Ok, QStringLiteral("Aggiorna_Detrazioni_2007"));
    aggiorna(f, "PGIC81200X");
    // Messages add up over the two passes, so the second finds two.
    ASSERT_EQ(host().messages().size(), senzaL ? 1u : 2u);
    EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("94")));
    uguali(campi("PGIC81200X"), 900, 100, 50, 207, 0);
  }
}

// A write the database refuses leaves all five columns as they were.
TEST_F(Aggiorna2007, UnaScritturaRifiutataNonLasciaNulla) {
  QVSTSTST& f = apri();
  riepilogo("PGIC81200X", 1000.0, 150.0);
  // The trigger goes straight to the database: the connection takes one statement at a time.
  QSqlQuery q(ambiente().connessione().database());
  // The trigger fires when fdc_rst_de_ts is updated and aborts that statement, so the test shows
  // that the other four columns do not keep new values without it.
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE OF fdc_rst_de_ts ON tb_sti_rst_mas "
                                    "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")))
      << q.lastError().text().toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("Aggiorna_Detrazioni_2007"));
  aggiorna(f, "PGIC81200X");
  EXPECT_EQ(host().messages().size(), 1u);
  uguali(campi("PGIC81200X"), 900, 100, 50, 207, 0);
  // The open record must also read 207, not the 230 worked out from 1000, so a line printed from
  // it agrees with the table.
  EXPECT_DOUBLE_EQ(f.Gen.value(QStringLiteral("fdc_rst_l_irp_s")).toDouble(), 207.0);
}

// A whole run with the switch on: the table differs only in the five columns of the summaries the
// run admitted.
TEST_F(Aggiorna2007, LaCorsaCambiaSoloICampiDeiRiepiloghiAmmessi) {
  // Turns each row into "name=value" texts, sorted by employee, period, school and structure, so
  // that two dumps can be compared row by row and column by column.
  const auto dump = [this] {
    QList<QStringList> righe;
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id"));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList r;
      for (int i = 0; i < rs.fieldCount(); ++i) r << rs.fieldName(i) + QLatin1Char('=') + rs.text(rs.fieldName(i));
      righe << r;
    }
    return righe;
  };
  const QList<QStringList> prima = dump();
  QVSTSTST& f = apri();
  f.Aggiorna = 1;
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_TRUE(f.dstampa(1).click());
  // The month lists count from 0, so index 2 is March, stored as 03.
  f.Da_Mese_Sel.setListIndex(2);
  f.A_Mese_Sel.setListIndex(2);
  f.Cod_In.setText(QStringLiteral("B"));
  f.Cod_Fi.setText(QStringLiteral("D"));
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l 'Operazione ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  pagineVideo();
  const QList<QStringList> dopo = dump();
  // Stops the test if the counts differ, because the rows are paired by index below.
  ASSERT_EQ(prima.size(), dopo.size());
  const QStringList cinque = {QStringLiteral("fdc_rst_i_irp_s"), QStringLiteral("fdc_rst_d_ir_s"),
                              QStringLiteral("fdc_rst_dof_s"), QStringLiteral("fdc_rst_l_irp_s"),
                              QStringLiteral("fdc_rst_de_ts")};
  int cambiati = 0;
  for (qsizetype i = 0; i < prima.size(); ++i) {
    if (prima[i] == dopo[i]) continue;
    ++cambiati;
    const QStringList& p = prima[i];
    // Only admitted summaries: March 2024, surnames B to D.
    EXPECT_TRUE(p.contains(QStringLiteral("fs_rst_mese=03"))) << p.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("fs_rst_anno=2024")));
    for (qsizetype c = 0; c < p.size(); ++c)
      if (p[c] != dopo[i][c]) {
        // The part before "=" is the column name, which must be one of the five.
        EXPECT_TRUE(cinque.contains(p[c].section(QLatin1Char('='), 0, 0))) << p[c].toStdString();
      }
    // The correction sets both deductions to 0, so a changed row must show 0 in each, whatever its
    // amounts.
    EXPECT_TRUE(dopo[i].contains(QStringLiteral("fdc_rst_d_ir_s=0")));
    EXPECT_TRUE(dopo[i].contains(QStringLiteral("fdc_rst_dof_s=0")));
  }
  // Without this check a run that corrected nothing would pass, since the loop skips equal rows.
  EXPECT_GT(cambiati, 0);
}

}  // namespace prova_stipendi
