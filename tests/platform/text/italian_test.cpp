/*
 * Checks the Italian text forms of numbers and dates: comma for decimals, point for thousands, day
 * before month. Tables of cases fix the expected result of formatting, rounding and parsing.
 * Further tests compare two ways to the same result, over random values for rounding and against
 * Qt's own date conversion for dates, or read back what was written. The last test changes the
 * process-wide locales and restores them, since the results must not depend on them.
 */
#include "platform/text/italian.h"

#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include "../common/qt_print.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace platform::text;

// One row of the formatting table; the expected text is UTF-8. A negative count of decimals is
// accepted: 5 with -1 gives "5".
struct FormatCase {
  double value;
  int decimals;
  bool grouping;
  const char* expected;
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, GivesTheItalianText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, c.decimals, c.grouping), QString::fromUtf8(c.expected))
      << c.value << " with " << c.decimals << " decimals";
}

// Rounding starts from 15 significant digits, not from the exact binary value. The double nearest
// to 1.005 lies slightly below it, but its 15-digit text is 1.00500000000000, a tie that goes away
// from zero to "1,01". Grouping comes after the carry, so 999.995 becomes 1000.00 and then
// "1.000,00". The sign follows the rounded result: -0.005 keeps it as "-0,01", -0.004 loses it as
// "0,00".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumber,
    ::testing::Values(FormatCase{0, 2, false, "0,00"}, FormatCase{0, 0, false, "0"},
                      FormatCase{-0.0, 2, false, "0,00"}, FormatCase{1.234, 2, false, "1,23"},
                      FormatCase{1.235, 2, false, "1,24"}, FormatCase{-1.235, 2, false, "-1,24"},
                      // Binary values just below a decimal tie round as their 15-digit text does.
                      FormatCase{1.005, 2, false, "1,01"}, FormatCase{2.675, 2, false, "2,68"},
                      FormatCase{1.45, 1, false, "1,5"}, FormatCase{-1.005, 2, false, "-1,01"},
                      FormatCase{0.1 + 0.2, 2, false, "0,30"},
                      FormatCase{123456789.125, 2, false, "123456789,13"},
                      // Ties at the units round away from zero.
                      FormatCase{0.5, 0, false, "1"}, FormatCase{2.5, 0, false, "3"},
                      FormatCase{-2.5, 0, false, "-3"}, FormatCase{1.4999, 0, false, "1"},
                      // A value that rounds to zero never shows "-".
                      FormatCase{-0.004, 2, false, "0,00"}, FormatCase{-0.4, 0, false, "0"},
                      FormatCase{0.004, 2, false, "0,00"}, FormatCase{-0.005, 2, false, "-0,01"},
                      FormatCase{-0.000001, 3, false, "0,000"},
                      // Grouping.
                      FormatCase{1234.5, 2, true, "1.234,50"}, FormatCase{1234.5, 2, false, "1234,50"},
                      FormatCase{-1234567.891, 2, true, "-1.234.567,89"},
                      FormatCase{-1234567.891, 2, false, "-1234567,89"}, FormatCase{123, 0, true, "123"},
                      FormatCase{1000, 0, true, "1.000"}, FormatCase{100000, 0, true, "100.000"},
                      FormatCase{999.995, 2, true, "1.000,00"}, FormatCase{999999.5, 0, true, "1.000.000"},
                      FormatCase{-999, 0, true, "-999"}, FormatCase{1e15, 0, true, "1.000.000.000.000.000"},
                      // Beyond 15 significant digits the text has zeros.
                      FormatCase{123456789012345678.0, 0, false, "123456789012346000"},
                      FormatCase{12.3456, 3, false, "12,346"}, FormatCase{0.000001, 2, false, "0,00"},
                      FormatCase{0.07, 4, false, "0,0700"}, FormatCase{5, -1, false, "5"},
                      FormatCase{9.99, 1, false, "10,0"}));

TEST(FormatNumberErrors, NonFiniteValuesAreOverflow) {
  for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    try {
      // The result is not used, as the call has to throw. If it returns, FAIL ends the test at
      // that value.
      formatNumber(v, 2);
      FAIL() << "no error for " << v;
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::Overflow);
    }
  }
}

