/*
 * Adapts the window to the kind of job chosen and keeps its options consistent as they are
 * clicked. Scegli_Lavoro first puts the controls in a common state, then the branch of the
 * selected kind records it in Tipo_Rilevazione and adjusts what differs. Clic_Riepilogo later
 * relies on that recorded kind, while Clic_Tp_Var asks the option buttons directly. The remaining
 * handlers enable, clear or hide the options that depend on the one clicked.
 */
#include "returns/monthly/qvstdm10.h"

namespace returns::monthly {

namespace {

const QStringList kVariazioniDma1 = {
    QStringLiteral("1 - Variazione di dati già comunicati con precedenti denunce"),
    QStringLiteral("2 - Retribuzioni e periodi non denunciati con versamento contributi"),
    QStringLiteral("3 - Retribuzioni e periodi non denunciati senza versamento contributi")};
// The third caption starts with 5, so the number shown is not always the button's index plus one:
// Tp_Var(2) reads 5 here and 3 in the other list.
const QStringList kVariazioniDma2 = {
    QStringLiteral("1 - Integrazione di dati già comunicati"),
    QStringLiteral("2 - Dati di retribuzioni e contributi non denunciati relativi a periodi pregressi"),
    QStringLiteral("5 - Sostituzione periodi pregressi trasmessi in precedenza")};

}  // namespace

void QVSTDM10::Scegli_Lavoro() {
  // What every job kind starts from.
  Riga_Sep.setHint(QStringLiteral("Separa i record con una riga di separazione"));
  Riga_Sep.setValue(0);
  Riepilogo.setEnabled(true);
  Riepilogo.setValue(0);
  Ok_Cud.setValue(0);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &Scuola_Sel, &Struttura_Sel, &Tipo_Nomina_Sel, &Frm_Direzione, &Data_Stampa})
    c->setEnabled(true);
  Lb_Data.setCaption(QStringLiteral("Data di Stampa"));
  VerContr.setVisible(false);
  VerContr.setValue(0);
  FrmTp_D.setVisible(false);
  UniEmens_Ind.setVisible(false);
  Chiedi_GG_Lavorati.setVisible(false);
  Lb_Tp_Nomina.setCaption(QStringLiteral("Tipo Nomina"));
  Elimina.setCaption(QStringLiteral("Elimina Denuncia"));

  // For the kinds without earlier periods. The frame is disabled as well as hidden, so a later
  // kind that shows it again finds it locked until Dma_Pregresse is ticked.
  const auto nascondiPregressi = [this] {
    Azzera.setVisible(false);
    Dma_Pregresse.setVisible(false);
    Frm_Ret.setEnabled(false);
    Frm_Ret.setVisible(false);
  };
  // Each list must hold at least three captions, as at() requires a valid index. Buttons 3 and 4
  // get no caption here and are only shown or hidden.
  const auto variazioni = [this](const QStringList& didascalie, bool ultime) {
    for (int i = 0; i < 3; ++i) Tp_Var(i).setCaption(didascalie.at(i));
    Tp_Var(3).setVisible(ultime);
    Tp_Var(4).setVisible(ultime);
  };

  // The first selected kind wins. When none is selected, Tipo_Rilevazione keeps its earlier value
  // and only the common state above applies.
  if (Tp_st(Lavoro_Emens).value()) {
    Tipo_Rilevazione = Lavoro_Emens;
    Elimina.setVisible(true);
    nascondiPregressi();
    Riepilogo.setVisible(true);
    Da_Log.setValue(0);
    Da_Log.setVisible(false);
    Ok_Cud.setVisible(true);
    // Shown but locked: for this kind Clic_Riepilogo unlocks it when the whole-year summary is
    // ticked.
    Ok_Cud.setEnabled(false);
    Serv_Utente.setVisible(true);
    UniEmens_Ind.setValue(0);
    Struttura_Sel.setListIndex(-1);
    Tipo_Nomina_Sel.setListIndex(-1);
  } else if (Tp_st(Lavoro_Dma1).value()) {
    Tipo_Rilevazione = Lavoro_Dma1;
    variazioni(kVariazioniDma1, false);
    Elimina.setVisible(false);
    Azzera.setVisible(true);
    Dma_Pregresse.setVisible(true);
    Frm_Ret.setVisible(true);
    Riepilogo.setVisible(true);
    Da_Log.setVisible(true);
    Da_Log.setEnabled(false);
    Ok_Cud.setVisible(true);
    Ok_Cud.setEnabled(false);
    Serv_Utente.setVisible(true);
    Struttura_Sel.setListIndex(-1);
    // Index 1 is the second entry, so it needs a list of at least two; otherwise nothing is
    // selected.
    Tipo_Nomina_Sel.setListIndex(Tipo_Nomina_Sel.listCount() > 1 ? 1 : -1);
  } else if (Tp_st(Lavoro_UniEmens_Dma2).value()) {
    Tipo_Rilevazione = Lavoro_UniEmens_Dma2;
    variazioni(kVariazioniDma2, true);
    Lb_Tp_Nomina.setCaption(QStringLiteral("Tipo Nomina solo per DMA-2"));
    Elimina.setVisible(true);
    Elimina.setCaption(QStringLiteral("Elimina Denuncia UniEMens-Dma"));
    Azzera.setVisible(true);
    Dma_Pregresse.setVisible(true);
    Frm_Ret.setVisible(true);
    Riepilogo.setVisible(true);
    // Visible but locked, so the summary stays at the 0 set above; Clic_Riepilogo accordingly has
    // no case for this kind.
    Riepilogo.setEnabled(false);
    Da_Log.setVisible(true);
    Da_Log.setEnabled(false);
    Ok_Cud.setVisible(true);
    Ok_Cud.setEnabled(false);
    Serv_Utente.setVisible(true);
    Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
    VerContr.setVisible(true);
    FrmTp_D.setVisible(true);
    // Set while the box stays hidden by the common state, so this kind has it on without offering
    // the choice.
    UniEmens_Ind.setValue(1);
    Chiedi_GG_Lavorati.setVisible(true);
    Struttura_Sel.setListIndex(-1);
    Tipo_Nomina_Sel.setListIndex(Tipo_Nomina_Sel.listCount() > 1 ? 1 : -1);
  } else if (Tp_st(Lavoro_UniEmens).value()) {
    Tipo_Rilevazione = Lavoro_UniEmens;
    Elimina.setVisible(true);
    nascondiPregressi();
    Riepilogo.setVisible(true);
    Da_Log.setValue(0);
    Da_Log.setVisible(false);
    Ok_Cud.setVisible(true);
    Ok_Cud.setEnabled(false);
    Serv_Utente.setVisible(true);
    Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
    VerContr.setVisible(true);
    FrmTp_D.setVisible(true);
    UniEmens_Ind.setVisible(true);
    UniEmens_Ind.setValue(1);
    if (!UniEmens_Ind.isTicked()) FrmTp_D.setVisible(false);
    Chiedi_GG_Lavorati.setVisible(true);
    Struttura_Sel.setListIndex(-1);
    Tipo_Nomina_Sel.setListIndex(-1);
  } else if (Tp_st(Lavoro_DM10).value()) {
    Tipo_Rilevazione = Lavoro_DM10;
    Elimina.setVisible(false);
    nascondiPregressi();
    Riepilogo.setVisible(false);
    Da_Log.setVisible(false);
    Ok_Cud.setVisible(false);
    Serv_Utente.setVisible(false);
    Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
    VerContr.setVisible(true);
    Struttura_Sel.setListIndex(-1);
    Tipo_Nomina_Sel.setListIndex(-1);
  }
  // Asked last, once the kind is recorded and the controls have their new state.
  CmdOk.setEnabled(Esecuzione_Disponibile());
}

