#include "output/formatta.h"

#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <random>

// Stands in the global namespace beside QString, because GoogleTest finds PrintTo by
// argument-dependent lookup and would miss it in the unnamed one.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

using output::Formatta_Cella;
namespace Tipo = output::Tipi_FormattaStringa;

struct Caso {
  const char* testo;
  int tipo;
  int larghezza;
  int decimali;
  const char* atteso;
};

void PrintTo(const Caso& c, std::ostream* os) {
  *os << "kind " << c.tipo << " <" << c.testo << "> width " << c.larghezza << " decimals " << c.decimali;
}

class FormattaCelle : public ::testing::TestWithParam<Caso> {};

TEST_P(FormattaCelle, DaIlTestoAtteso) {
  const Caso& c = GetParam();
  // Formatta_Cella takes the decimals by reference and may change them, so it gets a copy of the
  // constant parameter.
  int decimali = c.decimali;
  EXPECT_EQ(Formatta_Cella(QString::fromUtf8(c.testo), c.tipo, c.larghezza, decimali),
            QString::fromUtf8(c.atteso));
}

// Left text keeps its leading blanks and loses its end: "  ROSSI   " in 8 gives "  ROSSI ". The
// width counts characters, not UTF-8 bytes: "è già" has 5, so width 6 adds one blank.
INSTANTIATE_TEST_SUITE_P(TestoASinistra, FormattaCelle,
                         ::testing::Values(Caso{"ROSSI", Tipo::Testo_Sinistra, 8, 0, "ROSSI   "},
                                           Caso{"  ROSSI   ", Tipo::Testo_Sinistra, 8, 0, "  ROSSI "},
                                           Caso{"ROSSI MARIO", Tipo::Testo_Sinistra, 5, 0, "ROSSI"},
                                           Caso{"", Tipo::Testo_Sinistra, 3, 0, "   "},
                                           Caso{"è già", Tipo::Testo_Sinistra, 6, 0, "è già "},
                                           Caso{"ROSSI", Tipo::Testo_Sinistra, 0, 0, ""}));

// Right text is trimmed and padded on the left; when too long it keeps its end, so "1234567" in 4
// gives "4567". FormattaStringa differs here and prints stars for a number.
INSTANTIATE_TEST_SUITE_P(TestoADestra, FormattaCelle,
                         ::testing::Values(Caso{"  42 ", Tipo::Testo_Destra, 5, 0, "   42"},
                                           Caso{"1234567", Tipo::Testo_Destra, 4, 0, "4567"},
                                           Caso{"", Tipo::Testo_Destra, 3, 0, "   "},
                                           Caso{"ABC", Tipo::Testo_Destra, 3, 0, "ABC"},
                                           Caso{"ABC", Tipo::Testo_Destra, 0, 0, ""}));

