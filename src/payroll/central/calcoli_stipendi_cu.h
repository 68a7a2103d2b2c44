#pragma once

#include <QString>
#include <QVariant>

#include <array>

namespace payroll::cedolino_unico {

class QVSTGECU;

// The year totals of a supply teacher's holidays for one computation: element 0 what the saved
// rows of the year already paid, element 1 what they matured (recounted), to which the month's
// own periods are added.
struct Totali_Ferie {
  std::array<double, 2> Importi_Ferie{};
  std::array<double, 2> Giorni_Ferie{};
};

// The month of service (T_Sel(30), T_Sel(31)) of the supply teacher `codice` worked out from the
// appointments, absences and salary tables, shown for confirmation and, when confirmed, added to
// the list one row per period. `salta`: 0 the confirmed periods were added (none when no period
// earned pay), 1 nothing added (no school-paid service in the month, the user turned it down, a
// value too wide for the list), 2 the month or year of service is missing. While the whole list is
// loaded (`Caricamento_Da_Servizi` not 0) the no-service message is not shown.
void Calcoli_X_Stipendi(QVSTGECU& f, short& salta, const QString& codice);

// The title line of the confirmation list of the periods (94 characters) and the line of one
// period there, from its period line: the item columns show their last seven characters, "0" for an
// item whose switch is off, and the holiday columns "0" without `calcola_ferie`.
QString Titolo_Conferma_Periodi();
QString Riga_Conferma_Periodo(const QString& riga, const std::array<int, 6>& voci, bool calcola_ferie);

// One saved supply-teacher row of the selected year in the holiday recount: `anno_lista` and
// `mese_lista` the year and month of its list, `nota` its service reference, `ferie_pagate` its
// sixth column (the holiday pay paid, Null when it never had one). Marks the row's days in
// `Giorni_Coperti_Mese` (31 "0"/"1", one per month of the year, kept by the caller across the rows
// of that month) and adds to `totali` what the row paid and what it matures.
void Ciclo_x_Ricalcolo_Ferie(QVSTGECU& f, const QString& dipendente, const QString& anno_lista,
                             const QString& mese_lista, const QString& nota, const QVariant& ferie_pagate,
                             QString& Giorni_Coperti_Mese, Totali_Ferie& totali);

}  // namespace payroll::cedolino_unico
