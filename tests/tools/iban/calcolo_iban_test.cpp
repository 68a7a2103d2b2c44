// The CIN and the IBAN check digits of Italian accounts, against published examples and an
// outside check written from the standard, and the list of missing parts.

#include "tools/iban/calcolo_iban.h"

#include "support/python_sistema.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct CasoIban {
  const char* iso;
  const char* abi;
  const char* cab;
  const char* conto;
  const char* iban;
};

// The IBAN registry's Italian example first; then one whose check digits are below 10, and short
// codes and accounts that take leading zeros.
const CasoIban Casi_Iban[] = {
    {"IT", "05428", "11101", "000000123456", "IT60X0542811101000000123456"},
    {"IT", "05428", "11101", "000000012345", "IT09P0542811101000000012345"},
    {"it", "5428", "11101", "123456", "IT60X0542811101000000123456"},
    {" it ", "03069", "09606", "100000000123", nullptr},
    {"IT", "01030", "03200", "000001234567", nullptr},
    {"IT", "02008", "01600", "00010ABC0123", nullptr},
    {"IT", "07601", "03200", "12345678", nullptr},
};

TEST(CalcoloIban, GliEsempiPubblicatiEIlControlloEsterno) {
  QStringList ibanCalcolati;
  for (const CasoIban& caso : Casi_Iban) {
    SCOPED_TRACE(caso.conto);
    QString iso = QString::fromLatin1(caso.iso);
    QString iban, bban, mancano = QStringLiteral("x");
    tools::CalcolaIbanBban(iso, QString::fromLatin1(caso.conto), QString::fromLatin1(caso.abi),
                           QString::fromLatin1(caso.cab), iban, bban, mancano);
    EXPECT_EQ(mancano, QString());
    EXPECT_EQ(iso, QStringLiteral("IT"));
    EXPECT_EQ(iban.size(), 4);
    EXPECT_EQ(bban.size(), 23);
    if (caso.iban != nullptr) {
      EXPECT_EQ(iban + bban, QString::fromLatin1(caso.iban));
    }
    ibanCalcolati << iban + bban;
  }
  QProcess p;
  p.start(support::pythonDiSistema(), QStringList{QStringLiteral(BRONDAL_SOURCE_ORACLES "/iban_it.py")} + ibanCalcolati);
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
  // python3-stdnum, where the system has it, agrees.
  const QStringList stdnum = support::stdnum(QStringLiteral("iban"), ibanCalcolati);
  if (!stdnum.isEmpty()) {
    EXPECT_EQ(stdnum, QStringList(ibanCalcolati.size(), QStringLiteral("True")));
  }
}

struct CasoMancanti {
  const char* iso;
  const char* abi;
  const char* cab;
  const char* conto;
  const char* mancano;
  const char* iban;   // nullptr: not checked
  const char* bban;
};

TEST(CalcoloIban, LeParteMancantiEICasiLimite) {
  const CasoMancanti casi[] = {
      {"", "", "", "", "Cod. ISO,  Codice ABI,  Codice CAB,  C/C ", "75", "L0000000000000000000000"},
      {"ITA", "05428", "11101", "123456", "Cod. ISO errato ", nullptr, nullptr},
      {"IT", "00000", "11101", "1", " Codice ABI, ", nullptr, nullptr},
      {"IT", "A5428", "11101", "1", " Codice ABI, ", nullptr, nullptr},
      {"IT", "05428", " 0 ", "1", " Codice CAB, ", nullptr, nullptr},
      {"IT", "05428", "11101", "0", " C/C ", nullptr, nullptr},
      {"IT", "05428", "11101", "000000000000", " C/C ", nullptr, nullptr},
      {"IT", "05428", "11101", "    ", " C/C ", nullptr, nullptr},
      // Six digits of ABI keep their last five.
      {"IT", "105428", "11101", "000000123456", "", "IT60", "X0542811101000000123456"},
  };
  for (const CasoMancanti& caso : casi) {
    SCOPED_TRACE(std::string(caso.iso) + "/" + caso.abi + "/" + caso.cab + "/" + caso.conto);
    QString iso = QString::fromLatin1(caso.iso);
    QString iban, bban, mancano;
    tools::CalcolaIbanBban(iso, QString::fromLatin1(caso.conto), QString::fromLatin1(caso.abi),
                           QString::fromLatin1(caso.cab), iban, bban, mancano);
    EXPECT_EQ(mancano, QString::fromLatin1(caso.mancano));
    EXPECT_EQ(bban.size(), 23);
    if (caso.iban != nullptr) {
      EXPECT_EQ(iban, QString::fromLatin1(caso.iban));
    }
    if (caso.bban != nullptr) {
      EXPECT_EQ(bban, QString::fromLatin1(caso.bban));
    }
  }
  // Three letters still give check digits, with the three letters.
  QString iso = QStringLiteral("ita");
  QString iban, bban, mancano;
  tools::CalcolaIbanBban(iso, QStringLiteral("123456"), QStringLiteral("05428"), QStringLiteral("11101"), iban, bban,
                         mancano);
  EXPECT_EQ(iban.size(), 5);
  EXPECT_TRUE(iban.startsWith(QStringLiteral("ITA")));
  // Lower-case letters of an account are not in the table and count their own code.
  QString isoA = QStringLiteral("IT"), isoB = QStringLiteral("IT");
  QString ibanA, bbanA, ibanB, bbanB;
  tools::CalcolaIbanBban(isoA, QStringLiteral("00010abc0123"), QStringLiteral("02008"), QStringLiteral("01600"), ibanA,
                         bbanA, mancano);
  tools::CalcolaIbanBban(isoB, QStringLiteral("00010ABC0123"), QStringLiteral("02008"), QStringLiteral("01600"), ibanB,
                         bbanB, mancano);
  EXPECT_NE(ibanA + bbanA.left(1), ibanB + bbanB.left(1));
  // A character beyond ASCII counts its Windows-1252 code (é is 233) in the check digits.
  QString isoC = QStringLiteral("IT");
  QString ibanC, bbanC;
  tools::CalcolaIbanBban(isoC, QStringLiteral("00010\u00e90123"), QStringLiteral("02008"),
                         QStringLiteral("01600"), ibanC, bbanC, mancano);
  EXPECT_EQ(ibanC, QStringLiteral("IT10"));
  EXPECT_EQ(bbanC, QStringLiteral("T02008016000000010\u00e90123"));
}

TEST(CalcoloIban, LaTabellaEliminaPunti) {
  const QStringList tabella = tools::Tabella_CIN();
  ASSERT_EQ(tabella.size(), 36);
  EXPECT_EQ(tabella.front(), QStringLiteral("00001"));
  EXPECT_EQ(tabella.at(10), QStringLiteral("A0001"));
  EXPECT_EQ(tabella.back(), QStringLiteral("Z2523"));
  const char* const casi[][2] = {{"1.2,3", "123"}, {"1.2.3", "123"}, {"12 34", "12 34"}, {"", ""}, {"12.3,45", "12345"}};
  for (const auto& caso : casi) {
    QString nuovo;
    tools::Elimina_Punti(QString::fromLatin1(caso[0]), nuovo);
    EXPECT_EQ(nuovo, QString::fromLatin1(caso[1])) << caso[0];
  }
}

}  // namespace
