// Records A, B, J and Z at their positions, checked against the layout of the return, and the
// totals of record J summed from the declarations.

#include "prova_770.h"

#include "returns/m770/record_jz.h"

#include "platform/forms/host.h"

namespace {

namespace mb = platform::mb;
using namespace prova770;
using returns::m770::Codici_Posizionali;
using returns::m770::Somma_su_Totali_X_Record_J;
using returns::m770::Totali_770;

using RecordTestaCoda = Prova770;

QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}

// The ranges follow one another from 1 to 1900 without gaps, so a character written in a wrong
// place fails here even where the record should be blank.
TEST_F(RecordTestaCoda, RecordA) {
  const QString a = returns::m770::Genera_Record_A(ambiente(), scuola.letture());
  // The length comes first and stops the test, because on a shorter record pos would return cut
  // strings and the later failures would mislead.
  ASSERT_EQ(a.size(), 1900);
  EXPECT_EQ(pos(a, 1, 1), QStringLiteral("A"));
  EXPECT_EQ(pos(a, 2, 15), blanks(14));
  EXPECT_EQ(pos(a, 16, 20), QStringLiteral("77S14"));
  EXPECT_EQ(pos(a, 21, 22), QStringLiteral("06"));
  EXPECT_EQ(pos(a, 23, 38), QStringLiteral("80012340586") + blanks(5));
  EXPECT_EQ(pos(a, 39, 521), blanks(521 - 38));
  EXPECT_EQ(pos(a, 522, 529), QStringLiteral("00000000"));
  EXPECT_EQ(pos(a, 530, 1897), blanks(1897 - 529));
  EXPECT_EQ(pos(a, 1898, 1900), QStringLiteral("A\r\n"));
}