TEST(RoundDecimal, RoundsAsTheFormatterDoes) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // Ties go away from zero, as in the formatted text: -0.5 with no decimals gives -1, and 0.125,
  // which a double holds exactly, gives 0.13.
  const Case cases[] = {{0, 2, 0},     {1.234, 2, 1.23}, {1.235, 2, 1.24}, {-1.235, 2, -1.24},
                        {0.004, 2, 0}, {1.005, 2, 1.01}, {2.675, 2, 2.68}, {1234.5678, 0, 1235},
                        {-0.5, 0, -1}, {99.999, 2, 100}, {0.125, 2, 0.13}, {1e-300, 2, 0}};
  for (const Case& c : cases) {
    // The comparison is exact, without tolerance: the result must be the very double that the
    // literal stands for, such as 1.01.
    EXPECT_EQ(roundDecimal(c.value, c.decimals), c.expected) << c.value;
  }
  // -0.0 == 0.0 holds, so the table above cannot see a negative zero; only the sign bit shows it.
  EXPECT_FALSE(std::signbit(roundDecimal(-0.004, 2))) << "never -0";
}

// The rounded double is the one its rounded digits read back as, for every kind of value: whole
// amounts, cents, halves and nines that carry, tiny, huge, negative, and values of 16 or 17 digits
// (some at a tie of their 15th).
TEST(RoundDecimal, IsTheValueOfItsRoundedDigits) {
  // The fixed seed repeats the same generator sequence at each run, so a failure can be
  // reproduced.
  std::mt19937_64 caso(20241229);
  std::vector<double> valori{1.005,
                             -2.675,
                             0.5,
                             9.995,
                             99.995,
                             999999.995,
                             0.0049,
                             1e15 + 0.3,
                             123456789012.345,
                             5e-324,
                             2.2250738585072014e-308,
                             1e300,
                             -1e-5,
                             0.1 + 0.2,
                             1.0 / 3.0,
                             4503599627370497.0,
                             1000000000000005.0,
                             100000000000000.5,
                             -100000000000000.5};
  std::uniform_int_distribution<int> cents(-10000000, 10000000);
  std::uniform_real_distribution<double> amount(-1e7, 1e7);
  std::uniform_int_distribution<int> exp10(-12, 18);
  for (int i = 0; i < 3000; ++i) {
    valori.push_back(cents(caso) / 100.0);
    // Adding half a cent to thousandths puts many values at or beside a tie of the second decimal:
    // 1230 / 1000.0 + 0.005 is about 1.235.
    valori.push_back(cents(caso) / 1000.0 + 0.005);
    valori.push_back(amount(caso));
    // Scaling by powers from -12 to 18 spreads the amounts from tiny fractions to about 1e25, far
    // past the 15 digits used for rounding.
    valori.push_back(amount(caso) * std::pow(10.0, exp10(caso)));
    // The mask clears the sign bit and the lowest exponent bit. The exponent can then never be all
    // ones, so random bits never make an infinity or a NaN.
    valori.push_back(std::bit_cast<double>(caso() & 0x7FEFFFFFFFFFFFFFULL));
  }
  for (const double v : valori)
    for (int decimali = 0; decimali <= 6; ++decimali) {
      // The point is asked for as decimal separator because std::from_chars reads no other,
      // whatever the locale.
      const std::string testo = roundedNumberText(v, decimali, QLatin1Char('.')).toStdString();
      double atteso = 0;
      std::from_chars(testo.data(), testo.data() + testo.size(), atteso);
      // Not a no-op: -0.0 also equals 0.0, so this turns a negative zero into a positive one.
      // Without it the comparison of bits below would tell the two apart.
      if (atteso == 0.0) atteso = 0.0;
      const double dato = roundDecimal(v, decimali);
      // Comparing bits catches a difference in the last place and in the sign of zero. ASSERT
      // stops at the first difference instead of reporting thousands.
      ASSERT_EQ(std::bit_cast<quint64>(dato), std::bit_cast<quint64>(atteso)) << v << " " << decimali;
    }
}

