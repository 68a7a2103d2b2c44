/*
 * Pins down how INI text is read: which section and key match, what is trimmed or unquoted, and
 * when the default is given. Most checks run against one sample that the fixture writes before
 * each test, compared through single reads, key lists and whole-section reads that must agree. The
 * rest cover missing files, long values and a file of over 700 KB with mixed line ends.
 */
#include "platform/ini/ini.h"

#include "ini_fixture.h"

namespace {

using namespace platform::ini;

// The bytes are Windows-1252: \xE0 is à, \xE9 é, \xEC ì and \x80 €. Line ends are mixed on
// purpose: CR LF mostly, a lone LF after the €, a lone CR after [Fine], and none after the last
// line.
const QByteArray kSample =
    "; commento iniziale\r\n"
    "chiave_fuori=valore fuori\r\n"
    "\r\n"
    "[Stampa]\r\n"
    "Top = 12 \r\n"
    "Percorso=C:\\EXPORT\\ALUNNI\\\r\n"
    "Vuota=\r\n"
    "Citata=\" con spazi \"\r\n"
    "Apice='x'\r\n"
    "Mezza=\"abc\r\n"
    "riga strana\r\n"
    ";Commentata=1\r\n"
    "Doppia=prima\r\n"
    "DOPPIA=seconda\r\n"
    "\tTab\t=\tvalore\t\r\n"
    "Uguale=a=b\r\n"
    "  [ Spazi ]  \r\n"
    "k=v\r\n"
    "[stampa]\r\n"
    "Top=99\r\n"
    "Altra=solo nella seconda\r\n"
    "[Citt\xE0]\r\n"
    "Perch\xE9=s\xEC \x80\n"
    "[Fine]\r"
    "ultimo=1";

class Read : public IniTest {
 protected:
  // A fatal failure in put() makes the test body be skipped, so no test runs on a missing sample.
  void SetUp() override { put(kSample); }
};

TEST_F(Read, ProfileSemantics) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // "<default>" stands for a key that was not found, which keeps it apart from one that is present
  // with an empty value. Quotes go only as a pair, so "abc with one quote keeps it, and blanks
  // inside a pair stay. A line splits at its first "=": Uguale=a=b gives "a=b". Keys before the
  // first header cannot be reached through an empty section name.
  const Case cases[] = {
      {"Stampa", "Top", "12"},
      {"STAMPA", "top", "12"},
      {"Stampa", "Percorso", "C:\\EXPORT\\ALUNNI\\"},
      {"Stampa", "Vuota", ""},  // present but empty: "", not the default
      {"Stampa", "Citata", " con spazi "},
      {"Stampa", "Apice", "x"},
      {"Stampa", "Mezza", "\"abc"},
      {"Stampa", "riga strana", "<default>"},
      {"Stampa", ";Commentata", "<default>"},
      {"Stampa", "Doppia", "prima"},
      {"Stampa", "Tab", "valore"},
      {"Stampa", "Uguale", "a=b"},
      {"Stampa", "Altra", "<default>"},  // only the first section of a name counts
      {"Spazi", "k", "v"},
      {" spazi ", " K ", "v"},
      {"Stampa", "Mancante", "<default>"},
      {"Mancante", "Top", "<default>"},
      {"", "chiave_fuori", "<default>"},
      {"Città", "perché", "sì €"},
      {"CITTÀ", "PERCHÉ", "sì €"},
      {"Fine", "ultimo", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readString(file(), QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                         QStringLiteral("<default>")),
              QString::fromUtf8(c.expected))
        << c.section << " / " << c.key;
  }
}

TEST_F(Read, SectionsAndKeysInFileOrder) {
  // The second header, [stampa], is the same name in another case, so it is not listed again. In
  // the same way DOPPIA, the comment and the line without "=" are absent from the keys.
  EXPECT_EQ(sections(file()), QStringList({"Stampa", "Spazi", QStringLiteral("Città"), "Fine"}));
  EXPECT_EQ(keys(file(), QStringLiteral("stampa")),
            QStringList({"Top", "Percorso", "Vuota", "Citata", "Apice", "Mezza", "Doppia", "Tab", "Uguale"}));
  EXPECT_EQ(keys(file(), QStringLiteral("Fine")), QStringList({"ultimo"}));
  EXPECT_TRUE(keys(file(), QStringLiteral("Mancante")).isEmpty());
}

