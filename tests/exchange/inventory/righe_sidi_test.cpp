// The field rules of the SIDI inventory files.

#include "exchange/inventory/parametri_sidi.h"
#include "exchange/inventory/righe_sidi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace exchange::inventory;

// The rules tested in these cases are plain functions on texts, numbers and dates, so no window or
// database is needed. Here one character becomes one blank, and the length of the field does not
// change: "Rossi & Figli" comes back with three blanks in the middle, and nothing is trimmed or
// joined. The curly quote is replaced while the straight one stays.
TEST(RigheSidi, CaratteriSpecialiDiventanoSpazi) {
  EXPECT_EQ(Campo_Con_Car_Speciali(QStringLiteral("Sedia*ufficio")), QStringLiteral("Sedia ufficio"));
  EXPECT_EQ(Campo_Con_Car_Speciali(QStringLiteral("Rossi & Figli")), QStringLiteral("Rossi   Figli"));
  EXPECT_EQ(Campo_Con_Car_Speciali(QStringLiteral("Banco (2)")), QStringLiteral("Banco  2 "));
  EXPECT_EQ(Campo_Con_Car_Speciali(QStringLiteral("\u20AC_'!\u201D\u00A3$&()?^][*|")), QString(16, QLatin1Char(' ')));
  // Untouched: the straight quote, "%", ";", "#", accented letters.
  EXPECT_EQ(Campo_Con_Car_Speciali(QStringLiteral("\"%;#\u00E8\u00E0")), QStringLiteral("\"%;#\u00E8\u00E0"));
}

TEST(RigheSidi, ImportiAllItaliana) {
  // At most two decimals after a comma, no thousands separator and no closing zeros: 1234.5 gives
  // "1234,5" and 0.004 gives "0". The case 1.005 matters most: its binary value lies slightly
  // below 1.005, so rounding the raw double would give 1,00 instead of 1,01.
  const struct {
    double valore;
    const char* testo;
  } casi[] = {{122, "122"}, {119.988, "119,99"}, {1234.5, "1234,5"}, {0, "0"}, {1.005, "1,01"},
              {99.99 * 1.2, "119,99"}, {1500, "1500"}, {1936270, "1936270"}, {0.004, "0"}};
  for (const auto& c : casi) EXPECT_EQ(Importo_Sidi(c.valore), QString::fromLatin1(c.testo)) << c.valore;
}

TEST(RigheSidi, NumeriScrittiAllItaliana) {
  // The dot groups thousands and the comma starts the decimals. The comparison is exact, so the
  // result must be the very double that the literal gives.
  EXPECT_EQ(Numero_Italiano(QStringLiteral("1.500,00")), 1500.0);
  EXPECT_EQ(Numero_Italiano(QStringLiteral("122")), 122.0);
  EXPECT_EQ(Numero_Italiano(QStringLiteral("119,99")), 119.99);
  // Empty or unreadable text gives no value instead of zero, so a caller can tell a missing amount
  // from a real 0. A second comma makes the text unreadable as well.
  EXPECT_FALSE(Numero_Italiano(QString()).has_value());
  EXPECT_FALSE(Numero_Italiano(QStringLiteral("abc")).has_value());
  EXPECT_FALSE(Numero_Italiano(QStringLiteral("1,2,3")).has_value());
}

TEST(RigheSidi, Ricodifiche) {
  const char* tipi[][2] = {{"1", "5"}, {"2", "1"}, {"3", "6"}, {"4", "6"}, {"7", "7"}, {"", ""}};
  for (const auto& t : tipi) EXPECT_EQ(Tipo_Ubicazione_Sidi(QString::fromLatin1(t[0])), QString::fromLatin1(t[1]));
  // Codes outside the four listed first fall back to "1", the empty one included. The conditions
  // below differ: there an unknown code gives an empty text.
  const char* causali[][2] = {{"40", "2"}, {"41", "3"}, {"50", "4"}, {"51", "5"}, {"10", "1"}, {"", "1"}, {"52", "1"}};
  for (const auto& c : causali) EXPECT_EQ(Causale_Sidi(QString::fromLatin1(c[0])), QString::fromLatin1(c[1]));
  const char* condizioni[][2] = {{"N", "1"}, {"U", "2"}, {"I", "3"}, {"", ""}, {"B", ""}};
  for (const auto& c : condizioni)
    EXPECT_EQ(Condizione_Sidi(QString::fromLatin1(c[0])), QString::fromLatin1(c[1]));
  // Category: kind, field 3, field 4.
  const char* categorie[][4] = {{"1", "1", "1", "1"},  {"A", "1", "1", "1"},  {"2", "1", "1", "6"},
                                {"B", "1", "1", "6"},  {"3", "1", "2", "9"},  {"C", "1", "2", "9"},
                                {"4", "1", "1", "6"},  {"D", "1", "1", "6"},  {"5", "4", "1", "16"},
                                {"E", "4", "1", "16"}, {"10", "1", "1", "1"}, {"", "1", "1", "1"}};
  // A digit and its letter are the same category, 1 with A up to 5 with E: "5" and "E" both give
  // 4, 1, 16. An empty category is treated like "1".
  for (const auto& c : categorie) {
    const QString k = QString::fromLatin1(c[0]);
    EXPECT_EQ(QString::number(Tipo_Bene(k)), QString::fromLatin1(c[1])) << c[0];
    EXPECT_EQ(Codice_Categoria_Tipo(k), QString::fromLatin1(c[2])) << c[0];
    EXPECT_EQ(Codice_Categoria_Voce(k), QString::fromLatin1(c[3])) << c[0];
  }
}

