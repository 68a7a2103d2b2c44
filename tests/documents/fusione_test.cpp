/*
 * Checks how a template line is split into fields and merged, and how a template file is read into
 * lines. The line tests call fondi, which runs the merge with a recording callback, so they can
 * compare the resulting text, the code and width asked for each field, and the errors reported.
 * The file tests write chosen bytes under one name in a temporary folder and read them back
 * through Righe_Modello or search them for special signs.
 */
#include "documents/fusione.h"

#include "platform/errors/errore.h"
#include "support/mutazioni.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using documents::Modello;

// What the merge asked for one field.
struct Richiesta {
  int codice;
  // Counts the code's digits as well as the layout signs, so 12### asks for 5.
  int larghezza;
  QString finora;
};

// Merges `riga`, answering each field with "<code/width>" and recording what was asked.
struct Fusione {
  QString risultato;
  std::vector<Richiesta> richieste;
  QStringList errori;
};

// An empty risposta selects the echo answer, which makes code and width visible in the merged
// text. The error callback only collects messages, so a test can also see that the merge went on
// after one.
Fusione fondi(const QString& riga, Modello tipo = Modello::Rtf,
              const std::function<QString(int, int)>& risposta = {}) {
  Fusione f;
  f.risultato = documents::Toglie_Cancelletti(
      riga,
      [&](int codice, int larghezza, const QString& finora) {
        f.richieste.push_back({codice, larghezza, finora});
        return risposta ? risposta(codice, larghezza) : QStringLiteral("<%1/%2>").arg(codice).arg(larghezza);
      },
      tipo, [&](const QString& m) { f.errori.append(m); });
  return f;
}

struct Caso {
  const char* riga;
  const char* atteso;
  std::vector<std::pair<int, int>> campi;  // code and width of each field asked for
};

// GoogleTest finds this by argument lookup and shows the template line for a failing case instead
// of the struct's raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.riga; }

class MergeTable : public testing::TestWithParam<Caso> {};

TEST_P(MergeTable, MergesTheLineAsTheTemplateFormatSays) {
  const Caso& c = GetParam();
  const Fusione f = fondi(QString::fromUtf8(c.riga));
  EXPECT_EQ(f.risultato, QString::fromUtf8(c.atteso));
  std::vector<std::pair<int, int>> chiesti;
  for (const Richiesta& r : f.richieste) chiesti.emplace_back(r.codice, r.larghezza);
  EXPECT_EQ(chiesti, c.campi);
  EXPECT_TRUE(f.errori.isEmpty());
}

// A field is a run of digits with layout signs directly after it. Dots and commas inside or after
// the signs belong to it: 50###.###,## is 2 + 10 = 12 wide, and 40##. is 5 with its final dot. A
// dot before the digits stays text, a space breaks the field, and signs without digits are left
// alone. Digits of a control word count as well, so \fs24### asks for code 24. Code 0 is not asked
// for: its digit turns into a sign, and 0### becomes ####.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MergeTable,
    testing::Values(
        Caso{"12###", "<12/5>", {{12, 5}}},
        Caso{"00012###", "<12/8>", {{12, 8}}},
        Caso{"###", "###", {}},
        Caso{"riga senza campi", "riga senza campi", {}},
        Caso{"", "", {}},
        Caso{"0###", "####", {}},
        Caso{"12 ###", "12 ###", {}},
        Caso{"12##.##", "<12/7>", {{12, 7}}},
        Caso{"12.##", "<12/5>", {{12, 5}}},
        Caso{"N. 40##.", "N. <40/5>", {{40, 5}}},
        Caso{"N.3####", "N.<3/5>", {{3, 5}}},
        Caso{"\\fs24###", "\\fs<24/5>", {{24, 5}}},
        Caso{"12###34###", "<12/5><34/5>", {{12, 5}, {34, 5}}},
        Caso{"###abc", "###abc", {}},
        Caso{"Classe 205#### sezione 206##.", "Classe <205/7> sezione <206/6>", {{205, 7}, {206, 6}}},
        Caso{"Importo 50###.###,## euro", "Importo <50/12> euro", {{50, 12}}},
        Caso{"a 0## b 7# c", "a ### b <7/2> c", {{7, 2}}},
        Caso{"~ 32767# fine", "~ <32767/6> fine", {{32767, 6}}},
        Caso{"{\\b 1#}\\par", "{\\b <1/2>}\\par", {{1, 2}}}));

TEST(Merge, HandsTheLineMergedSoFarToEachField) {
  const Fusione f = fondi(QStringLiteral("Classe 205#### sezione 206##."));
  ASSERT_EQ(f.richieste.size(), 2u);
  EXPECT_EQ(f.richieste[0].finora, QStringLiteral("Classe "));
  EXPECT_EQ(f.richieste[1].finora, QStringLiteral("Classe <205/7> sezione "));
}

