#pragma once

// The INPDAP section of an employee's CUD, from the DMA totals of a whole-year summary.

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Totali_DM10, the DMA totals of an employee: rows 0 quadro E0, 1 quadro V1 of the year, 2 and 3 of the year
// before and of two years before, 4 and 5 the pension-fund quadro; columns 1 to 6 the fields 32,
// 33, 37, 38, 39 and 40, 7 the fund contributions of code 1.
using Tabella_Totali_DM10 = std::array<std::array<double, 13>, 6>;

// What the section takes of the window.
struct Contesto_Cud {
  bool Ok_Cud = false;         // "Aggiorna CUD Dipendenti"
  QString Anno_Sel;            // the window's year
  QString Parametri_Generali;  // the general parameter string: institute code (4), institute id (10)
  QString Titolo;              // the window's caption, for the message of a missing section
};

// An amount of the section: eight characters, two decimals, thousands points where they fit; an
// amount that does not fit even without them is written whole, with two decimals and no points.
QString Importo_Cud_Inpdap(platform::Ambiente& ambiente, double importo);

// Writes the lines of the CUD section "DATI PREVIDENZIALI ED ASSISTENZIALI INPDAP" of `Dip_id`:
// row 0 of the totals folded into row 1, then lines 1 to 3 from rows 1 to 3, each unless its six
// amounts sum to 0. `Mese_Cud` is trimmed, "13" becoming "12". The section is written in one
// scope: a failure undoes it whole, is told, and the caller goes on with the next employee.
void Aggiorna_Cud_Da_DMA(platform::Ambiente& ambiente, const Contesto_Cud& contesto, QString& Mese_Cud,
                         const QString& Dip_id, Tabella_Totali_DM10& Totali);

}  // namespace returns::monthly
