#include "platform/text/value.h"

#include "platform/text/decimal.h"

#include "../common/qt_print.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using platform::text::valueToText;

// One row of the table for `valueToText`; `expected` is UTF-8 and is decoded before the
// comparison.
struct Case {
  const char* what;
  QVariant value;
  const char* expected;
};

// The same string, or the same integer of the same kind: told the same; anything else, a pair of
// doubles, dates or invalid values included, not.
TEST(SameStringOrInteger, OnlyStringsAndIntegersOfOneKind) {
  // A false does not say that the values differ: 2.5 with 2.5, two equal dates, two invalid values
  // and two `uint` of 3 give it as well, so a caller cannot take it for a difference. An `int` 5
  // and a `qlonglong` 5 are of two kinds and also give false, while a null and an empty string are
  // the same.
  const struct {
    QVariant a, b;
    bool same;
  } cases[] = {{QStringLiteral("0001"), QStringLiteral("0001"), true},
               {QStringLiteral("a"), QStringLiteral("A"), false},
               {QString(), QStringLiteral(""), true},
               {QStringLiteral("1"), QVariant(1), false},
               {QVariant(qlonglong(5)), QVariant(qlonglong(5)), true},
               {QVariant(qlonglong(5)), QVariant(qlonglong(6)), false},
               {QVariant(5), QVariant(5), true},
               {QVariant(5), QVariant(qlonglong(5)), false},
               {QVariant(2.5), QVariant(2.5), false},
               {QVariant(QDate(2024, 1, 1)), QVariant(QDate(2024, 1, 1)), false},
               {QVariant(), QVariant(), false},
               {QVariant(uint(3)), QVariant(uint(3)), false}};
  for (const auto& c : cases) {
    // Asked in both orders, since the answer must not depend on which value comes first.
    EXPECT_EQ(platform::text::sameStringOrInteger(c.a, c.b), c.same) << c.a.toString().toStdString();
    EXPECT_EQ(platform::text::sameStringOrInteger(c.b, c.a), c.same) << c.b.toString().toStdString();
  }
}

// The number of a value is what QVariant::toDouble gives for it, and nothing for a Null of any kind.
TEST(NumberOfValue, AsToDoubleGivesItNothingForANull) {
  const QVariant valori[] = {QVariant(12.5),
                             QVariant(-0.0),
                             QVariant(qlonglong(1) << 60),
                             QVariant(-7),
                             QVariant(uint(9)),
                             QVariant(QStringLiteral("12.5")),
                             QVariant(QStringLiteral("abc")),
                             QVariant(QString()),
                             QVariant(true),
                             QVariant(QDate(2024, 3, 1))};
  for (const QVariant& v : valori) {
    const std::optional<double> n = platform::text::numberOfValue(v);
    // Stops the test here when there is no number, because the lines below read through `n`.
    ASSERT_TRUE(n.has_value()) << v.toString().toStdString();
    const double atteso = v.toDouble();
    // Bits are compared because -0.0 and 0.0 are equal to `==`, and a lost sign would go unseen.
    EXPECT_EQ(std::memcmp(&*n, &atteso, sizeof(double)), 0) << v.toString().toStdString();
  }
  for (const QVariant& nullo : {QVariant(), QVariant(QMetaType::fromType<double>()),
                                QVariant(QMetaType::fromType<qlonglong>()), QVariant(QMetaType::fromType<int>()),
                                QVariant(QMetaType::fromType<QString>())})
    EXPECT_FALSE(platform::text::numberOfValue(nullo).has_value()) << nullo.typeName();
}

