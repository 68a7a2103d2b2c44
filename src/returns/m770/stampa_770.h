#pragma once

// The line engine of the 770 window's two prints (the control print of the mandatory fields that
// the employees' job set, and the drafts of the stored records): page state, headings, lines, close.
// The device is the suite's output device; a file stays a text file whatever the separator.

#include "output/impaginazione.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

// The labels of the control print's sections (each followed by the employee's three identity values).
inline const QString Etichetta_Parte_B = QStringLiteral("<PARTE B DATI FISCALI>:                DIPENDENTE ");
inline const QString Etichetta_Inps = QStringLiteral("QUADRO <DATI PREV.LI E ASS.LI INPS>  : DIPENDENTE ");
inline const QString Etichetta_Inpdap = QStringLiteral("QUADRO <DATI PREV.LI E ASS.LI INPDAP>: DIPENDENTE ");
inline const QString Etichetta_Familiari =
    QStringLiteral("QUADRO <DATI RELATIVI AL CONIUGE E AI FAMILIARI   ");

// Width of a control message line.
inline constexpr int Larghezza_Controllo = 80;

// A control message as its line: padded with blanks or cut to exactly 80 characters.
QString Riga_Controllo(const QString& testo);

// The school text of the headings: with no school chosen (`voceScuola` empty) the main school's
// mechanographic code and fiscal code ("<Cod_Mec_Scuola> - Cod.Fisc.<Cod_Fis_Scuola>"); otherwise
// `descrizioneScuola`, the chosen school's kind and name.
QString Testo_Scuola_Stampa(platform::Ambiente& ambiente, const QString& voceScuola,
                            const QString& descrizioneScuola);

// The page state and the heading of the running print. One per window; a print lives inside one
// click of "&OK": Apri_Dispositivo, any number of Stampa_Riga and Output_Riga, Chiudi_dispositivo.
class Stampa_770 {
 public:
  explicit Stampa_770(platform::Ambiente& ambiente) : ambiente_(ambiente) {}

  // The name the file device's save dialog proposes for every 770 print.
  static inline const QString Nome_File_Proposto = QStringLiteral("Stampa_Mod_770.txt");

  // Records handled by the running job (employees scanned, draft records printed); 0: nothing.
  int PrRiga = 0;
  // 0 until the first page has begun (on a file: until the caption line is written), then 1.
  int Primst = 0;
  // Lines still free on the page; 0 at the start, so the first line begins the first page.
  int Cr = 0;
  // The last page begun.
  int npag = 0;
  // The field separator of the prints.
  QString Br = QStringLiteral("|");
  // The title of the engine's own messages: the window's caption.
  QString Titolo;
  // Lines 1 to 6 of the heading of the running print (0 and 7 to 10 play no part).
  output::Righe_Intestazione Righe_Intestazione{};

  // Opens the device `dstampa` chooses (0 printer, 1 preview, 2 file) for lines as long as heading
  // line 5, proposing Nome_File_Proposto, after clearing npag, Cr and Primst. False when nothing
  // was opened (a cancelled question or dialog, a device that cannot open: the device has told).
  bool Apri_Dispositivo(int dstampa);

  // One line with page control: padded (Controlla_Lunghezza_Riga), then on the printer and the
  // preview a full page begins a new one with the heading; a file gets the caption line (heading
  // line 6) once, before its first line, and no other heading.
  void Stampa_Riga(QString& riga);
  // A line shorter than the width (80 in the 80-column mode, else 132) is filled with blanks to
  // the width less one and closed by Br; longer lines, and every line of a file, stay as they are.
  void Controlla_Lunghezza_Riga(QString& riga);
  // One line to the device, with no page control (preview lines are kept whole).
  void Output_Riga(const QString& riga);
  // Begins a page: the page number over the "0000" of line 2, the printer's page break, the top
  // margin, lines 1 to 7 that are not empty and line 5 again; Cr gets the lines left.
  void StampaIntestazione();
  // Ends the print: the printer's document, the preview window (when something was written), the
  // file. After a print on the printer or a file that handled something: a beep and "Elaborazione
  // terminata".
  void Chiudi_dispositivo();

  // The heading of the control print, 132 characters wide.
  void Prepara_Intestazione_Per_Errori(const QString& testoScuola, const QString& anno,
                                       const QString& dataStampa);

 private:
  platform::Ambiente& ambiente_;
};

}  // namespace returns::m770