// Decimals 0 stand for two, and a blank text counts as zero. -1234567.891 takes 13 places grouped
// and 11 plain, so width 12 gets the plain form and 10 gets stars. Rounding comes before the fit:
// 999.999 becomes 1.000,00 and needs 8 places. 2.675 must give 2,68 though the nearest double lies
// below it. With negative decimals a long number keeps its last digits, and at width 0 even "abc"
// gives an empty cell and no error.
INSTANTIATE_TEST_SUITE_P(
    Numeri, FormattaCelle,
    ::testing::Values(
        Caso{"1234.5", Tipo::Numero, 10, 0, "  1.234,50"}, Caso{"", Tipo::Numero, 10, 0, "      0,00"},
        Caso{"   ", Tipo::Numero, 6, 0, "  0,00"},
        // Grouped when it fits, else plain, else stars.
        Caso{"-1234567.891", Tipo::Numero, 10, 0, "**********"},
        Caso{"-1234567.891", Tipo::Numero, 12, 0, " -1234567,89"},
        Caso{"-1234567.891", Tipo::Numero, 13, 0, "-1.234.567,89"},
        Caso{"999.999", Tipo::Numero, 8, 0, "1.000,00"}, Caso{"999.999", Tipo::Numero, 7, 0, "1000,00"},
        Caso{"123", Tipo::Numero, 3, 0, "***"},
        // "." or "," is the decimal mark.
        Caso{"1,5", Tipo::Numero, 6, 0, "  1,50"}, Caso{" 12.5", Tipo::Numero, 6, 0, " 12,50"},
        Caso{"+3", Tipo::Numero, 6, 0, "  3,00"}, Caso{".5", Tipo::Numero, 6, 0, "  0,50"},
        // Half away from zero on the decimal text, never "-0,00".
        Caso{"2.675", Tipo::Numero, 6, 0, "  2,68"}, Caso{"-2.675", Tipo::Numero, 6, 0, " -2,68"},
        Caso{"1.005", Tipo::Numero, 6, 0, "  1,01"}, Caso{"0.005", Tipo::Numero, 6, 0, "  0,01"},
        Caso{"-0.004", Tipo::Numero, 6, 0, "  0,00"}, Caso{"-0", Tipo::Numero, 6, 0, "  0,00"},
        Caso{"12.3456", Tipo::Numero, 8, 3, "  12,346"}, Caso{"1234567", Tipo::Numero, 12, 1, " 1.234.567,0"},
        Caso{"-1234", Tipo::Numero, 9, 0, "-1.234,00"},
        // Negative decimals: the integer part, truncated toward zero, as right-aligned text.
        Caso{"-1234.56", Tipo::Numero, 8, -1, "   -1234"}, Caso{"0.9", Tipo::Numero, 3, -1, "  0"},
        Caso{"-0.5", Tipo::Numero, 3, -1, "  0"}, Caso{"", Tipo::Numero, 3, -1, "  0"},
        Caso{"007,9", Tipo::Numero, 3, -1, "  7"}, Caso{"123456", Tipo::Numero, 4, -1, "3456"},
        Caso{"abc", Tipo::Numero, 0, 0, ""}));

// The width picks the length of the year, but not alike for the two kinds: at 10 an AAAAMMGG date
// shows four year digits and a GGMMAAAA date two, while at 8 both show four. The date is not cut
// to the width, so 7 still gives ten characters. An empty date or eight zeros gives blanks that
// fill the width.
INSTANTIATE_TEST_SUITE_P(Date, FormattaCelle,
                         ::testing::Values(Caso{"20240131", Tipo::Data_Da_AAAAMMGG, 10, 0, "31/01/2024"},
                                           Caso{"20240131", Tipo::Data_Da_AAAAMMGG, 7, 0, "31/01/2024"},
                                           Caso{"20240131", Tipo::Data_Da_AAAAMMGG, 6, 0, "31/01/24"},
                                           Caso{" 20240131 ", Tipo::Data_Da_AAAAMMGG, 8, 0, "31/01/2024"},
                                           Caso{"", Tipo::Data_Da_AAAAMMGG, 10, 0, "          "},
                                           Caso{"00000000", Tipo::Data_Da_AAAAMMGG, 8, 0, "        "},
                                           Caso{"31012024", Tipo::Data_Da_GGMMAAAA, 8, 0, "31/01/2024"},
                                           Caso{"31012024", Tipo::Data_Da_GGMMAAAA, 10, 0, "31/01/24"},
                                           Caso{"31012024", Tipo::Data_Da_GGMMAAAA, 6, 0, "31/01/24"},
                                           Caso{"", Tipo::Data_Da_GGMMAAAA, 8, 0, "        "},
                                           Caso{"00000000", Tipo::Data_Da_GGMMAAAA, 4, 0, "    "}));

