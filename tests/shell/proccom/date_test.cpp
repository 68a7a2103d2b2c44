/*
 * Checks the conversion of day/month/year text to year-first text and back, and the reading of
 * stored dates from a QVariant. The two text conversions pick characters by position and do not
 * check the calendar, so blank masks and zero dates pass through them. Reading a stored value does
 * interpret it, and throws platform::Errore when the text is no date.
 */
#include "shell/date.h"

#include "platform/common/qt_print.h"

#include "platform/errors/errore.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>

namespace {
namespace date_test {

struct CasoData {
  const char* ingresso;
  const char* atteso;
};

class Rovescia : public ::testing::TestWithParam<CasoData> {};

// A two-digit year simply gives a shorter result: "05/03/21" becomes "210305".
TEST_P(Rovescia, TakesTheCharactersByPosition) {
  EXPECT_EQ(shell::RovesciaData(QString::fromUtf8(GetParam().ingresso)),
            QString::fromUtf8(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi, Rovescia,
                         ::testing::Values(CasoData{"05/03/2021", "20210305"}, CasoData{"", ""},
                                           CasoData{"05/03/21", "210305"}, CasoData{"  /  /    ", "        "},
                                           CasoData{"00/00/0000", "00000000"},
                                           // A shorter text gives the pieces that exist.
                                           CasoData{"05/03", "0305"}, CasoData{"05", "05"}));

class Raddrizza : public ::testing::TestWithParam<CasoData> {};

TEST_P(Raddrizza, TakesTheCharactersByPosition) {
  EXPECT_EQ(shell::RaddrizzaData(QString::fromUtf8(GetParam().ingresso)),
            QString::fromUtf8(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Casi, Raddrizza,
                         ::testing::Values(CasoData{"20210305", "05/03/2021"}, CasoData{"", ""},
                                           CasoData{"00000000", "00/00/0000"},
                                           CasoData{"        ", "  /  /    "}));

// The round trip needs full ten-character dates, because the way back expects four year digits at
// the front.
TEST(RovesciaERaddrizza, GoBackAndForth) {
  for (const char* data : {"05/03/2021", "29/02/2024", "31/12/1999"}) {
    const QString testo = QString::fromLatin1(data);
    EXPECT_EQ(shell::RaddrizzaData(shell::RovesciaData(testo)), testo);
  }
}

// With the year first, plain text order is date order: "20201231" comes before "20210101", while
// the day-first texts would compare the other way.
TEST(RovesciaData, OrdersDatesAsText) {
  EXPECT_LT(shell::RovesciaData(QStringLiteral("31/12/2020")),
            shell::RovesciaData(QStringLiteral("01/01/2021")));
}

// Against the pieces joined one by one: the same text, Null staying Null and "" staying "".
TEST(RovesciaData, GivesThePiecesJoinedOneByOne) {
  for (const QString& data : {QString(), QStringLiteral(""), QStringLiteral("0"), QStringLiteral("05/03/2"),
                              QStringLiteral("05/03/2021 10:00"), QStringLiteral("è5/03/20à1"),
                              QStringLiteral("05/03/")}) {
    // The year starts at offset 6, the month at 3 and the day at 0. Anything past offset 9 is
    // dropped, so "05/03/2021 10:00" gives "20210305".
    const QString atteso = data.mid(6, 4) + data.mid(3, 2) + data.mid(0, 2);
    const QString rovesciata = shell::RovesciaData(data);
    EXPECT_EQ(rovesciata, atteso) << qPrintable(data);
    // QString treats a Null and an empty text as equal, so the comparison above cannot tell them
    // apart and needs this second check.
    EXPECT_EQ(rovesciata.isNull(), atteso.isNull()) << qPrintable(data);
  }
}

TEST(DataDaValore, EveryKindOfStoredDateAsItsDayMonthYear) {
  // The time of day is dropped, and text is accepted both year-first and already in day/month/year
  // form.
  const std::pair<QVariant, const char*> casi[] = {
      {QDate(2024, 3, 5), "05/03/2024"},
      {QDateTime(QDate(1999, 12, 31), QTime(23, 59)), "31/12/1999"},
      {QStringLiteral("2021-07-09 00:00:00"), "09/07/2021"},
      {QStringLiteral("09/07/2021"), "09/07/2021"},
      // Years of fewer than four digits are written as Qt writes them.
      {QDate(999, 1, 2), "02/01/0999"},
      {QDate(1000, 1, 2), "02/01/1000"},
      {QDate(9999, 12, 31), "31/12/9999"}};
  for (const auto& [valore, atteso] : casi)
    EXPECT_EQ(shell::Data_Da_Valore(valore), QString::fromLatin1(atteso)) << valore.toString().toStdString();
  EXPECT_THROW(shell::Data_Da_Valore(QStringLiteral("non una data")), platform::Errore);
}

}  // namespace date_test
}  // namespace
