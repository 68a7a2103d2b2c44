#pragma once

#include <QString>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace prints::staff {

class QVDISTDI;

// Answers of the period filter (`Salta`).
inline constexpr int Filtro_Tieni = 0;
inline constexpr int Filtro_Scarta = 1;
inline constexpr int Filtro_Fine = 2;  // the absence recordset has no current row

// The period filter of the dated rows of the staff print: tests the row Dt_In-Dt_Fi (dd/mm/yyyy,
// or dd/mm/yy) against the period of `selezione` (the area's element of Selezioni_Stampa) and,
// when kept, gives the dates back clipped to it. For the absences area (Sel 2) the current row of
// `asse` is also tested on the reduced-pay option and the absence and totals types; a null or
// closed `asse` there answers Filtro_Fine. `dataStampa` is the print date dd/mm/yyyy.
void Filtra_X_Data(platform::Ambiente& ambiente, const QString& selezione, const QString& dataStampa, int Sel,
                   int& Salta, QString& Dt_In, QString& Dt_Fi, const platform::db::Recordset* asse);

// The same on the form: its selection strings, its print date and its absence recordset.
void Filtra_X_Data(QVDISTDI& form, int Sel, int& Salta, QString& Dt_In, QString& Dt_Fi);

}  // namespace prints::staff
