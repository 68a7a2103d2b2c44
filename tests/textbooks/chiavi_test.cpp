// The class key cut from a row of the class list, the subject id of the mapping dialog, the
// voucher number and the yes/no texts.

#include "textbooks/chiavi_libri.h"

#include <gtest/gtest.h>

namespace {

using textbooks::Chiave_Da_Voce_Classe;

// The id is the code after the "+", then the letters of the class, then its year digit: "1A + 123"
// gives 123, A and 1, so 123A1.
TEST(ChiaviLibri, LaClasseDellaVoceDiventaIdEDescrizione) {
  struct Caso {
    const char* voce;
    const char* id;
    const char* des;
  };
  // The second row parts the two results: of "2BC" the id keeps both letters (45BC2), the
  // description only the first (2^ B). The last row shows that the text after the dash may be
  // empty.
  const Caso casi[] = {{"1A + 123 - PRIMARIA", "123A1", "1^ A"},
                       {"2BC + 45 - X", "45BC2", "2^ B"},
                       {"3D + MM02 - SECONDARIA DI I GRADO AD INDIRIZZO MUSICALE", "MM02D3", "3^ D"},
                       {"1A + MM01 - ", "MM01A1", "1^ A"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.voce);
    const auto k = Chiave_Da_Voce_Classe(QString::fromUtf8(c.voce));
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->Classe_Id, QString::fromUtf8(c.id));
    EXPECT_EQ(k->Classe_Des, QString::fromUtf8(c.des));
  }
}

TEST(ChiaviLibri, UnaVoceSenzaClasseNonDaChiave) {
  // "1A - PRIMARIA" has a class but no "+", and "+ 12 - X" has a "+" but no class before it;
  // neither is enough.
  for (const char* voce : {"", "PRIMARIA", "- X", "1A - PRIMARIA", "+ 12 - X"}) {
    SCOPED_TRACE(voce);
    EXPECT_FALSE(Chiave_Da_Voce_Classe(QString::fromUtf8(voce)).has_value());
  }
}

TEST(ChiaviLibri, MateriaNumeroESiNo) {
  EXPECT_EQ(textbooks::Materia_Da_Voce(QStringLiteral("MMITA - ITALIANO")), QStringLiteral("MMITA"));
  EXPECT_EQ(textbooks::Materia_Da_Voce(QStringLiteral("MMREL - INGLESE")), QStringLiteral("MMREL"));
  EXPECT_EQ(textbooks::Numero_Cedola(QStringLiteral("13")), QStringLiteral("0013"));
  // Only the last four digits stay, so 10000 becomes 0000.
  EXPECT_EQ(textbooks::Numero_Cedola(QStringLiteral("12345")), QStringLiteral("2345"));
  EXPECT_EQ(textbooks::Numero_Cedola(QStringLiteral("10000")), QStringLiteral("0000"));
  EXPECT_EQ(textbooks::Leggi_Si_No(QStringLiteral("1")), QStringLiteral("Si"));
  EXPECT_EQ(textbooks::Leggi_Si_No(QStringLiteral("S")), QStringLiteral("Si"));
  EXPECT_EQ(textbooks::Leggi_Si_No(QStringLiteral("0")), QStringLiteral("No"));
  EXPECT_EQ(textbooks::Leggi_Si_No(QStringLiteral("N")), QStringLiteral("No"));
  // A null or unknown text gives no value, which is not the same as "No".
  EXPECT_FALSE(textbooks::Leggi_Si_No(QString()).has_value());
  EXPECT_FALSE(textbooks::Leggi_Si_No(QStringLiteral("X")).has_value());
}

}  // namespace
