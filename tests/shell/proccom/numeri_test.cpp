/*
 * Checks rounding to two decimals, writing an amount in Italian words, and reading the number at
 * the start of a text. Rounding and wording both round halves away from zero as the decimal digits
 * read, and both refuse NaN and infinity with an Overflow error. The reader never needs a whole
 * numeric text: it stops where the number ends and gives 0 when there is none. It is also compared
 * with a plain reference reader, written here, on thousands of generated texts.
 */
#include "shell/numeri.h"

#include "platform/common/qt_print.h"
#include "platform/errors/errore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct CasoArrotonda {
  double valore;
  double atteso;
};

class Arrotonda : public ::testing::TestWithParam<CasoArrotonda> {};

// The decimal text decides, not the stored binary value. 1.005 is held as slightly less than
// 1.005, so multiplying and rounding could give 1.00, but the expected result is 1.01.
TEST_P(Arrotonda, RoundsHalfAwayFromZeroOnTheDecimalText) {
  const double risultato = shell::Arrotonda_Due_Decimali(GetParam().valore);
  EXPECT_EQ(risultato, GetParam().atteso) << GetParam().valore;
  // Minus zero compares equal to zero, so the check above would accept it. Only the sign bit shows
  // that -0.004 came back as plain 0.
  EXPECT_FALSE(std::signbit(risultato) && risultato == 0.0) << "never -0";
}

// Results are compared exactly: 0.1 + 0.2 is slightly more than 0.3 and must come back as the very
// double written 0.3.
INSTANTIATE_TEST_SUITE_P(Casi, Arrotonda,
                         ::testing::Values(CasoArrotonda{0, 0}, CasoArrotonda{1.234, 1.23},
                                           CasoArrotonda{1.235, 1.24}, CasoArrotonda{-1.235, -1.24},
                                           CasoArrotonda{1.005, 1.01}, CasoArrotonda{-1.005, -1.01},
                                           CasoArrotonda{2.675, 2.68}, CasoArrotonda{0.004, 0},
                                           CasoArrotonda{-0.004, 0}, CasoArrotonda{0.005, 0.01},
                                           CasoArrotonda{-0.005, -0.01}, CasoArrotonda{0.1 + 0.2, 0.3},
                                           CasoArrotonda{1234567.891, 1234567.89}, CasoArrotonda{12.5, 12.5},
                                           CasoArrotonda{-7, -7}));

TEST(ArrotondaDueDecimali, RefusesValuesThatAreNotNumbers) {
  for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // The exception is caught by hand because its number is checked as well as its type; reaching
    // the next statement means that nothing was thrown.
    try {
      shell::Arrotonda_Due_Decimali(v);
      ADD_FAILURE() << "no error for " << v;
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::Overflow);
    }
  }
}

struct CasoLettere {
  double importo;
  const char* atteso;
};

void PrintTo(const CasoLettere& c, std::ostream* os) {
  *os << c.importo;
}

class InLettere : public ::testing::TestWithParam<CasoLettere> {};

// The words are joined without blanks, except after "meno", and the cents follow the slash as two
// digits.
TEST_P(InLettere, WritesTheAmountAsOnACheque) {
  EXPECT_EQ(shell::Converte_Importo_In_Lettere(GetParam().importo), QString::fromUtf8(GetParam().atteso));
}

