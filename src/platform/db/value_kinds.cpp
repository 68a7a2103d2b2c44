/*
 * Turns column types into a ValueKind and converts values in both directions between a back end
 * and the program. A kind comes from a declared type name or from a Qt type id; normalizedValue
 * then takes that kind with each value read, while boundValue looks only at the value's own type
 * and writes dates as text for SQLite. The parsing helpers answer nullopt for malformed text,
 * which lets normalizedValue hand back the original value instead. The functions share no state,
 * so they may be called in any order.
 */
#include "platform/db/value_kinds.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>
#include <optional>

namespace platform::db {

namespace {

bool startsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Bool counts as an integer here, so true is normalized to 1 by toLongLong.
bool isIntegral(int typeId) {
  switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool: return true;
    default: return false;
  }
}

// Reads `count` digits at `pos`; -1 when one is missing.
int digits(QStringView s, qsizetype pos, int count) {
  // A result of 0 or more proves that the text reaches pos + count; the parsers rely on this
  // before they index a separator.
  if (pos + count > s.size()) return -1;
  int v = 0;
  for (int i = 0; i < count; ++i) {
    const QChar c = s[pos + i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    v = v * 10 + (c.unicode() - '0');
  }
  return v;
}

// "hh:mm[:ss[.fff...]]" from `pos` to the end.
std::optional<QTime> parseTime(QStringView s, qsizetype pos) {
  const int h = digits(s, pos, 2);
  const int m = digits(s, pos + 3, 2);
  // The digit tests must stay first: m >= 0 proves that five characters exist from pos, so s[pos +
  // 2] is in range.
  if (h < 0 || m < 0 || s[pos + 2] != QLatin1Char(':')) return std::nullopt;
  int sec = 0;
  int ms = 0;
  qsizetype end = pos + 5;
  if (end < s.size() && s[end] == QLatin1Char(':')) {
    sec = digits(s, end + 1, 2);
    if (sec < 0) return std::nullopt;
    end += 3;
    if (end < s.size() && s[end] == QLatin1Char('.')) {
      // Each further digit weighs a tenth of the one before: ".25" gives 2 * 100 + 5 * 10 = 250
      // ms. From the fourth digit scale is 0, so finer digits are accepted but dropped, not
      // rounded.
      int scale = 100;
      for (++end; end < s.size() && s[end].isDigit(); ++end, scale /= 10)
        ms += (s[end].unicode() - '0') * scale;
    }
  }
  // Anything left over rejects the whole text, so "12:30x" is not read as 12:30.
  if (end != s.size()) return std::nullopt;
  // The digits alone allow 25:00 or 10:75; isValid turns these away.
  const QTime t(h, m, sec, ms);
  return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// "yyyy-MM-dd" optionally followed by " " or "T" and a time.
std::optional<QDateTime> parseDateTime(QStringView s) {
  // Trimming comes first because all the positions below are fixed, and a date alone is recognised
  // by its length of exactly 10.
  s = s.trimmed();
  const int y = digits(s, 0, 4);
  const int mo = digits(s, 5, 2);
  const int d = digits(s, 8, 2);
  // As in parseTime, the digits are tested before the separators: d >= 0 means at least ten
  // characters, which covers s[4] and s[7].
  if (y < 0 || mo < 0 || d < 0 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-')) return std::nullopt;
  const QDate date(y, mo, d);
  // Catches days that the calendar lacks, such as 2023-02-30.
  if (!date.isValid()) return std::nullopt;
  if (s.size() == 10) return QDateTime(date, QTime(0, 0));
  if (s[10] != QLatin1Char(' ') && s[10] != QLatin1Char('T')) return std::nullopt;
  const auto time = parseTime(s, 11);
  if (!time) return std::nullopt;
  return QDateTime(date, *time);
}

// Two digits of `v` at `out`.
void putTwoDigits(char16_t* out, int v) {
  out[0] = char16_t(u'0' + v / 10);
  out[1] = char16_t(u'0' + v % 10);
}

// "yyyy-MM-dd", by hand for the years of four digits: every date bound to a query is written so.
QString dateText(const QDate& d) {
  int y = 0, m = 0, day = 0;
  d.getDate(&y, &m, &day);
  // The layout below has room for exactly four year digits, so other years and invalid dates are
  // left to Qt.
  if (!d.isValid() || y < 1 || y > 9999) return d.toString(QStringLiteral("yyyy-MM-dd"));
  char16_t text[10];
  // The year goes out in two halves: 2024 becomes 20 and 24, and year 87 becomes 00 and 87.
  putTwoDigits(text, y / 100);
  putTwoDigits(text + 2, y % 100);
  text[4] = u'-';
  putTwoDigits(text + 5, m);
  text[7] = u'-';
  putTwoDigits(text + 8, day);
  return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString dateTimeText(const QDateTime& dt) {
  const QTime t = dt.time();
  // Midnight is judged by hours, minutes and seconds; milliseconds are written in neither form. An
  // invalid time has an hour of -1 and so does not pass for midnight.
  if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return dateText(dt.date());
  const QString date = dateText(dt.date());
  // A length other than 10 shows that dateText took its fallback, so the whole value goes through
  // Qt as well.
  if (date.size() != 10 || !t.isValid()) return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  char16_t text[9];
  text[0] = u' ';
  putTwoDigits(text + 1, t.hour());
  text[3] = u':';
  putTwoDigits(text + 4, t.minute());
  text[6] = u':';
  putTwoDigits(text + 7, t.second());
  QString full = date;
  full.append(reinterpret_cast<const QChar*>(text), 9);
  return full;
}

}  // namespace

ValueKind kindFromDeclaredType(const char* declaredType) {
  // Without a declared type there is nothing to convert to, and Auto lets each value keep its own
  // kind.
  if (!declaredType || !*declaredType) return ValueKind::Auto;
  // At most 31 characters are copied, and the zero fill keeps the copy terminated. That is enough
  // because only prefixes are compared: "DECIMAL(10,2)" matches "decimal" whatever follows.
  char lower[32] = {};
  for (size_t i = 0; i + 1 < sizeof lower && declaredType[i]; ++i)
    lower[i] = (declaredType[i] >= 'A' && declaredType[i] <= 'Z') ? char(declaredType[i] - 'A' + 'a')
                                                                  : declaredType[i];
  const char* p = lower;
  // Must precede the "int" test, which would otherwise take "interval" for an integer.
  if (startsWith(p, "inter")) return ValueKind::Text;
  if (startsWith(p, "int") || startsWith(p, "mediumint") || startsWith(p, "tinyint") ||
      startsWith(p, "smallint") || startsWith(p, "bigint") || startsWith(p, "bit") || startsWith(p, "bool"))
    return ValueKind::Integer;
  if (startsWith(p, "numeric") || startsWith(p, "decimal") || startsWith(p, "float") ||
      startsWith(p, "double") || startsWith(p, "real"))
    return ValueKind::Real;
  // The longer names come first: "timestamp" also starts with "time", and "datetime" with "date".
  if (startsWith(p, "timestamp") || startsWith(p, "datetime")) return ValueKind::DateTime;
  if (startsWith(p, "time")) return ValueKind::Time;
  if (startsWith(p, "date")) return ValueKind::Date;
  if (startsWith(p, "blob") || startsWith(p, "varbinary") || startsWith(p, "longvarbinary"))
    return ValueKind::Blob;
  return ValueKind::Text;
}

ValueKind kindFromMetaType(QMetaType type) {
  const int id = type.id();
  if (isIntegral(id)) return ValueKind::Integer;
  switch (id) {
    case QMetaType::Double:
    case QMetaType::Float: return ValueKind::Real;
    case QMetaType::QDateTime: return ValueKind::DateTime;
    case QMetaType::QDate: return ValueKind::Date;
    case QMetaType::QTime: return ValueKind::Time;
    case QMetaType::QString: return ValueKind::Text;
    case QMetaType::QByteArray: return ValueKind::Blob;
    default: return ValueKind::Auto;
  }
}

QVariant normalizedValue(ValueKind kind, QVariant value) {
  // Typed nulls, such as a null QString variant, become the same invalid QVariant as a missing
  // value, so callers have one form of Null to test.
  if (!value.isValid() || value.isNull()) return QVariant();
  const int id = value.typeId();
  switch (kind) {
    // Integers are widened to qlonglong even without a declared type; other values pass unchanged.
    case ValueKind::Auto: return isIntegral(id) ? QVariant(value.toLongLong()) : value;
    // Text is converted only when all of it reads as an integer: "12" becomes 12, while "12.5"
    // stays text. A double is returned as it is, so no decimals are lost.
    case ValueKind::Integer:
      if (isIntegral(id)) return QVariant(value.toLongLong());
      if (id == QMetaType::QString) {
        bool ok = false;
        const qlonglong v = value.toString().toLongLong(&ok);
        if (ok) return QVariant(v);
      }
      return value;
    case ValueKind::Real:
      if (isIntegral(id) || id == QMetaType::Double || id == QMetaType::Float)
        return QVariant(value.toDouble());
      if (id == QMetaType::QString) {
        bool ok = false;
        const double v = value.toString().toDouble(&ok);
        if (ok) return QVariant(v);
      }
      return value;
    case ValueKind::DateTime:
      if (id == QMetaType::QDateTime) return value;
      // A date without a time stands for midnight of that day.
      if (id == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
      if (id == QMetaType::QString) {
        const auto dt = parseDateTime(value.toString());
        return dt ? QVariant(*dt) : value;
      }
      return value;
    case ValueKind::Date:
      if (id == QMetaType::QDate) return value;
      if (id == QMetaType::QDateTime) return value.toDateTime().date();
      if (id == QMetaType::QString) {
        const auto dt = parseDateTime(value.toString());
        return dt ? QVariant(dt->date()) : value;
      }
      return value;
    // Text is tried as a time first, then as a date with a time: "2024-03-05 10:20" fails the
    // first test and yields 10:20 from the second. A date alone yields 00:00.
    case ValueKind::Time:
      if (id == QMetaType::QTime) return value;
      if (id == QMetaType::QDateTime) return value.toDateTime().time();
      if (id == QMetaType::QString) {
        const QString s = value.toString().trimmed();
        const auto t = parseTime(s, 0);
        if (t) return *t;
        const auto dt = parseDateTime(s);
        return dt ? QVariant(dt->time()) : value;
      }
      return value;
    case ValueKind::Text:
      if (id == QMetaType::QString) return value;
      // Bytes stay bytes, as toString would have to decode them as text.
      if (id == QMetaType::QByteArray) return value;
      return value.toString();
    case ValueKind::Blob: return value;
  }
  return value;
}

// Invalid and null values pass through untouched, as does everything for other engines. The result
// depends on the value's type, not on the column's kind, so a QDateTime at midnight is bound in
// the same form as a QDate.
QVariant boundValue(const QVariant& value, bool sqliteEngine) {
  if (!sqliteEngine || !value.isValid() || value.isNull()) return value;
  switch (value.typeId()) {
    case QMetaType::QDate: return dateText(value.toDate());
    case QMetaType::QDateTime: return dateTimeText(value.toDateTime());
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    default: return value;
  }
}

}  // namespace platform::db
