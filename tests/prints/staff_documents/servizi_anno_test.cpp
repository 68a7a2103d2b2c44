#include "prints/staff_documents/servizi_anno.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDate>

namespace {

using namespace prints::staff_documents;

QVariant dataServizio(const char* testo) {
  return testo ? QVariant(QDate::fromString(QString::fromUtf8(testo), QStringLiteral("dd/MM/yyyy"))) : QVariant();
}

Periodo_Servizio periodo(const char* anno1, const char* inizio, const char* fine, const char* prog = "1") {
  return {QString::fromUtf8(prog), QStringLiteral("MIIC00100A"), dataServizio(inizio),    dataServizio(fine),
          QStringLiteral("A01"),   QStringLiteral("T"),          QString::fromUtf8(anno1)};
}

struct Caso {
  const char* anno1;
  const char* inizio;
  const char* fine;  // nullptr: open
  bool conta;
};

void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.anno1 << " " << c.inizio << "-" << (c.fine ? c.fine : "aperto");
}

class ServiceOfTheYear : public testing::TestWithParam<Caso> {};

TEST_P(ServiceOfTheYear, CountsByItsYearOrItsEnd) {
  const Caso& c = GetParam();
  EXPECT_EQ(Conta_Per_Anno(periodo(c.anno1, c.inizio, c.fine), QStringLiteral("2008"), QStringLiteral("2009")),
            c.conta);
}

INSTANTIATE_TEST_SUITE_P(Year2008, ServiceOfTheYear,
                         testing::Values(Caso{"2008", "10/09/2008", "30/06/2009", true},
                                         Caso{"2007", "01/09/2007", "31/08/2009", true},
                                         Caso{"2007", "01/09/2007", "01/09/2009", false},
                                         Caso{"2007", "01/09/2007", "31/08/2008", false},
                                         Caso{"2007", "01/09/2007", "01/09/2008", true},
                                         Caso{"2008", "01/09/2008", "15/10/2010", true},
                                         Caso{"2005", "01/09/2005", nullptr, true},
                                         Caso{"2009", "01/09/2009", nullptr, false},
                                         Caso{"2008", "01/09/2008", nullptr, true}));

TEST(ServiceRows, HaveSixColumnsOfTen) {
  EXPECT_EQ(Riga_Servizio(periodo("2008", "01/09/2008", "30/06/2009", "7")),
            QStringLiteral("7         MIIC00100A01/09/200830/06/2009A01       T         "));
  Periodo_Servizio aperto = periodo("2008", "01/09/2008", nullptr, "");
  aperto.qualifica = QVariant();
  aperto.sede = QStringLiteral("SEDE_PIU_LUNGA");
  EXPECT_EQ(Riga_Servizio(aperto),
            QStringLiteral("0000000000SEDE_PIU_L01/09/20080000000000          T         "));
  aperto.prog = QVariant();
  EXPECT_TRUE(Riga_Servizio(aperto).startsWith(QStringLiteral("0000000000SEDE")));
}

TEST(ServiceRows, KeepTheOrderAndAtMostFifty) {
  std::vector<Periodo_Servizio> periodi{periodo("2008", "01/09/2008", "30/09/2008", "1"),
                                        periodo("2006", "01/09/2006", "30/06/2007", "2"),
                                        periodo("2008", "01/10/2008", nullptr, "3")};
  const QStringList righe = Servizi_Anno(periodi, QStringLiteral("2008"), QStringLiteral("2009"));
  ASSERT_EQ(righe.size(), 2);
  EXPECT_TRUE(righe[0].startsWith(QStringLiteral("1 ")));
  EXPECT_TRUE(righe[1].startsWith(QStringLiteral("3 ")));
  std::vector<Periodo_Servizio> molti;
  for (int i = 1; i <= 60; ++i) molti.push_back(periodo("2008", "01/09/2008", "02/09/2008", QByteArray::number(i).constData()));
  const QStringList cinquanta = Servizi_Anno(molti, QStringLiteral("2008"), QStringLiteral("2009"));
  ASSERT_EQ(cinquanta.size(), 50);
  EXPECT_TRUE(cinquanta.last().startsWith(QStringLiteral("50 ")));
  EXPECT_TRUE(Servizi_Anno({}, QStringLiteral("2008"), QStringLiteral("2009")).isEmpty());
}

}  // namespace
