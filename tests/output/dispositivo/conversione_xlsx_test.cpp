/*
 * Checks how printed text becomes typed spreadsheet cells, at two levels. The first tests give
 * Cella_Da_Testo one text at a time and compare the cell, with its number format. The others pass
 * whole tab-separated lines and the column kinds to Scrive_Cartella_Da_Righe, then read the saved
 * workbook back with openpyxl, so they judge the file as another program sees it. There a cell's
 * kind is one letter: s for text, n for number, d for date.
 */
#include "output/conversione_xlsx.h"
#include "support/cartella_openpyxl.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using output::Cella_Da_Testo;
using platform::workbook::Cell;

// One text and the cell it must give; the text is read as UTF-8, which the case with non-Latin
// digits needs.
struct Caso {
  const char* testo;
  Cell attesa;
};

class CellaDaTesto : public ::testing::TestWithParam<Caso> {};

TEST_P(CellaDaTesto, TypedAsAnItalianSpreadsheetShowsIt) {
  EXPECT_EQ(Cella_Da_Testo(QString::fromUtf8(GetParam().testo)), GetParam().attesa) << GetParam().testo;
}

// The decimals typed choose the format: two give this one, while "0,5" expects one decimal place
// and "12,345" three.
const QString kImporto = QStringLiteral("#,##0.00");

// The comma marks decimals and dots may only part full groups of three: "1.234,56" is 1234.56, but
// "1.23,45" and "1234.567,8" stay text. A dot without a comma is never a number, so "1.234" is
// text. Leading zeros and a plus sign also keep a value as text, since a number would lose them.
// Whole numbers stop at 15 digits, as many as a double is sure to give back; the sixteenth makes
// it text. Dates need two-digit day and month and must exist in the calendar.
INSTANTIATE_TEST_SUITE_P(
    Casi, CellaDaTesto,
    ::testing::Values(
        Caso{"", Cell()}, Caso{"   ", Cell()}, Caso{"00123", Cell::text(QStringLiteral("00123"))},
        Caso{"  Rossi Mario ", Cell::text(QStringLiteral("Rossi Mario"))},
        Caso{"1.234,56", Cell::number(1234.56, kImporto)},
        Caso{"  1.234,56  ", Cell::number(1234.56, kImporto)}, Caso{"-12,50", Cell::number(-12.5, kImporto)},
        Caso{"1234567,89", Cell::number(1234567.89, kImporto)},
        Caso{"0,5", Cell::number(0.5, QStringLiteral("#,##0.0"))},
        Caso{"12,345", Cell::number(12.345, QStringLiteral("#,##0.000"))},
        Caso{"1.23,45", Cell::text(QStringLiteral("1.23,45"))},
        Caso{"12,", Cell::text(QStringLiteral("12,"))}, Caso{"1.234", Cell::text(QStringLiteral("1.234"))},
        Caso{"12.5", Cell::text(QStringLiteral("12.5"))}, Caso{"7", Cell::number(7)},
        Caso{"0", Cell::number(0)}, Caso{"-45", Cell::number(-45)},
        Caso{"0123", Cell::text(QStringLiteral("0123"))}, Caso{"+5", Cell::text(QStringLiteral("+5"))},
        Caso{"123456789012345", Cell::number(123456789012345.0)},
        Caso{"1234567890123456", Cell::text(QStringLiteral("1234567890123456"))},
        Caso{"31/01/2024", Cell::date(QDate(2024, 1, 31))},
        Caso{"31/02/2024", Cell::text(QStringLiteral("31/02/2024"))},
        Caso{"1/2/2024", Cell::text(QStringLiteral("1/2/2024"))},
        Caso{"  /  /    ", Cell::text(QStringLiteral("/  /"))},
        Caso{"12.345.678,9", Cell::number(12345678.9, QStringLiteral("#,##0.0"))},
        Caso{"1.2345,6", Cell::text(QStringLiteral("1.2345,6"))},
        Caso{"1234.567,8", Cell::text(QStringLiteral("1234.567,8"))},
        Caso{"1.234.56,7", Cell::text(QStringLiteral("1.234.56,7"))},
        Caso{".123,4", Cell::text(QStringLiteral(".123,4"))},
        Caso{"1,2,3", Cell::text(QStringLiteral("1,2,3"))},
        Caso{"--1,5", Cell::text(QStringLiteral("--1,5"))}, Caso{"-", Cell::text(QStringLiteral("-"))},
        Caso{"-0", Cell::number(0)}, Caso{"\u0661\u0662", Cell::text(QString::fromUtf8("\u0661\u0662"))}));

}  // namespace

