/*
 * Checks the text rules for badges and for the lines of the assignment list, with neither a window
 * nor a database. A typed badge follows the reader model, while one made from an employee code has
 * five characters. The last test fixes the column widths that the window's tests rely on when they
 * cut lines by position.
 */
#include "attendance/schedules/archivio.h"
#include "attendance/schedules/badge.h"

#include <gtest/gtest.h>

namespace {

using namespace attendance::orari;

struct CasoBadge {
  const char* modello;
  const char* digitato;
  const char* atteso;
};

TEST(Badge, TheFieldKeepsTheBadgeByReaderModel) {
  // Models "0", "4" and an empty one pad to five and keep the last five: "1234567" gives "34567".
  // The others only trim and put in capitals. A blank badge stays empty and does not become
  // "00000".
  const CasoBadge casi[] = {
      {"0", "123", "00123"},      {"2", "123", "123"},         {"4", "123", "00123"},
      {"", "123", "00123"},       {"2", "12a", "12A"},         {"0", "12a", "0012A"},
      {"4", "12a", "0012A"},      {"4", "000123", "00123"},    {"0", "1234567", "34567"},
      {"3", "1234567", "1234567"}, {"1", "ab  ", "AB"},        {"0", "", ""},
      {"4", "  ", ""},
  };
  for (const CasoBadge& c : casi)
    EXPECT_EQ(Badge_Del_Campo(QString::fromLatin1(c.digitato), QString::fromLatin1(c.modello)),
              QString::fromLatin1(c.atteso))
        << "model " << c.modello << ", typed " << c.digitato;
}

TEST(Badge, TheBadgeMadeFromTheEmployeeCode) {
  EXPECT_EQ(Badge_Da_Codice(QStringLiteral("000123")), QStringLiteral("00123"));
  EXPECT_EQ(Badge_Da_Codice(QStringLiteral("ab1 ")), QStringLiteral("00AB1"));
  EXPECT_EQ(Badge_Da_Codice(QStringLiteral("9876543")), QStringLiteral("76543"));
}

TEST(Badge, TheNumericValueIsTheLeadingDigits) {
  EXPECT_EQ(Valore_Numerico(QStringLiteral("00012")), 12);
  EXPECT_EQ(Valore_Numerico(QStringLiteral("00000")), 0);
  EXPECT_EQ(Valore_Numerico(QStringLiteral("A12")), 0);
  EXPECT_EQ(Valore_Numerico(QStringLiteral("  7x")), 7);
  EXPECT_EQ(Valore_Numerico(QString()), 0);
  EXPECT_GT(Valore_Numerico(QStringLiteral("99999999999999999999999")), 32767);
}

TEST(RigaOrario, SixtyThreeCharactersUnderTheHeading) {
  const QString riga = Riga_Orario(12, QStringLiteral("Turno notturno"), QStringLiteral("01/09/2024"), QString(), 3);
  // 4 + 30 + 10 + 10 + 5 characters and four bars make 63.
  EXPECT_EQ(riga, QStringLiteral("  12|Turno notturno                |01/09/2024|          |    3"));
  EXPECT_EQ(riga.size(), 63);
  EXPECT_EQ(Intestazione_Orari.size(), 63);
  const QString lunga = Riga_Orario(9999, QString(40, QLatin1Char('x')), QStringLiteral("01/09/2024"),
                                    QStringLiteral("31/08/2025"), 32767);
  EXPECT_EQ(lunga.left(5), QStringLiteral("9999|"));
  EXPECT_EQ(lunga.size(), 63);
  EXPECT_EQ(lunga.mid(5, 30), QString(30, QLatin1Char('x')));
}

}  // namespace
