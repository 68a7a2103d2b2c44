#pragma once

#include "output/dispositivo.h"
#include "output/impaginazione.h"

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// Sorts the lines of a list by the beneficiary name (characters 5 to 30), by character code, so
// upper case before lower case: the exchange sort of the list window, whose exchanges set the order
// of lines with equal names.
void Ordina_Lista(QStringList& righe);

// The page engine of the central-payroll prints (the list prints and the funding ledger's): one
// object per run. Every line goes out through Stampa_Riga, which starts a page with the header
// lines when the page is full; on a file there are no pages: the caption line (header line 6) once,
// then the lines. The counters are plain ints: a file of any length is written whole.
class Pagine_CU {
 public:
  static inline const QString Messaggio_Fine = QStringLiteral("Elaborazione terminata");
  static inline const QString Messaggio_Nessun_Dato = QStringLiteral("Non è stato trovato nessun dato da Trattare");

  // `titolo`: the window's caption, the title of the closing messages; `Br`: the field separator.
  Pagine_CU(platform::Ambiente& ambiente, QString titolo, QString Br);

  // The data records the run has handled (rows, lists): the closing message depends on it.
  int Conta_Record = 0;
  // Lines still free on the page (below 0 on a file once its caption line is out).
  int Cr = 0;
  // The number of the last page started.
  int npag = 0;
  // 0 until the first page has been started (on a file, the caption line written).
  int Primst = 0;
  // The header lines: 1 the rule of "=", 2 the school heading ending in "Foglio n. 0000 ===", 3
  // and 4 title and selections, 5 the rule over and under the column captions, 6 and 7 the
  // caption rows. Empty lines are not printed.
  output::Righe_Intestazione Righe_Intestazione{};
  const QString Br;

  // Opens the device `tipoDispositivo` (output::Dispositivo_Stampante, _Video, _File) for lines
  // of `lunghezzaRiga` characters and starts the run's counters from 0. On the printer a page of
  // the run may hold more lines than the sheet: they go on to a new sheet, never cut. Gives
  // Init_Dispositivo's answer: the run stops on -1 or on `risposta` 2.
  int Apri(int tipoDispositivo, int lunghezzaRiga, int& risposta, output::Stampa_Finestra finestra);

  // Writes one line with page control: when the page is full, a new page with its header lines
  // (on a file, the caption line once).
  void Stampa_Riga(const QString& riga);
  // Starts a page: its number over the "0000" of line 2, a new sheet after the first, the top
  // margin, the header lines, the rule again; the page's free lines in Cr.
  void StampaIntestazione(output::Righe_Intestazione& righe);
  // Hands one line to the device; with TAB the rule of line 5 is left out.
  void Output_Riga(const QString& riga);
  // The next line starts a new page.
  void forza_pagina() { Cr = 0; }
  // Closes the device and tells how the run ended: on the preview only when nothing was found; on
  // the printer and a file "Elaborazione terminata" or that nothing was found. A close that failed
  // (its error already shown) or a print the person stopped says nothing more. True when the
  // output is complete.
  bool Chiudi_dispositivo();

 private:
  bool su_file() const;

  platform::Ambiente& ambiente_;
  QString titolo_;
};

}  // namespace payroll::cedolino_unico
