#include "platform/text/value.h"

#include "platform/text/decimal.h"
#include "platform/text/italian.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QTime>

#include <cmath>

namespace platform::text {

namespace {

// As the host's provider hands numbers to text: 15 significant digits for a double, 7 for a single,
// never an exponent, no trailing zeros.
QString numberText(double v, int significant) {
  if (!std::isfinite(v)) return QString::number(v);
  // A whole number of up to 15 digits is its digits: most amounts a listing writes are whole.
  if (significant == 15 && v != 0 && std::fabs(v) < 1e15 && v == std::trunc(v))
    return QString::number(qint64(v));
  if (QString text; significant == 15 && detail::shortPlainText(v, QLatin1Char(','), text)) return text;
  return detail::plainText(detail::decimalOf(v, significant), -1, QLatin1Char(','));
}

// hh:mm:ss by hand: times are written for every punch of the attendance listings.
QString timeText(const QTime& t) {
  if (!t.isValid()) return QString();
  const int h = t.hour(), m = t.minute(), s = t.second();
  const char16_t text[8] = {char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u':',
                            char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u':',
                            char16_t(u'0' + s / 10), char16_t(u'0' + s % 10)};
  return QString(reinterpret_cast<const QChar*>(text), 8);
}

}  // namespace

double toDouble(QStringView text, bool* ok) {
  const QChar* c = text.data();
  const qsizetype n = text.size();
  qsizetype i = 0;
  const bool negative = n > 0 && c[0] == QLatin1Char('-');
  if (negative) ++i;
  qint64 digits = 0;
  int significant = 0;
  int decimals = 0;
  bool point = false;
  bool whole = false;
  for (; i < n; ++i) {
    const char16_t ch = c[i].unicode();
    if (ch >= u'0' && ch <= u'9') {
      // Leading zeros add nothing to the whole number.
      if (digits != 0 || ch != u'0') ++significant;
      digits = digits * 10 + (ch - u'0');
      if (point)
        ++decimals;
      else
        whole = true;
      if (significant > 15 || decimals > 22) break;
    } else if (ch == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Digits before the point and, after one, digits after it: anything else is the conversion's.
  if (i == n && whole && (!point || decimals > 0)) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = double(digits) / powers[decimals];
    if (ok != nullptr) *ok = true;
    return negative ? -value : value;
  }
  return text.toDouble(ok);
}

bool sameStringOrInteger(const QVariant& a, const QVariant& b) {
  // Asked for every key part of every row a print groups: two strings or two 64-bit integers (what
  // a read gives) are told by the description of their type at once, any other pair by its ids.
  static const QtPrivate::QMetaTypeInterface* const stringType = QMetaType::fromType<QString>().iface();
  static const QtPrivate::QMetaTypeInterface* const longType = QMetaType::fromType<qlonglong>().iface();
  const QtPrivate::QMetaTypeInterface* const type = a.data_ptr().typeInterface();
  if (type == b.data_ptr().typeInterface()) {
    if (type == stringType)
      return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
    if (type == longType)
      return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
  }
  const int id = a.typeId();
  if (id != b.typeId()) return false;
  switch (id) {
    case QMetaType::QString:
      return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
    case QMetaType::Int:
      return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::LongLong:
      return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
    default: return false;
  }
}

QString valueToText(const QVariant& value) {
  // Asked for most values every print and return writes: no type and a text are told by the
  // description of the type at once, the other kinds by its id.
  static const QtPrivate::QMetaTypeInterface* const stringType = QMetaType::fromType<QString>().iface();
  const QtPrivate::QMetaTypeInterface* const type = value.data_ptr().typeInterface();
  if (type == nullptr || value.isNull()) return QString();
  if (type == stringType) return *static_cast<const QString*>(value.constData());
  switch (value.typeId()) {
    case QMetaType::QString: return *static_cast<const QString*>(value.constData());
    case QMetaType::QDate: return formatDate(value.toDate());
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      if (dt.time() == QTime(0, 0)) return formatDate(dt.date());
      return formatDate(dt.date()) + QLatin1Char(' ') + timeText(dt.time());
    }
    case QMetaType::QTime: return timeText(value.toTime());
    case QMetaType::Double: return numberText(value.toDouble(), 15);
    case QMetaType::Float: return numberText(value.toDouble(), 7);
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    // Integers in plain digits, as the generic conversion writes them, without going through it.
    case QMetaType::Int: return QString::number(*static_cast<const int*>(value.constData()));
    case QMetaType::LongLong: return QString::number(*static_cast<const qlonglong*>(value.constData()));
    case QMetaType::UInt: return QString::number(*static_cast<const uint*>(value.constData()));
    case QMetaType::ULongLong: return QString::number(*static_cast<const qulonglong*>(value.constData()));
    default: return value.toString();  // text as it is, integers in plain digits
  }
}

}  // namespace platform::text
