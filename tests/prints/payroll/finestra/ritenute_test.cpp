/*
 * Checks the withholdings of a pay summary on both sides: the cells and totals the section prints,
 * and the dialog where withholdings, fields and rates are chosen. The two meet in the window's
 * arrays. Campi_In_Stampa holds two-digit codes in printing order, withholdings at 1 and fields at
 * 2, and Parametri_Form holds six characters per rate, employee at 0 and employer at 1. The
 * section tests fill those arrays by hand and need f.Gen on a summary. The dialog tests run a
 * script while the modal window is open and read the arrays afterwards.
 */
#include "../prova_stipendi.h"

#include "output/memo_letture.h"
#include "prints/payroll/dialoghi_stipendi.h"
#include "prints/payroll/sezioni_qvststst.h"

namespace prova_stipendi {

using prints::payroll::Dialogo_Ritenute;

// The withholding section on one pay summary of the demo whose withholding rows are the fixture's:
// 0001 (number 0), 0002 (number 1, no employee share), 0101 (number 15, a tax) and 0102 (number
// 16, the regional surtax); 0003 (number 2) has no row.
class RitenuteStipendi : public ProvaStipendi {
 protected:
  // Leaves f.Gen on the first summary of 2024 with just four known withholding rows. The rows of
  // other summaries stay in the table, so a section that reads too widely would be noticed. The
  // check uses EXPECT because a function that returns a value cannot use ASSERT.
  QVSTSTST& preparaRiepilogo() {
    QVSTSTST& f = apri();
    f.Gen = ambiente().connessione().query(QStringLiteral(
        "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' ORDER BY fs_rst_dip_id, fs_rst_mese"));
    EXPECT_FALSE(f.Gen.eof());
    // The order serves twice: it matches the placeholders of the DELETE and the first five columns
    // of the INSERT.
    const QVariantList chiave = {f.Gen.value(QStringLiteral("fs_rst_dip_id")),
                                 f.Gen.value(QStringLiteral("fs_rst_anno")),
                                 f.Gen.value(QStringLiteral("fs_rst_mese")),
                                 f.Gen.value(QStringLiteral("fs_rst_istl_id")),
                                 f.Gen.value(QStringLiteral("fs_rst_strl_id"))};
    esegui(QStringLiteral("DELETE FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND "
                          "fs_rtir_mese = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ?"),
           chiave);
    struct Riga {
      const char* codice;
      double impo, perDip, perDat, ritDip, ritDat, conDip, conDat;
      const char* anno;
    };
    // The stored amounts agree with the stored rates where there is one: 9.15% of 1000 is 91.5,
    // 24.2% is 242, and 2.5% of 500 is 12.5. A recomputed amount therefore differs from them only
    // when a case gives another rate.
    const Riga righe[] = {{"0001", 1000, 9.15, 24.2, 91.5, 242, 1.5, 2, "2023"},
                          {"0002", 500, 0, 2.5, 0, 12.5, 0, 0, "2024"},
                          {"0101", 2000, 0, 0, 400, 0, 25, 0, "2024"},
                          {"0102", 2000, 0, 0, 24.6, 0, 0, 7.25, "2024"}};
    for (const Riga& r : righe)
      esegui(QStringLiteral("INSERT INTO tb_sti_rst_irit VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             chiave + QVariantList{QString::fromLatin1(r.codice), r.impo, r.perDip, r.perDat, r.ritDip, r.ritDat,
                                   r.conDip, r.conDat, QString::fromLatin1(r.anno)});
    return f;
  }

