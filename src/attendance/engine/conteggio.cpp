/*
 * Turns entries into minutes and books them in the employee's tables. Conta_Scrittura picks a
 * column from the kind letter, asks codici for the rules when the kind is a permit, splits off
 * what exceeds the maximum and leaves the booking to conta. That helper chooses between the
 * running totals and the single day. Durations travel as text with a dot, written by
 * Calcola_Durata and read by Minuti_Durata.
 */
#include "attendance/engine/conteggio.h"

#include "attendance/engine/codici.h"
#include "attendance/engine/testi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace attendance::engine {

// This has to run before an employee's rows are loaded, because the counts are added to these
// tables and days without a row keep their old value. The month's calendar and Contatori_Totali
// are not touched.
void Azzera_Tabelle_Dipendente(Stato_QVORSTFP& s) {
  s.Modulo_Giorno.fill(0);
  s.Assenza_Giorno.fill(QString());
  for (auto& giorno : s.Minuti_Giorno) giorno.fill(0);
  s.Progressivi_Mese.fill(0);
  s.Totali_Mese.fill(0);
  s.Orario_Settimana.fill(QString());
  s.Minuti_Detratti = 0;
  s.Desc_Modulo_Orario.clear();
}

// An empty or unknown letter counts as ordinary service. For "P" the column is provisional:
// Conta_Scrittura chooses again once it knows the code.
int Colonna_Tipo(const QString& tipo) {
  if (tipo == QStringLiteral("R")) return Col_Riposo_Compensativo;
  if (tipo == QStringLiteral("U")) return Col_Recuperi;
  if (tipo == QStringLiteral("T")) return Col_Straordinari;
  if (tipo == QStringLiteral("Z")) return Col_Sostituzioni;
  if (tipo == QStringLiteral("A")) return Col_Assemblee;
  if (tipo == QStringLiteral("S")) return Col_Scioperi;
  if (tipo == QStringLiteral("L")) return Col_Permessi_104;
  if (tipo == QStringLiteral("X")) return Col_Altra_Attivita;
  if (tipo == QStringLiteral("P")) return Col_Permessi_Da_Recuperare;
  return Col_Servizio;
}

// Reads the hours before the first dot and two characters after it, so seconds are ignored:
// "1.30.00" gives 90. A text without a dot throws.
int Minuti_Durata(const QString& durata) {
  const int punto = durata.indexOf(QLatin1Char('.'));
  if (punto < 0) throw platform::Errore(platform::codici::ArgomentoNonValido);
  return static_cast<int>(Val(QStringView(durata).left(punto))) * 60 +
         static_cast<int>(Val(QStringView(durata).mid(punto + 1, 2)));
}

QString Calcola_Durata(const QString& ora_e, const QString& ora_u) {
  const int differenza = Minuti_Orologio(ora_u) - Minuti_Orologio(ora_e);
  // Hours are rounded down for negative differences too, which keeps the minutes between 0 and 59.
  // For -30 minutes the hours are -1 and the minutes 30, written "-1.30", and -60 + 30 is again
  // -30.
  const int ore = differenza >= 0 ? differenza / 60 : -((-differenza + 59) / 60);
  const int minuti = differenza - ore * 60;
  // Hours at least two digits (a negative count as it is), a dot, minutes always two: 0 to 59 here.
  // Every pair of punches of a run asks for one: the usual two-digit hours are written by hand.
  if (ore >= 0 && ore < 100) {
    const QChar testo[5] = {QChar(u'0' + ore / 10), QChar(u'0' + ore % 10), QLatin1Char('.'),
                            QChar(u'0' + minuti / 10), QChar(u'0' + minuti % 10)};
    return QString(testo, 5);
  }
  QString testo = QString::number(ore);
  testo += QLatin1Char('.');
  testo += QChar(u'0' + minuti / 10);
  testo += QChar(u'0' + minuti % 10);
  return testo;
}

