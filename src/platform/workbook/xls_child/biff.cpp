#include "platform/workbook/xls_child/biff.h"

#include "platform/workbook/xls_limits.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace platform::workbook::biff {

namespace {

namespace limits = xls_limits;

// Why the workbook cannot be read: thrown where it is found, written as "X<code>".
struct Refusal {
  int code;
};

[[noreturn]] void refuse(int code) {
  throw Refusal{code};
}

std::uint16_t le16(const unsigned char* p) {
  return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}
double le64Double(const unsigned char* p) {
  const std::uint64_t bits = std::uint64_t(le32(p)) | (std::uint64_t(le32(p + 4)) << 32);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// ---------------------------------------------------------------------------------------------
// The file and its compound structure

class InputFile {
 public:
  explicit InputFile(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) refuse(limits::kUnreadable);
    size_ = std::uint64_t(info.st_size);
  }
  ~InputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::uint64_t size() const { return size_; }

  // Exactly `n` bytes from `offset`: a file that ends before them is a copy cut short.
  void readAt(std::uint64_t offset, void* into, std::size_t n) const {
    if (offset > size_ || n > size_ - offset) refuse(limits::kIncomplete);
    auto* at = static_cast<unsigned char*>(into);
    while (n > 0) {
      const ssize_t got = ::pread(fd_, at, n, off_t(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) refuse(limits::kUnreadable);
      at += got;
      offset += std::uint64_t(got);
      n -= std::size_t(got);
    }
  }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// A run of bytes of a stream that lie one after the other in the file.
struct Extent {
  std::uint64_t offset;
  std::uint64_t length;
};

void addExtent(std::vector<Extent>& extents, std::uint64_t offset, std::uint64_t length) {
  if (!extents.empty() && extents.back().offset + extents.back().length == offset)
    extents.back().length += length;
  else
    extents.push_back({offset, length});
}

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kMiniSector = 64;

// Where a stream's bytes lie; `broken` when its chain of sectors breaks before its end (the bytes
// before the break are there to read: only a reader that needs those after it meets the damage).
struct StreamPlace {
  std::vector<Extent> extents;
  bool broken = false;
};

// A stream of the compound file found in its directory.
struct StreamEntry {
  bool found = false;
  std::uint32_t start = 0;
  std::uint64_t size = 0;
};

// The compound file (OLE2) that holds the workbook's stream: its header, its sector table and its
// directory. Every number read from the file is checked before it is used.
class Compound {
 public:
  explicit Compound(const InputFile& file) : file_(file) {
    unsigned char header[512];
    static const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (file.size() < sizeof kSignature) refuse(limits::kNotRecognised);
    file.readAt(0, header, sizeof kSignature);
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0) refuse(limits::kNotRecognised);
    file.readAt(0, header, sizeof header);
    const std::uint16_t shift = le16(header + 0x1E);
    if (shift != 9 && shift != 12) refuse(limits::kDamaged);
    sectorSize_ = 1u << shift;
    sectors_ = file.size() > sectorSize_ ? (file.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_ : 0;
    miniCutoff_ = le32(header + 0x38);
    directoryStart_ = le32(header + 0x30);
    miniFatStart_ = le32(header + 0x3C);
    miniFatSectors_ = le32(header + 0x40);

    // The sectors that hold the sector table: the first 109 listed in the header, the others in a
    // chain of sectors of their own.
    const std::uint32_t fatSectors = le32(header + 0x2C);
    if (fatSectors > sectors_) refuse(limits::kDamaged);
    std::vector<std::uint32_t> fatIds;
    fatIds.reserve(fatSectors);
    for (int i = 0; i < 109 && fatIds.size() < fatSectors; ++i) {
      const std::uint32_t id = le32(header + 0x4C + 4 * i);
      if (id != kFreeSector) fatIds.push_back(id);
    }
    std::uint32_t difat = le32(header + 0x44);
    const std::uint32_t perSector = sectorSize_ / 4;
    std::vector<unsigned char> buffer(sectorSize_);
    for (std::uint64_t steps = 0; fatIds.size() < fatSectors; ++steps) {
      if (difat == kEndOfChain || difat == kFreeSector || steps > sectors_) refuse(limits::kDamaged);
      readSector(difat, buffer.data());
      for (std::uint32_t i = 0; i + 1 < perSector && fatIds.size() < fatSectors; ++i) {
        const std::uint32_t id = le32(buffer.data() + 4 * i);
        if (id != kFreeSector) fatIds.push_back(id);
      }
      difat = le32(buffer.data() + 4 * (perSector - 1));
    }
    fat_.resize(std::size_t(fatIds.size()) * perSector);
    for (std::size_t s = 0; s < fatIds.size(); ++s) {
      readSector(fatIds[s], buffer.data());
      for (std::uint32_t i = 0; i < perSector; ++i) fat_[s * perSector + i] = le32(buffer.data() + 4 * i);
    }
  }

  // The stream named `name` (or, when there is none, `otherName`), compared as the format compares
  // names (without regard to case); and the root entry, which holds the small streams.
  StreamEntry find(const char* name, const char* otherName) {
    StreamEntry named, other;
    std::vector<unsigned char> buffer(sectorSize_);
    const std::vector<std::uint32_t> chain =
        sectorChain(fat_, directoryStart_, sectors_, ~0ull, sectorSize_, nullptr);
    for (const std::uint32_t sector : chain) {
      readSector(sector, buffer.data());
      for (std::uint32_t e = 0; e + 128 <= sectorSize_; e += 128) {
        const unsigned char* entry = buffer.data() + e;
        const std::uint16_t nameBytes = le16(entry + 0x40);
        const unsigned char type = entry[0x42];
        StreamEntry found{true, le32(entry + 0x74), le32(entry + 0x78)};
        if (sectorSize_ == 4096) found.size |= std::uint64_t(le32(entry + 0x7C)) << 32;
        if (type == 5 && !root_.found) root_ = found;
        if (type != 2 || nameBytes > 64) continue;
        if (!named.found && sameName(entry, nameBytes, name)) named = found;
        if (!other.found && sameName(entry, nameBytes, otherName)) other = found;
      }
    }
    return named.found ? named : other;
  }

  // Where the bytes of a stream lie in the file.
  StreamPlace place(const StreamEntry& stream) {
    StreamPlace out;
    if (stream.size == 0) return out;
    if (stream.size >= miniCutoff_) {
      const std::vector<std::uint32_t> chain =
          sectorChain(fat_, stream.start, sectors_, stream.size, sectorSize_, &out.broken);
      std::uint64_t left = stream.size;
      for (const std::uint32_t sector : chain) {
        const std::uint64_t n = std::min<std::uint64_t>(left, sectorSize_);
        addExtent(out.extents, (std::uint64_t(sector) + 1) * sectorSize_, n);
        left -= n;
      }
      return out;
    }
    // A small stream lies in 64-byte pieces of the root entry's own stream.
    if (!root_.found) refuse(limits::kDamaged);
    if (miniFat_.empty()) {
      const std::uint64_t miniFatBytes = std::uint64_t(miniFatSectors_) * sectorSize_;
      if (miniFatSectors_ > sectors_) refuse(limits::kDamaged);
      const std::vector<std::uint32_t> chain =
          sectorChain(fat_, miniFatStart_, sectors_, miniFatBytes, sectorSize_, nullptr);
      std::vector<unsigned char> buffer(sectorSize_);
      for (const std::uint32_t sector : chain) {
        readSector(sector, buffer.data());
        for (std::uint32_t i = 0; i < sectorSize_ / 4; ++i) miniFat_.push_back(le32(buffer.data() + 4 * i));
      }
      rootSectors_ = sectorChain(fat_, root_.start, sectors_, root_.size, sectorSize_, nullptr);
    }
    const std::vector<std::uint32_t> chain =
        sectorChain(miniFat_, stream.start, miniFat_.size(), stream.size, kMiniSector, &out.broken);
    std::uint64_t left = stream.size;
    for (const std::uint32_t mini : chain) {
      const std::uint64_t inRoot = std::uint64_t(mini) * kMiniSector;
      const std::uint64_t index = inRoot / sectorSize_;
      if (index >= rootSectors_.size() || inRoot + kMiniSector > root_.size) {
        out.broken = true;
        break;
      }
      const std::uint64_t n = std::min<std::uint64_t>(left, kMiniSector);
      addExtent(out.extents, (std::uint64_t(rootSectors_[index]) + 1) * sectorSize_ + inRoot % sectorSize_,
                n);
      left -= n;
    }
    return out;
  }

 private:
  void readSector(std::uint32_t sector, unsigned char* into) const {
    if (sector >= sectors_)
      refuse(std::uint64_t(sector) < (1ull << 26) ? limits::kIncomplete : limits::kDamaged);
    file_.readAt((std::uint64_t(sector) + 1) * sectorSize_, into, sectorSize_);
  }

  // The sectors of a chain from `start` in `table`, as many as `bytes` take (all of it up to its end
  // when `bytes` is ~0) in pieces of `unit` bytes. A chain that loops, leaves the table or ends too
  // soon is a damaged one: refused, or, where `broken` is given, cut there and told in it.
  std::vector<std::uint32_t> sectorChain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                                         std::uint64_t most, std::uint64_t bytes, std::uint32_t unit,
                                         bool* broken) const {
    std::vector<std::uint32_t> chain;
    const std::uint64_t wanted = bytes == ~0ull ? ~0ull : (bytes + unit - 1) / unit;
    if (wanted != ~0ull) chain.reserve(std::size_t(std::min(wanted, most)));
    std::uint32_t at = start;
    while (chain.size() < wanted) {
      if (at == kEndOfChain && wanted == ~0ull) break;
      if (at >= table.size() || chain.size() >= most) {
        if (broken == nullptr) refuse(limits::kDamaged);
        *broken = true;
        break;
      }
      chain.push_back(at);
      at = table[at];
    }
    return chain;
  }

  static bool sameName(const unsigned char* entry, std::uint16_t nameBytes, const char* name) {
    const std::size_t length = std::strlen(name);
    if (nameBytes != 2 * (length + 1)) return false;
    for (std::size_t i = 0; i < length; ++i) {
      const std::uint16_t c = le16(entry + 2 * i);
      const auto lower = [](unsigned v) { return v >= 'A' && v <= 'Z' ? v + 32 : v; };
      if (lower(c) != lower(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
  }

  const InputFile& file_;
  std::uint32_t sectorSize_ = 512;
  std::uint64_t sectors_ = 0;
  std::uint32_t miniCutoff_ = 4096;
  std::uint32_t directoryStart_ = 0;
  std::uint32_t miniFatStart_ = 0;
  std::uint32_t miniFatSectors_ = 0;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> miniFat_;
  std::vector<std::uint32_t> rootSectors_;
  StreamEntry root_;
};

// Reads a stream in order through its extents, a large piece of the file at a time (`piece` bytes).
class StreamReader {
 public:
  // `progress`, when given, is told how far the reading is after each piece: "P<read> <all>\n".
  StreamReader(const InputFile& file, StreamPlace place, std::FILE* progress,
               std::size_t piece = std::size_t(1) << 20)
      : file_(file),
        extents_(std::move(place.extents)),
        broken_(place.broken),
        buffer_(piece),
        progress_(progress) {
    starts_.reserve(extents_.size());
    for (const Extent& e : extents_) {
      starts_.push_back(size_);
      size_ += e.length;
    }
  }

  std::uint64_t position() const { return position_; }

  // Reads on from `position` of the stream: from the piece held when it lies there.
  void seek(std::uint64_t position) {
    const std::uint64_t pieceStart = position_ - at_;
    if (position >= pieceStart && position - pieceStart <= filled_) {
      at_ = std::size_t(position - pieceStart);
      position_ = position;
      return;
    }
    at_ = filled_ = 0;
    position_ = position;
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    extent_ = after == starts_.begin() ? extents_.size() : std::size_t(after - starts_.begin()) - 1;
    if (extent_ < extents_.size() && position - starts_[extent_] < extents_[extent_].length) {
      inExtent_ = position - starts_[extent_];
    } else {
      extent_ = extents_.size();
      inExtent_ = 0;
    }
  }

  // `n` bytes, or false when the stream ends before them (nothing taken then).
  bool read(unsigned char* into, std::size_t n) {
    while (n > 0) {
      if (at_ == filled_ && !refill()) return false;
      const std::size_t take = std::min(n, filled_ - at_);
      std::memcpy(into, buffer_.data() + at_, take);
      into += take;
      n -= take;
      at_ += take;
      position_ += take;
    }
    return true;
  }

 private:
  bool refill() {
    at_ = 0;
    filled_ = 0;
    while (filled_ < buffer_.size() && extent_ < extents_.size()) {
      const Extent& e = extents_[extent_];
      const std::size_t n =
          std::size_t(std::min<std::uint64_t>(e.length - inExtent_, buffer_.size() - filled_));
      file_.readAt(e.offset + inExtent_, buffer_.data() + filled_, n);
      filled_ += n;
      inExtent_ += n;
      if (inExtent_ == e.length) {
        ++extent_;
        inExtent_ = 0;
      }
    }
    // The bytes after a break in the stream's chain are lost: needing them is meeting the damage.
    if (filled_ == 0 && broken_) refuse(limits::kDamaged);
    if (progress_ != nullptr && filled_ > 0) {
      std::fprintf(progress_, "P%llu %llu\n", static_cast<unsigned long long>(position_ + filled_),
                   static_cast<unsigned long long>(size_));
      std::fflush(progress_);
    }
    return filled_ > 0;
  }

  const InputFile& file_;
  std::vector<Extent> extents_;
  std::vector<std::uint64_t> starts_;  // where each extent starts in the stream
  bool broken_ = false;
  std::vector<unsigned char> buffer_;
  std::FILE* progress_;
  std::uint64_t size_ = 0;
  std::size_t at_ = 0, filled_ = 0;
  std::size_t extent_ = 0;
  std::uint64_t inExtent_ = 0;
  std::uint64_t position_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Records

constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kFilePass = 0x002F;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kRichString = 0x00D6;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kDimension = 0x0200;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kLabel = 0x0204;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kBof = 0x0809;
constexpr std::size_t kMostRecord = 8224;

struct Record {
  std::uint16_t type = 0;
  std::size_t size = 0;
  std::uint64_t at = 0;  // where its header starts in the stream
  unsigned char data[kMostRecord];
};

// The records of the workbook's stream, one at a time, with a look at the next one for the
// CONTINUE records that carry on a long one.
class Records {
 public:
  explicit Records(StreamReader& stream) : stream_(stream) {}

  // The next record, or false at the end of the stream or at the zero record some writers end it
  // with (missing() tells which). A record cut by the stream's end, or longer than the format
  // allows, is damage.
  bool next() {
    if (pendingLoaded_) {
      pendingLoaded_ = false;
      if (!pendingThere_) return false;
      std::swap(current_, pending_);
      return true;
    }
    return load(current_);
  }
  // Makes the next record current when it is a CONTINUE of this one.
  bool nextContinue() {
    if (!pendingLoaded_) {
      pendingThere_ = load(pending_);
      pendingLoaded_ = true;
    }
    if (!pendingThere_ || pending_.type != kContinue) return false;
    pendingLoaded_ = false;
    std::swap(current_, pending_);
    return true;
  }
  const Record& current() const { return current_; }
  // Makes the record that starts at `at` of the stream the current one, unless it is already.
  bool at(std::uint64_t at) {
    if (loaded_ && current_.at == at) return true;
    pendingLoaded_ = false;
    zero_ = false;
    stream_.seek(at);
    loaded_ = load(current_);
    return loaded_;
  }
  // Why there is no next record where a part of the workbook needs one: zeros in its place are
  // damage, a stream that ends there a copy cut short.
  int missing() const { return zero_ ? limits::kDamaged : limits::kIncomplete; }

 private:
  bool load(Record& r) {
    unsigned char header[4];
    r.at = stream_.position();
    if (!stream_.read(header, 1)) return false;
    if (!stream_.read(header + 1, 3)) refuse(limits::kIncomplete);
    r.type = le16(header);
    r.size = le16(header + 2);
    if (r.type == 0 && r.size == 0) {
      zero_ = true;
      return false;
    }
    if (r.size > kMostRecord) refuse(limits::kDamaged);
    if (!stream_.read(r.data, r.size)) refuse(limits::kIncomplete);
    return true;
  }

  StreamReader& stream_;
  Record current_, pending_;
  bool loaded_ = false;  // for at(): current_ holds a record
  bool pendingLoaded_ = false;
  bool pendingThere_ = false;
  bool zero_ = false;
};

void appendUtf8(const std::u16string& units, std::string& into);

// Converts the 8-bit texts of the older workbooks (BIFF5), in the workbook's code page, to UTF-8.
class CodePage {
 public:
  ~CodePage() { close(); }
  void select(std::uint16_t page) {
    close();
    windows1252_ = page == 1252 || page == 0x8001;
    if (windows1252_) return;
    const char* name = nameOf(page);
    if (name == nullptr) refuse(limits::kCharacterSet);
    converter_ = iconv_open("UTF-8", name);
    if (converter_ == reinterpret_cast<iconv_t>(-1)) refuse(limits::kCharacterSet);
  }
  void append(const unsigned char* bytes, std::size_t n, std::string& into) {
    if (windows1252_) {
      // The code page of nearly every workbook, by the table Windows itself uses: its five unused
      // bytes stand for the control characters of the same number, as there.
      static const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                         0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
      std::u16string units;
      units.reserve(n);
      for (std::size_t i = 0; i < n; ++i)
        units.push_back(bytes[i] >= 0x80 && bytes[i] < 0xA0 ? kHigh[bytes[i] - 0x80] : char16_t(bytes[i]));
      appendUtf8(units, into);
      return;
    }
    std::string out(4 * n + 4, '\0');
    char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes));
    std::size_t inLeft = n;
    char* o = out.data();
    std::size_t outLeft = out.size();
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter_, &in, &inLeft, &o, &outLeft) == std::size_t(-1)) refuse(limits::kCharacterSet);
    into.append(out.data(), out.size() - outLeft);
  }

 private:
  void close() {
    if (converter_ != reinterpret_cast<iconv_t>(-1)) iconv_close(converter_);
    converter_ = reinterpret_cast<iconv_t>(-1);
  }
  static const char* nameOf(std::uint16_t page) {
    switch (page) {
      case 367: return "ASCII";
      case 437: return "CP437";
      case 737: return "CP737";
      case 775: return "CP775";
      case 850: return "CP850";
      case 852: return "CP852";
      case 855: return "CP855";
      case 857: return "CP857";
      case 858: return "CP858";
      case 860: return "CP860";
      case 861: return "CP861";
      case 862: return "CP862";
      case 863: return "CP863";
      case 864: return "CP864";
      case 865: return "CP865";
      case 866: return "CP866";
      case 869: return "CP869";
      case 874: return "CP874";
      case 932: return "CP932";
      case 936: return "CP936";
      case 949: return "CP949";
      case 950: return "CP950";
      case 1250: return "CP1250";
      case 1251: return "CP1251";
      case 1252:
      case 0x8001: return "CP1252";
      case 1253: return "CP1253";
      case 1254: return "CP1254";
      case 1255: return "CP1255";
      case 1256: return "CP1256";
      case 1257: return "CP1257";
      case 1258: return "CP1258";
      case 1361: return "CP1361";
      case 10000:
      case 0x8000: return "MACINTOSH";
      default: return nullptr;
    }
  }
  iconv_t converter_ = reinterpret_cast<iconv_t>(-1);
  // Until the workbook names its code page: Windows-1252.
  bool windows1252_ = true;
};

// Appends UTF-16 code units as UTF-8, up to the first NUL (a text ends there, as it always did in
// the suite). A lone half of a surrogate pair is not a character: the text is refused.
void appendUtf8(const std::u16string& units, std::string& into) {
  into.reserve(into.size() + units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t c = units[i];
    if (c == 0) return;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
        refuse(limits::kCharacterSet);
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      refuse(limits::kCharacterSet);
    }
    if (c < 0x80) {
      into.push_back(char(c));
    } else if (c < 0x800) {
      into.push_back(char(0xC0 | (c >> 6)));
      into.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      into.push_back(char(0xE0 | (c >> 12)));
      into.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      into.push_back(char(0x80 | (c & 0x3F)));
    } else {
      into.push_back(char(0xF0 | (c >> 18)));
      into.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      into.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      into.push_back(char(0x80 | (c & 0x3F)));
    }
  }
}

// Reads the fields of a record that may carry on in the CONTINUE records after it, as the shared
// texts and a formula's text do: a text's characters that go on in the next record start it with a
// byte of their own that says how they are stored.
class Cursor {
 public:
  Cursor(Records& records, std::size_t at) : records_(records), at_(at) {}

