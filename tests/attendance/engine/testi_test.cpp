#include "attendance/engine/testi.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

using namespace attendance::engine;

TEST(TestiMotore, ValLeggeIlNumeroInTestaAlTesto) {
  const struct {
    const char* testo;
    double valore;
  } casi[] = {{"", 0},        {"  12", 12},     {"\t7.5x", 7.5}, {"-3", -3},      {"+4", 4},
              {"08.30", 8.3}, {"1.2.3", 1.2},   {".5", 0.5},     {"5.", 5},       {".", 0},
              {"-", 0},       {"abc", 0},       {"00", 0},       {" - 2", 0},     {"12:45", 12}};
  for (const auto& c : casi) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.testo)), c.valore) << c.testo;
  // A digit of another script makes the whole text no number, as before.
  EXPECT_EQ(Val(QStringLiteral("1\u0663")), 0.0);
}

TEST(TestiMotore, OrologioEMinuti) {
  EXPECT_EQ(Testo_Orologio(QTime(7, 5, 9)), u"07.05.09");
  EXPECT_EQ(Testo_Orologio(QTime(23, 59, 0)), u"23.59.00");
  EXPECT_EQ(Testo_Orologio(QTime()), u"");
  EXPECT_EQ(Minuti_Orologio(QStringLiteral("07.05.09")), 425);
  EXPECT_EQ(Minuti_Orologio(QString()), 0);
}

TEST(TestiMotore, DataOttoCifre) {
  EXPECT_EQ(Data_Otto_Cifre(QDateTime(QDate(2024, 9, 1), QTime(0, 0))), u"20240901");
  EXPECT_EQ(Data_Otto_Cifre(QDate(5, 12, 31)), u"00051231");
  EXPECT_EQ(Data_Otto_Cifre(QStringLiteral("2025-08-31 00:00:00")), u"20250831");
  EXPECT_EQ(Data_Otto_Cifre(QVariant()), u"");
  EXPECT_EQ(Data_Otto_Cifre(QStringLiteral("non una data")), u"");
}

// The day texts "dd/mm/yyyy" the engine passes between its steps, made and read as the general
// date formatter and parser make and read them.
TEST(TestiMotore, DataVideoComeIlFormatoreGenerale) {
  for (const QDate& d : {QDate(2024, 9, 1), QDate(2025, 2, 28), QDate(2024, 2, 29), QDate(1900, 12, 31),
                         QDate(5, 1, 9), QDate(9999, 12, 31)}) {
    const QString atteso = d.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(Data_Video(d), atteso);
    EXPECT_EQ(Data_Da_Video(atteso), QDate::fromString(atteso, QStringLiteral("dd/MM/yyyy"))) << atteso.toStdString();
  }
  EXPECT_EQ(Data_Video(QDate()), QString());
  for (const char* testo : {"00/10/2024", "31/09/2024", "29/02/2023", "-1/10/2024", "1/10/2024", "01/10/24",
                            "01-10-2024", "01/10/2024 ", "", "aa/bb/cccc"}) {
    EXPECT_FALSE(Data_Da_Video(QString::fromLatin1(testo)).isValid()) << testo;
    EXPECT_FALSE(QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy")).isValid()) << testo;
  }
}

// Clock parts and short decimals, and texts past the short way: each as the reading of the decimal
// text gives it, to the last bit.
TEST(TestiMotore, ValDeiNumeriBreviComeLaLetturaDecimale) {
  for (const char* testo : {"07", "08.30", "14.10", "23.59.59", "0.1", "0.3", "2.675", "9007199254.740993",
                            "123456789012345", "1234567890123456", "12345678.9012345", "99999999999999.9",
                            "1.00000000000001", "00000000000000000001", "7.5e3", "1.5 ore"}) {
    const QString t = QString::fromLatin1(testo);
    // The number at the head of the text: digits with at most one point.
    std::string numero;
    bool punto = false;
    for (const char c : std::string(testo)) {
      if (c >= '0' && c <= '9') numero += c;
      else if (c == '.' && !punto) { punto = true; numero += c; }
      else break;
    }
    double atteso = 0;
    std::from_chars(numero.data(), numero.data() + numero.size(), atteso);
    EXPECT_EQ(Val(t), atteso) << testo;
    EXPECT_EQ(Val(QLatin1Char('-') + t), -atteso) << testo;
  }
}

// The minutes of a clock text, its hours and minutes each read as Val reads them; two characters
// are a number only when both are digits.
TEST(TestiMotore, IMinutiDiOgniFormaDiOrologio) {
  const struct {
    const char* testo;
    double valore;
  } coppie[] = {{"07", 7},      {"59", 59},          {"0a", 0},         {"a0", 0},        {"9 ", 9},
                {" 9", 9},      {"-9", -9},          {".9", 0.9},       {"7", 7},         {"x", 0},
                {"08.30", 8.3}, {"08.30.00", 8.3},   {"08.305", 8.305}, {"08.30:1", 8.3}, {"08.3x", 8.3},
                {"12.3", 12.3}, {"23.59.59", 23.59}, {"08,30", 8},      {"08.3", 8.3}};
  for (const auto& c : coppie) EXPECT_EQ(Val(QString::fromLatin1(c.testo)), c.valore) << c.testo;
  // A digit of another script right after the minutes makes no number, as with any other text.
  EXPECT_EQ(Val(QStringLiteral("08.30\u0663")), 0.0);
  const struct {
    const char* testo;
    int minuti;
  } casi[] = {{"00.00.00", 0}, {"23.59.59", 1439}, {"08.30", 510}, {"8.30", 480}, {"08:3x", 483},
              {"0x.1y", 1},    {" 8.05", 485},     {"12", 720},    {"ab.cd", 0},  {"-1.05", -55}};
  for (const auto& c : casi) EXPECT_EQ(Minuti_Orologio(QString::fromLatin1(c.testo)), c.minuti) << c.testo;
}

}  // namespace
