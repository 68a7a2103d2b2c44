#pragma once

// What the .xls reader's own process may take, shared by the suite and that process (which has no
// Qt: plain C++ only here).

#include <cstdint>

namespace platform::workbook::xls_limits {

// The reader's process is stopped beyond these: a damaged workbook that makes the library reserve
// what the file claims, or loop, ends that process alone.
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

// The reader's own refusals, beside the library's error codes (which are negative).
inline constexpr int kPasswordProtected = 1001;
inline constexpr int kNoSheets = 1002;
inline constexpr int kTooManyCells = 1003;
inline constexpr int kUnreadable = 1004;

}  // namespace platform::workbook::xls_limits
