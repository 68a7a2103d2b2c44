/*
 * Makes an employee's punches alternate between entry ("1") and exit ("0") over a period, and
 * separately judges whether an odd day belongs to a night shift. Verifica_Test_EU reads the
 * punches, sorts them by time, rewrites those whose direction does not fit their position, and
 * collects a line of text for the changes the person should look at. The reading and all updates
 * share one transaction, committed only at the end, so an exception on the way leaves before the
 * commit.
 */
#include "attendance/punches/coerenza.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QDate>
#include <QTime>

#include <vector>

namespace attendance::gestione {

namespace {

// Seconds are dropped: "08:30:59" gives 510, the same as "08:30:00".
int minuti(const QString& hhmmss) {
  return hhmmss.left(2).toInt() * 60 + hhmmss.mid(3, 2).toInt();
}

// A date can arrive as a date, a date with time or text; text is read from its first ten
// characters as yyyy-MM-dd.
QDate dataDelValore(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

// `dati` is fixed-width: a dd/MM/yyyy date, then two HH:mm:ss times at positions 10 and 18. Its
// date must be the day after `giorno`. With `giorno` "01/03/2024" and `dati`
// "02/03/202406:10:0021:55:00", f is 370 and l is 1315, so the second condition (l from 1200, f up
// to 510) gives true. `modulo_notturno` only has to be non-empty.
bool Turno_Notturno(const QString& dati, const QString& giorno, const QString& modulo_notturno) {
  if (dati.isEmpty() || modulo_notturno.isEmpty()) return false;
  const QDate dispari = QDate::fromString(giorno, QStringLiteral("dd/MM/yyyy"));
  const QDate dopo = QDate::fromString(dati.left(10), QStringLiteral("dd/MM/yyyy"));
  if (!dispari.isValid() || dopo != dispari.addDays(1)) return false;
  const int f = minuti(dati.mid(10, 8));
  const int l = minuti(dati.mid(18, 8));
  // The bounds differ in kind: 17:00 and 01:00 are excluded, 20:00 and 08:30 are included.
  return (l > 17 * 60 && f < 60) || (l >= 20 * 60 && f <= 8 * 60 + 30);
}

Esito_Test_EU Verifica_Test_EU(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                               const QString& dt_fi_r, const QString& ata, const QString& ordine) {
  platform::db::Connessione& db = ambiente.connessione();
  // Day and hour stay as the database gave them, because the update below uses them again to find
  // the row.
  struct Riga {
    QVariant giorno;
    QVariant ora;
    QString eu;
    QString fn;
  };
  Esito_Test_EU esito;
  const Riga_Memorizzata anagrafica = Leggi_Riga(
      ambiente, QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {dipendente});
  const QString nome = anagrafica.valore(QStringLiteral("fs_dip_cogn")).toString() + QLatin1Char(' ') +
                       anagrafica.valore(QStringLiteral("fs_dip_nome")).toString();
  platform::db::TransactionScope transazione(db);
  std::vector<Riga> righe;
  {
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE "
                       "fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
        {dipendente, QDate::fromString(dt_in_r, QStringLiteral("yyyyMMdd")),
         QDate::fromString(dt_fi_r, QStringLiteral("yyyyMMdd"))});
    for (; !rs.eof(); rs.moveNext()) {
      const QString eu = rs.text(QStringLiteral("fs_bdgdef_eu"));
      // Other directions are neither counted nor changed, so they do not shift the alternation.
      if (!eu.startsWith(QLatin1Char('0')) && !eu.startsWith(QLatin1Char('1'))) continue;
      righe.push_back({rs.value(QStringLiteral("fd_bdgdef_day")), rs.value(QStringLiteral("ft_bdgdef_hour")), eu,
                       rs.text(QStringLiteral("fs_bdgdef_fn"))});
    }
  }
  // The query sets no order, and the alternation depends on it. A punch without a readable hour
  // sorts as midnight.
  std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) {
    const QDate ga = dataDelValore(a.giorno);
    const QDate gb = dataDelValore(b.giorno);
    if (ga != gb) return ga < gb;
    return Ora_Del_Giorno(a.ora).value_or(QTime(0, 0)) < Ora_Del_Giorno(b.ora).value_or(QTime(0, 0));
  });
  // With an odd count the pairs cannot be formed, so nothing is updated and the message is the
  // only result.
  if (righe.size() % 2 != 0) {
    esito.dispari = true;
    esito.messaggio = QStringLiteral("Il numero di timbrature del Dipendente ") + nome +
                      QStringLiteral(" per periodo selezionato è incoerente. Ripetere la Verifica");
    return esito;
  }
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const Riga& r = righe[i];
    // The position runs over the whole period and does not restart each day, so a shift across
    // midnight stays paired: 22:00 at index 0 is "1", 06:00 the next day at index 1 is "0".
    const QString tipo = i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (r.eu.left(1) == tipo) continue;
    QString codice = r.fn;
    QString coda;
    if (r.fn != QStringLiteral("0000")) {
      bool numerico = false;
      const int tastiera = r.fn.trimmed().toInt(&numerico);
      Riga_Memorizzata causale;
      // The code is looked up only for a punch becoming an exit: "0012" is searched as 12, and the
      // first id found replaces it. In other cases the code is kept and the text asks to check it.
      if (tipo == QStringLiteral("0") && numerico)
        causale = Leggi_Riga(ambiente,
                             QStringLiteral("SELECT fs_assb_id FROM tb_peo_assb WHERE fi_assb_int = ? AND "
                                            "fs_assb_doc_ata = ? AND fs_assb_os = ? ORDER BY fs_assb_id"),
                             {tastiera, ata, ordine});
      if (causale.trovata) {
        codice = causale.valore(QStringLiteral("fs_assb_id")).toString();
        coda = QStringLiteral(" il Codice Operazione <") + r.fn + QStringLiteral("> è stato trasformato in <") + codice +
               QStringLiteral(">; controllare la timbratura.");
      } else {
        coda = QStringLiteral(" Controllare il Codice Operazione <") + r.fn + QStringLiteral("> associato alla timbratura.");
      }
    }
    // Only the first character of the direction changes, and the old value is part of the
    // condition, so a row altered since the reading no longer matches. Any count other than one
    // stops the whole run.
    if (db.execute(QStringLiteral("UPDATE tb_peo_bdgdef SET fs_bdgdef_eu = ?, fs_bdgdef_fn = ? WHERE fs_bdgdef_dip = ? "
                                  "AND fd_bdgdef_day = ? AND ft_bdgdef_hour = ? AND fs_bdgdef_eu = ?"),
                   {tipo + r.eu.mid(1), codice, dipendente, r.giorno, r.ora, r.eu}) != 1)
      throw platform::Errore(platform::codici::RigaNonTrovata);  // changed meanwhile by another workstation
    // A punch with code "0000" is corrected without a line in the result.
    if (r.fn == QStringLiteral("0000")) continue;
    esito.righe << QStringLiteral("La timbratura del Dipendente ") + nome + QStringLiteral(" del giorno ") +
                       dataDelValore(r.giorno).toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral(" ora ") +
                       Ora_Del_Giorno(r.ora).value_or(QTime(0, 0)).toString(QStringLiteral("HH:mm:ss")) +
                       QStringLiteral(" è stata trasformata in <") +
                       (tipo == QStringLiteral("1") ? QStringLiteral("Entrata") : QStringLiteral("Uscita")) +
                       QStringLiteral(">.") + coda;
  }
  transazione.commit();
  return esito;
}

}  // namespace attendance::gestione
