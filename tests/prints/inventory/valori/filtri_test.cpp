#include "prints/inventory/filtri.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::inventory;

TEST(FiltriInventario, LaLetteraDeiRecordLetti) {
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Tutti), QStringLiteral("E"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::In_Carico), QStringLiteral("E"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Scaricati), QStringLiteral("U"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Passati), QStringLiteral("E"));
}

TEST(FiltriInventario, LAnnoDelBeneConEntrambeLeRegole) {
  struct Caso {
    bool suData;
    Stato_Scelto stato;
    const char* carScar;
    const char* data;
    const char* anno;
    std::optional<QString> dataScarico;
    const char* atteso;
  };
  const Caso casi[] = {
      // The load year, or the year of the date when it is blank.
      {false, Stato_Scelto::Tutti, "E", "10/03/2015", "2014", std::nullopt, "2014"},
      {false, Stato_Scelto::Tutti, "E", "10/03/2015", "    ", std::nullopt, "2015"},
      {false, Stato_Scelto::Tutti, "E", "10/03/2015", "", std::nullopt, "2015"},
      {false, Stato_Scelto::Scaricati, "U", "10/03/2020", "2014", QStringLiteral("01/01/2019"), "2014"},
      // On the date: the record's own, or for an unload record of "Scaricati" the looked-up one.
      {true, Stato_Scelto::Tutti, "E", "10/03/2015", "2014", std::nullopt, "2015"},
      {true, Stato_Scelto::Scaricati, "U", "10/03/2020", "2014", QStringLiteral("01/01/2019"), "2019"},
      {true, Stato_Scelto::Scaricati, "U", "10/03/2020", "2014", std::nullopt, "2020"},
      {true, Stato_Scelto::In_Carico, "U", "10/03/2020", "2014", QStringLiteral("01/01/2019"), "2020"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(Anno_Bene(c.suData, c.stato, QString::fromLatin1(c.carScar), QString::fromLatin1(c.data),
                        QString::fromLatin1(c.anno), c.dataScarico),
              QString::fromLatin1(c.atteso))
        << c.suData << " " << static_cast<int>(c.stato) << " " << c.data << " " << c.anno;
  }
  for (const char* si : {"SI", "si", "Si"}) EXPECT_TRUE(Filtro_Anno_Su_Data_Attivo(QString::fromLatin1(si))) << si;
  for (const char* no : {"", "NO", "S", "SI "}) EXPECT_FALSE(Filtro_Anno_Su_Data_Attivo(QString::fromLatin1(no))) << no;
}

TEST(FiltriInventario, LaTabellaDegliStati) {
  struct Caso {
    Stato_Scelto stato;
    const char* carScar;
    const char* scSn;
    bool haScarico;
    bool escluso;
  };
  const Caso casi[] = {
      {Stato_Scelto::Tutti, "E", "N", false, false},     {Stato_Scelto::Tutti, "E", "S", true, false},
      {Stato_Scelto::Tutti, "U", "N", false, true},      {Stato_Scelto::In_Carico, "E", "N", false, false},
      {Stato_Scelto::In_Carico, "E", "S", false, true},  {Stato_Scelto::In_Carico, "U", "N", false, false},
      {Stato_Scelto::Scaricati, "U", "S", false, false}, {Stato_Scelto::Scaricati, "E", "S", false, true},
      {Stato_Scelto::Passati, "E", "S", false, false},   {Stato_Scelto::Passati, "E", "S", true, true},
      {Stato_Scelto::Passati, "E", "N", false, true},    {Stato_Scelto::Passati, "U", "S", false, true},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(Escluso_Per_Stato(c.stato, QString::fromLatin1(c.carScar), QString::fromLatin1(c.scSn), c.haScarico),
              c.escluso)
        << static_cast<int>(c.stato) << " " << c.carScar << c.scSn << " " << c.haScarico;
  }
}

}  // namespace
