#pragma once

// What the .xls reader's own process may take, shared by the suite and that process (which has no
// Qt: plain C++ only here).

#include <cstdint>

namespace platform::workbook::xls_limits {

// The reader's process is stopped beyond these: a damaged workbook that would make it reserve what
// the file claims, or loop, ends that process alone.
inline constexpr std::uint64_t kMemoryBytes = 512ull * 1024 * 1024;
inline constexpr unsigned kCpuSeconds = 20;
// The suite's own wait, beyond the processor time: a reader that waits on nothing but never ends.
inline constexpr int kWaitMilliseconds = 30'000;

// The most cells a sheet of a file of `fileBytes` bytes may have. A cell that holds something takes
// at least a few bytes of the file, and a sheet's empty cells lie between those that hold something:
// a sheet claiming more than this is a damaged one, refused before anything is reserved for it.
constexpr std::uint64_t maxCells(std::uint64_t fileBytes) {
  return 65'536 + 4 * fileBytes;
}

// The most bytes of text the reader's process may hand back: a sheet whose cells all repeat one long
// text stops here rather than filling the suite's memory.
constexpr std::uint64_t maxOutputBytes(std::uint64_t fileBytes) {
  return 32ull * 1024 * 1024 + 16 * fileBytes;
}

// Why the reader's process could not read a workbook ("X<code>" in what it hands back).
inline constexpr int kPasswordProtected = 1001;
inline constexpr int kNoSheets = 1002;
inline constexpr int kTooManyCells = 1003;
inline constexpr int kUnreadable = 1004;
// Not a compound file, nor a workbook of a version the reader knows.
inline constexpr int kNotRecognised = 1005;
// A compound file without a "Workbook" (or "Book") stream.
inline constexpr int kNoWorkbook = 1006;
// A text that is not valid in its encoding, or a code page the reader cannot convert.
inline constexpr int kCharacterSet = 1007;
// The compound file or the records inside it do not hold together.
inline constexpr int kDamaged = 1008;
// The file ends before its first sheet does: a copy cut short.
inline constexpr int kIncomplete = 1009;
// The reader's process could not have the memory the sheet needs.
inline constexpr int kOutOfMemory = 1010;

}  // namespace platform::workbook::xls_limits