  // Where the next field starts: the stream position of its record, and where in the record.
  std::uint64_t recordAt() const { return records_.current().at; }
  std::size_t offset() const { return at_; }

  bool byte(unsigned char& b) {
    if (!ensure()) return false;
    b = records_.current().data[at_++];
    return true;
  }
  bool word(std::uint16_t& w) {
    unsigned char a, b;
    if (!byte(a) || !byte(b)) return false;
    w = std::uint16_t(a | (b << 8));
    return true;
  }
  bool dword(std::uint32_t& d) {
    std::uint16_t a, b;
    if (!word(a) || !word(b)) return false;
    d = std::uint32_t(a) | (std::uint32_t(b) << 16);
    return true;
  }
  bool skip(std::uint64_t n) {
    while (n > 0) {
      if (!ensure()) return false;
      const std::size_t take = std::size_t(std::min<std::uint64_t>(n, left()));
      at_ += take;
      n -= take;
    }
    return true;
  }
  // A text of the newer workbooks: its length, its flags, then its characters (one byte or two a
  // character) and what follows them (formatting runs and phonetic data, skipped).
  bool unicodeText(bool lengthIsByte, std::u16string& units) {
    std::uint16_t length = 0;
    unsigned char flags = 0;
    if (lengthIsByte) {
      unsigned char b;
      if (!byte(b)) return false;
      length = b;
    } else if (!word(length)) {
      return false;
    }
    if (!byte(flags)) return false;
    std::uint16_t runs = 0;
    std::uint32_t extra = 0;
    if ((flags & 0x08) && !word(runs)) return false;
    if ((flags & 0x04) && !dword(extra)) return false;
    units.clear();
    bool wide = flags & 0x01;
    while (units.size() < length) {
      if (left() == 0) {
        // The characters go on in the next record, which tells again how they are stored.
        if (!records_.nextContinue()) return false;
        at_ = 0;
        if (left() == 0) return false;
        wide = records_.current().data[at_++] & 0x01;
        continue;
      }
      // As many characters as this record holds of the text, at once.
      const unsigned char* data = records_.current().data;
      if (wide) {
        if (left() < 2) return false;
        const std::size_t n = std::min<std::size_t>(length - units.size(), left() / 2);
        for (std::size_t i = 0; i < n; ++i) units.push_back(char16_t(le16(data + at_ + 2 * i)));
        at_ += 2 * n;
      } else {
        const std::size_t n = std::min<std::size_t>(length - units.size(), left());
        units.append(data + at_, data + at_ + n);
        at_ += n;
      }
    }
    return skip(4ull * runs + extra);
  }

