#include "platform/text/textfile.h"

#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QFile>

namespace platform::text {

namespace {

QByteArray readBytes(const QString& path) {
  checkFileName(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw openFailure(path, false);
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw fileError(codici::ErroreAccessoPercorso, path);
  return bytes;
}

}  // namespace

QStringList readLines(const QString& path) {
  // Each line is decoded from the file's bytes on its own: the whole text is never held beside its
  // lines, which are all that stays.
  const QByteArray bytes = readBytes(path);
  const char* const data = bytes.constData();
  const qsizetype n = bytes.size();
  qsizetype ends = 0;
  for (qsizetype i = 0; i < n; ++i)
    if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == n || data[i + 1] != '\n'))) ++ends;
  QStringList lines;
  lines.reserve(ends + 1);
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n') continue;
    lines.append(fromWindows1252(QByteArrayView(data + start, i - start)));
    if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(fromWindows1252(QByteArrayView(data + start, n - start)));
  return lines;
}

QString readText(const QString& path) {
  return fromWindows1252(readBytes(path));
}

TextFileWriter::TextFileWriter() = default;

TextFileWriter::TextFileWriter(const QString& path, Mode mode) {
  open(path, mode);
}

TextFileWriter::~TextFileWriter() {
  if (file_) file_->close();
}

TextFileWriter::TextFileWriter(TextFileWriter&&) noexcept = default;
TextFileWriter& TextFileWriter::operator=(TextFileWriter&&) noexcept = default;

void TextFileWriter::open(const QString& path, Mode mode) {
  close();
  checkFileName(path);
  auto file = std::make_unique<QFile>(path);
  const QIODevice::OpenMode how =
      QIODevice::WriteOnly | (mode == Mode::Append ? QIODevice::Append : QIODevice::Truncate);
  if (!file->open(how)) throw openFailure(path, true);
  file_ = std::move(file);
  path_ = path;
}

void TextFileWriter::writeLine(QStringView text) {
  // The line and its end encoded together and written at once.
  QByteArray bytes = toWindows1252(text);
  bytes.append("\r\n", 2);
  put(bytes);
}

void TextFileWriter::write(QStringView text) {
  put(toWindows1252(text));
}

void TextFileWriter::put(const QByteArray& bytes) {
  if (!file_) throw fileError(codici::NomeFileErrato, path_);
  if (file_->write(bytes) != bytes.size()) throw fileError(codici::DiscoPieno, path_);
}

void TextFileWriter::close() {
  if (!file_) return;
  const std::unique_ptr<QFile> file = std::move(file_);
  const bool flushed = file->flush();
  file->close();
  if (!flushed || file->error() != QFileDevice::NoError) throw fileError(codici::DiscoPieno, path_);
}

bool TextFileWriter::isOpen() const {
  return file_ != nullptr;
}

void writeLines(const QString& path, const QStringList& lines, TextFileWriter::Mode mode) {
  TextFileWriter writer(path, mode);
  for (const QString& line : lines) writer.writeLine(line);
  writer.close();
}

qsizetype characterCount(QStringView text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i, ++count) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  return count;
}

QString fitToWidth(QStringView text, qsizetype width) {
  if (width <= 0) return QString();
  qsizetype i = 0;
  qsizetype count = 0;
  for (; i < text.size() && count < width; ++i, ++count) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  QString out = text.left(i).toString();
  if (count < width) out.append(QString(width - count, QLatin1Char(' ')));
  return out;
}

bool appendToWidth(QString& out, QStringView text, qsizetype width) {
  if (width <= 0) return !text.isEmpty();
  qsizetype i = 0;
  qsizetype count = 0;
  for (; i < text.size() && count < width; ++i, ++count) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  }
  out.append(text.left(i));
  if (count < width) out.resize(out.size() + (width - count), QLatin1Char(' '));
  return i < text.size();
}

}  // namespace platform::text
