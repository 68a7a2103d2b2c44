/*
 * Checks the two key filters declared in shell/tasti.h through tables of keys and expected
 * results, in which 0 means that no key is left to handle. Controlla_Tasto needs only a key and a
 * kind, so its cases are parameters of a plain gtest suite. Controlla_Tasto_Data also needs an
 * environment, so its tests use a fixture with a scripted host that counts beeps and a clock that
 * starts at 15 January 2025.
 */
#include "shell/tasti.h"

#include "platform/common/qt_print.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {
namespace tasti_test {

// One expected value serves both results, the one returned and the one written back. {1, '.', ','}
// says that under kind 1 a dot comes out of both as a comma.
struct CasoTasto {
  int tipo;
  int tasto;
  int atteso;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CasoTasto;
// elsewhere a failing case would print as raw bytes.
void PrintTo(const CasoTasto& c, std::ostream* os) {
  *os << "kind " << c.tipo << ", key " << c.tasto;
}

class ControllaTasto : public ::testing::TestWithParam<CasoTasto> {};

TEST_P(ControllaTasto, KeepsOrRefusesTheKey) {
  const CasoTasto& c = GetParam();
  // The parameter is const and the filter writes to its argument, so it gets a copy.
  int tasto = c.tasto;
  EXPECT_EQ(shell::Controlla_Tasto(tasto, c.tipo), c.atteso);
  EXPECT_EQ(tasto, c.atteso) << "the key code is written back";
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ControllaTasto,
    ::testing::Values(
        // Control codes, for every kind.
        CasoTasto{0, 'a', 'a'}, CasoTasto{0, 'A', 'A'}, CasoTasto{0, 13, 0}, CasoTasto{0, 9, 9},
        CasoTasto{0, 8, 8}, CasoTasto{0, 10, 10}, CasoTasto{0, 12, 12}, CasoTasto{0, 7, 0},
        CasoTasto{0, 27, 0}, CasoTasto{0, 1, 0}, CasoTasto{0, 127, 0}, CasoTasto{0, 0xE8, 0xE8},
        CasoTasto{0, '|', '|'}, CasoTasto{9, 13, 0}, CasoTasto{7, 127, 0},
        // 1: numbers with "," as the decimal mark.
        CasoTasto{1, '.', ','}, CasoTasto{1, ',', ','}, CasoTasto{1, '+', '+'}, CasoTasto{1, '5', '5'},
        CasoTasto{1, '0', '0'}, CasoTasto{1, '9', '9'}, CasoTasto{1, 8, 8}, CasoTasto{1, '-', 0},
        CasoTasto{1, 9, 0}, CasoTasto{1, 10, 0}, CasoTasto{1, 'a', 0}, CasoTasto{1, ' ', 0},
        CasoTasto{1, '/', 0},
        // 2: as 1, and "-".
        CasoTasto{2, '-', '-'}, CasoTasto{2, '.', ','}, CasoTasto{2, '7', '7'}, CasoTasto{2, 8, 8},
        CasoTasto{2, 'x', 0}, CasoTasto{2, 9, 0},
        // 3: digits only.
        CasoTasto{3, '3', '3'}, CasoTasto{3, 8, 8}, CasoTasto{3, '+', 0}, CasoTasto{3, ',', 0},
        CasoTasto{3, '.', 0}, CasoTasto{3, '-', 0}, CasoTasto{3, 9, 0},
        // 8: dates and lists of numbers.
        CasoTasto{8, '/', '/'}, CasoTasto{8, '+', '+'}, CasoTasto{8, ',', ','}, CasoTasto{8, '4', '4'},
        CasoTasto{8, 8, 8}, CasoTasto{8, '.', 0}, CasoTasto{8, '-', 0}, CasoTasto{8, 'd', 0},
        // 9: everything but "|".
        CasoTasto{9, '|', 0}, CasoTasto{9, 'x', 'x'}, CasoTasto{9, '.', '.'}, CasoTasto{9, 9, 9},
        // Any other kind adds nothing.
        CasoTasto{7, 'x', 'x'}, CasoTasto{4, '|', '|'}, CasoTasto{-1, '.', '.'}));

class ControllaTastoData : public support::TestConAmbiente {};

// An expected key of 0 has two meanings that the beep count tells apart: 'd' is consumed with 0
// beeps, 'x' is refused with 1.
struct CasoData {
  int tasto;
  int atteso;
  const char* testo;
  int beep;
};

TEST_F(ControllaTastoData, FiltersTheKeysOfADateBox) {
  const CasoData casi[] = {
      // "d" fills today's date and is consumed.
      {'d', 0, "15/01/2025", 0},
      {'D', 0, "15/01/2025", 0},
      {'7', '7', "", 0},
      {'0', '0', "", 0},
      {'/', '/', "", 0},
      {8, 8, "", 0},
      {'x', 0, "", 1},
      {'-', 0, "", 1},
      {'.', 0, "", 1},
      {13, 0, "", 1},
      {9, 0, "", 1},
  };
  for (const CasoData& c : casi) {
    // One host serves the whole table and its count keeps growing, so each row is measured as a
    // difference.
    const int beepPrima = host().beeps();
    int tasto = c.tasto;
    QString testo;
    shell::Controlla_Tasto_Data(ambiente(), tasto, testo);
    EXPECT_EQ(tasto, c.atteso) << "key " << c.tasto;
    EXPECT_EQ(testo, QString::fromLatin1(c.testo)) << "key " << c.tasto;
    EXPECT_EQ(host().beeps() - beepPrima, c.beep) << "key " << c.tasto;
  }
}

TEST_F(ControllaTastoData, UsesTheSuitesClock) {
  ambiente().impostaOrologio([] { return QDateTime(QDate(2024, 2, 29), QTime(8, 0)); });
  int tasto = 'd';
  QString testo;
  shell::Controlla_Tasto_Data(ambiente(), tasto, testo);
  EXPECT_EQ(testo, QStringLiteral("29/02/2024"));
}

TEST_F(ControllaTastoData, LeavesTheTextAsItCameForOtherKeys) {
  int tasto = 'x';
  // Starting from a filled box tells text left alone from text cleared, which the table, starting
  // from empty text, can't show.
  QString testo = QStringLiteral("01/02/2003");
  shell::Controlla_Tasto_Data(ambiente(), tasto, testo);
  EXPECT_EQ(testo, QStringLiteral("01/02/2003"));
  EXPECT_EQ(tasto, 0);
}

}  // namespace tasti_test
}  // namespace
