/*
 * Reads one employee's punches of a period and turns them into fixed-width lines, or stops at the
 * first day with an odd number of entries and exits. Leggi_Lista_Operazioni loads the rows, sorts
 * them by day and time of day, then walks them once with the day and count of the previous punch
 * in hand. Riga_Lista_Timbrature formats each line and looks up its description. The column
 * positions are a contract with the punch window, which cuts the day, time, kind, description and
 * code back out of the text.
 */
#include "attendance/punches/lista_timbrature.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/punches/ricerche.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

#include <QDate>

namespace attendance::gestione {

namespace {

QString testoDellaTimbratura(const QVariant& v) {
  return v.isNull() ? QString() : v.toString();
}

// The day may arrive as a date-time, a date or text, and text is read from its first ten
// characters. Any other form gives an invalid date.
QDate dataDellaTimbratura(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

QString Separatore_Lista_Timbrature() {
  return QStringLiteral("|") + QString(10, QLatin1Char('-')) + QLatin1Char('|') + QString(8, QLatin1Char('-')) +
         QLatin1Char('|') + QString(3, QLatin1Char('-')) + QLatin1Char('|') + QString(22, QLatin1Char('-')) +
         QLatin1Char('|') + QString(4, QLatin1Char('-'));
}

QString Ora_Lista(const QVariant& ora) {
  const auto t = Ora_Del_Giorno(ora);
  return t ? t->toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("00:00:00");
}

QString Riga_Lista_Timbrature(platform::Ambiente& ambiente, const Timbratura_Letta& t, const Chiavi_Lista& chiavi) {
  const QDate giorno = dataDellaTimbratura(t.giorno);
  const QString ora = Ora_Lista(t.ora);
  const QString eu = testoDellaTimbratura(t.eu);
  const QString tipo = eu.left(1);
  QString lettera = QStringLiteral("   ");
  QString descrizione;
  // The first character of the kind code selects the letter and the second is printed after it as
  // the mark: "0X" shows as "U X". An unknown kind keeps three blanks.
  if (tipo == QStringLiteral("0")) lettera = QStringLiteral("U ") + eu.mid(1, 1);
  if (tipo == QStringLiteral("1")) lettera = QStringLiteral("E ") + eu.mid(1, 1);
  if (tipo == QStringLiteral("2")) {
    lettera = QStringLiteral("R ") + eu.mid(1, 1);
    descrizione = QStringLiteral("(#)Rett.su timbratura");
  }
  if (tipo == QStringLiteral("3")) {
    lettera = QStringLiteral("N ") + eu.mid(1, 1);
    descrizione = QStringLiteral("(#)Nota su timbratura");
  }
  const QString fn = testoDellaTimbratura(t.fn);
  // Null, empty, "00" and "0000" mean that there is no code to look up, so the fixed text set
  // above for a correction or a note stays. With a real code, those two kinds lose that text in
  // the last branch.
  if (!t.fn.isNull() && fn != QStringLiteral("0000") && fn != QStringLiteral("00") && !fn.isEmpty()) {
    if (tipo == QStringLiteral("0")) {
      int ok = 0;
      Giustificativo_Trovato g;
      Leggi_Id_tb_peo_assb(ambiente, fn, chiavi.ordine, chiavi.ata, ok, g);
      // The description must be taken before the note lookup below, which reuses ok for its own
      // result.
      descrizione = ok == 0 ? g.descrizione : QString();
      QString nota;
      QString vista;
      Leggi_Id_su_tb_peo_note_brondal(ambiente, t.dipendente, giorno.toString(QStringLiteral("yyyy-MM-dd")),
                                      ora + QStringLiteral(".000"), ok, nota, vista);
      if (ok == 0) descrizione = QStringLiteral("(#)") + descrizione;
    } else if (tipo == QStringLiteral("1")) {
      // Text that is not a number gives 0, which is then looked up like any other id.
      int id = fn.trimmed().toInt();
      int ok = 0;
      QString modulo;
      Leggi_Id_Modulo_Orario(ambiente, chiavi.sede, id, ok, modulo);
      descrizione = ok == 0 ? modulo.left(38) : QString();
    } else {
      descrizione.clear();
    }
  }
  // Bars stand at 0, 11, 20, 24 and 47, so the day starts at 1, the time at 12, the letter at 21,
  // the description at 25 and the code at 48. Padding also truncates: a longer value would
  // otherwise shift the columns that QVORGELB reads.
  return QLatin1Char('|') + giorno.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10, QLatin1Char(' '), true) +
         QLatin1Char('|') + ora + QLatin1Char('|') + lettera.leftJustified(3, QLatin1Char(' '), true) + QLatin1Char('|') +
         descrizione.leftJustified(22, QLatin1Char(' '), true) + QLatin1Char('|') +
         fn.leftJustified(4, QLatin1Char(' '), true);
}

Lista_Operazioni Leggi_Lista_Operazioni(platform::Ambiente& ambiente, const QString& dipendente, const QString& dt_in_r,
                                        const QString& dt_fi_r, bool verifica, bool escludi_rett, bool escludi_note,
                                        const Chiavi_Lista& chiavi) {
  Lista_Operazioni l;
  const QString ordine = verifica ? QStringLiteral("ASC") : QStringLiteral("DESC");
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef "
                     "WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND fd_bdgdef_day <= ? ORDER BY fd_bdgdef_day ") +
          ordine + QStringLiteral(", ft_bdgdef_hour ") + ordine,
      {dipendente, QDate::fromString(dt_in_r, QStringLiteral("yyyyMMdd")),
       QDate::fromString(dt_fi_r, QStringLiteral("yyyyMMdd"))});
  // The stored time may carry any date part: the punches of a day are put in order of their time of day.
  std::vector<Timbratura_Letta> righe;
  for (; !rs.eof(); rs.moveNext()) {
    auto valore = [&rs](const char* c) {
      const QString n = QString::fromLatin1(c);
      return rs.isNull(n) ? QVariant() : rs.value(n);
    };
    righe.push_back({dipendente, valore("fd_bdgdef_day"), valore("ft_bdgdef_hour"), valore("fs_bdgdef_eu"),
                     valore("fs_bdgdef_fn")});
  }
  rs.close();
  // Punches with the same day and time of day keep the order of the query. A Null time sorts as
  // midnight.
  std::stable_sort(righe.begin(), righe.end(),
                   [verifica](const Timbratura_Letta& a, const Timbratura_Letta& b) {
                     const QDate ga = dataDellaTimbratura(a.giorno);
                     const QDate gb = dataDellaTimbratura(b.giorno);
                     const QTime ta = Ora_Del_Giorno(a.ora).value_or(QTime(0, 0));
                     const QTime tb = Ora_Del_Giorno(b.ora).value_or(QTime(0, 0));
                     if (ga != gb) return verifica ? ga < gb : ga > gb;
                     return verifica ? ta < tb : ta > tb;
                   });

