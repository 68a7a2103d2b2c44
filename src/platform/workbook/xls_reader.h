#pragma once

#include "platform/workbook/cell.h"
#include "platform/workbook/xls_limits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace platform::workbook {

// Reads the first sheet of an .xls workbook (the binary format of the older spreadsheets) as rows of
// cells that keep their kind: a text stays text (codes keep their leading zeros), a number is a
// number, a date (or a date with a time) is a date, a cell with nothing in it is empty. Every row
// has as many cells as the sheet's widest row. Throws platform::Errore: 53 missing file, 75
// unreadable file, 321 not an .xls workbook (or one protected by a password, or a damaged one:
// "Il file <path> non è un foglio Excel leggibile: why.", the path between the angle brackets).
// The workbook is outside input, read by a process of its own (brondal-xls-reader) under limits of
// memory and time: whatever a damaged workbook makes that process do, the suite refuses the file and
// goes on.
QList<Row> readXlsFirstSheet(const QString& path);

// What the reader's process may take.
struct XlsReaderLimits {
  quint64 memoryBytes = xls_limits::kMemoryBytes;
  unsigned cpuSeconds = xls_limits::kCpuSeconds;
  int waitMilliseconds = xls_limits::kWaitMilliseconds;
  // The reader's program: the suite's own when empty (the tests give one that fails in each of the
  // ways a reader's process can).
  QString program;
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

// What the reading of a workbook tells the one waiting for it: how many of the workbook's bytes
// have been read, of how many, about every tenth of a second while more are (a megabyte at a time),
// ending with all of them. Giving true stops the reading, which then throws ReadingStopped.
using ReadingWatch = std::function<bool(qint64 done, qint64 total)>;

// A reading stopped by its watch: nothing of the workbook was kept.
struct ReadingStopped {};

// What a held sheet keeps of a row, chosen as the rows come from the reader's process (in order, from
// row 0, each with all its cells; none for a sheet of no columns): the cells `keep` empties (or takes
// off the row's end) are let go, the others held as they came. A reading that keeps only what its
// run needs takes that, not the whole sheet's text.
using RowKeep = std::function<void(qsizetype r, Row& cells)>;

// A sheet held as the text the reader's process handed back, each row's cells made when asked: a
// large sheet takes about its text's size once, where rows of cells take several times it (a cell is
// a value of its own, a text two bytes a character). All of it was checked when it was read, so a row
// is always there to make. Rows and cells as readXlsFirstSheet() gives them, but for those a RowKeep
// let go (empty cells).
class HeldSheet {
 public:
  const QString& name() const { return name_; }
  qsizetype rowCount() const { return rowCount_; }
  qsizetype columnCount() const { return columns_; }
  // Row `r` (from 0, below rowCount()).
  Row row(qsizetype r) const;

 private:
  friend HeldSheet holdSheet(const QString& path, bool reasonOnly, const XlsReaderLimits& within,
                             const ReadingWatch& watch, const RowKeep& keep);
  // Where a row's first cell is: the item of the text that holds it, and how many empty cells of
  // that item (a run of them) belong to the rows before.
  struct Start {
    qsizetype at = 0;
    qint64 skip = 0;
  };
  QByteArray text_;
  std::vector<Start> starts_;
  qsizetype rowCount_ = 0;
  qsizetype columns_ = 0;
  QString name_;
};

// The first sheet of the workbook at `path`, held (only what `keep` leaves of each row, when given);
// the errors of readXlsFirstSheetNamed(). The sheet is read as the reader's process writes it: what
// `keep` was told of a workbook refused on the way is to be let go with it.
HeldSheet readXlsFirstSheetHeld(const QString& path, const ReadingWatch& watch = {},
                                const RowKeep& keep = {});

}  // namespace platform::workbook
