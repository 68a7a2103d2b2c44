// The page engine of the payroll print: every line of a run goes through it.

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/payroll/qvststst.h"
#include "shell/messaggi.h"

namespace prints::payroll {

// Cr holds the lines still free on the page, so the header comes when it falls below 0: from 1 a
// line is printed and 0 remain, and the next one opens a page first.
void QVSTSTST::Stampa_Riga(QString& riga) {
  Stampato_Qualcosa = 1;
  Controlla_Lunghezza_Riga(riga);
  --Cr;
  if (Cr < 0) {
    if (!Su_File()) {
      StampaIntestazione(Intestazione);
      // The header has just set Cr afresh; this takes off the line about to be printed.
      --Cr;
    } else {
      // Only its being below 0 matters on a file; it stays there instead of running down.
      Cr = -1;
      // Primst lets the column line Intestazione[6] through once per file.
      if (Primst == 0) {
        Primst = 1;
        Output_Riga(Intestazione[6]);
      }
    }
  }
  // With totals only, the line has still been counted above but isn't written.
  if (!Solo_Totali_Attivo()) Output_Riga(riga);
}

void QVSTSTST::Stampa_Ordina(int /*numero*/, QString& riga) {
  Stampa_Riga(riga);
}

void QVSTSTST::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void QVSTSTST::StampaIntestazione(output::Righe_Intestazione& righe) {
  if (Solo_Totali_Attivo() && Primst == 1) {
    // No page is started: the counter waits for the page that the totals open.
    if (Tipo_Reg(1).value()) {
      Output_Riga(righe[4]);
      Cr = output::dispositivo(ambiente_).Righe_Pagina - 1;
    }
    return;
  }
  // Raised before numbering, so righe[2] carries the number of the page being opened.
  ++npag;
  output::Numera_Foglio(righe[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, righe, Primst, Br);
}

// An error is shown and goes no further, so Stampa_Riga still prints the line.
void QVSTSTST::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(QStringLiteral("Si è verificato un errore nella SubControlla_Lunghezza_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
                          QStringLiteral("-") +
                          (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
                      platform::mb::Critical);
  }
}

void QVSTSTST::Stampa_Fine_Pagina() {
  try {
    // The separator leads the line on a printer only. The text needs a named variable because
    // Stampa_Riga takes a reference it may change.
    QString riga = (Su_Stampante() ? Br : QString()) + QStringLiteral("Data di Stampa:") +
                   Data_Stampa.text() + QStringLiteral(" -Tipo Stampa: ") + Intesta_Stampa.text();
    Stampa_Riga(riga);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Stampa_Fine_Pagina"), e);
  }
}

void QVSTSTST::Chiudi_dispositivo() {
  const bool completo = output::Chiudi_Disp_Stampa(ambiente_, Br);
  // A print that was not completed ends without the closing message.
  if (!completo) return;
  // A file with no rows counted in PrRiga stays silent too, unless Aggiorna is 1.
  if ((Su_File() && PrRiga > 0) || Su_Stampante() || Aggiorna == 1) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

}  // namespace prints::payroll