 private:
  std::size_t left() const { return records_.current().size - at_; }
  bool ensure() {
    while (left() == 0) {
      if (!records_.nextContinue()) return false;
      at_ = 0;
    }
    return true;
  }

  Records& records_;
  std::size_t at_;
};

// ---------------------------------------------------------------------------------------------
// Cells and the sheet written back

// What a number's cell format makes of it.
enum class Shown : unsigned char { Number, Date, DateTime, Time };

// A format's text that shows a date or a time: the letters of the parts it shows, as the suite has
// always told them (a date with hours a date and time; year and month, or month and day, a date;
// hours and minutes, or minutes and seconds, a time).
Shown shownBy(const std::string& format) {
  int y = 0, m = 0, d = 0, h = 0, s = 0;
  for (const char c : format) {
    switch (c) {
      case 'Y':
      case 'y': ++y; break;
      case 'M':
      case 'm': ++m; break;
      case 'D':
      case 'd': ++d; break;
      case 'H':
      case 'h': ++h; break;
      case 'S':
      case 's': ++s; break;
      default: break;
    }
  }
  if (y && m && d && h) return Shown::DateTime;
  if ((y && m) || (m && d)) return Shown::Date;
  if ((h && m) || (m && s)) return Shown::Time;
  return Shown::Number;
}

struct Cell {
  std::uint32_t row;
  std::uint16_t column;
  // 'i' whole number, 'd' number, 'D' date, 'T' date and time, 'H' time, 't' text of the sheet's
  // own, 's' shared text, 'e' nothing (a cell that held an empty text).
  char kind;
  union {
    double number;
    std::int32_t whole;
    std::uint32_t shared;
    struct {
      std::uint32_t at, length;
    } text;
  } value;
};
static_assert(sizeof(Cell) == 16);

// Texts kept one after the other in blocks of a megabyte: a large sheet's texts grow by a block at a
// time, never copied whole as one string that grows is (twice its size while it moves). A text lies
// in one block; where it starts (below 4 GB) says which.
class TextStore {
 public:
  // Keeps `text`, giving where it starts.
  std::uint32_t add(const std::string& text) {
    // The longest text a record can make (65,535 characters, four bytes each at most) fits a block.
    if (text.size() > kBlock) refuse(limits::kDamaged);
    if (blocks_.empty() || kBlock - used_ < text.size()) {
      if (blocks_.size() >= (std::uint64_t(1) << 32) / kBlock) refuse(limits::kOutOfMemory);
      blocks_.emplace_back(new char[kBlock]);
      used_ = 0;
    }
    const std::uint64_t at = std::uint64_t(blocks_.size() - 1) * kBlock + used_;
    std::memcpy(blocks_.back().get() + used_, text.data(), text.size());
    used_ += text.size();
    return std::uint32_t(at);
  }
  const char* data(std::uint32_t at) const { return blocks_[at / kBlock].get() + at % kBlock; }