// The accent goes on "tre" only when it ends a longer number: 3 is "tre", 103 "centotré", 3000
// "tremila" and 3000003 "tremilionitré". "cento" loses its last vowel before "ottanta" but not
// before "uno" or "otto", so 281 is "duecentottantuno" and 101 "centouno". Rounding comes before
// the split into units and cents: 0.995 becomes 1.00 and is written "uno/00", not "zero" with a
// hundred cents.
INSTANTIATE_TEST_SUITE_P(
    Casi, InLettere,
    ::testing::Values(
        CasoLettere{0, "zero/00"}, CasoLettere{0.5, "zero/50"}, CasoLettere{1, "uno/00"},
        CasoLettere{3, "tre/00"}, CasoLettere{10, "dieci/00"}, CasoLettere{11, "undici/00"},
        CasoLettere{17, "diciassette/00"}, CasoLettere{19, "diciannove/00"}, CasoLettere{20, "venti/00"},
        // Elision before "uno" and "otto"; the accent of a final "tre".
        CasoLettere{21, "ventuno/00"}, CasoLettere{23, "ventitré/00"}, CasoLettere{28, "ventotto/00"},
        CasoLettere{31, "trentuno/00"}, CasoLettere{38, "trentotto/00"},
        CasoLettere{44, "quarantaquattro/00"}, CasoLettere{81, "ottantuno/00"},
        CasoLettere{99, "novantanove/00"},
        // Hundreds: "centouno", "centootto", but "centottanta".
        CasoLettere{100, "cento/00"}, CasoLettere{101, "centouno/00"}, CasoLettere{103, "centotré/00"},
        CasoLettere{108, "centootto/00"}, CasoLettere{180, "centottanta/00"},
        CasoLettere{188, "centottantotto/00"}, CasoLettere{200, "duecento/00"},
        CasoLettere{281, "duecentottantuno/00"}, CasoLettere{999, "novecentonovantanove/00"},
        // Thousands.
        CasoLettere{1000, "mille/00"}, CasoLettere{1001, "milleuno/00"}, CasoLettere{1003, "milletré/00"},
        CasoLettere{1234.5, "milleduecentotrentaquattro/50"}, CasoLettere{2000, "duemila/00"},
        CasoLettere{2001, "duemilauno/00"}, CasoLettere{3000, "tremila/00"},
        CasoLettere{21000, "ventunomila/00"}, CasoLettere{100000, "centomila/00"},
        CasoLettere{101000, "centounomila/00"},
        CasoLettere{999999, "novecentonovantanovemilanovecentonovantanove/00"},
        // Millions and milliards.
        CasoLettere{1000000, "unmilione/00"}, CasoLettere{1000001, "unmilioneuno/00"},
        CasoLettere{2000000, "duemilioni/00"}, CasoLettere{2500000, "duemilionicinquecentomila/00"},
        CasoLettere{21000000, "ventunomilioni/00"}, CasoLettere{3000003, "tremilionitré/00"},
        CasoLettere{1000000000, "unmiliardo/00"}, CasoLettere{2000000000, "duemiliardi/00"},
        CasoLettere{1001000000, "unmiliardounmilione/00"}, CasoLettere{1000000000000.0, "millemiliardi/00"},
        // Negative amounts.
        CasoLettere{-12.5, "meno dodici/50"}, CasoLettere{-0.5, "meno zero/50"},
        CasoLettere{-2001, "meno duemilauno/00"},
        // Cents rounded half away from zero; what rounds to zero has no "meno".
        CasoLettere{12.345, "dodici/35"}, CasoLettere{12.344, "dodici/34"}, CasoLettere{1.005, "uno/01"},
        CasoLettere{0.995, "uno/00"}, CasoLettere{-1.005, "meno uno/01"}, CasoLettere{-0.004, "zero/00"},
        CasoLettere{0.07, "zero/07"}));

TEST(ImportoInLettere, RefusesAnAmountOutsideTheCurrencyRange) {
  // Values too large in either direction get the same error as those that are not numbers.
  for (const double v :
       {1e16, -1e16, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    try {
      shell::Converte_Importo_In_Lettere(v);
      ADD_FAILURE() << "no error for " << v;
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::Overflow);
    }
  }
}

TEST(ImportoInLettere, WritesTheLargestCurrencyAmounts) {
  // Above a milliard the count of milliards is itself written with thousands: 922337 milliards,
  // then 203 millions, then 685477. A double holds this whole number exactly, so the cents are
  // truly 00.
  EXPECT_EQ(shell::Converte_Importo_In_Lettere(922337203685477.0),
            QString::fromUtf8("novecentoventiduemilatrecentotrentasettemiliardiduecentotremilioni"
                              "seicentottantacinquemilaquattrocentosettantasette/00"));
}

TEST(ValoreIniziale, IlNumeroCheApreIlTesto) {
  // Reading stops at the first character that cannot continue the number. The comma is not a
  // decimal sign, so "7,5" gives 7, and a sign or point without digits gives 0.
  const std::pair<const char*, double> casi[] = {{"59abc", 59},       {"abc", 0},   {"  12", 12}, {"-3", -3},
                                                 {"+4", 4},           {"7.5", 7.5}, {"7,5", 7},   {"", 0},
                                                 {"2024/2025", 2024}, {"-", 0},     {" . ", 0}};
  for (const auto& [testo, atteso] : casi)
    EXPECT_EQ(shell::Valore_Iniziale(QString::fromLatin1(testo)), atteso) << testo;
}

