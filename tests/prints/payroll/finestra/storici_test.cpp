#include "../prova_stipendi.h"

#include "prints/payroll/sezioni_qvststst.h"

namespace prova_stipendi {

namespace {

voved::OpzioniDemo conStorici() {
  voved::OpzioniDemo o;
  o.stipendiStorici = true;
  return o;
}

}  // namespace

// The demo's pay summaries of 2004, 2005 and 2007: the contract arrears worked out on the periods
// of 2005, and the 2007 correction of a whole year.
class StipendiStorici : public ProvaStipendi {
 protected:
  StipendiStorici() : ProvaStipendi(conStorici()) {}

  QList<QStringList> tabella() {
    QList<QStringList> righe;
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas ORDER BY fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id, "
        "fs_rst_strl_id"));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList r;
      for (int i = 0; i < rs.fieldCount(); ++i)
        r << rs.fieldName(i) + QLatin1Char('=') + rs.text(rs.fieldName(i));
      righe << r;
    }
    return righe;
  }
};

// The salary items of January to March 2005 with "Conguaglio CCNL": January with the increments
// from 2004 alone, February and March with both; absences at half pay, part time and maternity.
TEST_F(StipendiStorici, ArretratiDelPrimoTrimestre2005) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(3));
  ASSERT_TRUE(f.dstampa(1).click());
  f.Conguaglio.setValue(1);
  f.Anno_Sel.setText(QStringLiteral("2005"));
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  const QStringList r = righe(pagineVideo());
  ASSERT_FALSE(r.isEmpty());
  const QString testo = r.join(QLatin1Char('\n'));
  EXPECT_TRUE(testo.contains(QStringLiteral("Arretrati")));
  // The basic pay of every month, and the maternity pay of the leave of March.
  for (const char* voce : {"STIPENDIO TABELLARE", "INDENNITA' DI MATERN"})
    EXPECT_TRUE(testo.contains(QString::fromLatin1(voce))) << voce;
  confrontaOro(QStringLiteral("liquidazione_voci_arretrati_2005"), QStringLiteral("video.txt"), r);
}

// The correction over the whole of 2007: every summary of that year gets the gross tax of 23% of its
// taxable income and no deductions; the other years are untouched.
TEST_F(StipendiStorici, LaCorrezioneDel2007SuTuttoLAnno) {
  const QList<QStringList> prima = tabella();
  QVSTSTST& f = apri();
  f.Aggiorna = 1;
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_TRUE(f.dstampa(1).click());
  f.Anno_Sel.setText(QStringLiteral("2007"));
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(11);
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l 'Operazione ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  pagineVideo();
  const QList<QStringList> dopo = tabella();
  ASSERT_EQ(prima.size(), dopo.size());
  const QStringList cinque = {QStringLiteral("fdc_rst_i_irp_s"), QStringLiteral("fdc_rst_d_ir_s"),
                              QStringLiteral("fdc_rst_dof_s"), QStringLiteral("fdc_rst_l_irp_s"),
                              QStringLiteral("fdc_rst_de_ts")};
  const auto valore = [](const QStringList& riga, const char* colonna) {
    const QString prefisso = QString::fromLatin1(colonna) + QLatin1Char('=');
    for (const QString& c : riga)
      if (c.startsWith(prefisso)) return c.mid(prefisso.size()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return -1.0;
  };
  int corretti = 0;
  for (qsizetype i = 0; i < prima.size(); ++i) {
    const QStringList& p = prima[i];
    const QStringList& d = dopo[i];
    if (!p.contains(QStringLiteral("fs_rst_anno=2007"))) {
      EXPECT_EQ(p, d);
      continue;
    }
    ++corretti;
    for (qsizetype c = 0; c < p.size(); ++c)
      if (p[c] != d[c]) {
        EXPECT_TRUE(cinque.contains(p[c].section(QLatin1Char('='), 0, 0))) << p[c].toStdString();
      }
    const double L = valore(p, "fdc_rst_il_ir_s");
    const double N = valore(p, "fdc_rst_n_irp_s");
    const double lorda = std::round(L * 23.0) / 100.0;
    EXPECT_DOUBLE_EQ(valore(d, "fdc_rst_i_irp_s"), L);
    EXPECT_DOUBLE_EQ(valore(d, "fdc_rst_d_ir_s"), 0.0);
    EXPECT_DOUBLE_EQ(valore(d, "fdc_rst_dof_s"), 0.0);
    EXPECT_NEAR(valore(d, "fdc_rst_l_irp_s"), lorda, 0.005);
    EXPECT_NEAR(valore(d, "fdc_rst_de_ts"), lorda - N, 0.005);
  }
  EXPECT_GT(corretti, 0);
}

}  // namespace prova_stipendi