 private:
  static constexpr std::size_t kBlock = std::size_t(1) << 20;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0;
};

// The latest serial day a date of the spreadsheet can be (31 December 9999).
constexpr double kLastSerialDay = 2'958'465;

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  // Days since 1970-01-01 to a Gregorian date.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The date of the spreadsheet's serial day `count`. In the 1900 system the days before 1 March 1900
// count a 29 February that never was, as the spreadsheets have always done; day 0 and before are the
// system's first day (1 January 1900, 1 January 1904).
void serialDate(bool system1904, std::int64_t count, int& year, int& month, int& day) {
  constexpr std::int64_t kDays1899_12_30 = -25569;  // 1899-12-30 from 1970-01-01
  constexpr std::int64_t kDays1904_01_01 = -24107;
  if (system1904) {
    if (count < 0) count = 0;
    civilFromDays(kDays1904_01_01 + count, year, month, day);
    return;
  }
  if (count < 1) count = 1;
  if (count == 60) {
    year = 1900;
    month = 2;
    day = 29;
    return;
  }
  civilFromDays(kDays1899_12_30 + count + (count < 60 ? 1 : 0), year, month, day);
}

// A serial day with its time of day, rounded to the second as a whole: a time that rounds up to
// midnight is the next day's 00:00:00, never "24:00:00".
struct DayAndTime {
  std::int64_t day;
  int hours, minutes, seconds;
};
DayAndTime dayAndTime(double value) {
  const double all = std::round(value * 86400.0);
  const double day = std::floor(all / 86400.0);
  const long rest = long(all - day * 86400.0);
  return {std::int64_t(day), int(rest / 3600), int(rest % 3600 / 60), int(rest % 60)};
}

// The workbook read: its globals (formats, shared texts), then its first sheet's cells.
class Workbook {
 public:
  Workbook(const InputFile& file, std::FILE* out, std::FILE* progress)
      : file_(file), out_(out), progress_(progress) {}

