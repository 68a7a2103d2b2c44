// The revaluation window: its load and enabling rules, the checks of a run, the delete of earlier
// results, the dates it leaves in the inventory parameters, and its runs to a file and the preview.

#include "prova_rivalutazione.h"

#include "inventory/riv_brondal.h"

namespace prova_rivalutazione {

class FinestraRivalutazione : public ProvaRivalutazione {};

TEST_F(FinestraRivalutazione, IlCaricamentoPreparaListeEDate) {
  tabelleIstituto();
  QVMARIIN& f = apri();
  // The school of the work area is the seat 0005, which has no revaluation date of its own.
  scegliScuola(f, QStringLiteral("0001"));
  EXPECT_EQ(f.Inv_Sel(0).listCount(), 10);
  EXPECT_EQ(f.Inv_Sel(0).text(), QStringLiteral("01 - Beni mobili"));
  EXPECT_EQ(f.Dt_Rinnovo.text(), QStringLiteral("31/12/2023"));
  EXPECT_EQ(f.Dt_Acquisto.text(), QStringLiteral("01/01/2000"));
  EXPECT_EQ(f.Dt_Rif_Default.text(), QStringLiteral("01/01/2008"));
  EXPECT_EQ(f.Anno_Sel.text(), QStringLiteral("9999"));
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));
  EXPECT_TRUE(f.Tipo_Lav(0).value());
  EXPECT_TRUE(f.Tp_Val(1).value());
  EXPECT_TRUE(f.Tp_Beni(1).value());
  EXPECT_TRUE(f.Pilota.isTicked());
  EXPECT_EQ(f.Tp_sce.text(), QStringLiteral("In Carico"));
  // The tables by number after the school change, whatever the order of their rows.
  ASSERT_EQ(f.Tab_Ri_Sel.listCount(), 4);
  EXPECT_EQ(f.Tab_Ri_Sel.list(1), QStringLiteral("1-Tabella 1"));
  EXPECT_EQ(f.Tab_Ri_Sel.list(3), QStringLiteral("3-Tabella 3"));
  EXPECT_DOUBLE_EQ(f.Tabelle.at(3).valori[2], 3.02);
  EXPECT_DOUBLE_EQ(f.Tabelle.at(2).valori[5], 0);
  EXPECT_EQ(f.Quote_Amm_Sel.listCount(), 18);
  // The result table is there, and a second opening says nothing.
  EXPECT_TRUE(host().messages().empty());
  host().closeForm(f);
  QVMARIIN& g = apri();
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(g.Tab_Ri_Sel.listCount(), 1);  // the seat has no tables
  EXPECT_EQ(righeRisultati(), 0);
}

