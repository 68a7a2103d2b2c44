#include "prints/staff/righe_comuni.h"

#include "platform/errors/errore.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using prints::staff::detail::Data_Da_Testo;
using prints::staff::detail::Giorni_Compresi;

// The dates of the services and absences: a well-written one is read at once, and every text
// reads as the date parser reads it (an impossible or malformed date is error 13).
TEST(DataDaTesto, LeggeComeIlParserDelleDate) {
  const char* const testi[] = {
      "01/09/2023", "31/12/1999", "29/02/2024", "29/02/2023", "31/04/2024", "00/01/2024", "01/00/2024",
      "01/13/2024", "32/01/2024", "01/01/0000", "01/01/0001", "15/06/9999", "1/09/2023",  "01-09-2023",
      "01/09/23",   "",           "  /  /    ", "0a/09/2023", "01/09/2023 ", "10/10/2010"};
  for (const char* t : testi) {
    const QString testo = QString::fromLatin1(t);
    const QDate attesa = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
    SCOPED_TRACE(t);
    if (attesa.isValid()) {
      EXPECT_EQ(Data_Da_Testo(testo), attesa);
    } else {
      try {
        Data_Da_Testo(testo);
        ADD_FAILURE() << "letta come data";
      } catch (const platform::Errore& e) {
        EXPECT_EQ(e.numero(), platform::codici::TipoNonCorrispondente);
      }
    }
  }
}

TEST(DataDaTesto, GiorniCompresiContaEntrambiGliEstremi) {
  EXPECT_EQ(Giorni_Compresi(QStringLiteral("01/09/2023"), QStringLiteral("01/09/2023")), 1);
  EXPECT_EQ(Giorni_Compresi(QStringLiteral("01/02/2024"), QStringLiteral("01/03/2024")), 30);
  EXPECT_EQ(Giorni_Compresi(QStringLiteral("01/09/2023"), QStringLiteral("31/08/2024")), 366);
}

}  // namespace
