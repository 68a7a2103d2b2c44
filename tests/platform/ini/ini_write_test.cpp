/*
 * Checks the exact bytes that writing and deleting keys leave behind, and what happens when a
 * write cannot succeed. A table of cases runs through one test: set up the file, make one edit,
 * compare the whole file, and look for leftovers in the folder. The later tests force failures
 * through bad arguments, bad paths, a full disk and a read-only folder, and expect a numbered
 * error with the old file whole.
 */
#include "platform/ini/ini.h"

#include "ini_fixture.h"

#include "../common/unprivileged.h"
#include "../../support/disco_pieno.h"

namespace {

using namespace platform::ini;
namespace codici = platform::codici;

// One edit with the file before and after it. The value chooses the call: nullptr deletes the key,
// while "" writes it with an empty value.
struct EditCase {
  const char* what;
  QByteArray before;  // "<none>": no file
  const char* section;
  const char* key;
  const char* value;  // nullptr: delete the key
  // "<missing>" is what the fixture's bytes() returns for a file that cannot be opened, so it
  // means that no file may exist afterwards.
  QByteArray after;
};

// googletest finds this by its name and prints the description for a failed case instead of the
// raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.what;
}

class Edit : public IniTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Edit, ChangesOnlyWhatItMust) {
  const EditCase& c = GetParam();
  // Without this write the file does not exist at all, which is a different case from an empty
  // one.
  if (c.before != "<none>") put(c.before);
  const QString section = QString::fromUtf8(c.section);
  const QString key = QString::fromUtf8(c.key);
  if (c.value) {
    writeString(file(), section, key, QString::fromUtf8(c.value));
  } else {
    deleteKey(file(), section, key);
  }
  EXPECT_EQ(bytes(), c.after);
  const QStringList left = c.after == "<missing>" ? QStringList() : QStringList{"BrondalReport.ini"};
  EXPECT_EQ(entries(), left) << "no lock or temporary file left";
}

// Full of things an edit must carry over untouched: a comment above the first header, uneven
// blanks, a line without "=", and a blank line between sections.
const QByteArray kNeighbours =
    "; settings\r\n"
    "[A]\r\n"
    "  Uno  =  1  \r\n"
    "Due=2\r\n"
    "odd line\r\n"
    "; nota\r\n"
    "\r\n"
    "[B]\r\n"
    "Tre = 3\r\n";

