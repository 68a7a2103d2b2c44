#pragma once

#include "platform/workbook/cell.h"

#include <QList>
#include <QString>

namespace platform::workbook {

// Writes `rows` as the one sheet `sheetName` of an .xlsx workbook at `path` (native path). Texts are
// shared strings, numbers are numbers in their cell's format, dates are real dates shown
// "dd/mm/yyyy" (with "hh:mm:ss" when they carry a time). Dates that a spreadsheet cannot hold (before
// 1900) are written as their text. An empty sheet name gives "Foglio1".
// The workbook is written beside `path` under a temporary name and renamed into place when complete,
// so a failure never leaves half a workbook and an existing file is replaced only by a whole one.
// Throws platform::Errore: 76 missing folder, 75 folder or file not writable, 61 disk full,
// 6 a value beyond what a sheet holds, 5 a sheet name a workbook refuses.
// `columnWidths` gives the width of the first columns in characters of the sheet's digit (as a
// spreadsheet measures them); 0 or less, or a column beyond the list, keeps the default width.
void writeXlsx(const QString& path, const QString& sheetName, const QList<Row>& rows,
               const QList<double>& columnWidths = {});

}  // namespace platform::workbook
