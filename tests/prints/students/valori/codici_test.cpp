#include "output/lunghezze.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/definizioni_alunni.h"

#include <gtest/gtest.h>

namespace {

using prints::students::Campo_Da_Codice_Documento;
using prints::students::Codici_Campo_Alunni;
using prints::students::Larghezza_Campo_Alunni;

TEST(CodiciAlunni, UnaListaDiCodiciADueCifre) {
  EXPECT_EQ(Codici_Campo_Alunni(QStringLiteral("051203")), (std::vector<int>{5, 12, 3}));
  EXPECT_EQ(Codici_Campo_Alunni(QString()), std::vector<int>{});
  EXPECT_EQ(Codici_Campo_Alunni(QStringLiteral("01xx4")), std::vector<int>{1});
}

TEST(CodiciAlunni, LeLarghezzeConLeDueEccezioni) {
  std::array<QString, 5> stringhe;
  for (int area = 0; area < 5; ++area)
    stringhe[std::size_t(area)] = prints::students::Lunghezze_Predefinite()[std::size_t(area)];
  output::Lunghezze_Aree lunghezze;
  output::Carica_Lunghezze_Aree(stringhe, lunghezze);
  const struct {
    int area, codice, larghezza;
  } casi[] = {
      {0, 0, 4},   {0, 2, 16},  {0, 30, 16}, {0, 3, 30}, {1, 6, 20}, {1, 30, 20}, {1, 24, 8},
      {1, 47, 10}, {2, 47, 20}, {3, 0, 9},   {4, 1, 99}, {4, 40, 0}, {2, 51, 0},  {5, 0, 0},
  };
  for (const auto& caso : casi)
    EXPECT_EQ(Larghezza_Campo_Alunni(lunghezze, caso.area, caso.codice), caso.larghezza)
        << caso.area << "/" << caso.codice;
}

TEST(CodiciAlunni, ICodiciDeiDocumenti) {
  const struct {
    int documento;
    bool trovato;
    int area, codice, membro;
  } casi[] = {
      {99, false, 0, 0, 0},  {100, true, 0, 0, 0},  {132, true, 0, 32, 0}, {150, true, 1, 0, 0},
      {173, true, 1, 23, 0}, {174, true, 1, 24, 1}, {198, true, 1, 48, 1}, {200, true, 2, 0, 0},
      {249, true, 2, 49, 0}, {250, false, 0, 0, 0}, {300, true, 3, 0, 0},  {349, true, 3, 49, 0},
      {350, true, 4, 0, 0},  {389, true, 4, 39, 0}, {390, false, 0, 0, 0},
  };
  for (const auto& caso : casi) {
    const auto campo = Campo_Da_Codice_Documento(caso.documento);
    ASSERT_EQ(campo.has_value(), caso.trovato) << caso.documento;
    if (!campo) continue;
    EXPECT_EQ(campo->area, caso.area) << caso.documento;
    EXPECT_EQ(campo->codice, caso.codice) << caso.documento;
    EXPECT_EQ(campo->membro, caso.membro) << caso.documento;
  }
}

}  // namespace

namespace {

// A stored year, credit or flag reads as the number QString::toDouble makes of it, digits or not.
TEST(CodiciAlunni, IlValoreDiUnTestoComeLoLeggeQt) {
  const char* const testi[] = {"2024", "0", "1", "007", "000000000", "999999999", "1234567890", "",  " 1",
                               "1 ",   "-1", "+1", "1.5", "1,5", "1e3", "abc", "20x4", "٣", "12345678901234567890"};
  for (const char* t : testi) {
    const QString testo = QString::fromUtf8(t);
    bool atteso = false;
    const double valore = testo.toDouble(&atteso);
    bool ok = !atteso;
    EXPECT_EQ(prints::students::Valore_Testo(testo, &ok), valore) << t;
    EXPECT_EQ(ok, atteso) << t;
  }
}

}  // namespace
