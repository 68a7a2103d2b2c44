#pragma once

// A small writer of .xls workbooks for the tests and the benchmarks: one sheet of text cells, in the
// binary format of the older spreadsheets (BIFF8 records in a "Workbook" stream of an OLE2 compound
// file), as the offices' downloads come. The program itself never writes .xls.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace support {

// The most rows and columns a sheet of the format holds.
inline constexpr int Righe_Xls_Massime = 65'536;
inline constexpr int Colonne_Xls_Massime = 256;

// The heading of the SIDI sheet of enrolled students, as the ministry's download gives it.
QStringList Intestazione_Sidi_Iscritti();

// The texts of row `riga` (from 0) of the sheet, one a column from the first; an empty text is an
// empty cell. Asked twice for each row, in order, and each time the same.
using Riga_Xls = std::function<QStringList(int riga)>;

// The bytes of a workbook whose first and only sheet, named `foglio`, has `righe` rows given by
// `riga`. Each text is a cell of the shared string table (at most 65,535 characters each); a sheet
// of more than Righe_Xls_Massime rows or Colonne_Xls_Massime columns is cut there.
QByteArray Cartella_Xls(const QString& foglio, int righe, const Riga_Xls& riga);
QByteArray Cartella_Xls(const QString& foglio, const QList<QStringList>& righe);

// The compound file that holds `flusso`, a workbook's records made one by one by a test, as the
// stream `nomeFlusso` ("Workbook", or "Book" for the older workbooks).
QByteArray Compound_Xls(const QByteArray& flusso, const QString& nomeFlusso = QStringLiteral("Workbook"));

// The same written at `percorso`; false when the file cannot be written whole.
bool Scrivi_Xls(const QString& percorso, const QString& foglio, int righe, const Riga_Xls& riga);
bool Scrivi_Xls(const QString& percorso, const QString& foglio, const QList<QStringList>& righe);

}  // namespace support
