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
  const QString text = readText(path);
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines.append(text.mid(start, i - start));
    if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.mid(start));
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
