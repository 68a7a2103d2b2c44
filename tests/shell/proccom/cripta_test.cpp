/*
 * Checks that mode "C" followed by mode "D" returns the same text at the same length, and that
 * other modes return nothing.
 */
#include "shell/cripta.h"

#include <gtest/gtest.h>

namespace {

const QString kRecord = QStringLiteral("ROSSI MARIO                             0000000123 2");

TEST(CriptaDecripta, ScramblingKeepsTheLengthAndUnscramblingGivesTheTextBack) {
  for (const QString& testo :
       {kRecord, QString(), QStringLiteral(" "), QStringLiteral("D'ANNUNZIO ÈLIA   |0|")}) {
    const QString cifrato = shell::Cripta_Decripta(QStringLiteral("C"), testo);
    EXPECT_EQ(cifrato.size(), testo.size()) << testo.toStdString();
    EXPECT_EQ(shell::Cripta_Decripta(QStringLiteral("D"), cifrato), testo) << testo.toStdString();
    // Text that was never scrambled must keep its length too; its content is not compared.
    EXPECT_EQ(shell::Cripta_Decripta(QStringLiteral("D"), testo).size(), testo.size());
  }
}

TEST(CriptaDecripta, AnyOtherModeGivesTheEmptyText) {
  // The mode is case-sensitive and compared whole, so "c" and "CD" both fail.
  for (const char* modo : {"", "c", "d", "X", "CD"}) {
    EXPECT_TRUE(shell::Cripta_Decripta(QString::fromLatin1(modo), kRecord).isEmpty()) << modo;
  }
}

}  // namespace
