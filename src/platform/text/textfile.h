#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class QFile;

namespace platform::text {

// Text files of the suite: Windows-1252, lines ended by CR LF, no byte-order mark. Every failure
// throws platform::Errore with the number the features test: 52 bad file name, 53 file not found,
// 76 path not found, 70 permission denied, 75 path/file access error, 61 disk full (any failed
// write).

// The lines of a file; CR LF, LF and a lone CR all end a line, and the end of the last line adds
// no empty line after it.
QStringList readLines(const QString& path);
// The whole text of a file, its line ends as they are.
QString readText(const QString& path);

class TextFileWriter {
 public:
  enum class Mode {
    Create,  // a new file, or an existing one emptied
    Append,  // after the end of an existing file, or a new one
  };

  TextFileWriter();
  TextFileWriter(const QString& path, Mode mode);
  // Closes an open file without reporting: call close() to learn whether the last writes failed.
  ~TextFileWriter();
  TextFileWriter(TextFileWriter&&) noexcept;
  TextFileWriter& operator=(TextFileWriter&&) noexcept;

  void open(const QString& path, Mode mode = Mode::Create);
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

  std::unique_ptr<QFile> file_;
  QString path_;
};

// Writes `lines`, each ended by CR LF.
void writeLines(const QString& path, const QStringList& lines,
                TextFileWriter::Mode mode = TextFileWriter::Mode::Create);

// The number of characters of `text` as a record counts them: one per code point, so each is one
// byte once written.
qsizetype characterCount(QStringView text);
// `text` cut to its first `width` characters or padded with blanks on the right to `width`.
QString fitToWidth(QStringView text, qsizetype width);
// fitToWidth(text, width) appended to `out`, without a text of its own; true when `text` was cut.
bool appendToWidth(QString& out, QStringView text, qsizetype width);

}  // namespace platform::text
