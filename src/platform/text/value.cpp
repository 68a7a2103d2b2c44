#include "platform/text/value.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

#include <cmath>

namespace platform::text {

namespace {

QString numberText(double v) {
  if (!std::isfinite(v)) return QString::number(v);
  // 15 significant digits, as the host's provider hands doubles to text, without grouping.
  QString s = QString::number(v, 'g', 15);
  if (s.contains(QLatin1Char('e')) || s.contains(QLatin1Char('E'))) {
    s = QString::number(v, 'f', 15 - std::max(0, int(std::floor(std::log10(std::fabs(v)))) + 1));
    if (s.contains(QLatin1Char('.'))) {
      while (s.endsWith(QLatin1Char('0'))) s.chop(1);
      if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
  }
  s.replace(QLatin1Char('.'), QLatin1Char(','));
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

}  // namespace

QString valueToText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
      return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: return numberText(value.toDouble());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("Vero") : QStringLiteral("Falso");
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
    case QMetaType::UChar: return value.toString();
    default: return value.toString();
  }
}

}  // namespace platform::text
