/*
 * Streams a ZIP archive to a file, compressing each entry as its data arrives, so no entry is held
 * whole in memory. An entry runs from begin through any number of write calls to end, which goes
 * back to fill in the sizes left as zero in its header. finish then writes the central directory
 * from the list of entries and closes the file; without it the archive has no directory. One
 * deflate stream and one output buffer serve the entries in turn, and position_ tracks the end of
 * the archive. Errors are thrown as Failure, with an errno value or 0 when a 32-bit limit is
 * reached.
 */
#include "platform/workbook/zip_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::workbook {

namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfCentralDirectory = 0x06054b50;
constexpr uint16_t kVersionNeeded = 20;  // deflate
constexpr uint16_t kVersionMadeBy = 0;   // MS-DOS attributes
// Bits 1 and 2: deflated at the fastest level.
constexpr uint16_t kFlags = 0x0006;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kDosTime = 0;             // 00:00:00
// The day is in bits 0-4, the month in bits 5-8 and the years since 1980 above, so 33 is day 1,
// month 1, year 0.
constexpr uint16_t kDosDate = (1 << 5) | 1;  // 1 January 1980
constexpr uint64_t kLimit = 0xFFFFFFFFu;     // a 32-bit size or offset; the value itself means ZIP64
constexpr size_t kOutputChunk = 64 * 1024;

// Low byte first and p moves on, as ZIP wants: kLocalHeader comes out as 50 4b 03 04.
void put16(unsigned char*& p, uint16_t v) {
  *p++ = static_cast<unsigned char>(v);
  *p++ = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char*& p, uint32_t v) {
  put16(p, static_cast<uint16_t>(v));
  put16(p, static_cast<uint16_t>(v >> 16));
}

}  // namespace

