// The year's 770 parameters cut into the arrays that the jobs read.

#include "returns/m770/parametri_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

using returns::m770::Leggi_Parametri_Stipendi;
using returns::m770::Parametri_770;
using returns::m770::Passa_Par_A_Variabili;

// Checks how the strings of a year's parameters are cut at fixed positions into arrays of codes,
// and how the same strings are written back at their full width. Passa_Par_A_Variabili works on
// both its arguments, so the tests look at the arrays and at the form's strings after each call.
// Arrays are seeded with old values where a leftover could go unnoticed. The last two tests read
// the payroll parameters from the database, where a missing row gives an empty text in silence and
// a null column gives one with a message.
QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}

TEST(Parametri770, CodiciGenerali) {
  struct Caso {
    QString parametri;
    QString pathFiles;
    std::array<QString, 5> attesi;
    QString riscritto;
  };
  // Each code takes 10 characters and the rewritten string holds three, 30 in all. The older 12
  // characters are cut by 4 and spread out to 30; 40 characters lose the last code; the short text
  // of 11 gains 19 blanks. An empty string stays empty and is not filled.
  const Caso casi[] = {
      // No Parametri_: only the folder.
      {QString(),
       QStringLiteral(" C:\\EXPORT\\ "),
       {QString(), QString(), QString(), QString(), QStringLiteral("C:\\EXPORT\\")},
       QString()},
      // The older form of three 4-character codes.
      {QStringLiteral("000100020003"),
       QStringLiteral("C:\\EXPORT\\"),
       {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"), QString(),
        QStringLiteral("C:\\EXPORT\\")},
       QStringLiteral("0001") + blanks(6) + QStringLiteral("0002") + blanks(6) + QStringLiteral("0003") +
           blanks(6)},
      // Four codes: the sender is dropped.
      {QStringLiteral("0001      000123    0002      000456    "),
       QString(),
       {QStringLiteral("0001"), QStringLiteral("000123"), QStringLiteral("0002"), QString(), QString()},
       QStringLiteral("0001      000123    0002      ")},
      // Short: filled to its width.
      {QStringLiteral("0001      7"),
       QStringLiteral("\\"),
       {QStringLiteral("0001"), QStringLiteral("7"), QString(), QString(), QStringLiteral("\\")},
       QStringLiteral("0001      7") + blanks(19)},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.parametri.toStdString());
    returns::Parametri_Form pf{c.parametri, QString(), QString(), c.pathFiles, QString()};
    Parametri_770 p;
    // Slot 3 is expected empty in every case, so the call has to clear it and not just skip it.
    p.Par_Gen_770[3] = QStringLiteral("stale");
    Passa_Par_A_Variabili(pf, p);
    EXPECT_EQ(p.Par_Gen_770, c.attesi);
    EXPECT_EQ(pf[0], c.riscritto);
    EXPECT_EQ(pf[3], c.pathFiles);  // the folder's entry is never rewritten
  }
}

TEST(Parametri770, PosizioniInps) {
  // The fields are 10, 4, 5, 16, 4 and 4 characters wide, 43 in all. This text stops at 39, so the
  // last field comes out as four blanks and the string grows to 43.
  returns::Parametri_Form pf{QString(),
                             QStringLiteral("1234567890ABCD12345") + blanks(16) + QStringLiteral("FT01"),
                             QString(), QString(), QString()};
  Parametri_770 p;
  p.Posizioni_Inps_770[1][0] = QStringLiteral("stale");
  Passa_Par_A_Variabili(pf, p);
  // These fields keep their blanks, while the general codes above are trimmed.
  const std::array<QString, 6> ordinaria{QStringLiteral("1234567890"), QStringLiteral("ABCD"),
                                         QStringLiteral("12345"),      blanks(16),
                                         QStringLiteral("FT01"),       blanks(4)};
  EXPECT_EQ(p.Posizioni_Inps_770[0], ordinaria);
  // The second position has an empty string: its row is cleared, the old value included, and the
  // string is not filled to 43.
  EXPECT_EQ(p.Posizioni_Inps_770[1], (std::array<QString, 6>{}));
  EXPECT_EQ(pf[1].size(), 43);
  EXPECT_TRUE(pf[2].isEmpty());
}