// The text of a rounded value is the text of the rounded double, whatever the value.
TEST(Italian, RoundedNumberTextIsTheTextOfTheRoundedValue) {
  // The same text is reached by two routes, directly and through the rounded double. The values
  // include both zeros, a negative that rounds to zero, ties, and magnitudes from 1e-300 to 1e20.
  for (const double v : {0.0, -0.0, 1.005, -1.005, 0.125, -0.004, 99.999, 1234.5, 12.0, -7.25, 123456789.995,
                         999999999999999.9, 1e-300, 0.1 + 0.2, 1e20, -31.4159, 1.0 / 3.0}) {
    EXPECT_EQ(roundedNumberText(v, 2), valueToText(QVariant(roundDecimal(v, 2)))) << v;
    EXPECT_EQ(roundedNumberText(v, 0), valueToText(QVariant(roundDecimal(v, 0)))) << v;
  }
  EXPECT_EQ(roundedNumberText(1.005, 2), QStringLiteral("1,01"));
  // An infinity has no digits to write, so it is an error here as in formatNumber.
  EXPECT_THROW(roundedNumberText(std::numeric_limits<double>::infinity(), 2), platform::Errore);
}

// An empty optional means that the text is refused, which differs from a text that reads as 0.
struct ParseCase {
  const char* text;
  std::optional<double> expected;
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsOnlyItalianNumbers) {
  const ParseCase& c = GetParam();
  // Comparing optionals checks both whether a number was read and its value, so one test body
  // serves the accepted and the refused texts.
  EXPECT_EQ(parseNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

// A point only groups thousands: "1.234" is 1234, not a fraction. Either side of the comma may be
// missing, but not both, and blanks around the number are ignored.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseNumber,
                         ::testing::Values(ParseCase{"1.234,56", 1234.56}, ParseCase{"1234,56", 1234.56},
                                           ParseCase{"-12,5", -12.5}, ParseCase{"+3", 3.0},
                                           ParseCase{"0", 0.0}, ParseCase{"  7  ", 7.0}, ParseCase{",5", 0.5},
                                           ParseCase{"5,", 5.0}, ParseCase{"-,25", -0.25},
                                           ParseCase{"1.234", 1234.0},
                                           ParseCase{"1.234.567,891", 1234567.891}, ParseCase{"007", 7.0},
                                           ParseCase{"0,1", 0.1}, ParseCase{"-0", 0.0}));

// Once a point appears, the first group has one to three digits and every later one exactly three.
// So "1234.567" fails on its first group, and "1.23" and "1.234.56" on their last. Exponents,
// hexadecimal and the names of non-finite values are refused too, though C's strtod would read
// them.
INSTANTIATE_TEST_SUITE_P(
    Refused, ParseNumber,
    ::testing::Values(
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt},
        ParseCase{"+", std::nullopt}, ParseCase{",", std::nullopt}, ParseCase{"1,2,3", std::nullopt},
        ParseCase{"1.23", std::nullopt}, ParseCase{"12.34,5", std::nullopt},
        ParseCase{"1234.567", std::nullopt}, ParseCase{"1..234", std::nullopt}, ParseCase{".5", std::nullopt},
        ParseCase{"1.", std::nullopt}, ParseCase{"1.234.56", std::nullopt}, ParseCase{"1e5", std::nullopt},
        ParseCase{"1 234", std::nullopt}, ParseCase{"abc", std::nullopt}, ParseCase{"12a", std::nullopt},
        ParseCase{"--1", std::nullopt}, ParseCase{"+-1", std::nullopt}, ParseCase{"0x10", std::nullopt},
        ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt}, ParseCase{"1,5e3", std::nullopt},
        ParseCase{"\xD9\xA1\xD9\xA2", std::nullopt},  // Arabic-Indic digits
        ParseCase{"1-", std::nullopt}));

TEST(ParseNumberRange, ValuesBeyondDoubleAreRefused) {
  // A 1 followed by 400 zeros is well formed but exceeds the largest double, about 1.8e308. It is
  // refused rather than read as infinity.
  EXPECT_FALSE(parseNumber(QStringLiteral("1") + QString(400, QLatin1Char('0'))).has_value());
  // The row "-0" of the accepted texts passes for either zero, so the sign is checked here.
  EXPECT_FALSE(std::signbit(*parseNumber(u"-0,0")));
}

