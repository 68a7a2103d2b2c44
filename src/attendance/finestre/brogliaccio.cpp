/*
 * Runs the common frame of a listing window: the choice between editing and printing, the output
 * device, the field separator and the print itself. The window plugs in its own part through
 * Righe, Azzera and Apri_Modifica, which may be left unset. Stampa_Brogliaccio prepares the
 * heading, opens the device, asks Righe for the lines, sends them through Stampa_Riga and closes
 * the device. The page counters and Br are members shared by these steps, and the counters are
 * reset at the start of a print.
 */
#include "attendance/finestre/brogliaccio.h"

#include "output/dispositivo.h"
#include "output/separatore.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

namespace attendance {

// The handlers set by collega capture this object, so it must stay at the same address and live as
// long as the controls can call them.
Cornice_Brogliaccio::Cornice_Brogliaccio(platform::Ambiente& ambiente, platform::Form& form, Controlli controlli,
                                         const Tracciato_Listino& tracciato, QString manuale)
    : ambiente_(ambiente), form_(form), c_(controlli), tracciato_(tracciato), manuale_(std::move(manuale)) {
  c_.Sep_Campo.setMaxLength(3);
  collega();
}

void Cornice_Brogliaccio::collega() {
  for (const int i : c_.Tp_Lav.indexes())
    c_.Tp_Lav(i).onClick = [this] {
      // The frames follow the choice even during loading; opening the edit window or moving the
      // focus waits until loading is over.
      Scelta_Lavoro();
      if (Caricamento_In_Corso == 1) return;
      if (c_.Tp_Lav(0).value()) {
        c_.Stampa.setEnabled(false);
        if (Apri_Modifica) Apri_Modifica();
      } else {
        c_.Stampa.setEnabled(true);
        c_.Data_Stampa.setFocus();
      }
    };
  for (const int i : c_.dstampa.indexes())
    c_.dstampa(i).onClick = [this, i] {
      if (Caricamento_In_Corso == 1) return;
      // The separator stays as it is: only its box opens for the file.
      c_.scegli.setEnabled(i == 0);
      c_.Sep_Campo.setEnabled(i == 2);
    };
  c_.Sep_Campo.setStatusHint(Stato_Separatore);
  c_.Sep_Campo.onGotFocus = [this] { c_.Sep_Campo.selectAll(); };
  c_.Sep_Campo.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 3); };
  c_.Sep_Campo.onLostFocus = [this] {
    form_.setStatusText(QString());
    // Without a value from Lascia_Separatore, Br keeps the last accepted separator.
    if (const std::optional<QString> separatore = output::Lascia_Separatore(c_.Sep_Campo)) Br = *separatore;
  };
  c_.Data_Stampa.setStatusHint(QStringLiteral("Data di Stampa"));
  c_.Data_Stampa.onGotFocus = [this] { c_.Data_Stampa.selectAll(); };
  shell::Tasti_Data(ambiente_, c_.Data_Stampa);
  c_.Data_Stampa.onLostFocus = [this] { form_.setStatusText(QString()); };
  c_.scegli.onClick = [this] { c_.Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  c_.Cms_Stampa.onClick = [this] { Stampa_Brogliaccio(); };
  c_.CmdExit.onClick = [this] { form_.host().closeForm(form_); };
  c_.Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, manuale_); };
}

void Cornice_Brogliaccio::Valori_Iniziali() {
  // Raised while the options are set, so that their click handlers cannot open the edit window or
  // move the focus. It must return to 0 at the end, or those handlers stay cut short.
  Caricamento_In_Corso = 1;
  c_.dstampa(1).setValue(true);
  c_.Tp_Lav(0).setValue(true);
  Scelta_Lavoro();
  c_.Data_Stampa.setText(ambiente_.oggi().toString(QStringLiteral("dd/MM/yyyy")));
  // 124 is the character code of "|": the box and Br have to start out in agreement, because Br is
  // otherwise updated only when the box loses the focus.
  c_.Sep_Campo.setText(QStringLiteral("124"));
  Br = QStringLiteral("|");
  c_.Sep_Campo.setEnabled(false);
  Caricamento_In_Corso = 0;
}

void Cornice_Brogliaccio::Imposta_Stampante() {
  QString descrizione;
  output::Imposta_Stampante(ambiente_, descrizione);
  c_.Nome_Stampante.setCaption(descrizione);
}

