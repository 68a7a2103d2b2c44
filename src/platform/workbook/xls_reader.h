#pragma once

#include "platform/workbook/cell.h"

#include <QList>
#include <QString>

namespace platform::workbook {

// Reads the first sheet of an .xls workbook (the binary format of the older spreadsheets) as rows of
// cells that keep their kind: a text stays text (codes keep their leading zeros), a number is a
// number, a date (or a date with a time) is a date, a cell with nothing in it is empty. Every row
// has as many cells as the sheet's widest row. Throws platform::Errore: 53 missing file, 75
// unreadable file, 321 not an .xls workbook (or one protected by a password).
QList<Row> readXlsFirstSheet(const QString& path);

struct NamedSheet {
  QString name;
  QList<Row> rows;
};

// The same rows with the first sheet's name, for messages that name the sheet. Throws the same
// numbers, but the description of each is the reason alone ("file non trovato", "formato non
// riconosciuto", "è protetto da password", ...), for the caller to put in its own sentence.
NamedSheet readXlsFirstSheetNamed(const QString& path);

}  // namespace platform::workbook
