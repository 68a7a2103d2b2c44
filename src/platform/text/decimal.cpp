#include "platform/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::text::detail {

namespace {

// The digits and the exponent of the standard conversion's "d[.ddd]e[+-]XX" in [buffer, end): at
// most 24 digits; false for any other text.
struct Cifre_Scientifiche {
  char digits[24];
  int count = 0;
  int exponent = 0;
};
bool cifreScientifiche(const char* buffer, const char* end, Cifre_Scientifiche& c) {
  const char* p = buffer;
  c.count = 0;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (c.count == int(sizeof c.digits)) return false;
    c.digits[c.count++] = *p;
  }
  if (p == end) return false;
  c.exponent = 0;
  return std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, c.exponent).ec == std::errc();
}

// The shortest digits that read back as `magnitude` (positive, finite) when there are at most
// `significant` of them, with their exponent; false when there are more. Then they are the value
// correctly rounded to that precision whatever the rule at a tie: with 15 digits or fewer the value
// lies within half a unit of its last binary place of them, which is less than half a step of that
// precision, so no other number of that precision is as near. (Not so for the subnormal values, whose
// binary places are fewer.)
// The shortest digits of `magnitude` (positive, finite, normal), their trailing zeros cut, when
// there are at most `significant` of them.
bool cifreBrevi(double magnitude, int significant, Cifre_Scientifiche& c) {
  if (significant < 1 || significant > 15 || !std::isfinite(magnitude) ||
      magnitude < std::numeric_limits<double>::min())
    return false;
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  if (result.ec != std::errc() || !cifreScientifiche(buffer, result.ptr, c)) return false;
  while (c.count > 1 && c.digits[c.count - 1] == '0') --c.count;
  return c.count <= significant;
}

bool shortestDigits(double magnitude, int significant, Decimal& d) {
  Cifre_Scientifiche c;
  if (!cifreBrevi(magnitude, significant, c)) return false;
  d.digits = QString::fromLatin1(c.digits, c.count);
  d.exponent = c.exponent + 1;
  return true;
}

// The digits of `magnitude` (positive, finite, normal) correctly rounded to `significant` of them,
// from the digits that the standard conversion gives with a few more: those after the kept ones
// tell which way the value lies, except when they read "5" and zeros, which may be a tie (of the
// value, or one that the longer rounding made) that Qt's formatter settles by its own rule: false
// then, and for the values this does not take. Their trailing zeros cut, in `c` as cifreBrevi gives
// them.
bool cifreArrotondate(double magnitude, int significant, Cifre_Scientifiche& c) {
  constexpr int kInPiu = 4;
  if (significant < 1 || significant > 17 || magnitude < std::numeric_limits<double>::min()) return false;
  char buffer[48];
  const int places = significant - 1 + kInPiu;
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, places);
  if (result.ec != std::errc() || !cifreScientifiche(buffer, result.ptr, c) || c.count != places + 1) return false;
  char* digits = c.digits;
  int count = c.count;
  int exponent = c.exponent;
  const char first = digits[significant];
  bool up = first > '5';
  if (first == '5') {
    for (int i = significant + 1; i < count && !up; ++i) up = digits[i] != '0';
    if (!up) return false;
  }
  count = significant;
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      // 9...9 carries into a new leading digit.
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  c.count = count;
  c.exponent = exponent;
  return true;
}

// The same digits as a Decimal.
bool roundedDigits(double magnitude, int significant, Decimal& d) {
  Cifre_Scientifiche c;
  if (!cifreArrotondate(magnitude, significant, c)) return false;
  d.digits = QString::fromLatin1(c.digits, c.count);
  d.exponent = c.exponent + 1;
  return true;
}

}  // namespace

