#include "output/conversione_xlsx.h"

#include <gtest/gtest.h>

namespace {

using output::Cella_Da_Testo;
using platform::workbook::Cell;

struct Caso {
  const char* testo;
  Cell attesa;
};

class CellaDaTesto : public ::testing::TestWithParam<Caso> {};

TEST_P(CellaDaTesto, TypedAsAnItalianSpreadsheetShowsIt) {
  EXPECT_EQ(Cella_Da_Testo(QString::fromUtf8(GetParam().testo)), GetParam().attesa) << GetParam().testo;
}

const QString kImporto = QStringLiteral("#,##0.00");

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
        Caso{"  /  /    ", Cell::text(QStringLiteral("/  /"))}));

}  // namespace
