/*
 * Turns numbers and dates into Italian text and back without asking the locale. Numbers are
 * written from decimal digits held to 15 significant ones and then rounded, so the functions that
 * write them round alike; reading rebuilds a plain ASCII number and hands it to from_chars. The
 * parse functions for dates pick digits at fixed places or between slashes and pass them to one
 * check of the calendar, which turns a stray character or an impossible day into no value.
 */
#include "platform/text/italian.h"

#include "platform/errors/errore.h"
#include "platform/text/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace platform::text {

namespace {

constexpr int kSignificant = 15;

detail::Decimal roundedDecimal(double value, int decimals) {
  if (!std::isfinite(value)) throw Errore(codici::Overflow);
  return detail::rounded(detail::decimalOf(value, kSignificant), std::max(0, decimals));
}

// The dates that fit a four-digit year.
bool writable(const QDate& date) {
  return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

// ASCII digits alone, because callers subtract '0' or narrow the character to char.
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of `count` digits at `pos`, or -1 when one of them is not a digit.
int digitsAt(QStringView text, qsizetype pos, qsizetype count) {
  // Nothing here checks the end of the text: callers test the length first and ask for four digits
  // at most, so v cannot overflow.
  int v = 0;
  for (qsizetype i = pos; i < pos + count; ++i) {
    if (!isDigit(text[i])) return -1;
    v = v * 10 + (text[i].unicode() - u'0');
  }
  return v;
}

// The same in a text of one-byte characters, read at its bytes (a run reads a file's dates so).
int digitsAt(QByteArrayView text, qsizetype pos, qsizetype count) {
  const char* p = text.data() + pos;
  int v = 0;
  for (qsizetype i = 0; i < count; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

std::optional<QDate> validDate(int year, int month, int day) {
  // The -1 of digitsAt stops here. The year needs its own test, since QDate takes negative years
  // and would accept -1.
  if (year < 1 || month < 0 || day < 0) return std::nullopt;
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

}  // namespace

QString formatNumber(double value, int decimals, bool grouping) {
  return detail::plainText(roundedDecimal(value, decimals), std::max(0, decimals), QLatin1Char(','),
                           grouping ? QLatin1Char('.') : QChar());
}

double roundDecimal(double value, int decimals) {
  // Catches -0.0 too, which equals 0.0.
  if (value == 0.0) return 0.0;
  if (double result = 0; detail::roundedValue(value, decimals, result)) return result;
  // The mark is '.' because from_chars reads no other.
  const QString text = detail::plainText(roundedDecimal(value, decimals), -1, QLatin1Char('.'));
  const std::string ascii = text.toStdString();
  double result = 0;
  std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
  return result == 0.0 ? 0.0 : result;
}

QString roundedNumberText(double value, int decimals, QChar decimalMark) {
  // The rounded digits are at most 15 significant ones, which a double gives back as they are: the
  // text of the rounded double is the text of these digits.
  return detail::plainText(roundedDecimal(value, decimals), -1, decimalMark);
}

std::optional<double> parseNumber(QStringView text) {
  text = text.trimmed();
  qsizetype i = 0;
  const qsizetype n = text.size();
  std::string ascii;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    // A '+' is dropped, as from_chars refuses one.
    if (text[i] == QLatin1Char('-')) ascii.push_back('-');
    ++i;
  }

  // Integer part: groups after a "." must have exactly three digits.
  int digits = 0;
  int group = 0;
  bool grouped = false;
  // group counts the digits since the last '.': "1.234,56" has 1 at the dot and 3 at the comma and
  // becomes 1234.56, while "1234.567" is refused at the dot with 4.
  for (; i < n && text[i] != QLatin1Char(','); ++i) {
    if (isDigit(text[i])) {
      ascii.push_back(char(text[i].unicode()));
      ++digits;
      ++group;
      if (grouped && group > 3) return std::nullopt;
    } else if (text[i] == QLatin1Char('.')) {
      if (group == 0 || (grouped && group != 3) || (!grouped && group > 3)) return std::nullopt;
      grouped = true;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  // The last group is checked here, as no '.' follows it: "1.23" ends with 2 and is refused.
  if (grouped && group != 3) return std::nullopt;

  if (i < n) {  // the ","
    ascii.push_back('.');
    for (++i; i < n; ++i) {
      if (!isDigit(text[i])) return std::nullopt;
      ascii.push_back(char(text[i].unicode()));
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // from_chars takes "5." whole, so "5," is a number; a value out of range comes back in ec.
  if (ec != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return value == 0.0 ? 0.0 : value;
}

QString formatDate(const QDate& date) {
  if (!writable(date)) return QString();
  // By hand: dates are written for every cell of every listing.
  int y = 0, m = 0, d = 0;
  date.getDate(&y, &m, &d);
  // The year has at most four digits here, so y / 1000 is a single one: 2024 gives 2, 0, 2 and 4.
  const char16_t text[10] = {
      char16_t(u'0' + d / 10),   char16_t(u'0' + d % 10),       u'/',
      char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),       u'/',
      char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
      char16_t(u'0' + y % 10)};
  return QString(reinterpret_cast<const QChar*>(text), 10);
}

std::optional<QDate> parseDate(QStringView text) {
  // The length comes first, so that the places read below exist.
  if (text.size() != 10 || text[2] != QLatin1Char('/') || text[5] != QLatin1Char('/')) return std::nullopt;
  return validDate(digitsAt(text, 6, 4), digitsAt(text, 3, 2), digitsAt(text, 0, 2));
}

std::optional<QDate> parseDate(QByteArrayView text) {
  if (text.size() != 10 || text.data()[2] != '/' || text.data()[5] != '/') return std::nullopt;
  return validDate(digitsAt(text, 6, 4), digitsAt(text, 3, 2), digitsAt(text, 0, 2));
}

QDate dateOfText(const QString& text) {
  if (const std::optional<QDate> date = parseDate(text)) return *date;
  // What parseDate refuses is left to Qt, whose answer may be an invalid date.
  return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

QString textOfDate(const QDate& date) {
  if (date.isValid() && date.year() >= 1000 && date.year() <= 9999) return formatDate(date);
  return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> parseEnteredDate(QStringView text) {
  const QList<QStringView> pieces = text.split(QLatin1Char('/'));
  if (pieces.size() != 3) return std::nullopt;
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const QStringView piece = pieces.at(qsizetype(i)).trimmed();
    // Up to four digits for day and month as well: "005" is read as 5.
    if (piece.isEmpty() || piece.size() > 4) return std::nullopt;
    numbers[i] = digitsAt(piece, 0, piece.size());
    if (numbers[i] < 0) return std::nullopt;
  }
  int year = numbers[2];
  // The length typed decides, not the value: "24" is 2024 and "30" is 1930, but "0024" stays the
  // year 24.
  if (pieces.at(2).trimmed().size() <= 2) year += year < 30 ? 2000 : 1900;
  return validDate(year, numbers[1], numbers[0]);
}

QString formatCompactDate(const QDate& date) {
  if (!writable(date)) return QString();
  // Zeros fill each part to a fixed width, so comparing two texts compares the dates.
  return QStringLiteral("%1%2%3")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> parseCompactDate(QStringView text) {
  if (text.size() != 8) return std::nullopt;
  return validDate(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2));
}

}  // namespace platform::text
