/*
 * Checks two text helpers on one table of inputs: the year after a numeric text, and the text
 * without its trailing blanks.
 */
#include "shell/campi.h"

#include <gtest/gtest.h>

namespace {

TEST(CampiForm, AnnoSeguenteESenzaBlankFinali) {
  const struct {
    const char* testo;
    const char* seguente;
    const char* senzaBlank;
  } casi[] = {
      {"2024", "2025", "2024"}, {" 2024 ", "2025", " 2024"}, {"", "", ""},       {"abc", "", "abc"},
      {"20a4", "", "20a4"},     {"ROSSI   ", "", "ROSSI"},   {"  ", "", ""},     {"-1", "0", "-1"},
  };
  // Leading blanks stay: " 2024 " becomes " 2024", though its following year is still "2025".
  for (const auto& c : casi) {
    EXPECT_EQ(shell::Anno_Seguente(QString::fromLatin1(c.testo)), QString::fromLatin1(c.seguente)) << c.testo;
    EXPECT_EQ(shell::Senza_Blank_Finali(QString::fromLatin1(c.testo)), QString::fromLatin1(c.senzaBlank)) << c.testo;
  }
}

}  // namespace
