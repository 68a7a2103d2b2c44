#pragma once

// The page frame of the monthly returns' control listing: its header lines, the page starter, the
// line padder, the line writer and printer, and the end of a run. Every line goes out through the
// output device the run opened (printer, preview or text file).

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "returns/monthly/scelte_elenco.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns {

// The listing's state during a run.
struct Stato_Elenco {
  output::Righe_Intestazione Righe_Intestazione{};
  // The field codes of the areas the header laid out (0, 2 and 4 for the monthly listing).
  std::array<QString, 6> Campi_In_Stampa{};
  // Code and description of the INPS contributions withholding.
  QString Rit_Id;
  // The last page started; the lines still free on the page; 1 once a page (or, on a file, the
  // column titles) is out; the employees listed.
  int npag = 0;
  int Cr = 0;
  int Primst = 0;
  int PrRiga = 0;
};

// The listing is this wide: its rule, titles and blank columns end with the separator here.
inline constexpr int Larghezza_Elenco = 132;

// The device options of a listing run: the name proposed in the save dialog, the window's caption,
// and a file that stays a text file whatever the separator. The window opens the device with them.
output::Stampa_Finestra Finestra_Elenco(const QString& Nome_File_Proposto, const QString& Titolo);

// Where the withholding area and the service periods' area of a line of the listing begin
// (0-based, the line's leading separator included), by the run's widths and separator.
int Inizio_Area_Ritenute(const Scelte_Elenco& scelte);
int Inizio_Area_Periodi(const Scelte_Elenco& scelte);

// The header of the DM10/M, EMENS and UniEMens listing (and of the UniEmens pass of UniEMens-Dma2):
// lines 1 to 8 and the field lists. On a text file lines 1 to 4 stay empty.
void PreparaIntestazione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato);

// The header of the individual UniEmens listing, with the days of the month as columns.
void PreparaIntestazione_UniemensInd(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                                     Stato_Elenco& stato);

// Starts a page with the header lines: numbers it, writes it and sets the lines left in Cr. The
// whole-year summary of the Dma1 job also prints line 8.
void StampaIntestazione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato);

// Pads a line shorter than the page (132, or 80 in an 80-column print) to the page less one and
// closes it with the separator; longer lines and every line of a file stay as they are.
void Controlla_Lunghezza_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, QString& riga);

// Writes one line to the device.
void Output_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const QString& riga);

// Prints one line of the listing: padded, with a new page when the page is full; on a file the
// column titles go out once, before the first line.
void Stampa_Riga(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato, QString& riga);

// Ends the run's output. On the printer or a file, with at least one employee listed and the output
// complete, says "Elaborazione terminata".
void Chiudi_dispositivo(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, const Stato_Elenco& stato);

// Code and description of withholding `codice`; a code not in the table is told and Rit_Id keeps
// what it held.
void Leggi_Id_Ritenuta(platform::Ambiente& ambiente, const QString& codice, QString& Rit_Id);

}  // namespace returns