  // Builds a rate string of 30 slots of six characters, slot n starting at n * 6; {15, "000005"}
  // fills characters 90 to 95. A value must be exactly six characters long, or the slots after it
  // would shift. Slots not named stay at zero, which means no rate and leaves the stored amount in
  // force.
  static QString aliquote(std::initializer_list<std::pair<int, const char*>> valori) {
    QString testo(180, QLatin1Char('0'));
    for (const auto& [numero, valore] : valori) testo.replace(numero * 6, 6, QString::fromLatin1(valore));
    return testo;
  }
};

TEST_F(RitenuteStipendi, CelleDiUnRiepilogo) {
  struct Caso {
    const char* cosa;
    const char* ritenute;
    const char* campi;
    std::initializer_list<std::pair<int, const char*>> dipendente;
    std::initializer_list<std::pair<int, const char*>> datore;
    const char* attesa;
  };
  // A rate given here replaces the stored one, is marked (*) and recomputes the amount: 8,8 on
  // 1000 gives 88,00 instead of 91,50. The cell is six characters wide, so "10,5(*)" loses its
  // last one. For the tax only the percentage changes: the amount stays 400 + 25 = 425,00 and the
  // field of the 25 shows 0,00. A share that a withholding does not have gives no cell at all,
  // while a missing row gives blank cells of the usual width.
  const Caso casi[] = {
      {"aliquota 8,8 su 1000", "00", "000102", {{0, "0008,8"}}, {}, "  1.000,00|8,8(*)|  88,00|"},
      {"aliquota 10,5 tagliata", "00", "01", {{0, "0010,5"}}, {}, "10,5(*|"},
      {"valori in archivio", "00", "0102030405060708", {}, {},
       "9,15  |  91,50|24,2  | 242,00|   1,50|      2,00|2023|          |"},
      {"aliquota del datore", "00", "0304", {}, {{0, "000030"}}, "30(*) | 300,00|"},
      {"erariale: solo la percentuale", "15", "00010205", {{15, "000005"}}, {},
       "  2.000,00|5(*)  | 425,00|   0,00|"},
      {"senza quota del dipendente", "01", "00010203", {}, {}, "    500,00|2,5   |"},
      {"22-Reg. senza quota del datore", "16", "0001020304", {}, {}, "  2.000,00|0     |  24,60|"},
      {"ritenuta senza riga (e senza quota del dipendente)", "02", "000107", {}, {}, "          |    |"},
      {"ritenuta senza riga", "03", "000107", {}, {}, "          |      |    |"},
      {"due gruppi nello stesso ordine", "1500", "0700", {}, {}, "2024|  2.000,00|2023|  1.000,00|"},
  };
  // One window serves the whole list. f.Gen is not moved, so the cases read the same four rows.
  QVSTSTST& f = preparaRiepilogo();
  for (const Caso& caso : casi) {
    f.Arrays.Campi_In_Stampa[1] = QString::fromLatin1(caso.ritenute);
    f.Arrays.Campi_In_Stampa[2] = QString::fromLatin1(caso.campi);
    f.Arrays.Parametri_Form[0] = aliquote(caso.dipendente);
    f.Arrays.Parametri_Form[1] = aliquote(caso.datore);
    // The section adds to these totals at each call; emptied, they start afresh for the next case.
    f.Totali_Ritenute.clear();
    QString riga;
    prints::payroll::RigaDiStampa_da_Ritenute(f, riga);
    EXPECT_EQ(riga, QString::fromLatin1(caso.attesa)) << caso.cosa;
  }
  EXPECT_TRUE(host().messages().empty());
}

// The recomputed amount goes into the total; a sixteenth withholding is totalled like the others.
TEST_F(RitenuteStipendi, TotaliAncheDelSedicesimaRitenuta) {
  QVSTSTST& f = preparaRiepilogo();
  // Sixteen codes, 14 left out, so that number 16 comes in the sixteenth place.
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("00010203040506070809101112131516");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0206");
  f.Arrays.Parametri_Form[0] = aliquote({{0, "0008,8"}});
  f.Arrays.Parametri_Form[1] = aliquote({});
  // Two calls on the same summary stand for two printed lines, so the totals must be double the
  // single amounts. With the stored 91,50 in place of the recomputed 88,00 the first would be
  // 183,00.
  for (int volte = 0; volte < 2; ++volte) {
    QString riga;
    prints::payroll::RigaDiStampa_da_Ritenute(f, riga);
  }
  QString totali;
  prints::payroll::Totali_da_Ritenute(f, totali);
  // Number 0: 2 x 88,00 and 2 x 2,00; number 1 has no field 2; number 16 (the sixteenth): 2 x 24,60
  // and 2 x 7,25.
  EXPECT_TRUE(totali.startsWith(QStringLiteral(" 176,00|      4,00|      0,00|"))) << totali.toStdString();
  EXPECT_TRUE(totali.endsWith(QStringLiteral("|  49,20|     14,50|"))) << totali.toStdString();
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RitenuteStipendi, AliquoteLetteEScritte) {
  struct Caso {
    const char* testo;
    double valore;
    const char* mostrato;
  };
  // Leading zeros are only filling, and the comma may stand at any place within the six
  // characters. Shown again, the number has no filling and no useless decimals: "0100,0" becomes
  // "100".
  const Caso casi[] = {{"0008,8", 8.8, "8,8"}, {"000010", 10, "10"}, {"0010,5", 10.5, "10,5"},
                       {"000000", 0, "0"},     {"00,000", 0, "0"},   {"0100,0", 100, "100"}};
  for (const Caso& c : casi) {
    // The 174 zeros complete the 180 characters of a full rate string, with the text under test in
    // slot 0.
    const double v =
        payroll::Aliquota_Ritenuta(QString::fromLatin1(c.testo) + QString(174, QLatin1Char('0')), 0);
    EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
    EXPECT_EQ(payroll::Testo_Aliquota(v), QString::fromLatin1(c.mostrato)) << c.testo;
  }
  // From 25 on no withholding has a rate.
  EXPECT_EQ(payroll::Aliquota_Ritenuta(QString(180, QLatin1Char('1')), 25), 0.0);
  // An empty box is accepted, and so is a comma with digits on one side only. A second comma, a
  // sign, a comma alone and a value above 100 are refused.
  for (const char* ammessa : {"", "8,8", "100", "0", "12,", ",5"})
    EXPECT_TRUE(payroll::Aliquota_Ammessa(QString::fromLatin1(ammessa))) << ammessa;
  for (const char* rifiutata : {"1,2,3", "+5", ",", "100,5", "5+"})
    EXPECT_FALSE(payroll::Aliquota_Ammessa(QString::fromLatin1(rifiutata))) << rifiutata;
}

// Inside a run the rows come from the year's read of the employee's withholdings: the cells are
// those of the summary's own read, the codes compared without regard to case as the database
// compares them, and none of his other summaries' rows is taken.
TEST_F(RitenuteStipendi, NellaCorsaComeNellaLetturaDelRiepilogo) {
  QVSTSTST& f = preparaRiepilogo();
  const QString scuola = f.Gen.text(QStringLiteral("fs_rst_istl_id"));
  // The test needs a school code with capital letters. Otherwise lower() would change nothing and
  // the comparison without regard to case would go unproved.
  ASSERT_NE(scuola.toLower(), scuola);
  esegui(QStringLiteral("UPDATE tb_sti_rst_irit SET fs_rtir_ist_liq = lower(fs_rtir_ist_liq) WHERE fs_rtir_dip_id = ?"),
         {f.Gen.value(QStringLiteral("fs_rst_dip_id"))});
  f.Arrays.Campi_In_Stampa[1] = QStringLiteral("0001021516");
  f.Arrays.Campi_In_Stampa[2] = QStringLiteral("0001020304050607");
  f.Arrays.Parametri_Form[0] = aliquote({{15, "000005"}});
  f.Arrays.Parametri_Form[1] = aliquote({});
  QString propria;
  prints::payroll::RigaDiStampa_da_Ritenute(f, propria);
  // Makes sure that the rows were found here, since two blank lines would also be equal.
  EXPECT_TRUE(propria.contains(QStringLiteral("  1.000,00|"))) << propria.toStdString();
  QString dellaCorsa;
  {
    // The run lasts as long as this object, hence the inner block.
    output::Memo_Letture::Corsa corsa(ambiente());
    // The second call meets whatever the first one left remembered, and must still give the same
    // cells.
    for (int volte = 0; volte < 2; ++volte) {
      dellaCorsa.clear();
      prints::payroll::RigaDiStampa_da_Ritenute(f, dellaCorsa);
    }
  }
  EXPECT_EQ(dellaCorsa, propria);
  EXPECT_TRUE(host().messages().empty());
}

// ---- The dialog ---------------------------------------------------------------------------------

class RitenuteDialogo : public ProvaStipendi {
 protected:
  // The script must be registered before the click, because the click opens the modal dialog and
  // the script runs while it is open. A script has to end by closing the dialog, with the close
  // box or an accepted "&Ok".
  void mostra(QVSTSTST& f, std::function<void(Dialogo_Ritenute&)> script) {
    host().onModal<Dialogo_Ritenute>(QStringLiteral("Ritenute"), std::move(script));
    ASSERT_TRUE(f.Altri_Dati1.click());
  }
};

TEST_F(RitenuteDialogo, CatalogoDiTreDueEUna) {
  esegui(QStringLiteral("DELETE FROM tb_sti_des_rit"));
  for (const auto& [id, tipo] : {std::pair{"0001", "0"}, {"0002", "0"}, {"0003", "0"}, {"0101", "1"},
                                {"0102", "1"}, {"0201", "2"}})
    esegui(QStringLiteral("INSERT INTO tb_sti_des_rit VALUES (?, ?, ?)"),
           {QString::fromLatin1(id), QString::fromLatin1(tipo), QStringLiteral("RITENUTA ") + QString::fromLatin1(id)});
  QVSTSTST& f = apri();
  mostra(f, [](Dialogo_Ritenute& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Ritenute in stampa"));
    QList<int> visibili;
    for (const int i : d.Rit_Sti.indexes())
      if (d.Rit_Sti(i).visible()) visibili << i;
    // The type chooses where the numbers start: 0 for type 0, 15 for type 1, 25 for type 2. So
    // 0101 is box 15, 0102 is box 16 and 0201 is box 25. Positions without a withholding stay
    // hidden, and their two rate boxes with them.
    EXPECT_EQ(visibili, (QList<int>{0, 1, 2, 15, 16, 25}));
    EXPECT_EQ(d.Rit_Sti(15).caption(), QStringLiteral("RITENUTA 0101"));
    for (const int i : d.Car_Dip.indexes()) {
      EXPECT_EQ(d.Car_Dip(i).visible(), visibili.contains(i)) << i;
      EXPECT_EQ(d.Car_Dat(i).visible(), visibili.contains(i)) << i;
    }
    EXPECT_TRUE(d.clickCloseBox());
  });
}

TEST_F(RitenuteDialogo, OrdineDiSpuntaEControlli) {
  QVSTSTST& f = apri();
  // The window is captured too, because a tick changes its arrays at once, without waiting for
  // "&Ok".
  mostra(f, [this, &f](Dialogo_Ritenute& d) {
    ASSERT_TRUE(d.Rit_Sti(3).tick());
    ASSERT_TRUE(d.Rit_Sti(15).tick());
    // First the number just ticked, then the list in the order of ticking.
    EXPECT_EQ(d.statusText(), QStringLiteral("15 - Selezioni Correnti:03-15-"));
    ASSERT_TRUE(d.Rit_Sti(3).tick(false));
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("15"));
    ASSERT_TRUE(d.Rit_Sti(3).tick());
    // Unticking takes the code out and ticking again puts it at the end, so 03 now prints after
    // 15.
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("1503"));
    host().answerMessage(mb::Ok, QStringLiteral("Occorre selezionare almeno un campo dalla lista dei campi da stampare"));
    ASSERT_TRUE(d.CmdOK.click());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Ritenute in stampa"));
    // One character per withholding, at the position of its number. The flags are set even though
    // "&Ok" was refused.
    EXPECT_EQ(f.Arrays.Campi_Selezionati[1].mid(3, 1), QStringLiteral("1"));
    EXPECT_EQ(f.Arrays.Campi_Selezionati[1].mid(15, 1), QStringLiteral("1"));
    // Now the opposite case: a field is chosen and no withholding, which has a message of its own.
    ASSERT_TRUE(d.Rit_Sti(3).tick(false));
    ASSERT_TRUE(d.Rit_Sti(15).tick(false));
    ASSERT_TRUE(d.Cam_Sti(2).tick());
    host().answerMessage(mb::Ok, QStringLiteral("Occorre selezionare almeno una ritenuta dalla lista delle ritenute"));
    ASSERT_TRUE(d.CmdOK.click());
    EXPECT_TRUE(d.isLoaded());
    ASSERT_TRUE(d.Rit_Sti(5).tick());
    ASSERT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("05"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[2], QStringLiteral("02"));
  // Ten flags, one per field: only the third, field 2, is set.
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("0010000000"));
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Vis_Sel(0).foreColor(), std::optional<unsigned>(0x00FF00u));
}

