/*
 * Converts between stored values, typed texts and times of day. Stored values are read leniently
 * and give no value when they hold no time, while typed texts must match as a whole and the
 * functions that build values to bind throw on a bad one. Midnight counts as no time when a stored
 * value is read, but the typed-text parser returns it as a real time, and its callers choose
 * between Null and midnight. Dates follow the same split, with a strict conversion for writing and
 * a tolerant one for display.
 */
#include "attendance/ora_del_giorno.h"

#include "platform/errors/errore.h"

#include <QDateTime>
#include <QRegularExpression>

namespace attendance {

namespace {

std::optional<QTime> orario(const QTime& t) {
  if (!t.isValid()) return std::nullopt;
  // The whole seconds of the day, without taking the time apart into its fields: every punch read
  // comes through here.
  const int millesimi = t.msecsSinceStartOfDay();
  // Drops the thousandths: 08:15:30.250 is 29730250 and becomes 29730000. The midnight test comes
  // after, so 00:00:00.400 also counts as no time.
  const int secondi = millesimi - millesimi % 1000;
  if (secondi == 0) return std::nullopt;
  return QTime::fromMSecsSinceStartOfDay(secondi);
}

// A time at the end of a text, with its parts between ":" or ".".
std::optional<QTime> oraInCoda(const QString& testo) {
  // The hour must start the text or follow a non-digit, so "1234:56" does not pass as 34:56.
  // "1900-01-01 08:30:00.000" gives 08:30:00, and a date alone does not match.
  static const QRegularExpression re(
      QStringLiteral(R"((?:^|[^0-9])([0-9]{1,2})[:.]([0-9]{2})(?:[:.]([0-9]{2})(?:\.[0-9]{1,3})?)?\s*$)"));
  const QRegularExpressionMatch m = re.match(testo);
  if (!m.hasMatch()) return std::nullopt;
  const int ore = m.captured(1).toInt();
  const int minuti = m.captured(2).toInt();
  const int secondi = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
  // The pattern checks digits, not ranges; "25:00" matches and is turned away by isValid.
  const QTime t(ore, minuti, secondi);
  if (!t.isValid()) return std::nullopt;
  return t;
}

[[noreturn]] void nonUnOra() {
  throw platform::Errore(platform::codici::TipoNonCorrispondente);
}

}  // namespace

std::optional<QTime> Ora_Del_Giorno(const QVariant& valore) {
  if (!valore.isValid() || valore.isNull()) return std::nullopt;
  switch (valore.typeId()) {
    // The value's own date-time or time, without a copy of it.
    case QMetaType::QDateTime:
      return orario(static_cast<const QDateTime*>(valore.constData())->time());
    case QMetaType::QTime:
      return orario(*static_cast<const QTime*>(valore.constData()));
    case QMetaType::QDate:
      return std::nullopt;
    case QMetaType::QString: {
      const std::optional<QTime> t = oraInCoda(valore.toString());
      if (!t) return std::nullopt;
      return orario(*t);
    }
    default:
      return std::nullopt;
  }
}

QString Testo_Ora(const QVariant& valore) {
  const std::optional<QTime> t = Ora_Del_Giorno(valore);
  // Seconds are cut, not rounded: 08:30:59 shows "08:30", and 00:00:20 shows "00:00" rather than
  // the empty text.
  return t ? t->toString(QStringLiteral("HH:mm")) : QString();
}

std::optional<int> Minuti_Della_Ora(const QVariant& valore) {
  const std::optional<QTime> t = Ora_Del_Giorno(valore);
  if (!t) return std::nullopt;
  // The hour is dropped, so 01:07 gives 7 and 01:00 gives 0, whereas midnight gives no value.
  return t->minute();
}

std::optional<QTime> Leggi_Testo_Ora(const QString& testo) {
  // The back-reference asks for the same separator twice: "08.30.15" passes and "08:30.15" does
  // not.
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*([0-9]{1,2})([:.])([0-9]{2})(?:\2([0-9]{2})(?:\.[0-9]{1,3})?)?\s*$)"));
  const QRegularExpressionMatch m = re.match(testo);
  if (!m.hasMatch()) return std::nullopt;
  const QTime t(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).isEmpty() ? 0 : m.captured(4).toInt());
  if (!t.isValid()) return std::nullopt;
  return t;
}

QVariant Valore_Ora(const QTime& ora) {
  return QDateTime(Data_Delle_Ore(), QTime(ora.hour(), ora.minute(), ora.second()));
}

QVariant Valore_Mezzanotte() {
  return QDateTime(Data_Delle_Ore(), QTime(0, 0));
}

QVariant Valore_Ora_O_Null(const QString& testo) {
  if (testo.trimmed().isEmpty()) return QVariant();
  const std::optional<QTime> t = Leggi_Testo_Ora(testo);
  if (!t) nonUnOra();
  // Compares the full time, so "00:00:30" is stored as a time and not as Null.
  if (*t == QTime(0, 0)) return QVariant();
  return Valore_Ora(*t);
}

QVariant Valore_Ora_O_Mezzanotte(const QString& testo) {
  if (testo.trimmed().isEmpty()) return Valore_Mezzanotte();
  const std::optional<QTime> t = Leggi_Testo_Ora(testo);
  if (!t) nonUnOra();
  return Valore_Ora(*t);
}

bool Data_Vuota(const QString& testo) {
  // An untouched input mask still holds its slashes after trimming, hence the second test on the
  // text as it stands.
  return testo.trimmed().isEmpty() || testo == QStringLiteral("  /  /    ");
}

QVariant Valore_Data(const QString& testo) {
  const QDate d = QDate::fromString(testo.trimmed(), QStringLiteral("dd/MM/yyyy"));
  // An empty text fails here too, so callers with an optional date ask Data_Vuota first.
  if (!d.isValid()) nonUnOra();
  return d;
}

QString Testo_Data(const QVariant& valore) {
  if (!valore.isValid() || valore.isNull()) return {};
  if (valore.typeId() == QMetaType::QDateTime) return valore.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
  if (valore.typeId() == QMetaType::QDate) return valore.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  // For a text column the first ten characters are tried as a date: "2024-03-05 00:00:00" shows
  // "05/03/2024". A text in another form is shown unchanged.
  const QDateTime dt = QDateTime::fromString(valore.toString().left(10), QStringLiteral("yyyy-MM-dd"));
  if (dt.isValid()) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
  return valore.toString();
}

}  // namespace attendance
