/*
 * Checks the reading and writing of text files against real files in a temporary folder. Reading
 * tests put exact bytes on disk and compare what the readers make of them; writing tests run the
 * writer and then look at the raw bytes, so encoding and line ends are judged without going
 * through the code under test. The readers that hold a whole file or go line by line are measured
 * against `readLines`. Failures are compared by the number of the thrown `Errore`. The last tests
 * cover records of fixed width, counted in characters and not in UTF-16 units.
 */
#include "platform/text/textfile.h"

#include "platform/errors/errore.h"
#include "platform/text/codec.h"

#include "../common/qt_print.h"
#include "../common/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace platform::text;
namespace codici = platform::codici;

// Each test gets its own fixture object and with it a fresh folder, so two tests can both use a
// name such as r.txt without meeting each other's files.
class TextFile : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }

  // `WriteOnly` empties a file that already exists, so a loop can put case after case under one
  // name. The file is closed when `f` goes out of scope, before a reader opens it. A failed ASSERT
  // leaves only this helper: the test itself goes on.
  void putBytes(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // No decoding takes place here. A file that cannot be opened comes back as "<missing>", so it
  // cannot pass for an empty one in a comparison.
  QByteArray bytes(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
};

// The number of the Errore that `action` throws, or 0.
long errorOf(const std::function<void()>& action) {
  // Only `Errore` becomes a number; an exception of another type passes through and fails the
  // test.
  try {
    action();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0;
}

TEST_F(TextFile, EveryLineEndIsAccepted) {
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  // A line end closes a line and does not open another, so "a\r\nb\r\n" and "a\r\nb" both give two
  // lines, "\r\n" gives one empty line and an empty file gives none. CR LF counts once: in
  // "a\r\r\nb" the first CR ends "a" and the CR LF after it ends an empty line. Blanks and tabs at
  // either side of a line are kept.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {"only", {"only"}},
      {"x \t\r\n  y  ", {"x \t", "  y  "}},
  };
  for (const Case& c : cases) {
    putBytes(QStringLiteral("lines.txt"), c.bytes);
    EXPECT_EQ(readLines(path(QStringLiteral("lines.txt"))), c.lines) << c.bytes.toStdString();
  }
}

// The lines held over the file's bytes: with every line end accepted they are those readLines
// gives; CR-only and LF-only keep the other end inside the line.
TEST_F(TextFile, TextLinesSplitAsTheirEndsSay) {
  using Ends = TextLines::Ends;
  struct Case {
    QByteArray bytes;
    Ends ends;
    QStringList lines;
  };
  // CR LF ends a line in all three modes. With `CrOnly` the LF right after a CR is dropped, while
  // a lone LF stays in the text, as in "c\nd". With `LfOnly` a CR just before the LF or at the end
  // of the data is dropped: "a\n\r" leaves nothing after the LF once its CR is gone, and so gives
  // one line.
  const Case cases[] = {
      {"a\r\nb\rc\nd", Ends::Any, {"a", "b", "c", "d"}},
      {"a\r\n\r\nb\r\n", Ends::Any, {"a", "", "b"}},
      {"a\r\r\nb", Ends::Any, {"a", "", "b"}},
      {"", Ends::Any, {}},
      {"a\r\nb\rc\nd\r\n", Ends::CrOnly, {"a", "b", "c\nd"}},
      {"\r\n\r\nx", Ends::CrOnly, {"", "", "x"}},
      {"a\r\nb\rc\nd\r\n", Ends::LfOnly, {"a", "b\rc", "d"}},
      {"a\n\n", Ends::LfOnly, {"a", ""}},
      {"a\n\r", Ends::LfOnly, {"a"}},
      {"a\r", Ends::LfOnly, {"a"}},
      {"\n", Ends::LfOnly, {""}},
  };
  for (const Case& c : cases) {
    const TextLines lines(c.bytes, TextLines::Encoding::Windows1252, c.ends);
    QStringList read;
    for (qsizetype i = 0; i < lines.size(); ++i) read << lines.line(i);
    EXPECT_EQ(read, c.lines) << c.bytes.toStdString();
    // `readLines` accepts every line end, so it can be compared with `Ends::Any` only.
    if (c.ends == Ends::Any) {
      putBytes(QStringLiteral("lines.txt"), c.bytes);
      EXPECT_EQ(readLines(path(QStringLiteral("lines.txt"))), read) << c.bytes.toStdString();
    }
  }
  // A byte-order mark passed over, and each line decoded as the file is written.
  const TextLines utf8(
      "\xEF\xBB\xBF"
      "CANT\xC3\x99\r\nx",
      TextLines::Encoding::Utf8, Ends::CrOnly, 3);
  // The last argument, 3, starts the first line after the three bytes of the mark. The literal is
  // in two pieces because the C and A of CANT are hexadecimal digits and would otherwise be taken
  // into the \xBF escape.
  ASSERT_EQ(utf8.size(), 2);
  EXPECT_EQ(utf8.line(0), QStringLiteral("CANTÙ"));
  EXPECT_EQ(TextLines("CANT\xD9", TextLines::Encoding::Windows1252).line(0), QStringLiteral("CANTÙ"));
  putBytes(QStringLiteral("w.txt"), "uno\r\ndue\xE0");
  const TextLines file = TextLines::read(path(QStringLiteral("w.txt")));
  ASSERT_EQ(file.size(), 2);
  EXPECT_EQ(file.line(1), QStringLiteral("dueà"));
  // `bytes` gives the line as it stands in the file, not decoded and without its CR LF.
  EXPECT_EQ(file.bytes(0), QByteArrayView("uno"));
  EXPECT_THROW(TextLines::read(path(QStringLiteral("missing.txt"))), platform::Errore);
}

// The file is read a block of a megabyte at a time: a line across two blocks, and a CR LF whose LF
// opens the next block, read as anywhere else.
TEST_F(TextFile, LinesAcrossTheReadingBlocksReadTheSame) {
  constexpr qsizetype kBlocco = 1 << 20;
  // The position `dove` is where the first CR falls. At `kBlocco - 1` the CR is the last byte of a
  // block and its LF the first of the next; at `kBlocco - 2` the pair just fits; at `kBlocco` the
  // CR itself opens a block; at `2 * kBlocco - 1` the line also covers a whole block before the
  // split.
  for (const qsizetype dove : {kBlocco - 1, kBlocco - 2, kBlocco, 2 * kBlocco - 1}) {
    SCOPED_TRACE(dove);
    QByteArray bytes(dove, 'a');
    // One byte above ASCII inside the long line shows that it is decoded too; in Windows-1252 a
    // byte is one character, so the length in characters stays `dove`.
    bytes[10] = '\xE0';
    bytes += "\r\nb\rc\n\xE8";
    putBytes(QStringLiteral("big.txt"), bytes);
    const QStringList lines = readLines(path(QStringLiteral("big.txt")));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), dove);
    EXPECT_EQ(lines[0].at(10), QChar(0xE0));
    EXPECT_EQ(lines.mid(1), QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("è")}));
    // Read one line at a time: counted first, then the same lines from the first, each with the
    // place of its end in the file.
    LineStream stream(path(QStringLiteral("big.txt")));
    EXPECT_EQ(stream.countLines(), 4);
    QStringList streamed;
    QList<qint64> ends;
    while (stream.next()) {
      streamed << fromWindows1252(stream.bytes());
      ends << stream.endOffset();
    }
    EXPECT_EQ(streamed, lines);
    // The offset is that of the first byte of the line end, not of the next line. After the CR LF
    // at `dove`, "b" lies at `dove + 2` and its CR at `dove + 3`; the last line has no end, so its
    // offset is the file's size, `dove + 7`.
    EXPECT_EQ(ends, (QList<qint64>{dove, dove + 3, dove + 5, dove + 7}));
    EXPECT_FALSE(stream.next());
    // Read again from the first line, and from a file handed in open.
    stream.rewind();
    ASSERT_TRUE(stream.next());
    EXPECT_EQ(stream.bytes().size(), dove);
    auto file = std::make_unique<QFile>(path(QStringLiteral("big.txt")));
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    // The stream takes over the open file: `file` is empty after the move and must not be used
    // again.
    LineStream open(std::move(file));
    QStringList again;
    while (open.next()) again << fromWindows1252(open.bytes());
    EXPECT_EQ(again, lines);
  }
  EXPECT_THROW(LineStream(path(QStringLiteral("missing.txt"))), platform::Errore);
}

