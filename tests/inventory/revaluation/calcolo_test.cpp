// The arithmetic of the revaluation: the new value by each method, the same-year rule, the minimum,
// the euro rounding, the assets that cannot be valued, and the historical value of an asset.

#include "inventory/revaluation/calcolo.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace inventory::revaluation;

// Tables 1 and 3 exist; 2 and 7 are missing, and some cases point to them for that reason. The
// first table has a different coefficient for each year, so the result shows which year was read;
// the second is 2 throughout, so the result shows which table was read.
Coeff_Riv tabelleProva() {
  Coeff_Riv t;
  Tabella_Riv uno{1, QStringLiteral("Tabella uno"), {}};
  // The index is the number of years itself: 3 years read valori[3] = 1.03. Position 0 keeps its
  // initial 0.
  for (int y = 1; y <= 30; ++y) uno.valori[std::size_t(y)] = 1 + y / 100.0;
  // A load in 1980 counts 31 years by 2010 and would reach this slot: 1000 would become 99000
  // instead of being left without a value.
  uno.valori[31] = 99;  // held only, never a coefficient
  t[1] = uno;
  Tabella_Riv tre{3, QStringLiteral("Tabella tre"), {}};
  for (int y = 1; y <= 30; ++y) tre.valori[std::size_t(y)] = 2;
  t[3] = tre;
  return t;
}

// One row of the table of cases: first the choices and the asset, then what is expected. When
// `valutato` is false the expected fields after it are not compared.
struct CasoRivalutazione {
  const char* nome;
  Metodo_Riv metodo;
  // Written dd/mm/yyyy, unlike the load date and the no-revaluation date, which are yyyymmdd.
  const char* partenza;  // Dat_Partenza
  const char* carico;    // load date, yyyymmdd
  const char* noRinnovo;
  // 0 stands for no table chosen, and then the asset's own table is used; with both at 0 the asset
  // cannot be valued.
  int tabellaScelta;
  int tabellaBene;
  bool decConv;
  bool minimo;
  const char* valMin;
  bool euro;
  double valore;
  double stima;
  // expected
  bool valutato;
  const char* tipo;
  double nuovo;
  int anni;
  double fattore;
  const char* nota;
};

class Rivaluta : public ::testing::TestWithParam<CasoRivalutazione> {};

TEST_P(Rivaluta, DaIlValoreAttesoPerOgniMetodo) {
  const CasoRivalutazione& c = GetParam();
  const Coeff_Riv tabelle = tabelleProva();
  Scelte_Rivalutazione s;
  s.metodo = c.metodo;
  // The same renewal year for each case. Years are counted with both ends: 2009 to 2010 is 2, and
  // 2001 to 2010 is 10.
  s.Dt_Rif_Rinnovo = QStringLiteral("20101231");
  s.Dt_Rif_No_Rinnovo = QString::fromLatin1(c.noRinnovo);
  s.Dec_conv_dal = c.decConv;
  // Counts just for the case that sets Dec_conv_dal: the start moves from 1999 to 2008, and the
  // years from 12 to 3.
  s.Dt_Rif_Default = QStringLiteral("01/01/2008");
  // A pointer to the local tables, which must outlive the call to Calcola_Rivalutazione.
  s.tabelle = &tabelle;
  s.tabellaScelta = c.tabellaScelta;
  // For method A the factor is rate times years: 20 x 3 = 60, so 1000 loses 60% and becomes 400.
  // At 10 years it is 200 and nothing is left.
  s.aliquota = 20;
  s.Val_Minimo = c.minimo;
  s.Val_Min = QString::fromLatin1(c.valMin);
  s.Arr_Euro = c.euro;
  Bene_Da_Rivalutare b;
  b.Val_partenza = c.valore;
  b.Dat_Partenza = QString::fromLatin1(c.partenza);
  b.Dt_Carico = QString::fromLatin1(c.carico);
  b.fi_inv_tbriv_id = c.tabellaBene;
  b.stima = c.stima;
  const Esito_Rivalutazione e = Calcola_Rivalutazione(s, b);
  ASSERT_EQ(e.valutato, c.valutato);
  // Without a valuation the other results have no meaning, so they are not looked at.
  if (!c.valutato) return;
  EXPECT_EQ(e.Tp_Riv, QString::fromLatin1(c.tipo));
  EXPECT_NEAR(e.valore, c.nuovo, 1e-9);
  EXPECT_EQ(e.anni, c.anni);
  EXPECT_NEAR(e.fattore, c.fattore, 1e-9);
  EXPECT_EQ(e.nota, QString::fromUtf8(c.nota));
}

