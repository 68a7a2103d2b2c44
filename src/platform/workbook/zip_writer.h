#pragma once

#include <QByteArray>
#include <QString>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform::workbook {

// Writes a zip archive to a file, its entries one after the other, each deflated as it is given
// (an entry of any size takes a fixed amount of memory). Entries carry the fixed date 1 January 1980. The
// archive has no ZIP64 records: an entry or an archive of 4 GiB or more is refused. Every failure throws
// ZipWriter::Failure; the file is left as it is, for the caller to remove.
class ZipWriter {
 public:
  struct Failure {
    int systemError;  // the errno of the failed call; 0 when the archive would reach 4 GiB
  };

  // Creates (or truncates) the file at `fileName`, an encoded native path.
  explicit ZipWriter(const QByteArray& fileName);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Starts the entry `name`, ending the one before if still open.
  void begin(std::string_view name);
  // Appends to the open entry.
  void write(std::string_view data);
  // Ends the open entry.
  void end();
  // Ends the open entry, writes the central directory and closes the file.
  void finish();

 private:
  struct Entry {
    std::string name;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t size;
    uint32_t offset;
    bool text;  // as deflate judged the data: readers may take it for line-end conversions
  };

  void deflateInto(int flush);
  void put(const void* data, size_t size);
  void seek(uint64_t offset);
  [[noreturn]] void fail(int error);

  std::FILE* file_ = nullptr;
  z_stream stream_{};
  bool streamReady_ = false;
  bool open_ = false;  // an entry is being written
  uint64_t position_ = 0;
  uint64_t entrySize_ = 0;
  uint64_t entryCompressed_ = 0;
  uint32_t entryCrc_ = 0;
  std::vector<Entry> entries_;
  std::vector<unsigned char> out_;
};

}  // namespace platform::workbook