// The reader a line at a time gives the lines readLines gives, across its blocks too, and tells
// how far in the file it is; a missing file is refused when it is opened.
TEST_F(TextFile, TheLineReaderGivesTheLinesOfReadLines) {
  constexpr qsizetype kBlocco = 1 << 20;
  // One byte short of a block, so that in "\r\n" after it the CR closes the first block and the LF
  // opens the second. With the "x" added further down, the CR opens the second block instead.
  QByteArray lunga(kBlocco - 1, 'a');
  lunga[5] = '\xE0';
  for (const QByteArray& bytes : {QByteArray("a\r\n\r\nb\rc\nd"), QByteArray("a\r\r\nb\r\n"), QByteArray(),
                                  QByteArray("\r\n"), lunga + "\r\nb\rc\n\xE8", lunga + "x\r\n\r\n"}) {
    // Cut to 20 bytes, or a failure would print a megabyte of text.
    SCOPED_TRACE(bytes.left(20).toStdString());
    putBytes(QStringLiteral("r.txt"), bytes);
    LineReader reader(path(QStringLiteral("r.txt")));
    EXPECT_EQ(reader.size(), bytes.size());
    EXPECT_EQ(reader.position(), 0);
    QStringList lines;
    for (QString line; reader.next(line);) {
      lines << line;
      EXPECT_LE(reader.position(), bytes.size());
    }
    EXPECT_EQ(lines, readLines(path(QStringLiteral("r.txt"))));
    EXPECT_EQ(reader.position(), bytes.size());
    QString after = QStringLiteral("x");
    EXPECT_FALSE(reader.next(after));
  }
  putBytes(QStringLiteral("p.txt"), "uno\r\ndue\r\n");
  LineReader reader(path(QStringLiteral("p.txt")));
  QString line;
  ASSERT_TRUE(reader.next(line));
  // The position counts the line end just read, "uno" plus CR LF, and not the bytes fetched in
  // advance: the whole file would be 10.
  EXPECT_EQ(reader.position(), 5);
  EXPECT_EQ(errorOf([&] { const LineReader missing(path(QStringLiteral("missing.txt"))); }),
            codici::FileNonTrovato);
}

