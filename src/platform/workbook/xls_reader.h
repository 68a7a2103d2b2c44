#pragma once

#include "platform/workbook/cell.h"
#include "platform/workbook/xls_limits.h"

#include <QList>
#include <QString>

namespace platform::workbook {

// Reads the first sheet of an .xls workbook (the binary format of the older spreadsheets) as rows of
// cells that keep their kind: a text stays text (codes keep their leading zeros), a number is a
// number, a date (or a date with a time) is a date, a cell with nothing in it is empty. Every row
// has as many cells as the sheet's widest row. Throws platform::Errore: 53 missing file, 75
// unreadable file, 321 not an .xls workbook (or one protected by a password, or a damaged one).
// The workbook is read by a process of its own (brondal-xls-reader) under limits of memory and time:
// a damaged workbook that stops that process, or makes it exceed them, is refused with 321 ("Il file
// <path> non è un foglio Excel leggibile: why.", the path between the angle brackets) and the suite
// goes on.
QList<Row> readXlsFirstSheet(const QString& path);

// What the reader's process may take.
struct XlsReaderLimits {
  quint64 memoryBytes = xls_limits::kMemoryBytes;
  unsigned cpuSeconds = xls_limits::kCpuSeconds;
  int waitMilliseconds = xls_limits::kWaitMilliseconds;
};

// readXlsFirstSheet() under other limits: for the tests that show what a limit hit gives.
QList<Row> readXlsFirstSheetWithin(const QString& path, const XlsReaderLimits& within);

struct NamedSheet {
  QString name;
  QList<Row> rows;
};

// The same rows with the first sheet's name, for messages that name the sheet. Throws the same
// numbers, but the description of each is the reason alone ("file non trovato", "formato non
// riconosciuto", "è protetto da password", ...), for the caller to put in its own sentence.
NamedSheet readXlsFirstSheetNamed(const QString& path);

}  // namespace platform::workbook