TEST_F(FinestraRivalutazione, RegoleDiAbilitazione) {
  QVMARIIN& f = apri();
  struct Atteso {
    const char* scelta;
    bool tabella, quote, decConv, dataDefault, suTutti, valMinimo, arrEuro;
  };
  const Atteso casi[] = {{"C", true, false, false, false, false, true, true},
                         {"A", false, true, true, true, false, true, true},
                         {"S", false, false, false, false, true, false, true}};
  f.Arr_Euro.setValue(1);
  for (const Atteso& c : casi) {
    SCOPED_TRACE(c.scelta);
    const int i = c.scelta[0] == 'C' ? 0 : c.scelta[0] == 'A' ? 1 : 2;
    EXPECT_TRUE(f.Tp_Val(i).click());
    EXPECT_EQ(f.Tab_Ri_Sel.enabled(), c.tabella);
    EXPECT_EQ(f.Quote_Amm_Sel.enabled(), c.quote);
    EXPECT_EQ(f.Dec_conv_dal.enabled(), c.decConv);
    EXPECT_EQ(f.Dec_conv_dal.isTicked(), c.decConv);
    EXPECT_EQ(f.Dt_Rif_Default.enabled(), c.dataDefault);
    EXPECT_EQ(f.Su_Tutti.enabled(), c.suTutti);
    EXPECT_EQ(f.Val_Minimo.enabled(), c.valMinimo);
    EXPECT_EQ(f.Arr_Euro.enabled(), c.arrEuro);
  }
  // The estimate unticks the euro rounding; the dates typed stay.
  EXPECT_FALSE(f.Arr_Euro.isTicked());
  EXPECT_TRUE(f.Tp_Val(1).click());
  scriviData(f.Dt_Rif_Default, QStringLiteral("01/01/2005"));
  EXPECT_TRUE(f.Tp_Val(0).click());
  EXPECT_TRUE(f.Tp_Val(1).click());
  EXPECT_EQ(f.Dt_Rif_Default.text(), QStringLiteral("01/01/2005"));
  // The purchase options choose the method.
  EXPECT_TRUE(f.Tp_Beni(0).click());
  EXPECT_TRUE(f.Tp_Val(0).value());
  EXPECT_TRUE(f.Tp_Beni(1).click());
  EXPECT_TRUE(f.Tp_Val(1).value());
  // The draft job.
  f.Azzera_Tb_Riv.setValue(1);
  EXPECT_FALSE(f.Rielabora.enabled());
  EXPECT_TRUE(f.Tipo_Lav(1).click());
  EXPECT_FALSE(f.Azzera_Tb_Riv.isTicked());
  EXPECT_FALSE(f.Pilota.isTicked());
  EXPECT_FALSE(f.Cri_Val.enabled());
  EXPECT_FALSE(f.Frame_Esame.enabled());
  EXPECT_TRUE(f.Tp_Riv.enabled());
  EXPECT_TRUE(f.Tipo_Lav(0).click());
  EXPECT_TRUE(f.Pilota.isTicked());
  EXPECT_FALSE(f.Tp_Riv.enabled());
  EXPECT_EQ(f.Tp_Riv.text(), QStringLiteral("Tutti"));
  // The separator box is open for the file only.
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
}

TEST_F(FinestraRivalutazione, IControlliDellaCorsa) {
  QVMARIIN& f = apriIstituto();
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    const char* messaggio;
    platform::Control* fuoco;
    bool bip;
  };
  const Caso casi[] = {
      {"numeri", [&] { f.Da_N.setText(QStringLiteral("10")), f.Ad_N.setText(QStringLiteral("5")); },
       "Il numero finale deve essere maggiore del numero iniziale", &f.Da_N, false},
      {"costo", [&] { f.Segno.setText(QStringLiteral(">")), f.Costo.setText(QString()); },
       "Occorre indicare il costo di riferimento per la selezione", &f.Costo, false},
      {"scuola", [&] { f.Scuola_Sel(0).setListIndex(f.Scuola_Sel(0).listCount() - 1); },
       "Occorre indicare la Scuola di Elaborazione dell'Inventario", &f.Scuola_Sel(0), false},
      {"rinnovo", [&] { f.Dt_Rinnovo.setText(QString()); },
       "Occorre indicare la data di riferimento per la formazione del nuovo inventario", &f.Dt_Rinnovo, true},
      {"noRinnovo", [&] { f.Dt_No_Rinnovo.setText(QString()); },
       "Occorre indicare la data di riferimento per la rivalutazione dei beni", &f.Dt_No_Rinnovo, true},
      {"quota", [&] { f.Quote_Amm_Sel.setListIndex(0); },
       "Occorre indicare la quota di ammortamento da applicare", &f.Quote_Amm_Sel, false},
      {"acquisto", [&] { f.Dt_Acquisto.setText(QStringLiteral("01/01/2024")); },
       "La data di acquisto dei beni non può essere successiva alla data di riferimento per la formazione "
       "del "
       "nuovo inventario",
       &f.Dt_Acquisto, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Leaving the school list reloads its dates: the focus goes elsewhere first.
    EXPECT_TRUE(f.Anno_Sel.focus());
    f.Da_N.setText(QString());
    f.Ad_N.setText(QString());
    f.Segno.setText(QString());
    f.Scuola_Sel(0).setListIndex(0);
    f.Dt_Rinnovo.setText(QStringLiteral("31/12/2023"));
    f.Dt_No_Rinnovo.setText(QStringLiteral("01/06/2023"));
    f.Dt_Acquisto.setText(QStringLiteral("31/12/2023"));
    f.Quote_Amm_Sel.setListIndex(6);
    c.prepara();
    const int bip = host().beeps();
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_EQ(host().messages().back().title, f.caption());
    EXPECT_EQ(host().messages().back().style, mb::Information);
    EXPECT_EQ(f.focused(), c.fuoco);
    EXPECT_EQ(host().beeps() - bip, c.bip ? 1 : 0);
  }
  // The acquisition date equal to the renewal date passes to the questions; No ends the click.
  EXPECT_TRUE(f.Anno_Sel.focus());
  f.Scuola_Sel(0).setListIndex(0);
  f.Dt_Acquisto.setText(QStringLiteral("31/12/2023"));
  f.Rielabora.setValue(1);
  host().answerMessage(mb::No, QStringLiteral("I beni precedentemente elaborati verranno sovrascritti."));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Rivaluta Inventario"));
  EXPECT_EQ(f.focused(), &f.Scuola_Sel(0));
}

TEST_F(FinestraRivalutazione, AzzeraSoloDopoIlDispositivo) {
  QVMARIIN& f = apriIstituto();
  int salta = 0;
  for (const char* inv : {"01", "02"})
    inventory::Agg_Rec_Rivalutazione(ambiente(), salta, QStringLiteral("0001"), QString::fromLatin1(inv),
                                     QStringLiteral("20050101"), QStringLiteral("999"),
                                     QStringLiteral("20201231"), 1, 1, QStringLiteral("1"),
                                     QStringLiteral("A"), 20, QString());
  f.Azzera_Tb_Riv.setValue(1);
  EXPECT_TRUE(f.dstampa(2).click());
  // First question No: nothing deleted.
  host().answerMessage(mb::No, QStringLiteral("ELIMINA completamente"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeRisultati(), 2);
  // Both Yes, then the save dialog cancelled: the earlier results stay.
  host().answerMessage(mb::Yes, QStringLiteral("ELIMINA completamente"));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerSaveFile(std::nullopt);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeRisultati(), 2);
  // Then the run: the school's inventory 01 loses its earlier rows of every date, inventory 02 keeps them.
  host().answerMessage(mb::Yes, QStringLiteral("ELIMINA completamente"));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  host().answerSaveFile(prova.cartella() + QStringLiteral("/azzera.txt"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(righeRisultati(QStringLiteral("fs_riv_data_riv = '20201231'")), 1);
  EXPECT_EQ(righeRisultati(QStringLiteral("fs_riv_inv_ori = '02'")), 1);
  EXPECT_GT(righeRisultati(QStringLiteral("fs_riv_inv_ori = '01' AND fs_riv_data_riv = '20231231'")), 0);
}

TEST_F(FinestraRivalutazione, LeDateTornanoAiParametriDellaScuola) {
  QVMARIIN& f = apri();
  scegliScuola(f, QStringLiteral("0001"));
  const QString anno = shell::globali(ambiente()).Anno_Selezionato;
  const auto date = [&] {
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral(
            "SELECT fd_parm_riv_data, fd_parm_riv_datalm FROM tb_mag_parm WHERE fs_parm_sc = ? AND "
            "fs_parm_anno = ?"),
        {QStringLiteral("0001"), anno});
    return QStringList{platform::text::valueToText(rs.value(0)), platform::text::valueToText(rs.value(1))};
  };
  const auto altre = [&] {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_parm WHERE fd_parm_riv_datalm IS NOT NULL"));
  };
  // A typed "1 /2 /2024" is the first of February; an empty date is never written.
  scriviData(f.Dt_Rinnovo, QStringLiteral("1 /2 /2024"));
  f.Dt_No_Rinnovo.setText(QString());
  host().closeForm(f);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(date(), (QStringList{QStringLiteral("01/02/2024"), QString()}));
  EXPECT_EQ(altre().toInt(), 0);
  // The next opening proposes it; the no-revaluation date is written when given.
  QVMARIIN& g = apri();
  scegliScuola(g, QStringLiteral("0001"));
  EXPECT_EQ(g.Dt_Rinnovo.text(), QStringLiteral("01/02/2024"));
  scriviData(g.Dt_No_Rinnovo, QStringLiteral("01/06/2023"));
  host().closeForm(g);
  EXPECT_EQ(date(), (QStringList{QStringLiteral("01/02/2024"), QStringLiteral("01/06/2023")}));
  EXPECT_EQ(altre().toInt(), 1);
}

}  // namespace prova_rivalutazione
