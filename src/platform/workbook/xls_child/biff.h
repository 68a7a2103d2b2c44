#pragma once

// The reader of .xls workbooks that runs in the reader's own process (plain C++, no Qt): the first
// sheet of a workbook in the binary format of the older spreadsheets (BIFF8, and BIFF5 of the
// earlier versions, in an OLE2 compound file), written as text for the suite to take back.

#include <cstdio>

namespace platform::workbook::biff {

// Writes the first sheet of the workbook at `path` to `out` as main.cpp describes: the sheet, or the
// code of why it cannot be read (xls_limits). Reads the file as a stream, holding the sheet's cells
// and its short shared texts but never the whole file (a long shared text is read again from the
// file as its cells are written); tells `progress`, when given, how far it is
// ("P<bytes read> <bytes of the workbook>\n" after each megabyte). Gives false when `out` could not
// be written.
bool writeFirstSheet(const char* path, std::FILE* out, std::FILE* progress = nullptr);

}  // namespace platform::workbook::biff
