/*
 * Checks the rounding of DM10 amounts, the closing block of the liquidations printout and the F24
 * summary of the demo data. The ChiusuraProspetto tests set figures in the window's state from a
 * Stampa_Fine_Pagina hook, let the real closing routine print them, and compare the preview lines
 * from the spending summary on. F24Demo sets no figures: it picks withholdings by id, builds the
 * layout from their list positions and reads what the predefined extensions print. The window's
 * fields must be set before CmdOk.click(), which runs the print whose pages are read next.
 */
#include "payroll/liquidations/estensioni.h"
#include "payroll/liquidations/totali_liquidazioni.h"
#include "prova_liquidazioni.h"

#include <QRegularExpression>

namespace prova_liquidazioni {

TEST(ChiusuraLiquidazioni, ArrotondamentoDm10) {
  // The result is what must be added to reach the next whole euro when the fraction is a half or
  // more, otherwise zero: 1234.56 gives 0.44, 1234.50 gives 0.50, 1234.49 gives 0. For -3.75 the
  // expected 0.25 is what .75 lacks to a whole, the sign left aside.
  const std::pair<double, double> casi[] = {{1234.56, 0.44}, {1234.49, 0.0}, {1234.50, 0.50}, {10.0, 0.0},
                                            {0.99, 0.01},   {-3.75, 0.25}};
  // The tolerance is needed because a difference such as 1235 - 1234.56 is not exactly 0.44 in
  // binary floating point.
  for (const auto& [importo, atteso] : casi)
    EXPECT_NEAR(payroll::liquidations::Arrotondamento_Dm10(importo), atteso, 1e-9) << importo;
}

class ChiusuraProspetto : public ProvaLiquidazioni {
 protected:
  // A run of mode "X" to the preview whose closing block gets the figures `prepara` sets; its lines.
  QStringList chiusura(const std::function<void(payroll::liquidations::Stato_Run_Liquidazioni&)>& prepara,
                       const QString& modo = QStringLiteral("X")) {
    Estensioni_QVSTEXLI e;
    // The hook holds `prepara` by reference, which is valid because the click below runs the print
    // before this method returns.
    e.Stampa_Fine_Pagina = [&](QVSTEXLI& f) {
      // The figures go in after the rows have been processed and just before the closing block
      // reads them. Fields that `prepara` leaves alone keep what the run put there.
      prepara(f.Stato);
      payroll::liquidations::Stampa_Fine_Pagina_Liquidazioni(f);
    };
    QVSTEXLI& f = apri(modo, e);
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(2);
    // The same month as Da_Mese_Sel, so that the run does not stop to ask about moving the
    // liquidations to another month.
    f.Sposta_Su_Mese.setListIndex(2);
    if (modo != QLatin1String("X")) f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("ROSSI"));
    f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    f.St_Totali.setValue(1);
    f.Simulazione.setValue(1);
    // A fixed date, because the tests compare the closing line "Data di Stampa:" exactly.
    f.Data_Stampa.setText(QStringLiteral("05/03/2024"));
    f.CmdOk.click();
    QStringList tutte = righe(pagineVideo());
    // The page engine fills each line to the page width and closes it with the separator.
    for (QString& riga : tutte) {
      // The separator has to go first: the fill blanks stand before it and would otherwise not be
      // at the end of the line.
      if (riga.endsWith(QLatin1Char('|'))) riga.chop(1);
      while (riga.endsWith(QLatin1Char(' '))) riga.chop(1);
    }
    // The search compares whole lines, so it works only after the trimming above.
    const qsizetype dopo = tutte.indexOf(QStringLiteral("RIEPILOGO SPESA PROGETTO/ATTIVITA' ______________________________"));
    // Without the heading, as in mode "P", the last three lines are returned. The maximum keeps
    // the start at 0 for shorter output: two lines would give -1.
    return dopo >= 0 ? tutte.mid(dopo) : tutte.mid(std::max<qsizetype>(0, tutte.size() - 3));
  }
};