  void read() {
    Compound compound(file_);
    const StreamEntry stream = compound.find("Workbook", "Book");
    if (!stream.found) refuse(limits::kNoWorkbook);
    StreamPlace place = compound.place(stream);
    // The long shared texts are read again from the file as the cells that show them are written, a
    // record at a time.
    again_ = std::make_unique<StreamReader>(file_, place, nullptr, kMostRecord + 4);
    againRecords_ = std::make_unique<Records>(*again_);
    StreamReader reader(file_, std::move(place), progress_);
    Records records(reader);
    readGlobals(records);
    findSheet(records);
    readSheet(records);
    write();
  }

 private:
  void readGlobals(Records& records) {
    if (!records.next()) refuse(limits::kIncomplete);
    const Record& first = records.current();
    if (first.type != kBof || first.size < 4) refuse(limits::kNotRecognised);
    const std::uint16_t version = le16(first.data);
    if (version == 0x0600)
      biff8_ = true;
    else if (version != 0x0500)
      refuse(limits::kNotRecognised);
    while (true) {
      if (!records.next()) refuse(records.missing());
      const Record& r = records.current();
      switch (r.type) {
        case kEof:
          if (!hasSheet_) refuse(limits::kNoSheets);
          return;
        case kFilePass: refuse(limits::kPasswordProtected);
        case kCodePage:
          if (r.size >= 2 && !biff8_) codePage_.select(le16(r.data));
          break;
        case kDateMode:
          if (r.size >= 2) system1904_ = le16(r.data) == 1;
          break;
        case kXf:
          if (r.size >= 4) xfFormats_.push_back(le16(r.data + 2));
          break;
        case kFormat: readFormat(records); break;
        case kBoundSheet:
          if (!hasSheet_) readSheetName(records);
          break;
        case kSst: readSharedTexts(records); break;
        default: break;
      }
    }
  }