// A changed value replaces what follows the blanks after "=", up to the line end: "  Uno  =  1  "
// becomes "  Uno  =  uno". An empty value drops those blanks too, giving "Tre =". A new key goes
// right after the last key, so Nuova lands before "odd line", or after the header if there are no
// keys. New lines take the file's own line end. Characters outside Windows-1252, such as Ł, become
// "?". Tests are named by index because googletest names cannot hold the blanks in the
// descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, Edit,
    ::testing::Values(
        EditCase{"new file", "<none>", "Sezione", "Chiave", "valore", "[Sezione]\r\nChiave=valore\r\n"},
        EditCase{"empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        EditCase{
            "changed value keeps the key's spelling and spacing", kNeighbours, "a", "UNO", "uno",
            "; settings\r\n[A]\r\n  Uno  =  uno\r\nDue=2\r\nodd line\r\n; nota\r\n\r\n[B]\r\nTre = 3\r\n"},
        EditCase{"empty value", kNeighbours, "B", "tre", "",
                 "; settings\r\n[A]\r\n  Uno  =  1  \r\nDue=2\r\nodd line\r\n; nota\r\n\r\n[B]\r\nTre =\r\n"},
        EditCase{"new key after the last key of its section", kNeighbours, "A", "Nuova", "x",
                 "; settings\r\n[A]\r\n  Uno  =  1  \r\nDue=2\r\nNuova=x\r\nodd line\r\n; "
                 "nota\r\n\r\n[B]\r\nTre = 3\r\n"},
        EditCase{"new key in the last section", kNeighbours, "b", "Quattro", "4",
                 "; settings\r\n[A]\r\n  Uno  =  1  \r\nDue=2\r\nodd line\r\n; nota\r\n\r\n[B]\r\nTre = "
                 "3\r\nQuattro=4\r\n"},
        EditCase{"new section after a blank line", kNeighbours, "C", "k", "v",
                 "; settings\r\n[A]\r\n  Uno  =  1  \r\nDue=2\r\nodd line\r\n; nota\r\n\r\n[B]\r\nTre = 3\r\n"
                 "\r\n[C]\r\nk=v\r\n"},
        EditCase{"new section when the file ends with a blank line", "[A]\r\nx=1\r\n\r\n", "B", "y", "2",
                 "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"new section when the last line has no end", "[A]\r\nx=1", "B", "y", "2",
                 "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"a file with LF keeps LF", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        EditCase{"LF file, new key", "[A]\nx=1\n[B]\n", "A", "y", "2", "[A]\nx=1\ny=2\n[B]\n"},
        EditCase{"section without keys", "[A]\r\n; solo commento\r\n[B]\r\n", "A", "z", "3",
                 "[A]\r\nz=3\r\n; solo commento\r\n[B]\r\n"},
        EditCase{"header as the last line", "[A]", "A", "z", "3", "[A]\r\nz=3\r\n"},
        EditCase{"value without a line end at the end of the file", "[A]\r\nx=1", "A", "x", "2",
                 "[A]\r\nx=2"},
        EditCase{"Windows-1252 value", "[A]\r\n", "A", "k", "Città € Łx", "[A]\r\nk=Citt\xE0 \x80 ?x\r\n"},
        EditCase{"same value leaves the file alone", "[A]\r\nk = v\r\n", "A", "K", "v", "[A]\r\nk = v\r\n"},
        EditCase{"deleted key", kNeighbours, "A", "due", nullptr,
                 "; settings\r\n[A]\r\n  Uno  =  1  \r\nodd line\r\n; nota\r\n\r\n[B]\r\nTre = 3\r\n"},
        EditCase{"every copy of a deleted key", "[A]\r\nk=1\r\nx=0\r\nK=2\r\n[B]\r\nk=3\r\n", "a", "k",
                 nullptr, "[A]\r\nx=0\r\n[B]\r\nk=3\r\n"},
        EditCase{"deleted last key without a line end", "[A]\r\nx=1\r\nk=2", "A", "k", nullptr,
                 "[A]\r\nx=1\r\n"},
        EditCase{"deleting a missing key", kNeighbours, "A", "Mancante", nullptr, kNeighbours},
        EditCase{"deleting in a missing section", kNeighbours, "Z", "Uno", nullptr, kNeighbours},
        EditCase{"deleting in a missing file", "<none>", "A", "k", nullptr, "<missing>"}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(IniTest, WrittenValuesReadBack) {
  writeString(file(), QStringLiteral("Stampa"), QStringLiteral("Top"), QStringLiteral("12"));
  // STAMPA must join the existing [Stampa], as the two sections at the end confirm. The blanks are
  // lost on reading because the value is not in quotes.
  writeString(file(), QStringLiteral("STAMPA"), QStringLiteral("Bottom"), QStringLiteral("  3  "));
  writeString(file(), QStringLiteral("Altro"), QStringLiteral("Path"), QStringLiteral("C:\\EXPORT\\"));
  EXPECT_EQ(readString(file(), QStringLiteral("stampa"), QStringLiteral("TOP")), u"12");
  EXPECT_EQ(readString(file(), QStringLiteral("stampa"), QStringLiteral("bottom")), u"3");
  EXPECT_EQ(readString(file(), QStringLiteral("altro"), QStringLiteral("path")), u"C:\\EXPORT\\");
  deleteKey(file(), QStringLiteral("Stampa"), QStringLiteral("top"));
  EXPECT_EQ(readString(file(), QStringLiteral("Stampa"), QStringLiteral("Top"), QStringLiteral("def")),
            u"def");
  EXPECT_EQ(sections(file()), QStringList({"Stampa", "Altro"}));
}

// Refuses text that would not read back as the same key. A line break would start a new line,
// "a=b" would be read as key a, "[k" looks like a header and ";k" is a comment. Names of blanks
// only are trimmed to nothing.
TEST_F(IniTest, LineBreaksAndUnreadableNamesAreRefused) {
  put("[A]\r\nk=v\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"A", "k", "due\nrighe"}, {"A", "k", "due\rrighe"}, {"A", "k", "fine\r\n"}, {"A", "k\n", "v"},
      {"A\r", "k", "v"},        {"", "k", "v"},           {"A", "", "v"},         {"A", "   ", "v"},
      {"  ", "k", "v"},         {"A", "a=b", "v"},        {"A", "[k", "v"},       {"A", ";k", "v"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorOf([&] {
                writeString(file(), QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                            QString::fromUtf8(c.value));
              }),
              codici::ArgomentoNonValido)
        << c.section << " / " << c.key << " / " << c.value;
  }
  // Deleting checks its names as writing does.
  EXPECT_EQ(errorOf([&] { deleteKey(file(), QStringLiteral("A"), QStringLiteral("k\r")); }),
            codici::ArgomentoNonValido);
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=v\r\n"));
  EXPECT_EQ(errorOf([&] { writeString(dir_.filePath(QStringLiteral("new.ini")), "A", "k", "a\nb"); }),
            codici::ArgomentoNonValido);
  // The refusal must come before anything is created on disk.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("new.ini"))));
  EXPECT_EQ(platform::descrizioneErrore(codici::ArgomentoNonValido),
            u"Chiamata di routine o argomento non validi");
}

TEST_F(IniTest, FailedWritesAreReported) {
  // A folder with the name of the INI file, so the path exists but cannot be written as a file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
  EXPECT_EQ(errorOf([&] { writeString(dir_.filePath(QStringLiteral("no/x.ini")), "A", "k", "v"); }),
            codici::PercorsoNonTrovato);
  EXPECT_EQ(errorOf([&] { writeString(QString(), "A", "k", "v"); }), codici::NomeFileErrato);
  EXPECT_EQ(errorOf([&] { writeString(file(QStringLiteral("folder.ini")), "A", "k", "v"); }),
            codici::ErroreAccessoPercorso);
  // None of the failed writes may leave a lock or temporary file behind.
  EXPECT_EQ(entries(), QStringList{"folder.ini"});
}

// A disk that fills up while the new text is written: the error, and the old file stays whole (the
// cut text was once put in place as if written).
TEST_F(IniTest, AFullDiskFailsAndKeepsTheOldFile) {
  // Large enough for the lock file, which the limit lets through.
  put("[A]\r\nk=" + QByteArray(2000, 'o') + "\r\n");
  // 2009 bytes, which is also the limit passed below. The shortest value already goes past it:
  // blank line, header and key add 21 bytes, making 2030.
  const QByteArray before = bytes();
  for (const int length : {10, 400, 70000}) {
    // Declared outside the inner block so that `full` is destroyed before the checks run.
    long number = 0;
    {
      const support::DiscoPieno full(before.size());
      number = errorOf([&] {
        writeStrings(file(), QStringLiteral("B"), {{QStringLiteral("x"), QString(length, QLatin1Char('y'))}});
      });
    }
    EXPECT_EQ(number, codici::DiscoPieno) << length;
    EXPECT_EQ(bytes(), before) << length;
    EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"}) << length;
  }
}

// The new text must arrive as a new file under the old name. Nothing is read before the write, so
// the old text seen afterwards cannot come from a buffer filled earlier.
TEST_F(IniTest, TheFileIsReplacedNotRewrittenInPlace) {
  put("[A]\r\nk=old\r\n");
  QFile reader(file());
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  writeString(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
  // A reader that opened the file before the write still sees the whole old file.
  EXPECT_EQ(reader.readAll(), QByteArray("[A]\r\nk=old\r\n"));
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=new\r\n"));
}

TEST_F(IniTest, AReadOnlyFolderFailsAndKeepsTheOldFile) {
  put("[A]\r\nk=old\r\n");
  // The file itself may be written by anybody: only the folder stands in the way.
  ASSERT_TRUE(QFile::setPermissions(
      file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
  // Replacing a file and making its lock both need write access to the folder, so the open
  // permissions on the file itself do not help.
  const brondal::test::ReadOnlyFolder readOnly(dir_.path());
  ASSERT_TRUE(readOnly.ok());
  const QString path = file();
  // Run without root's rights, since root can write to a read-only folder and the test would prove
  // nothing.
  const int code = brondal::test::runUnprivileged(dir_.path(), [&] {
    const long number =
        errorOf([&] { writeString(path, QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new")); });
    // Reading must still work where writing cannot.
    const bool stillRead = readString(path, QStringLiteral("A"), QStringLiteral("k")) == QLatin1String("old");
    // Packs two results into one number: the error alone if the old value was still readable, 128
    // more if it was not, so the comparison below checks both.
    return int(number) + (stillRead ? 0 : 128);
  });
  // These two results mean that the conditions could not be set up here, so the test is skipped
  // and not failed.
  if (code == brondal::test::kCannotDropPrivileges) GTEST_SKIP() << "cannot give up root's rights";
  if (code == brondal::test::kFolderOutOfReach) GTEST_SKIP() << "the temporary folder is out of reach";
  EXPECT_EQ(code, codici::PermessoNegato);
  EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=old\r\n"));
  EXPECT_EQ(entries(), QStringList{"BrondalReport.ini"});
}

}  // namespace
