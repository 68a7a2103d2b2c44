/*
 * Connects the window's controls to their handlers and holds the checks made when a field is left
 * or a run is prepared. Clicks go through collegaEventi, typing and focus through collegaCampi.
 * The OK button starts the job that Tipo_Rilevazione selects, and Controlla_Periodo_V1 settles the
 * period and type codes, asking for confirmation when earlier months are involved. Handlers that
 * could react to values set during loading stop while Caricamento_In_Corso is 1.
 */
#include "output/memo_letture.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "returns/monthly/qvstdm10.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"

namespace returns::monthly {

void QVSTDM10::collegaEventi() {
  for (const int i : Tp_st.indexes()) Tp_st(i).onClick = [this] { Scegli_Lavoro(); };
  Dma_Pregresse.onClick = [this] { Clic_Dma_Pregresse(); };
  Dma_Pregresse.onGotFocus = [this] { Frm_Ret.setEnabled(Dma_Pregresse.isTicked()); };
  Riepilogo.onClick = [this] { Clic_Riepilogo(); };
  Ok_Cud.onClick = [this] { Clic_Ok_Cud(); };
  // The index is captured by value: the loop variable is gone by the time of the click.
  for (const int i : Tp_Var.indexes()) Tp_Var(i).onClick = [this, i] { Clic_Tp_Var(i); };
  UniEmens_Ind.onClick = [this] { Clic_UniEmens_Ind(); };
  Elimina.onClick = [this] { Clic_Elimina(); };
  for (const int i : dstampa.indexes()) {
    dstampa(i).onClick = [this, i] { Clic_dstampa(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { tastoParametri(); };
  Help.onClick = [this] {
    shell::Apri_Manuale(ambiente_, QStringLiteral("403"), QString(), caption(), name());
  };
  // Only a job kind with its run enables the button (Scegli_Lavoro).
  CmdOk.onClick = [this] {
    // Tipo_Rilevazione is used below as an index into the jobs and the entry is called at once, so
    // a kind without a run has to stop here.
    if (!Esecuzione_Disponibile()) return;
    // What the run reads of the code tables and the employees is kept until it ends; the payroll
    // rows, which it may correct, never are.
    output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
    esecuzioni_.Lavori[std::size_t(Tipo_Rilevazione)](*this);
  };
  CmdExit.onClick = [this] { unload(); };
}

void QVSTDM10::collegaCampi() {
  Anno_Sel.onGotFocus = [this] { Anno_Sel.selectAll(); };
  Anno_Sel.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Sel.onLostFocus = [this] { lasciaAnnoSel(); };
  Anno_Pre.onGotFocus = [this] { Anno_Pre.selectAll(); };
  Anno_Pre.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Anno_Pre.onLostFocus = [this] { lasciaAnnoPre(); };
  shell::Casella_Cognome(Cod_In);
  shell::Casella_Cognome(Cod_Fi);
  Data_Stampa.onGotFocus = [this] { Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, Data_Stampa);
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
}

void QVSTDM10::lasciaAnnoSel() {
  if (Arrays.Caricamento_In_Corso == 1) return;
  // A true result means that parameters were found for the year typed, and the box keeps it.
  if (leggi_Parametri_Area(Anno_Sel.text())) return;
  // The year typed has no parameters: the box takes back the year it held.
  Anno_Sel.setText(annoLetto_);
  // Read again for the restored year, so that the parameters in use match the year on screen.
  leggi_Parametri_Area(annoLetto_);
}

void QVSTDM10::lasciaAnnoPre() {
  const QString anno = Anno_Pre.text();
  QString messaggio;
  // Years are compared as text, which gives the right order for four-digit years; an empty box
  // sorts before "2001" and gets the second message.
  if (anno > Anno_Sel.text())
    messaggio = QStringLiteral("L'anno scelto non può essere superiore all'anno corrente");
  else if (anno < QLatin1String("2001"))
    messaggio = QStringLiteral("L'anno scelto non può essere precedente al 2001");
  if (messaggio.isEmpty()) return;
  host().messageBox(messaggio, platform::mb::Information, caption());
  Anno_Pre.setFocus();
}

void QVSTDM10::lasciaSepCampo() {
  // With no separator returned, Br keeps its previous value.
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

// Pilota and the chosen Tp_D option carry the same number, 1 when ticked and 0 when not, and must
// change together.
void QVSTDM10::Clic_Elimina() {
  if (Elimina.isTicked()) {
    Pilota.setValue(1);
    Tp_D(1).setValue(true);
  } else {
    Pilota.setValue(0);
    Tp_D(0).setValue(true);
  }
}

void QVSTDM10::Clic_dstampa(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  // Choosing a printer goes with option 0 and the field separator with option 2; option 1 turns
  // both off.
  scegli.setEnabled(indice == 0);
  Sep_Campo.setEnabled(indice == 2);
}

void QVSTDM10::tastoParametri() {
  // The dialog gets a local copy that is dropped afterwards; the window takes up changes by
  // reading the parameters again for the year shown.
  returns::Parametri_Form parametri = Parametri_Form;
  mostraParametri_(Par_Dialogo, Modo_Chiamata, parametri);
  leggi_Parametri_Area(Anno_Sel.text());
}

// Returns a code for the outcome. Tq, TpV and Mese_Ril are set along the way and keep their new
// values even when the person answers No.
int QVSTDM10::Controlla_Periodo_V1() {
  const QString cf = QString(Variabili.Cf_Dicast).remove(QLatin1Char(' '));
  // Blanks are removed first, so a code padded to length with spaces is refused, as is one that
  // reads as the number 0.
  if (cf.size() < 11 || shell::Valore_Iniziale(cf) == 0) {
    host().messageBox(QStringLiteral("Il codice fiscale del Dicastero di appartenenza è mancante o è errato. "
                                     "Impossibile proseguire"),
                      platform::mb::Information, caption());
    return Periodo_Cf_Dicastero_Errato;
  }
  Tq = QStringLiteral("E0");
  // Without earlier months to collect, the type stays "E0" and the month checks and the question
  // are skipped.
  if (!Dma_Pregresse.isTicked()) return Periodo_Valido;

  Tq = QStringLiteral("V1");
  if (Tp_Var(0).value())
    TpV = 1;
  else if (Tp_Var(1).value())
    TpV = 2;
  else if (Tp_Var(2).value())
    TpV = Tipo_Rilevazione == Lavoro_UniEmens_Dma2 ? 5 : 3;
  else if (Tp_Var(3).value())
    TpV = 6;
  else if (Tp_Var(4).value())
    TpV = 7;

  // List positions stand for months, and they are compared only within the same year: for March
  // (2), February (1) passes and March itself is refused.
  if (Anno_Ril == Anno_Sel.text() && Mese_Pre.listIndex() >= Mese_Sel.listIndex()) {
    host().messageBox(QStringLiteral("Attenzione! Il <Mese Precedente da Rilevare> non può essere maggiore o "
                                     "uguale al <Mese di Liquidazione>."),
                      platform::mb::Information, caption());
    return Periodo_Mese_Non_Precedente;
  }
  // Positions count from 0, so January gives "01" and October, at 9, gives "10".
  Mese_Ril = QString::number(Mese_Pre.listIndex() + 1).rightJustified(2, QLatin1Char('0'));
  QString testo =
      QStringLiteral("Attenzione,") + shell::ACapo +
      QStringLiteral("con le impostazioni attuali verranno rilevate le retribuzioni del mese di <") +
      Mese_Pre.text() + QLatin1Char(' ') + Anno_Ril + QStringLiteral("> sulla DMA del mese di <") +
      Mese_Sel.text() + QLatin1Char(' ') + Anno_Sel.text() + QStringLiteral(">.(Quadri V1)") + shell::ACapo;
  if (Cambia_Segno.isTicked())
    testo += QStringLiteral(
                 "Le retribuzioni verranno salvate con segno opposto a quello indicato sul registro "
                 "degli stipendi.") +
             shell::ACapo;
  testo += QStringLiteral("Confermi ?");
  if (host().messageBox(testo, platform::mb::YesNo, QStringLiteral("Attenzione")) == platform::mb::Yes)
    return Periodo_Valido;
  return Periodo_Non_Confermato;
}

}  // namespace returns::monthly