// Runs the same reviewer data with the switches off and on. With them off the codes must stay out
// of the record, leaving blanks for the codes and "0" for type and flag, although the codes and
// the type are filled in.
TEST_F(RecordTestaCoda, RecordBFirmeECorrettiva) {
  struct Caso {
    bool firmaRev;
    bool correttiva;
    QString rev1, tipo1, flag1, rev2, tipo2, flag2, flag972, flag91;
  };
  const Caso casi[] = {
      {false, false, blanks(16), QStringLiteral("0"), QStringLiteral("0"), blanks(16), QStringLiteral("0"),
       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
      {true, true, QStringLiteral("VRDGPP70B15H501F"), QStringLiteral("2"), QStringLiteral("1"),
       QStringLiteral("NRIPLA81D55F839M"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
       QStringLiteral("1")},
  };
  for (const Caso& c : casi) {
    // A new copy for each case, so nothing set for the first case remains in the second.
    auto d = dati();
    d.Firma_Rev = c.firmaRev;
    d.Correttiva = c.correttiva;
    // Given in lower case on purpose: the record must hold it in capitals.
    d.CF_Revisore[0] = QStringLiteral("vrdgpp70b15h501f");
    d.CF_Revisore[1] = QStringLiteral("NRIPLA81D55F839M");
    d.Tp_Revisore = QStringLiteral("2");
    const QString b = returns::m770::Genera_Record_B(ambiente(), scuola.letture(), d);
    ASSERT_EQ(b.size(), 1900);
    EXPECT_EQ(pos(b, 91, 91), c.flag91);
    EXPECT_EQ(pos(b, 881, 896), c.rev1);
    EXPECT_EQ(pos(b, 897, 897), c.tipo1);
    EXPECT_EQ(pos(b, 898, 898), c.flag1);
    EXPECT_EQ(pos(b, 899, 914), c.rev2);
    EXPECT_EQ(pos(b, 915, 915), c.tipo2);
    EXPECT_EQ(pos(b, 916, 916), c.flag2);
    EXPECT_EQ(pos(b, 972, 972), c.flag972);
  }
}

// Follows each datum of the school, its head and the window to its place in the record, together
// with the changes on the way: capitals, digits only, padding to the full width.
TEST_F(RecordTestaCoda, RecordBIstitutoECapo) {
  const QString b = returns::m770::Genera_Record_B(ambiente(), scuola.letture(), dati());
  ASSERT_EQ(b.size(), 1900);
  EXPECT_EQ(pos(b, 1, 1), QStringLiteral("B"));
  EXPECT_EQ(pos(b, 2, 17), QStringLiteral("80012340586") + blanks(5));
  EXPECT_EQ(pos(b, 18, 25), QStringLiteral("00000001"));
  EXPECT_EQ(pos(b, 74, 89), QStringLiteral("BRNSFT70A01F205Y"));
  EXPECT_EQ(pos(b, 139, 198), QStringLiteral("IC G. VERDI").leftJustified(60));
  EXPECT_EQ(pos(b, 212, 217), QStringLiteral("852000"));
  // The address is in lower case in the lookup; the record wants capitals, padded to 100.
  EXPECT_EQ(pos(b, 218, 317), QStringLiteral("RMIC000001@ISTRUZIONE.IT").leftJustified(100));
  // The phone's nine digits without the slash and the hyphen; no fax: blanks.
  EXPECT_EQ(pos(b, 318, 329), QStringLiteral("061234567") + blanks(3));
  // An empty datum still takes its full width, otherwise every later field would move to the left.
  EXPECT_EQ(pos(b, 330, 341), blanks(12));
  // The two address blocks are the same, with "000000" between them.
  const QString indirizzo = QStringLiteral("ROMA").leftJustified(40) + QStringLiteral("RM") + QStringLiteral("00100") +
                            QStringLiteral("H501") + QStringLiteral("VIA ROMA 1").leftJustified(35);
  // The widths 40 + 2 + 5 + 4 + 35 make 86 characters, which is exactly 495 to 580.
  EXPECT_EQ(pos(b, 495, 580), indirizzo);
  EXPECT_EQ(pos(b, 581, 586), QStringLiteral("000000"));
  EXPECT_EQ(pos(b, 587, 672), indirizzo);
  EXPECT_EQ(pos(b, 673, 674), QStringLiteral("16"));
  EXPECT_EQ(pos(b, 675, 685), QStringLiteral("80185250588"));
  // Position 797 holds "1"; the sixteen zeros after it are the room for the two counts, which
  // Scrivi_Conteggi_Record_B fills in later.
  EXPECT_EQ(pos(b, 797, 813), QStringLiteral("10000000000000000"));
  EXPECT_EQ(pos(b, 880, 880), QStringLiteral("1"));
  EXPECT_EQ(pos(b, 1396, 1411), QStringLiteral("CPOSTT60M10H501H"));
  EXPECT_EQ(pos(b, 1412, 1413), QStringLiteral("14"));
  // The date 01/09/2010 of the window without its slashes.
  EXPECT_EQ(pos(b, 1414, 1421), QStringLiteral("01092010"));
  EXPECT_EQ(pos(b, 1493, 1516), QStringLiteral("CAPO").leftJustified(24));
  EXPECT_EQ(pos(b, 1517, 1536), QStringLiteral("STEFANO").leftJustified(20));
  // One letter from key 3 of the head's data, then the date of key 4 as eight digits.
  EXPECT_EQ(pos(b, 1537, 1545), QStringLiteral("M10081960"));
  // The head's data hold only the code F205; name and province come from a second lookup, Comune
  // with kinds 1 and 2.
  EXPECT_EQ(pos(b, 1546, 1587), QStringLiteral("MILANO").leftJustified(40) + QStringLiteral("MI"));
  EXPECT_EQ(pos(b, 1588, 1590), QStringLiteral("000"));
  // "06 555-12" loses the space and the hyphen: seven digits, then five blanks up to the width of
  // 12.
  EXPECT_EQ(pos(b, 1674, 1685), QStringLiteral("0655512") + blanks(5));
  EXPECT_EQ(pos(b, 1694, 1704), QStringLiteral("80012340586"));
  EXPECT_EQ(pos(b, 1748, 1763), blanks(16));
  EXPECT_EQ(pos(b, 1898, 1900), QStringLiteral("A\r\n"));
  // The missing fax number must not raise a message.
  EXPECT_TRUE(host().messages().empty());
}

// The counts are known only once the other records exist, so they are written over a finished
// record B. Each takes eight digits: 3 gives "00000003" and 12 gives "00000012".
TEST_F(RecordTestaCoda, ConteggiDiB) {
  QString b = returns::m770::Genera_Record_B(ambiente(), scuola.letture(), dati());
  const QString prima = b;
  returns::m770::Scrivi_Conteggi_Record_B(ambiente(), b, 3, 12);
  EXPECT_EQ(pos(b, 798, 813), QStringLiteral("0000000300000012"));
  // left(797) covers positions 1 to 797 and mid(813) starts at position 814: together they show
  // that nothing outside the sixteen digits has changed and that the length is the same.
  EXPECT_EQ(b.left(797), prima.left(797));
  EXPECT_EQ(b.mid(813), prima.mid(813));
}

// Each case lists just the totals it expects; the others must be zero, so an amount added to a
// wrong total fails too.
TEST_F(RecordTestaCoda, SommeDeiTotali) {
  struct Caso {
    QString prefisso;
    QString dati;
    QMap<int, double> attesi;  // total number -> amount
  };
  // In the second case total 1 is 100 - 150 - 1,25 = -51,25: a total may go below zero. DB001354
  // goes to total 22 on its own.
  const Caso casi[] = {
      // Total 1 is DB001005 less DB001201 and DB001203; a row without them adds its DB001005 only.
      {QStringLiteral("DB"), campo(QStringLiteral("DB001005"), QStringLiteral("100,50")), {{1, 100.5}}},
      {QStringLiteral("DB"),
       campo(QStringLiteral("DB001005"), QStringLiteral("100")) + campo(QStringLiteral("DB001201"), QStringLiteral("150")) +
           campo(QStringLiteral("DB001203"), QStringLiteral("1,25")) + campo(QStringLiteral("DB001354"), QStringLiteral("3")),
       {{1, -51.25}, {22, 3}}},
      // Only the first of two fields of one code counts.
      {QStringLiteral("DB"),
       campo(QStringLiteral("DB001014"), QStringLiteral("10")) + campo(QStringLiteral("DB001014"), QStringLiteral("20")),
       {{2, 10}}},
      {QStringLiteral("DB"), campo(QStringLiteral("DA001001"), QStringLiteral("RSSMRA80A01H501U")), {}},
      // The self-employed: totals 31 to 36; their prefix is what counts, not the DB fields.
      {QStringLiteral("AU"),
       campo(QStringLiteral("AU001027"), QStringLiteral("6000")) + campo(QStringLiteral("AU001032"), QStringLiteral("1,5")) +
           campo(QStringLiteral("DB001005"), QStringLiteral("9")),
       {{31, 6000}, {36, 1.5}}},
  };
  for (const Caso& c : casi) {
    // The function adds to what the array already holds, so it must start from zeros in every
    // case.
    Totali_770 t{};
    Somma_su_Totali_X_Record_J(ambiente(), c.prefisso, c.dati, t);
    // Totals are numbered from 1 and the array from 0, so total 31 is t[30]. A total not in the
    // map reads as 0 through value().
    for (int i = 1; i <= 450; ++i) EXPECT_DOUBLE_EQ(t[i - 1], c.attesi.value(i)) << c.dati.toStdString() << " " << i;
  }
}

// A value that is not a number is reported and counts as zero, and the fields after it are still
// summed: total 1 stays 0 while total 2 gets its 2,5.
TEST_F(RecordTestaCoda, ValoreNonImportoSegnalato) {
  // The answer is prepared before the call, because the message appears while the function is
  // running.
  host().answerMessage(mb::Ok, QStringLiteral("Somma_su_Totali_X_Record_J"));
  Totali_770 t{};
  Somma_su_Totali_X_Record_J(ambiente(), QStringLiteral("DB"),
                             campo(QStringLiteral("DB001005"), QStringLiteral("DIECI")) +
                                 campo(QStringLiteral("DB001014"), QStringLiteral("2,5")),
                             t);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 2.5);
  // Exactly one message: the good field after the bad one adds none.
  EXPECT_EQ(host().messages().size(), 1u);
}

// The array index decides the field code: t[0] gives SS002001, t[21] SS002022 and t[30] SS003001,
// where the second series begins. Amounts are written with two decimals and a comma, and the sign
// is kept.
TEST_F(RecordTestaCoda, RecordJ) {
  Totali_770 t{};
  t[0] = -51.25;
  t[1] = 0.004;  // zero cents: not written
  t[21] = 3;
  t[30] = 6000;
  const QString j = returns::m770::Genera_Record_J(ambiente(), t, Codici_Posizionali{QStringLiteral("80012340586"),
                                                                                     QStringLiteral("BRNSFT70A01F205Y")});
  ASSERT_EQ(j.size(), 1900);
  EXPECT_EQ(pos(j, 1, 1), QStringLiteral("J"));
  EXPECT_EQ(pos(j, 2, 17), QStringLiteral("80012340586") + blanks(5));
  EXPECT_EQ(pos(j, 18, 25), QStringLiteral("00000001"));
  EXPECT_EQ(pos(j, 26, 73), blanks(48));
  EXPECT_EQ(pos(j, 74, 89), QStringLiteral("BRNSFT70A01F205Y"));
  // The fields stand one after another with no room left for the totals that are skipped: three
  // fields of 24 characters fill 90 to 161, and 0.004, which rounds to 0,00, leaves no gap between
  // the first two.
  EXPECT_EQ(pos(j, 90, 161), campo(QStringLiteral("SS002001"), QStringLiteral("-51,25")) +
                                 campo(QStringLiteral("SS002022"), QStringLiteral("3,00")) +
                                 campo(QStringLiteral("SS003001"), QStringLiteral("6000,00")));
  EXPECT_EQ(pos(j, 162, 1897), blanks(1897 - 161));
  EXPECT_EQ(pos(j, 1898, 1900), QStringLiteral("A\r\n"));
}

// The two arguments land in 52 to 60 and 61 to 69, each padded with zeros to nine digits.
// Different numbers are used so that swapping them would be noticed.
TEST_F(RecordTestaCoda, RecordZ) {
  const QString z = returns::m770::Genera_Record_Z(ambiente(), 120, 3);
  ASSERT_EQ(z.size(), 1900);
  EXPECT_EQ(pos(z, 1, 15), QStringLiteral("Z") + blanks(14));
  EXPECT_EQ(pos(z, 16, 24), QStringLiteral("000000001"));
  EXPECT_EQ(pos(z, 25, 51), QString(27, QLatin1Char('0')));
  EXPECT_EQ(pos(z, 52, 60), QStringLiteral("000000120"));
  EXPECT_EQ(pos(z, 61, 69), QStringLiteral("000000003"));
  EXPECT_EQ(pos(z, 70, 78), QStringLiteral("000000000"));
  EXPECT_EQ(pos(z, 79, 87), QStringLiteral("000000001"));
  // From here to the closing characters the record must be blank, which completes the check of all
  // 1900 positions.
  EXPECT_EQ(pos(z, 88, 1897), blanks(1897 - 87));
  EXPECT_EQ(pos(z, 1898, 1900), QStringLiteral("A\r\n"));
}

}  // namespace
