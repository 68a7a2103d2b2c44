#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace platform::text {

// The one conversion of a database value into text, used wherever the suite reads "the value as
// text": a date as "dd/mm/yyyy" (a date-time keeps only its date when the time is midnight, else
// "dd/mm/yyyy hh:mm:ss"), a number with "," decimals and no thousands grouping (no trailing zeros,
// at most 15 significant digits), a boolean as "Vero"/"Falso", Null as "".
QString valueToText(const QVariant& value);

// What QString::toDouble gives for `text` (the C locale: "." before the decimals, no grouping),
// with `ok` set alike. A plain decimal of up to 15 significant digits and 22 decimals ("1234.56",
// "-0.50", "007") is read by hand to the same bits: its digits as a whole number and the power of ten
// are both exact in a double, so one division rounds as the conversion does. Amounts are read back
// from their texts on every line of some listings.
double toDouble(QStringView text, bool* ok = nullptr);

// Whether a database value is Null (or no value at all), as a field read from a row is.
inline bool isNullValue(const QVariant& value) {
  return !value.isValid() || value.isNull();
}

// The number a database value holds, as QVariant::toDouble gives it; nothing for a Null. A double
// or an integer, what a read gives for a number, is taken as it is held: the listings add several
// amounts on every line.
inline std::optional<double> numberOfValue(const QVariant& value) {
  const QVariant::Private& d = value.data_ptr();
  const QtPrivate::QMetaTypeInterface* const type = d.typeInterface();
  if (type != nullptr && !d.is_null) {
    if (type == QMetaType::fromType<double>().iface()) return *static_cast<const double*>(value.constData());
    if (type == QMetaType::fromType<qlonglong>().iface())
      return double(*static_cast<const qlonglong*>(value.constData()));
    if (type == QMetaType::fromType<int>().iface()) return double(*static_cast<const int*>(value.constData()));
  }
  if (isNullValue(value)) return std::nullopt;
  return value.toDouble();
}

// Whether two values are the same string, or the same integer, held as the same kind: their texts
// (valueToText) are then the same, without being made. False for any other kind, so that a caller
// that keys rows by those texts makes the text of such a value.
bool sameStringOrInteger(const QVariant& a, const QVariant& b);

// The text with its ASCII letters in lower case, as SQLite's comparison without case (NOCASE) folds
// them; every other character stays as it is.
inline QString foldAscii(const QString& text) {
  QString t = text;
  for (QChar& c : t)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(char16_t(c.unicode() + ('a' - 'A')));
  return t;
}

// Whether the two texts are equal once folded as foldAscii folds them, without a copy of either.
inline bool equalFoldAscii(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (fold(a[i].unicode()) != fold(b[i].unicode())) return false;
  return true;
}

// The text with its ASCII letters in capitals, as SQLite's UPPER gives them; every other character
// stays as it is. A text with no small ASCII letter comes back as it came, without a copy.
inline QString upperAscii(QString text) {
  const auto small = [](char16_t c) { return c >= u'a' && c <= u'z'; };
  const QChar* begin = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && !small(begin[i].unicode())) ++i;
  if (i == n) return text;
  QChar* letters = text.data();
  for (; i < n; ++i)
    if (small(letters[i].unicode())) letters[i] = QChar(char16_t(letters[i].unicode() - u'a' + u'A'));
  return text;
}

}  // namespace platform::text