TEST(ValoreIniziale, OgniNumeroComeLoLeggeLaConversioneDelTesto) {
  // The number's own text read by Qt's conversion, as it always was: the same double to the bit,
  // sign of zero included, for numbers short and long, whole and with decimals.
  const auto comeTesto = [](const QString& testo) {
    qsizetype i = 0;
    while (i < testo.size() && (testo[i] == QLatin1Char(' ') || testo[i] == QLatin1Char('\t'))) ++i;
    // The start is taken after the blanks but before the sign, so the sign is part of the text
    // handed to the conversion.
    const qsizetype inizio = i;
    if (i < testo.size() && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+'))) ++i;
    // Set by a digit on either side of the point, so "5." and ".5" count as numbers while "-" and
    // "." do not.
    bool cifre = false;
    for (; i < testo.size() && testo[i] >= QLatin1Char('0') && testo[i] <= QLatin1Char('9'); ++i)
      cifre = true;
    if (i < testo.size() && testo[i] == QLatin1Char('.'))
      for (++i; i < testo.size() && testo[i] >= QLatin1Char('0') && testo[i] <= QLatin1Char('9'); ++i)
        cifre = true;
    bool ok = false;
    const double valore = cifre ? testo.mid(inizio, i - inizio).toDouble(&ok) : 0;
    // Text without digits leaves ok false and gives a plain positive zero, even after a minus
    // sign.
    return ok ? valore : 0.0;
  };
  // Chosen by hand for the edges: signed zeros, a point with digits on one side only, leading
  // zeros, many digits before or after the point, and text following the number.
  QStringList testi{QStringLiteral("-0"),
                    QStringLiteral("+0.0"),
                    QStringLiteral("5."),
                    QStringLiteral(".5"),
                    QStringLiteral("-.25"),
                    QStringLiteral("007"),
                    QStringLiteral("0.1"),
                    QStringLiteral("0.3"),
                    QStringLiteral("999999999999999"),
                    QStringLiteral("1234567890123456"),
                    QStringLiteral("0.0000000000000000000001"),
                    QStringLiteral("0.00000000000000000000001"),
                    QStringLiteral("1.7976931348623157"),
                    QStringLiteral("  -12.50 euro")};
  // The fixed seed makes every run produce the same texts, so a failure can be repeated.
  quint32 seme = 770;
  const auto caso = [&seme](quint32 n) {
    // Unsigned arithmetic wraps at 32 bits by definition, giving the same sequence on every
    // platform. The lowest eight bits are dropped because they repeat after short cycles in this
    // kind of generator. The result lies between 0 and n - 1, so n must not be zero.
    seme = seme * 1664525u + 1013904223u;
    return (seme >> 8) % n;
  };
  // Each text has up to 2 blanks, sometimes a sign, up to 18 whole digits, then in about half the
  // cases a point with up to 25 decimals. Some have no digits at all and must read as 0.
  for (int k = 0; k < 3000; ++k) {
    QString t = QString(int(caso(3)), QLatin1Char(' '));
    if (caso(3) == 0) t += caso(2) ? QLatin1Char('-') : QLatin1Char('+');
    for (quint32 n = caso(19); n > 0; --n) t += QChar(u'0' + char16_t(caso(10)));
    if (caso(2) == 0) {
      t += QLatin1Char('.');
      for (quint32 n = caso(26); n > 0; --n) t += QChar(u'0' + char16_t(caso(10)));
    }
    // A trailing letter must end the reading without changing the value.
    if (caso(4) == 0) t += QStringLiteral("x");
    testi << t;
  }
  for (const QString& t : testi) {
    const double atteso = comeTesto(t);
    const double letto = shell::Valore_Iniziale(t);
    // EXPECT_EQ allows no tolerance on doubles, so a difference in the last bit fails.
    EXPECT_EQ(letto, atteso) << t.toStdString();
    // Needed for texts such as "-0", whose result equals 0 whichever sign it has.
    EXPECT_EQ(std::signbit(letto), std::signbit(atteso)) << t.toStdString();
  }
}

}  // namespace
