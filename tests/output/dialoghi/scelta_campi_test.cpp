#include "output/scelta_campi.h"
#include "output/periodo_scelta.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The text of a dialog's date box as it is left, and the value it gives.
TEST(PeriodoScelta, DataNormalizzataEValore) {
  struct Caso {
    const char* testo;
    const char* normalizzato;
    const char* valore;
  };
  const Caso casi[] = {
      {"  /  /    ", "00/00/0000", "00000000"},
      {"", "00/00/0000", "00000000"},
      {"00/00/0000", "00/00/0000", "00000000"},
      {"15/01/2025", "15/01/2025", "20250115"},
      {"5/3/24", "05/03/2024", "20240305"},
      {"1 /09/23  ", "01/09/2023", "20230901"},
      {"15/01/99", "15/01/1999", "19990115"},
      // Not a date: kept as it stands, and turned round without a calendar check.
      {"31/02/2024", "31/02/2024", "20240231"},
  };
  for (const Caso& c : casi) {
    const QString normalizzato = output::Normalizza_Data(QString::fromLatin1(c.testo));
    EXPECT_EQ(normalizzato, QString::fromLatin1(c.normalizzato)) << c.testo;
    EXPECT_EQ(output::Valore_Data(normalizzato), QString::fromLatin1(c.valore)) << c.testo;
  }
}

TEST(SceltaCampi, CodiciDiUnaLista) {
  EXPECT_EQ(output::Codice_Campo(7), QStringLiteral("07"));
  EXPECT_EQ(output::Codice_Campo(36), QStringLiteral("36"));
  EXPECT_EQ(output::Codici_Lista(QStringLiteral("050103")), (std::vector<int>{5, 1, 3}));
  // A pair that is not two digits gives -1; a last odd character is not a pair.
  EXPECT_EQ(output::Codici_Lista(QStringLiteral("01 4xx3")), (std::vector<int>{1, -1, -1}));
  EXPECT_TRUE(output::Codici_Lista(QString()).empty());
}

}  // namespace
