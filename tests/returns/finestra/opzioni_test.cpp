// The job kinds and the options that depend on them.

#include "prova_finestra.h"

namespace prova_finestra {

namespace {

// What a job kind shows: -1 in a value column where the kind leaves the control as it was.
struct StatoLavoro {
  // Serves twice: as the index of the Tp_st button to click and as the Tipo_Rilevazione expected
  // after the click.
  int lavoro;
  // The rows are filled by position, so a flag added or moved here shifts the values of every row.
  // Riepilogo needs two flags because kind 3 shows it disabled, while kind 0 hides it but leaves
  // it enabled.
  bool elimina, azzera, pregresse, frmRet, riepilogo, riepilogoAbilitato, daLog, okCud, servUtente, verContr,
      frmTpD, uniEmensVisibile, chiediGiorni, variazioni67;
  // Depends on the path as well as on the kind. Kind 2 appears twice: it expects 0 when it follows
  // kind 1, and 1 at the end, after kind 3 has brought the value to 1. Moving rows therefore
  // changes the right answers.
  int uniEmensValore;
  // Compared directly with the list index, so -1 means nothing selected. Kind 4 expects -1 right
  // after kind 3 has selected entry 1, so the old choice must be cleared.
  int tipoNomina;
  const char* lbData;
  const char* lbTpNomina;
  const char* didascaliaElimina;
  const char* variazione0;
};

}  // namespace

// Adds nothing to the base fixture. Windows opened through apri() get no registered runs, which is
// why CmdOk stays off in the table test.
class OpzioniLavoro : public ProvaFinestra {};

// One window goes through all the rows, so each job kind starts from the state the row before left
// behind.
TEST_F(OpzioniLavoro, ControlliPerTipoDiLavoro) {
  const char* dma1 = "1 - Variazione di dati già comunicati con precedenti denunce";
  const char* dma2 = "1 - Integrazione di dati già comunicati";
  const StatoLavoro casi[] = {
      {1,
       true,
       false,
       false,
       false,
       true,
       true,
       false,
       true,
       true,
       false,
       false,
       false,
       false,
       true,
       0,
       -1,
       "Data di Stampa",
       "Tipo Nomina",
       "Elimina Denuncia",
       dma2},
      {2,
       false,
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       0,
       1,
       "Data di Stampa",
       "Tipo Nomina",
       "Elimina Denuncia",
       dma1},
      {3,
       true,
       true,
       true,
       true,
       true,
       false,
       true,
       true,
       true,
       true,
       true,
       false,
       true,
       true,
       1,
       1,
       "Data Esecutività",
       "Tipo Nomina solo per DMA-2",
       "Elimina Denuncia UniEMens-Dma",
       dma2},
      {4,
       true,
       false,
       false,
       false,
       true,
       true,
       false,
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       1,
       -1,
       "Data Esecutività",
       "Tipo Nomina",
       "Elimina Denuncia",
       dma2},
      {0,
       false,
       false,
       false,
       false,
       false,
       true,
       false,
       false,
       false,
       true,
       false,
       false,
       false,
       true,
       1,
       -1,
       "Data Esecutività",
       "Tipo Nomina",
       "Elimina Denuncia",
       dma2},
      {2,
       false,
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       true,
       false,
       false,
       false,
       false,
       false,
       1,
       1,
       "Data di Stampa",
       "Tipo Nomina",
       "Elimina Denuncia",
       dma1},
  };
  QVSTDM10& f = apriConParametri();
  // Gives the first job click a selection to clear; without it the later check for -1 could pass
  // on a list nobody had touched.
  f.Struttura_Sel.choose(1);
  for (const StatoLavoro& c : casi) {
    SCOPED_TRACE(c.lavoro);
    ASSERT_TRUE(f.Tp_st(c.lavoro).click());
    EXPECT_EQ(f.Tipo_Rilevazione, c.lavoro);
    EXPECT_EQ(f.Elimina.visible(), c.elimina);
    EXPECT_EQ(f.Azzera.visible(), c.azzera);
    EXPECT_EQ(f.Dma_Pregresse.visible(), c.pregresse);
    EXPECT_EQ(f.Frm_Ret.visible(), c.frmRet);
    // Choosing a job never opens this frame, even for kinds 2 and 3 that show it; ticking
    // Dma_Pregresse does.
    EXPECT_FALSE(f.Frm_Ret.enabled());
    EXPECT_EQ(f.Riepilogo.visible(), c.riepilogo);
    EXPECT_EQ(f.Riepilogo.enabled(), c.riepilogoAbilitato);
    EXPECT_EQ(f.Da_Log.visible(), c.daLog);
    // Checks the two states together, because the box may stay enabled while hidden; only visible
    // and enabled at once is wrong here.
    EXPECT_FALSE(f.Da_Log.enabled() && f.Da_Log.visible());
    EXPECT_EQ(f.Ok_Cud.visible(), c.okCud);
    EXPECT_FALSE(f.Ok_Cud.enabled());
    EXPECT_EQ(f.Serv_Utente.visible(), c.servUtente);
    EXPECT_EQ(f.VerContr.visible(), c.verContr);
    EXPECT_EQ(f.VerContr.value(), 0);
    EXPECT_EQ(f.FrmTp_D.visible(), c.frmTpD);
    EXPECT_EQ(f.UniEmens_Ind.visible(), c.uniEmensVisibile);
    EXPECT_EQ(f.UniEmens_Ind.value(), c.uniEmensValore);
    EXPECT_EQ(f.Chiedi_GG_Lavorati.visible(), c.chiediGiorni);
    EXPECT_EQ(f.Tp_Var(3).visible(), c.variazioni67);
    EXPECT_EQ(f.Tp_Var(4).visible(), c.variazioni67);
    EXPECT_EQ(f.Tp_Var(0).caption(), QString::fromUtf8(c.variazione0));
    EXPECT_EQ(f.Struttura_Sel.listIndex(), -1);
    EXPECT_EQ(f.Tipo_Nomina_Sel.listIndex(), c.tipoNomina);
    EXPECT_EQ(f.Lb_Data.caption(), QString::fromUtf8(c.lbData));
    EXPECT_EQ(f.Lb_Tp_Nomina.caption(), QString::fromUtf8(c.lbTpNomina));
    EXPECT_EQ(f.Elimina.caption(), QString::fromUtf8(c.didascaliaElimina));
    EXPECT_EQ(f.Riga_Sep.value(), 0);
    EXPECT_EQ(f.Riepilogo.value(), 0);
    EXPECT_FALSE(f.CmdOk.enabled());
  }
}

TEST_F(OpzioniLavoro, PeriodiPregressiEStorno) {
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.Tp_st(2).click());
  EXPECT_FALSE(f.Tp_Var(0).click());  // the frame is closed until the box is ticked
  ASSERT_TRUE(f.Dma_Pregresse.click());
  EXPECT_TRUE(f.Frm_Ret.enabled());
  EXPECT_FALSE(f.Riepilogo.visible());
  // Ticking the box selects variation 1 by itself, and that is why Cambia_Segno is still closed
  // below: it needs variation 0.
  EXPECT_TRUE(f.Tp_Var(1).value());
  EXPECT_FALSE(f.Mese_Sel.enabled());
  EXPECT_EQ(f.Azzera.value(), 0);
  EXPECT_FALSE(f.Cambia_Segno.enabled());