Decimal decimalOf(double value, int significant) {
  Decimal d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  if (shortestDigits(std::fabs(value), significant, d)) return d;
  if (roundedDigits(std::fabs(value), significant, d)) return d;
  // "d.ddddde+XX": Qt formats without the locale.
  const QString e = QString::number(std::fabs(value), 'e', std::max(1, significant) - 1);
  const qsizetype mark = e.indexOf(QLatin1Char('e'));
  for (qsizetype i = 0; i < mark; ++i) {
    if (e[i].isDigit()) d.digits.append(e[i]);
  }
  d.exponent = e.mid(mark + 1).toInt() + 1;
  while (d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
  return d;
}

bool shortPlainText(double value, QChar decimalMark, QString& text) {
  constexpr int kSignificant = 15;
  Cifre_Scientifiche c;
  if (!cifreBrevi(std::fabs(value), kSignificant, c)) return false;
  const int count = c.count;
  // value = 0.<digits> * 10^exponent: the integer part is the first `exponent` digits (zeros past
  // them), the fraction the rest (zeros before them when the exponent is negative).
  const int exponent = c.exponent + 1;
  QChar out[kSignificant + 330];
  int n = 0;
  if (value < 0) out[n++] = QLatin1Char('-');
  if (exponent <= 0) {
    out[n++] = QLatin1Char('0');
  } else {
    for (int i = 0; i < exponent; ++i) out[n++] = QLatin1Char(i < count ? c.digits[i] : '0');
  }
  if (count > exponent) {
    out[n++] = decimalMark;
    for (int i = exponent; i < 0; ++i) out[n++] = QLatin1Char('0');
    for (int i = std::max(exponent, 0); i < count; ++i) out[n++] = QLatin1Char(c.digits[i]);
  }
  text = QString(out, n);
  return true;
}

bool roundedValue(double value, int decimals, double& result) {
  constexpr int kSignificant = 15;
  // The digits decimalOf(value, 15) gives, where it takes them from the standard conversion: the
  // shortest ones, or those rounded to 15.
  Cifre_Scientifiche c;
  const bool brevi = cifreBrevi(std::fabs(value), kSignificant, c);
  if (!brevi && !cifreArrotondate(std::fabs(value), kSignificant, c)) return false;
  char* digits = c.digits;
  const int count = c.count;
  // value = 0.<digits> * 10^exponent, as decimalOf gives it.
  int exponent = c.exponent + 1;
  const int keep = exponent + std::max(0, decimals);
  // Nothing to round: the shortest digits read back as the value itself.
  if (keep >= count && brevi) {
    result = value;
    return true;
  }
  if (keep < 0) {
    result = 0.0;
    return true;
  }
  // As rounded(): half away from zero on the digits, a carry through the nines; digits rounded to
  // 15 with nothing more to round are read back as they are.
  int n = std::min(keep, count);
  if (keep < count && digits[keep] >= '5') {
    int i = n - 1;
    while (i >= 0 && digits[i] == '9') --i;
    if (i < 0) {
      digits[0] = '1';
      n = 1;
      ++exponent;
    } else {
      ++digits[i];
      n = i + 1;
    }
  }
  while (n > 0 && digits[n - 1] == '0') --n;
  if (n == 0) {
    result = 0.0;
    return true;
  }
  // <digits> * 10^(exponent - n), read as the standard conversion reads a number.
  char text[48];
  char* p = text;
  if (value < 0) *p++ = '-';
  for (int i = 0; i < n; ++i) *p++ = digits[i];
  *p++ = 'e';
  p = std::to_chars(p, text + sizeof text, exponent - n).ptr;
  double letto = 0;
  if (std::from_chars(text, p, letto).ec != std::errc()) return false;
  result = letto == 0.0 ? 0.0 : letto;
  return true;
}

Decimal rounded(Decimal d, int decimals) {
  const qsizetype keep = qsizetype(d.exponent) + decimals;
  if (keep >= d.digits.size()) return d;
  if (keep < 0) return Decimal{};
  const bool up = d.digits[keep].unicode() >= u'5';
  d.digits.truncate(keep);
  if (up) {
    qsizetype i = d.digits.size() - 1;
    while (i >= 0 && d.digits[i] == QLatin1Char('9')) --i;
    if (i < 0) {
      // 9...9 (or nothing kept) carries into a new leading digit.
      d.digits = QStringLiteral("1");
      ++d.exponent;
    } else {
      d.digits[i] = QChar(d.digits[i].unicode() + 1);
      d.digits.truncate(i + 1);
    }
  }
  while (d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
  if (d.digits.isEmpty()) return Decimal{};
  return d;
}

QString plainText(const Decimal& d, int decimals, QChar decimalMark, QChar groupMark) {
  const qsizetype n = d.digits.size();
  const auto digitAt = [&](qsizetype i) { return i >= 0 && i < n ? d.digits[i] : QLatin1Char('0'); };

  QString integer;
  for (qsizetype i = 0; i < d.exponent; ++i) integer.append(digitAt(i));
  if (integer.isEmpty()) integer = QStringLiteral("0");
  if (!groupMark.isNull()) {
    for (qsizetype pos = integer.size() - 3; pos > 0; pos -= 3) integer.insert(pos, groupMark);
  }

  const qsizetype places = decimals >= 0 ? decimals : std::max<qsizetype>(0, n - d.exponent);
  QString fraction;
  for (qsizetype i = 0; i < places; ++i) fraction.append(digitAt(qsizetype(d.exponent) + i));

  // A value that prints as zero gets no sign, whatever it was before rounding.
  const auto nonZero = [](const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c != QLatin1Char('0') && c.isDigit(); });
  };
  QString out;
  if (d.negative && (nonZero(integer) || nonZero(fraction))) out.append(QLatin1Char('-'));
  out.append(integer);
  if (!fraction.isEmpty()) {
    out.append(decimalMark);
    out.append(fraction);
  }
  return out;
}

}  // namespace platform::text::detail