TEST_F(ChiusuraProspetto, RiepilogoEF24) {
  const QStringList r = chiusura([](auto& s) {
    // The first index is the cell of the row, the second the row: [1][8] and [2][8] print side by
    // side as 100,00 and 50,00. Row 0 is the totals row, set here to agree with the others: 100 +
    // 20 = 120 in the first cell, 50 in the second.
    s.Progressivi_Mod_M[1][8] = 100;
    s.Progressivi_Mod_M[2][8] = 50;
    s.Progressivi_Mod_M[1][2] = 20;
    s.Progressivi_Mod_M[1][0] = 120;
    s.Progressivi_Mod_M[2][0] = 50;
    // Slot 3 prints as DM10, slot 6 as the regional surtax and slot 0 as the total, 1234.56 + 30 =
    // 1264.56. The rounding of 0.44 then brings the printed total to 1265.00.
    s.Totali_F24.assign(12, 0.0);
    s.Totali_F24[3] = 1234.56;
    s.Totali_F24[6] = 30;
    s.Totali_F24[0] = 1264.56;
    // The two lists run in parallel, one amount per region. The regions are deliberately out of
    // sorted order, and their amounts need not add up to the 30 of slot 6: the lines show them as
    // they stand.
    s.Regioni_F24 = {QStringLiteral("10-UMBRIA"), QStringLiteral("12-LAZIO"), QStringLiteral("09-TOSCANA")};
    s.Importi_Regioni_F24 = {10, 1234.56, 5};
  });
  ASSERT_FALSE(r.isEmpty());
  // Row 2 has no total; row 8 has teachers and ATA only: their total follows the second cell.
  EXPECT_TRUE(r.contains(QStringLiteral("RD - Ritenute Pre.li Carico Dip.:       20,00 - Conto ___ ___ ___")));
  EXPECT_TRUE(r.contains(QStringLiteral("RI - Ritenute INPS..............:      100,00 - Conto ___ ___ ___       50,00 - "
                                        "Conto ___ ___ ___ Totale:      150,00")));
  // The 20 blanks take the place of " - Conto ___ ___ ___", which is 20 characters long, so the
  // second amount stays in its column.
  EXPECT_TRUE(r.contains(QStringLiteral("RR - Totale Ritenute............:      120,00") + QString(20, QLatin1Char(' ')) +
                         QStringLiteral("       50,00")));
  const QString sotto66(66, QLatin1Char('_'));
  const qsizetype dm10 = r.indexOf(QStringLiteral("SEZIONE INPS      DM10 - Contributo Disoccupazione:    1.234,56 ") + sotto66);
  ASSERT_GE(dm10, 0);
  EXPECT_EQ(r.value(dm10 + 1), QStringLiteral("SEZIONE INPS      DM10 - Contr. DS Arrotondamento.:        0,44 ") + sotto66);
  const qsizetype regionali = r.indexOf(QStringLiteral("SEZIONE REGIONI   381E - Addizionale Regionale....:       30,00 ") + sotto66);
  ASSERT_GE(regionali, 0);
  const QString sotto54(54, QLatin1Char('_'));
  // Both kinds of line end at column 130: 64 characters and 66 underscores for a section, 76 and
  // 54 for a region, whose amount is 10 wide instead of 12.
  EXPECT_EQ(r.value(regionali + 1), QString(25, QLatin1Char(' ')) + QStringLiteral("- ") +
                                        QStringLiteral("10-UMBRIA").leftJustified(37, QLatin1Char(' ')) +
                                        QStringLiteral(":     10,00 ") + sotto54);
  EXPECT_TRUE(r.value(regionali + 2).contains(QStringLiteral("12-LAZIO")));
  EXPECT_TRUE(r.value(regionali + 2).contains(QStringLiteral(":  1.234,56 ")));
  EXPECT_TRUE(r.value(regionali + 3).contains(QStringLiteral("09-TOSCANA")));
  // The rounding raises the total.
  EXPECT_TRUE(r.contains(QStringLiteral("TOTALE DA VERSARE CON MOD. F24 ON LINE............:    1.265,00")));
  EXPECT_EQ(r.last(), QStringLiteral("Data di Stampa:05/03/2024"));
}