TEST(RigheSidi, NotaDOrigine) {
  // The amount contains a dot of its own, so reading it must not stop at the first one: the result
  // is "1.500,00" and not "1".
  const QString nota = QStringLiteral("Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia");
  EXPECT_TRUE(Ha_Nota_Origine(nota));
  EXPECT_EQ(Valore_Nota_Origine(nota).value_or(QString()), QStringLiteral("1.500,00"));
  EXPECT_EQ(Data_Nota_Origine(nota).value_or(QString()), QStringLiteral("12/03/2001"));
  const QString soloData = QStringLiteral("Inv.Origine:01. Data:05/03/2004-Banco");
  // Without "Valore:" the note does not count as an origin note, yet its date can still be read.
  // The two readers must therefore be asked separately.
  EXPECT_FALSE(Ha_Nota_Origine(soloData));
  EXPECT_FALSE(Valore_Nota_Origine(soloData).has_value());
  EXPECT_EQ(Data_Nota_Origine(soloData).value_or(QString()), QStringLiteral("05/03/2004"));
}

TEST(RigheSidi, DateDigitateEDelDataBase) {
  EXPECT_EQ(Data_Digitata_Sidi(QStringLiteral("1 /2 /2024")), QStringLiteral("01/02/2024"));
  EXPECT_EQ(Data_Digitata_Sidi(QStringLiteral("15/01/2025")), QStringLiteral("15/01/2025"));
  EXPECT_EQ(Data_Sidi(QVariant(QDate(2004, 3, 5))), QStringLiteral("05/03/2004"));
  // A null from the database becomes an empty field, not a made-up date.
  EXPECT_EQ(Data_Sidi(QVariant()), QString());
  EXPECT_EQ(Numero_Testo(QStringLiteral("0012")), QStringLiteral("12"));
}

TEST(RigheSidi, SeparatoriAmmessi) {
  for (QChar c : QStringLiteral("|;\t#*~"))
    EXPECT_TRUE(Separatore_Ammesso(c)) << int(c.unicode());
  // Digits, comma, slash and minus can occur inside amounts and dates, so as separators they would
  // split a field such as "119,99" or "01/02/2024". Line ends would break the row itself.
  for (QChar c : QStringLiteral("aZ09 /,.-\r\n\x01\x7f\u00e8"))
    EXPECT_FALSE(Separatore_Ammesso(c)) << int(c.unicode());
}

TEST(RigheSidi, UnImportoScrittoSiRileggeComeSeStesso) {
  // The export writes a VAT-inclusive amount once: read again and written again it is the same text.
  std::mt19937_64 caso(20240901);
  // The exponent is drawn evenly, so tiny and huge amounts are equally frequent, and the fixed
  // seed repeats the same values in each run. The list below adds half cents and the edges of the
  // range by hand.
  std::uniform_real_distribution<double> grandezza(-12, 12);
  std::vector<double> valori{0, 0.005, 0.015, 1.005, 2.675, 99.99 * 1.22, 1e12 - 0.005, -1e12 + 0.005, 123456789.125};
  for (int i = 0; i < 20000; ++i) {
    const double v = std::pow(10.0, grandezza(caso)) * (i % 2 ? 1 : -1);
    if (std::fabs(v) < 1e12) valori.push_back(v);
  }
  for (double v : valori) {
    const QString testo = Importo_Sidi(v);
    const auto riletto = Numero_Italiano(testo);
    ASSERT_TRUE(riletto.has_value()) << v;
    // Texts are compared, not doubles, since rounding to cents loses digits once: 1.005 becomes
    // "1,01", is read as 1.01 and is written as "1,01" again.
    EXPECT_EQ(Importo_Sidi(*riletto), testo) << v;
  }
}

}  // namespace
