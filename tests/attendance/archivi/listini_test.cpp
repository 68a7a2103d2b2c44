/*
 * Checks the printed lists of modules, absence codes and sites, row by row and character by
 * character. Each list function reads the database and returns fixed-width text rows with the
 * separator it is given; a caption for the same list has to be as wide as its rows. A module takes
 * seven rows, one per weekday starting from Sunday, while a code or a site takes one. Exact blanks
 * matter here, so a change to a column width shows up as a different row length.
 */
#include "attendance/listini.h"

#include "attendance/moduli_orari.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using support::TestConAmbiente;

class Listini : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
};

TEST_F(Listini, LeRigheDelModulo2) {
  const QStringList righe = attendance::Righe_Listino_Moduli(ambiente(), QStringLiteral("0001"), QLatin1Char('|'));
  ASSERT_GE(righe.size(), 14);
  // The width is the same for all the rows, whether they open a module or continue it.
  for (const QString& r : righe) EXPECT_EQ(r.size(), 107) << r.toStdString();
  // Rows 0 to 6 belong to module 1, so module 2 starts at row 7.
  const QStringList modulo2 = righe.mid(7, 7);
  // Only the Sunday row carries the number, the coded description and the two flags; empty times
  // print as blanks, not as 00:00.
  EXPECT_EQ(modulo2[0],
            QStringLiteral("| 2  |Servizio 36 h su 5 gg.              001nsssssn2160|  No  |  No  |Domenica  |     |     ||     |     |"));
  EXPECT_EQ(modulo2[1],
            QStringLiteral("|    |                                                  |      |      |Lunedi    |08:00|14:00||15:00|18:00|"));
  EXPECT_EQ(modulo2[2],
            QStringLiteral("|    |                                                  |      |      |Martedi   |08:00|14:00||     |     |"));
  EXPECT_EQ(modulo2[6],
            QStringLiteral("|    |                                                  |      |      |Sabato    |     |     ||     |     |"));
}

TEST_F(Listini, IlSeparatoreSceltoEIlNumeroDiQuattroCifre) {
  // Leaves the site without modules, so that the seven rows below belong to the one saved here.
  db().execute(QStringLiteral("DELETE FROM tb_peo_orariom WHERE fs_orariom_sc = '0009'"));
  attendance::Settimana_Modulo s;
  s.azzera();
  s.Ora[2] = QStringLiteral("08:00");
  s.Ora[9] = QStringLiteral("14:00");
  s.Blocco_Uscita = true;
  // Brings the totals up to date before saving; the 0360 at the end of the coded description is
  // 08:00 to 14:00 in minutes.
  attendance::Calcola_Ore(s, 2);
  ASSERT_TRUE(attendance::Scrivi_Modulo(ambiente(), QStringLiteral("0009"), 1234, QStringLiteral("Lungo"), s));
  const QStringList righe = attendance::Righe_Listino_Moduli(ambiente(), QStringLiteral("0009"), QLatin1Char('\t'));
  ASSERT_EQ(righe.size(), 7);
  // The number column has room for a blank and three digits, so 1234 prints as 123. Blocco_Uscita
  // shows twice, as the second digit of 010 and as the second flag, Si. The bars around that flag
  // stay "|" with a tab as separator.
  EXPECT_EQ(righe[0].toStdString(), QString( QStringLiteral("\t 123\tLungo                               010nsnnnnn0360\t  No  |  Si  |Domenica  \t     \t     \t\t     \t     \t")).toStdString());
  // Continuation rows keep their "|" whatever the separator.
  EXPECT_EQ(righe[1].toStdString(), QString(QStringLiteral("|    |                                                  |      |      |Lunedi    \t08:00\t14:00\t\t     \t     \t")).toStdString());
  // The list is limited to the site asked for, and a site without modules gives no rows at all.
  EXPECT_TRUE(attendance::Righe_Listino_Moduli(ambiente(), QStringLiteral("0002"), QLatin1Char('|')).isEmpty());
}

TEST_F(Listini, LeRigheDeiGiustificativi) {
  const QStringList righe = attendance::Righe_Listino_Giustificativi(ambiente(), QLatin1Char('|'));
  ASSERT_FALSE(righe.isEmpty());
  for (const QString& r : righe) EXPECT_EQ(r.size(), 73) << r.toStdString();
  // A code without a maximum duration leaves that column blank, while PE08 below prints its 02:00.
  EXPECT_TRUE(righe.contains(
      QStringLiteral("|5   |Assemblea Sindacal                      | 5   |A |No  |      |   1|")));
  EXPECT_TRUE(righe.contains(
      QStringLiteral("|PE08|Permesso da non recuperare              | 0   |P |No  |02:00 |   0|")));
  db().execute(QStringLiteral("DELETE FROM tb_peo_assb"));
  EXPECT_TRUE(attendance::Righe_Listino_Giustificativi(ambiente(), QLatin1Char('|')).isEmpty());
}

TEST_F(Listini, LeRigheDelleSedi) {
  platform::db::Recordset dip = db().query(QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip"));
  const QString id = dip.text(QStringLiteral("fs_dip_id"));
  const QString nome = dip.text(QStringLiteral("fs_dip_cogn")) + QLatin1Char(' ') + dip.text(QStringLiteral("fs_dip_nome"));
  db().execute(QStringLiteral("DELETE FROM tb_peo_sedi_brondal"));
  // Three situations in one row: an employee that exists, a code that matches none, and a third
  // position left Null.
  db().execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id, fs_sedi_desc, fs_sedi_amm1, fs_sedi_amm2) "
                              "VALUES ('001', 'Ingresso', ?, 'ZZ9999')"),
               {id});
  const QStringList righe = attendance::Righe_Listino_Sedi(ambiente(), QLatin1Char('|'));
  ASSERT_EQ(righe.size(), 1);
  // The width adds up as 36 characters for code, description and their bars, plus three groups of
  // 32 (6 for the employee code, 24 for the name, 2 bars): 36 + 96 = 132.
  EXPECT_EQ(righe[0].size(), 132);
  // The unknown code is still printed, with a blank name beside it; the Null position leaves both
  // columns blank. The true passed to leftJustified cuts a name longer than its column.
  EXPECT_EQ(righe[0], QStringLiteral("|001|") + QStringLiteral("Ingresso").leftJustified(30) + QLatin1Char('|') +
                          id.leftJustified(6, QLatin1Char(' '), true) + QLatin1Char('|') +
                          nome.leftJustified(24, QLatin1Char(' '), true) + QStringLiteral("|ZZ9999|") +
                          QString(24, QLatin1Char(' ')) + QStringLiteral("|      |") + QString(24, QLatin1Char(' ')) +
                          QLatin1Char('|'));
  // Caption and rows need the same width, or the headings would not stand over their columns.
  EXPECT_EQ(attendance::Listino_Sedi().didascalia.size(), 132);
  EXPECT_EQ(attendance::Listino_Moduli().didascalia.size(), 107);
  EXPECT_EQ(attendance::Listino_Giustificativi().didascalia.size(), 73);
}

}  // namespace
