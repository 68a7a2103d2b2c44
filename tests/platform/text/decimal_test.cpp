#include "platform/text/decimal.h"

#include "../common/qt_print.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using platform::text::detail::Decimal;
using platform::text::detail::decimalOf;

// What Qt's own formatter, correctly rounded to `significant` digits, makes of the value: the digits
// of "d.ddde+XX" without trailing zeros.
Decimal byQt(double value, int significant) {
  Decimal d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  const QString e = QString::number(std::fabs(value), 'e', std::max(1, significant) - 1);
  const qsizetype mark = e.indexOf(QLatin1Char('e'));
  for (qsizetype i = 0; i < mark; ++i)
    if (e[i].isDigit()) d.digits.append(e[i]);
  d.exponent = e.mid(mark + 1).toInt() + 1;
  while (d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
  return d;
}

double fromBits(std::uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void expectSameAsQt(double v, int significant) {
  const Decimal ours = decimalOf(v, significant);
  const Decimal qt = byQt(v, significant);
  ASSERT_TRUE(ours.digits == qt.digits && ours.exponent == qt.exponent && ours.negative == qt.negative)
      << "value " << QString::number(v, 'g', 17).toStdString() << " with " << significant << " digits: "
      << ours.digits.toStdString() << "e" << ours.exponent << " against " << qt.digits.toStdString() << "e"
      << qt.exponent;
}

// Each value and its opposite at every precision from 1 to 17 digits; stops at the first difference.
template <class Values>
void expectSameAsQtAtEveryPrecision(const Values& values) {
  for (const double v : values)
    for (int significant = 1; significant <= 17; ++significant) {
      expectSameAsQt(v, significant);
      expectSameAsQt(-v, significant);
      if (::testing::Test::HasFatalFailure()) return;
    }
}

// Amounts, ties of every kind, the edges of the precision and of the range, and random values of
// every magnitude and of random bits: the digits are those of Qt's formatter at every precision.
TEST(DecimalOf, GivesTheDigitsOfQtsFormatterAtEveryPrecision) {
  std::vector<double> values = {0.5, 1.5, 2.5, 0.125, 0.375, 1e15, 1e16, 1e22, 1e23, 999999999999999.9,
                                99999999999999.99, 1234567890123455.0, 123456789012345.5, 0.1 + 0.2,
                                1.0 / 3.0, 2.0 / 3.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                9.5, 0.95, 0.095, 10.0, 100.0, 0.001, 12.345, 1.005, 2.675, 1.45, 8.125};
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 20000; ++i) {
    // Amounts in cents, as the office keeps them.
    values.push_back(double(std::int64_t(random() % 2000000000000ULL)) / 100.0);
    // Values of every magnitude.
    values.push_back(std::ldexp(double(random() >> 11) / double(1ULL << 53), int(random() % 200) - 100));
    // Any finite bits.
    const double bits = fromBits(random());
    if (std::isfinite(bits)) values.push_back(bits);
  }
  expectSameAsQtAtEveryPrecision(values);
}

}  // namespace

namespace {

// Values whose digits round up across every place (9...9 into a new leading digit), that lie just
// above or below half a unit of the precision, and exact halves: the same digits as Qt's formatter.
TEST(DecimalOf, CarriesAndNearHalvesAsQtsFormatter) {
  const double values[] = {
      0.99999999999999994, 9.9999999999999982,    99999999999999.995,    999999999999999.94,
      9999999999999998.0,  1.0000000000000002,    0.30000000000000004,   123456789012345.5,
      123456789012344.5,   12345678901234.25,     12345678901234.75,     1234567890123.125,
      0.1234567890123455,  7.0000000000000005e-3, 4.9999999999999996e-1, 2.5000000000000004,
      1.9999999999999998,  3.0517578125e-05,      1099511627776.5,       562949953421312.5};
  expectSameAsQtAtEveryPrecision(values);
}

// The plain text made straight from the shortest digits is the one made from decimalOf, for amounts,
// whole numbers, tiny and huge values and random bits; the others it declines.
TEST(ShortPlainText, IsThePlainTextOfTheDigits) {
  std::mt19937_64 caso(1229);
  std::vector<double> valori{
      0.005, 1234.56, 1e15,   123456789012345.0, 1e-300, 2.2250738585072014e-308, 1e308, 0.1 + 0.2,
      100.0, 1.5,     5e-324, 4503599627370497.0};
  std::uniform_int_distribution<int> cents(-100000000, 100000000);
  std::uniform_int_distribution<int> exp10(-20, 25);
  for (int i = 0; i < 3000; ++i) {
    valori.push_back(cents(caso) / 100.0);
    valori.push_back(cents(caso) * std::pow(10.0, exp10(caso)));
    valori.push_back(fromBits(caso() & 0x7FEFFFFFFFFFFFFFULL));
  }
  int fatti = 0;
  for (const double base : valori)
    for (const double v : {base, -base}) {
      QString testo;
      if (!platform::text::detail::shortPlainText(v, QLatin1Char(','), testo)) continue;
      ++fatti;
      ASSERT_EQ(testo, platform::text::detail::plainText(decimalOf(v, 15), -1, QLatin1Char(',')))
          << QString::number(v, 'g', 17).toStdString();
    }
  EXPECT_GT(fatti, 6000);
  QString testo;
  EXPECT_FALSE(platform::text::detail::shortPlainText(0.1 + 0.2, QLatin1Char(','), testo)) << "17 digits";
  EXPECT_FALSE(platform::text::detail::shortPlainText(5e-324, QLatin1Char(','), testo)) << "subnormal";
}

}  // namespace
