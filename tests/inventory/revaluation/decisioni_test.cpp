// The cases where the revaluation must not do what an older run did: assets that cannot be valued,
// factors fitted to their column, VOVED's items left as they are, the dates written after a run, and
// the coefficient column of the listing.

#include "prova_rivalutazione.h"

#include "inventory/riv_brondal.h"
#include "shell/date.h"

namespace prova_rivalutazione {

// Prepares unusual data for the revaluation and checks the stored rows, the listing and the
// closing messages. Several tests take one asset from primoBene and put its number in both Da_N
// and Ad_N, which narrows the run to that asset and makes the messages predictable. Changes to
// items and tables are made before the window that uses them is opened. The other tests run over
// the whole school and compare the state before and after.
class DecisioniRivalutazione : public ProvaRivalutazione {
 protected:
  // The number of the first loaded asset of the institute's inventory 01 bought from 2000 on.
  long primoBene() {
    // MIN over no rows gives Null, which converts to 0, so a caller can test for a number above 0.
    // The date range is half open: 31/12/2022 qualifies and 01/01/2023 does not.
    return valore(QStringLiteral(
                      "SELECT MIN(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale "
                      "= '01' AND fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N' AND fd_inv_data >= "
                      "'2000-01-01' AND fd_inv_data < '2023-01-01'"))
        .toLongLong();
  }
};

TEST_F(DecisioniRivalutazione, UnBeneSenzaTabellaNonVieneConservato) {
  tabelleIstituto();
  const long numero = primoBene();
  ASSERT_GT(numero, 0);
  // The school's tables are numbered 1 to 3, so 7 points to none of them.
  esegui(
      QStringLiteral("UPDATE tb_mag_inv SET fi_inv_tbriv_id = 7 WHERE fs_inv_sc = '0001' AND fs_inv_quale = "
                     "'01' AND fn_inv_num = ?"),
      {qlonglong(numero)});
  QVMARIIN& f = apriIstituto();
  EXPECT_TRUE(f.Tp_Val(0).click());
  // Equal bounds leave a single asset, so the warning below can be expected to count 1 and to name
  // this number.
  f.Da_N.setText(QString::number(numero));
  f.Ad_N.setText(QString::number(numero));
  const QString percorso = preparaFile(f, QStringLiteral("senza_tabella.txt"));
  // The order of the replies matters: first the notice that nothing was found, then the warning
  // with the count.
  host().answerMessage(mb::Ok, QStringLiteral("Non Ci Sono Elementi"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Attenzione: 1 beni non sono stati rivalutati per mancanza della "
                             "tabella di rivalutazione o degli anni di riferimento (primo bene n. ") +
                  QString::number(numero) + QStringLiteral(")."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeRisultati(), 0);
  // With nothing to list, not even the header is written.
  EXPECT_TRUE(leggiFile(percorso).isEmpty());
  // Both end messages come after the device is closed, titled with the window.
  EXPECT_EQ(host().messages().back().title, f.caption());
}

TEST_F(DecisioniRivalutazione, UnFattoreTroppoLungoVieneArrotondato) {
  QString colonne = QStringLiteral("fs_tbriv_sc, fi_tbriv_id, fs_tbriv_desc");
  QString segnaposti = QStringLiteral("?, ?, ?");
  QVariantList valori = {QStringLiteral("0001"), 4, QStringLiteral("Lunga")};
  // The column names, the placeholders and the values must grow together: 3 fixed ones plus 30
  // years make 33 of each. The same coefficient for all years keeps the result independent of the
  // asset's age.
  for (int y = 1; y <= 30; ++y) {
    colonne += QStringLiteral(", fn_tbriv_ca%1").arg(y);
    segnaposti += QStringLiteral(", ?");
    valori << 1.234567;
  }
  esegui(QStringLiteral("INSERT INTO tb_mag_tbriv (") + colonne + QStringLiteral(") VALUES (") + segnaposti +
             QStringLiteral(")"),
         valori);
  const long numero = primoBene();
  QVMARIIN& f = apriIstituto();
  // The method comes before the table, because the table list is enabled only for this method.
  EXPECT_TRUE(f.Tp_Val(0).click());
  scegli(f.Tab_Ri_Sel, QStringLiteral("4-Lunga"));
  f.Da_N.setText(QString::number(numero));
  f.Ad_N.setText(QString::number(numero));
  preparaFile(f, QStringLiteral("lungo.txt"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Attenzione: per alcuni beni il coefficiente è stato arrotondato a 5 "
                                      "caratteri (primo bene n. ") +
                           QString::number(numero) + QStringLiteral(")."));
  EXPECT_TRUE(f.CmdOk.click());
  // Five characters including the comma leave three decimals: 1.234567 becomes 1,235, where plain
  // cutting would give 1,234. The query needs no condition because the run covered one asset.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_riv_perc_riv FROM tb_mag_riv_brondal")).toString(),
            QStringLiteral("1,235"));
}

TEST_F(DecisioniRivalutazione, LIvaMancanteNonVieneScrittaNeiBeni) {
  const auto senzaIva = [this] {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fn_inv_iva IS NULL")).toInt();
  };
  const int prima = senzaIva();
  // Without items lacking a VAT rate, the equal counts at the end would prove nothing.
  ASSERT_GT(prima, 0);
  QVMARIIN& f = apriIstituto();
  scegli(f.Tp_sce, QStringLiteral("Tutti"));
  rivalutaSuFile(f, QStringLiteral("iva.txt"));
  // Makes sure the run did process assets before the unchanged count is taken as a result.
  EXPECT_GT(righeRisultati(), 0);
  EXPECT_EQ(senzaIva(), prima);
}

// The school is tested before the value: an asset of another school whose amount and date are Null
// is passed over without a word, and the run lists the chosen school's assets as before.
TEST_F(DecisioniRivalutazione, UnBeneDiAltraScuolaNonVieneLetto) {
  QVMARIIN& prima = apriIstituto();
  scegli(prima.Tp_sce, QStringLiteral("Tutti"));
  const QStringList attese = rivalutaSuFile(prima, QStringLiteral("prima.txt"));
  ASSERT_GT(attese.size(), 1);
  host().closeForm(prima);
  // The stored results must go, or the second run would find the assets already revalued and list
  // none.
  esegui(QStringLiteral("DELETE FROM tb_mag_riv_brondal"));
  esegui(QStringLiteral(
      "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fs_inv_sc_sn, "
      "fs_inv_desc, fn_inv_imp, fd_inv_data) VALUES ('0002', '01', 987654, 'E', 'N', 'Senza valore', "
      "NULL, NULL)"));
  QVMARIIN& f = apriIstituto();
  scegli(f.Tp_sce, QStringLiteral("Tutti"));
  const std::size_t messaggi = host().messages().size();
  EXPECT_EQ(rivalutaSuFile(f, QStringLiteral("dopo.txt")), attese);
  // The single extra message is the question whether to proceed. A warning about the added asset
  // would make it two.
  EXPECT_EQ(host().messages().size(), messaggi + 1)
      << host().messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DecisioniRivalutazione, LaCorsaScriveLeDateSubito) {
  QVMARIIN& f = apriIstituto();
  // The day differs from the usual 31/12/2023, so finding it in the parameters ties it to this
  // run.
  scriviData(f.Dt_Rinnovo, QStringLiteral("30/12/2023"));
  rivalutaSuFile(f, QStringLiteral("date.txt"));
  ASSERT_GT(righeRisultati(QStringLiteral("fs_riv_data_riv = '20231230'")), 0);
  // The window is still open, and the inventory window would find this run's date.
  EXPECT_EQ(
      platform::text::valueToText(valore(
          QStringLiteral(
              "SELECT fd_parm_riv_data FROM tb_mag_parm WHERE fs_parm_sc = '0001' AND fs_parm_anno = ?"),
          {shell::globali(ambiente()).Anno_Selezionato})),
      QStringLiteral("30/12/2023"));
}

TEST_F(DecisioniRivalutazione, LaColonnaDelCoefficienteNelBrogliaccio) {
  const long numero = primoBene();
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral(
          "SELECT fd_inv_data FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND "
          "fn_inv_num = ? AND fs_inv_carscar = 'E'"),
      {qlonglong(numero)});
  // Agg_Rec_Rivalutazione is given dates as plain digits, year first, as in 20231231.
  const QString carico = shell::RovesciaData(platform::text::valueToText(rs.value(0)));
  QVMARIIN& f = apriIstituto();
  int salta = 0;
  // Stores a result directly, without a run, so that the figures in the listing are known in
  // advance.
  inventory::Agg_Rec_Rivalutazione(ambiente(), salta, QStringLiteral("0001"), QStringLiteral("01"), carico,
                                   QString::number(numero), QStringLiteral("20231231"), 1000, 800,
                                   QStringLiteral("4"), QStringLiteral("A"), 10, QStringLiteral("nota"));
  EXPECT_TRUE(f.Tipo_Lav(1).click());
  f.Da_N.setText(QString::number(numero));
  f.Ad_N.setText(QString::number(numero));
  EXPECT_TRUE(f.dstampa(2).click());
  const QString percorso = prova.cartella() + QStringLiteral("/colonna.txt");
  host().answerSaveFile(percorso);
  EXPECT_TRUE(f.CmdOk.click());
  QStringList righe = leggiFile(percorso);
  ASSERT_EQ(righe.size(), 2);
  QStringList celle = righe[1].split(QLatin1Char('|'));
  ASSERT_EQ(celle.size(), 15);
  // These cells are compared untrimmed, so the padding counts too: 2,50 is set to the right of six
  // characters.
  EXPECT_EQ(celle[12], QStringLiteral("  2,50"));
  EXPECT_EQ(celle[10], QStringLiteral("Ammor"));
  EXPECT_EQ(celle[11], QStringLiteral(" 4"));
  EXPECT_EQ(celle[7].trimmed(), QStringLiteral("800,00"));
  EXPECT_EQ(celle[13].trimmed(), QStringLiteral("nota"));
  // With 0 years the column shows 0 on the left.
  inventory::Agg_Rec_Rivalutazione(ambiente(), salta, QStringLiteral("0001"), QStringLiteral("01"), carico,
                                   QString::number(numero), QStringLiteral("20231231"), 1000, 1000,
                                   QStringLiteral("0"), QStringLiteral("N"), 0, QString());
  // The earlier reply is used up, so the path is given again. The selections remain on the window,
  // and the file is written anew.
  host().answerSaveFile(percorso);
  EXPECT_TRUE(f.CmdOk.click());
  righe = leggiFile(percorso);
  // Still one asset line: the second result has taken the place of the first for the same asset
  // and date.
  ASSERT_EQ(righe.size(), 2);
  celle = righe[1].split(QLatin1Char('|'));
  ASSERT_EQ(celle.size(), 15);
  EXPECT_EQ(celle[12], QStringLiteral("0     "));
  EXPECT_EQ(celle[10], QStringLiteral("     "));
}

}  // namespace prova_rivalutazione