// Rounded to a whole number and filled with zeros on the left. The step up lies just above .499:
// 12.499 gives 12, 12.4991 gives 13. The sign stays next to the digits, after the zeros. Too wide
// a value keeps its last digits: 99.9 becomes 100, so width 2 holds 00. The 21-digit case is
// beyond a 64-bit integer and the precision of a double.
INSTANTIATE_TEST_SUITE_P(
    Interi, FormattaCelle,
    ::testing::Values(Caso{"12.5", Tipo::Intero, 6, 0, "000013"}, Caso{"12,5", Tipo::Intero, 6, 0, "000013"},
                      Caso{"12.499", Tipo::Intero, 6, 0, "000012"},
                      Caso{"12.4991", Tipo::Intero, 6, 0, "000013"},
                      Caso{"2.4995", Tipo::Intero, 6, 0, "000003"}, Caso{"9.5", Tipo::Intero, 6, 0, "000010"},
                      Caso{"0", Tipo::Intero, 6, 0, "000000"}, Caso{"-12", Tipo::Intero, 6, 0, "000-12"},
                      Caso{"-12.6", Tipo::Intero, 6, 0, "000-13"}, Caso{"-0.2", Tipo::Intero, 6, 0, "000000"},
                      Caso{"1234567", Tipo::Intero, 6, 0, "234567"}, Caso{"99.9", Tipo::Intero, 2, 0, "00"},
                      Caso{"123456789012345678901", Tipo::Intero, 21, 0, "123456789012345678901"}));

struct Illeggibile {
  const char* testo;
  int tipo;
  long numero;
};

class FormattaErrori : public ::testing::TestWithParam<Illeggibile> {};

TEST_P(FormattaErrori, SonoSegnalatiColNumero) {
  const Illeggibile& c = GetParam();
  int decimali = 0;
  try {
    // The width is 10 and not 0, since a Numero cell of width 0 comes back empty without an error.
    Formatta_Cella(QString::fromUtf8(c.testo), c.tipo, 10, decimali);
    FAIL() << "no error for <" << c.testo << ">";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), c.numero);
  }
}

// 13 is expected for a text its kind cannot read, 5 for the kinds 6 and -1. An empty text is an
// error for Intero, while Numero takes it as zero. Seven digits, or a date parted by hyphens, are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Tutti, FormattaErrori,
    ::testing::Values(Illeggibile{"abc", Tipo::Numero, 13},
                      // A text already formatted is not a plain number.
                      Illeggibile{"1.234,56", Tipo::Numero, 13}, Illeggibile{"1e5", Tipo::Numero, 13},
                      Illeggibile{"-", Tipo::Numero, 13}, Illeggibile{"x", Tipo::Numero, 13},
                      Illeggibile{"", Tipo::Intero, 13}, Illeggibile{"12a", Tipo::Intero, 13},
                      Illeggibile{"2024013", Tipo::Data_Da_AAAAMMGG, 13},
                      Illeggibile{"2024-01-31", Tipo::Data_Da_AAAAMMGG, 13},
                      Illeggibile{"3101202X", Tipo::Data_Da_GGMMAAAA, 13}, Illeggibile{"ROSSI", 6, 5},
                      Illeggibile{"ROSSI", -1, 5}));

TEST(FormattaDecimali, ZeroDiventaDueESoloPerINumeri) {
  // The decimals are both input and output: a Numero cell turns 0 into 2 and leaves 3 and -1
  // alone. A caller that reuses the variable therefore passes 2 the next time.
  int decimali = 0;
  Formatta_Cella(QStringLiteral("1"), Tipo::Numero, 10, decimali);
  EXPECT_EQ(decimali, 2);
  decimali = 3;
  Formatta_Cella(QStringLiteral("1"), Tipo::Numero, 10, decimali);
  EXPECT_EQ(decimali, 3);
  decimali = -1;
  Formatta_Cella(QStringLiteral("1"), Tipo::Numero, 10, decimali);
  EXPECT_EQ(decimali, -1);
  decimali = 0;
  Formatta_Cella(QStringLiteral("1"), Tipo::Testo_Sinistra, 10, decimali);
  EXPECT_EQ(decimali, 0);
}

