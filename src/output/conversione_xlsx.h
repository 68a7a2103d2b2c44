#pragma once

#include "platform/workbook/cell.h"

#include <QString>

namespace output {

// One cell of a TAB file as the workbook holds it, the text trimmed first: an Italian amount with a
// decimal comma ("1.234,56", "-12,50") is a number shown the same way, a whole number without a
// leading zero and of at most 15 digits a number, a "dd/mm/yyyy" date a date, an empty text an empty
// cell; anything else stays text, so codes keep their leading zeros.
platform::workbook::Cell Cella_Da_Testo(const QString& testo);

// Writes the TAB-separated text file `fileTesto` as the workbook `fileXlsx` (every line a row, the
// separator that closes the last column ignored) and then removes the text file. An existing
// workbook is replaced only by a complete one. Throws platform::Errore; on failure the text file
// stays.
void Converti_Tab_In_Xlsx(const QString& fileTesto, const QString& fileXlsx);

}  // namespace output
