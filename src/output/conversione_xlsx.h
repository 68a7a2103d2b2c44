#pragma once

#include "platform/workbook/cell.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace output {

// The kind of a print's column in its workbook, as the print knows its field: codes, postcodes,
// bank codes, phone numbers, fiscal codes and ids are text whatever they look like; amounts and
// counts numbers; dates dates. A column the print says nothing of is Non_Noto.
enum class Tipo_Colonna { Non_Noto, Testo, Numero, Data };

// One cell of a TAB file as the workbook holds it by its look, the text trimmed first: an Italian
// amount with a decimal comma ("1.234,56", "-12,50") is a number shown the same way, a whole number
// without a leading zero and of at most 15 digits a number, a "dd/mm/yyyy" date a date, an empty
// text an empty cell; anything else stays text, so codes keep their leading zeros.
platform::workbook::Cell Cella_Da_Testo(const QString& testo);

// Writes the lines of a TAB print, as the print built them (every character as stored), as the
// workbook `fileXlsx`: every line a row, the separator that closes the last column ignored. Each
// column is as wide as the print lays it out (the longest cell the print gives it, a date column at
// least a date) and holds one kind: `tipi`, in column order, gives the kind the print knows; the
// cells that a Numero or Data column cannot read as one (its title, a label) stay text. A Non_Noto
// column holds numbers only when every value of it is one without a leading zero, dates only when
// every value is a date, else text. Values are the cells under the column titles (the first line
// of more than one cell when each of its cells holds a letter, and each line equal to it); a line of
// one cell only (a title, a closing note) is free text of its own, and counts for no column. An
// existing workbook is replaced only by a complete one. Throws platform::Errore.
void Scrive_Cartella_Da_Righe(const QStringList& righe, const QList<Tipo_Colonna>& tipi,
                              const QString& fileXlsx);

}  // namespace output
