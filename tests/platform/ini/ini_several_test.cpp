/*
 * Covers the calls that handle several keys at once and the one that claims an empty key. Batches
 * must be applied whole or not at all: one bad entry leaves the bytes of the file untouched. Most
 * tests write the same small file first, then compare either the values read back or the exact
 * bytes left.
 */
#include "platform/ini/ini.h"

#include "ini_fixture.h"

namespace {

using namespace platform::ini;
namespace codici = platform::codici;

// The four keys of [Stampe] are the states a slot can have: filled, filled in quotes, empty, and
// blanks only. Selezione004 exists only under [Altro], to show that sections are kept apart.
const QByteArray kFile =
    "[Stampe]\r\n"
    "Selezione000=|A|01|\r\n"
    "selezione001 = \"|B|02|\" \r\n"
    "Selezione002=\r\n"
    "Selezione003=   \r\n"
    "[Altro]\r\n"
    "Selezione004=altrove\r\n";

TEST_F(IniTest, SeveralKeysAreReadFromOneReading) {
  put(kFile);
  // Values come back in the order asked for, one per key. Selezione002 and Selezione003 are
  // present, so they give "" and not "?"; Selezione004 is in the other section and gets the
  // default.
  EXPECT_EQ(readStrings(file(), QStringLiteral("STAMPE"),
                        {"Selezione000", "SELEZIONE001", "Selezione002", "Selezione003", "Selezione004"},
                        QStringLiteral("?")),
            (QStringList{"|A|01|", "|B|02|", "", "", "?"}));
  // A missing file still yields one entry per key, so callers can index the result by key.
  EXPECT_EQ(readStrings(file(QStringLiteral("manca.ini")), QStringLiteral("Stampe"), {"a", "b"}),
            (QStringList{"", ""}));
  EXPECT_TRUE(readStrings(file(), QStringLiteral("Stampe"), {}).isEmpty());
}

TEST_F(IniTest, SeveralKeysAreWrittenInOneRewrite) {
  put(kFile);
  // The order given is not the order in the file: existing keys change where they stand and keep
  // their spelling, while Selezione005 goes after the last key of the section.
  writeStrings(file(), QStringLiteral("stampe"),
               {{"Selezione002", "|C|03|"}, {"Selezione005", "|E|05|"}, {"SELEZIONE000", "|A|09|"}});
  EXPECT_EQ(bytes(), QByteArray("[Stampe]\r\n"
                                "Selezione000=|A|09|\r\n"
                                "selezione001 = \"|B|02|\" \r\n"
                                "Selezione002=|C|03|\r\n"
                                "Selezione003=   \r\n"
                                "Selezione005=|E|05|\r\n"
                                "[Altro]\r\n"
                                "Selezione004=altrove\r\n"));
  writeStrings(file(QStringLiteral("nuovo.ini")), QStringLiteral("S"), {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(bytes(QStringLiteral("nuovo.ini")), QByteArray("[S]\r\na=1\r\nb=2\r\n"));
  EXPECT_EQ(entries(), (QStringList{"BrondalReport.ini", "nuovo.ini"}));
}

TEST_F(IniTest, SeveralKeysWithOneUnwritableAreNoneWritten) {
  put(kFile);
  EXPECT_EQ(errorOf([&] {
              // The first pair is valid and comes before the bad one, so a writer that saved pairs
              // as it went would leave |C| behind.
              writeStrings(file(), QStringLiteral("Stampe"), {{"Selezione002", "|C|"}, {"rotta", "a\r\nb"}});
            }),
            codici::ArgomentoNonValido);
  EXPECT_EQ(errorOf([&] {
              writeStrings(file(), QStringLiteral("Stampe"), {{"", "x"}});
            }),
            codici::ArgomentoNonValido);
  EXPECT_EQ(bytes(), kFile);
  // An empty batch must not even create the file.
  writeStrings(file(QStringLiteral("vuoto.ini")), QStringLiteral("S"), {});
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

TEST_F(IniTest, KeysOfSeveralSectionsAreWrittenInOneRewriteOrNotAtAll) {
  put(kFile);
  // The quotes are part of the value and are stored as given; it is the reader that removes them,
  // so the blanks around "qui" survive. The blanks after "=" in Selezione003 stay too, and [Nuova]
  // is added after a blank line.
  writeEntries(
      file(),
      {{"altro", "Selezione004", "\"  qui \""}, {"Stampe", "Selezione003", "|D|"}, {"Nuova", "k", "v"}});
  EXPECT_EQ(bytes(), QByteArray("[Stampe]\r\n"
                                "Selezione000=|A|01|\r\n"
                                "selezione001 = \"|B|02|\" \r\n"
                                "Selezione002=\r\n"
                                "Selezione003=   |D|\r\n"
                                "[Altro]\r\n"
                                "Selezione004=\"  qui \"\r\n"
                                "\r\n"
                                "[Nuova]\r\n"
                                "k=v\r\n"));
  EXPECT_EQ(readString(file(), QStringLiteral("Altro"), QStringLiteral("Selezione004")),
            QStringLiteral("  qui "));
  const QByteArray prima = bytes();
  EXPECT_EQ(errorOf([&] {
              // Here the bad entry is in another section than the valid one, and still neither is
              // written.
              writeEntries(file(), {{"Stampe", "Selezione000", "x"}, {"Altro", "rotta", "a\nb"}});
            }),
            codici::ArgomentoNonValido);
  EXPECT_EQ(bytes(), prima);
}

// A claim writes and returns true when the key is missing, empty or blank, and otherwise returns
// false and changes nothing.
TEST_F(IniTest, AKeyIsClaimedOnlyWhileEmpty) {
  struct Case {
    const char* key;
    bool written;
    const char* value;  // read back after the claim
  };
  const Case cases[] = {
      {"Selezione000", false, "|A|01|"},  // taken
      {"SELEZIONE001", false, "|B|02|"},  // taken, in quotes and another case
      {"Selezione002", true, "|nuova|"},  // present and empty
      {"Selezione003", true, "|nuova|"},  // blanks only
      {"Selezione004", true, "|nuova|"},  // missing here, present in another section
  };
  for (const Case& c : cases) {
    // Written again for each case, so that one claim cannot fill a slot for the next.
    put(kFile);
    const QString key = QString::fromUtf8(c.key);
    EXPECT_EQ(writeStringIfEmpty(file(), QStringLiteral("Stampe"), key, QStringLiteral("|nuova|")), c.written)
        << c.key;
    EXPECT_EQ(readString(file(), QStringLiteral("Stampe"), key), QString::fromUtf8(c.value)) << c.key;
    if (!c.written) {
      EXPECT_EQ(bytes(), kFile) << c.key;
    }
  }
  // The last case claimed Selezione004 in [Stampe]; the key of the same name in [Altro] must keep
  // its value.
  EXPECT_EQ(readString(file(), QStringLiteral("Altro"), QStringLiteral("Selezione004")), "altrove");
  // A missing file counts as an empty key, so the claim creates file and section.
  EXPECT_TRUE(writeStringIfEmpty(file(QStringLiteral("nuovo.ini")), QStringLiteral("S"), QStringLiteral("k"),
                                 QStringLiteral("v")));
  EXPECT_EQ(bytes(QStringLiteral("nuovo.ini")), QByteArray("[S]\r\nk=v\r\n"));
  EXPECT_EQ(
      errorOf([&] { writeStringIfEmpty(file(), QStringLiteral("Stampe"), QStringLiteral("k"), "a\nb"); }),
      codici::ArgomentoNonValido);
}

}  // namespace