using FormattaStringaTest = support::TestConAmbiente;

TEST_F(FormattaStringaTest, LasciaLaCellaNelTesto) {
  QString testo = QStringLiteral("1234.5");
  int decimali = 0;
  EXPECT_EQ(output::FormattaStringa(ambiente(), testo, Tipo::Numero, 10, decimali), "  1.234,50");
  EXPECT_EQ(testo, "  1.234,50");
  EXPECT_EQ(decimali, 2);

  const QString valore = QStringLiteral("ROSSI");
  // Without a decimals argument a constant text is accepted, and a number still gets two decimals:
  // 12.5 in 7 gives "  12,50".
  EXPECT_EQ(output::FormattaStringa(ambiente(), valore, Tipo::Testo_Destra, 7), "  ROSSI");
  EXPECT_EQ(output::FormattaStringa(ambiente(), QStringLiteral("12.5"), Tipo::Numero, 7), "  12,50");
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(FormattaStringaTest, UnValoreIlleggibileMostraIlMessaggioEDaVuoto) {
  host().answerMessage(platform::mb::Ok);
  QString testo = QStringLiteral("1.234,56");
  int decimali = 0;
  EXPECT_EQ(output::FormattaStringa(ambiente(), testo, Tipo::Numero, 10, decimali), "");
  EXPECT_EQ(testo, "");
  ASSERT_EQ(host().messages().size(), 1u);
  const auto& messaggio = host().messages().front();
  // Error 13 is shown here and not thrown. The message must quote the value as it was, 1.234,56,
  // although the variable is empty when the call returns.
  EXPECT_EQ(messaggio.text,
            QStringLiteral("Si è verificato un errore nella Sub FormattaStringa Sul valore<1.234,56>") +
                QStringLiteral("\n\r 13 - ") + platform::descrizioneErrore(13));
  EXPECT_EQ(messaggio.style, platform::mb::Critical);

  // Each field reports its own error.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Sul valore<>"));
  EXPECT_EQ(output::FormattaStringa(ambiente(), QString(), Tipo::Intero, 6), "");
  EXPECT_EQ(host().messages().size(), 2u);
}

// An amount's text gives the value QString::toDouble gives, to the last bit: the plain short
// numbers that a print adds, the texts that are not plain numbers, and many drawn from a fixed seed.
TEST(ValoreNumero, ComeLaConversioneGenerale) {
  // Compares the bytes of the two doubles: with == a wrong sign of "-0" would go unseen, as 0.0
  // equals -0.0, and a NaN would differ from itself.
  const auto stessoValore = [](const QString& testo) {
    const double atteso = testo.toDouble();
    const double ottenuto = output::Valore_Numero(testo);
    return std::memcmp(&atteso, &ottenuto, sizeof atteso) == 0;
  };
  for (const char* testo :
       {"0",          "-0",       "-0.00", "0.005",  "2.675",
        "1234567.89", "-1500.50", "7",     "007.10", "123456789012345678901234567890.1234567",
        "1e5",        "+3",       "1.",    ".5",     "-",
        "",           " 12",      "12 ",   "1,5",    "inf",
        "nan",        "0x10",     "1.2.3", "--1",    "12345678901234567890123456789012345678901234567890.5"})
    EXPECT_TRUE(stessoValore(QString::fromLatin1(testo))) << testo;
  // The C++ standard fixes the sequence of mt19937 for a seed, and plain remainders do not depend
  // on the library as its distributions do, so a failing text can be drawn again.
  std::mt19937 caso(66);
  for (int i = 0; i < 20000; ++i) {
    QString testo = caso() % 3 == 0 ? QStringLiteral("-") : QString();
    // 1 to 18 whole digits and 0 to 11 decimals make up to 29 digits, well past the 17 that
    // identify a double, so rounding in the last bit is put to the test.
    const int intere = 1 + int(caso() % 18);
    for (int k = 0; k < intere; ++k) testo += QLatin1Char(char('0' + caso() % 10));
    if (const int decimali = int(caso() % 12); decimali > 0) {
      testo += QLatin1Char('.');
      for (int k = 0; k < decimali; ++k) testo += QLatin1Char(char('0' + caso() % 10));
    }
    ASSERT_TRUE(stessoValore(testo)) << testo.toStdString();
  }
}

}  // namespace

