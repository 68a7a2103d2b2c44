/*
 * Builds one employee's row of the monthly summary and, on request, the entries that carry the
 * balance forward. Stampa_Riepilogo credits minutes to compensatory rest days, adds the days into
 * monthly totals, joins the earlier running totals and prints eight figures. It works directly on
 * the shared engine state, so the employee and the month's daily figures must already be loaded
 * there. Scritture_Saldo then splits the balance into entries, which are returned to the caller
 * and not stored.
 */
#include "attendance/prints/riepilogo.h"

#include "attendance/engine/moduli.h"
#include "attendance/engine/progressivi.h"
#include "attendance/prints/numeri_foglio.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace attendance::prints {

namespace {

// Error number 94 is passed over without a message. An exception that is not an Errore is shown
// with the internal error number and its what() text.
void segnalaErroreRiepilogo(platform::Ambiente& ambiente, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  if (errore != nullptr && errore->numero() == 94) return;
  ambiente.host().messageBox(
      QStringLiteral("Si è verificato un errore nella Sub Stampa_Riepilogo.L'elaboraz.ne riprende "
                     "dal campo successivo:") +
          shell::ACapo + shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
          QLatin1Char('-') + (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
      platform::mb::Critical);
}

QString testoOreMinuti(long long m) {
  // Pads both parts to two digits: 75 gives "01:15". Expects a value that is not negative.
  return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// No entry exceeds 23:00, which is 1380 minutes. A balance of 3000 gives 23:00, 23:00 and 04:00
// with the credit code and type T; -90 gives a single 01:30 with the debit code and type P. Zero
// gives no entries.
std::vector<Scrittura_Saldo> Scritture_Saldo(long long saldo, const QString& Cod_Saldo_Crediti,
                                             const QString& Cod_Saldo_Debiti) {
  std::vector<Scrittura_Saldo> r;
  if (saldo == 0) return r;
  const QString codice = saldo > 0 ? Cod_Saldo_Crediti : Cod_Saldo_Debiti;
  const QString tipo = saldo > 0 ? QStringLiteral("T") : QStringLiteral("P");
  const long long a = std::llabs(saldo);
  for (long long i = 0; i < a / 1380; ++i) r.push_back({QStringLiteral("23:00"), codice, tipo});
  const long long resto = a % 1380;
  if (resto != 0) r.push_back({testoOreMinuti(resto), codice, tipo});
  return r;
}

Esito_Riepilogo Stampa_Riepilogo(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita) {
  engine::Stato_QVORSTFP& m = s.m;
  Esito_Riepilogo esito;
  const QString sede = m.Cod_Sede_Orari;
  if (m.Ok_Da_Contatori) engine::Leggi_Progressivi_Mese_Precedente(ambiente, m, m.fs_dip_id);
  // A copy, because the stored totals are increased further down while the row needs the figures
  // as they were before this month.
  const std::array<int, 16> pm = m.Progressivi_Mese;

  const int fine = std::clamp(s.Fine_gg_Stampa, 0, 31);
  QString coda;  // the coded tail of the last module read for a rest day
  for (int g = 1; g <= fine; ++g) {
    const size_t gi = size_t(g);
    try {
      if (m.Modulo_Giorno[gi] == 0) m.Modulo_Giorno[gi] = 1;
      // The empty check keeps days without an absence out even if Cod_Rip_Com is empty too.
      if (!m.Assenza_Giorno[gi].isEmpty() && m.Assenza_Giorno[gi] == m.Cod_Rip_Com) {
        int modulo = m.Modulo_Giorno[gi];
        // Takes the module of the nearest earlier day with minutes in column 0; if there is none,
        // the rest day's own module stays.
        for (int d = g - 1; d >= 1; --d)
          if (m.Minuti_Giorno[size_t(d)][0] != 0) {
            modulo = m.Modulo_Giorno[size_t(d)];
            break;
          }
        QString id = QString::number(modulo);
        int manca = 0, be = 0, bu = 0;
        QString descr;
        engine::Leggi_Id_Modulo_Orario(ambiente, m, sede, id, manca, descr, be, bu);
        // When the module is missing, the tail from an earlier rest day stays in use.
        if (manca == 0) coda = descr.mid(38);
        const int settimana = m.Calendario_Mese[gi].giorno_settimana;
        int minuti = 0;
        if (!coda.startsWith(QLatin1Char('1'))) {
          if (m.Min_Rip_Com != 0)
            minuti = m.Min_Rip_Com;
          else
            engine::Leggi_Orario_Giornaliero(ambiente, sede, modulo, settimana, QString(), minuti);
        } else {
          int media = 0, delGiorno = 0;
          engine::Calcola_Orario_Medio_Giornaliero(settimana, coda, media, delGiorno);
          // The average comes first, then the fixed rest-day minutes, then 360, which is six
          // hours.
          minuti = media != 0 ? media : (m.Min_Rip_Com != 0 ? m.Min_Rip_Com : 360);
        }
        // Must come before the sum below, so that the credited minutes reach column 1 of the
        // totals.
        m.Minuti_Giorno[gi][1] += minuti;
      }
      for (int c = 1; c <= 10; ++c) m.Totali_Mese[size_t(c)] += m.Minuti_Giorno[gi][size_t(c)];
    } catch (const std::exception& e) {
      segnalaErroreRiepilogo(ambiente, e);
    }
  }

  const std::array<int, 12>& t = m.Totali_Mese;
  // Widens to long long before adding, so the sum cannot overflow an int.
  auto somma = [&](int c) { return static_cast<long long>(t[size_t(c)]) + pm[size_t(c)]; };
  // The first figure is the balance: columns 3, 4, 5 and 10 minus 1 and 2. With 120 in column 3
  // and 30 in column 1 it is 90.
  const long long valori[8] = {somma(3) + somma(4) + somma(5) + somma(10) - somma(1) - somma(2),
                               somma(2),
                               somma(9),
                               somma(8),
                               somma(1),
                               somma(5),
                               somma(6),
                               somma(7)};
  esito.saldo = valori[0];

  QString riga = QLatin1Char('|') + A_Sinistra(m.fs_dip_cogn + QLatin1Char(' ') + m.fs_dip_nome, 26) +
                 QLatin1Char('|') + m.fs_dip_id.right(4) + QLatin1Char('|') +
                 A_Sinistra(m.fs_dip_cod_st, 10) + QLatin1Char('|');
  for (const long long v : valori) {
    const Giorni_Ore_Minuti g = Dividi_Minuti(v);
    // The sign is applied to days, hours and minutes alike.
    const int segno = v < 0 ? -1 : 1;
    riga += A_Destra(Testo_Numero(segno * g.giorni), 3) + A_Destra(Testo_Numero(segno * g.ore), 3) +
            A_Destra(Testo_Numero(segno * g.minuti), 4) + QLatin1Char('|');
  }
  Stampa_Riga(ambiente, s, uscita, Riepilogo_Mensile, riga);
  Stampa_Riga(ambiente, s, uscita, Riepilogo_Mensile, s.Righe_Intestazione[5]);

  if (m.Ok_Da_Contatori) {
    // Adds only this month's totals, since the earlier ones are already in the array.
    for (int c = 1; c <= 10; ++c) m.Progressivi_Mese[size_t(c)] += t[size_t(c)];
    engine::Salva_Progressivi_Mese(ambiente, m, m.fs_dip_id);
  }
  if (m.Rip_Saldo) esito.scritture = Scritture_Saldo(esito.saldo, m.Cod_Saldo_Crediti, m.Cod_Saldo_Debiti);
  return esito;
}

}  // namespace attendance::prints