TEST_F(TextFile, ReadingDecodesWindows1252AndKeepsTheText) {
  putBytes(QStringLiteral("t.txt"), QByteArray("Citt\xE0 \x80 1\r\nperch\xE9\n"));
  // `readText` leaves the line ends as they are, the mixed CR LF and LF included, unlike
  // `readLines`.
  EXPECT_EQ(readText(path(QStringLiteral("t.txt"))), QStringLiteral("Città € 1\r\nperché\n"));
  EXPECT_EQ(readLines(path(QStringLiteral("t.txt"))),
            QStringList({QStringLiteral("Città € 1"), QStringLiteral("perché")}));
}

TEST_F(TextFile, WriterWritesWindows1252WithCrLf) {
  TextFileWriter w(path(QStringLiteral("out.txt")), TextFileWriter::Mode::Create);
  EXPECT_TRUE(w.isOpen());
  w.writeLine(u"Città €");
  w.write(u"senza fine ");
  // Ł has no place in Windows-1252 and is written as "?". Neither `write` ends the line, so the
  // two pieces share one line until the empty `writeLine`.
  w.write(u"Łx");
  w.writeLine();
  w.close();
  EXPECT_FALSE(w.isOpen());
  EXPECT_EQ(bytes(QStringLiteral("out.txt")), QByteArray("Citt\xE0 \x80\r\nsenza fine ?x\r\n"));
}

// A log for the person: UTF-8, one mark at the start of the file, every letter as written.
TEST_F(TextFile, ALogForThePersonIsUtf8WithOneMarkAtTheStart) {
  const QByteArray marca("\xEF\xBB\xBF");
  TextFileWriter w(path(QStringLiteral("log.txt")), TextFileWriter::Mode::Create,
                   TextFileWriter::Encoding::Utf8WithBom);
  w.writeLine(u"è già presente");
  w.write(u"Łódź ȘTEFĂNESCU");
  w.close();
  EXPECT_EQ(bytes(QStringLiteral("log.txt")),
            marca + QStringLiteral("è già presente\r\nŁódź ȘTEFĂNESCU").toUtf8());

  // Added to: after what the file holds, no second mark; a new or emptied file begins with it.
  writeLines(path(QStringLiteral("log.txt")), {QStringLiteral("più")}, TextFileWriter::Mode::Append,
             TextFileWriter::Encoding::Utf8WithBom);
  // The log was closed without a line end, so the appended "più" follows the last word directly:
  // appending does not supply a missing line end.
  EXPECT_EQ(bytes(QStringLiteral("log.txt")),
            marca + QStringLiteral("è già presente\r\nŁódź ȘTEFĂNESCUpiù\r\n").toUtf8());
  writeLines(path(QStringLiteral("log.txt")), {QStringLiteral("uno")}, TextFileWriter::Mode::Create,
             TextFileWriter::Encoding::Utf8WithBom);
  EXPECT_EQ(bytes(QStringLiteral("log.txt")), marca + QByteArray("uno\r\n"));
}