TEST(Parametri770, Codici770) {
  QString codici;
  // Thirteen codes of 11 characters make 143, and the two tax codes that follow bring the text to
  // 165. The flag is the next character, the 166th.
  for (int i = 0; i < 13; ++i)
    codici += QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')).leftJustified(11);
  codici += QStringLiteral("80185250588") + QStringLiteral("00000000000");
  ASSERT_EQ(codici.size(), 165);
  struct Caso {
    QString testo;
    QString bandiera;
  };
  // Only a 1 in the last place counts as ticked; a missing flag, a 0 or a letter gives 0.
  const Caso casi[] = {
      {codici, QStringLiteral("0")},                        // 165 characters: no flag
      {codici + QStringLiteral("1"), QStringLiteral("1")},  // ticked
      {codici + QStringLiteral("0"), QStringLiteral("0")},  // unticked
      {codici + QStringLiteral("X"), QStringLiteral("0")},  // not a digit
      {codici.left(100), QStringLiteral("0")},              // short
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo.toStdString());
    returns::Parametri_Form pf{QString(), QString(), QString(), QString(), c.testo};
    Parametri_770 p;
    Passa_Par_A_Variabili(pf, p);
    EXPECT_EQ(p.Codici_Liq_770[0], QStringLiteral("0001"));
    EXPECT_EQ(p.Codici_Liq_770[15], c.bandiera);
    // Whatever the length on entry, 100, 165 or 166, the string is left at 166, with room for the
    // flag.
    EXPECT_EQ(pf[4].size(), 166);
    // The text of 100 characters holds nine whole codes, 99 characters, so slots 12 to 14 are not
    // compared for it.
    if (c.testo.size() >= 165) {
      EXPECT_EQ(p.Codici_Liq_770[12], QStringLiteral("0013"));
      EXPECT_EQ(p.Codici_Liq_770[13], QStringLiteral("80185250588"));
      EXPECT_EQ(p.Codici_Liq_770[14], QStringLiteral("00000000000"));
    }
  }
  // Nothing stored: all sixteen empty, the flag included.
  returns::Parametri_Form vuoto{QString(), QString(), QString(), QString(), blanks(3)};
  Parametri_770 p;
  // An old tick that the call has to clear.
  p.Codici_Liq_770[15] = QStringLiteral("1");
  Passa_Par_A_Variabili(vuoto, p);
  EXPECT_EQ(p.Codici_Liq_770, (std::array<QString, 16>{}));
  EXPECT_EQ(vuoto[4], blanks(3));
}

class ParametriStipendi : public support::TestConAmbiente {};

TEST_F(ParametriStipendi, PerTipo) {
  auto& db = ambiente().connessione();
  // Removes any earlier row of 0771, so the lookup can find only the one inserted next.
  db.execute(QStringLiteral("DELETE FROM tb_sti_par_ist WHERE fs_pist_user_id = ?"),
             {QStringLiteral("0771")});
  db.execute(
      QStringLiteral("INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_matr_inps, fs_pist_cod_att, "
                     "fs_pist_inpdap) VALUES (?, ?, ?, ?)"),
      {QStringLiteral("0771"), QStringLiteral("MATR  "), QStringLiteral("853100"),
       QStringLiteral(" 12345 ")});
  struct Caso {
    QString istituto;
    int tipo;
    QString atteso;
  };
  // The values come back with their blanks, as in MATR followed by two. An unknown kind leaves the
  // text alone, whereas an institute without a row empties it.
  const Caso casi[] = {
      {QStringLiteral("0771"), 0, QStringLiteral("MATR  ")},
      {QStringLiteral("0771"), 1, QStringLiteral("853100")},
      {QStringLiteral("0771"), 2, QStringLiteral(" 12345 ")},
      {QStringLiteral("0771"), 3, QStringLiteral("come prima")},  // unknown kind: unchanged
      {QStringLiteral("9999"), 2, QString()},                     // no row: empty, no message
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipo);
    QString r = QStringLiteral("come prima");
    Leggi_Parametri_Stipendi(ambiente(), c.istituto, r, c.tipo);
    EXPECT_EQ(r, c.atteso);
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ParametriStipendi, ColonnaNullaSegnalata) {
  auto& db = ambiente().connessione();
  // Only the key is given, so the column that kind 2 reads is left null.
  db.execute(QStringLiteral("INSERT INTO tb_sti_par_ist (fs_pist_user_id) VALUES (?)"),
             {QStringLiteral("0772")});
  // A row with a null column is reported with the procedure's name, while the missing row of the
  // test above was not.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Parametri_Stipendi"));
  QString r = QStringLiteral("x");
  Leggi_Parametri_Stipendi(ambiente(), QStringLiteral("0772"), r, 2);
  EXPECT_TRUE(r.isEmpty());
}

}  // namespace
