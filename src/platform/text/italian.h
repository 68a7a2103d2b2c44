#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform::text {

// Numbers and dates by fixed Italian rules, whatever the locale of the process: "," before the
// decimals, "." between groups of three digits, dates as "dd/mm/yyyy".

// One of the digits 0 to 9 (not the other scripts' digits that QChar::isDigit takes).
inline bool isAsciiDigit(QChar c) {
  return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// `value` with exactly `decimals` digits after "," (none and no "," for 0 or less), rounded half
// away from zero on the value's decimal text of 15 significant digits (so 1.005 with 2 decimals is
// "1,01", as the host's formatter gives it), with "." thousands grouping when asked. A value that
// rounds to zero is written without "-". Throws platform::Errore 6 for an infinite or NaN value.
QString formatNumber(double value, int decimals, bool grouping = false);

// `value` rounded to `decimals` places exactly as formatNumber rounds it; never -0.
// Throws platform::Errore 6 for an infinite or NaN value.
double roundDecimal(double value, int decimals);
// The text valueToText gives for roundDecimal(value, decimals) ("1234,5", "-0,01", "0"), made from
// the rounded digits without the trip through a double and back; `decimalMark` in place of ",".
QString roundedNumberText(double value, int decimals, QChar decimalMark = QLatin1Char(','));

// An Italian number: optional sign, digits with optional "." grouping (groups of exactly three
// after the first), optional "," and decimals ("1.234,56", "1234,56", "-12,5", "+3", ",5", "5,").
// Blanks around it are ignored; anything else (an exponent, a stray character, a misplaced ".",
// no digit at all, a value beyond the range of double) gives nothing.
std::optional<double> parseNumber(QStringView text);

// "dd/mm/yyyy"; "" for an invalid date.
QString formatDate(const QDate& date);
// Exactly "dd/mm/yyyy" with two-digit day and month and four-digit year, naming a real day
// ("31/02/2024" and "  /  /    " give nothing).
std::optional<QDate> parseDate(QStringView text);
// The same of a text kept as one-byte characters (Latin-1, Windows-1252): the date's characters
// are all plain ones, read alike in both.
std::optional<QDate> parseDate(QByteArrayView text);
// What QDate::fromString(text, "dd/MM/yyyy") gives, read by hand when the text is of that plain
// form: a run reads such dates on every row.
QDate dateOfText(const QString& text);
// What QDate::toString("dd/MM/yyyy") gives, written by hand for four-digit years.
QString textOfDate(const QDate& date);
// A date as a person types it into a date field: day, month and year separated by "/", each of
// digits with blanks around them allowed; a year of one or two digits falls in 1930-2029
// ("5/3/24", "1 /09/23  "). The day it names, or nothing ("31/02/2024", "12/  /2024").
std::optional<QDate> parseEnteredDate(QStringView text);

// "yyyymmdd", the form in which dates are compared as text; "" for an invalid date.
QString formatCompactDate(const QDate& date);
// Exactly eight digits naming a real day ("00000000", the "no date" of the host, gives nothing).
std::optional<QDate> parseCompactDate(QStringView text);

}  // namespace platform::text
