/*
 * Builds the staff print window, connects its controls to their handlers, loads its starting state
 * and closes it. The constructor sets limits and button states and connects the events, so loading
 * finds the handlers in place. onLoad then reads the parameters, opens the database when Da_Menu
 * is 0, fills the lists and shows the first saved print. While code rather than the user sets the
 * controls, Arrays.Caricamento_In_Corso is 1 and the print list and device handlers return at
 * once. The data dialogs and the export are callables in estensioni_ that receive the window; the
 * handlers then read the outcome from its Arrays.
 */
#include "prints/staff/qvdistdi.h"

#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "prints/staff/definizioni_staff.h"
#include "prints/staff/valori.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

namespace prints::staff {

namespace {

const QString kCodiceProgramma = QStringLiteral("201");

}  // namespace

QVDISTDI::QVDISTDI(platform::Ambiente& ambiente) : QVDISTDI(ambiente, Estensioni_Predefinite()) {}

// The argument is moved into estensioni_, so the body tests the member and not the moved-from
// parameter. Nothing shown here replaces an extension later, so the buttons are switched on or off
// just once.
QVDISTDI::QVDISTDI(platform::Ambiente& ambiente, Estensioni_QVDISTDI estensioni)
    : Form(ambiente.host(), QStringLiteral("QVDISTDI"),
           QStringLiteral("STAMPE PARAMETRICHE DA AREA PERSONALE")),
      ambiente_(ambiente),
      estensioni_(std::move(estensioni)) {
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Intesta_Stampa.setMaxLength(132);
  Escludi_Tp_No.setEnabled(false);
  Frm_Periodo.setEnabled(false);
  for (const int i : Vis_Sel.indexes()) Vis_Sel(i).setEnabled(false);
  CmdOk.setDefault(true);

  // A picker or the export whose module is not there yet keeps its button off.
  Altri_Dati1.setEnabled(bool(estensioni_.Servizi));
  Altri_Dati2.setEnabled(bool(estensioni_.Assenze));
  Altri_Dati3.setEnabled(bool(estensioni_.Contabi));
  Altre_Sel4.setEnabled(bool(estensioni_.ParStDi));
  Altre_Sel1.setEnabled(bool(estensioni_.MediaSof));

  collegaEventi();
  collegaCampi();
}

QVDISTDI::~QVDISTDI() = default;

void QVDISTDI::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { tastoFine(); };
  Salva_Stampa.onClick = [this] { tastoSalvaStampa(); };
  Help.onClick = [this] { shell::Apri_Manuale(ambiente_, kCodiceProgramma, QString(), caption(), name()); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  for (const int i : dstampa.indexes()) {
    // The index is captured by value because the handler runs long after the loop variable is
    // gone.
    dstampa(i).onClick = [this, i] { cambiaDispositivo(i); };
    dstampa(i).onGotFocus = [this] { setStatusText(QString()); };
  }
  Sep_Campo.onLostFocus = [this] { lasciaSepCampo(); };
  // Click and loss of focus share this handler. It does nothing while the flag is 1, when code is
  // moving the list index, and it turns a failed load into a message, so that the exception does
  // not leave the event handler.
  const auto caricaSelezione = [this] {
    if (Arrays.Caricamento_In_Corso == 1) return;
    try {
      Passa_A_Form_La_Selezione(Stampa_Sel.listIndex());
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Sel"), e);
    }
  };
  Stampa_Sel.onClick = caricaSelezione;
  Stampa_Sel.onLostFocus = caricaSelezione;
  Altri_Dati1.onClick = [this] { apriDialogo(Area_Servizi); };
  Altri_Dati2.onClick = [this] { apriDialogo(Area_Assenze); };
  Altri_Dati3.onClick = [this] { apriDialogo(Area_Contabili); };
  Altri_Dati4.onClick = [this] {
    host().messageBox(QStringLiteral("La funzione richiesta non è al momento disponibile"),
                      platform::mb::Information, caption());
  };
  Altre_Sel4.onClick = [this] {
    if (estensioni_.ParStDi) estensioni_.ParStDi(*this);
  };
  Altre_Sel1.onClick = [this] { tastoMediaSoft(); };
}

void QVDISTDI::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  // The catch block picks its message from this step number. Value 9 covers the opening of the
  // database and also the reading of schools, qualifications and appointment types after it; any
  // other value gives the general message with error number and description.
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    g.Cod_Area = QStringLiteral("PER");
    g.Cod_Programma = kCodiceProgramma;
    Max_Dipendenti_Export = 200;
    Max_Nomine_Export = 900;
    Max_Assenze_Zero = 400;
    Max_Assenze_Ridotte = 400;

    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();
    applicaDefaultLunghezze();

