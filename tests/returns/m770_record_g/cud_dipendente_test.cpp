// Reading the CUD of the person in hand: one field, the sums over a range, the section test.

#include "returns/m770/cud_dipendente.h"

#include "cud_prova.h"
#include "platform/forms/host.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::m770;
using prova770::CudProva;

class LetturaCud : public CudProva {
 protected:
  // The value of group 0001, field 0000, sub-field `sub`, and its not-found flag.
  std::pair<QString, int> leggi(const QString& sub, const QString& tipo = {}) {
    // Starting values that no read should give back: -1 shows that the flag was never set, "prima"
    // that the value was never replaced.
    int nonTrovato = -1;
    QString valore = QStringLiteral("prima");
    // Row key and module come from cud, so a test moves to another row by setting cud.Cod_Key2
    // before it calls leggi.
    Leggi_Campo_Cud_Dipendente(ambiente(), cud, tipo, nonTrovato, cud.Cod_Key2, cud.Cod_Modulo,
                               QStringLiteral("0001"), QStringLiteral("0000"), sub, valore);
    return {valore, nonTrovato};
  }
};

// "NU" drops the grouping dots, leading zeros and trailing decimal zeros: "1.234,50" gives
// "1234,5" and "0012" gives "12". Blank or empty text passes through "NU" unchanged and without a
// message, and the same "1.234,50" read as "VP" keeps its form.
TEST_F(LetturaCud, ValuesAsStoredAndNumbersReadTheItalianWay) {
  struct Caso {
    const char* memorizzato;
    const char* tipo;
    const char* atteso;
  } casi[] = {
      {"1.234,50", "NU", "1234,5"}, {"0012", "NU", "12"},           {"0,50", "NU", "0,5"},
      {"-12,00", "NU", "-12"},      {"   ", "NU", "   "},           {"", "NU", ""},
      {" ROSSI ", "", " ROSSI "},   {"1.234,50", "VP", "1.234,50"}, {"15/03/1960", "DT", "15/03/1960"},
  };
  const auto sub = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
  int n = 0;
  // Each case has a sub-field of its own, and n starts again from 0 so that the second loop meets
  // the same numbers: the third case, "0,50", is stored and read under "0003".
  for (const Caso& c : casi) fiscale(QStringLiteral("0000"), sub(++n), QString::fromUtf8(c.memorizzato));
  n = 0;
  for (const Caso& c : casi) {
    const auto [valore, nonTrovato] = leggi(sub(++n), QString::fromLatin1(c.tipo));
    EXPECT_EQ(valore, QString::fromUtf8(c.atteso)) << c.memorizzato << " " << c.tipo;
    EXPECT_EQ(nonTrovato, 0) << c.memorizzato;
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LetturaCud, AMissingRowIsNoErrorAndGivesAnEmptyValue) {
  fiscale(QStringLiteral("0000"), QStringLiteral("0016"), QStringLiteral("RSSMRA60C15H501X"));
  // QString() equals any empty text in Qt, so this proves that "prima" was replaced, not that the
  // value is null.
  EXPECT_EQ(leggi(QStringLiteral("0017")), std::make_pair(QString(), 1));
  EXPECT_EQ(leggi(QStringLiteral("0016")), std::make_pair(QStringLiteral("RSSMRA60C15H501X"), 0));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LetturaCud, OnlyTheRowsOfThePersonYearSchoolMonthAndRowKeyAreRead) {
  const QString sub = QStringLiteral("0016");
  // Each of these four rows misses the person in hand by one value: month 11, school 9902, row key
  // 0002, person 990002. A query that dropped one of those conditions would find a row and give 0
  // instead of 1.
  campo(QStringLiteral("0001"), QStringLiteral("0000"), sub, QStringLiteral("ALTRO MESE"),
        QStringLiteral("990001"), QStringLiteral("0001"), QStringLiteral("11"));
  campo(QStringLiteral("0001"), QStringLiteral("0000"), sub, QStringLiteral("ALTRA SCUOLA"),
        QStringLiteral("990001"), QStringLiteral("0001"), QStringLiteral("12"), QStringLiteral("9902"));
  campo(QStringLiteral("0001"), QStringLiteral("0000"), sub, QStringLiteral("ALTRA RIGA"),
        QStringLiteral("990001"), QStringLiteral("0002"));
  campo(QStringLiteral("0001"), QStringLiteral("0000"), sub, QStringLiteral("ALTRA PERSONA"),
        QStringLiteral("990002"));
  EXPECT_EQ(leggi(sub).second, 1);

  cud.Cod_Key2 = QStringLiteral("0002");
  EXPECT_EQ(leggi(sub).first, QStringLiteral("ALTRA RIGA"));

  // The new person must also bring the row key back to "0001". Left at "0002" from the step above,
  // the read would miss the row of 990002, which is stored under "0001".
  cud.Nuovo_Dipendente(QStringLiteral("990002"), QStringLiteral("BIANCHI"), QStringLiteral("ANNA"));
  EXPECT_EQ(cud.Cod_Key2, QStringLiteral("0001"));
  EXPECT_EQ(leggi(sub).first, QStringLiteral("ALTRA PERSONA"));
}

TEST_F(LetturaCud, AnApostropheInTheKeyIsAValueNotPartOfTheQuery) {
  // Pasted into the text of a query, O'1 would end the literal after the O. The read has to find
  // the row and raise no message.
  cud.Nuovo_Dipendente(QStringLiteral("O'1"), QStringLiteral("D'ANGELO"), QStringLiteral("LUCA"));
  campo(QStringLiteral("0001"), QStringLiteral("0000"), QStringLiteral("0016"),
        QStringLiteral("DNGLCU70A01H501Z"), QStringLiteral("O'1"));
  EXPECT_EQ(leggi(QStringLiteral("0016")), std::make_pair(QStringLiteral("DNGLCU70A01H501Z"), 0));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(LetturaCud, ANullOrANumberThatIsNoneIsToldAndTheReadGoesOn) {
  fiscale(QStringLiteral("0000"), QStringLiteral("0001"), QVariant());
  fiscale(QStringLiteral("0000"), QStringLiteral("0002"), QStringLiteral("12A"));
  // The answer is lined up before the read, because the message box comes up inside leggi.
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Campo_Cud_Dipendente"));
  // A row that exists counts as found even when its value cannot be converted: the flag is 0, the
  // null comes back empty, and "12A" below comes back as stored.
  EXPECT_EQ(leggi(QStringLiteral("0001"), QStringLiteral("NU")), std::make_pair(QString(), 0));
  host().answerMessage(
      mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Campo_Cud_Dipendente"));
  EXPECT_EQ(leggi(QStringLiteral("0002"), QStringLiteral("NU")), std::make_pair(QStringLiteral("12A"), 0));
  ASSERT_EQ(host().messages().size(), 2u);
  // The blank and the dash belong to the match: without them 94 would also be found inside a
  // longer number such as 194.
  EXPECT_TRUE(host().messages()[0].text.contains(QStringLiteral(" 94-")));
  EXPECT_TRUE(host().messages()[1].text.contains(QStringLiteral(" 13-")));
}

TEST_F(LetturaCud, TheSumsAddTheAmountsOfARangeAndSkipWhatIsMissing) {
  fiscale(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("1.000,50"));
  fiscale(QStringLiteral("0003"), QStringLiteral("0001"), QStringLiteral("-0,50"));
  fiscale(QStringLiteral("0003"), QStringLiteral("0002"), QStringLiteral("7"));  // another sub-field
  fiscale(QStringLiteral("0004"), QStringLiteral("0001"), QStringLiteral(""));
  // Starts at 10 to show that the routine adds to the total it is given and does not reset it: 10
  // + 1000,50 - 0,50 = 1010. Field 2 has no row, and the 7 stands under another sub-field.
  double totale = 10;
  Verifica_Campi(ambiente(), cud, 1, 3, QStringLiteral("0001"), QStringLiteral("0001"), totale);
  EXPECT_DOUBLE_EQ(totale, 1010);
  // A field stored empty is no number: told under the routine's own name, and it adds nothing.
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Somma_Campi"));
  // The total is carried on from above: 1010 - 0,50 of field 3 = 1009,5.
  Somma_Campi(ambiente(), cud, 3, 4, QStringLiteral("0001"), QStringLiteral("0001"), totale);
  EXPECT_DOUBLE_EQ(totale, 1009.5);
}

class SezioniCud : public CudProva {
 protected:
  // Gives 1 when the section is to be skipped and 0 when it has amounts; -1 would mean that no
  // answer was set. The row key must be "0001" again after the call, whichever rows were looked
  // at, since later reads take their row from cud.
  int salta(int sezione, int prima = 0, int ultima = 0) {
    int s = -1;
    Verifica_Se_Da_Trattare(ambiente(), cud, sezione, prima, ultima, s);
    EXPECT_EQ(cud.Cod_Key2, QStringLiteral("0001"));
    return s;
  }
};

TEST_F(SezioniCud, EachSectionLooksAtItsOwnFields) {
  struct Caso {
    const char* nome;
    const char* gruppo;
    const char* campo;
    const char* sub;
    const char* key2;
    // Section 9 sums up the others: its 0 stands in each case where one of the columns before it
    // has a 0. The amount in row 4 lies outside the rows 1 to 3 asked for, so it counts nowhere.
    int s1, s2, s3, s4_1, s4_2, s9;  // expected skip of sections 1, 2, 3, 4 (row 1), 4 (row 2), 9
  } casi[] = {
      {"fiscal field 10", "0001", "0010", "0001", "0001", 0, 1, 1, 1, 1, 0},
      {"fiscal field 136", "0001", "0136", "0001", "0001", 0, 1, 1, 1, 1, 0},
      {"fiscal field 12/0002", "0001", "0012", "0002", "0001", 0, 1, 1, 1, 1, 0},
      {"fiscal field 5 (not summed)", "0001", "0005", "0001", "0001", 1, 1, 1, 1, 1, 1},
      {"INPS field 159", "0002", "0159", "0001", "0001", 1, 0, 1, 1, 1, 0},
      {"INPS field 54", "0002", "0054", "0001", "0001", 1, 0, 1, 1, 1, 0},
      {"section 2 field 61", "0002", "0061", "0001", "0001", 1, 1, 0, 1, 1, 0},
      {"INPDAP row 1", "0002", "0175", "0001", "0001", 1, 1, 1, 0, 1, 0},
      {"INPDAP row 2", "0002", "0179", "0001", "0002", 1, 1, 1, 1, 0, 0},
      {"INPDAP row 4", "0002", "0170", "0001", "0004", 1, 1, 1, 1, 1, 1},
  };
  int n = 0;
  for (const Caso& c : casi) {
    // A person for each case, "990001", "990002" and so on, so that the amount of one case cannot
    // make a section of the next one count.
    const QString dip = QStringLiteral("99%1").arg(++n, 4, 10, QLatin1Char('0'));
    cud.Nuovo_Dipendente(dip, {}, {});
    campo(QString::fromLatin1(c.gruppo), QString::fromLatin1(c.campo), QString::fromLatin1(c.sub),
          QStringLiteral("12,5"), dip, QString::fromLatin1(c.key2));
    EXPECT_EQ(salta(1), c.s1) << c.nome;
    EXPECT_EQ(salta(2), c.s2) << c.nome;
    EXPECT_EQ(salta(3), c.s3) << c.nome;
    EXPECT_EQ(salta(4, 1, 1), c.s4_1) << c.nome;
    EXPECT_EQ(salta(4, 2, 2), c.s4_2) << c.nome;
    EXPECT_EQ(salta(9, 1, 3), c.s9) << c.nome;
    // Section numbers without fields of their own are skipped whatever the person has.
    for (int altra : {0, 5, 6, 7, 8, 10}) EXPECT_EQ(salta(altra, 1, 3), 1) << c.nome << " section " << altra;
  }
}

TEST_F(SezioniCud, AmountsThatCancelOutCountAsZeroAndTwiceListedLinesCountTwice) {
  // Both fields belong to the fiscal block, and 100,25 - 100,25 leaves 0. It is the sum that
  // decides, not the presence of rows.
  fiscale(QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("100,25"));
  fiscale(QStringLiteral("0077"), QStringLiteral("0001"), QStringLiteral("-100,25"));
  EXPECT_EQ(salta(1), 1);
  EXPECT_EQ(salta(9, 1, 3), 1);

  // Field 22/0004 stands twice in the fiscal block: 50 counts 100 against the -100 of field 2.
  cud.Nuovo_Dipendente(QStringLiteral("990002"), {}, {});
  campo(QStringLiteral("0001"), QStringLiteral("0022"), QStringLiteral("0004"), QStringLiteral("50"),
        QStringLiteral("990002"));
  campo(QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("-100"),
        QStringLiteral("990002"));
  // Counted once, field 22/0004 would leave 50 - 100 = -50 instead of zero.
  EXPECT_EQ(salta(1), 1);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace
