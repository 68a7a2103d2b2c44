// The .xls reader's own process. It reads the first sheet of the workbook named on its command line
// and writes it to its standard output as text, for the suite to take back. A workbook is outside
// input: whatever it claims, this process is the one held to the limits of memory and time the suite
// gives it, so that a fault or a limit hit ends it and nothing else.
//
// What it writes, in this order:
//   "BRXLS 1\n"
//   "N<length>:<name>"        the sheet's name (UTF-8)
//   "D<rows> <columns>\n"     the sheet's size
//   for each row, each cell from the first column on:
//     "_<count>:"             that many empty cells
//     "<kind><length>:<text>" a cell: i whole number, d number, t text, D date, T date and time,
//                             H time of day; the value as text
//   "Z\n"                     the end: a sheet cut short has none
// or, in place of what is left when the workbook cannot be read, "X<code>\n", a code of xls_limits.
// On its standard error, as it reads: "P<bytes read> <bytes of the workbook>\n".

#include "platform/workbook/xls_child/biff.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  return platform::workbook::biff::writeFirstSheet(argv[1], stdout, stderr) ? 0 : 3;
}