namespace {

// A plain number's cell is the one its value gives: grouped when it fits, else plain, else stars;
// for texts drawn from a fixed seed (signs, leading zeros, either mark, fewer, as many or more
// decimals than the cell's, nines that carry, up to 28 digits) at every width.
TEST(FormattaNumeri, ComeIlValoreLetto) {
  // The reference for Formatta_Cella: the text goes through a double and formatNumber, with a
  // comma read as a point and a blank text as zero.
  const auto attesa = [](const QString& testo, int larghezza, int decimali) {
    QString t = testo.trimmed().isEmpty() ? QStringLiteral("0") : testo.trimmed();
    const double valore = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const QString raggruppato = platform::text::formatNumber(valore, decimali, true);
    if (raggruppato.size() <= larghezza) return raggruppato.rightJustified(larghezza, QLatin1Char(' '));
    const QString semplice = platform::text::formatNumber(valore, decimali, false);
    if (semplice.size() <= larghezza) return semplice.rightJustified(larghezza, QLatin1Char(' '));
    return QString(larghezza, QLatin1Char('*'));
  };
  std::mt19937 caso(4066);
  for (int i = 0; i < 20000; ++i) {
    QString testo = caso() % 4 == 0 ? QStringLiteral(" ") : QString();
    if (const unsigned segno = caso() % 5; segno < 2)
      testo += segno == 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int intere = int(caso() % 17);
    // One text in four is made only of nines, so that rounding can carry through the whole number:
    // 99.999 with two decimals becomes 100,00.
    const unsigned nove = caso() % 4;
    const auto cifra = [&](int k) {
      // The first digit gets an extra chance of being 0, for leading zeros; the decimals below
      // pass 1 to stay out of this rule.
      return QLatin1Char(char(nove == 0 ? '9' : '0' + (k == 0 && caso() % 3 == 0 ? 0 : caso() % 10)));
    };
    for (int k = 0; k < intere; ++k) testo += cifra(k);
    // With no whole digits at least one decimal is forced, even when dopo is 0. Otherwise a lone
    // sign could be drawn, which Formatta_Cella refuses with error 13 while the reference gives
    // zero.
    if (const int dopo = int(caso() % 13); dopo > 0 || intere == 0) {
      testo += caso() % 2 == 0 ? QLatin1Char('.') : QLatin1Char(',');
      for (int k = 0; k < std::max(dopo, 1); ++k) testo += cifra(1);
    }
    // 0 and negative decimals are left out: Formatta_Cella reads 0 as two and truncates on
    // negative ones, which the reference does not imitate.
    const int decimali = std::array{1, 2, 2, 3, 6}[caso() % 5];
    const int larghezza = 1 + int(caso() % 24);
    int d = decimali;
    ASSERT_EQ(Formatta_Cella(testo, Tipo::Numero, larghezza, d), attesa(testo, larghezza, decimali))
        << testo.toStdString() << " width " << larghezza << " decimals " << decimali;
  }
}

}  // namespace