// A rate typed with "." is kept with ",", stored in six characters and shown again at the next
// opening; a text that is no rate is refused when the box is left.
TEST_F(RitenuteDialogo, AliquoteDigitate) {
  QVSTSTST& f = apri();
  mostra(f, [this](Dialogo_Ritenute& d) {
    ASSERT_TRUE(d.Car_Dip(0).focus());
    ASSERT_TRUE(d.Car_Dip(0).type(QStringLiteral("8.8")));
    EXPECT_EQ(d.Car_Dip(0).text(), QStringLiteral("8,8"));
    ASSERT_TRUE(d.Car_Dat(3).focus());
    EXPECT_EQ(d.statusText(),
              QStringLiteral("% della ritenuta a carico del datore di lavoro da ricalcolare sull'imponibile"));
    ASSERT_TRUE(d.Car_Dat(3).type(QStringLiteral("1,2,3")));
    host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // The move is refused, so the focus must be found again on the box with the wrong text.
    d.Car_Dip(1).focus();
    EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
    EXPECT_EQ(d.focused(), &d.Car_Dat(3));
    ASSERT_TRUE(d.Car_Dat(3).edit(QStringLiteral("24,2")));
    // Accepted with nothing ticked: "&Ok" refuses a choice of withholdings without fields or the
    // reverse, not the lack of both. The rates are stored all the same, while the window shows
    // "No".
    ASSERT_TRUE(d.CmdOK.click());
  });
  EXPECT_EQ(f.Arrays.Parametri_Form[0].left(6), QStringLiteral("0008,8"));
  // Slot 3 starts at 3 * 6 = 18.
  EXPECT_EQ(f.Arrays.Parametri_Form[1].mid(18, 6), QStringLiteral("0024,2"));
  EXPECT_EQ(f.Arrays.Parametri_Form[0].size(), 180);
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("No"));
  EXPECT_EQ(f.Vis_Sel(0).foreColor(), std::optional<unsigned>(0xFF0000u));
  mostra(f, [](Dialogo_Ritenute& d) {
    EXPECT_EQ(d.Car_Dip(0).text(), QStringLiteral("8,8"));
    EXPECT_EQ(d.Car_Dat(3).text(), QStringLiteral("24,2"));
    // A slot of zeros opens as an empty box, not as "0".
    EXPECT_TRUE(d.Car_Dip(2).text().isEmpty());
    EXPECT_TRUE(d.clickCloseBox());
  });
}