namespace {

using output::Scrive_Cartella_Da_Righe;
using output::Tipo_Colonna;

// Writes lines to a workbook in a temporary folder and reads it back; rows and columns of the
// result count from 1.
class CartellaDaRighe : public ::testing::Test {
 protected:
  // The workbook of `righe` as openpyxl reads it.
  support::Foglio_Openpyxl scrivi(const QStringList& righe, const QList<Tipo_Colonna>& tipi) {
    // A second call in the same test reuses this name; the sheet read earlier is a value already
    // in memory.
    const QString xlsx = dir.filePath(QStringLiteral("stampa.xlsx"));
    Scrive_Cartella_Da_Righe(righe, tipi, xlsx);
    QString errore;
    const std::optional<support::Foglio_Openpyxl> foglio = support::leggiConOpenpyxl(xlsx, &errore);
    if (!foglio) {
      // The ASSERT macros need a function returning void, so a failed read is recorded here and an
      // empty sheet returned.
      ADD_FAILURE() << "python3-openpyxl non legge " << xlsx.toStdString() << ": " << errore.toStdString();
      return {};
    }
    return *foglio;
  }
  QTemporaryDir dir;
};

// A print of staff: its column titles, then rows whose cells the print laid out in its widths.
const QStringList kStampa = {
    QStringLiteral("ELENCO DEL PERSONALE"),
    QStringLiteral(
        "Prog\tCognome   \tCodice Fiscale  \tData Nasc.\tCap R\tTelefono  \tCAB  \tImporto  \tL1   \t"),
    QStringLiteral(
        "   1\tȘTEFĂNESCU\tSTFSFN80A41G478X\t01/01/1980\t06121\t3331234567\t03200\t 1.234,56\t12   \t"),
    QStringLiteral(
        "   2\tROSSI     \tRSSMRA70B02H501Z\t02/02/1970\t89121\t3339876543\t16200\t    12,00\t7    \t"),
    QStringLiteral(
        "Prog\tCognome   \tCodice Fiscale  \tData Nasc.\tCap R\tTelefono  \tCAB  \tImporto  \tL1   \t"),
    QStringLiteral(
        "   3\tBIANCHI   \tBNCNNA75C43G478K\t          \t05100\t3351112223\t     \t     0,00\t0012 \t"),
    QStringLiteral("Data di Stampa: 15/01/2025 - <S>=Sesso, una nota più lunga di ogni colonna della stampa"),
};
// Seven kinds for nine columns: the last two, Importo and L1, are left to be worked out from their
// values.
const QList<Tipo_Colonna> kTipi = {Tipo_Colonna::Numero, Tipo_Colonna::Testo, Tipo_Colonna::Testo,
                                   Tipo_Colonna::Data,   Tipo_Colonna::Testo, Tipo_Colonna::Testo,
                                   Tipo_Colonna::Testo};

TEST_F(CartellaDaRighe, EachColumnIsAsWideAsThePrintLaysItOutAndADateFits) {
  const support::Foglio_Openpyxl f = scrivi(kStampa, kTipi);
  // The padding counts: "Cognome" is seven letters but its column is laid out in ten.
  const QList<int> caratteri = {4, 10, 16, 10, 5, 10, 5, 9, 5};
  for (int c = 1; c <= caratteri.size(); ++c) {
    ASSERT_TRUE(f.larghezze.contains(c)) << c;
    // At least the print's characters; the note of a line of its own widens no column.
    EXPECT_GE(f.larghezze.value(c), caratteri.at(c - 1)) << c;
    // The upper limit leaves room for margins, 7.2 for 4 characters and 22.8 for 16, yet catches a
    // column stretched by the long note.
    EXPECT_LE(f.larghezze.value(c), caratteri.at(c - 1) * 1.3 + 2) << c;
  }
  // A date column is wide enough for a date whatever the print's width.
  const support::Foglio_Openpyxl corta =
      scrivi({QStringLiteral("Nome\tData\t"), QStringLiteral("A\t31/12/2024\t")}, {});
  EXPECT_GE(corta.larghezze.value(2), 10);
  // The tab after the last cell closes it and opens no third column.
  EXPECT_FALSE(corta.larghezze.contains(3));
}

TEST_F(CartellaDaRighe, OneKindPerColumnFromTheFieldAndEveryLetterAsStored) {
  const support::Foglio_Openpyxl f = scrivi(kStampa, kTipi);
  // The titles, also where a page repeats them, are texts.
  for (const int riga : {2, 5}) {
    EXPECT_EQ(f.cella(riga, 1)->valore, QStringLiteral("Prog"));
    EXPECT_EQ(f.cella(riga, 5)->valore, QStringLiteral("Cap R"));
    // Even Prog and Data Nasc., given as number and date, must hold text in the title rows.
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(f.cella(riga, c)->tipo, QLatin1Char('s')) << riga << " " << c;
  }
  EXPECT_EQ(f.cella(1, 1)->valore, QStringLiteral("ELENCO DEL PERSONALE"));
  EXPECT_EQ(f.cella(2, 2)->valore, QStringLiteral("Cognome"));
  EXPECT_EQ(f.cella(3, 2)->valore, QStringLiteral("ȘTEFĂNESCU"));
  // The closing note has no tabs and lands in column 1; it stays text although that column is
  // given as numbers.
  EXPECT_EQ(f.cella(7, 1)->tipo, QLatin1Char('s'));
  // The values under the titles, each column of one kind.
  const QList<QSet<QChar>> attesi = {{QLatin1Char('n')}, {QLatin1Char('s')}, {QLatin1Char('s')},
                                     {QLatin1Char('d')}, {QLatin1Char('s')}, {QLatin1Char('s')},
                                     {QLatin1Char('s')}, {QLatin1Char('n')}, {QLatin1Char('s')}};
  for (int c = 1; c <= attesi.size(); ++c) {
    QSet<QChar> tipi;
    // The rows of people only. Row 6 has no birth date and no CAB, so a missing cell adds no kind
    // to the set.
    for (const int riga : {3, 4, 6})
      if (const support::Cella_Openpyxl* cella = f.cella(riga, c)) tipi.insert(cella->tipo);
    EXPECT_EQ(tipi, attesi.at(c - 1)) << "colonna " << c;
  }
  // openpyxl hands the date over in ISO form; the Italian order lies only in the cell's format.
  EXPECT_EQ(f.cella(3, 4)->valore, QStringLiteral("1980-01-01"));
  EXPECT_EQ(f.cella(3, 4)->formato, QStringLiteral("dd/mm/yyyy"));
  // A cell of blanks alone is not written at all.
  EXPECT_EQ(f.cella(6, 4), nullptr);
  // Postcodes, phone numbers and bank codes keep every digit as text.
  EXPECT_EQ(f.cella(3, 5)->valore, QStringLiteral("06121"));
  EXPECT_EQ(f.cella(4, 5)->valore, QStringLiteral("89121"));
  EXPECT_EQ(f.cella(3, 6)->valore, QStringLiteral("3331234567"));
  EXPECT_EQ(f.cella(4, 7)->valore, QStringLiteral("16200"));
  // The stored number has no thousands mark and a decimal point; the print's " 1.234,56" survives
  // only through the format.
  EXPECT_EQ(f.cella(3, 8)->valore, QStringLiteral("1234.56"));
  EXPECT_EQ(f.cella(3, 8)->formato, QStringLiteral("#,##0.00"));
  // A column the print does not know with a value of leading zeros is text in every row.
  EXPECT_EQ(f.cella(3, 9)->valore, QStringLiteral("12"));
  EXPECT_EQ(f.cella(3, 9)->tipo, QLatin1Char('s'));
  EXPECT_EQ(f.cella(6, 9)->valore, QStringLiteral("0012"));
}

struct CasoColonna {
  // Also the test's name in GoogleTest, so it may hold only letters, digits and underscores.
  const char* nome;
  QStringList valori;
  QChar tipo;  // the kind of every value of the column
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class ColonnaNonNota : public CartellaDaRighe, public ::testing::WithParamInterface<CasoColonna> {};

// A column whose kind the print does not know takes a kind only when every value is of it.
TEST_P(ColonnaNonNota, TakesAKindOnlyWhenEveryValueHasIt) {
  QStringList righe{QStringLiteral("Codice\tValore\t")};
  for (const QString& v : GetParam().valori) righe << QStringLiteral("X\t") + v + QLatin1Char('\t');
  // Only the first column is given a kind, so the second has to find its own.
  const support::Foglio_Openpyxl f = scrivi(righe, {Tipo_Colonna::Testo});
  // The title is text even over numbers, so this set covers the values alone and the title is
  // checked apart.
  EXPECT_EQ(f.tipi(2), QSet<QChar>{GetParam().tipo});
  EXPECT_EQ(f.cella(1, 2)->tipo, QLatin1Char('s'));
  // Value 0 stands on row 2, under the title. Only texts are compared, without their padding,
  // because numbers and dates come back in another form.
  for (int i = 0; i < GetParam().valori.size(); ++i)
    if (GetParam().tipo == QLatin1Char('s'))
      EXPECT_EQ(f.cella(i + 2, 2)->valore, GetParam().valori.at(i).trimmed());
}

// In ConZeriInTesta, 89121 alone would be a number, but 06121 beside it turns both to text. An
// empty value has no say, so Date stays a date column, while a date next to a 5 leaves only text.
INSTANTIATE_TEST_SUITE_P(
    Casi, ColonnaNonNota,
    ::testing::Values(
        CasoColonna{"Numeri",
                    {QStringLiteral("89121"), QStringLiteral("  7"), QStringLiteral("1.234,50")},
                    QLatin1Char('n')},
        CasoColonna{"ConZeriInTesta", {QStringLiteral("89121"), QStringLiteral("06121")}, QLatin1Char('s')},
        CasoColonna{"NumeriETesto", {QStringLiteral("12"), QStringLiteral("A12")}, QLatin1Char('s')},
        CasoColonna{"Date", {QStringLiteral("01/02/2024"), QStringLiteral("")}, QLatin1Char('d')},
        CasoColonna{"DateENumeri", {QStringLiteral("01/02/2024"), QStringLiteral("5")}, QLatin1Char('s')}),
    [](const ::testing::TestParamInfo<CasoColonna>& caso) { return std::string(caso.param.nome); });

// A column the print gives as a number or a date keeps what it cannot read as one as text.
TEST_F(CartellaDaRighe, ANumberOrDateColumnKeepsItsLabelsAsText) {
  const support::Foglio_Openpyxl f =
      scrivi({QStringLiteral("Giorni\tDal\t"), QStringLiteral("007\tTutt'Oggi\t"),
              QStringLiteral("Totale\t01/09/2024\t"), QStringLiteral("*****\t31/02/2024\t")},
             {Tipo_Colonna::Numero, Tipo_Colonna::Data});
  // The given kind outweighs the leading zeros: 007 becomes 7 here, where a column of unknown kind
  // would keep it as text.
  EXPECT_EQ(f.cella(2, 1)->tipo, QLatin1Char('n'));
  EXPECT_EQ(f.cella(2, 1)->valore, QStringLiteral("7"));
  EXPECT_EQ(f.cella(3, 1)->valore, QStringLiteral("Totale"));
  EXPECT_EQ(f.cella(4, 1)->tipo, QLatin1Char('s'));
  EXPECT_EQ(f.cella(2, 2)->valore, QStringLiteral("Tutt'Oggi"));
  EXPECT_EQ(f.cella(3, 2)->tipo, QLatin1Char('d'));
  // The right shape is not enough: 31 February does not exist, so the cell keeps its text.
  EXPECT_EQ(f.cella(4, 2)->tipo, QLatin1Char('s'));
}

}  // namespace
