/*
 * Prepares the calendar of the selected month and keeps it in Stato_QVORSTFP. Crea_Giorni_Mese
 * relies on the month lengths and the holiday list being loaded before it: it takes the lengths
 * from Giorni_Mesi and marks holidays by searching Elenco_Festivi. The month's bounds are kept
 * twice, year first for comparing and day first for showing. An unusable year throws out of
 * Crea_Tot_Giorni_Mesi, while the functions that take the Ambiente show their errors and return.
 */
#include "attendance/engine/calendario.h"

#include "attendance/engine/testi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>

namespace attendance::engine {

namespace {

int anno(const Stato_QVORSTFP& s) {
  bool ok = false;
  const int a = s.Anno_Sel.trimmed().toInt(&ok);
  if (!ok || a < 100 || a > 9999) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return a;
}

QString dueCifre(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

void Crea_Tot_Giorni_Mesi(Stato_QVORSTFP& s) {
  const int a = anno(s);
  for (int m = 1; m <= 12; ++m) {
    // February is the distance from its first day to 1 March, which settles leap years: 29 for
    // 2024, 28 for 2023.
    if (m == 2)
      s.Giorni_Mesi[m] = QString::number(QDate(a, 2, 1).daysTo(QDate(a, 3, 1)));
    else if (m == 4 || m == 6 || m == 9 || m == 11)
      s.Giorni_Mesi[m] = QStringLiteral("30");
    else
      s.Giorni_Mesi[m] = QStringLiteral("31");
  }
}

void Leggi_Giorni_Festivi(platform::Ambiente& ambiente, Stato_QVORSTFP& s) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(QStringLiteral(
        "SELECT fs_hday_id, fs_hday_giorno, fs_hday_mese FROM tb_usr_holiday ORDER BY fs_hday_id"));
    s.Elenco_Festivi.clear();
    // Entries are later cut by position, so day and month need two characters each and the id
    // four: "25/12/0007" gives the key "25/12" and the id 7.
    for (; !rs.eof(); rs.moveNext())
      s.Elenco_Festivi << rs.text(QStringLiteral("fs_hday_giorno")) + QLatin1Char('/') +
                              rs.text(QStringLiteral("fs_hday_mese")) + QLatin1Char('/') +
                              rs.text(QStringLiteral("fs_hday_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Giorni_Festivi"), e);
  }
}

void Crea_Giorni_Mese(platform::Ambiente& ambiente, Stato_QVORSTFP& s) {
  s.Segnalati.clear();
  try {
    const int a = anno(s);
    const QString annoTesto = s.Anno_Sel.trimmed();
    const int m = s.Mese_Sel + 1;
    if (m < 1 || m > 12) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    s.Mese = dueCifre(m);
    s.Dt_In_R = annoTesto + s.Mese + QStringLiteral("01");
    s.Dt_Fi_R = annoTesto + s.Mese + s.Giorni_Mesi[m];
    s.Dt_In_D = QStringLiteral("01/") + s.Mese + QLatin1Char('/') + annoTesto;
    s.Dt_Fi_D = s.Giorni_Mesi[m] + QLatin1Char('/') + s.Mese + QLatin1Char('/') + annoTesto;
    // Data_Fi_Lett is the day before the month starts. January 2024 gives "20231231": the lengths
    // of the selected year still serve, since December has 31 days in both.
    const int mp = m == 1 ? 12 : m - 1;
    const int ap = m == 1 ? a - 1 : a;
    s.Data_Fi_Lett = QStringLiteral("%1").arg(ap, 4, 10, QLatin1Char('0')) + dueCifre(mp) + s.Giorni_Mesi[mp];
    s.Calendario_Mese.fill({});
    const int giorni = s.Giorni_Mesi[m].toInt();
    for (int d = 1; d <= giorni && d <= 31; ++d) {
      const QDate data(a, m, d);
      // Qt counts Monday 1 to Sunday 7; this gives Sunday 1 to Saturday 7, the order of the names
      // in Leggi_Giorno.
      s.Calendario_Mese[d].giorno_settimana = data.dayOfWeek() % 7 + 1;
      s.Calendario_Mese[d].festivo =
          Verifica_Se_Festivo(s, dueCifre(d) + QLatin1Char('/') + s.Mese + QLatin1Char('/') + annoTesto);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Crea_Giorni_Mese"), e);
  }
}

int Verifica_Se_Festivo(const Stato_QVORSTFP& s, const QString& data) {
  const QStringView giorno = QStringView(data).left(5);
  for (const QString& festivo : s.Elenco_Festivi)
    if (QStringView(festivo).left(5) == giorno) return static_cast<int>(Val(festivo.right(4)));
  return 0;
}

void Leggi_Giorno(int giorno_settimana, QString& testo) {
  static const char* const nomi[] = {"DOM.", "LUN.", "MAR.", "MER.", "GIO.", "VEN.", "SAB."};
  if (giorno_settimana >= 1 && giorno_settimana <= 7) testo = QString::fromLatin1(nomi[giorno_settimana - 1]);
}

}  // namespace attendance::engine
