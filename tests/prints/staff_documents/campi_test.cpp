/*
 * Checks how numbered fields of a staff document template get their text. Fonte_Codice maps a code
 * to the source that supplies it; for the article and window sources Campo_Finestra gives a text
 * and a type, and Formatta_Cella fits them to the field. The fondi helper joins these steps
 * through Toglie_Cancelletti, so the parameterized cases see whole merged lines. The remaining
 * tests call the single value helpers directly.
 */
#include "prints/staff_documents/campi_personale.h"

#include "documents/fusione.h"
#include "output/formatta.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace prints::staff_documents;

// Several codes share one value: 44 gives the last two digits of the year that 40 gives in full,
// and 47 to 50 are parts of the date.
const Valori_Finestra kFinestra{QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("A01 - DOCENTE"),
                                QStringLiteral("T - TEMPO INDETERMINATO"), QStringLiteral("05/03/2025")};

// Merges `riga` for an employee of sex `sesso` with the window's values, each fitted to its width.
QString fondi(const QString& riga, const QVariant& sesso) {
  // The width counts the digits of the code as well as the marks: 1# is two characters wide.
  return documents::Toglie_Cancelletti(
      riga,
      [&](int codice, int larghezza, const QString&) {
        const Fonte fonte = Fonte_Codice(codice);
        // A null text removes the field altogether, so the rest of the line moves left.
        if (fonte != Fonte::Articolo && fonte != Fonte::Finestra) return QString();
        const Testo_Campo campo = Campo_Finestra(codice, sesso, kFinestra).value();
        int decimali = 0;
        // Text is padded or cut to the width: 42###### is 8 wide and gives "A01 - DO". An empty
        // value, such as code 3 for a man, still yields its three blanks, unlike a removed field.
        return output::Formatta_Cella(campo.testo, campo.tipo, larghezza, decimali);
      },
      documents::Modello::Rtf, {});
}

struct CasoCampo {
  const char* riga;
  const char* sesso;  // nullptr: Null
  const char* atteso;
};

// GoogleTest finds this function by argument lookup and uses it to show a failing case. The null
// sex needs its own word, because streaming a null char pointer is undefined.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.riga << " " << (c.sesso ? c.sesso : "Null"); }

class StaffWindowFields : public testing::TestWithParam<CasoCampo> {};

TEST_P(StaffWindowFields, AreFittedToTheFieldWidth) {
  const CasoCampo& c = GetParam();
  const QVariant sesso = c.sesso ? QVariant(QString::fromUtf8(c.sesso)) : QVariant();
  EXPECT_EQ(fondi(QString::fromUtf8(c.riga), sesso), QString::fromUtf8(c.atteso));
}

// A null sex takes the masculine form: nat1# gives "nato ", as for M.
INSTANTIATE_TEST_SUITE_P(
    Codes, StaffWindowFields,
    testing::Values(CasoCampo{"nat1#|", "F", "nata |"}, CasoCampo{"nat1#|", "M", "nato |"},
                    CasoCampo{"nat1#|", nullptr, "nato |"}, CasoCampo{"[2##]", "F", "[la ]"},
                    CasoCampo{"[2##]", "M", "[il ]"}, CasoCampo{"[3##]", "F", "[la ]"},
                    CasoCampo{"[3##]", "M", "[   ]"}, CasoCampo{"[46##########]", "M", "[05/03/2025  ]"},
                    CasoCampo{"[47##][48##][49####]", "M", "[05  ][03  ][2025  ]"},
                    CasoCampo{"[50#########]", "M", "[MARZO      ]"},
                    CasoCampo{"[40####/41####][44##/45##]", "M", "[2024  /2025  ][24  /25  ]"},
                    CasoCampo{"[42######][43#]", "M", "[A01 - DO][T -]"},
                    // No such code: the field disappears, the line is 5 characters shorter.
                    CasoCampo{"a 60### b", "M", "a  b"}, CasoCampo{"a 250### b 4# c", "F", "a  b  c"}));

TEST(StaffFieldSources, EveryCodeRangeHasItsSource) {
  // The codes stand on both sides of each boundary, so a range moved by one code fails.
  const std::pair<int, Fonte> casi[] = {
      {0, Fonte::Nessuna},      {1, Fonte::Articolo},    {3, Fonte::Articolo},     {4, Fonte::Nessuna},
      {9, Fonte::Nessuna},      {10, Fonte::Scuola},     {35, Fonte::Scuola},      {36, Fonte::Nessuna},
      {39, Fonte::Nessuna},     {40, Fonte::Finestra},   {50, Fonte::Finestra},    {51, Fonte::Nessuna},
      {78, Fonte::Nessuna},     {79, Fonte::Badge},      {80, Fonte::Libero},      {99, Fonte::Libero},
      {100, Fonte::Dipendente}, {149, Fonte::Dipendente}, {150, Fonte::Servizio},  {199, Fonte::Servizio},
      {200, Fonte::Assenza},    {249, Fonte::Assenza},   {250, Fonte::Nessuna},    {32767, Fonte::Nessuna}};
  for (const auto& [codice, fonte] : casi) EXPECT_EQ(Fonte_Codice(codice), fonte) << codice;
}

