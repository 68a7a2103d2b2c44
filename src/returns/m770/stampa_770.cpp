/*
 * Prints the control list of the 770 job on printer, screen or file, through the shared output
 * device. The heading lines must be prepared before the device is opened, because the opening
 * takes its width from one of them; lines are then printed one at a time and the device is closed
 * at the end. `Cr` holds the lines left on the page and brings in a new heading when it runs out.
 */
#include "returns/m770/stampa_770.h"

#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace mb = platform::mb;

QString Riga_Controllo(const QString& testo) {
  // Adding a full width of blanks before the cut gives exactly `Larghezza_Controllo` characters: a
  // short text is padded, a long one loses its end.
  return (testo + QString(Larghezza_Controllo, QLatin1Char(' '))).left(Larghezza_Controllo);
}

QString Testo_Scuola_Stampa(platform::Ambiente& ambiente, const QString& voceScuola,
                            const QString& descrizioneScuola) {
  // A chosen school entry brings its own description; with none chosen, the school's codes from
  // the global data are used.
  if (!voceScuola.isEmpty()) return descrizioneScuola;
  const shell::Globali& g = shell::globali(ambiente);
  return g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
}

bool Stampa_770::Apri_Dispositivo(int dstampa) {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Tipo_Dispositivo = dstampa == 0   ? output::Dispositivo_Stampante
                       : dstampa == 1 ? output::Dispositivo_Video
                                      : output::Dispositivo_File;
  d.Separatore = Br;
  npag = 0;
  // Starting at 0 makes the first printed line fall below 0, which brings in the first heading
  // without a separate call.
  Cr = 0;
  Primst = 0;
  int risposta = 0;
  const output::Stampa_Finestra finestra{
      .Nome_File_Proposto = Nome_File_Proposto, .Titolo = Titolo, .Solo_Testo = true};
  // The length of the rule line is the width asked for, so an unprepared heading would ask for 0.
  const int esito =
      output::Init_Dispositivo(ambiente_, int(Righe_Intestazione[5].size()), risposta, finestra);
  // Both the return value and the answer must be good for the job to print: -1 or an answer of 2
  // gives false.
  return esito != -1 && risposta != 2;
}

void Stampa_770::Stampa_Riga(QString& riga) {
  try {
    Controlla_Lunghezza_Riga(riga);
    --Cr;
    if (Cr < 0) {
      if (output::dispositivo(ambiente_).Tipo_Dispositivo != output::Dispositivo_File) {
        StampaIntestazione();
        // The line about to be printed also takes a place on the new page. If the page start gives
        // 50, `Cr` drops to 49 here, 49 more lines bring it to 0, and the next one opens a new
        // page.
        --Cr;
      } else {
        // A file has no pages: the count rests below 0 instead of running on down.
        Cr = -1;
        // `Primst` lets the title line go into the file once, ahead of the first line.
        if (Primst == 0) {
          Primst = 1;
          Output_Riga(Righe_Intestazione[6]);
        }
      }
    }
    Output_Riga(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Riga"), e);
  }
}

void Stampa_770::Controlla_Lunghezza_Riga(QString& riga) {
  // The width the device opened with: 80 in the 80-column mode, the printer emptied the request.
  output::Completa_Riga(ambiente_, riga, Br);
}

void Stampa_770::Output_Riga(const QString& riga) {
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void Stampa_770::StampaIntestazione() {
  // The page number goes up before it is put into the heading, so the first page is 1.
  ++npag;
  output::Numera_Foglio(Righe_Intestazione[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Righe_Intestazione, Primst, Br);
}

void Stampa_770::Chiudi_dispositivo() {
  // Read before the close, so the choice of the end message does not rest on the state the close
  // leaves behind.
  const int tipo = output::dispositivo(ambiente_).Tipo_Dispositivo;
  // The device shows its own errors; an incomplete output gets no end message.
  if (!output::Chiudi_Disp_Stampa(ambiente_, Br)) return;
  // The end message is for printer and file, and needs at least one person treated; output to the
  // screen closes without it.
  if (PrRiga > 0 && (tipo == output::Dispositivo_Stampante || tipo == output::Dispositivo_File)) {
    ambiente_.host().beep();
    ambiente_.host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), mb::Information, Titolo);
  }
}

void Stampa_770::Prepara_Intestazione_Per_Errori(const QString& testoScuola, const QString& anno,
                                                 const QString& dataStampa) {
  try {
    // Clears the lines of an earlier print, so it must come before the lines below are filled.
    Righe_Intestazione = {};
    Righe_Intestazione[5] = Br + QString(130, QLatin1Char('-')) + Br;
    // The title is padded and cut to 130, the same as the dashes above, so with a one-character
    // `Br` both lines are 132 wide, the width given to `Righe_Scuola`.
    Righe_Intestazione[6] =
        Br + (QStringLiteral("STAMPA DI CONTROLLO. ") + QString(130, QLatin1Char(' '))).left(130) + Br;
    output::Righe_Scuola(Righe_Intestazione, 132, testoScuola);
    Righe_Intestazione[4] = QStringLiteral("CAMPI OBBLIGATORI IMPOSTATI SUL MOD. 770 DALLA PROCEDURA") +
                            QStringLiteral(" Anno: ") + anno + QStringLiteral(" Data di Stampa:") +
                            dataStampa;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Prepara_Intestazione_Per_Errori"), e);
  }
}

}  // namespace returns::m770
