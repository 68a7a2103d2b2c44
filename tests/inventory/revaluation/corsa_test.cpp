// The runs of the revaluation window: the "|" file, the preview over two pages with its totals, the
// estimate dialog, the coefficient tables by number and the draft reprint from the stored rows.

#include "prova_rivalutazione.h"

#include "inventory/riv_brondal.h"

#include <QProcess>
#include <QRegularExpression>

namespace prova_rivalutazione {

// Drives runs of the revaluation window and compares what they print with the rows they leave in
// tb_mag_riv_brondal. Apart from the last test, which shows the estimate dialog directly, a test
// opens the window, sets its options, queues replies for the messages and dialogs to come, and
// clicks CmdOk. The replies must be queued before the click, because the run asks its questions
// while the click is still being handled. The listing is then read back as lines and checked
// against counts and amounts queried from the table.
class CorsaRivalutazione : public ProvaRivalutazione {
 protected:
  // Amounts are stored as text with a decimal comma, such as 123,5, so the comma becomes a point
  // before SUM reads them as numbers. The sum covers school 0001 at one revaluation date, across
  // its inventories.
  double sommaRivalutati(const QString& dataRiv = QStringLiteral("20231231")) {
    return valore(
               QStringLiteral("SELECT SUM(REPLACE(fn_riv_val_riv, ',', '.')) FROM tb_mag_riv_brondal WHERE "
                              "fs_riv_sc = '0001' AND fs_riv_data_riv = ?"),
               {dataRiv})
        .toDouble();
  }
};

TEST_F(CorsaRivalutazione, IlFileHaLaTestataUnaVoltaERigheDi167Caratteri) {
  QVMARIIN& f = apriIstituto();
  const QStringList righe = rivalutaSuFile(f, QStringLiteral("rivaluta.txt"));
  confrontaOro(QStringLiteral("file"), righe);
  // Counting the stored rows gives the expected length of the file: one header plus one line for
  // each asset.
  const int beni = righeRisultati(QStringLiteral("fs_riv_sc = '0001' AND fs_riv_inv_ori = '01'"));
  ASSERT_GT(beni, 5);
  ASSERT_EQ(righe.size(), beni + 1);
  EXPECT_TRUE(righe[0].startsWith(QLatin1String("|Pro.|N.Inv.|Descrizione del bene")))
      << righe[0].toStdString();
  EXPECT_TRUE(righe[0].contains(QLatin1String("|% Riv.|Note")));
  for (const QString& r : righe) {
    EXPECT_EQ(r.size(), 167) << r.toStdString();
    // Fourteen bars cut a line into 15 pieces, and the first is empty because the line opens with
    // a bar. Code that splits a line can therefore use the column number as its index.
    EXPECT_EQ(r.count(QLatin1Char('|')), 14) << r.toStdString();
  }
  EXPECT_TRUE(righe[1].startsWith(QLatin1String("|   1|"))) << righe[1].toStdString();
  // No totals on a file; every stored row is method A.
  EXPECT_FALSE(righe.join(QLatin1Char('\n')).contains(QLatin1String("TOTALI")));
  // Type N is admitted beside A.
  EXPECT_EQ(righeRisultati(QStringLiteral("fs_riv_tipo_riv NOT IN ('A', 'N')")), 0);
  // CR LF on every line and nothing outside Windows-1252.
  const QByteArray byte = byteFile(prova.cartella() + QStringLiteral("/rivaluta.txt"));
  // The two counts work together: a bare LF would raise the second above the first, so equality
  // means that each LF belongs to a CR LF pair.
  EXPECT_EQ(byte.count("\r\n"), righe.size());
  EXPECT_EQ(byte.count('\n'), righe.size());
  QProcess iconv;
  iconv.start(QStringLiteral("iconv"),
              {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
               QStringLiteral("UTF-8"), prova.cartella() + QStringLiteral("/rivaluta.txt")});
  // The exit code means something only once the process has ended, hence the ASSERT. iconv ends
  // with an error on a byte that the source code page leaves undefined.
  ASSERT_TRUE(iconv.waitForFinished(60000));
  EXPECT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
  // A second run at the same date finds every asset already revalued.
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  // The window is the same one, so its selections still hold from the first run. The save dialog
  // is answered again because the run asks for its file before it finds nothing to list.
  host().answerSaveFile(prova.cartella() + QStringLiteral("/di_nuovo.txt"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  EXPECT_TRUE(f.CmdOk.click());
}

TEST_F(CorsaRivalutazione, LeRigheDiSeparazioneSulFile) {
  QVMARIIN& f = apriIstituto();
  f.Riga_Sep.tick();
  const QStringList righe = rivalutaSuFile(f, QStringLiteral("separate.txt"));
  confrontaOro(QStringLiteral("file_separato"), righe);
  // Two assets already give five lines: header, asset, rule, asset, rule. That is why index 2 and
  // the last line are both rules.
  ASSERT_GE(righe.size(), 5);
  EXPECT_TRUE(righe[2].startsWith(QLatin1String("|----|------|"))) << righe[2].toStdString();
  EXPECT_TRUE(righe.last().startsWith(QLatin1String("|----|")));
  EXPECT_EQ(righe[2].size(), 167);
}

TEST_F(CorsaRivalutazione, IlVideoSuDuePagineConTotali) {
  QVMARIIN& f = apriIstituto();
  // Every state, so that the listing passes one page.
  scegli(f.Tp_sce, QStringLiteral("Tutti"));
  // Clearing the inventory choice widens the listing beyond one inventory, which is why the row
  // count below has no condition.
  f.Inv_Sel(0).setListIndex(-1);
  EXPECT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  EXPECT_TRUE(f.CmdOk.click());
  const QStringList righe = chiudiVideo();
  confrontaOro(QStringLiteral("video"), righe);
  const int beni = righeRisultati();
  ASSERT_GE(beni, 57) << "the demo's institute has too few assets for two pages";
  // The 57th asset begins page 2, whose header reads 0002.
  const QRegularExpression progressivo(QStringLiteral("^\\|\\s*(\\d+)\\|"));
  int riga57 = -1;
  // The pattern wants digits alone between the first two bars, so titles, headings and rules are
  // passed over.
  for (int i = 0; i < righe.size(); ++i) {
    const auto m = progressivo.match(righe[i]);
    if (m.hasMatch() && m.captured(1).toInt() == 57) riga57 = i;
  }
  ASSERT_GE(riga57, 66);
  // A page takes 66 lines, so page 2 starts at index 66. The sheet number is on the second line of
  // a page: index 1 for the first and 67 for the second.
  EXPECT_TRUE(righe[66 + 1].contains(QLatin1String("Foglio n. 0002"))) << righe[67].toStdString();
  EXPECT_TRUE(righe[1].contains(QLatin1String("Foglio n. 0001")));
  EXPECT_TRUE(
      righe[3].startsWith(QLatin1String("Lista Beni rivalutati Anno: Tutti -  Metodo di valutazione:Quote "
                                        "Amm.to - Beni Acquistati:A partire dal 01/01/2000")))
      << righe[3].toStdString();
  // Totals: the new values add up to the stored ones.
  QString totali;
  for (const QString& r : righe)
    if (r.contains(QLatin1String("|TOTALI"))) totali = r;
  ASSERT_FALSE(totali.isEmpty());
  const QStringList celle = totali.split(QLatin1Char('|'));
  ASSERT_GE(celle.size(), 8);
  // On the totals line the first column holds the number of assets instead of a progressive
  // number.
  EXPECT_EQ(celle[1].trimmed().toInt(), beni);
  // The thousands points must go before the comma is turned into a point: 1.234,50 becomes 1234,50
  // and then 1234.50. In the other order the decimal point would be removed as well, giving
  // 123450.
  const QString somma =
      celle[7].trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  // The tolerance is half a cent, enough for binary rounding but not for a total that is one cent
  // off.
  EXPECT_NEAR(somma.toDouble(), sommaRivalutati(), 0.005) << celle[7].toStdString();
  EXPECT_TRUE(righe.last().startsWith(QLatin1String("|Data di Stampa:"))) << righe.last().toStdString();
  EXPECT_TRUE(righe.last().contains(QLatin1String(". I valori indicati sono sempre comprensivi di iva")));
}

TEST_F(CorsaRivalutazione, LaStimaDueBeniEPoiAbbandona) {
  QVMARIIN& f = apriIstituto();
  EXPECT_TRUE(f.Tp_Val(2).click());
  f.Pilota.tick(false);
  EXPECT_TRUE(f.dstampa(2).click());
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/stima.txt"));
  QStringList numeri;
  // Builds a handler for one dialog from the text to type. The handler runs later, during the
  // click, so it keeps its own copy of the text, while the list of numbers is shared by reference
  // and must outlive the click.
  const auto stima = [&numeri, this](const QString& testo) {
    return [&numeri, testo, this](ValStima& d) {
      numeri << d.N_Inv.caption();
      EXPECT_FALSE(d.Val_Storico.caption().isEmpty());
      EXPECT_TRUE(d.Stima.focus());
      // This text stands for the refusal path: two commas make no amount, then an empty box is
      // refused too, and in both cases the dialog stays open. The 77 typed afterwards is what gets
      // confirmed.
      if (testo == QLatin1String("1,2,3")) {
        EXPECT_TRUE(d.Stima.type(testo));
        host().answerMessage(mb::Ok, QStringLiteral("Il valore di stima del bene non è un importo valido"));
        EXPECT_TRUE(d.pressEnter());
        EXPECT_EQ(d.focused(), &d.Stima);
        EXPECT_TRUE(d.Stima.edit(QString()));
        host().answerMessage(mb::Ok, QStringLiteral("Il valore di stima del bene non può essere nullo"));
        EXPECT_TRUE(d.pressEnter());
        EXPECT_TRUE(d.Stima.type(QStringLiteral("77")));
      } else {
        EXPECT_TRUE(d.Stima.type(testo));
      }
      EXPECT_TRUE(d.pressEnter());
    };
  };
  // The handlers are used in order, one per dialog. The first two confirm an estimate and the
  // third presses Escape, which ends the run.
  host().onModal<ValStima>(QStringLiteral("ValStima"), stima(QStringLiteral("123.5")));
  host().onModal<ValStima>(QStringLiteral("ValStima"), stima(QStringLiteral("1,2,3")));
  host().onModal<ValStima>(QStringLiteral("ValStima"), [](ValStima& d) { EXPECT_TRUE(d.pressEscape()); });
  EXPECT_TRUE(f.CmdOk.click());
  // The Escape handler records no number, so two entries mean that two assets were confirmed.
  // Their rows stay stored although the run was abandoned.
  ASSERT_EQ(numeri.size(), 2);
  EXPECT_EQ(righeRisultati(), 2);
  // The estimate was typed with a point, 123.5, and is stored with a comma.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fn_riv_val_riv FROM tb_mag_riv_brondal WHERE fn_riv_num_inv_ori = ?"),
             {numeri[0].toInt()})
          .toString(),
      QStringLiteral("123,5"));
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fn_riv_val_riv FROM tb_mag_riv_brondal WHERE fn_riv_num_inv_ori = ?"),
             {numeri[1].toInt()})
          .toString(),
      QStringLiteral("77"));
  EXPECT_EQ(righeRisultati(QStringLiteral("fs_riv_tipo_riv = 'S'")), 2);
  // The two assets printed, and the dates of the run written for the inventory window.
  EXPECT_EQ(leggiFile(prova.cartella() + QStringLiteral("/stima.txt")).size(), 3);
}

