#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

class QFile;

namespace platform::text {

// Text files of the suite: Windows-1252, lines ended by CR LF, no byte-order mark (the logs the suite
// opens for the person: UTF-8 with a mark, see TextFileWriter::Encoding). Every failure
// throws platform::Errore with the number the features test: 52 bad file name, 53 file not found,
// 76 path not found, 70 permission denied, 75 path/file access error, 61 disk full (any failed
// write).

// The lines of a file; CR LF, LF and a lone CR all end a line, and the end of the last line adds
// no empty line after it.
QStringList readLines(const QString& path);
// The whole text of a file, its line ends as they are.
QString readText(const QString& path);

// The lines of a Windows-1252 file read a block at a time, one line at a time, as readLines gives
// them: a large file costs one block and its current line, never its lines held together.
class LineStream {
 public:
  // Opens `path`; throws as readLines does.
  explicit LineStream(const QString& path);
  // The lines of `file`, already open for reading, from where it stands (rewind(): from its first
  // byte).
  explicit LineStream(std::unique_ptr<QFile> file);
  ~LineStream();
  LineStream(const LineStream&) = delete;
  LineStream& operator=(const LineStream&) = delete;

  // Goes to the next line; false after the last one. Throws 75 when the file cannot be read.
  bool next();
  // The current line's bytes without its end, valid until the next call.
  QByteArrayView bytes() const { return current_; }
  // Where in the file the current line's end stands (the file's size for a last line without one).
  qint64 endOffset() const { return endOffset_; }
  // The lines the file holds, counted in a pass of their own; the reading starts again from the
  // first line.
  qsizetype countLines();
  // The reading starts again from the first line; throws 75 when the file cannot be read.
  void rewind();
  // How far the reading is: the bytes of the file given so far, the current line's end included.
  qint64 position() const { return blockStart_ + position_; }
  // The file's size now.
  qint64 size() const;

 private:
  std::unique_ptr<QFile> file_;
  QString path_;
  QByteArray block_;
  qint64 blockStart_ = 0;                // where block_ stands in the file
  qsizetype position_ = 0;               // the first byte of block_ not yet read
  qsizetype nextCr_ = -1, nextLf_ = -1;  // the next ones in block_ from position_ (-1: to look for)
  QByteArray pending_;                   // the start of a line that goes on in the next block
  bool pendingGiven_ = false;
  bool afterCr_ = false;  // the last block ended with a CR: a LF that opens the next one is its end
  bool ended_ = false;
  QByteArrayView current_;
  qint64 endOffset_ = 0;
};

// The lines of a file as readLines gives them, decoded one at a time as they are met: a file of any
// size takes the memory of a block and a line. Opening throws as readLines does; a failed read
// throws 75.
class LineReader {
 public:
  explicit LineReader(const QString& path) : stream_(path), size_(stream_.size()) {}

  // The next line, without its end, into `line`; false at the end of the file.
  bool next(QString& line);
  // How far the reading is, in bytes of the file, and the file's size when it was opened: the
  // progress of a long reading.
  qint64 position() const { return stream_.position(); }
  qint64 size() const { return size_; }

 private:
  LineStream stream_;
  qint64 size_ = 0;
};

// The lines of a file held once: its bytes and where each line lies in them, each line decoded
// only when it is asked for. A large file costs its own size and a few bytes a line, never a text
// of its own for every line beside the bytes.
class TextLines {
 public:
  enum class Encoding { Windows1252, Utf8 };
  enum class Ends {
    Any,     // CR LF, LF and a lone CR each end a line
    CrOnly,  // CR LF and a lone CR end a line; a lone LF stays inside it
    LfOnly,  // CR LF and a lone LF end a line; a lone CR stays inside it (but ends the text)
  };

  TextLines() = default;
  // The lines of `bytes` after its first `skip` bytes (a byte-order mark). The end of the last
  // line adds no empty line after it.
  TextLines(QByteArray bytes, Encoding encoding, Ends ends = Ends::Any, qsizetype skip = 0);
  // The lines of a Windows-1252 file; throws as readLines does.
  static TextLines read(const QString& path, Ends ends = Ends::Any);

  qsizetype size() const { return qsizetype(lines_.size()); }
  bool isEmpty() const { return lines_.empty(); }
  // Line `i` (from 0) without its end.
  QString line(qsizetype i) const;
  QByteArrayView bytes(qsizetype i) const;
  // The size of the bytes held.
  qsizetype byteSize() const { return bytes_.size(); }

 private:
  struct Span {
    qsizetype start;
    qsizetype length;
  };
  QByteArray bytes_;
  Encoding encoding_ = Encoding::Windows1252;
  std::vector<Span> lines_;
};

class TextFileWriter {
 public:
  enum class Mode {
    Create,  // a new file, or an existing one emptied
    Append,  // after the end of an existing file, or a new one
  };
  enum class Encoding {
    Windows1252,  // the files exchanged with people's programs and outside bodies
    // A log the suite opens for the person to read: UTF-8, a byte-order mark at the start of the
    // file, so that the desktop's editor shows every letter as written.
    Utf8WithBom,
  };

  TextFileWriter();
  TextFileWriter(const QString& path, Mode mode, Encoding encoding = Encoding::Windows1252);
  // Closes an open file without reporting: call close() to learn whether the last writes failed.
  ~TextFileWriter();
  TextFileWriter(TextFileWriter&&) noexcept;
  TextFileWriter& operator=(TextFileWriter&&) noexcept;

  void open(const QString& path, Mode mode = Mode::Create, Encoding encoding = Encoding::Windows1252);
  // `text` and CR LF.
  void writeLine(QStringView text = {});
  // `text` alone, without a line end.
  void write(QStringView text);
  // Writes what is buffered and closes; throws 61 when that fails. Nothing happens when not open.
  void close();

  bool isOpen() const;
  const QString& path() const { return path_; }

 private:
  // Writes encoded bytes: 52 when not open, 61 when the file takes fewer.
  void put(const QByteArray& bytes);
  void encode(QByteArray& out, QStringView text) const;

  std::unique_ptr<QFile> file_;
  QString path_;
  Encoding encoding_ = Encoding::Windows1252;
};

// Writes `lines`, each ended by CR LF.
void writeLines(const QString& path, const QStringList& lines,
                TextFileWriter::Mode mode = TextFileWriter::Mode::Create,
                TextFileWriter::Encoding encoding = TextFileWriter::Encoding::Windows1252);

// The number of characters of `text` as a record counts them: one per code point, so each is one
// byte once written.
qsizetype characterCount(QStringView text);
// `text` cut to its first `width` characters or padded with blanks on the right to `width`.
QString fitToWidth(QStringView text, qsizetype width);
// fitToWidth(text, width) appended to `out`, without a text of its own; true when `text` was cut.
bool appendToWidth(QString& out, QStringView text, qsizetype width);

}  // namespace platform::text