TEST_F(ChiusuraProspetto, SenzaArrotondamentoNeF24) {
  QStringList r = chiusura([](auto& s) {
    s.Totali_F24.assign(12, 0.0);
    s.Totali_F24[3] = 1234.49;
    s.Totali_F24[0] = 1234.49;
  });
  // 1234.49 rounds down, so no rounding line may appear and the total stays as set.
  EXPECT_TRUE(r.filter(QStringLiteral("Arrotondamento")).isEmpty());
  EXPECT_TRUE(r.contains(QStringLiteral("TOTALE DA VERSARE CON MOD. F24 ON LINE............:    1.234,49")));
  r = chiusura([](auto& s) { s.Totali_F24.assign(12, 0.0); });
  const qsizetype titolo = r.indexOf(QStringLiteral("**************RIEPILOGO PER TIPO TRIBUTO SU F24****************"));
  ASSERT_GE(titolo, 0);
  // The total directly under the title shows that zero slots print no line. Its own zero is left
  // blank, and the trimming cuts the label at the colon.
  EXPECT_EQ(r.value(titolo + 1), QStringLiteral("TOTALE DA VERSARE CON MOD. F24 ON LINE............:"));
}

// Every region met is printed, in the order of first appearance.
TEST_F(ChiusuraProspetto, DodiciRegioni) {
  const QStringList r = chiusura([](auto& s) {
    s.Totali_F24.assign(12, 0.0);
    s.Totali_F24[6] = 12;
    s.Totali_F24[0] = 12;
    // Emptied first, so that the lists hold exactly the twelve entries added below.
    s.Regioni_F24.clear();
    s.Importi_Regioni_F24.clear();
    for (int i = 1; i <= 12; ++i) {
      // Padded to two digits, R01 to R12, as the pattern below expects.
      s.Regioni_F24 << QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
      s.Importi_Regioni_F24.push_back(1.0);
    }
  });
  // The indent of 25 blanks tells the region lines from the section lines, which start with text.
  const QStringList dettagli = r.filter(QRegularExpression(QStringLiteral("^ {25}- R\\d\\d")));
  ASSERT_EQ(dettagli.size(), 12);
  EXPECT_TRUE(dettagli.first().contains(QStringLiteral("R01")));
  EXPECT_TRUE(dettagli.last().contains(QStringLiteral("R12")));
}

TEST_F(ChiusuraProspetto, AltriModi) {
  QStringList r = chiusura([](auto&) {}, QStringLiteral("P"));
  ASSERT_GE(r.size(), 2);
  EXPECT_TRUE(r.value(r.size() - 2).startsWith(QStringLiteral("Nome del flusso:Pre2024-03-03")));
  EXPECT_EQ(r.last(), QStringLiteral("Data di Stampa:05/03/2024"));
  // The list would start with the summary heading had it been printed, so finding no "RIEPILOGO"
  // confirms that mode "P" closes without it.
  EXPECT_TRUE(r.filter(QStringLiteral("RIEPILOGO")).isEmpty());
}

}  // namespace prova_liquidazioni

