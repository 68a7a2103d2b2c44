#include "shell/date.h"

#include "platform/common/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct CasoData {
  const char* ingresso;
  const char* atteso;
};

class Rovescia : public ::testing::TestWithParam<CasoData> {};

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

TEST(RovesciaERaddrizza, GoBackAndForth) {
  for (const char* data : {"05/03/2021", "29/02/2024", "31/12/1999"}) {
    const QString testo = QString::fromLatin1(data);
    EXPECT_EQ(shell::RaddrizzaData(shell::RovesciaData(testo)), testo);
  }
}

TEST(RovesciaData, OrdersDatesAsText) {
  EXPECT_LT(shell::RovesciaData(QStringLiteral("31/12/2020")),
            shell::RovesciaData(QStringLiteral("01/01/2021")));
}

}  // namespace