TEST_F(CorsaRivalutazione, ITabelleSonoPerNumero) {
  // The tables must exist before the window opens, since it loads them into its own list.
  tabelleIstituto();
  QVMARIIN& f = apriIstituto();
  EXPECT_TRUE(f.Tp_Val(0).click());
  // Only the assets whose own table the school has, or that can be valued.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  const QStringList righe = rivalutaSuFile(f, QStringLiteral("coefficienti.txt"));
  ASSERT_GT(righe.size(), 1);
  // Each stored factor is the coefficient of its asset's own table (n + years / 100).
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT r.fs_riv_perc_riv, r.fs_riv_anni_riv, i.fi_inv_tbriv_id FROM tb_mag_riv_brondal "
                     "r JOIN tb_mag_inv i ON "
                     "i.fs_inv_sc = r.fs_riv_sc AND i.fs_inv_quale = r.fs_riv_inv_ori AND i.fn_inv_num = "
                     "r.fn_riv_num_inv_ori AND "
                     "i.fs_inv_carscar = 'E'"));
  // Counts the rows really compared; without it the loop could skip them all and the test would
  // still pass.
  int controllate = 0;
  for (; !rs.eof(); rs.moveNext()) {
    const int anni = rs.value(1).toInt();
    // With 0 years there is no yearly coefficient to look up.
    if (anni == 0) continue;
    const int tabella = rs.value(2).toInt();
    // Table 3 at 2 years gives 3.02. Table 2 at 5 years is the exception, a coefficient of 0, so a
    // stored factor of 0 counts as a real value.
    const double atteso = tabella == 2 && anni == 5 ? 0 : tabella + anni / 100.0;
    // A factor that cannot be read becomes -1, which no expected value can equal.
    EXPECT_NEAR(inventory::Numero_Riv_Brondal(rs.value(0).toString()).value_or(-1), atteso, 1e-9);
    ++controllate;
  }
  EXPECT_GT(controllate, 0);
  // No asset of table 0 was stored: the filter said so for each.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_riv_brondal r JOIN tb_mag_inv i ON i.fs_inv_sc = "
                            "r.fs_riv_sc AND i.fs_inv_quale = r.fs_riv_inv_ori AND i.fn_inv_num = "
                            "r.fn_riv_num_inv_ori AND i.fs_inv_carscar = 'E' WHERE i.fi_inv_tbriv_id = 0"))
          .toInt(),
      0);
  // The messages were answered without being checked, so the warning is looked for afterwards in
  // the host's record.
  bool avviso = false;
  for (const auto& m : host().messages())
    if (m.text.contains(QStringLiteral("Non verrà valutato per assenza della tabella di valutazione.")))
      avviso = true;
  EXPECT_TRUE(avviso) << host().messageTexts().join(QStringLiteral("\n#")).toStdString();
}

