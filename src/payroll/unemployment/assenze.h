#pragma once

#include "payroll/unemployment/calendario.h"
#include "payroll/unemployment/servizi.h"

#include <QString>
#include <QStringList>
#include <array>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

// The absences of one employee laid over the day grid, with their pay percentages by band.

namespace payroll::unemployment {

// The day code of an absence's totals type: the group of the first equal code of the year's
// parameters ("ML", "F ", "I ", "MT", "S ", "P ", "C ", "D ", "CM"); the code not to count gives "F "
// for the DS22 and "*" (nothing written) otherwise; no equal code "V ". An empty type matches no code.
QString Codice_Giorno_Assenza(const QString& totale, const std::array<QString, 27>& codici, bool ds22);

// The absence cut to the period: false when it lies outside it. Days as dd/mm/yyyy, in and out.
bool Filtra_X_Data(QString& Dt_In, QString& Dt_Fi, const Periodo& p);

// The percentage of day k (from 1) of an absence of `giorni` days within the period, by its bands.
double Percentuale_Giorno(int k, int giorni, const std::array<int, 3>& gg, const std::array<double, 3>& perc);

// The percentage as the detail cell holds it: right-aligned in five characters ("  100", "   50").
QString Percentuale_In_Cinque(double perc);

// Lays the absences (rows of tb_per_assdip in start order) over the grids. For the DS22 each
// absence that touches the calendar and is not holidays adds a row to `Elenco_Assenze`: first and
// last day, the type's description in 16 characters, each followed by `Br`.
void Leggi_Assenze_Dip(platform::Ambiente& ambiente, Calendario& c, platform::db::Recordset& assenze,
                       const std::array<QString, 27>& codici, const Periodo& p, bool ds22, const QString& Br,
                       QStringList& Elenco_Assenze);

// The employee's rows of tb_per_assdip in start order: from the run's memory when a run is under way.
platform::db::Recordset Assenze_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente);

// The description of an absence type, "" when the type is missing or has none.
QString Leggi_Id_Tipo_Assenza(platform::Ambiente& ambiente, const QString& id);

}  // namespace payroll::unemployment
