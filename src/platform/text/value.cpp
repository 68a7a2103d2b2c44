#include "platform/text/value.h"

#include "platform/text/decimal.h"
#include "platform/text/italian.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

#include <cmath>

namespace platform::text {

namespace {

// As the host's provider hands numbers to text: 15 significant digits for a double, 7 for a single,
// never an exponent, no trailing zeros.
QString numberText(double v, int significant) {
  if (!std::isfinite(v)) return QString::number(v);
  return detail::plainText(detail::decimalOf(v, significant), -1, QLatin1Char(','));
}

}  // namespace

QString valueToText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QDate: return formatDate(value.toDate());
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      if (dt.time() == QTime(0, 0)) return formatDate(dt.date());
      return formatDate(dt.date()) + dt.time().toString(QStringLiteral(" hh:mm:ss"));
    }
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double: return numberText(value.toDouble(), 15);
    case QMetaType::Float: return numberText(value.toDouble(), 7);
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
    default: return value.toString();  // text as it is, integers in plain digits
  }
}

}  // namespace platform::text
