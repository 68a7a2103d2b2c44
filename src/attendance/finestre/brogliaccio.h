#pragma once

#include "attendance/listini.h"
#include "output/impaginazione.h"
#include "platform/forms/form.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Ambiente;
}

namespace attendance {

// The frame the three code-table windows of the attendance area share: the switch between the
// editing mode and the listing mode, the print controls, and the draft listing ("Brogliaccio") of
// the table to the printer, the preview or a text file. Each window declares the controls and
// hands them here; the listing's lines come from the window.
class Cornice_Brogliaccio {
 public:
  struct Controlli {
    platform::ControlArray<platform::OptionButton>& Tp_Lav;
    platform::Frame& Frm_Car_Var;
    platform::Frame& Stampa;
    platform::DateBox& Data_Stampa;
    platform::ControlArray<platform::OptionButton>& dstampa;
    platform::TextBox& Sep_Campo;
    platform::Button& Cms_Stampa;
    platform::Button& scegli;
    platform::Label& Nome_Stampante;
    platform::Button& CmdExit;
    platform::Button& Help;
  };

  static inline const QString Testo_Fine = QStringLiteral("Elaborazione terminata");
  static inline const QString Stato_Separatore = QStringLiteral(
      "Numero del codice ascii del carattere utilizzato come separatore di campo nel file Generato o "
      "stampato (consigliato 124 o 9)");

  Cornice_Brogliaccio(platform::Ambiente& ambiente, platform::Form& form, Controlli controlli,
                      const Tracciato_Listino& tracciato, QString manuale);

  // Set by the window: its editor's clearing routine (run when the listing mode is chosen), what
  // the editing mode does when the person chooses it, and the lines of the listing.
  std::function<void()> Azzera;
  std::function<void()> Apri_Modifica;
  std::function<QStringList(QChar br)> Righe;

  // The defaults of the load: preview, editing mode, today's date, separator 124 closed.
  void Valori_Iniziali();
  // The printer of the settings into Nome_Stampante (the print-options dialog first when none).
  void Imposta_Stampante();
  // Applies the work mode chosen in Tp_Lav to the frames.
  void Scelta_Lavoro();
  // One print run: header, device, lines, close.
  void Stampa_Brogliaccio();

  // The field separator of the listing (one character).
  QString Br = QStringLiteral("|");
  // The page header of the run (lines 1 to 10).
  output::Righe_Intestazione Intestazione;
  int npag = 0;
  int Cr = 0;
  int Primst = 0;
  int StampatoQualcosa = 0;
  int Caricamento_In_Corso = 0;

 private:
  void collega();
  void PreparaIntestazione();
  void Stampa_Riga(const QString& riga);
  void Chiudi_dispositivo();
  int tipoDispositivo() const;

  platform::Ambiente& ambiente_;
  platform::Form& form_;
  Controlli c_;
  const Tracciato_Listino& tracciato_;
  QString manuale_;
};

}  // namespace attendance
