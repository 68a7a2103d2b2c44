// The .xls reader's own process. It reads the first sheet of the workbook named on its command line
// with libfreexl and writes it to its standard output as text, for the suite to take back. The
// library is not safe on damaged workbooks (it reads and writes outside its buffers, and reserves
// what the file claims): here a crash or a limit hit ends this process and nothing else.
//
// What it writes, in this order:
//   "BRXLS 1\n"
//   "N<length>:<name>"        the sheet's name (UTF-8)
//   "D<rows> <columns>\n"     the sheet's size
//   for each row, each cell from the first column on:
//     "_<count>:"             that many empty cells
//     "<kind><length>:<text>" a cell: i whole number, d number, t text, D date, T date and time,
//                             H time of day; the value as the library gives it as text
//   "Z\n"                     the end: a sheet cut short has none
// or, in place of what is left when the workbook cannot be read, "X<code>\n": a library error code
// or one of xls_limits' own.

#include "platform/workbook/xls_limits.h"

#include <freexl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

namespace limits = platform::workbook::xls_limits;

void put(const char* text) {
  std::fputs(text, stdout);
}

void putField(char kind, const char* text, std::size_t length) {
  std::printf("%c%zu:", kind, length);
  std::fwrite(text, 1, length, stdout);
}

void putField(char kind, const char* text) {
  putField(kind, text, std::strlen(text));
}

int refuse(int code) {
  std::printf("X%d\n", code);
  std::fflush(stdout);
  return 0;
}

void putEmpty(std::uint64_t& pending) {
  if (pending == 0) return;
  std::printf("_%llu:", static_cast<unsigned long long>(pending));
  pending = 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  put("BRXLS 1\n");

  struct stat info {};
  if (stat(argv[1], &info) != 0 || !S_ISREG(info.st_mode)) return refuse(limits::kUnreadable);

  // The handle is never closed: the process ends right after, and closing walks the same damaged
  // structures again.
  const void* xls = nullptr;
  int rc = freexl_open(argv[1], &xls);
  if (rc != FREEXL_OK) return refuse(rc);

  unsigned int protection = 0;
  if (freexl_get_info(xls, FREEXL_BIFF_PASSWORD, &protection) == FREEXL_OK &&
      protection == FREEXL_BIFF_OBFUSCATED)
    return refuse(limits::kPasswordProtected);
  unsigned int sheets = 0;
  if (freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
    return refuse(limits::kNoSheets);
  const char* name = nullptr;
  if (freexl_get_worksheet_name(xls, 0, &name) == FREEXL_OK && name) putField('N', name);

  rc = freexl_select_active_worksheet(xls, 0);
  if (rc != FREEXL_OK) return refuse(rc);
  unsigned int rows = 0;
  unsigned short columns = 0;
  rc = freexl_worksheet_dimensions(xls, &rows, &columns);
  if (rc != FREEXL_OK) return refuse(rc);
  if (std::uint64_t(rows) * (columns > 0 ? columns : 1) > limits::maxCells(std::uint64_t(info.st_size)))
    return refuse(limits::kTooManyCells);
  std::printf("D%u %u\n", rows, unsigned(columns));

  std::uint64_t empty = 0;
  char number[64];
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      rc = freexl_get_cell_value(xls, r, c, &value);
      if (rc != FREEXL_OK) {
        putEmpty(empty);
        return refuse(rc);
      }
      char kind = 0;
      const char* text = nullptr;
      switch (value.type) {
        case FREEXL_CELL_INT:
          std::snprintf(number, sizeof number, "%d", value.value.int_value);
          kind = 'i';
          text = number;
          break;
        case FREEXL_CELL_DOUBLE:
          std::snprintf(number, sizeof number, "%.17g", value.value.double_value);
          kind = 'd';
          text = number;
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: kind = 't'; break;
        case FREEXL_CELL_DATE: kind = 'D'; break;
        case FREEXL_CELL_DATETIME: kind = 'T'; break;
        case FREEXL_CELL_TIME: kind = 'H'; break;
        default: break;
      }
      if (kind != 0 && text == nullptr) text = value.value.text_value;
      if (kind == 0 || text == nullptr) {
        ++empty;
        continue;
      }
      putEmpty(empty);
      putField(kind, text);
    }
  }
  putEmpty(empty);
  put("Z\n");
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 3;
}
