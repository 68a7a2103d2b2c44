/*
 * Checks a list of codes held as one string of two-digit pairs: taking a code out, moving it to
 * the tail, and writing the list for display. The removing and moving functions change the string
 * they are given, so each case builds its own QString, makes the call and compares that same
 * string. The display function takes the list and returns a new text.
 */
#include "shell/codici_campo.h"

#include "platform/common/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct CasoCodici {
  const char* lista;
  int codice;
  const char* atteso;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print the case
// instead of its raw bytes.
void PrintTo(const CasoCodici& c, std::ostream* os) {
  *os << '"' << c.lista << "\" without " << c.codice;
}

class EliminaCodice : public ::testing::TestWithParam<CasoCodici> {};

TEST_P(EliminaCodice, RemovesEveryPairOfTheCode) {
  QString lista = QString::fromLatin1(GetParam().lista);
  shell::Elimina_Codice_Campo(lista, GetParam().codice);
  EXPECT_EQ(lista, QString::fromLatin1(GetParam().atteso));
}

// "1202" splits into 12 and 02, so the 20 across the two pairs is no match.
INSTANTIATE_TEST_SUITE_P(Casi, EliminaCodice,
                         ::testing::Values(CasoCodici{"010203", 2, "0103"}, CasoCodici{"020202", 2, ""},
                                           CasoCodici{"", 5, ""}, CasoCodici{"0103", 2, "0103"},
                                           CasoCodici{"102030", 10, "2030"}, CasoCodici{"102030", 30, "1020"},
                                           // Pairs are taken from the start, never across.
                                           CasoCodici{"1202", 20, "1202"}, CasoCodici{"0099", 0, "99"},
                                           // Only pairs of digits count; the rest stays as it is.
                                           CasoCodici{"ab01", 0, "ab01"}, CasoCodici{"ab01", 1, "ab"},
                                           CasoCodici{" 101", 1, " 1"}, CasoCodici{"01ab", -1, "01ab"},
                                           // A trailing odd character is kept.
                                           CasoCodici{"01020", 2, "010"}, CasoCodici{"0", 0, "0"},
                                           CasoCodici{"01021", 1, "021"}));

struct CasoSposta {
  const char* lista;
  int codice;
  bool spuntato;
  const char* atteso;
};

TEST(SpostaCodice, LaCasellaSpuntataVaInCodaQuellaTolta) {
  // A ticked code goes to the end without appearing twice: 4 on "0403" gives "0304". Unticking a
  // code that is absent changes nothing.
  const CasoSposta casi[] = {{"", 3, true, "03"},       {"03", 4, true, "0304"},   {"0304", 3, false, "04"},
                             {"04", 3, true, "0403"},   {"0403", 4, true, "0304"}, {"0304", 7, false, "0304"},
                             {"0330", 30, true, "0330"}};
  for (const CasoSposta& c : casi) {
    QString lista = QString::fromLatin1(c.lista);
    shell::Sposta_Codice_Campo(lista, c.codice, c.spuntato);
    EXPECT_EQ(lista, QString::fromLatin1(c.atteso)) << c.lista << " " << c.codice;
  }
}

TEST(SelezioniCorrenti, IlCodiceEPoiLaLista) {
  // The code is padded to two digits and every pair is followed by a hyphen, the last one
  // included.
  EXPECT_EQ(shell::Testo_Selezioni_Correnti(4, QStringLiteral("0304")),
            QStringLiteral("04 - Selezioni Correnti:03-04-"));
  EXPECT_EQ(shell::Testo_Selezioni_Correnti(12, QString()), QStringLiteral("12 - Selezioni Correnti:"));
}

}  // namespace