namespace prova_liquidazioni {

// The demo's prospect of March, every withholding that the F24 summary classifies chosen in the
// layout: the summary shows each of its eleven codes, and ESPERO, which has no F24 code, its row in
// the summary by staff kind.
class F24Demo : public ProvaLiquidazioni {};

TEST_F(F24Demo, IlRiepilogoMostraOgniCodice) {
  QVSTEXLI& f = apri(QStringLiteral("X"), payroll::liquidations::Estensioni_Predefinite());
  f.Arrays.Parametri_Form[4] = prova.cartella() + QStringLiteral("/uscita/");
  f.dstampa(1).setValue(true);
  f.Da_Mese_Sel.setListIndex(2);
  f.Sposta_Su_Mese.setListIndex(2);
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.St_Totali.setValue(1);
  f.Simulazione.setValue(1);
  // The social-security withholdings of both shares, then the two surtaxes.
  QString layout;
  for (const char* id : {"0001", "0002", "0003", "0006", "0016", "0018", "0022", "0023", "0009", "0015"}) {
    // Stays -1 when no entry starts with the id, which the assertion below reports by name.
    qsizetype posizione = -1;
    for (std::size_t p = 0; p < 30; ++p)
      if (f.Lista_Ritenute[p].startsWith(QString::fromLatin1(id))) posizione = qsizetype(p);
    ASSERT_GE(posizione, 0) << id << " non è nell'elenco delle ritenute";
    // Among these ids only the two surtaxes may lie in positions 15 to 24; the others must lie
    // outside.
    EXPECT_EQ(posizione >= 15 && posizione <= 24, qstrcmp(id, "0009") == 0 || qstrcmp(id, "0015") == 0) << id;
    // Two digits per withholding: position 3 becomes "03", and the ten ids make a layout of 20
    // characters.
    layout += QStringLiteral("%1").arg(posizione, 2, 10, QLatin1Char('0'));
  }
  f.Arrays.Campi_In_Stampa[1] = layout;
  // The demo's own cases: a liquidation type without transcoding, a withholding without one.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    // The low four bits of the style hold the kind of buttons, so the mask drops icon and
    // default-button flags before the comparison.
    return (m.style & 0xF) == mb::YesNo ? mb::Yes : mb::Ok;
  });
  f.CmdOk.click();
  QStringList r = righe(pagineVideo());
  for (QString& riga : r) {
    if (riga.endsWith(QLatin1Char('|'))) riga.chop(1);
    while (riga.endsWith(QLatin1Char(' '))) riga.chop(1);
  }
  const qsizetype titolo =
      r.indexOf(QStringLiteral("**************RIEPILOGO PER TIPO TRIBUTO SU F24****************"));
  ASSERT_GE(titolo, 0);
  // Cut at the title, so that labels printed earlier do not enter the counts below.
  const QStringList f24 = r.mid(titolo);
  for (const char* codice : {"SEZIONE ERARIO    100E - Erario dello Stato.......:",
                             "SEZIONE ERARIO    104E - Ritenuta di Acconto......:",
                             "SEZIONE INPS      DM10 - Contributo Disoccupazione:",
                             "SEZIONE INPS      CXX  - Contributi Previd.li.....:",
                             "SEZIONE REGIONI   380E - IRAP Regionale...........:",
                             "SEZIONE REGIONI   381E - Addizionale Regionale....:",
                             "SEZIONE ENTI LOC. 384E - Addizionale Comunale.....:",
                             "SEZIONE INAIL          - Contributi Inail.........:",
                             "SEZIONE ALTRIENTI P151 - INPDAP Fondo Pensioni....:",
                             "SEZIONE ALTRIENTI P751 - INPDAP TFR...............:",
                             "SEZIONE ALTRIENTI P951 - INPDAP Fondo Credito.....:"})
    EXPECT_EQ(f24.filter(QString::fromLatin1(codice)).size(), 1) << codice;
  // The surtaxes split by region and by municipality.
  const auto riga = [&f24](const QString& inizio) {
    for (qsizetype i = 0; i < f24.size(); ++i)
      if (f24[i].startsWith(inizio)) return i;
    // The cast gives both returns the same type, which the deduced return type of the lambda
    // requires.
    return qsizetype(-1);
  };
  const qsizetype regionale = riga(QStringLiteral("SEZIONE REGIONI   381E"));
  EXPECT_TRUE(
      f24.value(regionale + 1)
          .startsWith(QString(25, QLatin1Char(' ')) + QStringLiteral("- ") + QStringLiteral("07-REGIONE 7")));
  const qsizetype comunale = riga(QStringLiteral("SEZIONE ENTI LOC. 384E"));
  EXPECT_TRUE(f24.value(comunale + 1)
                  .startsWith(QString(25, QLatin1Char(' ')) + QStringLiteral("- 0007-COMUNE 0007")));
  // ESPERO is looked for only above the F24 title, where the summary by staff kind stands.
  EXPECT_EQ(r.mid(0, titolo).filter(QStringLiteral("RI - Ritenute ESPERO............:")).size(), 1);
}

}  // namespace prova_liquidazioni
