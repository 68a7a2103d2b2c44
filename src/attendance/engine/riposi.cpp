/*
 * Turns a span of compensatory-rest days into minutes and adds them to the employee's running
 * total in the shared state. Conta_Riposo_Prima picks the module of the first day, reads from its
 * description whether it is flexible, may swap it for one typed with an earlier punch, and then
 * adds a value per day. The employee, Cod_Sede_Orari and Min_Rip_Com must be set in the state
 * before the call. Invalid dates and a failed punch lookup end in a message, not an exception.
 */
#include "attendance/engine/riposi.h"

#include "attendance/engine/moduli.h"
#include "attendance/engine/testi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QDate>

namespace attendance::engine {

namespace {

void mostraErroreRiposo(platform::Ambiente& ambiente, const platform::Errore& e) {
  ambiente.host().messageBox(
      QStringLiteral("Si è verificato un errore nella Sub Conta_Riposo_Prima.L'elaboraz.ne "
                     "riprende dal campo successivo:") +
          shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
      platform::mb::Critical);
}

// The coded part starts at the 39th character, and a '1' there marks a flexible module. A shorter
// description gives an empty tail, which counts as not flexible.
QString coda(const QString& descrizione) {
  return descrizione.mid(38);
}

}  // namespace

void Leggi_Id_Tim_E_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int& non_trovato,
                                     const QString& dipendente, const QString& giorno, const QString& tipo,
                                     QString& codice) {
  non_trovato = 0;
  codice.clear();
  try {
    const QDate d = QDate::fromString(giorno, QStringLiteral("yyyy-MM-dd"));
    // Thrown inside the try so that a bad day ends like a failed query: message shown, non_trovato
    // 1, codice empty.
    if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fd_bdgdef_day = ? AND substr(fs_bdgdef_eu, 1, 1) "
            "= ? AND fs_bdgdef_dip = ? ORDER BY ft_bdgdef_hour"),
        {d, tipo, dipendente});
    if (rs.eof()) {
      non_trovato = 1;
      return;
    }
    const QString fn = rs.text(QStringLiteral("fs_bdgdef_fn"));
    // A Null or "0000" leaves codice empty while non_trovato stays 0: the punch exists but names
    // no module, so a caller has to test both.
    if (!rs.isNull(QStringLiteral("fs_bdgdef_fn")) && fn != QStringLiteral("0000")) codice = fn.trimmed();
  } catch (const std::exception& e) {
    non_trovato = 1;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tim_E_su_tb_peo_bdgdef"), e);
  }
}

void Conta_Riposo_Prima(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& dti,
                        const QString& dtf) {
  const QDate inizio = QDate::fromString(dti, QStringLiteral("yyyyMMdd"));
  const QDate fine = QDate::fromString(dtf, QStringLiteral("yyyyMMdd"));
  if (!inizio.isValid() || !fine.isValid()) {
    mostraErroreRiposo(ambiente, platform::Errore(platform::codici::TipoNonCorrispondente));
    return;
  }
  if (fine < inizio) return;

  // The module in force on the first day, and its coded tail.
  int modulo = 1;
  Leggi_Modulo_Orario_Dip(ambiente, s.fs_dip_id, s.Cod_Sede_Orari, dti, modulo);
  QString id = QString::number(modulo);
  int ok = 0, be = 0, bu = 0;
  QString descrizione;
  Leggi_Id_Modulo_Orario(ambiente, s, s.Cod_Sede_Orari, id, ok, descrizione, be, bu);
  QString t = coda(descrizione);

  // The calendar months of the period.
  struct Parte {
    QDate da, a;
  };
  std::vector<Parte> parti;
  // 30 January to 2 February gives two parts, 30-31 January and 1-2 February.
  for (QDate da = inizio; da <= fine;) {
    const QDate ultimo(da.year(), da.month(), da.daysInMonth());
    const QDate a = ultimo < fine ? ultimo : fine;
    parti.push_back({da, a});
    da = a.addDays(1);
  }

  // Within one month, a flexible module gives way to the module typed with the last coded entry
  // punch earlier in that month.
  if (parti.size() == 1 && t.startsWith(QLatin1Char('1'))) {
    // Starts the day before the period and stops at the month's edge, so a period starting on the
    // 1st looks at no day.
    for (QDate d = inizio.addDays(-1); d.month() == inizio.month() && d.year() == inizio.year();
         d = d.addDays(-1)) {
      int nonTrovato = 0;
      QString codice;
      Leggi_Id_Tim_E_su_tb_peo_bdgdef(ambiente, nonTrovato, s.fs_dip_id,
                                      d.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("1"), codice);
      if (nonTrovato == 1 || codice.isEmpty()) continue;
      QString nuovo;
      QString idCodice = codice;
      Leggi_Id_Modulo_Orario(ambiente, s, s.Cod_Sede_Orari, idCodice, ok, nuovo, be, bu);
      modulo = static_cast<int>(Val(codice));
      t = coda(nuovo);
      break;
    }
  }

  // Tested again because the swap above may have brought in a module that is not flexible; its
  // days then follow the fixed rules below.
  const bool flessibile = t.startsWith(QLatin1Char('1'));
  int minutiFlessibile = 0;
  if (flessibile) {
    int media = 0, minuti = 0;
    if (!Calcola_Orario_Medio_Giornaliero(2, t, media, minuti)) {
      // The key carries the module number, so the same module is not reported again while
      // Segnalati keeps it.
      if (s.Segnalati.insert(QStringLiteral("media|") + QString::number(modulo)).second)
        mostraErroreRiposo(ambiente, platform::Errore(platform::codici::DivisionePerZero));
      media = 0;
    }
    minutiFlessibile = media != 0 ? media : (s.Min_Rip_Com != 0 ? s.Min_Rip_Com : 360);
  }

  for (const Parte& p : parti) {
    const qint64 n = p.da.daysTo(p.a) + 1;
    for (qint64 i = 0; i < n; ++i) {
      int minuti = 0;
      if (flessibile) {
        minuti = minutiFlessibile;
      } else if (s.Min_Rip_Com != 0) {
        minuti = s.Min_Rip_Com;
      } else {
        const QDate giorno = p.da.addDays(i);
        // Qt counts Monday 1 to Sunday 7, the engine Sunday 1 to Saturday 7: Sunday gives 7 % 7 +
        // 1 = 1, Monday 2, Saturday 7.
        Leggi_Orario_Giornaliero(ambiente, s.Cod_Sede_Orari, modulo, giorno.dayOfWeek() % 7 + 1, QString(),
                                 minuti);
      }
      // Adds to what the entry already holds, so calling twice for one period counts it twice.
      s.Progressivi_Mese[Col_Riposo_Compensativo] += minuti;
    }
  }
}

}  // namespace attendance::engine
