#pragma once

// The service-period part of the control listing's line of a payroll row: one line per period of
// the row, the part-time figures, the INPS hours the periods give, the marks of INPS hours that
// look wrong and the rows offered for their correction.

#include "returns/monthly/righe_cedolino.h"
#include "returns/monthly/totali_elenco.h"

#include <QList>
#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// The blank period part of a row without periods: the period columns' widths in blanks, each with
// the listing's separator.
QString Periodo_Vuoto(const QString& Br, const std::array<int, 40>& Lunghezze_Area_4);

// A payroll row whose INPS hours are 0 while its part-time periods give `Ore`: its five key
// columns, so that exactly that row can be corrected.
struct Correzione_Ore_Inps {
  double Ore = 0;
  QString Dipendente;
  QString Anno;
  QString Mese;
  QString Istituto;
  QString Struttura;
};

// At most this many rows are offered for correction in a run.
inline constexpr int Massimo_Correzioni_Ore_Inps = 10;

// What the period part reads and fills beside the listing.
struct Stato_Periodi {
  int TpSer = 0;
  // The selected year and month (two digits): they choose the periods read.
  QString Anno_Sel;
  QString Mese_Sel;
  // The principal institute, for the qualification of group K4.
  QString Istituto_Principale;
  Totali_Elenco* Totali = nullptr;
  // Orario_Emens 3 (weekly reference hours) and 4 (part-time percentage x 100), Qualifica_Dip.
  Vettori_Emens* Emens = nullptr;
  QList<Correzione_Ore_Inps>* Correzioni = nullptr;
};

// Appends the period columns to `Riga` (the general and withholding parts; an empty withholding
// part is first filled with the blank columns of the header) and prints one line per period of the
// payroll row, the general and withholding columns blank from the second on.
void RigaDiStampa_da_Periodi(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                             const Riga_Cedolino& riga, const Colonne_Inps& inps, Stato_Periodi& stato,
                             QString& Riga);

// The INPS hours of `giorni` days of part time at `media` weekly hours: a fraction above 0.111
// counts as a whole hour.
double Ore_Inps_Ricalcolate(double giorni, double media);

}  // namespace returns::monthly
