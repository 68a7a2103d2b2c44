/*
 * Reads and writes text files as Windows-1252 or UTF-8, and cuts or pads text to a width in
 * characters. LineStream keeps one block in memory and gives a line as a view into it, copying
 * only what crosses blocks; LineReader and readLines decode what it gives. TextLines instead holds
 * the bytes and the place of every line. TextFileWriter sends its bytes through put(), which
 * checks how many the file took, and close() finds the failures that show only when the buffer is
 * emptied.
 */
#include "platform/text/textfile.h"

#include "platform/text/codec.h"
#include "platform/text/fileerror.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace platform::text {

namespace {

QByteArray readBytes(const QString& path) {
  checkFileName(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw openFailure(path, false);
  QByteArray bytes = file.readAll();
  // readAll gives what it got before a failure, so the error is asked for before the bytes are
  // used.
  if (file.error() != QFileDevice::NoError) throw fileError(codici::ErroreAccessoPercorso, path);
  return bytes;
}

}  // namespace

QStringList readLines(const QString& path) {
  // Each line decoded as it is met: what stays is the lines alone, never the file's bytes or its
  // whole text beside them.
  LineStream stream(path);
  QStringList lines;
  while (stream.next()) lines.append(fromWindows1252(stream.bytes()));
  return lines;
}

LineStream::LineStream(const QString& path) : file_(std::make_unique<QFile>(path)), path_(path) {
  checkFileName(path);
  if (!file_->open(QIODevice::ReadOnly)) throw openFailure(path, false);
}

// path_ is filled from file_, not from the parameter, which has been moved from by then; file_
// must stay declared before path_.
LineStream::LineStream(std::unique_ptr<QFile> file) : file_(std::move(file)), path_(file_->fileName()) {
  blockStart_ = file_->pos();
}

// Defined here because the header only declares QFile, and unique_ptr needs the whole type to
// delete it.
LineStream::~LineStream() = default;

void LineStream::rewind() {
  if (!file_->seek(0)) throw fileError(codici::ErroreAccessoPercorso, path_);
  // An empty block makes the next call of next() read from the file.
  block_.clear();
  blockStart_ = 0;
  position_ = 0;
  nextCr_ = nextLf_ = -1;
  pending_.resize(0);
  pendingGiven_ = false;
  afterCr_ = false;
  ended_ = false;
  current_ = {};
  endOffset_ = 0;
}

qint64 LineStream::size() const {
  return file_->size();
}

bool LineReader::next(QString& line) {
  if (!stream_.next()) return false;
  line = fromWindows1252(stream_.bytes());
  return true;
}

qsizetype LineStream::countLines() {
  rewind();
  qsizetype lines = 0;
  while (next()) ++lines;
  rewind();
  return lines;
}

bool LineStream::next() {
  constexpr qint64 kBlock = 1 << 20;
  // The last line given lay in pending_, which could not be emptied until the caller asked for
  // another.
  if (pendingGiven_) {
    pending_.resize(0);
    pendingGiven_ = false;
  }
  for (;;) {
    if (position_ >= block_.size()) {
      if (ended_) return false;
      blockStart_ += block_.size();
      block_ = file_->read(kBlock);
      if (file_->error() != QFileDevice::NoError) throw fileError(codici::ErroreAccessoPercorso, path_);
      position_ = 0;
      nextCr_ = nextLf_ = -1;
      if (block_.isEmpty()) {
        // The last line without an end, when there is one.
        ended_ = true;
        // A file that ends with a line end leaves nothing pending and gives no extra line.
        if (pending_.isEmpty()) return false;
        current_ = pending_;
        pendingGiven_ = true;
        endOffset_ = blockStart_;
        return true;
      }
      // The LF belongs to a CR that closed the block before; kept, it would give an empty line. If
      // it is the whole block, the loop reads on.
      if (afterCr_ && block_.at(0) == '\n') position_ = 1;
      afterCr_ = false;
      continue;
    }
    const char* const data = block_.constData();
    const qsizetype n = block_.size();
    // The next CR and the next LF of the block, each looked for again only once passed: every byte
    // is looked at once by memchr, far faster than a loop over the bytes.
    const auto seek = [&](qsizetype& next, char c) {
      if (next >= position_) return;
      const void* found = std::memchr(data + position_, c, std::size_t(n - position_));
      next = found ? static_cast<const char*>(found) - data : n;
    };
    seek(nextCr_, '\r');
    seek(nextLf_, '\n');
    qsizetype i = std::min(nextCr_, nextLf_);
    // The block ends inside the line: its part is kept, since the next read replaces the block.
    if (i == n) {
      pending_.append(data + position_, n - position_);
      position_ = n;
      continue;
    }
    const QByteArrayView segment(data + position_, i - position_);
    if (pending_.isEmpty()) {
      current_ = segment;
    } else {
      pending_.append(segment);
      current_ = pending_;
      pendingGiven_ = true;
    }
    // In "ab\r\ncd" the first line ends at 2 and position_ moves to 4; "cd" waits in pending_ and
    // is given with end 6.
    endOffset_ = blockStart_ + i;
    if (data[i] == '\r') {
      // What follows this CR is not in this block, so the check for a LF waits in afterCr_.
      if (i + 1 == n)
        afterCr_ = true;
      else if (data[i + 1] == '\n')
        ++i;
    }
    position_ = i + 1;
    return true;
  }
}

QString readText(const QString& path) {
  return fromWindows1252(readBytes(path));
}

TextLines::TextLines(QByteArray bytes, Encoding encoding, Ends ends, qsizetype skip)
    : bytes_(std::move(bytes)), encoding_(encoding) {
  const char* const data = bytes_.constData();
  const qsizetype n = bytes_.size();
  // Two passes: the lines are counted first, so that their places take no room beyond their own.
  const auto walk = [&](const auto& found) {
    qsizetype start = std::min(skip, n);
    if (ends == Ends::LfOnly) {
      for (qsizetype i = start; i < n; ++i) {
        if (data[i] != '\n') continue;
        // The CR before the LF is left out, but not one that lies before start: "\r\n" after a
        // skip of 1 gives an empty line.
        found(start, i - start - (i > start && data[i - 1] == '\r' ? 1 : 0));
        start = i + 1;
      }
      if (const qsizetype length = n - start - (start < n && data[n - 1] == '\r' ? 1 : 0); length > 0)
        found(start, length);
      return;
    }
    for (qsizetype i = start; i < n; ++i) {
      const char c = data[i];
      if (c != '\r' && (c != '\n' || ends == Ends::CrOnly)) continue;
      found(start, i - start);
      // CR LF is one end, also for CrOnly, where other LFs stay in the line.
      if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < n) found(start, n - start);
  };
  std::size_t count = 0;
  walk([&count](qsizetype, qsizetype) { ++count; });
  lines_.reserve(count);
  walk([this](qsizetype start, qsizetype length) { lines_.push_back({start, length}); });
}

TextLines TextLines::read(const QString& path, Ends ends) {
  return TextLines(readBytes(path), Encoding::Windows1252, ends);
}

QByteArrayView TextLines::bytes(qsizetype i) const {
  // i is not checked: it must lie from 0 to size() - 1.
  const Span& s = lines_[std::size_t(i)];
  return QByteArrayView(bytes_.constData() + s.start, s.length);
}

QString TextLines::line(qsizetype i) const {
  const QByteArrayView b = bytes(i);
  // Cutting before decoding splits no UTF-8 character: the bytes of CR and LF never occur inside a
  // longer one.
  return encoding_ == Encoding::Utf8 ? QString::fromUtf8(b) : fromWindows1252(b);
}

TextFileWriter::TextFileWriter() = default;

TextFileWriter::TextFileWriter(const QString& path, Mode mode, Encoding encoding) {
  open(path, mode, encoding);
}

TextFileWriter::~TextFileWriter() {
  // Not through close(), which may throw: a destructor must not.
  if (file_) file_->close();
}

TextFileWriter::TextFileWriter(TextFileWriter&&) noexcept = default;
TextFileWriter& TextFileWriter::operator=(TextFileWriter&&) noexcept = default;

void TextFileWriter::open(const QString& path, Mode mode, Encoding encoding) {
  // Before anything else: when the last writes of the previous file failed, this throws and the
  // new file is not touched.
  close();
  checkFileName(path);
  auto file = std::make_unique<QFile>(path);
  const QIODevice::OpenMode how =
      QIODevice::WriteOnly | (mode == Mode::Append ? QIODevice::Append : QIODevice::Truncate);
  if (!file->open(how)) throw openFailure(path, true);
  file_ = std::move(file);
  path_ = path;
  encoding_ = encoding;
  // The mark opens the file; lines added to a file already begun come after what it holds.
  if (encoding_ == Encoding::Utf8WithBom && file_->size() == 0) put(QByteArray("\xEF\xBB\xBF", 3));
}

void TextFileWriter::encode(QByteArray& out, QStringView text) const {
  if (encoding_ == Encoding::Utf8WithBom)
    out.append(text.toUtf8());
  else
    appendWindows1252(out, text);
}

void TextFileWriter::writeLine(QStringView text) {
  // The line and its end encoded together, in one block of memory, and written at once.
  QByteArray bytes;
  bytes.reserve(text.size() + 2);
  encode(bytes, text);
  bytes.append("\r\n", 2);
  put(bytes);
}

void TextFileWriter::write(QStringView text) {
  QByteArray bytes;
  encode(bytes, text);
  put(bytes);
}

void TextFileWriter::put(const QByteArray& bytes) {
  if (!file_) throw fileError(codici::NomeFileErrato, path_);
  // QFile buffers, so a full disk may show only in close().
  if (file_->write(bytes) != bytes.size()) throw fileError(codici::DiscoPieno, path_);
}

void TextFileWriter::close() {
  if (!file_) return;
  // Taken out first, so that the writer is closed even when the error below is thrown.
  const std::unique_ptr<QFile> file = std::move(file_);
  const bool flushed = file->flush();
  file->close();
  if (!flushed || file->error() != QFileDevice::NoError) throw fileError(codici::DiscoPieno, path_);
}

bool TextFileWriter::isOpen() const {
  return file_ != nullptr;
}

void writeLines(const QString& path, const QStringList& lines, TextFileWriter::Mode mode,
                TextFileWriter::Encoding encoding) {
  TextFileWriter writer(path, mode, encoding);
  // The lines go out in blocks of some thousands of characters, each encoded and written at once.
  constexpr qsizetype kBlock = 1 << 16;
  QString block;
  block.reserve(kBlock + 1024);
  for (const QString& line : lines) {
    block += line;
    block += QLatin1String("\r\n");
    // Tested after a whole line, so no surrogate pair is cut between two blocks.
    if (block.size() >= kBlock) {
      writer.write(block);
      block.resize(0);
    }
  }
  if (!block.isEmpty()) writer.write(block);
  // Closed by hand, since the destructor would hide a failed last write.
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
  // i counts code units and count characters, so the cut never falls inside a surrogate pair.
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
  // Text of exactly width characters was not cut: at 3, "abc" gives false and "abcd" true.
  return i < text.size();
}

}  // namespace platform::text
