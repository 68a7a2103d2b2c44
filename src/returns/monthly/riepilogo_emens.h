#pragma once

// The INPS figures of an employee gathered by the EMENS and UniEmens listings, by service kind
// (0 full time, 1 part time, 2 accessory pay, 3 outsiders), and their whole-year summary: the
// listing's rows, the line of the summary file and the INPS section of the CUD.

#include "returns/monthly/cornice_elenco.h"
#include "returns/monthly/cud_inpdap.h"

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

struct Vettori_Emens {
  std::array<double, 4> Imponibili_Emens{};  // taxable pay by kind
  std::array<double, 5> Contributi_Emens{};  // employer's share by kind; [4] the employee's share
  std::array<QString, 4> Mesi_Emens{};       // twelve "0"/"1" month flags by kind
  std::array<double, 5> Orario_Emens{};      // [0] full-time days, [1] part-time days, [2] hours
  QString Qualifica_Dip;
};

// Everything 0, the qualification empty, each month text twelve "0".
void Erase_Vettori(Vettori_Emens& v);

// Full-time and part-time pay together go to the kind with more days (full time on a tie);
// accessory pay joins them when `Posizione_Accessorie` (the INPS position of accessory pay) is
// blank, its months flagged under full time, its own month text left empty.
void Controlli_Su_Emens(Vettori_Emens& v, const QString& Posizione_Accessorie);

// What the summary takes of the window besides the CUD's values.
struct Contesto_Riepilogo_Emens {
  Contesto_Cud Cud;
  QString Path_Files;  // the returns' output folder, as the settings keep it
};

// The summary file of the year: Path_Files, "EMENS\RIEPIL_EMENS_", the year, ".txt" (native).
QString File_Riepilogo_Emens(platform::Ambiente& ambiente, const Contesto_Riepilogo_Emens& contesto);

// The summary row of kind `k` on a copy of the listing's blank row.
QString Riga_Riepilogo_Emens(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                             const Stato_Elenco& stato, const Vettori_Emens& v, int k);

// Prints the employee's rows by kind between two rule lines, appends the line of the summary file
// and, with Ok_Cud, writes the INPS section of the CUD (in one scope: a failure undoes it whole).
// Nothing when the employee has no taxable pay. False when the person gave up writing the file.
bool Stampa_Riepilogo_Emens(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                            const Contesto_Riepilogo_Emens& contesto, QString& Mese_Cud,
                            const QString& Dip_id, Vettori_Emens& v);

}  // namespace returns::monthly