namespace {

// A cell appended to a line is the one FormattaStringa gives, after what the line holds: texts with
// blanks on either side, longer and shorter than the cell, accented letters and a letter outside
// the basic plane, drawn from a fixed seed at every width; other kinds, with an unreadable value's
// message.
TEST_F(FormattaStringaTest, UnaCellaAggiuntaAllaRigaEQuellaDelFormato) {
  // The letter written as four bytes takes two UTF-16 units in a QString, so a width can end in
  // its middle, and both paths must cut it alike.
  const std::array<QString, 10> pezzi{QStringLiteral(" "),     QStringLiteral("  "),
                                      QStringLiteral("A"),     QStringLiteral("è"),
                                      QStringLiteral("ROSSI"), QString::fromUtf8("\xF0\x9D\x84\x9E"),
                                      QStringLiteral("\t"),    QStringLiteral("1054"),
                                      QStringLiteral(","),     QStringLiteral("-")};
  std::mt19937 caso(1466);
  for (int i = 0; i < 5000; ++i) {
    QString testo;
    for (int k = int(caso() % 6); k > 0; --k) testo += pezzi[caso() % pezzi.size()];
    const int tipo = caso() % 2 == 0 ? Tipo::Testo_Sinistra : Tipo::Testo_Destra;
    const int larghezza = int(caso() % 12) - 1;
    QString riga = QStringLiteral("|x|");
    output::Aggiungi_Cella(ambiente(), riga, testo, tipo, larghezza);
    ASSERT_EQ(riga, QStringLiteral("|x|") + output::FormattaStringa(ambiente(), testo, tipo, larghezza))
        << testo.toStdString() << " kind " << tipo << " width " << larghezza;
  }
  // A line given as its own cell: the cell is the text the line held.
  for (const int tipo : {Tipo::Testo_Sinistra, Tipo::Testo_Destra}) {
    // Line and text are the same object here: the cell must come from the text as it was before
    // the line grows.
    QString stessa = QStringLiteral(" AB ");
    output::Aggiungi_Cella(ambiente(), stessa, stessa, tipo, 6);
    EXPECT_EQ(stessa,
              QStringLiteral(" AB ") + output::FormattaStringa(ambiente(), QStringLiteral(" AB "), tipo, 6));
  }
  QString riga = QStringLiteral("|");
  output::Aggiungi_Cella(ambiente(), riga, QStringLiteral("1234.5"), Tipo::Numero, 10);
  output::Aggiungi_Cella(ambiente(), riga, QStringLiteral("20241231"), Tipo::Data_Da_AAAAMMGG, 10);
  EXPECT_EQ(riga, QStringLiteral("|  1.234,5031/12/2024"));
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(platform::mb::Ok, QStringLiteral("Sul valore<x>"));
  // An unreadable value shows its message and adds nothing, not even blanks, so what is appended
  // next would start where this cell should have been.
  output::Aggiungi_Cella(ambiente(), riga, QStringLiteral("x"), Tipo::Numero, 4);
  EXPECT_EQ(riga, QStringLiteral("|  1.234,5031/12/2024"));
  EXPECT_EQ(host().messages().size(), 1u);
}

// An amount appended to a line is the cell FormattaStringa gives, after what the line holds:
// plain numbers short and long, rounded up through every digit, negative, with a point or a comma,
// too wide for the cell, and texts that are no plain number, at every width.
TEST_F(FormattaStringaTest, UnImportoAggiuntoAllaRigaEQuelloDelFormato) {
  const std::array<QString, 9> pezzi{QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("5"),
                                     QStringLiteral("1234"), QStringLiteral("."), QStringLiteral(","),
                                     QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("99999999")};
  // How many drawn texts are unreadable is not known in advance, and such a text asks twice, once
  // for each path compared, so any message gets Ok.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  std::mt19937 caso(1467);
  for (int i = 0; i < 5000; ++i) {
    QString testo;
    for (int k = int(caso() % 6); k > 0; --k) testo += pezzi[caso() % pezzi.size()];
    const int larghezza = int(caso() % 14) - 1;
    QString riga = QStringLiteral("|x|");
    output::Aggiungi_Cella(ambiente(), riga, testo, Tipo::Numero, larghezza);
    ASSERT_EQ(riga, QStringLiteral("|x|") + output::FormattaStringa(ambiente(), testo, Tipo::Numero, larghezza))
        << testo.toStdString() << " width " << larghezza;
  }
  // A line given as its own amount.
  QString stessa = QStringLiteral("12.5");
  output::Aggiungi_Cella(ambiente(), stessa, stessa, Tipo::Numero, 8);
  EXPECT_EQ(stessa, QStringLiteral("12.5") + output::FormattaStringa(ambiente(), QStringLiteral("12.5"), Tipo::Numero, 8));
}

// In a printed cell a right-aligned number never loses digits: too wide, it fills the cell with
// "*"; a text keeps its end as before. A record for an outside body keeps the cell it always had.
TEST_F(FormattaStringaTest, UnNumeroStampatoNonPerdeCifre) {
  // stampata is the cell in print, record the one from Formatta_Cella and Formatta_Campo_Record;
  // in the rows below they differ only where a number is too wide.
  struct Cella {
    const char* testo;
    int larghezza;
    const char* stampata;
    const char* record;
  };
  // More texts count as numbers here than for Numero: "1.234,5" is refused there but fills with
  // stars here. "A1054", "18/36" and "1." are treated as text and keep their end. The sign takes a
  // place too, so "-12" in 2 gives stars.
  const Cella celle[] = {
      {"1054", 3, "***", "054"},        {" 1447 ", 3, "***", "447"}, {"-12", 2, "**", "12"},
      {"1.234,5", 5, "*****", "234,5"}, {"+7", 1, "*", "7"},         {"12,50", 5, "12,50", "12,50"},
      {"54", 3, " 54", " 54"},          {"1054", 4, "1054", "1054"}, {"A1054", 3, "054", "054"},
      {"18/36", 3, "/36", "/36"},       {"1.", 1, ".", "."},         {"1054", 0, "", ""},
  };
  for (const Cella& c : celle) {
    SCOPED_TRACE(c.testo);
    const QString testo = QString::fromUtf8(c.testo);
    EXPECT_EQ(output::FormattaStringa(ambiente(), testo, Tipo::Testo_Destra, c.larghezza),
              QString::fromUtf8(c.stampata));
    QString riga = QStringLiteral("|");
    output::Aggiungi_Cella(ambiente(), riga, testo, Tipo::Testo_Destra, c.larghezza);
    EXPECT_EQ(riga, QStringLiteral("|") + QString::fromUtf8(c.stampata));
    int decimali = 0;
    EXPECT_EQ(output::Formatta_Cella_Stampa(testo, Tipo::Testo_Destra, c.larghezza, decimali),
              QString::fromUtf8(c.stampata));
    EXPECT_EQ(Formatta_Cella(testo, Tipo::Testo_Destra, c.larghezza, decimali), QString::fromUtf8(c.record));
    EXPECT_EQ(output::Formatta_Campo_Record(ambiente(), testo, Tipo::Testo_Destra, c.larghezza),
              QString::fromUtf8(c.record));
  }
  // The other kinds are the same on both paths.
  EXPECT_EQ(output::Formatta_Campo_Record(ambiente(), QStringLiteral("1234.5"), Tipo::Numero, 6), "******");
  // An Intero that is too wide differs between the two: 1054 in 3 is 054 in a record and *** in
  // print. One that fits still gets its leading zeros in print, 54 giving 054.
  EXPECT_EQ(output::Formatta_Campo_Record(ambiente(), QStringLiteral("1054"), Tipo::Intero, 3), "054");
  EXPECT_EQ(output::FormattaStringa(ambiente(), QStringLiteral("1054"), Tipo::Intero, 3), "***");
  EXPECT_EQ(output::FormattaStringa(ambiente(), QStringLiteral("54"), Tipo::Intero, 3), "054");
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(platform::mb::Ok, QStringLiteral("Sul valore<x>"));
  // The record path also turns an unreadable value into a message and an empty text, not an
  // exception.
  EXPECT_EQ(output::Formatta_Campo_Record(ambiente(), QStringLiteral("x"), Tipo::Numero, 4), QString());
}

}  // namespace
