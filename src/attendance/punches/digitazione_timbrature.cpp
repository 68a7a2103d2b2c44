/*
 * Turns a hand-typed time into a fixed "hh:mm" text, finds a second of that minute not yet taken,
 * and deletes a stored punch with its note. Secondo_Libero and Delete_Su_tb_peo_bdgedef both find
 * punches through memorizzate, which reads the employee's whole day and compares times of day in
 * code instead of in SQL. The days reach them as "yyyy-MM-dd" text; a day or time that cannot be
 * read becomes a platform::Errore, which Secondo_Libero lets out and the deletion shows.
 */
#include "attendance/punches/digitazione_timbrature.h"

#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QTime>

namespace attendance::gestione {

namespace {

QDate giornoDigitato(const QString& giorno) {
  const QDate d = QDate::fromString(giorno, QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

// The stored values of the employee's punches of the day whose time of day is `ora`.
QVariantList memorizzate(platform::Ambiente& ambiente, const QString& dipendente, const QDate& giorno, const QTime& ora) {
  QVariantList trovate;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT ft_bdgdef_hour FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day = ?"),
      {dipendente, giorno});
  for (; !rs.eof(); rs.moveNext()) {
    const QVariant v = rs.value(QStringLiteral("ft_bdgdef_hour"));
    // A Null or unreadable time counts as midnight here. Only hours, minutes and seconds are
    // compared, so a date part or milliseconds in the stored value do not prevent a match.
    const QTime t = Ora_Del_Giorno(v).value_or(QTime(0, 0));
    if (t.hour() == ora.hour() && t.minute() == ora.minute() && t.second() == ora.second()) trovate << v;
  }
  return trovate;
}

}  // namespace

QString Ora_Digitata(const QString& testo) {
  QString t = testo.trimmed();
  t.remove(QLatin1Char(':'));
  // Traced: "8:30" is "830" here and becomes "0830"; "7" becomes "07" and then "0700"; "12345"
  // keeps "2345".
  if (t.isEmpty() || t == QStringLiteral("0000")) t = QStringLiteral("0000");
  else if (t.size() == 3) t = QLatin1Char('0') + t;
  else if (t.size() >= 4) t = t.right(4);
  else t = t.rightJustified(2, QLatin1Char('0')) + QStringLiteral("00");
  int ore = t.left(2).toInt();
  int minuti = t.mid(2, 2).toInt();
  // "1275" gives hour 12 and minute 75, hence 13:00. "2360" carries to 24:00, which the next test
  // turns into 00:01.
  if (minuti > 59) {
    ++ore;
    minuti = 0;
  }
  if (ore * 100 + minuti > 2359) {
    ore = 0;
    minuti = 1;
  }
  return QStringLiteral("%1:%2").arg(ore, 2, 10, QLatin1Char('0')).arg(minuti, 2, 10, QLatin1Char('0'));
}

std::optional<QString> Secondo_Libero(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                                      const QString& ora) {
  auto letta = Leggi_Testo_Ora(ora);
  if (!letta) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  const QDate d = giornoDigitato(giorno);
  QTime t = *letta;
  if (memorizzate(ambiente, dipendente, d, t).isEmpty()) return ora;
  // The search starts from the second asked for and does not go back to earlier ones: from :58
  // only :59 is still tried.
  while (t.second() < 59) {
    t = t.addSecs(1);
    if (memorizzate(ambiente, dipendente, d, t).isEmpty()) return t.toString(QStringLiteral("HH:mm:ss"));
  }
  return std::nullopt;
}

bool Delete_Su_tb_peo_bdgedef(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                              const QString& ora) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    const auto t = Leggi_Testo_Ora(ora);
    if (!t) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    const QDate d = giornoDigitato(giorno);
    platform::db::TransactionScope transazione(db);
    // The stored value itself goes back as the key, so the equality holds whatever date part the
    // column carries.
    for (const QVariant& v : memorizzate(ambiente, dipendente, d, *t))
      db.execute(QStringLiteral("DELETE FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day = ? AND "
                                "ft_bdgdef_hour = ?"),
                 {dipendente, d, v});
    // Notes are keyed by text, not by the stored punch time: 08:30 is looked for as
    // "08:30:00.000".
    db.execute(QStringLiteral("DELETE FROM tb_peo_note_brondal WHERE fs_ora_dip_id = ? AND fs_ora_data = ? AND "
                              "fs_ora_ora = ?"),
               {dipendente, giorno, t->toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(".000")});
    transazione.commit();
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Delete_Su_tb_peo_bdgedef"), e);
    return false;
  }
}

}  // namespace attendance::gestione