TEST(ParseNumberRoundTrip, FormattedNumbersReadBack) {
  // Exact equality can be asked because these values have at most two decimals and fewer than 15
  // digits: formatting loses nothing, and parsing finds the same double.
  for (const double v : {0.0, 1234.5, -1234567.89, 0.01, 999999999.99}) {
    EXPECT_EQ(parseNumber(formatNumber(v, 2, true)), v);
    EXPECT_EQ(parseNumber(formatNumber(v, 2, false)), v);
  }
}

TEST(Dates, FormatAsDayMonthYear) {
  EXPECT_EQ(formatDate(QDate(2024, 2, 29)), u"29/02/2024");
  EXPECT_EQ(formatDate(QDate(2021, 3, 5)), u"05/03/2021");
  // The year is filled with zeros to four digits, so the text keeps its fixed length of ten.
  EXPECT_EQ(formatDate(QDate(5, 1, 2)), u"02/01/0005");
  EXPECT_EQ(formatDate(QDate()), u"");
  // A year of five digits does not fit the form and gives empty text, like an invalid date.
  EXPECT_EQ(formatDate(QDate(10000, 1, 1)), u"");
  EXPECT_EQ(formatCompactDate(QDate(2024, 1, 31)), u"20240131");
  EXPECT_EQ(formatCompactDate(QDate()), u"");
}

TEST(Dates, ParseOnlyRealDaysInTheExactForm) {
  struct Case {
    const char* text;
    QDate expected;  // invalid: refused
  };
  // The form is exact, with two digits, two digits and four digits and no blanks around them,
  // unlike numbers. The day must also exist: 29/02 is accepted in 2000 but refused in 1900,
  // because a century is a leap year only when 400 divides it.
  const Case cases[] = {
      {"29/02/2024", QDate(2024, 2, 29)},
      {"31/12/9999", QDate(9999, 12, 31)},
      {"01/01/0001", QDate(1, 1, 1)},
      {"05/03/2021", QDate(2021, 3, 5)},
      {"31/02/2024", QDate()},
      {"29/02/2023", QDate()},
      {"29/02/1900", QDate()},
      {"29/02/2000", QDate(2000, 2, 29)},
      {"00/01/2024", QDate()},
      {"01/00/2024", QDate()},
      {"01/13/2024", QDate()},
      {"32/01/2024", QDate()},
      {"01/01/0000", QDate()},
      {"1/1/2024", QDate()},
      {"01-01-2024", QDate()},
      {"  /  /    ", QDate()},
      {"", QDate()},
      {"01/01/2024 ", QDate()},
      {" 1/01/2024", QDate()},
      {"ab/cd/efgh", QDate()},
      {"01/01/24", QDate()},
      {"+1/01/2024", QDate()},
  };
  for (const Case& c : cases) {
    // Kept for both checks: against the table, then against the overload that reads bytes.
    const auto date = parseDate(QString::fromUtf8(c.text));
    if (c.expected.isValid()) {
      EXPECT_EQ(date, c.expected) << c.text;
    } else {
      EXPECT_FALSE(date.has_value()) << c.text;
    }
    // The same text kept as its bytes reads alike.
    EXPECT_EQ(parseDate(QByteArrayView(c.text)), date) << c.text;
  }
  // A byte beyond the plain ones is no digit and no "/".
  for (const char* bytes : {"0\xB2/01/2024",
                            "01\x80"
                            "01/2024",
                            "01/01/202\xB9"})
    EXPECT_FALSE(parseDate(QByteArrayView(bytes)).has_value()) << bytes;
}

TEST(Dates, ParseCompactDates) {
  EXPECT_EQ(parseCompactDate(u"20240229"), QDate(2024, 2, 29));
  EXPECT_EQ(parseCompactDate(u"20240131"), QDate(2024, 1, 31));
  // "20240230" has the right shape but is no real day; the others fail on length or on a character
  // that is not a digit.
  for (const char16_t* bad :
       {u"20240230", u"00000000", u"2024022", u"202402290", u"2024-02-", u"        ", u""}) {
    EXPECT_FALSE(parseCompactDate(bad).has_value()) << QString::fromUtf16(bad).toStdString();
  }
}