TEST_F(CorsaRivalutazione, IlBrogliaccioRistampaIRisultati) {
  QVMARIIN& f = apriIstituto();
  const QStringList prima = rivalutaSuFile(f, QStringLiteral("prima.txt"));
  // The draft job prints from stored results, so the run above has to come first.
  EXPECT_TRUE(f.Tipo_Lav(1).click());
  EXPECT_TRUE(f.dstampa(2).click());
  const QString percorso = prova.cartella() + QStringLiteral("/brogliaccio.txt");
  host().answerSaveFile(percorso);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().saveDialogs().back().fileName.endsWith(QLatin1String("Stampa_Beni_Rivalutati.txt")));
  const QStringList dopo = leggiFile(percorso);
  // The revalued assets with their stored results (numbered anew), and the others of the
  // inventory as not processed; "Tipo ammor." on "Coeff" finds none.
  ASSERT_GE(dopo.size(), prima.size());
  EXPECT_EQ(dopo[0], prima[0]);
  QStringList trattate;
  int nonTrattate = 0;
  for (qsizetype i = 1; i < dopo.size(); ++i) {
    // Assets without a result take a progressive number too, which shifts the numbers after them.
    // Dropping the first six characters, as in "|   1|", leaves text that can be compared with the
    // first listing.
    if (dopo[i].contains(QLatin1String("Articolo non trattato")))
      ++nonTrattate;
    else
      trattate << dopo[i].mid(6);
  }
  QStringList attese;
  for (qsizetype i = 1; i < prima.size(); ++i) attese << prima[i].mid(6);
  EXPECT_EQ(trattate, attese);
  // With 11 lines before and 14 after, exactly 3 must be unprocessed assets.
  EXPECT_EQ(nonTrattate, dopo.size() - prima.size());
  scegli(f.Tp_Riv, QStringLiteral("Coeff"));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/coeff.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  EXPECT_TRUE(f.CmdOk.click());
}

}  // namespace prova_rivalutazione

