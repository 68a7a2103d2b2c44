#pragma once

#include <QChar>
#include <QString>

// Internal to the text library: the decimal text of a double, shared by the Italian formatter and
// the value-to-text conversion so that both round the same way.
namespace platform::text::detail {

// value = (negative ? -1 : 1) * 0.<digits> * 10^exponent; zero has no digits.
struct Decimal {
  bool negative = false;
  QString digits;  // no leading or trailing zeros
  int exponent = 0;
};

// The finite `value` with at most `significant` significant digits, correctly rounded from its
// binary value: this is the text that a formatter of that precision sees.
Decimal decimalOf(double value, int significant);

// `d` rounded to `decimals` places (0 or more), half away from zero on its digits.
Decimal rounded(Decimal d, int decimals);

// The double of rounded(decimalOf(value, 15), decimals) read back from its digits, for the finite
// normal values whose shortest digits are 15 or fewer (nearly every amount) or whose 15 digits the
// standard conversion settles (every other but a possible tie, as a sum of daily pays), made without
// a text; false for the others, which take that longer way.
bool roundedValue(double value, int decimals, double& result);

// plainText(decimalOf(value, 15), -1, decimalMark) for the finite normal values whose shortest digits
// are 15 or fewer, made straight from those digits; false for the others.
bool shortPlainText(double value, QChar decimalMark, QString& text);

// Plain positional text with `decimalMark`, exactly `decimals` places (-1: as many as the digits
// need) and, unless `groupMark` is null, groups of three in the integer part. Zero has no sign.
QString plainText(const Decimal& d, int decimals, QChar decimalMark, QChar groupMark = QChar());

}  // namespace platform::text::detail