// Choosing the print clears the edit side through Azzera before disabling its frame.
void Cornice_Brogliaccio::Scelta_Lavoro() {
  if (c_.Tp_Lav(0).value()) {
    c_.Frm_Car_Var.setEnabled(true);
    c_.Stampa.setEnabled(false);
  } else {
    if (Azzera) Azzera();
    c_.Frm_Car_Var.setEnabled(false);
    c_.Stampa.setEnabled(true);
  }
}

// The file is the fallback when neither of the first two options is on.
int Cornice_Brogliaccio::tipoDispositivo() const {
  if (c_.dstampa(0).value()) return output::Dispositivo_Stampante;
  if (c_.dstampa(1).value()) return output::Dispositivo_Video;
  return output::Dispositivo_File;
}

void Cornice_Brogliaccio::PreparaIntestazione() {
  Intestazione = {};
  Intestazione[5] = tracciato_.riga;
  Intestazione[6] = tracciato_.didascalia;
  Intestazione[8] = tracciato_.vuota;
  // A file gets no page heading, so the column widths, school lines and title are left out; the
  // caption in entry 6 is still needed for its first line.
  if (tipoDispositivo() == output::Dispositivo_File) return;
  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, Intestazione, Br);
  output::Righe_Scuola(Intestazione, larghezza, QString());
  Intestazione[4] = tracciato_.titolo + c_.Data_Stampa.text();
}

void Cornice_Brogliaccio::Stampa_Riga(const QString& riga) {
  // Cr counts the lines left on the page. If Inizia_Pagina answers 60, the first line leaves Cr at
  // 59, the 60th brings it to 0 and the 61st makes it -1, which opens a new page. For a file Cr
  // just keeps falling, and Primst ensures that the caption is written once.
  --Cr;
  if (Cr < 0) {
    if (tipoDispositivo() == output::Dispositivo_File) {
      if (Primst == 0) {
        Primst = 1;
        output::Scrive_Riga_Dispositivo(ambiente_, Br, Intestazione[6]);
      }
    } else {
      ++npag;
      output::Numera_Foglio(Intestazione[2], npag);
      Cr = output::Inizia_Pagina(ambiente_, Intestazione, Primst, Br) - 1;
    }
  }
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
  StampatoQualcosa = 1;
}

void Cornice_Brogliaccio::Chiudi_dispositivo() {
  const int tipo = tipoDispositivo();
  const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
  // The closing message appears only if the device closed completely, at least one line was
  // written and the output was not the screen.
  if (completa && StampatoQualcosa == 1 && tipo != output::Dispositivo_Video) {
    form_.host().beep();
    form_.host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information,
                            form_.caption());
  }
}

void Cornice_Brogliaccio::Stampa_Brogliaccio() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  try {
    d.Tipo_Dispositivo = tipoDispositivo();
    d.Separatore = Br;
    // Has to precede Init_Dispositivo, which receives the length of heading entry 5 filled here.
    PreparaIntestazione();
    int risposta = 0;
    output::Stampa_Finestra finestra{.Nome_File_Proposto = tracciato_.file, .Titolo = form_.caption(), .Solo_Testo = true};
    if (output::Init_Dispositivo(ambiente_, int(Intestazione[5].size()), risposta, finestra) == -1 || risposta == 2)
      return;
    platform::WorkScope lavoro(form_.host(), form_.caption());
    npag = 0;
    Primst = 0;
    // Zero lines left makes the first line open page 1; a listing without lines therefore prints
    // no heading.
    Cr = 0;
    StampatoQualcosa = 0;
    QStringList righe;
    try {
      // A failure here is shown and leaves the list empty, and control still reaches the closing
      // of the device already opened. Righe gets only the first character of Br, or a null
      // character when Br is empty.
      if (Righe) righe = Righe(Br.isEmpty() ? QChar() : Br.at(0));
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Esamina_Record"), e);
    }
    // A separate try, so that a line that fails ends the printing but not the closing steps below.
    try {
      for (const QString& riga : righe) Stampa_Riga(riga);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Cms_Stampa_Click"), e);
    }
    Chiudi_dispositivo();
    output::Ripristina_Carattere(ambiente_);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Cms_Stampa_Click"), e);
  }
}

}  // namespace attendance