TEST_F(TextFile, CreateTruncatesAndAppendAddsAtTheEnd) {
  // Longer than what replaces it, so bytes left over from the old content would show.
  putBytes(QStringLiteral("f.txt"), "old content that is longer\r\n");
  writeLines(path(QStringLiteral("f.txt")), {QStringLiteral("uno")});
  EXPECT_EQ(bytes(QStringLiteral("f.txt")), QByteArray("uno\r\n"));
  // A null string is still a line and gives a bare CR LF.
  writeLines(path(QStringLiteral("f.txt")), {QStringLiteral("due"), QString()}, TextFileWriter::Mode::Append);
  EXPECT_EQ(bytes(QStringLiteral("f.txt")), QByteArray("uno\r\ndue\r\n\r\n"));
  writeLines(path(QStringLiteral("new.txt")), {QStringLiteral("x")}, TextFileWriter::Mode::Append);
  EXPECT_EQ(bytes(QStringLiteral("new.txt")), QByteArray("x\r\n"));
}

TEST_F(TextFile, WriterCanBeReopenedAndMoved) {
  TextFileWriter w;
  EXPECT_FALSE(w.isOpen());
  w.open(path(QStringLiteral("a.txt")));
  w.writeLine(u"a");
  w.open(path(QStringLiteral("b.txt")));  // closes a.txt first
  // The open file goes along with the move, and `moved` writes on in b.txt. The path is still
  // known after `close`.
  TextFileWriter moved = std::move(w);
  moved.writeLine(u"b");
  moved.close();
  EXPECT_EQ(bytes(QStringLiteral("a.txt")), QByteArray("a\r\n"));
  EXPECT_EQ(bytes(QStringLiteral("b.txt")), QByteArray("b\r\n"));
  EXPECT_EQ(moved.path(), path(QStringLiteral("b.txt")));
}

TEST_F(TextFile, ErrorsCarryTheirNumbers) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
  struct Case {
    const char* what;
    std::function<void()> action;
    long number;
  };
  const QString missingFolder = path(QStringLiteral("nowhere/x.txt"));
  const QString underAFile = path(QStringLiteral("plain.txt/x.txt"));
  putBytes(QStringLiteral("plain.txt"), "x");
  // The actions run only in the loop below, when plain.txt and the folder are in place. Those that
  // write an empty list still fail, because the file is opened even when there are no lines. A
  // missing file in an existing folder and a missing folder have different numbers.
  const Case cases[] = {
      {"missing file", [&] { readLines(path(QStringLiteral("missing.txt"))); }, codici::FileNonTrovato},
      {"missing folder, read", [&] { readText(missingFolder); }, codici::PercorsoNonTrovato},
      {"missing folder, write", [&] { TextFileWriter(missingFolder, TextFileWriter::Mode::Create); },
       codici::PercorsoNonTrovato},
      {"missing folder, append", [&] { writeLines(missingFolder, {}, TextFileWriter::Mode::Append); },
       codici::PercorsoNonTrovato},
      {"a file as folder", [&] { readText(underAFile); }, codici::PercorsoNonTrovato},
      {"folder read as file", [&] { readText(path(QStringLiteral("folder"))); },
       codici::ErroreAccessoPercorso},
      {"folder written as file", [&] { writeLines(path(QStringLiteral("folder")), {}); },
       codici::ErroreAccessoPercorso},
      {"empty name", [&] { readText(QString()); }, codici::NomeFileErrato},
      {"empty name, write", [&] { writeLines(QString(), {}); }, codici::NomeFileErrato},
      {"name ending in a separator", [&] { writeLines(dir_.path() + QLatin1Char('/'), {}); },
       codici::NomeFileErrato},
      {"wildcard in the name", [&] { writeLines(path(QStringLiteral("a?b.txt")), {}); },
       codici::NomeFileErrato},
      {"colon in the name", [&] { readText(path(QStringLiteral("a:b.txt"))); }, codici::NomeFileErrato},
      {"control character in the name", [&] { writeLines(path(QStringLiteral("a\tb.txt")), {}); },
       codici::NomeFileErrato},
      {"write after close",
       [&] {
         // A writer with no open file throws on the first write, with the same number as a wrong
         // name.
         TextFileWriter w;
         w.writeLine(u"x");
       },
       codici::NomeFileErrato},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.action), c.number) << c.what;
  // The name must be refused before anything is created, even where the system itself would allow
  // a "?".
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("a?b.txt"))));
}

