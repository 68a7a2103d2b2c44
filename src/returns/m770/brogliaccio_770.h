#pragma once

// The drafts (brogliaccio) of the records that the employees' and self-employed jobs stored in the
// LOG files: one section of the return a print, in columns, with totals and a legend of the column
// codes. They write through the 770 print engine.

#include "returns/m770/record_jz.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::m770 {

class Stampa_770;

// The choices of "Scelta Brogliaccio in stampa" (`St_Sce`).
enum Scelta_Brogliaccio : int {
  Brogliaccio_Fiscale = 0,
  Brogliaccio_Inps = 1,
  Brogliaccio_Collaboratori = 2,
  Brogliaccio_Inpdap = 3,
  Brogliaccio_Filler = 4,  // "Filler ex 4 non utilizzato": prints nothing
  Brogliaccio_Autonomi = 5,
};

// What a draft takes from the window.
struct Scelte_Brogliaccio {
  int St = 0;
  QString Anno_Sel;              // the fiscal year
  QString Data_Stampa;           // the print date as typed
  QString Anno_St;               // choice 3: only the INPDAP row of this year, when not empty
  int P_Anno = 0;                // that row (1 the fiscal year, 2 the year before, 3 the one before)
  bool Riga_Sep = false;         // "Stampa riga sep.": a rule after every line
  QString Testo_Scuola;          // the school text of the heading
  QString Path_Files;            // Par_Gen_770(4): the output folder as the settings write it
  QString Matricola_Ordinaria;   // Posizioni_Inps_770(0, 0)
  QString Matricola_Accessoria;  // Posizioni_Inps_770(1, 0)
};

// The working column list of the running draft (`Campi_In_Stampa`(0) and `Lunghezze_Campi_Aree`(0)):
// three characters a column code, three digits a width. Choice 4 leaves it as it was.
struct Colonne_Brogliaccio {
  QString Campi;
  QString Lunghezze;
};

// The heading of the draft of `scelte.St` in the engine's heading lines, and its column list. The
// width is that of the columns, at least 132 (the printer may take 80 columns for a narrow one); a
// title wider than the print begins on line 3. A file gets only the caption line.
void Prepara_Intestazione_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                                      const Scelte_Brogliaccio& scelte, Colonne_Brogliaccio& colonne);

// Prints the draft from the LOG file of its record kind: one line a record (a line a row for the
// INPS and INPDAP sections), the totals of the amount columns and the legend. `PrRiga` counts the
// records printed. A missing or empty LOG file is told and prints nothing.
void Stampa_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa, const Scelte_Brogliaccio& scelte,
                        const Colonne_Brogliaccio& colonne, Totali_770& Totali);

// The lines of one LOG record `f` (the line less its last character).
void Stampa_Riga_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                             const Scelte_Brogliaccio& scelte, const Colonne_Brogliaccio& colonne,
                             const QString& f, Totali_770& Totali);

// The totals line (for the INPS section also those of the ordinary-pay position and of the
// others) and the legend of the columns.
void Stampa_Totali_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                               const Scelte_Brogliaccio& scelte, const Colonne_Brogliaccio& colonne,
                               Totali_770& Totali);

// The whole draft job of "&OK" on device `dstampa` (0 printer, 1 preview, 2 file): heading, device,
// print, close; "Non ci sono elementi da stampare per questa selezione." when nothing was printed.
void Esegui_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa, const Scelte_Brogliaccio& scelte,
                        int dstampa, Colonne_Brogliaccio& colonne, Totali_770& Totali);

}  // namespace returns::m770