// Both fields are four wide, yet 24 characters and a single one go in unchanged: fitting a value
// to the width is left to the callback.
TEST(Merge, InsertsTheValueNeitherPaddedNorCut) {
  const Fusione f = fondi(QStringLiteral("[1###][2###]"), Modello::Rtf, [](int codice, int) {
    return codice == 1 ? QStringLiteral("lungo oltre la larghezza") : QStringLiteral("x");
  });
  EXPECT_EQ(f.risultato, QStringLiteral("[lungo oltre la larghezza][x]"));
}

// Only the inserted value is escaped. The template's own {\b and closing brace must stay markup,
// or the group would turn into visible text.
TEST(Merge, EscapesBackslashAndBracesOfRtfValuesOnly) {
  const auto valore = [](int, int) { return QStringLiteral("D'A{MI}CO \\ srl"); };
  EXPECT_EQ(fondi(QStringLiteral("{\\b 1########}"), Modello::Rtf, valore).risultato,
            QStringLiteral("{\\b D'A\\{MI\\}CO \\\\ srl}"));
  EXPECT_EQ(fondi(QStringLiteral("{\\b 1########}"), Modello::Testo, valore).risultato,
            QStringLiteral("{\\b D'A{MI}CO \\ srl}"));
}

// 99205 is too large for a code, while 32767 in the table above is accepted. The merge goes on
// with 205 but keeps the full width, 5 digits + 4 signs = 9, and later fields are still filled.
TEST(Merge, ReportsAnOverflowAndMergesTheLastThreeDigits) {
  const Fusione f = fondi(QStringLiteral("a 99205#### b 7## c"));
  ASSERT_EQ(f.errori.size(), 1);
  EXPECT_EQ(f.errori[0], QStringLiteral("La variabile 205 non è impostata correttamente\n\r6-Overflow"));
  EXPECT_EQ(f.risultato, QStringLiteral("a <205/9> b <7/3> c"));
}

// The last three digits give code 0, so the field follows the rule for zero: its 10 digits and 2
// signs become 12 signs and no value is asked for. The message keeps all three zeros.
TEST(Merge, AnOverflowEndingInZerosKeepsTheFieldAsLayout) {
  const Fusione f = fondi(QStringLiteral("x 1234567000## y 5#"));
  ASSERT_EQ(f.errori.size(), 1);
  EXPECT_EQ(f.errori[0].left(16), QStringLiteral("La variabile 000"));
  EXPECT_EQ(f.risultato, QStringLiteral("x ############ y <5/2>"));
}

// Overflow depends on the value, not on the number of digits: 22 digits worth 42 pass, and the
// zeros still count towards the width of 23.
TEST(Merge, ManyLeadingZerosAreNoOverflow) {
  const Fusione f = fondi(QStringLiteral("0000000000000000000042#"));
  EXPECT_TRUE(f.errori.isEmpty());
  EXPECT_EQ(f.risultato, QStringLiteral("<42/23>"));
}

TEST(Merge, HandlesAVeryLongLine) {
  QString riga;
  QString atteso;
  // Codes run from 2 to 90, then start again from 1, so the width is two signs plus one or two
  // digits, 3 or 4.
  for (int i = 1; i <= 5000; ++i) {
    riga += QStringLiteral("testo %1##|").arg(i % 90 + 1);
    atteso += QStringLiteral("testo <%1/%2>|").arg(i % 90 + 1).arg(i % 90 + 1 >= 10 ? 4 : 3);
  }
  EXPECT_EQ(fondi(riga).risultato, atteso);
}

// Unlike the merge, which asks nothing for code 0, this list includes it. The layout has each
// digit replaced by a sign, so 12.## gives ##.## with its dot in place.
TEST(Merge, ListsTheFieldsOfALineIncludingCodeZero) {
  const std::vector<documents::Campo> campi = documents::Campi_Riga(QStringLiteral("a 0## b 46########## c 12.##"));
  ASSERT_EQ(campi.size(), 3u);
  EXPECT_EQ(campi[0].codice, 0);
  EXPECT_EQ(campi[0].layout, QStringLiteral("###"));
  EXPECT_EQ(campi[1].codice, 46);
  EXPECT_EQ(campi[1].larghezza, 12);
  EXPECT_EQ(campi[2].layout, QStringLiteral("##.##"));
  EXPECT_EQ(campi[2].larghezza, 5);
}

class TemplateFile : public testing::Test {
 protected:
  // Each call replaces the previous modello.rtf. The file is closed when f goes out of scope, so
  // the bytes are on disk before the caller opens the path.
  QString scrivi(const QByteArray& bytes) {
    const QString percorso = dir_.filePath(QStringLiteral("modello.rtf"));
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return percorso;
  }
  QTemporaryDir dir_;
};

// A line ending after the last line adds no empty line, and a last line without one is still read.
// The fourth sample mixes two kinds of ending in one file.
TEST_F(TemplateFile, EndsLinesAtCrLfLoneCrAndLoneLf) {
  for (const QByteArray& bytes :
       {QByteArray("uno\r\ndue 1#\r\ntre\r\n"), QByteArray("uno\ndue 1#\ntre\n"), QByteArray("uno\rdue 1#\rtre"),
        QByteArray("uno\r\ndue 1#\ntre")}) {
    EXPECT_EQ(documents::Righe_Modello(scrivi(bytes)),
              (QStringList{QStringLiteral("uno"), QStringLiteral("due 1#"), QStringLiteral("tre")}))
        << bytes.toStdString();
  }
}