// The hand-made read and write give what Qt's own "dd/MM/yyyy" gives, for the plain form and for
// every text around it.
TEST(Dates, DateOfTextAndTextOfDateAgreeWithQt) {
  const QString fmt = QStringLiteral("dd/MM/yyyy");
  QStringList texts = {
      QStringLiteral("01/09/2024"),          QStringLiteral("29/02/2024"), QStringLiteral("29/02/2023"),
      QStringLiteral("31/04/2024"),          QStringLiteral("00/01/2024"), QStringLiteral("01/13/2024"),
      QStringLiteral("01/01/0000"),          QStringLiteral("01/01/0001"), QStringLiteral("31/12/9999"),
      QStringLiteral("1/09/2024"),           QStringLiteral("01/9/2024"),  QStringLiteral("01/09/24"),
      QStringLiteral(" 1/09/2024"),          QStringLiteral("01-09-2024"), QStringLiteral("01/09/2024 "),
      QStringLiteral("  /  /    "),          QStringLiteral("00/00/0000"), QString(),
      QStringLiteral("\u0661\u0662/09/2024")};
  // Every character of a plain date replaced in turn by a few others.
  const QString plain = QStringLiteral("15/06/2025");
  // Ten places with six characters each give sixty texts. Some remain real dates, such as
  // "05/06/2025" from a "0" in the first place, and others break the form or the range, so
  // acceptance and refusal are both compared.
  for (qsizetype i = 0; i < plain.size(); ++i)
    for (const QChar c :
         {QChar(u'0'), QChar(u'9'), QChar(u'/'), QChar(u' '), QChar(u'a'), QChar(u'\u0663')}) {
      QString t = plain;
      t[i] = c;
      texts << t;
    }
  // QDate::fromString gives an invalid date for a text it refuses, so dateOfText must answer a
  // refusal with an invalid QDate too, not with an empty optional as parseDate does.
  for (const QString& t : texts) EXPECT_EQ(dateOfText(t), QDate::fromString(t, fmt)) << t.toStdString();
  // Besides common dates, this takes years of fewer than four digits, a negative year and an
  // invalid date, where the filling with zeros and the empty text must follow Qt.
  for (const QDate& d : {QDate(2024, 2, 29), QDate(1000, 1, 1), QDate(999, 12, 31), QDate(1, 1, 1),
                         QDate(9999, 12, 31), QDate(), QDate(-5, 3, 1)})
    EXPECT_EQ(textOfDate(d), d.toString(fmt)) << d.toString(fmt).toStdString();
}

TEST(Dates, RoundTripBothForms) {
  // Covers a leap day and both sides of the change of century, in the form with slashes and in the
  // compact one.
  for (const QDate& d : {QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(2000, 1, 1)}) {
    EXPECT_EQ(parseDate(formatDate(d)), d);
    EXPECT_EQ(parseCompactDate(formatCompactDate(d)), d);
  }
}

}  // namespace

namespace {

// The process locale and Qt's default locale change nothing.
TEST(Locale, FormattingIgnoresTheProcessLocale) {
  // A default-constructed QLocale takes the default in force at that moment, so it must be made
  // before setDefault.
  const QLocale saved;
  // US English swaps the two separators, so a formatter that followed this default would write
  // "1,234.50".
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // A null locale only asks for the current name. It is copied into a string because the next
  // setlocale call may overwrite the buffer that the returned pointer refers to.
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  // If the locale is not installed, the call fails and leaves the C locale as it was; the checks
  // still hold and still test Qt's default.
  std::setlocale(LC_ALL, "it_IT.UTF-8");  // where installed: "," as the C library's decimal point
  EXPECT_EQ(formatNumber(1234.5, 2, true), u"1.234,50");
  EXPECT_EQ(parseNumber(u"1.234,5"), 1234.5);
  EXPECT_EQ(roundDecimal(1.005, 2), 1.01);
  EXPECT_EQ(formatDate(QDate(2024, 1, 31)), u"31/01/2024");
  // Both settings are process-wide, so they are restored for the tests that run afterwards.
  std::setlocale(LC_ALL, savedC.c_str());
  QLocale::setDefault(saved);
}

}  // namespace
