/*
 * Converts code lists, dates and numbers between stored text and usable values for the line
 * builders, and words the message for a field that fails. Text that cannot be read raises
 * TipoNonCorrispondente and a code beyond its width table raises IndiceFuoriIntervallo. These
 * helpers catch nothing themselves, so each caller decides whether the line goes on.
 */
#include "prints/staff/righe_comuni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/qvdistdi.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace prints::staff {

using platform::Errore;
namespace codici = platform::codici;

Decodifiche Decodifiche_Di(QVDISTDI& form) {
  return Decodifiche(form.ambiente());
}

namespace detail {

std::vector<int> Codici_Di(const QString& campi) {
  std::vector<int> codici;
  codici.reserve(static_cast<size_t>(campi.size() / 2 + 1));
  // "000431" gives 0, 4 and 31; an empty list gives no codes.
  for (qsizetype i = 0; i < campi.size(); i += 2) codici.push_back(static_cast<int>(Val(campi.mid(i, 2))));
  return codici;
}

int Larghezza(std::span<const int> larghezze, int codice) {
  if (codice < 0 || static_cast<size_t>(codice) >= larghezze.size())
    throw Errore(codici::IndiceFuoriIntervallo);
  return larghezze[static_cast<size_t>(codice)];
}

QString Data_Testo(const platform::db::Recordset& rs, const QString& colonna) {
  const QVariant v = rs.value(colonna);
  if (v.isNull()) return QString();
  return shell::Data_Da_Valore(v);
}

QDate Data_Da_Testo(const QString& testo) {
  // The dates of the database are written "dd/mm/yyyy" with plain digits: those are read here,
  // every other text as the date parser reads it.
  const auto cifra = [&testo](qsizetype i) {
    const char16_t c = testo.at(i).unicode();
    return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
  };
  if (testo.size() == 10 && testo.at(2) == QLatin1Char('/') && testo.at(5) == QLatin1Char('/')) {
    int numeri[8];
    int n = 0;
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
      numeri[n] = cifra(i);
      if (numeri[n++] < 0) break;
    }
    // A bad character among the first seven leaves n below 8, but a bad last one still brings it
    // to 8, so that digit is tested on its own.
    if (n == 8 && numeri[7] >= 0) {
      const int giorno = numeri[0] * 10 + numeri[1];
      const int mese = numeri[2] * 10 + numeri[3];
      const int anno = numeri[4] * 1000 + numeri[5] * 100 + numeri[6] * 10 + numeri[7];
      if (anno > 0) {
        const QDate d(anno, mese, giorno);
        // "31/02/2024" has the right shape but is no day: it fails here and never reaches the
        // parser below.
        if (!d.isValid()) throw Errore(codici::TipoNonCorrispondente);
        return d;
      }
    }
  }
  const QDate d = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw Errore(codici::TipoNonCorrispondente);
  return d;
}

qint64 Giorni_Compresi(const QString& inizio, const QString& fine) {
  // From 01/03/2024 to 31/03/2024 daysTo gives 30, so the result is 31. An end one day before the
  // start gives 0, an earlier one a negative count.
  return Data_Da_Testo(inizio).daysTo(Data_Da_Testo(fine)) + 1;
}

double Numero_Da_Testo(const QString& testo) {
  QString t = Trim(testo);
  // "12,5" reads as 12.5, but "1.234,5" becomes "1.234.5" and is refused: grouping is not
  // accepted.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) throw Errore(codici::TipoNonCorrispondente);
  return v;
}

QString Testo_Numero(double valore) {
  // Also catches negative zero, which would otherwise come out as "-0".
  if (valore == 0) return QStringLiteral("0");
  // 12.5 becomes "12.5000000000" and then "12.5"; 100 stops at "100." and loses the point, its own
  // zeros being protected by it.
  QString t = QString::number(valore, 'f', 10);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t;
}

void Mostra_Errore_Campo(platform::Ambiente& ambiente, const QString& campo, const QString& dellaSub,
                         const QString& resto, const std::exception& errore) {
  // Exceptions other than Errore carry no number and are shown as 51.
  long numero = 51;
  QString descrizione = QString::fromUtf8(errore.what());
  if (const auto* e = dynamic_cast<const Errore*>(&errore)) {
    numero = e->numero();
    descrizione = e->descrizione();
  }
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + campo + dellaSub +
                                 resto + shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

}  // namespace detail

}  // namespace prints::staff
