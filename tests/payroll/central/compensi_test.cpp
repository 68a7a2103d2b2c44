/*
 * Checks the fixed table of pay items and Leggi_Lista_Compensi_CU, which finds an item by its
 * position from 1 or by its four-character code. The lookup hands back the item's line and its
 * sub-lines joined into one text without separators, so a reader can split them only by their
 * fixed width of 35. The tests call it through leggi, which gathers the output values in an Esito.
 */
#include "payroll/central/compensi_cu.h"
#include "support/mutazioni.h"

#include <gtest/gtest.h>

namespace {
namespace compensi_test {

using namespace payroll::cedolino_unico;

struct Esito {
  short non_trovato = -1;
  QString compenso;
  QString sotto;
};

// sotto_iniziale is what the sub-line text holds before the call, so a test can tell a text that
// was cleared from one that was left alone.
Esito leggi(const QString& chiave, const QString& sotto_chiave = {}, const QString& sotto_iniziale = {}) {
  Esito e;
  e.sotto = sotto_iniziale;
  Leggi_Lista_Compensi_CU(e.non_trovato, chiave, sotto_chiave, e.compenso, e.sotto);
  return e;
}

TEST(CompensiCU, LaTabellaHaDiciassetteVociDiRigheLargheTrentacinque) {
  const auto& t = Tabella_Compensi_CU();
  ASSERT_EQ(t.size(), 17);
  for (const Compenso_CU& c : t) {
    EXPECT_EQ(c.riga.left(4), c.codice);
    // The line of A006 is one character wider than the others, so code that cuts item lines at 35
    // would lose its last letter.
    EXPECT_EQ(c.riga.size(), c.codice == QStringLiteral("A006") ? 36 : 35) << c.codice.toStdString();
    for (const QString& s : c.sotto_righe) EXPECT_EQ(s.size(), 35) << s.toStdString();
  }
  // The constant counts from 1 and the table from 0, hence the minus one. From that item to the
  // end there are no sub-lines.
  for (int i = Primo_Compenso_Stipendi - 1; i < t.size(); ++i) EXPECT_TRUE(t[i].sotto_righe.isEmpty());
  EXPECT_TRUE(Sotto_Riga_Segnaposto(t[1].sotto_righe[2]));
  EXPECT_FALSE(Sotto_Riga_Segnaposto(t[1].sotto_righe[0]));
}

TEST(CompensiCU, ZeroDaIlNumeroDelleVociELasciaISottoCompensi) {
  // Key "0" is not an item: it returns the count as text in the place of the item line and leaves
  // the sub-lines untouched.
  const Esito e = leggi(QStringLiteral("0"), {}, QStringLiteral("invariato"));
  EXPECT_EQ(e.non_trovato, 0);
  EXPECT_EQ(e.compenso, QStringLiteral("17"));
  EXPECT_EQ(e.sotto, QStringLiteral("invariato"));
}

TEST(CompensiCU, PosizioneECodiceDannoLaStessaVoce) {
  const Esito uno = leggi(QStringLiteral("1"));
  const Esito codice = leggi(QStringLiteral("A006"));
  EXPECT_EQ(uno.non_trovato, 0);
  EXPECT_EQ(uno.compenso, QStringLiteral("A006 MIGLIORAMENTO OFFERTA FORMATIVA"));
  EXPECT_EQ(uno.compenso.size(), 36);
  // 560 characters are 16 sub-lines of 35.
  EXPECT_EQ(uno.sotto.size(), 560);
  EXPECT_EQ(uno.compenso, codice.compenso);
  EXPECT_EQ(uno.sotto, codice.sotto);
  EXPECT_EQ(leggi(QStringLiteral("17")).compenso, QStringLiteral("0484 ASSEGNO ALIMENTARE            "));
}

TEST(CompensiCU, ChiaviSconosciuteSvuotanoTutto) {
  // Keys are compared exactly: a lower-case code, a leading blank or a leading zero is not found,
  // and 18 is one past the last position.
  for (const char* chiave : {"a006", "18", "", " 1", "01"}) {
    const Esito e = leggi(QString::fromLatin1(chiave), {}, QStringLiteral("prima"));
    EXPECT_EQ(e.non_trovato, 1) << chiave;
    EXPECT_TRUE(e.compenso.isEmpty()) << chiave;
    EXPECT_TRUE(e.sotto.isEmpty()) << chiave;
  }
}

TEST(CompensiCU, SottoCompensi) {
  // An unknown sub-key sets not-found to 1 but still returns the item line and its whole set of
  // sub-lines, so 1 alone does not mean that the item is missing. Item 0692 has no sub-lines and
  // gives an empty text.
  const struct {
    const char* chiave;
    const char* sotto_chiave;
    short non_trovato;
    const char* sotto;  // nullptr: every sub-line of the entry
  } casi[] = {
      {"AA01", "ST02", 0, "ST02 STRAORDIN. NOTTURNO O FESTIVO "},
      {"AA01", "ZZ99", 1, nullptr},
      {"DD01", "0004", 0, "0004 FUA CON RIT.PREV ANTICIP.MAN. "},
      {"A006", "000G", 0, "000G BONUS VALOR.NE MERITO L.107/15"},
      {"A007", "0003", 0, "0003 XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
      {"0692", "0001", 1, ""},
      {"AA01", "st02", 1, nullptr},
  };
  for (const auto& c : casi) {
    const Esito e = leggi(QString::fromLatin1(c.chiave), QString::fromLatin1(c.sotto_chiave));
    EXPECT_EQ(e.non_trovato, c.non_trovato) << c.chiave << "/" << c.sotto_chiave;
    EXPECT_EQ(e.compenso, leggi(QString::fromLatin1(c.chiave)).compenso);
    const QString atteso = c.sotto ? QString::fromLatin1(c.sotto) : leggi(QString::fromLatin1(c.chiave)).sotto;
    EXPECT_EQ(e.sotto, atteso) << c.chiave << "/" << c.sotto_chiave;
  }
  // AA01 has five sub-lines, 5 x 35 = 175.
  EXPECT_EQ(leggi(QStringLiteral("AA01"), QStringLiteral("ZZ99")).sotto.size(), 175);
}

TEST(CompensiCU, ChiaviGuasteNonFannoDanni) {
  const support::Mutatore mutatore(QByteArrayLiteral("AA01\nST02\nDD01\n0004\n0692\n"));
  support::Per_Ogni_Mutazione(mutatore, 300, [](const support::Mutazione& m) {
    const QStringList parti = QString::fromLatin1(m.dati).split(QLatin1Char('\n'));
    // Neighbouring lines of the damaged text serve as key and sub-key. A text left with no line
    // break gives one part and no call.
    for (qsizetype i = 0; i + 1 < parti.size(); ++i) {
      const Esito e = leggi(parti[i], parti[i + 1], parti[i]);
      if (e.non_trovato == 0 && parti[i] != QStringLiteral("0")) {
        EXPECT_FALSE(e.compenso.isEmpty());
      }
    }
  });
}

}  // namespace compensi_test
}  // namespace