  // "Storno delle retribuzioni" only with variation 1 of "Dma1".
  ASSERT_TRUE(f.Tp_Var(0).click());
  EXPECT_TRUE(f.Cambia_Segno.enabled());
  ASSERT_TRUE(f.Cambia_Segno.click());
  EXPECT_TRUE(f.Cambia_Segno.isTicked());
  // Leaving variation 0 must clear the tick as well as disable the box, or a hidden reversal would
  // stay in force.
  ASSERT_TRUE(f.Tp_Var(2).click());
  EXPECT_FALSE(f.Cambia_Segno.isTicked());
  EXPECT_FALSE(f.Cambia_Segno.enabled());

  // Another job keeps the box ticked and the liquidation month closed.
  ASSERT_TRUE(f.Tp_st(3).click());
  EXPECT_TRUE(f.Dma_Pregresse.isTicked());
  EXPECT_FALSE(f.Mese_Sel.enabled());
  // The same variation that opened Cambia_Segno under kind 2 leaves it closed under kind 3, so the
  // rule looks at the job and the variation together.
  ASSERT_TRUE(f.Tp_Var(0).click());
  EXPECT_FALSE(f.Cambia_Segno.enabled());

  ASSERT_TRUE(f.Dma_Pregresse.click());
  EXPECT_FALSE(f.Frm_Ret.enabled());
  EXPECT_TRUE(f.Mese_Sel.enabled());
  EXPECT_TRUE(f.Riepilogo.visible());
  EXPECT_EQ(f.Riepilogo.value(), 0);
}

TEST_F(OpzioniLavoro, RiepilogoAnnualeECud) {
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.Tp_st(2).click());
  // Both boxes are visible for kind 2 but disabled until Riepilogo is ticked, so the clicks report
  // false.
  EXPECT_FALSE(f.Ok_Cud.click());
  EXPECT_FALSE(f.Da_Log.click());
  ASSERT_TRUE(f.Riepilogo.click());
  // The summary and the past periods exclude each other: ticking Riepilogo disables Dma_Pregresse,
  // and ticking Dma_Pregresse hides Riepilogo.
  EXPECT_FALSE(f.Dma_Pregresse.enabled());
  EXPECT_TRUE(f.Da_Log.enabled());
  EXPECT_TRUE(f.Ok_Cud.enabled());
  ASSERT_TRUE(f.Da_Log.click());
  ASSERT_TRUE(f.Ok_Cud.click());
  EXPECT_EQ(f.Label8.caption(), QStringLiteral("Mese di Rilascio CUD"));
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("DICEMBRE"));
  ASSERT_TRUE(f.Ok_Cud.click());
  EXPECT_EQ(f.Label8.caption(), QStringLiteral("Mese di Liquidazione"));
  // Unticking restores the label but not the month, which stays on December.
  EXPECT_EQ(f.Mese_Sel.text(), QStringLiteral("DICEMBRE"));
  // Ticked a third time so that the job change below has a set box to clear.
  ASSERT_TRUE(f.Ok_Cud.click());

  // A new job unticks the summary first, which for "Dma1" opens the past periods again.
  ASSERT_TRUE(f.Tp_st(1).click());
  EXPECT_EQ(f.Riepilogo.value(), 0);
  EXPECT_TRUE(f.Dma_Pregresse.enabled());
  EXPECT_EQ(f.Da_Log.value(), 0);
  EXPECT_EQ(f.Ok_Cud.value(), 0);
  EXPECT_EQ(f.Label8.caption(), QStringLiteral("Mese di Liquidazione"));

  // EMENS and UniEMens: the CUD box opens with the summary only.
  for (const int lavoro : {1, 4}) {
    SCOPED_TRACE(lavoro);
    ASSERT_TRUE(f.Tp_st(lavoro).click());
    // Kind 1 hides VerContr and skips this step. For kind 4 the box is clicked first, so the later
    // 0 shows that ticking Riepilogo resets it.
    if (f.VerContr.visible()) {
      ASSERT_TRUE(f.VerContr.click());
    }
    ASSERT_TRUE(f.Riepilogo.click());
    EXPECT_EQ(f.VerContr.value(), 0);
    EXPECT_TRUE(f.Ok_Cud.enabled());
    ASSERT_TRUE(f.Ok_Cud.click());
    // The second click unticks the summary, which must take the CUD box with it.
    ASSERT_TRUE(f.Riepilogo.click());
    EXPECT_EQ(f.Ok_Cud.value(), 0);
    EXPECT_FALSE(f.Ok_Cud.enabled());
  }

  // "UniEMens-Dma2" and "DM10/M": no summary to tick.
  ASSERT_TRUE(f.Tp_st(3).click());
  // The click fails for a different reason in each case: kind 3 shows the box disabled, kind 0
  // hides it.
  EXPECT_FALSE(f.Riepilogo.click());
  ASSERT_TRUE(f.Tp_st(0).click());
  EXPECT_FALSE(f.Riepilogo.click());
}

TEST_F(OpzioniLavoro, UniEmensIndividualeETipoDenuncia) {
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.Tp_st(4).click());
  ASSERT_TRUE(f.Tp_D(2).click());
  ASSERT_TRUE(f.UniEmens_Ind.click());
  EXPECT_FALSE(f.FrmTp_D.visible());
  ASSERT_TRUE(f.UniEmens_Ind.click());
  EXPECT_TRUE(f.FrmTp_D.visible());
  // The choice made before the frame was hidden is still there when it comes back.
  EXPECT_TRUE(f.Tp_D(2).value());

  // "Elimina Denuncia" picks the employees and the individual returns; unticked, the complete one.
  ASSERT_TRUE(f.Elimina.click());
  EXPECT_TRUE(f.Pilota.isTicked());
  EXPECT_TRUE(f.Tp_D(1).value());
  ASSERT_TRUE(f.Elimina.click());
  EXPECT_FALSE(f.Pilota.isTicked());
  // Unticking goes to option 0 and does not return to option 2, which was selected before Elimina
  // was ticked.
  EXPECT_TRUE(f.Tp_D(0).value());
}

