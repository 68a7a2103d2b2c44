#pragma once

// The choices of the monthly-returns window that its control listing and its payroll filter read:
// the job, the pass, the selections as their boxes hold them, and the listing's column widths. The
// window fills one before a run; the listing and the filter never look at the window itself.

#include <QString>

#include <array>

namespace returns {

// The job kinds of the window, in the order of its options.
inline constexpr int Rilevazione_DM10 = 0;
inline constexpr int Rilevazione_Emens = 1;
inline constexpr int Rilevazione_Dma1 = 2;
inline constexpr int Rilevazione_UniEmens_Dma2 = 3;
inline constexpr int Rilevazione_UniEmens = 4;

// The widths of one area of the listing by field code, from the built-in text of two digits per
// code, code 00 first; codes past the text are 0 wide.
std::array<int, 40> Larghezze_Area(const char* testo);

struct Scelte_Elenco {
  int Tipo_Rilevazione = Rilevazione_UniEmens_Dma2;
  // 0 a run of one return, 1 the UniEmens pass, 2 the DMA pass of a UniEMens-Dma2 run.
  int Fase_UniEmens_Dma2 = 0;
  // "Riepilogo Intero Anno", "UniEMens Individuale".
  bool Riepilogo = false;
  bool UniEmens_Ind = false;

  // The year and month of the return ("13" in a whole-year summary) and the boxes' texts: the year
  // typed, the chosen month ("GENNAIO"), the chosen institute, structure and appointment type as
  // their lists write them (empty: none chosen, or the empty entry), the surname limits.
  QString Anno_Ril;
  QString Mese_Ril;
  QString Anno_Sel;
  QString Mese_Sel;
  QString Scuola_Sel;
  QString Cod_In;
  QString Cod_Fi;
  QString Struttura_Sel;
  QString Tipo_Nomina_Sel;

  // The structures of the year's parameters: 1-10 on quadro V1, 11-20 left out of the DMA.
  QString Str_Su_V1;
  // The principal institute's codes, for the header when no institute is chosen.
  QString Cod_Mec_Scuola;
  QString Cod_Fis_Scuola;
  // The INPS contributions withholding of the year's parameters (Codici_Generali(2)).
  QString Codice_Ritenuta_Inps;
  // The field separator of the listing (the character of Sep_Campo).
  QString Br = QStringLiteral("|");
  // The days of the month of the return.
  int Giorni_Mese = 0;
  // The window's caption, title of the listing's messages.
  QString Titolo;

  // What the end of the listing reads: "Stampa riga separazine", "Varia Contributi Calcolati", the
  // print date box's text ("  /  /    " or "00/00/0000": none), 1 when the listing prints totals.
  bool Riga_Sep = false;
  bool VerContr = false;
  QString Data_Stampa;
  int St_Totali = 1;

  // The built-in widths of the listing's areas, and the columns of the individual UniEmens listing
  // with their widths position by position. The days, weeks and hours columns hold the totals too,
  // which need five digits where a single row needs three.
  std::array<int, 40> Lunghezze_Area_1 =
      Larghezze_Area("04300101200203050505030302101010101005101010051010100230101010101010101010101600");
  std::array<int, 40> Lunghezze_Area_2 = Larghezze_Area("10060706070709041010");
  std::array<int, 40> Lunghezze_Area_4 = Larghezze_Area("05050206303010101010");
  QString Campi_In_Stampa_5 = QStringLiteral("010206030405");
  QString Lunghezze_Campi_Aree_5 = QStringLiteral("032901020785");
};

}  // namespace returns
