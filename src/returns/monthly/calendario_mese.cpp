/*
 * Works out a month's length, then describes the month as two strings with one character per day,
 * a weekday digit in one and a holiday mark in the other. The holiday list and the day count that
 * the last function takes are what the first two produce. Faults of the reading and of the day
 * loop are shown here, while a bad year for February reaches the caller.
 */
#include "returns/monthly/calendario_mese.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QRegularExpression>
#include <QVariant>

namespace returns::monthly {

namespace {

// Takes exactly four digits, with blanks allowed around them: " 2024 " gives 2024, while "24" or
// an empty text throws instead of passing as a year of the first century.
int anno(const QString& testo) {
  static const QRegularExpression quattroCifre(QStringLiteral("^\\s*(\\d{4})\\s*$"));
  const auto m = quattroCifre.match(testo);
  if (!m.hasMatch()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return m.captured(1).toInt();
}

}  // namespace

void Leggi_Giorni_Festivi(platform::Ambiente& ambiente, QList<Festivo>& Festivi) {
  Festivi.clear();
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_hday_id, fs_hday_giorno, fs_hday_mese FROM tb_usr_holiday ORDER BY fs_hday_id"),
        {});
    for (; !rs.eof(); rs.moveNext()) {
      // "25" and "1" alike: the day and the month are numbers, however VOVED wrote them.
      Festivi.append({static_cast<int>(shell::Valore_Iniziale(rs.text(QStringLiteral("fs_hday_giorno")))),
                      static_cast<int>(shell::Valore_Iniziale(rs.text(QStringLiteral("fs_hday_mese")))),
                      rs.text(QStringLiteral("fs_hday_id"))});
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Giorni_Festivi"), e);
  }
}

void Imposta_Giorni_Mese(int Mese, const QString& Anno, int& Giorni_Mese) {
  switch (Mese) {
    case 2: {
      const int a = anno(Anno);
      // Counting from 1 February to 1 March leaves leap years to the calendar: 29 for 2024, 28 for
      // 2023.
      Giorni_Mese = static_cast<int>(QDate(a, 2, 1).daysTo(QDate(a, 3, 1)));
      break;
    }
    case 4:
    case 6:
    case 9:
    case 11: Giorni_Mese = 30; break;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: Giorni_Mese = 31; break;
    default: break;
  }
}

void Calcola_Giorni_Lavorativi_nel_Mese(platform::Ambiente& ambiente, int m, const QString& Anno,
                                        int Giorni_Mese, const QList<Festivo>& Festivi,
                                        QString& Giorni_Settimana_Mese, QString& Festivi_Mese) {
  const int n = qMax(0, Giorni_Mese);
  // Both strings get their full length before anything can throw, so days not reached keep "0"; a
  // negative count gives empty strings.
  Giorni_Settimana_Mese = QString(n, QLatin1Char('0'));
  Festivi_Mese = QString(n, QLatin1Char('0'));
  try {
    const int a = anno(Anno);
    for (int i = 1; i <= n; ++i) {
      const QDate data(a, m, i);
      // With 31 days asked for April, days 1 to 30 are filled, then day 31 throws and ends the
      // loop.
      if (!data.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
      Giorni_Settimana_Mese[i - 1] = QChar(QLatin1Char('0').unicode() + data.dayOfWeek());
      for (const Festivo& f : Festivi) {
        // The year plays no part, so a holiday row marks its day in whichever year is asked for.
        if (f.Giorno == i && f.Mese == m) {
          Festivi_Mese[i - 1] = QLatin1Char('1');
          break;
        }
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Calcola_Giorni_Lavorativi_nel_Mese"), e);
  }
}

}  // namespace returns::monthly
