/*
 * Checks the column title given for an area and a field code, without database or window. Area 0
 * holds the student's own fields and area 1 those of the parents. The titles are compared exactly,
 * including blanks and abbreviations, and codes without a title must give a null string.
 */
#include "prints/students/titoli_alunni.h"

#include <gtest/gtest.h>

namespace {

using prints::students::Titolo_Campo_Alunni;

TEST(TitoliAlunni, AnagraficoEFamiliari) {
  // In area 1 the father has codes 0 to 23 and the mother 24 to 47, so the same field lies 24
  // apart: 1 is "Cognome Padre" and 25 "Cognome Madre". The mother's titles cannot be derived from
  // the father's by changing the word, as code 3 is "S Padre" but code 27 just "S". The double
  // blank in "Indirizzo  Alunno" is part of the expected text.
  const struct {
    int area, codice;
    const char* titolo;
  } casi[] = {
      {0, 0, "Prog"},
      {0, 1, "Codice"},
      {0, 2, "Matricola"},
      {0, 3, "Cognome Alunno"},
      {0, 4, "Nome Alunno"},
      {0, 5, "S"},
      {0, 6, "Cod.Fiscale Alunno"},
      {0, 7, "Cod.Com. Alunno"},
      {0, 8, "Comune Nascita Alunno"},
      {0, 9, "Pr"},
      {0, 10, "Data Nascita Alunno"},
      {0, 11, "Cittadinanza"},
      {0, 12, "Stato Civile"},
      {0, 13, "Scuola Frequentata"},
      {0, 14, "Cod.Com."},
      {0, 15, "Comune Residenza Alunno"},
      {0, 16, "C.A.P."},
      {0, 17, "Pr"},
      {0, 18, "Indirizzo  Alunno"},
      {0, 19, "Cod.Fra."},
      {0, 20, "Frazione Alunno"},
      {0, 21, "Telefono 1 Alunno"},
      {0, 22, "Telefono 2 Alunno"},
      {0, 23, "E-Mail Alunno"},
      {0, 28, "Descriz.ne Handicap"},
      {0, 29, "GrHa"},
      {0, 30, "Matr.SIDI"},
      {1, 0, "Id Padre"},
      {1, 1, "Cognome Padre"},
      {1, 2, "Nome Padre"},
      {1, 3, "S Padre"},
      {1, 4, "Cod.Fiscale Padre"},
      {1, 5, "Cod.Com. Padre"},
      {1, 6, "Com.Nascita Padre"},
      {1, 7, "Pr Padre"},
      {1, 8, "Data Nas.Padre"},
      {1, 9, "Cittadin.Padre"},
      {1, 10, "Cod.Com. Padre"},
      {1, 11, "Comune Res.Padre"},
      {1, 12, "C.A.P. Padre"},
      {1, 13, "Indirizzo Padre"},
      {1, 14, "Cod.Fra. Padre"},
      {1, 15, "Frazione Res. Padre"},
      {1, 16, "Telefono Padre"},
      {1, 17, "Titolo St. Padre"},
      {1, 18, "Profess.1 Padre"},
      {1, 19, "Profess.2 Padre"},
      {1, 20, "Ind.E-Mail Padre"},
      {1, 21, "Stato Padre"},
      {1, 22, "Grado Parentela Padre"},
      {1, 23, "Libero 1 Padre"},
      {1, 24, "Id Madre"},
      {1, 25, "Cognome Madre"},
      {1, 26, "Nome Madre"},
      {1, 27, "S"},
      {1, 28, "Cod.Fiscale Madre"},
      {1, 29, "Cod.Com."},
      {1, 30, "Com.Nascita Madre"},
      {1, 31, "Pr"},
      {1, 32, "Data Nas.Madre"},
      {1, 33, "Cittadin.Madre"},
      {1, 34, "Cod.Com."},
      {1, 35, "Comune Res.Madre"},
      {1, 36, "C.A.P."},
      {1, 37, "Indirizzo Madre"},
      {1, 38, "Cod.Fra."},
      {1, 39, "Frazione Res.Madre"},
      {1, 40, "Telefono Madre"},
      {1, 41, "Titolo St.Madre"},
      {1, 42, "Profess.1 Madre"},
      {1, 43, "Profess.2 Madre"},
      {1, 44, "Ind.E-Mail Madre"},
      {1, 45, "Stato Madre"},
      {1, 46, "Grado Parentela"},
      {1, 47, "Libero 1 Madre"},
  };
  for (const auto& caso : casi)
    EXPECT_EQ(Titolo_Campo_Alunni(caso.area, caso.codice), QString::fromUtf8(caso.titolo))
        << caso.area << "/" << caso.codice;
}

// isNull is stricter than isEmpty: a title returned as "" would fail, so a caller can tell "no
// title" from an empty one.
TEST(TitoliAlunni, ColonneSenzaTitoloProprio) {
  // L1 to L4 take the text of their boxes; codes 31 and 32 serve the documents only.
  for (const int codice : {24, 25, 26, 27, 31, 32})
    EXPECT_TRUE(Titolo_Campo_Alunni(0, codice).isNull()) << codice;
  // 48 is the first code past the mother's last, 47.
  EXPECT_TRUE(Titolo_Campo_Alunni(1, 48).isNull());
}

}  // namespace