// A whole section read at once gives what its keys and a reading of each give.
TEST_F(Read, EntriesAreTheKeysWithTheirValues) {
  for (const char* section : {"Stampa", "STAMPA", " spazi ", "Città", "Fine", "Mancante", ""}) {
    const QString s = QString::fromUtf8(section);
    const QStringList chiavi = keys(file(), s);
    const QStringList valori = readStrings(file(), s, chiavi);
    QList<std::pair<QString, QString>> attese;
    for (qsizetype i = 0; i < chiavi.size(); ++i) attese.append({chiavi[i], valori[i]});
    // The full name is needed because the fixture's own entries(), which lists the folder, hides
    // this one.
    EXPECT_EQ(platform::ini::entries(file(), s), attese) << section;
  }
  // Index 6 is the seventh key, Doppia. value() gives an empty pair instead of asserting if the
  // list is too short.
  EXPECT_EQ(platform::ini::entries(file(), QStringLiteral("stampa")).value(6),
            (std::pair<QString, QString>{QStringLiteral("Doppia"), QStringLiteral("prima")}));
  EXPECT_TRUE(platform::ini::entries(dir_.filePath(QStringLiteral("mancante.ini")), QStringLiteral("Stampa"))
                  .isEmpty());
}

// Reading must not create the file, and a missing folder or an empty path gives the default rather
// than an error.
TEST_F(IniTest, MissingFileGivesTheDefaultAndStaysMissing) {
  EXPECT_EQ(readString(file(), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("def")), u"def");
  EXPECT_EQ(readString(file(), QStringLiteral("A"), QStringLiteral("b")), QString());
  EXPECT_EQ(readString(dir_.filePath(QStringLiteral("no/such/folder.ini")), QStringLiteral("A"),
                       QStringLiteral("b"), QStringLiteral("def")),
            u"def");
  EXPECT_EQ(readString(QString(), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("def")), u"def");
  EXPECT_TRUE(sections(file()).isEmpty());
  EXPECT_TRUE(keys(file(), QStringLiteral("A")).isEmpty());
  EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(IniTest, LongValuesAreNotCut) {
  // Goes through both the writer and the reader, so a fixed buffer of less than 3000 characters in
  // either would show up here.
  const QString value(3000, QLatin1Char('x'));
  platform::ini::writeString(file(), QStringLiteral("S"), QStringLiteral("k"), value);
  EXPECT_EQ(readString(file(), QStringLiteral("S"), QStringLiteral("k")), value);
}

}  // namespace

namespace {

// A file longer than what the reader holds at a time: every line end, a CR LF cut between two
// reads included, ends its line once, and the keys after it read as in a short file.
class ReadLong : public IniTest {};

TEST_F(ReadLong, LineEndsAcrossTheReadsOfALongFile) {
  QByteArray ini = "[Prima]\r\n";
  // Lines of 100 bytes with CR LF: their ends fall on every place of the reads' edges.
  for (int n = 0; ini.size() < 700 * 1024; ++n)
    ini += "riga" + QByteArray::number(n).rightJustified(8, '0') + "=" + QByteArray(85, 'x') + "\r\n";
  // Lines ended by a lone CR, with values of 0 to 6 characters: c2999 holds "yyy" because 2999 % 7
  // is 3, and c0 is empty.
  for (int n = 0; n < 3000; ++n) ini += "c" + QByteArray::number(n) + "=" + QByteArray(n % 7, 'y') + "\r";
  // The second [prima] must be ignored, so Cercata stays "trovata" and not "no".
  ini += "Cercata = trovata\r\n[Seconda]\n\nk=\"v\"\r\n[prima]\r\nCercata=no\r\n";
  put(ini);
  EXPECT_EQ(readString(file(), "PRIMA", "cercata"), QStringLiteral("trovata"));
  EXPECT_EQ(readString(file(), "Prima", "c2999"), QStringLiteral("yyy"));
  EXPECT_EQ(readString(file(), "Prima", "riga00000007"), QString(85, QLatin1Char('x')));
  EXPECT_EQ(readString(file(), "Seconda", "k"), QStringLiteral("v"));
  EXPECT_EQ(readString(file(), "Seconda", "Cercata", "nessuna"), QStringLiteral("nessuna"));
  EXPECT_EQ(sections(file()), (QStringList{"Prima", "Seconda"}));
  const QStringList chiavi = keys(file(), "prima");
  ASSERT_GT(chiavi.size(), 3001);
  // The last 3001 keys are c0 to c2999 and Cercata. With 7168 long lines before them, c0 stands at
  // index 7168 of 10169 keys, so a split or joined line among the short ones would shift it.
  EXPECT_EQ(chiavi.at(chiavi.size() - 3001), QStringLiteral("c0"));
  EXPECT_EQ(chiavi.last(), QStringLiteral("Cercata"));
  EXPECT_EQ(platform::ini::entries(file(), "Prima").size(), chiavi.size());
  EXPECT_EQ(readStrings(file(), "Prima", {"c0", "c1", "manca"}, "-"), (QStringList{"", "y", "-"}));
}

}  // namespace