TEST(StaffFieldValues, MonthNames) {
  // The starting text shows that months 0 and 13 leave the argument untouched rather than clear
  // it.
  QString mese = QStringLiteral("prima");
  Leggi_Mese(0, mese);
  EXPECT_EQ(mese, QStringLiteral("prima"));
  Leggi_Mese(13, mese);
  EXPECT_EQ(mese, QStringLiteral("prima"));
  Leggi_Mese(1, mese);
  EXPECT_EQ(mese, QStringLiteral("GENNAIO"));
  Leggi_Mese(12, mese);
  EXPECT_EQ(mese, QStringLiteral("DICEMBRE"));
}

TEST(StaffFieldValues, IbanHead) {
  // The first two parts are fixed at two characters, padded when short and cut when long: 5 gains
  // a blank, 123 becomes 12. The third is not padded, so a null leaves nothing after the second
  // dash.
  EXPECT_EQ(Testa_Iban(QStringLiteral("IT"), QStringLiteral("5"), QStringLiteral("X")), QStringLiteral("IT-5 -X"));
  EXPECT_EQ(Testa_Iban(QVariant(), QVariant(), QVariant()), QStringLiteral("  -  -"));
  EXPECT_EQ(Testa_Iban(QStringLiteral("ITA"), QStringLiteral("123"), QVariant()), QStringLiteral("IT-12-"));
}

TEST(StaffFieldValues, PaySuspensionAndPaymentMethod) {
  EXPECT_EQ(Sospensione_Retribuzione(QStringLiteral("0")), QStringLiteral("Attivo"));
  EXPECT_EQ(Sospensione_Retribuzione(QStringLiteral("1")), QStringLiteral("Sosp.Retrib."));
  EXPECT_EQ(Sospensione_Retribuzione(QStringLiteral("2")), QStringLiteral("Sosp.Totale"));
  // An unknown code is shown as it is, a null one as empty text.
  EXPECT_EQ(Sospensione_Retribuzione(QStringLiteral("3")), QStringLiteral("3"));
  EXPECT_EQ(Sospensione_Retribuzione(QVariant()), QString());
  EXPECT_EQ(Modalita_Pagamento(QStringLiteral("2")), QStringLiteral("Ufficio Postale"));
  EXPECT_EQ(Modalita_Pagamento(QStringLiteral("1")), QStringLiteral("Istituto Bancario"));
  EXPECT_EQ(Modalita_Pagamento(QStringLiteral("3")), QStringLiteral("Altro"));
  EXPECT_EQ(Modalita_Pagamento(QStringLiteral("7")), QStringLiteral("7"));
  // Null, empty and non-numeric codes all count as 0 and give the same words as a real 0.
  for (const QVariant& zero : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("X")), QVariant(0)})
    EXPECT_EQ(Modalita_Pagamento(zero), QStringLiteral("Quietanza del medesimo"));
}

TEST(StaffFieldValues, YearlyAmountsCountANullSupplementAsZero) {
  // 12000 plus nothing stays 12000: a twelfth is 1000 and 80 per cent is 9600.
  const Importi_Annui i = Calcola_Importi_Annui(12000, QVariant());
  EXPECT_EQ(i.annuo, QStringLiteral("12000"));
  EXPECT_EQ(i.mensile, QStringLiteral("1000"));
  EXPECT_EQ(i.ottanta_per_cento, QStringLiteral("9600"));
  int decimali = 0;
  EXPECT_EQ(output::Formatta_Cella(i.annuo, 2, 12, decimali), QStringLiteral("   12.000,00"));
  // Text amounts may have a point or a comma: 20000.50 + 1234,5 = 21235, of which 80 per cent is
  // 16988.
  const Importi_Annui j = Calcola_Importi_Annui(QStringLiteral("20000.50"), QStringLiteral("1234,5"));
  EXPECT_EQ(j.annuo, QStringLiteral("21235"));
  EXPECT_EQ(j.ottanta_per_cento, QStringLiteral("16988"));
}

}  // namespace