TEST_F(TextFile, AFullDiskIsError61) {
  if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
  const long number = errorOf([] {
    TextFileWriter w(QStringLiteral("/dev/full"), TextFileWriter::Mode::Create);
    // About ten thousand bytes, so the error may come from a write or from `close`; both are
    // inside the action.
    for (int i = 0; i < 100; ++i) w.writeLine(QString(100, QLatin1Char('x')));
    w.close();
  });
  EXPECT_EQ(number, codici::DiscoPieno);
  // Three bytes may well wait in a buffer, so `writeLines` must also report a failure that shows
  // only when they are flushed.
  EXPECT_EQ(errorOf([] { writeLines(QStringLiteral("/dev/full"), {QStringLiteral("a")}); }),
            codici::DiscoPieno);
}

TEST_F(TextFile, PermissionDeniedIs70) {
  putBytes(QStringLiteral("secret.txt"), "x");
  // The permissions go after the content is written, since without them an ordinary user could no
  // longer open the file.
  ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("secret.txt")), QFileDevice::Permissions()));
  const brondal::test::ReadOnlyFolder readOnly(dir_.path());
  ASSERT_TRUE(readOnly.ok());
  const QString secret = path(QStringLiteral("secret.txt"));
  const QString fresh = path(QStringLiteral("fresh.txt"));
  // Root is not held back by file permissions, so the three attempts run without its rights. Their
  // outcome comes back as a single code: 0 when each gave the expected number, 1 otherwise, while
  // two further codes skip the test.
  const int code = brondal::test::runUnprivileged(dir_.path(), [&] {
    const long read = errorOf([&] { readText(secret); });
    const long write = errorOf([&] { writeLines(secret, {}); });
    const long create = errorOf([&] { writeLines(fresh, {}); });
    return read == codici::PermessoNegato && write == codici::PermessoNegato &&
                   create == codici::PermessoNegato
               ? 0
               : 1;
  });
  if (code == brondal::test::kCannotDropPrivileges) GTEST_SKIP() << "cannot give up root's rights";
  if (code == brondal::test::kFolderOutOfReach) GTEST_SKIP() << "the temporary folder is out of reach";
  EXPECT_EQ(code, 0) << "reading, writing and creating where not allowed all give 70";
}

TEST(Records, FitToWidthCountsCharacters) {
  struct Case {
    QString text;
    qsizetype width;
    QString expected;
  };
  // One character outside the basic plane, held by `QString` as two units. Cutting "a", smile, "b"
  // to width 2 must keep three units; counting units would split the pair. A width of zero or
  // below gives an empty text.
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const Case cases[] = {
      {QStringLiteral("abc"), 5, QStringLiteral("abc  ")},
      {QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
      {QStringLiteral("àèì"), 3, QStringLiteral("àèì")},
      {QString(), 2, QStringLiteral("  ")},
      {QStringLiteral("abc"), 0, QString()},
      {QStringLiteral("abc"), -1, QString()},
      {QStringLiteral("a") + smile + QStringLiteral("b"), 2, QStringLiteral("a") + smile},
      {QStringLiteral("a") + smile, 4, QStringLiteral("a") + smile + QStringLiteral("  ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fitToWidth(c.text, c.width), c.expected) << c.text.toStdString();
    // The same appended to a line, telling whether the text was cut.
    QString riga = QStringLiteral("x|");
    // True only when something was lost. A negative width counts as 0, so "abc" at -1 is cut and
    // an empty text is not.
    EXPECT_EQ(appendToWidth(riga, c.text, c.width), characterCount(c.text) > std::max<qsizetype>(c.width, 0))
        << c.text.toStdString();
    EXPECT_EQ(riga, QStringLiteral("x|") + c.expected) << c.text.toStdString();
  }
  EXPECT_EQ(characterCount(QStringLiteral("a") + smile + QStringLiteral("b")), 3);
}

TEST_F(TextFile, ARecordOfNCharactersIsNBytes) {
  // The text has 14 characters and is filled with 118 blanks up to 132, which makes 133 units in
  // the `QString`. The file comes out right only if the smile, absent from Windows-1252, becomes
  // one byte and not two.
  const QString record = fitToWidth(
      QStringLiteral("Città Łódź ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" €"), 132);
  writeLines(path(QStringLiteral("r.txt")), {record});
  EXPECT_EQ(bytes(QStringLiteral("r.txt")).size(), 132 + 2);
}

}  // namespace