TEST(ValueToText, EveryKindOfValue) {
  // Doubles are written with up to 15 significant digits and without an exponent: 0.1 + 0.2, which
  // is 0.30000000000000004, becomes "0,3", and 123456789012345678 keeps 123456789012346 and is
  // filled with zeros. A single needs fewer digits, as 0.1f widened to double would show
  // 0,100000001490116. Integers must not pass through a double: 9007199254740993 is 2^53 + 1,
  // which a double cannot hold. Midnight drops the time from a date-time, but a `QTime` is written
  // in full.
  const Case cases[] = {
      {"date", QDate(2021, 3, 5), "05/03/2021"},
      {"date-time at midnight", QDateTime(QDate(2024, 2, 29), QTime(0, 0)), "29/02/2024"},
      {"date-time with a time", QDateTime(QDate(2021, 3, 5), QTime(14, 30, 5)), "05/03/2021 14:30:05"},
      {"time", QTime(8, 5, 0), "08:05:00"},
      {"double", 1234.5, "1234,5"},
      {"double with binary noise", 0.1 + 0.2, "0,3"},
      {"negative double", -0.25, "-0,25"},
      {"whole double", 1500.0, "1500"},
      {"negative zero", -0.0, "0"},
      {"large double", 1e20, "100000000000000000000"},
      {"double beyond 15 digits", 123456789012345678.0, "123456789012346000"},
      {"small double", 1.5e-7, "0,00000015"},
      {"single", QVariant(0.1f), "0,1"},
      {"integer", 42, "42"},
      {"negative integer", -7, "-7"},
      {"64-bit integer", QVariant(qlonglong(9007199254740993LL)), "9007199254740993"},
      {"lowest 64-bit integer", QVariant(std::numeric_limits<qlonglong>::min()), "-9223372036854775808"},
      {"unsigned integer", QVariant(std::numeric_limits<uint>::max()), "4294967295"},
      {"unsigned 64-bit integer", QVariant(std::numeric_limits<qulonglong>::max()), "18446744073709551615"},
      {"Null of an integer column", QVariant(QMetaType::fromType<int>()), ""},
      {"boolean", true, "Vero"},
      {"false", false, "Falso"},
      {"text", QStringLiteral("Città"), "Città"},
      {"empty text", QString(""), ""},
      {"invalid", QVariant(), ""},
      {"Null of a text column", QVariant(QMetaType::fromType<QString>()), ""},
      {"Null of a number column", QVariant(QMetaType::fromType<double>()), ""},
      {"Null of a date column", QVariant(QMetaType::fromType<QDate>()), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(valueToText(c.value), QString::fromUtf8(c.expected)) << c.what;
}

// Two texts compared without copies agree with the comparison of their folded copies: letters
// of either case, other characters, lengths that differ, empty texts.
TEST(FoldAscii, EqualWithoutCopiesAsTheFoldedCopies) {
  // "@" and "`", like "[" and "{", sit just outside the letters and differ by the same bit as "A"
  // and "a", so a comparison that merely ignored that bit would call them equal. Only the
  // agreement of the two functions is checked here, not what `foldAscii` makes of a text.
  const char16_t* testi[] = {u"",    u"0002", u"0002 ", u"ab",     u"AB",      u"aB", u"Ab1",
                             u"ab1", u"à",    u"À",     u"@[`{",   u"`",       u"@",  u"Z",
                             u"z",   u"abc",  u"ABCD",  u"straße", u"STRASSE", u"ǅ",  u"ǆ"};
  for (const char16_t* a : testi)
    for (const char16_t* b : testi) {
      // Two separate strings even when `a` and `b` are the same entry, so equality has to be found
      // in the characters and not in shared data.
      const QString x = QString::fromUtf16(a);
      const QString y = QString::fromUtf16(b);
      EXPECT_EQ(platform::text::equalFoldAscii(x, y),
                platform::text::foldAscii(x) == platform::text::foldAscii(y))
          << x.toStdString() << " / " << y.toStdString();
    }
}

// A whole double is written as its 15 significant digits give it, on both sides of the largest
// whole number of 15 digits, around zero and for whole numbers of every size.
TEST(ValueToText, WholeDoublesAsTheirSignificantDigits) {
  // The general route, digits first and text after, against which `valueToText` is held.
  const auto attesa = [](double v) {
    return platform::text::detail::plainText(platform::text::detail::decimalOf(v, 15), -1, QLatin1Char(','));
  };
  // From 1e15 on a whole number has more than 15 digits and is rounded: 1e15 + 2 must come out as
  // 1000000000000000, while 999999999999999 is written exactly. The halves and 1000.5 are there to
  // show that a fraction is not lost.
  std::vector<double> valori{1,
                             -1,
                             2,
                             10,
                             330,
                             -330,
                             1e14,
                             -1e14,
                             999999999999999.0,
                             -999999999999999.0,
                             1e15,
                             -1e15,
                             1e15 + 2,
                             123456789012345678.0,
                             0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1000.5,
                             4503599627370496.0,
                             9007199254740993.0};
  std::mt19937_64 caso(20261221);
  for (int i = 0; i < 2000; ++i) {
    const int cifre = int(caso() % 17);
    // Dividing a number below 10^18 by 10^(17 - cifre) leaves about `cifre` + 1 digits before the
    // point: with `cifre` 2 the result is below 1000. Sizes are thus spread evenly, where plain
    // random numbers would nearly all be long.
    const double v = std::trunc(double(caso() % 1000000000000000000ULL) / std::pow(10.0, double(17 - cifre)));
    valori.push_back(caso() % 2 ? v : -v);
  }
  for (const double v : valori) EXPECT_EQ(valueToText(QVariant(v)), attesa(v)) << v;
}

// The same bits and the same "ok" as QString::toDouble, for the plain decimals read by hand and for
// every text left to the conversion: edge cases, then random decimals of up to 18 digits and 24
// decimals, with signs and leading zeros.
TEST(ToDouble, TheBitsOfQStringToDouble) {
  QStringList testi{QString(),
                    QStringLiteral("0"),
                    QStringLiteral("-0"),
                    QStringLiteral("-0.00"),
                    QStringLiteral("007"),
                    QStringLiteral("1234.56"),
                    QStringLiteral("-1234.56"),
                    QStringLiteral("0.1"),
                    QStringLiteral("0.3"),
                    QStringLiteral("2.675"),
                    QStringLiteral("999999999999999"),
                    QStringLiteral("9999999999999999"),
                    QStringLiteral("99999999999999.99"),
                    QStringLiteral("0.0000000000000000000001"),
                    QStringLiteral("0.00000000000000000000001"),
                    QStringLiteral("123456789012345.6"),
                    QStringLiteral("1."),
                    QStringLiteral(".5"),
                    QStringLiteral("-.5"),
                    QStringLiteral("-"),
                    QStringLiteral("."),
                    QStringLiteral("+3"),
                    QStringLiteral(" 12"),
                    QStringLiteral("12 "),
                    QStringLiteral("1,5"),
                    QStringLiteral("1.234,56"),
                    QStringLiteral("1.2.3"),
                    QStringLiteral("1e5"),
                    QStringLiteral("1E-3"),
                    QStringLiteral("--1"),
                    QStringLiteral("12a"),
                    QStringLiteral("inf"),
                    QStringLiteral("-inf"),
                    QStringLiteral("nan"),
                    QStringLiteral("1e400"),
                    QStringLiteral("\u0661\u0662")};
  std::mt19937_64 caso(20261231);
  for (int i = 0; i < 20000; ++i) {
    QString t;
    if (caso() % 3 == 0) t += QLatin1Char('-');
    const int zeri = int(caso() % 3);
    for (int z = 0; z < zeri; ++z) t += QLatin1Char('0');
    // From 1 to 18 digits, after up to two leading zeros, so the texts fall on both sides of the
    // 15 digits that a double holds without loss.
    const int intere = 1 + int(caso() % 18);
    for (int k = 0; k < intere; ++k) t += QChar(u'0' + char16_t(caso() % 10));
    if (caso() % 4 != 0) {
      t += QLatin1Char('.');
      const int decimali = 1 + int(caso() % 24);
      for (int k = 0; k < decimali; ++k) t += QChar(u'0' + char16_t(caso() % 10));
    }
    testi << t;
  }
  for (const QString& t : testi) {
    bool atteso = false;
    bool ottenuto = !atteso;
    const double a = t.toDouble(&atteso);
    const double o = platform::text::toDouble(t, &ottenuto);
    EXPECT_EQ(ottenuto, atteso) << qPrintable(t);
    // A NaN is not equal even to itself and may be held in several bit patterns, so only its being
    // one is checked.
    if (std::isnan(a)) {
      EXPECT_TRUE(std::isnan(o)) << qPrintable(t);
    } else {
      // An exact comparison: a result off by its last bit, or a "-0" that lost its sign, is a
      // failure.
      EXPECT_EQ(std::memcmp(&a, &o, sizeof a), 0) << qPrintable(t) << ": " << a << " " << o;
    }
  }
  // Without a place for "ok".
  EXPECT_EQ(platform::text::toDouble(QStringLiteral("-12.5")), -12.5);
  // A refused text gives 0.0, so without the second argument it cannot be told from a real zero.
  EXPECT_EQ(platform::text::toDouble(QStringLiteral("abc")), 0.0);
}

}  // namespace
