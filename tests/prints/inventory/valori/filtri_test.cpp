/*
 * Tests the rules that decide which inventory items a print leaves out. Small functions settle the
 * record letter to read, an item's year, its state and the reference cost, and Bene_Escluso
 * applies the chosen criteria together, returning true for an item to skip. Lookups reach it as
 * callbacks in Bene_In_Esame, so the tests need no database. The test on worth,
 * Bene_Escluso_Per_Valore, is separate and also hands a date back to its caller.
 */
#include "prints/inventory/filtri.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::inventory;

// Only Scaricati reads the unload records, letter U. Passati reads the load records and is
// narrowed down by Escluso_Per_Stato.
TEST(FiltriInventario, LaLetteraDeiRecordLetti) {
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Tutti), QStringLiteral("E"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::In_Carico), QStringLiteral("E"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Scaricati), QStringLiteral("U"));
  EXPECT_EQ(Lettera_Stato(Stato_Scelto::Passati), QStringLiteral("E"));
}

// With suData false the year is the load year and the date is only a fallback; with suData true
// the load year is ignored. Dates are day/month/year text, so 10/03/2015 gives 2015.
TEST(FiltriInventario, LAnnoDelBeneConEntrambeLeRegole) {
  struct Caso {
    bool suData;
    Stato_Scelto stato;
    const char* carScar;
    const char* data;
    const char* anno;
    // This looked-up date counts only with suData true and a U record under Scaricati. If it is
    // missing, the record's own date serves, giving 2020; the In_Carico case has one and still
    // gives 2020.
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
  // The match ignores case but not spaces: "SI " with a trailing space leaves the filter off.
  for (const char* si : {"SI", "si", "Si"}) EXPECT_TRUE(Filtro_Anno_Su_Data_Attivo(QString::fromLatin1(si))) << si;
  for (const char* no : {"", "NO", "S", "SI "}) EXPECT_FALSE(Filtro_Anno_Su_Data_Attivo(QString::fromLatin1(no))) << no;
}

// Tutti goes by the letter E and admits the item even when it has an unload record. In_Carico goes
// by scSn being N, with either letter. Scaricati wants U. Passati wants E with S and no unload
// record, the one state here where haScarico changes the answer.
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

namespace {

using namespace prints::inventory;

// An item that passes when nothing is chosen. The cases below start from it and change single
// fields, so a different value here can alter their expected results.
Bene_In_Esame banco() {
  Bene_In_Esame b;
  b.fs_inv_sc = QStringLiteral("SC01");
  b.fs_inv_quale = QStringLiteral("01");
  // 15 is the upper bound of the range 10 to 15 and sits just below the range 16 to 20, so the
  // cases test the edge on both sides.
  b.fn_inv_num = 15;
  b.fs_inv_carscar = QStringLiteral("E");
  b.fs_inv_sc_sn = QStringLiteral("N");
  b.fd_inv_data = QStringLiteral("10/03/2015");
  // The load year differs from the year of the date, 2015, so each year case shows which of the
  // two was used.
  b.fs_inv_car_anno = QStringLiteral("2014");
  // Location ids are compared whole: choosing 1007 excludes this item, although Testo_Ubicazione
  // would print 007 for both.
  b.fi_inv_rep_id = 7;
  // The three lookups are functions that Bene_Escluso calls for values the item itself does not
  // hold, and a case can replace any of them.
  b.categoriaArticolo = [] { return std::optional<QString>(QStringLiteral("1")); };
  b.haScarico = [] { return false; };
  b.dataScarico = [] { return std::optional<QString>(); };
  return b;
}

TEST(FiltriInventario, OgniTestDelFiltro) {
  struct Caso {
    const char* nome;
    // Receives the default choices and a new banco(), and edits both in place before the filter
    // runs.
    std::function<void(Scelte_Beni&, Bene_In_Esame&)> prepara;
    bool escluso;
  };
  const Caso casi[] = {
      {"nessuna scelta", [](Scelte_Beni&, Bene_In_Esame&) {}, false},
      {"altra scuola", [](Scelte_Beni& s, Bene_In_Esame&) { s.scuola = QStringLiteral("SC02"); }, true},
      {"stessa scuola", [](Scelte_Beni& s, Bene_In_Esame&) { s.scuola = QStringLiteral("SC01"); }, false},
      {"altro inventario", [](Scelte_Beni& s, Bene_In_Esame&) { s.inventario = QStringLiteral("02"); }, true},
      {"categoria uguale", [](Scelte_Beni& s, Bene_In_Esame&) { s.categoria = QStringLiteral("1"); }, false},
      // Category 1 is not category 10.
      {"categoria 10", [](Scelte_Beni& s, Bene_In_Esame&) { s.categoria = QStringLiteral("10"); }, true},
      {"articolo mancante",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         // Once a category is chosen, an item whose article is missing is excluded, because there
         // is nothing to compare.
         s.categoria = QStringLiteral("1");
         b.categoriaArticolo = [] { return std::optional<QString>(); };
       },
       true},
      {"nel campo di numeri",
       [](Scelte_Beni& s, Bene_In_Esame&) {
         // Both bounds are included, so 15 passes. No inventory is chosen here, yet the filter
         // applies the range, whereas Componi_Query_Beni needs an inventory for it.
         s.daN = 10;
         s.adN = 15;
       },
       false},
      {"fuori dal campo",
       [](Scelte_Beni& s, Bene_In_Esame&) {
         s.daN = 16;
         s.adN = 20;
       },
       true},
      {"anno di carico", [](Scelte_Beni& s, Bene_In_Esame&) { s.anno = QStringLiteral("2014"); }, false},
      {"anno della data", [](Scelte_Beni& s, Bene_In_Esame&) { s.anno = QStringLiteral("2015"); }, true},
      {"anno sulla data",
       [](Scelte_Beni& s, Bene_In_Esame&) {
         // The flag moves the comparison from the load year 2014 to the date's 2015, so the choice
         // that excluded the item in the previous case now admits it.
         s.anno = QStringLiteral("2015");
         s.filtroAnnoSuData = true;
       },
       false},
      {"anno di carico vuoto",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         // Even without the flag, a Null load year falls back to the date 10/03/2015, so 2015
         // matches.
         s.anno = QStringLiteral("2015");
         b.fs_inv_car_anno = QVariant();
       },
       false},
      {"scaricati, anno dello scarico",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         // Three years compete here: the load year 2014, the record's own date in 2020 and the
         // looked-up date in 2019. Under Scaricati with the flag on, the looked-up one wins.
         s.stato = Stato_Scelto::Scaricati;
         s.anno = QStringLiteral("2019");
         s.filtroAnnoSuData = true;
         b.fs_inv_carscar = QStringLiteral("U");
         b.fd_inv_data = QStringLiteral("10/03/2020");
         b.dataScarico = [] { return std::optional<QString>(QStringLiteral("01/02/2019")); };
       },
       false},
      {"passato senza scarico",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         // banco() answers false for haScarico, so this S item still counts as passed.
         s.stato = Stato_Scelto::Passati;
         b.fs_inv_sc_sn = QStringLiteral("S");
       },
       false},
      {"passato ma scaricato",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         s.stato = Stato_Scelto::Passati;
         b.fs_inv_sc_sn = QStringLiteral("S");
         // This lookup is the only difference from the previous case, and it is enough to exclude
         // the item.
         b.haScarico = [] { return true; };
       },
       true},
      {"stessa ubicazione", [](Scelte_Beni& s, Bene_In_Esame&) { s.ubicazione = 7; }, false},
      {"altra ubicazione", [](Scelte_Beni& s, Bene_In_Esame&) { s.ubicazione = 1007; }, true},
      {"senza ubicazione",
       [](Scelte_Beni& s, Bene_In_Esame& b) {
         // A Null location does not match a chosen one, so the item is excluded.
         s.ubicazione = 7;
         b.fi_inv_rep_id = QVariant();
       },
       true},
  };
  for (const Caso& c : casi) {
    // New objects for each case: prepara edits them in place, and a shared pair would carry
    // choices over to the next case.
    Scelte_Beni scelte;
    Bene_In_Esame bene = banco();
    c.prepara(scelte, bene);
    EXPECT_EQ(Bene_Escluso(scelte, bene), c.escluso) << c.nome;
  }
}

}  // namespace