// Cases worth keeping in pairs: the minimum of 50 replaces a result of 0 but leaves 600 alone, and
// a minimum of "0" has no effect. Method C in the renewal year keeps the value at 1000 with 0
// years, even though table 7 does not exist, while a missing table 2 over 3 years gives no
// valuation. The names must be unique and made of letters and digits, because they become test
// names.
INSTANTIATE_TEST_SUITE_P(
    Casi, Rivaluta,
    ::testing::Values(
        // Method A, same year: bought before the no-revaluation date, one year; else "N".
        CasoRivalutazione{"StessoAnnoPrimaDelNoRinnovo", Metodo_Riv::Ammortamento, "10/05/2010", "20100510",
                          "20100601", 0, 0, false, false, "0", false, 1000, 0, true, "A", 800, 1, 20, ""},
        CasoRivalutazione{"StessoAnnoDopoIlNoRinnovo", Metodo_Riv::Ammortamento, "10/05/2010", "20100510",
                          "20100501", 0, 0, false, false, "0", false, 1000, 0, true, "N", 1000, 0, 0, ""},
        // Method A counting from the default date: 2008 to 2010 is 3 years.
        CasoRivalutazione{"DataInizioConvenzionale", Metodo_Riv::Ammortamento, "15/03/1999", "19990315",
                          "20100601", 0, 0, true, false, "0", false, 1000, 0, true, "A", 400, 3, 60,
                          "Data Inizio Conv.01/01/2008."},
        CasoRivalutazione{"AmmortamentoSenzaDataConvenzionale", Metodo_Riv::Ammortamento, "15/03/2009",
                          "20090315", "20100601", 0, 0, false, false, "0", false, 1000, 0, true, "A", 600, 2,
                          40, ""},
        // Rate times years of 100 or more: nothing left, or the minimum.
        CasoRivalutazione{"AmmortamentoCompleto", Metodo_Riv::Ammortamento, "15/03/2001", "20010315",
                          "20100601", 0, 0, false, false, "0", false, 1000, 0, true, "A", 0, 10, 200, ""},
        CasoRivalutazione{"AmmortamentoCompletoConMinimo", Metodo_Riv::Ammortamento, "15/03/2001", "20010315",
                          "20100601", 0, 0, false, true, "50", false, 1000, 0, true, "A", 50, 10, 200, ""},
        CasoRivalutazione{"MinimoZeroNonSiApplica", Metodo_Riv::Ammortamento, "15/03/2001", "20010315",
                          "20100601", 0, 0, false, true, "0", false, 1000, 0, true, "A", 0, 10, 200, ""},
        CasoRivalutazione{"MinimoSottoIlValore", Metodo_Riv::Ammortamento, "15/03/2009", "20090315",
                          "20100601", 0, 0, false, true, "50", false, 1000, 0, true, "A", 600, 2, 40, ""},
        // A start after the renewal year: no sensible count of years.
        CasoRivalutazione{"AmmortamentoAnniNegativi", Metodo_Riv::Ammortamento, "15/03/2012", "20090315",
                          "20100601", 0, 0, false, false, "0", false, 1000, 0, false, "", 0, 0, 0, ""},
        // Method C by the table number, the chosen one before the asset's own.
        CasoRivalutazione{"CoefficientiTabellaDelBene", Metodo_Riv::Coefficienti, "15/03/2008", "20080315",
                          "20100601", 0, 1, false, false, "0", false, 1000, 0, true, "C", 1030, 3, 1.03, ""},
        CasoRivalutazione{"CoefficientiTabellaScelta", Metodo_Riv::Coefficienti, "15/03/2008", "20080315",
                          "20100601", 3, 1, false, false, "0", false, 1000, 0, true, "C", 2000, 3, 2, ""},
        CasoRivalutazione{"CoefficientiStessoAnno", Metodo_Riv::Coefficienti, "15/03/2010", "20100315",
                          "20100601", 0, 7, false, false, "0", false, 1000, 0, true, "C", 1000, 0, 0, ""},
        CasoRivalutazione{"CoefficientiTabellaMancante", Metodo_Riv::Coefficienti, "15/03/2008", "20080315",
                          "20100601", 0, 2, false, false, "0", false, 1000, 0, false, "", 0, 0, 0, ""},
        CasoRivalutazione{"CoefficientiSenzaTabella", Metodo_Riv::Coefficienti, "15/03/2008", "20080315",
                          "20100601", 0, 0, false, false, "0", false, 1000, 0, false, "", 0, 0, 0, ""},
        // 31 years: the values after the thirtieth are no coefficients.
        CasoRivalutazione{"CoefficientiOltreTrentaAnni", Metodo_Riv::Coefficienti, "15/03/1980", "19800315",
                          "20100601", 0, 1, false, false, "0", false, 1000, 0, false, "", 0, 0, 0, ""},
        CasoRivalutazione{"CoefficientiTrentaAnni", Metodo_Riv::Coefficienti, "15/03/1981", "19810315",
                          "20100601", 0, 1, false, false, "0", false, 1000, 0, true, "C", 1300, 30, 1.30, ""},
        // Method S: the estimate; no minimum; a negative estimate becomes 0.
        CasoRivalutazione{"Stima", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601", 0, 0, false, true,
                          "500", false, 1000, 120.5, true, "S", 120.5, 0, 0, ""},
        CasoRivalutazione{"StimaNegativa", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601", 0, 0,
                          false, false, "0", false, 1000, -5, true, "S", 0, 0, 0, ""},
        // Euro rounding.
        CasoRivalutazione{"ArrotondaSotto", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601", 0, 0,
                          false, false, "0", true, 1000, 10.49, true, "S", 10, 0, 0, ""},
        CasoRivalutazione{"ArrotondaSopra", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601", 0, 0,
                          false, false, "0", true, 1000, 10.5, true, "S", 11, 0, 0, ""},
        CasoRivalutazione{"ArrotondaSopraQuasiUno", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601",
                          0, 0, false, false, "0", true, 1000, 10.999, true, "S", 11, 0, 0, ""},
        CasoRivalutazione{"ArrotondaAZero", Metodo_Riv::Stima, "15/03/2008", "20080315", "20100601", 0, 0,
                          false, false, "0", true, 1000, 0.3, true, "S", 0, 0, 0, ""}),
    [](const ::testing::TestParamInfo<CasoRivalutazione>& caso) { return std::string(caso.param.nome); });