  QString p;
  QString ultima_ora;
  QString codice_entrata;
  int n = 0;
  auto punti = [](const QString& ora) {
    QString t = ora;
    return t.replace(QLatin1Char(':'), QLatin1Char('.'));
  };
  for (const Timbratura_Letta& t : righe) {
    const QString d = dataDellaTimbratura(t.giorno).toString(QStringLiteral("yyyyMMdd"));
    const QString tipo = testoDellaTimbratura(t.eu).left(1);
    if (!verifica) {
      if (tipo == QStringLiteral("4") || (tipo == QStringLiteral("2") && escludi_rett) ||
          (tipo == QStringLiteral("3") && escludi_note))
        continue;
      if (!p.isEmpty() && d < p) l.righe << Separatore_Lista_Timbrature();
      p = d;
      l.righe << Riga_Lista_Timbrature(ambiente, t, chiavi);
      continue;
    }
    if (tipo != QStringLiteral("0") && tipo != QStringLiteral("1")) continue;
    // This runs before the odd-day test, so when the punch that reveals the odd day is itself an
    // entry, its own code is the one passed on. "12" becomes "0012".
    if (tipo == QStringLiteral("1"))
      codice_entrata = (QStringLiteral("0000") + testoDellaTimbratura(t.fn)).right(4);
    // A day is judged when the first punch of a later day arrives. With 3 punches on the 4th and
    // one on the 5th, n is 3 at this point and the walk ends with the 4th as odd day.
    if (!p.isEmpty() && d > p) {
      if (n % 2 != 0) {
        l.Fine_R = 1;
        l.giorno_dispari = p;
        // Fixed positions again: day at 0, this punch's time at 10, the odd day's last time at 18,
        // entry code at 26. The night-shift split in QVORGELB reads the day and the code from
        // there.
        l.Dati_Incoerenza = dataDellaTimbratura(t.giorno).toString(QStringLiteral("dd/MM/yyyy")) +
                            punti(Ora_Lista(t.ora)) + punti(ultima_ora) + codice_entrata;
        return l;
      }
      l.righe << Separatore_Lista_Timbrature();
      // The punch in hand already belongs to the new day, so the count restarts from 1, not 0.
      n = 1;
    } else {
      ++n;
    }
    p = d;
    ultima_ora = Ora_Lista(t.ora);
    l.righe << Riga_Lista_Timbrature(ambiente, t, chiavi);
  }
  // The last day has no later punch to trigger the test above. Dati_Incoerenza stays empty here,
  // which rules out the night-shift offer.
  if (verifica && n > 0 && n % 2 != 0) {
    l.Fine_R = 1;
    l.giorno_dispari = p;
  }
  return l;
}

}  // namespace attendance::gestione