TEST_F(TemplateFile, KeepsEmptyLinesAndReadsWindows1252) {
  // Byte 80 tells the encodings apart: it is the euro sign in Windows-1252 but a control character
  // in Latin-1.
  EXPECT_EQ(documents::Righe_Modello(scrivi(QByteArray("a\r\n\r\nperch\xe9 \x80\r\n"))),
            (QStringList{QStringLiteral("a"), QString(), QStringLiteral("perché €")}));
}

TEST_F(TemplateFile, AMissingTemplateThrowsFileNotFound) {
  try {
    documents::Righe_Modello(dir_.filePath(QStringLiteral("manca.rtf")));
    FAIL();
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::FileNonTrovato);
  }
}

// A template that begins as RTF must close as one: cut short, a brace lost or one too many, it is
// refused (321) naming the file and the line; a template of plain text is read as it is.
TEST_F(TemplateFile, AnRtfTemplateThatIsNotWholeIsRefusedWithItsLine) {
  const struct {
    const char* caso;
    QByteArray byte;
    const char* perche;  // nullptr: read
  } casi[] = {
      {"whole", "{\\rtf1\\ansi\r\n{\\b 1#}\\{ \\}\r\n}\r\n\r\n", nullptr},
      {"plain text", "uno { due\r\n", nullptr},
      {"cut short", "{\\rtf1\\ansi\r\n{\\b 1#}\r\n{\\i",
       "il testo finisce prima della sua chiusura alla riga <3>"},
      {"a brace too many", "{\\rtf1\r\n}}\r\n", "c'è del testo dopo la sua fine alla riga <2>"},
      {"text after the end", "{\\rtf1 a}\r\n\r\nb\r\n", "c'è del testo dopo la sua fine alla riga <3>"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const QString percorso = scrivi(c.byte);
    if (c.perche == nullptr) {
      EXPECT_NO_THROW(documents::Righe_Modello(percorso));
      continue;
    }
    try {
      documents::Righe_Modello(percorso);
      ADD_FAILURE() << "read";
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::FormatoFileNonValido);
      EXPECT_EQ(e.descrizione(), QStringLiteral("Il testo <") + QDir::toNativeSeparators(percorso) +
                                     QStringLiteral("> non è un documento RTF completo: ") +
                                     QString::fromUtf8(c.perche) + QLatin1Char('.'));
    }
  }
}

// Damaged copies of the letter template: each is read, or refused naming the template by its
// native path (and, when it is not a whole RTF document, the line); a template read whole is
// one whose braces still close at its end.
TEST_F(TemplateFile, DamagedTemplatesAreReadOrRefusedNamingTheFile) {
  QFile sano(QStringLiteral(BRONDAL_TEST_DATA "/documents/lettera.rtf"));
  ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
  const QByteArray byte = sano.readAll();
  // The copies must derive from real RTF, since text that does not begin as RTF is read without
  // the closing check.
  ASSERT_TRUE(byte.startsWith("{\\rtf"));
  const QString percorso = dir_.filePath(QStringLiteral("modello.rtf"));
  support::Per_Ogni_Danno(support::Mutatore(byte), 200, [&](const support::Mutazione& m) {
    // The returned path is ignored because scrivi writes to the same name that percorso holds.
    scrivi(m.dati);
    try {
      const QStringList righe = documents::Righe_Modello(percorso);
      for (const QString& riga : righe)
        EXPECT_FALSE(riga.contains(QLatin1Char('\r')) || riga.contains(QLatin1Char('\n')));
    } catch (const platform::Errore& e) {
      EXPECT_TRUE(e.descrizione().contains(QDir::toNativeSeparators(percorso)))
          << e.descrizione().toStdString();
      if (e.numero() == platform::codici::FormatoFileNonValido)
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("alla riga <"))) << e.descrizione().toStdString();
    }
  });
}

TEST_F(TemplateFile, FindsTheSpecialSigns) {
  const QStringList personale{QStringLiteral("~")};
  const QStringList alunni{QStringLiteral("&02"), QStringLiteral("~")};
  // The tilde is found even behind a backslash, where RTF reads it as a nonbreaking space. A sign
  // counts only if the caller lists it and its characters stand together, so &0 2 does not match
  // &02.
  EXPECT_TRUE(documents::Ricerca_Car_Spec_Su_File(scrivi("a\r\nb\\~c\r\n"), personale));
  EXPECT_FALSE(documents::Ricerca_Car_Spec_Su_File(scrivi("a\r\n&02 b\r\n"), personale));
  EXPECT_TRUE(documents::Ricerca_Car_Spec_Su_File(scrivi("a\r\n&02 b\r\n"), alunni));
  EXPECT_FALSE(documents::Ricerca_Car_Spec_Su_File(scrivi("a\r\n&0 2\r\n"), alunni));
  EXPECT_FALSE(documents::Ricerca_Car_Spec_Su_File(scrivi(""), alunni));
}

}  // namespace