TEST_F(OpzioniLavoro, DispositivoESeparatore) {
  QVSTDM10& f = apriConParametri();
  ASSERT_TRUE(f.dstampa(2).click());
  EXPECT_FALSE(f.scegli.enabled());
  EXPECT_TRUE(f.Sep_Campo.enabled());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("124"));

  struct Caso {
    QString testo;
    bool accettato;
    // Left empty in the refused rows, where Br is compared with the marker instead.
    QString separatore;
  };
  // The accepted text is a decimal character code: 59 gives a semicolon and 9 a tab.
  const Caso casi[] = {
      {QStringLiteral("9"), true, QStringLiteral("\t")},
      {QStringLiteral("59"), true, QStringLiteral(";")},
      {QString(), true, QStringLiteral("|")},  // an empty box becomes 124
      {QStringLiteral("256"), false, {}},
      {QStringLiteral("0"), false, {}},
      {QStringLiteral("13"), false, {}},
      {QStringLiteral("AB"), false, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    // A marker no row produces: an accepted code must replace it, a refused one must leave it
    // alone.
    f.Br = QStringLiteral("?");
    ASSERT_TRUE(f.Sep_Campo.focus());
    EXPECT_EQ(f.statusText(),
              QStringLiteral("Numero del codice ascii del carattere utilizzato come separatore di "
                             "campo nel file Generato o stampato (consigliato 124 o 9)"));
    f.Sep_Campo.setText(c.testo);
    // The reply is queued before the focus moves, because the message comes up during the move.
    if (!c.accettato) host().answerMessage(mb::Ok, QStringLiteral("Valore non ammesso."));
    // Leaving the box is what starts the check. The result is not asserted, since a refused code
    // keeps the focus in Sep_Campo.
    f.Cod_In.focus();
    if (c.accettato) {
      EXPECT_EQ(f.Br, c.separatore);
      EXPECT_TRUE(f.Cod_In.hasFocus());
    } else {
      EXPECT_EQ(f.Br, QStringLiteral("?"));
      EXPECT_TRUE(f.Sep_Campo.hasFocus());
    }
  }
  EXPECT_EQ(host().messages().back().title, QStringLiteral("Errore"));
  EXPECT_EQ(host().messages().back().style, mb::Exclamation);

  // The last row was refused, so a valid code goes back in before the device changes.
  f.Sep_Campo.setText(QStringLiteral("124"));
  ASSERT_TRUE(f.dstampa(1).click());
  EXPECT_FALSE(f.Sep_Campo.enabled());
  EXPECT_FALSE(f.scegli.enabled());
  // Each device opens its own control: 0 opens scegli, 2 opens Sep_Campo, and 1 opens neither.
  ASSERT_TRUE(f.dstampa(0).click());
  EXPECT_TRUE(f.scegli.enabled());
  EXPECT_FALSE(f.Sep_Campo.enabled());
}

// "&OK" is on only for a job kind whose run is registered, and runs it.
TEST_F(OpzioniLavoro, OkSoloPerUnLavoroConLaSuaElaborazione) {
  scriviParametri(2024);
  returns::monthly::Esecuzioni_QVSTDM10 esecuzioni;
  QList<int> eseguiti;
  // Lavori is indexed by job kind, and only kind 2 gets a run. The list is captured by reference,
  // which holds because the run is started only by clicks inside this test.
  esecuzioni.Lavori[2] = [&eseguiti](QVSTDM10& finestra) { eseguiti << finestra.Tipo_Rilevazione; };
  auto form = std::make_unique<QVSTDM10>(ambiente(), dialogo(), std::move(esecuzioni));
  // The reference is taken before the move, which leaves form null and the host owning the window.
  QVSTDM10& f = *form;
  host().showForm(std::move(form));
  EXPECT_FALSE(f.CmdOk.enabled());
  ASSERT_TRUE(f.Tp_st(2).click());
  EXPECT_TRUE(f.CmdOk.enabled());
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(eseguiti, QList<int>{2});
  ASSERT_TRUE(f.Tp_st(4).click());
  // Kind 4 has no run, so moving to it must switch the button off again.
  EXPECT_FALSE(f.CmdOk.enabled());
  EXPECT_FALSE(f.CmdOk.click());
  EXPECT_EQ(eseguiti, QList<int>{2});
}

}  // namespace prova_finestra