// A definition's codes open the dialog ticked in their order; "&Annulla" empties the lists and the
// rate boxes, and the rates stay in force until the next "&Ok".
TEST_F(RitenuteDialogo, DaUnaDefinizioneEAnnulla) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(1));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("0412131621"));
  // Written straight into the array, as an earlier "&Ok" would have left it.
  f.Arrays.Parametri_Form[0] = QStringLiteral("0008,8") + QString(174, QLatin1Char('0'));
  mostra(f, [&f](Dialogo_Ritenute& d) {
    for (const int i : {4, 12, 13, 16, 21}) EXPECT_TRUE(d.Rit_Sti(i).isTicked()) << i;
    for (const int i : {0, 1, 2}) EXPECT_TRUE(d.Cam_Sti(i).isTicked()) << i;
    // Ticking the boxes while the dialog opens must neither add the codes a second time nor change
    // their order.
    EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("0412131621"));
    EXPECT_EQ(d.Car_Dip(0).text(), QStringLiteral("8,8"));
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(f.Arrays.Campi_In_Stampa[1].isEmpty());
    EXPECT_TRUE(f.Arrays.Campi_In_Stampa[2].isEmpty());
    EXPECT_TRUE(d.Car_Dip(0).text().isEmpty());
    // Closed without "&Ok", so the emptied rate boxes are not written back over the stored rates.
    EXPECT_TRUE(d.clickCloseBox());
  });
  EXPECT_EQ(f.Arrays.Parametri_Form[0].left(6), QStringLiteral("0008,8"));
}

}  // namespace prova_stipendi