  // The short text from `at` in the current record (a format's, a sheet's name): in the newer
  // workbooks a text of their own kind with a length of two bytes (or one, `lengthIsByte`), in the
  // older ones a length of one byte and the characters in the workbook's code page.
  std::string shortText(Records& records, std::size_t at, bool lengthIsByte) {
    std::string text;
    if (biff8_) {
      Cursor cursor(records, at);
      if (!cursor.unicodeText(lengthIsByte, units_)) refuse(limits::kDamaged);
      appendUtf8(units_, text);
      return text;
    }
    const Record& r = records.current();
    if (at + 1 > r.size) refuse(limits::kDamaged);
    const std::size_t length = r.data[at];
    if (at + 1 + length > r.size) refuse(limits::kDamaged);
    codePage_.append(r.data + at + 1, length, text);
    text.resize(std::strlen(text.c_str()));
    return text;
  }

  void readFormat(Records& records) {
    if (records.current().size < 3) refuse(limits::kDamaged);
    const std::uint16_t index = le16(records.current().data);
    const std::string text = shortText(records, 2, false);
    if (formats_.empty()) formats_.assign(65536, Shown::Number);
    formats_[index] = shownBy(text);
  }

  void readSheetName(Records& records) {
    if (records.current().size < 7) refuse(limits::kDamaged);
    sheetOffset_ = le32(records.current().data);
    hasSheet_ = true;
    sheetName_ = shortText(records, 6, true);
  }

  void readSharedTexts(Records& records) {
    if (records.current().size < 8) refuse(limits::kDamaged);
    const std::uint32_t count = le32(records.current().data + 4);
    // A text takes at least three bytes of the file: a count beyond what the file can hold is damage,
    // refused before anything is reserved for it.
    if (count > file_.size() / 3 + 1) refuse(limits::kDamaged);
    shared_.reserve(std::min<std::uint32_t>(count, 1u << 16));
    Cursor cursor(records, 8);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t record = cursor.recordAt();
      const std::size_t offset = cursor.offset();
      if (!cursor.unicodeText(false, units_)) {
        // The table ends before the count it gave: the texts read stand, a cell naming a missing one
        // is damage.
        break;
      }
      utf8_.clear();
      appendUtf8(units_, utf8_);
      const auto length = std::uint32_t(utf8_.size());
      if (length <= kHeldShared) {
        shared_.push_back({sharedText_.add(utf8_), length});
      } else {
        shared_.push_back({std::uint32_t(far_.size()), length | kFar});
        far_.push_back({record, std::uint32_t(offset), checksum(utf8_)});
      }
    }
  }

  // A shared text longer than those kept, read again where it was first read: the same bytes, or
  // the file changed under the reading (damage).
  const std::string& farText(std::uint32_t index, std::uint32_t length) {
    // A long text the sheet repeats (a column of the same description) is read once for its cells in
    // a row: the latest few are kept.
    Recent& recent = recent_[index % recent_.size()];
    if (recent.index == index) return recent.text;
    const FarText& f = far_[index];
    if (!againRecords_->at(f.record)) refuse(limits::kDamaged);
    const std::uint16_t type = againRecords_->current().type;
    if ((type != kSst && type != kContinue) || f.offset > againRecords_->current().size)
      refuse(limits::kDamaged);
    Cursor cursor(*againRecords_, f.offset);
    if (!cursor.unicodeText(false, units_)) refuse(limits::kDamaged);
    utf8_.clear();
    appendUtf8(units_, utf8_);
    if (utf8_.size() != length || checksum(utf8_) != f.checksum) refuse(limits::kDamaged);
    if (length > kRecentBytes) return utf8_;
    recent.index = index;
    recent.text = utf8_;
    return recent.text;
  }