    auto& sel = Arrays.Selezioni_Stampa;
    sel[0] = QString(40, QLatin1Char('0'));
    sel[1] = QString(33, QLatin1Char('0'));
    // Here 35 characters, read by position in Filtra_X_Data: 0 to 15 the period, 16 to 23 the
    // absence type, 24 to 31 the totals type, 33 the reduced-pay option. Blank codes mean no test
    // on that type, so these two stretches hold blanks and not zeros, which would be compared as a
    // code.
    sel[2] = QString(16, QLatin1Char('0')) + QString(16, QLatin1Char(' ')) + QStringLiteral("000");
    sel[4] = Export_Non_Impostato;
    applicaDefaultParametri();

    caricaForm();

    passo = 9;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    Leggi_Qual_Retrib();
    Leggi_Tipi_Nomine();
    for (const char* sesso : {"", "M", "F"}) Sesso_Sel.addItem(QString::fromLatin1(sesso));
    Sesso_Sel.setListIndex(0);
    if (Arrays.Parametri_Form[4].trimmed().isEmpty())
      Arrays.Parametri_Form[4] = Parametro_Data_CodMe(g.Cod_Mec_Scuola);
    passo = 12;

    Riempi_Stampa_Sel();
    if (output::Stampe_Salvate_Esaurite(Arrays.Stampe_Salvate))
      host().messageBox(output::Avviso_Stampe_Esaurite(Sezione_Selezioni_Dipendenti), platform::mb::OkOnly);
    if (Stampa_Sel.listCount() > 0) {
      // The flag keeps the list's own handler from loading the print while the index moves. The
      // explicit call below then loads it once, and a failure there reaches the catch of onLoad,
      // which ends the program, not the handler's milder message.
      Arrays.Caricamento_In_Corso = 1;
      Stampa_Sel.setListIndex(0);
      Arrays.Caricamento_In_Corso = 0;
      Passa_A_Form_La_Selezione(0);
    }

    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
    Leggi_Giorni_Festivi();
  } catch (const std::exception& e) {
    // Only platform errors carry a number and a description of their own; for any other exception
    // the number shown is 0 and the text comes from what().
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : 0;
    const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
    if (passo == 9) {
      host().messageBox(
          QStringLiteral(
              "Si è verificato un errore nella apertura del Data Base di Voved. Impossibile Continuare"),
          platform::mb::OkOnly);
    } else {
      host().messageBox(QStringLiteral("Si è verificato il seguente errore nella lettura del form:") +
                            shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descrizione,
                        platform::mb::Critical);
    }
    throw shell::Fine_Programma();
  }
}

void QVDISTDI::caricaForm() {
  const shell::Globali& g = shell::globali(ambiente_);
  // Setting the option buttons below can run cambiaDispositivo, which must not touch the separator
  // yet. The flag goes back to 0 as the last step, or the list and device handlers would stay
  // silent.
  Arrays.Caricamento_In_Corso = 1;
  dstampa(0).setValue(true);
  Tp_st(2).setValue(true);
  Scelta_P = 3;
  Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  Sep_Campo.setText(QStringLiteral("124"));
  Br = QStringLiteral("|");
  Sep_Campo.setEnabled(false);
  for (const int i : LR.indexes()) LR(i).setEnabled(false);
  for (const int i : Vis_Sel.indexes()) {
    Vis_Sel(i).setEnabled(false);
    Vis_Sel(i).setText(QStringLiteral("N"));
  }
  Anno_Sc1.setText(g.Anno_Scol_Selezionato);
  int anno = 0;
  Anno_Valido(g.Anno_Scol_Selezionato, &anno);
  Anno_Sc2.setText(QString::number(anno + 1));
  Anno_Sc2.setEnabled(false);
  for (platform::DateBox* campo : {&Da_Data, &A_Data, &Da_Data_N, &A_Data_N})
    campo->setText(QStringLiteral("00/00/0000"));
  Data_Dal.clear();
  Data_Al.clear();
  Data_Nascita_Dal.clear();
  Data_Nascita_Al.clear();
  Arrays.Caricamento_In_Corso = 0;
}

void QVDISTDI::onUnload() {
  // Recordsets are closed before the connection they read from. The connection itself is closed
  // only when Da_Menu is 0, the same condition under which onLoad opened it.
  for (platform::db::Recordset* rs : {&Dip, &Serv, &Asse, &Use, &Us2})
    if (rs->isOpen()) rs->close();
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(e.numero()) +
                        QStringLiteral(" nella chiusura del Form principale"));
    }
  }
}

