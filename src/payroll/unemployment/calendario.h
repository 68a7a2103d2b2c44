#pragma once

#include <QList>
#include <QString>
#include <array>

namespace platform {
class Ambiente;
}

// The day calendar of one employee's working year: the day codes, the pay detail of each day, the
// month lengths; and the holidays of the host, which have no year.

namespace payroll::unemployment {

using Griglia_Giorni = std::array<std::array<QString, 32>, 13>;  // month 1..12, day 1..31

struct Calendario {
  Griglia_Giorni Giorni_Mesi;            // two-character day codes
  Griglia_Giorni Dettaglio_Giorni_Mesi;  // 17 characters: order, qualification, hours, percentage
  std::array<QString, 13> Tot_Giorni_Mesi;  // month lengths 1..12, as text

  void Svuota_Griglie();
  int Giorni_Mese(int mese) const;
};

struct Giorno_Festivo {
  QString giorno;  // two digits
  QString mese;    // two digits
};

inline constexpr int Massimo_Festivi = 50;

// The month lengths of `anno`.
void Crea_Tot_Giorni_Mesi(Calendario& c, const QString& anno);

// Sundays of months 1 to `mese` of `anno`, then every holiday whatever its month, marked "**".
void Crea_Giorni_Mesi(Calendario& c, const QString& anno, int mese, const QList<Giorno_Festivo>& festivi);

// The suspension periods ("GG/MMGG/MM" each): every day of a period still coded "SS" becomes "--".
void Crea_Giorni_Chiusura(Calendario& c, const std::array<QString, 9>& periodi);

// The holidays of tb_usr_holiday by month and day, at most 50: a further one is reported with the
// procedure's error message and not kept.
QList<Giorno_Festivo> Leggi_Giorni_Festivi(platform::Ambiente& ambiente);

}  // namespace payroll::unemployment