namespace {

bool stessoCodice(const QString& configurato, const QString& codice) {
  // A code left empty in the parameters matches nothing (plain worked time comes with no code).
  return !configurato.trimmed().isEmpty() && codice == configurato;
}

void conta(Stato_QVORSTFP& s, int solo_tot, int gg, const QString& cod_as, int colonna, int minuti) {
  if (solo_tot == 1) {
    s.Progressivi_Mese[colonna] += minuti;
    return;
  }
  // The configured codes are tested before the day, so these entries go to the running totals and
  // need no valid day. An ordinary entry outside 1 to 31 throws, and Conta_Scrittura shows it.
  if (stessoCodice(s.Cod_Saldo_Crediti, cod_as) || stessoCodice(s.Cod_Saldo_Debiti, cod_as)) {
    s.Progressivi_Mese[colonna] += minuti;
  } else if (stessoCodice(s.Cod_Crediti_Detr, cod_as)) {
    s.Progressivi_Mese[colonna] += minuti;
    s.Minuti_Detratti += minuti;
  } else if (gg >= 1 && gg <= 31) {
    s.Minuti_Giorno[gg][colonna] += minuti;
  } else {
    throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  }
}

}  // namespace

void Conta_Scrittura(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int solo_tot, int gg,
                     const QString& cod_as, const QString& tp_as, const QString& durata, int& tot_ser_gg) {
  try {
    int colonna = Colonna_Tipo(tp_as);
    QString massimo;
    if (tp_as == QStringLiteral("P")) {
      int ok = 0;
      QString letto;
      Leggi_Id_Tipo_Reg(ambiente, s, cod_as, 0, ok, letto);
      // A permit to be made up, or one whose code could not be read, has no maximum: `massimo`
      // stays empty and the whole duration goes to one column.
      if (ok == 1 || letto.startsWith(QLatin1Char('1'))) {
        colonna = Col_Permessi_Da_Recuperare;
      } else {
        colonna = Col_Permessi_Non_Da_Recuperare;
        massimo = letto.mid(1);
      }
    }
    int minuti = Minuti_Durata(durata);
    int eccesso = 0;
    // "00.00" stands for no maximum, not for a maximum of zero.
    if (!massimo.isEmpty() && massimo != QStringLiteral("00.00")) {
      const int limite = Minuti_Durata(massimo);
      // With a maximum of "02.00", a permit of "2.30.00" is 150 minutes: 120 stay in the column
      // that needs no making up and 30 become the excess.
      if (minuti > limite) {
        eccesso = minuti - limite;
        minuti = limite;
      }
    }
    // Recoveries, overtime and other activities are booked in their columns but left out of the
    // day's service total.
    const bool servizio =
        colonna != Col_Recuperi && colonna != Col_Straordinari && colonna != Col_Altra_Attivita;
    if (servizio) tot_ser_gg += minuti;
    conta(s, solo_tot, gg, cod_as, colonna, minuti);
    if (solo_tot == 1 || eccesso == 0) return;
    // The excess is service time as well, so in the example the day's total grows by the full 150
    // minutes, while the 30 are booked as time to be made up.
    tot_ser_gg += eccesso;
    conta(s, solo_tot, gg, cod_as, Col_Permessi_Da_Recuperare, eccesso);
  } catch (const platform::Errore& e) {
    // The error ends here, so the caller's loop goes on to the next entry; the duration is added
    // to show which text was being counted.
    ambiente.host().messageBox(
        shell::Testo_Errore_Sub(QStringLiteral("Conta_Scrittura"), e.numero(), e.descrizione()) + durata +
            QStringLiteral(" 0"),
        platform::mb::Critical);
  } catch (const std::exception& e) {
    ambiente.host().messageBox(shell::Testo_Errore_Sub(QStringLiteral("Conta_Scrittura"),
                                                       shell::Errore_Interno, QString::fromUtf8(e.what())) +
                                   durata + QStringLiteral(" 0"),
                               platform::mb::Critical);
  }
}

}  // namespace attendance::engine