namespace {

using namespace prints::inventory;

// The amount is turned into euro with VAT and then compared with 100. Loaded in 2001 with VAT 20,
// 154901.6 / 1936.27 = 80 and 80 * 1.2 = 96, which passes; in 2002 the same digits are already
// euro and give 185881.92.
TEST(FiltriInventario, SelezionePerValoreConLaDataDiCarico) {
  const auto nessuna = [] { return std::optional<QString>(); };
  const auto fine2001 = [] { return std::optional<QString>(QStringLiteral("31/12/2001")); };
  struct Caso {
    const char* nome;
    Stato_Scelto stato;
    double importo;
    const char* data;
    // Null adds no VAT, so 99 passes, while 22 raises it to 120.78 and excludes it.
    QVariant iva;
    // Looks up the load date of an unloaded item. When it finds none the item is excluded, even
    // though its amount of 1 is below 100, and the caller's date stays as it was.
    std::function<std::optional<QString>()> carico;
    bool escluso;
    const char* dataDopo;
  };
  // "<" 100 euro.
  const Caso casi[] = {
      {"150 euro", Stato_Scelto::Tutti, 150, "01/01/2010", QVariant(0), nessuna, true, "01/01/2010"},
      {"80 euro in lire con IVA 20", Stato_Scelto::Tutti, 154901.6, "31/12/2001", QVariant(20), nessuna, false,
       "31/12/2001"},
      {"la stessa cifra nel 2002", Stato_Scelto::Tutti, 154901.6, "02/01/2002", QVariant(20), nessuna, true,
       "02/01/2002"},
      {"IVA Null", Stato_Scelto::Tutti, 99, "01/01/2010", QVariant(), nessuna, false, "01/01/2010"},
      {"IVA 22 oltre", Stato_Scelto::Tutti, 99, "01/01/2010", QVariant(22), nessuna, true, "01/01/2010"},
      // An unloaded item: its load date decides the lire and comes back to the caller.
      {"scaricato, caricato in lire", Stato_Scelto::Scaricati, 154901.6, "15/06/2020", QVariant(20), fine2001, false,
       "31/12/2001"},
      {"scaricato senza carico", Stato_Scelto::Scaricati, 1, "15/06/2020", QVariant(0), nessuna, true, "15/06/2020"},
  };
  for (const Caso& c : casi) {
    // The call can overwrite this string with the load date, so it has to be a variable and each
    // case needs its own.
    QString data = QString::fromLatin1(c.data);
    EXPECT_EQ(Bene_Escluso_Per_Valore(c.stato, QStringLiteral("<"), 100, c.importo, data, c.iva, c.carico), c.escluso)
        << c.nome;
    EXPECT_EQ(data, QString::fromLatin1(c.dataDopo)) << c.nome;
  }
}

// Numbers are read in the Italian form: dots group the thousands, the comma starts the decimals
// and outer spaces are dropped, so "1.234,56" is 1234.56. Text that is not entirely a number,
// empty text included, gives no value instead of 0.
TEST(FiltriInventario, IlCostoDiRiferimento) {
  EXPECT_EQ(Costo_Di_Riferimento(QStringLiteral("1.234,56")), std::optional<double>(1234.56));
  EXPECT_EQ(Costo_Di_Riferimento(QStringLiteral(" 100 ")), std::optional<double>(100));
  for (const char* no : {"", "abc", "1,2,3", "12a"}) EXPECT_FALSE(Costo_Di_Riferimento(QString::fromLatin1(no))) << no;
}

}  // namespace
