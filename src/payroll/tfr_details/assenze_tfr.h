#pragma once

// The absences of one employee as the TFR generation needs them: the unpaid stretches cut by
// month, the sick-leave days of the first ten days of each spell by year and month, and the TFR
// codes of a host absence type.

#include "payroll/tfr_details/periodi_tfr.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll::tfr_details {

// One row of tb_per_assdip as the readers take it.
struct Riga_Assenza {
  QVariant Inizio;
  QVariant Fine;
  QString Tipo;    // fs_assdip_assen
  QString Totale;  // fs_assdip_tot_ass
  std::array<int, 3> Giorni{};
  std::array<double, 3> Percentuali{};
};

// Sick-leave days by year and month (yyyy * 100 + mm).
using Giorni_Malattia = QHash<int, int>;

// A stretch cut at each month's end, each piece inside one month; a stretch that runs backwards
// stays one piece.
QList<QPair<QString, QString>> Taglia_Per_Mese(const QString& S, const QString& E);

// The unpaid pieces of one absence inside the range, appended as Periodo_Senza_Assegni texts. A
// stretch whose paid bands move its start past its end or past the range is dropped. Throws for a
// row without its dates.
void Assenza_Senza_Assegni(const Riga_Assenza& riga, const Intervallo_Tfr& intervallo, QStringList& Assenze);
// The days within the first ten of a sick spell ("ASM") inside the range, added by month.
void Assenza_Malattia(const Riga_Assenza& riga, const Intervallo_Tfr& intervallo, Giorni_Malattia& Gg_a);

// Both for the employee's absences by start date; one bad row is reported (naming the reader) and
// passed over.
void Leggi_Assenze(platform::Ambiente& ambiente, const QString& dipendente, const Intervallo_Tfr& intervallo,
                   QStringList& Assenze, Giorni_Malattia& Gg_a);

// The TFR absence code and the payroll's code beside it for a host absence of a year and month:
// "13" and "0006" when the mapping has none.
void Leggi_Id_Assenza_Tfr(platform::Ambiente& ambiente, const QString& aa, const QString& mm,
                          const QString& id, QString& Tfr_Ass, QString& Ass);

}  // namespace payroll::tfr_details