ZipWriter::ZipWriter(const QByteArray& fileName) : out_(kOutputChunk) {
  // Raw deflate (the archive gives the CRC and the sizes), at the fastest level.
  if (deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    fail(ENOMEM);
  file_ = std::fopen(fileName.constData(), "wb");
  if (!file_) {
    // Saved first, since deflateEnd may change errno. The stream is freed here because the
    // destructor does not run when a constructor throws.
    const int error = errno;
    deflateEnd(&stream_);
    fail(error);
  }
  streamReady_ = true;
}

ZipWriter::~ZipWriter() {
  if (streamReady_) deflateEnd(&stream_);
  if (file_) std::fclose(file_);
}

void ZipWriter::fail(int error) {
  throw Failure{error};
}

// Appends at the end of the archive and keeps position_ below kLimit, so that offsets fit their
// 32-bit fields.
void ZipWriter::put(const void* data, size_t size) {
  if (size == 0) return;
  if (position_ + size >= kLimit) fail(0);
  // Cleared so that an old error is not reported if fwrite fails without setting errno.
  errno = 0;
  if (std::fwrite(data, 1, size, file_) != size) fail(errno ? errno : EIO);
  position_ += size;
}

void ZipWriter::seek(uint64_t offset) {
  if (fseeko(file_, off_t(offset), SEEK_SET) != 0) fail(errno);
}

void ZipWriter::begin(std::string_view name) {
  if (open_) end();
  // Taken after end(), which may still append compressed data of the previous entry.
  const uint64_t offset = position_;
  // The sizes and the CRC are written when the entry ends.
  unsigned char header[30];
  unsigned char* p = header;
  put32(p, kLocalHeader);
  put16(p, kVersionNeeded);
  put16(p, kFlags);
  put16(p, kDeflated);
  put16(p, kDosTime);
  put16(p, kDosDate);
  put32(p, 0);
  put32(p, 0);
  put32(p, 0);
  put16(p, static_cast<uint16_t>(name.size()));
  put16(p, 0);
  put(header, sizeof header);
  put(name.data(), name.size());
  entries_.push_back(Entry{std::string(name), 0, 0, 0, static_cast<uint32_t>(offset), false});
  if (deflateReset(&stream_) != Z_OK) fail(ENOMEM);
  entrySize_ = 0;
  entryCompressed_ = 0;
  entryCrc_ = static_cast<uint32_t>(crc32(0L, Z_NULL, 0));
  open_ = true;
}

void ZipWriter::deflateInto(int flush) {
  int result;
  do {
    stream_.next_out = out_.data();
    stream_.avail_out = static_cast<uInt>(out_.size());
    result = deflate(&stream_, flush);
    if (result == Z_STREAM_ERROR) fail(EIO);
    const size_t produced = out_.size() - stream_.avail_out;
    put(out_.data(), produced);
    // The loop goes on while the buffer comes back full, as deflate may hold more output. With
    // Z_FINISH it also waits for Z_STREAM_END. A call that produces nothing is harmless: put
    // ignores size 0.
    entryCompressed_ += produced;
  } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void ZipWriter::write(std::string_view data) {
  // zlib takes at most 4 GiB at a time: a larger piece goes in parts.
  while (!data.empty()) {
    // Pieces of 1 GiB fit zlib's uInt counters: 2.5 GiB goes as 1, 1 and 0.5.
    const size_t piece = std::min<size_t>(data.size(), 1u << 30);
    entrySize_ += piece;
    if (entrySize_ >= kLimit) fail(0);
    entryCrc_ = static_cast<uint32_t>(
        crc32(entryCrc_, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(piece)));
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(piece);
    deflateInto(Z_NO_FLUSH);
    data.remove_prefix(piece);
  }
}

void ZipWriter::end() {
  if (!open_) return;
  stream_.next_in = nullptr;
  stream_.avail_in = 0;
  deflateInto(Z_FINISH);
  open_ = false;
  Entry& e = entries_.back();
  e.crc = entryCrc_;
  e.compressedSize = static_cast<uint32_t>(entryCompressed_);
  e.size = static_cast<uint32_t>(entrySize_);
  e.text = stream_.data_type == Z_TEXT;
  // Readers that go by the local headers find the sizes there too.
  unsigned char sizes[12];
  unsigned char* p = sizes;
  put32(p, e.crc);
  put32(p, e.compressedSize);
  put32(p, e.size);
  const uint64_t endOfEntry = position_;
  // The CRC follows the signature (4 bytes) and five 16-bit fields: 4 + 5 * 2 = 14.
  seek(uint64_t(e.offset) + 14);
  errno = 0;
  // Not through put, which would advance position_ although these bytes overwrite old ones.
  if (std::fwrite(sizes, 1, sizeof sizes, file_) != sizeof sizes) fail(errno ? errno : EIO);
  seek(endOfEntry);
}

void ZipWriter::finish() {
  // The last entry must be complete before the directory's start is taken.
  end();
  const uint64_t directoryStart = position_;
  for (const Entry& e : entries_) {
    unsigned char header[46];
    unsigned char* p = header;
    put32(p, kCentralHeader);
    put16(p, kVersionMadeBy);
    put16(p, kVersionNeeded);
    put16(p, kFlags);
    put16(p, kDeflated);
    put16(p, kDosTime);
    put16(p, kDosDate);
    put32(p, e.crc);
    put32(p, e.compressedSize);
    put32(p, e.size);
    put16(p, static_cast<uint16_t>(e.name.size()));
    put16(p, 0);               // extra field
    put16(p, 0);               // comment
    put16(p, 0);               // disk
    put16(p, e.text ? 1 : 0);  // internal attributes
    put32(p, 0);               // external attributes
    put32(p, e.offset);
    put(header, sizeof header);
    put(e.name.data(), e.name.size());
  }
  const uint64_t directorySize = position_ - directoryStart;
  unsigned char end[22];
  unsigned char* p = end;
  put32(p, kEndOfCentralDirectory);
  put16(p, 0);
  put16(p, 0);
  put16(p, static_cast<uint16_t>(entries_.size()));
  put16(p, static_cast<uint16_t>(entries_.size()));
  put32(p, static_cast<uint32_t>(directorySize));
  put32(p, static_cast<uint32_t>(directoryStart));
  put16(p, 0);
  put(end, sizeof end);
  std::FILE* f = file_;
  // Cleared before fclose, so that the destructor does not close it again if fail throws. fclose
  // flushes buffered data, so a full disk may show only here.
  file_ = nullptr;
  if (std::fclose(f) != 0) fail(errno);
}

}  // namespace platform::workbook