namespace prova_rivalutazione {

// The close box of the estimate dialog abandons the run, as "&Abbandona" does; an estimate confirmed
// by Enter comes back as typed.
TEST_F(CorsaRivalutazione, LaChiusuraDellaStimaAbbandona) {
  // The array carries values both ways: the dialog shows entries 0 and 2 as number and historical
  // value, and on closing it overwrites entry 2 with its outcome.
  std::array<QString, 11> parametri;
  parametri[0] = QStringLiteral("7");
  parametri[1] = QStringLiteral("Banco");
  parametri[2] = QStringLiteral("100");
  ValStima chiusa(ambiente(), parametri);
  host().onModal<ValStima>(QStringLiteral("ValStima"), [](ValStima& d) {
    EXPECT_EQ(d.N_Inv.caption(), QStringLiteral("7"));
    EXPECT_EQ(d.Val_Storico.caption(), QStringLiteral("100"));
    EXPECT_TRUE(d.Stima.type(QStringLiteral("12")));
    EXPECT_TRUE(d.clickCloseBox());
  });
  host().showModal(chiusa);
  // The 12 already typed is discarded, and the word Esci is what tells the caller to stop.
  EXPECT_EQ(parametri[2], QStringLiteral("Esci"));
  // Entry 2 still holds Esci here, so the final check also shows that Enter replaces an earlier
  // outcome.
  ValStima confermata(ambiente(), parametri);
  host().onModal<ValStima>(QStringLiteral("ValStima"), [](ValStima& d) {
    EXPECT_TRUE(d.Stima.type(QStringLiteral("12.5")));
    EXPECT_TRUE(d.pressEnter());
  });
  host().showModal(confermata);
  EXPECT_EQ(parametri[2], QStringLiteral("12,5"));
}

}  // namespace prova_rivalutazione