// Ticking moves the window to earlier periods: the return frame opens, the summary is hidden and
// the month is locked. Unticking reopens the month and brings the summary back unticked, but
// leaves Tp_Var and Azzera as they are.
void QVSTDM10::Clic_Dma_Pregresse() {
  Cambia_Segno.setValue(0);
  Cambia_Segno.setEnabled(false);
  if (Dma_Pregresse.isTicked()) {
    Frm_Ret.setEnabled(true);
    Riepilogo.setVisible(false);
    Tp_Var(1).setValue(true);
    Mese_Sel.setEnabled(false);
    Azzera.setValue(0);
  } else {
    Frm_Ret.setEnabled(false);
    Mese_Sel.setEnabled(true);
    Riepilogo.setValue(0);
    Riepilogo.setVisible(true);
  }
}

void QVSTDM10::Clic_Riepilogo() {
  const bool spuntato = Riepilogo.isTicked();
  switch (Tipo_Rilevazione) {
    case Lavoro_Emens:
    case Lavoro_UniEmens:
      // Cleared on ticking and unticking alike.
      VerContr.setValue(0);
      if (spuntato) {
        Ok_Cud.setVisible(true);
        Ok_Cud.setEnabled(true);
      } else {
        // Cleared before locking, or the option would remain on with no way for the user to turn
        // it off.
        Ok_Cud.setValue(0);
        Ok_Cud.setEnabled(false);
      }
      break;
    case Lavoro_Dma1:
      if (spuntato) {
        // The summary and the earlier periods exclude each other: one is cleared and locked while
        // the other is ticked.
        Dma_Pregresse.setValue(0);
        Dma_Pregresse.setEnabled(false);
        Da_Log.setEnabled(true);
        Ok_Cud.setEnabled(true);
      } else {
        Da_Log.setValue(0);
        Da_Log.setEnabled(false);
        Dma_Pregresse.setEnabled(true);
        Ok_Cud.setValue(0);
        Ok_Cud.setEnabled(false);
      }
      break;
    default: break;
  }
}

void QVSTDM10::Clic_Ok_Cud() {
  if (Ok_Cud.isTicked()) {
    Label8.setCaption(QStringLiteral("Mese di Rilascio CUD"));
    // Index 11 is December, since entries count from 0 and the month is the index plus one.
    // Unticking restores the caption but leaves December selected.
    Mese_Sel.setListIndex(11);
  } else {
    Label8.setCaption(QStringLiteral("Mese di Liquidazione"));
  }
}

void QVSTDM10::Clic_Tp_Var(int indice) {
  // The sign change is offered only for the first variation of a DMA-1 job, where an existing tick
  // is kept. Any other choice clears and locks it, including index 0 under another kind.
  if (indice == 0 && Tp_st(Lavoro_Dma1).value()) {
    Cambia_Segno.setEnabled(true);
    return;
  }
  Cambia_Segno.setValue(0);
  Cambia_Segno.setEnabled(false);
}

void QVSTDM10::Clic_UniEmens_Ind() {
  FrmTp_D.setVisible(UniEmens_Ind.isTicked());
}

}  // namespace returns::monthly