  static std::uint32_t checksum(const std::string& text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  // Skips the other parts of the stream up to where the first sheet starts.
  void findSheet(Records& records) {
    while (true) {
      if (!records.next()) refuse(records.missing());
      const Record& r = records.current();
      if (r.at == sheetOffset_) {
        if (r.type != kBof) refuse(limits::kDamaged);
        return;
      }
      if (r.at > sheetOffset_) refuse(limits::kDamaged);
    }
  }

  void readSheet(Records& records) {
    bool pendingFormula = false;
    Cell formula{};
    while (true) {
      if (!records.next()) refuse(records.missing());
      const Record& r = records.current();
      if (r.type == kString) {
        if (pendingFormula) {
          pendingFormula = false;
          formula.kind = 't';
          if (!ownText(records, 0, formula)) refuse(limits::kDamaged);
          addCell(formula);
        }
        continue;
      }
      if (r.type == kEof) return;
      if (r.type == kContinue) continue;
      // A formula whose text follows is still waiting only up to the next cell.
      const bool cellRecord = r.type == kNumber || r.type == kRk || r.type == kMulRk || r.type == kLabel ||
                              r.type == kLabelSst || r.type == kBoolErr || r.type == kFormula ||
                              r.type == kRichString;
      if (cellRecord) pendingFormula = false;
      if (r.type == kDimension) {
        readDimension(r);
        continue;
      }
      if (!cellRecord) continue;
      if (r.size < 6) refuse(limits::kDamaged);
      Cell cell{};
      cell.row = le16(r.data);
      cell.column = le16(r.data + 2);
      const std::uint16_t xf = le16(r.data + 4);
      switch (r.type) {
        case kNumber:
          if (r.size < 14) refuse(limits::kDamaged);
          number(cell, xf, le64Double(r.data + 6));
          addCell(cell);
          break;
        case kRk:
          if (r.size < 10) refuse(limits::kDamaged);
          rk(cell, xf, r.data + 6);
          addCell(cell);
          break;
        case kMulRk: {
          if (r.size < 12) refuse(limits::kDamaged);
          for (std::size_t at = 4; at + 6 < r.size; at += 6) {
            rk(cell, le16(r.data + at), r.data + at + 2);
            addCell(cell);
            ++cell.column;
          }
          break;
        }
        case kLabel:
        case kRichString:
          cell.kind = 't';
          if (!ownText(records, 6, cell)) refuse(limits::kDamaged);
          addCell(cell);
          break;
        case kLabelSst: {
          if (r.size < 10) refuse(limits::kDamaged);
          const std::uint32_t index = le32(r.data + 6);
          if (index >= shared_.size()) refuse(limits::kDamaged);
          cell.kind = (shared_[index].length & ~kFar) != 0 ? 's' : 'e';
          cell.value.shared = index;
          addCell(cell);
          break;
        }
        case kBoolErr:
          if (r.size < 8) refuse(limits::kDamaged);
          // A true or false is the whole number 1 or 0; an error value shows nothing.
          cell.kind = r.data[7] ? 'e' : 'i';
          cell.value.whole = r.data[6] ? 1 : 0;
          addCell(cell);
          break;
        case kFormula: {
          if (r.size < 20) refuse(limits::kDamaged);
          // The value the formula had when the workbook was saved.
          if (le16(r.data + 12) != 0xFFFF) {
            number(cell, xf, le64Double(r.data + 6));
            addCell(cell);
          } else if (r.data[6] == 0) {
            formula = cell;  // its text is the STRING record that follows
            pendingFormula = true;
          } else if (r.data[6] == 1) {
            cell.kind = 'i';
            cell.value.whole = r.data[8] ? 1 : 0;
            addCell(cell);
          } else {
            cell.kind = 'e';  // an error, or an empty text
            addCell(cell);
          }
          break;
        }
        default: break;
      }
    }
  }

  void readDimension(const Record& r) {
    std::uint64_t rows = 0, columns = 0;
    if (biff8_) {
      if (r.size < 12) refuse(limits::kDamaged);
      rows = le32(r.data + 4);
      columns = le16(r.data + 10);
    } else {
      if (r.size < 8) refuse(limits::kDamaged);
      rows = le16(r.data + 2);
      columns = le16(r.data + 6);
    }
    if (rows * std::max<std::uint64_t>(columns, 1) > limits::maxCells(file_.size()))
      refuse(limits::kTooManyCells);
    rows_ = rows;
    columns_ = columns;
    dimension_ = true;
  }

  // A text of the sheet's own (a LABEL, a formula's STRING) into the cell, from `at` in its record.
  bool ownText(Records& records, std::size_t at, Cell& cell) {
    utf8_.clear();
    if (biff8_) {
      Cursor cursor(records, at);
      if (!cursor.unicodeText(false, units_)) return false;
      appendUtf8(units_, utf8_);
    } else {
      const Record& r = records.current();
      if (at + 2 > r.size) return false;
      const std::size_t length = le16(r.data + at);
      if (at + 2 + length > r.size) return false;
      std::string text;
      codePage_.append(r.data + at + 2, length, text);
      utf8_.append(text.c_str());
    }
    if (utf8_.empty()) {
      cell.value.text = {0, 0};
      cell.kind = 'e';
      return true;
    }
    cell.value.text = {ownText_.add(utf8_), std::uint32_t(utf8_.size())};
    return true;
  }

  Shown shownAs(std::uint16_t xf) const {
    if (xf >= xfFormats_.size()) return Shown::Number;
    const std::uint16_t format = xfFormats_[xf];
    switch (format) {
      case 14:
      case 15:
      case 16:
      case 17: return Shown::Date;
      case 18:
      case 19:
      case 20:
      case 21:
      case 45:
      case 46:
      case 47: return Shown::Time;
      case 22: return Shown::DateTime;
      default: return formats_.empty() ? Shown::Number : formats_[format];
    }
  }

  void number(Cell& cell, std::uint16_t xf, double value) {
    // A spreadsheet stores no number that is not finite: such bits are damage.
    if (!std::isfinite(value)) refuse(limits::kDamaged);
    cell.value.number = value;
    const Shown shown = shownAs(xf);
    const bool dayNumber = std::isfinite(value) && value > -1e9 && value <= kLastSerialDay;
    if (shown == Shown::Number || !dayNumber)
      cell.kind = 'd';
    else
      cell.kind = shown == Shown::Date ? 'D' : shown == Shown::DateTime ? 'T' : 'H';
  }

  // A number packed in four bytes: a whole number or the high half of a double, perhaps a hundredth.
  void rk(Cell& cell, std::uint16_t xf, const unsigned char* bytes) {
    const std::uint32_t packed = le32(bytes);
    const bool hundredths = packed & 0x01;
    if (packed & 0x02) {
      const std::int32_t whole = std::int32_t(packed) >> 2;
      if (!hundredths) {
        const Shown shown = shownAs(xf);
        if (shown == Shown::Number) {
          cell.kind = 'i';
          cell.value.whole = whole;
        } else {
          number(cell, xf, double(whole));
        }
        return;
      }
      number(cell, xf, double(whole) / 100.0);
      return;
    }
    const std::uint64_t bits = std::uint64_t(packed & 0xFFFFFFFCu) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    number(cell, xf, hundredths ? value / 100.0 : value);
  }

  void addCell(const Cell& cell) {
    if (dimension_ && (cell.row >= rows_ || cell.column >= columns_)) refuse(limits::kDamaged);
    if (!cells_.empty()) {
      const Cell& last = cells_.back();
      if (cell.row < last.row || (cell.row == last.row && cell.column <= last.column)) inOrder_ = false;
    }
    maxRow_ = std::max<std::uint64_t>(maxRow_, cell.row);
    maxColumn_ = std::max<std::uint64_t>(maxColumn_, cell.column);
    cells_.push_back(cell);
  }

  // ---- what is handed back

  void put(const char* text, std::size_t n) { std::fwrite(text, 1, n, out_); }
  void putEmpty(std::uint64_t n) {
    if (n > 0) std::fprintf(out_, "_%llu:", static_cast<unsigned long long>(n));
  }
  void putField(char kind, const char* text, std::size_t n) {
    std::fprintf(out_, "%c%zu:", kind, n);
    put(text, n);
  }

  void putCell(const Cell& c) {
    char buffer[64];
    int y = 0, mo = 0, d = 0;
    switch (c.kind) {
      case 'i':
        putField('i', buffer, std::size_t(std::snprintf(buffer, sizeof buffer, "%d", c.value.whole)));
        return;
      case 'd':
        putField('d', buffer, std::size_t(std::snprintf(buffer, sizeof buffer, "%.17g", c.value.number)));
        return;
      case 'D':
        serialDate(system1904_, std::int64_t(std::floor(c.value.number)), y, mo, d);
        putField('D', buffer, std::size_t(std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, mo, d)));
        return;
      case 'T': {
        const DayAndTime t = dayAndTime(c.value.number);
        serialDate(system1904_, t.day, y, mo, d);
        putField('T', buffer,
                 std::size_t(std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d,
                                           t.hours, t.minutes, t.seconds)));
        return;
      }
      case 'H': {
        const DayAndTime t = dayAndTime(c.value.number);
        putField('H', buffer,
                 std::size_t(
                     std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds)));
        return;
      }
      case 't': putField('t', ownText_.data(c.value.text.at), c.value.text.length); return;
      case 's': {
        const SharedText& t = shared_[c.value.shared];
        const std::uint32_t length = t.length & ~kFar;
        if (t.length & kFar) {
          const std::string& text = farText(t.at, length);
          putField('t', text.data(), text.size());
        } else {
          putField('t', length ? sharedText_.data(t.at) : "", length);
        }
        return;
      }
      default: return;
    }
  }

  // The bytes the sheet's cells take as they are handed back, about (each field's header counted at
  // its longest).
  std::uint64_t outputBytes() const {
    std::uint64_t n = 0;
    for (const Cell& c : cells_) {
      if (c.kind == 't')
        n += c.value.text.length;
      else if (c.kind == 's')
        n += shared_[c.value.shared].length & ~kFar;
      n += 48;
    }
    return n;
  }

  void write() {
    std::uint64_t rows = rows_, columns = columns_;
    // The sheet's size given after some of its cells holds them too.
    if (dimension_ && !cells_.empty() && (maxRow_ >= rows_ || maxColumn_ >= columns_))
      refuse(limits::kDamaged);
    // A sheet whose cells repeat long texts could hand back far more than its file: refused here,
    // before a byte of it is written, where the suite would stop it only once it had taken it.
    if (outputBytes() > limits::maxOutputBytes(file_.size())) refuse(limits::kOutOfMemory);
    if (!dimension_) {
      // Without the sheet's size, it is as far as its last row and column go.
      rows = cells_.empty() ? 1 : maxRow_ + 1;
      columns = cells_.empty() ? 1 : maxColumn_ + 1;
      if (rows * columns > limits::maxCells(file_.size())) refuse(limits::kTooManyCells);
    }
    if (!inOrder_)
      std::stable_sort(cells_.begin(), cells_.end(), [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
      });
    if (!sheetName_.empty()) putField('N', sheetName_.data(), sheetName_.size());
    std::fprintf(out_, "D%llu %llu\n", static_cast<unsigned long long>(rows),
                 static_cast<unsigned long long>(columns));
    std::uint64_t next = 0, empty = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const Cell& c = cells_[i];
      // A cell given twice holds what it was given last.
      if (i + 1 < cells_.size() && cells_[i + 1].row == c.row && cells_[i + 1].column == c.column) continue;
      const std::uint64_t place = std::uint64_t(c.row) * columns + c.column;
      empty += place - next;
      next = place + 1;
      if (c.kind == 'e') {
        ++empty;
        continue;
      }
      putEmpty(empty);
      empty = 0;
      putCell(c);
    }
    putEmpty(empty + rows * columns - next);
    put("Z\n", 2);
  }

  // A shared text: kept (where in sharedText_), or, longer than kHeldShared bytes, read again when
  // written (kFar in its length, its place in far_).
  struct SharedText {
    std::uint32_t at, length;
  };
  struct FarText {
    std::uint64_t record;  // where its record starts in the stream
    std::uint32_t offset;  // where in that record's data it starts
    std::uint32_t checksum;
  };
  // The longest shared text kept: codes, names, dates and the like, which cells repeat; the longer
  // ones, which take most of a large sheet's bytes, are each read again as their cells are written.
  static constexpr std::uint32_t kHeldShared = 48;
  static constexpr std::uint32_t kFar = 0x80000000u;
  struct Recent {
    std::uint32_t index = ~0u;
    std::string text;
  };
  static constexpr std::uint32_t kRecentBytes = 2048;

  const InputFile& file_;
  std::FILE* out_;
  std::FILE* progress_;
  bool biff8_ = false;
  bool system1904_ = false;
  CodePage codePage_;
  std::vector<std::uint16_t> xfFormats_;
  std::vector<Shown> formats_;
  std::u16string units_;
  TextStore sharedText_;
  std::vector<SharedText> shared_;
  std::vector<FarText> far_;
  std::unique_ptr<StreamReader> again_;
  std::unique_ptr<Records> againRecords_;
  std::array<Recent, 64> recent_;
  bool hasSheet_ = false;
  std::uint64_t sheetOffset_ = 0;
  std::string sheetName_;
  bool dimension_ = false;
  std::uint64_t rows_ = 0, columns_ = 0;
  std::uint64_t maxRow_ = 0, maxColumn_ = 0;
  TextStore ownText_;
  // The last text read, before it is kept.
  std::string utf8_;
  // In blocks, as the texts: a sheet of a million cells is not copied whole as it grows.
  std::deque<Cell> cells_;
  bool inOrder_ = true;
};

}  // namespace

bool writeFirstSheet(const char* path, std::FILE* out, std::FILE* progress) {
  std::fputs("BRXLS 1\n", out);
  // The sheet is written only once all of it was read: a refusal found on the way is the only thing
  // after the first line. Only a long shared text that reads otherwise the second time (the file
  // changed under the reading) is refused while the cells are written, after those before it.
  int code = 0;
  try {
    const InputFile file(path);
    Workbook(file, out, progress).read();
  } catch (const Refusal& r) {
    code = r.code;
  } catch (const std::bad_alloc&) {
    code = limits::kOutOfMemory;
  }
  if (code != 0) std::fprintf(out, "X%d\n", code);
  return std::fflush(out) == 0 && !std::ferror(out);
}

}  // namespace platform::workbook::biff
