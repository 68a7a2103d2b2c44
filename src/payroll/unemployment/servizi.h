#pragma once

#include "payroll/unemployment/calendario.h"

#include <QString>
#include <QStringList>
#include <array>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

// Which employees a declaration run takes, and their services of the period as 60-character
// elements: school (1-10), pay qualification (11-20), appointment type (21-30), paying body (31-35),
// "    C" for a teacher's full chair or the weekly hours (36-40), first and last day within the period
// (41-50, 51-60, dd/mm/yyyy).

namespace payroll::unemployment {

inline constexpr int Massimo_Servizi = 100;

// The period being worked: first and last day as yyyymmdd and as dd/mm/yyyy.
struct Periodo {
  QString Dt_In_R, Dt_Fi_R, Dt_In_D, Dt_Fi_D;
};
// 1 January to the end of `mese` (1..12) of `anno`, with the month lengths of the calendar.
Periodo Periodo_Anno(const Calendario& c, const QString& anno, int mese);

// The choices of the window that the filter reads.
struct Selezioni {
  QString Cod_In, Cod_Fi;  // surname range, upper case
  QString Anno_Sel;
  QString Scuola, Qualifica, Tipo_Nomina;  // the chosen items of the lists, empty for none
  QStringList Scuole_Istituto;             // every item of the school list after the empty one
  bool No_Cnt = false;
  bool Ds22 = false;
};

// The employee being worked.
struct Dipendente {
  QString id, cognome, nome;
};

struct Servizi_Anno {
  int Salta = 1;  // 0 take, 1 skip, 2 stop the run
  QStringList NrFile;
  int Fl_Ata = 0;
};

// The code of a list item that reads code, " - ", description.
QString Codice_Voce_Lista(const QString& voce);

// The employee's services (rows of tb_per_scol, in start order) kept and clipped to the period; for
// the first DS22 filter (`primoDs22`) `Dt_Fi_Tri` takes the latest last day. The messages are the
// window's: the Treasury warning once per employee and service in a run, the 101st service.
Servizi_Anno Leggi_Servizi_Anno(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                                platform::db::Recordset& servizi, const Selezioni& s, const Periodo& p,
                                const QString& codiceTesoro, bool primoDs22, QString& Dt_Fi_Tri);

// The surname range alone.
bool Nel_Intervallo_Cognomi(const Dipendente& d, const QString& Cod_In, const QString& Cod_Fi);

// The filter of one employee: the surname range, then (except for the year "9999") his services of
// the period and the school, qualification and appointment-type choices, each met by some service.
Servizi_Anno Filtra_Selezioni(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                              const Selezioni& s, const Periodo& p, const QString& codiceTesoro, bool primoDs22,
                              QString& Dt_Fi_Tri);

// The employee's rows of tb_per_scol in start order: from the run's memory when a run is under way.
platform::db::Recordset Servizi_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente);

// The service days in the day grid ("SS", "PA" on Sundays and holidays, "PT" on the weekdays not
// worked), and for the Treasury-paid services the pay detail of each day.
void Tratta_Servizi_Utili(Calendario& c, const QStringList& NrFile, const QString& anno,
                          const std::array<bool, 6>& giorniLavorati, const QString& codiceTesoro);

}  // namespace payroll::unemployment