void QVDISTDI::cambiaDispositivo(int indice) {
  if (Arrays.Caricamento_In_Corso == 1) return;
  Br = output::Separatore_Per_Dispositivo(Sep_Campo, indice);
}

void QVDISTDI::lasciaSepCampo() {
  if (const std::optional<QString> separatore = output::Lascia_Separatore(Sep_Campo)) Br = *separatore;
}

void QVDISTDI::apriDialogo(int area) {
  // The answer comes from the fields left selected in the area, not from how the dialog was
  // closed: an empty selection shows "No" again and so frees the opposite area.
  const auto indicatore = [this](int areaDati) {
    return Arrays.Campi_Selezionati[std::size_t(areaDati)].isEmpty() ? QStringLiteral("No")
                                                                     : QStringLiteral("Si");
  };
  const auto rifiuta = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  switch (area) {
    case Area_Servizi:
      if (Vis_Sel(1).text() == QLatin1String("Si")) {
        rifiuta(
            QStringLiteral("Non sono ammesse selezioni da <SERVIZI> in presenza di selezioni da <ASSENZE>"));
        return;
      }
      if (!estensioni_.Servizi) return;
      estensioni_.Servizi(*this);
      Vis_Sel(0).setText(indicatore(Area_Servizi));
      periodoDalDialogo(Area_Servizi);
      break;
    case Area_Assenze:
      if (Vis_Sel(0).text() == QLatin1String("Si")) {
        rifiuta(
            QStringLiteral("Non sono ammesse selezioni da <ASSENZE> in presenza di selezioni da <SERVIZI>"));
        return;
      }
      if (!estensioni_.Assenze) return;
      estensioni_.Assenze(*this);
      Vis_Sel(1).setText(indicatore(Area_Assenze));
      periodoDalDialogo(Area_Assenze);
      break;
    case Area_Contabili:
      if (!estensioni_.Contabi) return;
      estensioni_.Contabi(*this);
      Vis_Sel(2).setText(indicatore(Area_Contabili));
      break;
    default: break;
  }
}

void QVDISTDI::tastoMediaSoft() {
  if (!estensioni_.MediaSof) return;
  estensioni_.MediaSof(*this);
  // The dialog leaves its choice in element 4. Any text other than the "not set" value switches
  // the window to export mode; getting that value back undoes the switch.
  const bool attiva = Arrays.Selezioni_Stampa[4] != Export_Non_Impostato;
  if (attiva) {
    Anno_Sc1.setText(QStringLiteral("9999"));
    Scelta_Anno();
    Vis_Filtri(0).setCaption(QStringLiteral("S"));
    // If option 1 is already on, setting it again would change nothing, so the separator is worked
    // out by a direct call.
    if (dstampa(1).value())
      cambiaDispositivo(1);
    else
      dstampa(1).setValue(true);
    Ok_Export = 1;
    // The widths of the staff record of the export.
    auto& l = Lunghezze.Lunghezze_Area_1;
    // Indexes are personal-data field codes: 5 (Sesso) gets 1 character, 6 (Cod.Fiscale) gets 16.
    // Codes not assigned here, such as 9 and 10, keep their width.
    l[3] = 40;
    l[4] = 40;
    l[5] = 1;
    l[6] = 16;
    l[7] = 40;
    l[8] = 2;
    l[11] = 40;
    l[12] = 2;
    l[13] = 40;
    l[15] = 40;
    l[16] = 50;
  } else {
    Anno_Sc1.setText(shell::globali(ambiente_).Anno_Scol_Selezionato);
    Scelta_Anno();
    Vis_Filtri(0).setCaption(QStringLiteral("N"));
    Ok_Export = 0;
    // Brings back the widths overwritten for the export by splitting the stored text of area 0
    // again.
    Dividi_Lunghezze(Arrays.Lunghezze_Campi_Aree[0], Lunghezze.Lunghezze_Area_1);
  }
  for (platform::Frame* frame : {&Frm_Anagrafico, &Frm_Altri_Dati, &Frm_Descrizione})
    frame->setVisible(!attiva);
}

// In export mode, or with a blank description, the window closes without saving. Otherwise the
// definition is saved first, and the window stays open only if Annullato comes back as 1. An error
// while saving is shown, and the window still closes if Annullato is 0.
void QVDISTDI::tastoFine() {
  int Annullato = 0;
  try {
    if (Ok_Export == 1 || Intesta_Stampa.text().trimmed().isEmpty()) {
      unload();
      return;
    }
    Salva_Definizione_Stampa(Annullato);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Fine"), e);
  }
  if (Annullato != 1) unload();
}

}  // namespace prints::staff
