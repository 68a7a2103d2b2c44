/*
 * Builds the calendar that services and absences are later laid on. The month lengths come first,
 * since the walks over the days rely on them; Sundays and holidays then go into an emptied grid.
 * Suspension periods come last of all, because they change only days that still hold "SS" once
 * services and absences are in.
 */
#include "payroll/unemployment/calendario.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QVariant>

#include <algorithm>

namespace payroll::unemployment {

// The month lengths are left alone: they belong to the year and serve the next employee too.
void Calendario::Svuota_Griglie() {
  for (auto& mese : Giorni_Mesi)
    for (auto& g : mese) g.clear();
  for (auto& mese : Dettaglio_Giorni_Mesi)
    for (auto& g : mese) g.clear();
}

// A month outside 1 to 12 has no days, so callers need not check before asking.
int Calendario::Giorni_Mese(int mese) const {
  if (mese < 1 || mese > 12) return 0;
  return static_cast<int>(shell::Valore_Iniziale(Tot_Giorni_Mesi[mese]));
}

void Crea_Tot_Giorni_Mesi(Calendario& c, const QString& anno) {
  for (auto& t : c.Tot_Giorni_Mesi) t.clear();
  const int a = anno.toInt();
  for (int m = 1; m <= 12; ++m) {
    int giorni = 31;
    if (m == 4 || m == 6 || m == 9 || m == 11) giorni = 30;
    if (m == 2) giorni = QDate::isLeapYear(a) ? 29 : 28;
    c.Tot_Giorni_Mesi[m] = QString::number(giorni);
  }
}

void Crea_Giorni_Mesi(Calendario& c, const QString& anno, int mese, const QList<Giorno_Festivo>& festivi) {
  const int a = anno.toInt();
  for (int m = 1; m <= mese && m <= 12; ++m) {
    // The weekday of the first of the month, then a day after another: only the real days of the
    // month (QDate(a, m, g) is not one past them) can be Sundays.
    const QDate primo(a, m, 1);
    if (!primo.isValid()) continue;
    // The 31 keeps the day inside the grid whatever the stored length says.
    const int ultimo = std::min({c.Giorni_Mese(m), 31, primo.daysInMonth()});
    // Gives the first Sunday: a month starting on Wednesday (3) gives 7 - 3 + 1 = 5, then 12, 19
    // and 26; one starting on Sunday gives 1.
    for (int g = Qt::Sunday - primo.dayOfWeek() + 1; g <= ultimo; g += 7)
      c.Giorni_Mesi[m][g] = QStringLiteral("**");
  }
  for (const Giorno_Festivo& f : festivi) {
    const int m = f.mese.toInt();
    const int g = f.giorno.toInt();
    // Text that is not a number converts to 0 and is dropped here.
    if (m >= 1 && m <= 12 && g >= 1 && g <= 31) c.Giorni_Mesi[m][g] = QStringLiteral("**");
  }
}

void Crea_Giorni_Chiusura(Calendario& c, const std::array<QString, 9>& periodi) {
  for (const QString& periodo : periodi) {
    if (periodo.isEmpty()) continue;
    int mese = static_cast<int>(shell::Valore_Iniziale(periodo.mid(3, 2)));
    int giorno = static_cast<int>(shell::Valore_Iniziale(periodo.left(2))) - 1;
    // Month times 100 plus day makes dates comparable as numbers: "20/0710/08" runs from 720 to
    // 810, passing from 731 to 801.
    const int fine = static_cast<int>(shell::Valore_Iniziale(periodo.mid(8, 2))) * 100 +
                     static_cast<int>(shell::Valore_Iniziale(periodo.mid(5, 2)));
    int posizione = 0;
    while (fine > posizione) {
      ++giorno;
      if (giorno > c.Giorni_Mese(mese)) {
        giorno = 1;
        ++mese;
      }
      if (mese < 1 || mese > 12) break;
      posizione = mese * 100 + giorno;
      if (c.Giorni_Mesi[mese][giorno].trimmed() == QLatin1String("SS")) c.Giorni_Mesi[mese][giorno] = QStringLiteral("--");
    }
  }
}

QList<Giorno_Festivo> Leggi_Giorni_Festivi(platform::Ambiente& ambiente) {
  QList<Giorno_Festivo> festivi;
  auto righe = ambiente.connessione().query(
      QStringLiteral("SELECT fs_hday_giorno, fs_hday_mese FROM tb_usr_holiday ORDER BY fs_hday_mese, fs_hday_giorno, fs_hday_id"));
  for (; !righe.eof(); righe.moveNext()) {
    // Reading goes on past the limit, so each further holiday gives its own message.
    if (festivi.size() >= Massimo_Festivi) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Giorni_Festivi"),
                               platform::Errore(9, QStringLiteral("Indice non compreso nell'intervallo")));
      continue;
    }
    festivi << Giorno_Festivo{righe.text(QStringLiteral("fs_hday_giorno")).rightJustified(2, QLatin1Char('0')),
                              righe.text(QStringLiteral("fs_hday_mese")).rightJustified(2, QLatin1Char('0'))};
  }
  return festivi;
}

}  // namespace payroll::unemployment