TEST(ArrotondaEuro, TaglieriaLaFrazioneADueDecimali) {
  // The fraction is cut to 0.49 and stays below one half. Rounded to two decimals first, it would
  // be 0.50 and give 11.
  EXPECT_EQ(Arrotonda_Euro(10.499), 10);
  EXPECT_EQ(Arrotonda_Euro(12), 12);
  // A negative amount comes back as it is, decimals included.
  EXPECT_EQ(Arrotonda_Euro(-3.7), -3.7);
}

// The inputs are the asset's own fields as variants, so that a case can pass a Null. An empty
// `valore` means that no historical value can be read, which is different from a value of 0.
struct CasoStorico {
  const char* nome;
  QVariant descrizione;
  QVariant importo;
  QVariant iva;
  QDate data;
  QVariant anno;
  std::optional<double> valore;
  const char* dataStorica;
  // 1 in the cases whose description begins with "Inv.Origine"; a description with just "Valore:"
  // gives 0 and the asset's own amount is used.
  int giaRiv;
};

class Storico : public ::testing::TestWithParam<CasoStorico> {};

TEST_P(Storico, LeggeValoreEDataStorici) {
  const CasoStorico& c = GetParam();
  const Dati_Storici d = Leggi_Dati_Storici(c.descrizione, c.importo, c.iva, QVariant(c.data), c.anno);
  // Stops here when one side has a value and the other has not, so the two dereferences below are
  // reached with both present.
  ASSERT_EQ(d.valore.has_value(), c.valore.has_value());
  if (c.valore) {
    EXPECT_NEAR(*d.valore, *c.valore, 1e-9);
  }
  EXPECT_EQ(d.data, QString::fromLatin1(c.dataStorica));
  EXPECT_EQ(d.Gia_Riv, c.giaRiv);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Storico,
    ::testing::Values(
        CasoStorico{"EuroConIva", QStringLiteral("Banco"), 1000, 20, QDate(2002, 3, 15),
                    QStringLiteral("2002"), 1200, "15/03/2002", 0},
        CasoStorico{"LireConIva", QStringLiteral("Banco"), 1000, 20, QDate(2001, 3, 15),
                    QStringLiteral("2001"), 0.61, "15/03/2001", 0},
        // A Null VAT rate counts as 0.
        CasoStorico{"IvaNulla", QStringLiteral("Banco"), 1000, QVariant(), QDate(2005, 3, 15),
                    QStringLiteral("2005"), 1000, "15/03/2005", 0},
        CasoStorico{"Descrizione",
                    QStringLiteral("Inv.Origine:01. Valore:1549,37. Data:15/03/1998-Armadio metallico"), 5,
                    20, QDate(2008, 1, 1), QStringLiteral("2008"), 0.80, "15/03/1998", 1},
        CasoStorico{"DescrizioneVirgolaFinale", QStringLiteral("Inv.Origine:01. Valore:1549,. Data:"), 5, 20,
                    QDate(2008, 1, 1), QStringLiteral("2008"), 1549, "01/01/2008", 1},
        CasoStorico{"DescrizioneDataCorta", QStringLiteral("Inv.Origine:01. Valore:2000,50. Data:15/03"), 5,
                    20, QDate(2008, 1, 1), QStringLiteral("2003"), 2000.5, "15/03/2003", 1},
        CasoStorico{"SoloValore", QStringLiteral("Valore:10. senza data"), 100, 0, QDate(2008, 1, 1),
                    QStringLiteral("2008"), 100, "01/01/2008", 0},
        // No value after "Valore": nothing to value.
        CasoStorico{"DescrizioneSenzaNumero", QStringLiteral("Inv.Origine:01. Valore:abc. Data:15/03/2004-X"),
                    5, 20, QDate(2008, 1, 1), QStringLiteral("2008"), std::nullopt, "15/03/2004", 1}),
    [](const ::testing::TestParamInfo<CasoStorico>& caso) { return std::string(caso.param.nome); });

TEST(ClassiAmmortamento, HannoLaLoroAliquota) {
  const QStringList& classi = Classi_Ammortamento();
  ASSERT_EQ(classi.size(), 17);
  // The text begins with the rate and is padded with blanks, so a comparison has to include them.
  EXPECT_EQ(classi.at(5), QStringLiteral("20% - Macchine per ufficio               "));
  EXPECT_EQ(classi.at(8).size(), 49);
  // The rate comes from the text of the class, not from its position: the class at index 3 gives 5
  // and the one at 12 gives 2.
  EXPECT_EQ(Aliquota_Classe(classi.at(3)), 5);
  EXPECT_EQ(Aliquota_Classe(classi.at(12)), 2);
  EXPECT_EQ(Data_Dritta(QStringLiteral("20100531")), QStringLiteral("31/05/2010"));
  // Blanks next to the slashes are accepted, and day and month are completed to two digits.
  EXPECT_EQ(Data_Normalizzata(QStringLiteral("1 /2 /2024")), QStringLiteral("01/02/2024"));
  // Well formed but not in the calendar: the result is empty, not a date moved into March.
  EXPECT_FALSE(Data_Normalizzata(QStringLiteral("31/02/2024")));
}

}  // namespace
