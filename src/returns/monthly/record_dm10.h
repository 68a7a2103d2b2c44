#pragma once

// The records of the DM10/M files: 120 characters each, types 1, 2, 6 and 3, built from the
// month's DM10 totals and the year's parameters; the records of one INPS position in file order;
// the text of one DM10 total for the listing's totals lines.

#include "returns/monthly/cud_inpdap.h"
#include "returns/monthly/variabili_anno.h"

#include <QString>
#include <QStringList>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The two INPS positions of a school.
inline constexpr int Posizione_Ordinaria = 1;   // "competenze ordinarie", files "DM10_CO_"
inline constexpr int Posizione_Accessoria = 2;  // "compensi accessori", files "DM10_CA_"

// Every record is this long.
inline constexpr int Lunghezza_Record_DM10 = 120;

// The rows of the DM10 totals (Totali_DM10) by service kind, and the columns the records read.
namespace Riga_DM10 {
inline constexpr int Tempo_Pieno = 0;
inline constexpr int Part_Time = 1;
inline constexpr int Accessori = 2;
inline constexpr int Estranei = 3;
inline constexpr int Generale = 4;
}  // namespace Riga_DM10
namespace Colonna_DM10 {
inline constexpr int Giorni_Inps = 1;
inline constexpr int Settimane_Inps = 2;
inline constexpr int Ore_Inps = 3;
inline constexpr int Retribuzione = 4;
inline constexpr int Contributi = 5;
inline constexpr int Conguagli = 6;
inline constexpr int Giorni = 7;
inline constexpr int Maschi = 8;
inline constexpr int Femmine = 9;
inline constexpr int Percentuali_Part_Time = 10;
}  // namespace Colonna_DM10

// What the records take of the window.
struct Contesto_DM10 {
  // Codici_Generali (institute, head of institute) and Posizioni_Inps.
  const Variabili_Anno& Variabili;
  const Tabella_Totali_DM10& Totali;
  // The two-digit month of the return, the year box's text, the print date box's text.
  QString Mese_Ril;
  QString Anno_Sel;
  QString Data_Stampa;
  // Title of the messages.
  QString Titolo;
};

// The running sums of columns A to D of the "B" rows written so far in a file, unrounded; the
// "**24" row prints them. Zero at the start of each file.
using Totali_Colonne = std::array<double, 4>;

// The records by type for position `Tp_Posizione` (1 or 2). A field whose value fails is told and
// left blank (an amount: zeros); the record is always 120 characters.
QString Prepara_Record_1(platform::Ambiente& ambiente, const Contesto_DM10& contesto, int Tp_Posizione);
QString Prepara_Record_2(platform::Ambiente& ambiente, const Contesto_DM10& contesto, int Tp_Posizione);
QString Prepara_Record_6(platform::Ambiente& ambiente, const Contesto_DM10& contesto, int Tp_Posizione);
// One quadro row with progressive `N_Rec`: "A" "**01", "B" with a staff code, "MA00", "FE00",
// "FZ00", "**24" (prints `Tot_Colonne`), "**33". The "B" rows but "**24" and "**33" add their
// columns to `Tot_Colonne`.
QString Prepara_Record_3(platform::Ambiente& ambiente, const Contesto_DM10& contesto, int Tp_Posizione,
                         const QString& Cod_Quadro, const QString& Cod_Rigo, int N_Rec,
                         Totali_Colonne& Tot_Colonne);

// The records of position `Tp_Posizione` in file order (7 to 11): types 1, 2, 6, the "A" row, the
// "B" rows with something to declare, "FZ00", "**24", "**33". `Tot_Colonne` is not reset here.
QStringList Prepara_File(platform::Ambiente& ambiente, const Contesto_DM10& contesto, int Tp_Posizione,
                         Totali_Colonne& Tot_Colonne);

// The text of total column `Colonna` of service kind `TpSer` (1 to 5; 5 the general total, whose
// row is first summed from rows 0 to 3, column 9 too for column 8). Column 0 leaves `Valore` as it
// is; column 8 gives "M =  5    F = 12" on the DM10/M and UniEMens jobs and leaves `Valore` as it
// is on the others; any other column its plain number.
void Somma_Su_Campo(int Colonna, QString& Valore, int TpSer, int Tipo_Lavoro, Tabella_Totali_DM10& Totali);

// A whole number of a total: the fraction counts when above 0.499.
double Arrotonda_DM10(double valore);

}  // namespace returns::monthly
