/*
 * Writes a list of rows as a one-sheet .xlsx workbook, a zip archive of XML parts, and puts it in
 * place of the target file only once it is complete. The sheet name and every cell are checked
 * first, by validSheetName() and layoutOf(), so a refused value throws before any file is created.
 * The archive is then written to a temporary file in the target's folder and renamed over the
 * target. SheetPart streams the sheet in pieces and, as it goes, fills the SharedStrings and
 * NumberFormats tables that the texts' and styles' parts are made from, so those two parts must
 * follow the sheet. layoutOf() and SheetPart must agree on which cells are written, since the
 * dimension, the row spans and the declaration of the texts' part come from the layout.
 */
#include "platform/workbook/xlsx_writer.h"

#include "platform/errors/errore.h"
#include "platform/workbook/xlsx_theme.h"
#include "platform/workbook/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace platform::workbook {

namespace {

// What a sheet holds.
constexpr qsizetype kMaxRows = 1048576;
constexpr qsizetype kMaxColumns = 16384;
// Counted as characterCount() does, in code points, where QString::size() counts UTF-16 units.
constexpr qsizetype kMaxTextLength = 32767;  // characters
constexpr qsizetype kMaxSheetName = 31;      // characters
// A number format code is kept to its first 127 bytes.
constexpr qsizetype kMaxFormatCode = 127;
// The default column width, which a column set to it does not mark as its own.
constexpr double kDefaultColumnWidth = 8.43;
// The sheet's XML goes to the archive in pieces of about this size.
constexpr size_t kSheetChunk = 64 * 1024;

// Opens each XML part generated here; its line feed is part of the constant.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// ---- Names and values as a sheet writes them ----------------------------------------------------

void appendColumnName(std::string& out, qsizetype col) {
  // The letters come out last first, so they are gathered here and then copied in reverse. There
  // is no zero digit in this numbering, hence the c - 1 at each step: column 27 (col 26) gives A,
  // then (27 - 1) / 26 = 1 gives A again, so "AA"; col 16383 gives D, F, X and is written "XFD".
  char letters[4];
  int n = 0;
  for (qsizetype c = col + 1; c > 0; c = (c - 1) / 26) letters[n++] = char('A' + (c - 1) % 26);
  while (n > 0) out += letters[--n];
}

void appendInteger(std::string& out, long long value) {
  // Room for any 64-bit value with its sign (20 characters at most). to_chars neither uses the
  // locale nor adds a NUL, so the length is taken from the returned end.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, size_t(end - digits));
}

// Both indexes count from 0 here, while the sheet's rows count from 1: (0, 0) is "A1".
void appendCellName(std::string& out, qsizetype row, qsizetype col) {
  appendColumnName(out, col);
  appendInteger(out, row + 1);
}

// "A1", "XFE2": the cell as a spreadsheet names it.
QString cellName(qsizetype row, qsizetype col) {
  std::string name;
  appendCellName(name, row, col);
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// A number as printf's "%.16G" writes it in the C locale, whatever the process's locale: 16
// significant digits at most, no trailing zeros, "1E+20" beyond.
void appendNumber(std::string& out, double value) {
  // The longest results, such as -1.234567890123456E-308, take 23 characters. Sixteen digits also
  // hide the last binary noise: 0.1 + 0.2 is written 0.3.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 16).ptr;
  // to_chars writes a small e for the exponent; for the finite numbers that layoutOf() lets
  // through no other e can appear.
  for (char* p = text; p != end; ++p)
    if (*p == 'e') *p = 'E';
  out.append(text, size_t(end - text));
}

// A text as the workbook stores it: its UTF-8, ending at the first NUL as a C string does.
QByteArray storedText(const QString& text) {
  // The cut is made on the UTF-8 bytes, where a zero byte can only be a NUL character and never a
  // piece of a longer one.
  QByteArray utf8 = text.toUtf8();
  const qsizetype nul = utf8.indexOf('\0');
  if (nul >= 0) utf8.truncate(nul);
  return utf8;
}

// Counts code points: continuation bytes of UTF-8 have the form 10xxxxxx and are passed over. An
// emoji of four bytes counts 1, though it takes two units in a QString.
qsizetype characterCount(const QByteArray& utf8) {
  qsizetype n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Whether a text gives a cell: an empty one (or one starting with NUL) leaves the cell empty.
bool textWritten(const QString& text) {
  // True exactly when storedText() gives at least one byte, which is what lets
  // appendSharedString() look at the first and last byte without a check. layoutOf() and
  // writeText() both ask this, so they skip the same cells.
  return !text.isEmpty() && text.front().unicode() != 0;
}

// The serial number of a date and time in the 1900 date system, counting the 29 February 1900
// that spreadsheets hold (so 1 March 1900 is 61).
double excelSerial(int year, int month, int day, int hour, int minute, double second) {
  static constexpr int monthDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The time as a part of the day: 18:00 is 0.75. Milliseconds arrive as decimals of the second.
  const double fraction = (hour * 60 * 60 + minute * 60 + second) / (24 * 60 * 60.0);
  if (year == 1899 && month == 12 && day == 31) return fraction;
  const int range = year - 1900;
  const int leap = (year % 4 == 0 && (year % 100 > 0 || year % 400 == 0)) ? 1 : 0;
  int days = 0;
  // The table has a zero at index 0, so this adds the days of the months before this one: for
  // March 0 + 31 + 28 = 59.
  for (int m = 0; m < month; ++m) days += monthDays[m];
  if (leap && month > 2) days += 1;
  days += day;
  days += range * 365;
  // Leap days since 1900, with the century rule in the next two lines. This count already includes
  // the current year's own leap day, so leap is taken off again below, and the addition above
  // gives it back only for dates after February.
  days += range / 4;
  days -= range / 100;
  days += (range + 300) / 400;
  days -= leap;
  // Steps over the 29 February 1900 that never was. 28 February 1900 comes to 59 and stays; 1
  // March comes to 60 and becomes 61; 1 January 2024 comes to 45291 and becomes 45292.
  if (days > 59) ++days;
  return days + fraction;
}

// Attribute values: & < > " and line feeds escaped.
void appendAttribute(std::string& out, std::string_view value) {
  // Going byte by byte is enough for UTF-8, as the bytes of a multi-byte character are all 0x80 or
  // more and match none of these cases.
  for (const char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // An XML parser turns a plain line feed inside an attribute into a space; only the character
      // reference survives the reading.
      case '\n': out += "&#xA;"; break;
      default: out += c;
    }
  }
}

// Element text: & < > escaped.
void appendData(std::string& out, std::string_view value) {
  for (const char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
}

// Carriage return is left out because appendSharedString() writes it as _x000D_, so in the XML it
// is no longer white space that could be lost.
bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// One shared string: control characters other than tab and line feed, which XML cannot carry,
// written as _xHHHH_; spaces or a tab or a line feed at either end kept with xml:space.
void appendSharedString(std::string& out, const QByteArray& text) {
  // The text must not be empty, or front() and back() have nothing to read; writeText() drops
  // empty texts before they reach the shared strings.
  const bool preserve = isXmlSpace(text.front()) || isXmlSpace(text.back());
  out += preserve ? "<si><t xml:space=\"preserve\">" : "<si><t>";
  for (const char c : text) {
    // Where char is signed, bytes of 0x80 and up are negative and would pass for control
    // characters in the comparison below; the unsigned value keeps accented letters out of the
    // escape.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n') {
      static constexpr char hex[] = "0123456789ABCDEF";
      // Two hex digits are enough below 0x20, after a fixed 00: a vertical tab (11) becomes
      // _x000B_.
      out += "_x00";
      out += hex[u >> 4];
      out += hex[u & 0xF];
      out += '_';
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  out += "</t></si>";
}

// ---- Validation ----------------------------------------------------------------------------------

Errore cellError(const QString& path, qsizetype row, qsizetype col, const QString& reason) {
  return Errore(codici::Overflow,
                QStringLiteral("Impossibile scrivere la cella %1 del foglio di lavoro: %2.")
                    .arg(cellName(row, col), reason),
                path);
}

// Infinities and NaN end here: a cell's value in the sheet's XML can only be a finite number.
Errore numberError(const QString& path, qsizetype row, qsizetype col) {
  return Errore(codici::Overflow,
                QStringLiteral("Il valore della cella %1 non è un numero valido per il foglio di lavoro.")
                    .arg(cellName(row, col)),
                path);
}

// The name the sheet takes; throws 5 for a name a workbook refuses. The name ends at a NUL, as a C
// string does.
QByteArray validSheetName(const QString& sheetName, const QString& path) {
  // The default name is used in two cases: here for an empty name, and again below when the name
  // starts with a NUL and nothing is left once it is cut.
  const QString name = sheetName.isEmpty() ? QStringLiteral("Foglio1") : sheetName;
  QByteArray utf8 = storedText(name);
  if (utf8.isEmpty()) utf8 = QByteArrayLiteral("Foglio1");
  QString reason;
  // The checks run on the stored bytes, not on the name as given, so what follows a NUL does not
  // count. Only the first reason found is reported.
  if (characterCount(utf8) > kMaxSheetName) {
    reason = QStringLiteral("più di 31 caratteri");
  } else if (std::any_of(utf8.cbegin(), utf8.cend(), [](char c) {
               return std::string_view("[]:*?/\\").find(c) != std::string_view::npos;
             })) {
    reason = QStringLiteral("contiene uno dei caratteri [ ] : * ? / \\");
  } else if (utf8.front() == '\'' || utf8.back() == '\'') {
    // front() and back() can be read because the default name has replaced an empty one by this
    // point.
    reason = QStringLiteral("inizia o finisce con un apostrofo");
  }
  if (!reason.isEmpty()) {
    throw Errore(codici::ArgomentoNonValido,
                 QStringLiteral("Nome del foglio di lavoro non valido: \"%1\" (%2).").arg(name, reason),
                 path);
  }
  return utf8;
}

// How a date cell is written: a serial number in a date format, the text of a date no sheet holds
// (before 1900 or after 9999), or nothing for an invalid date.
struct WrittenDate {
  enum Kind { Nothing, Serial, Text } kind = Nothing;
  double serial = 0;
};

// Asked twice for each date, by layoutOf() and by SheetPart::writeCell(). Both must get the same
// answer, or the sheet would hold cells outside the ranges it declares, or a text whose part was
// never announced.
WrittenDate writtenDate(const Cell& cell) {
  // A date without a time is the day itself, whatever the local time zone makes of its midnight.
  const QDateTime when = cell.hasTime() ? cell.toDateTime() : QDateTime();
  // The cell's kind of date decides the source: one with a time takes both day and time from the
  // same QDateTime, one without never goes through a QDateTime.
  const QDate d = cell.hasTime() ? when.date() : cell.toDate();
  if (!d.isValid()) return {};
  // The serial stays 0 and unused for a text; callers look at kind first.
  if (d.year() < 1900 || d.year() > 9999) return {WrittenDate::Text};
  const QTime t = cell.hasTime() ? when.time() : QTime(0, 0);
  return {WrittenDate::Serial,
          excelSerial(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0)};
}

// Where the cells are: found, and every cell checked, before anything is written.
struct Layout {
  // The first and last column of each row's cells; first is -1 for a row without cells.
  std::vector<std::pair<int, int>> rowColumns;
  // Both stay -1 for a sheet without cells, which SheetPart::write() tests through firstRow.
  qsizetype firstRow = -1, lastRow = -1;
  // Start values that any real column replaces through min and max; they mean nothing while
  // firstRow is -1.
  int firstColumn = int(kMaxColumns), lastColumn = -1;
  // Whether at least one cell is written as a text. The content types and the workbook's
  // relationships are written before the sheet and rely on it to name the shared strings part.
  bool hasTexts = false;
};

// Throws 6 for the first cell, by rows, that a sheet cannot hold.
Layout layoutOf(const QList<Row>& rows, const QString& path) {
  Layout layout;
  // One entry for each row, rows without cells included, so that a row's index is also its index
  // here.
  layout.rowColumns.assign(size_t(rows.size()), {-1, -1});
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const Row& row = rows.at(r);
    // References into the layout: setting first and last below fills the row's entry in place.
    auto& [first, last] = layout.rowColumns[size_t(r)];
    for (qsizetype c = 0; c < row.size(); ++c) {
      const Cell& cell = row.at(c);
      bool text = false;
      QString shown;  // a text cell's text
      switch (cell.kind()) {
        // Goes on to the next cell, not just out of the switch, so cells that write nothing are
        // never held against the sheet's limits, wherever they lie.
        case CellKind::Empty: continue;
        case CellKind::Number:
          // Tested before the position, so a number that is not finite gives this error even
          // beyond the sheet's edge.
          if (!std::isfinite(cell.toNumber())) throw numberError(path, r, c);
          break;
        case CellKind::Text:
          shown = cell.toText();
          text = true;
          break;
        case CellKind::Date:
          switch (writtenDate(cell).kind) {
            // An invalid date leaves its cell empty, and the continue again belongs to the loop
            // over the cells.
            case WrittenDate::Nothing: continue;
            case WrittenDate::Serial: break;
            case WrittenDate::Text:
              shown = cell.toText();
              text = true;
              break;
          }
          break;
      }
      if (text && !textWritten(shown)) continue;
      if (r >= kMaxRows || c >= kMaxColumns)
        throw cellError(path, r, c,
                        QStringLiteral("oltre i limiti del foglio (1.048.576 righe, 16.384 colonne)"));
      // The cheap length test comes first: a text never has more code points than UTF-16 units, so
      // only long ones are converted and counted. A text of 20,000 emoji is 40,000 units but
      // 20,000 characters, and passes.
      if (text && shown.size() > kMaxTextLength && characterCount(storedText(shown)) > kMaxTextLength)
        throw cellError(path, r, c, QStringLiteral("testo di oltre 32.767 caratteri"));
      layout.hasTexts = layout.hasTexts || text;
      // The narrowing to int cannot lose anything, since c has just been checked against 16,384
      // columns.
      if (first < 0) first = int(c);
      last = int(c);
    }
    // A row in which nothing is written keeps -1 and does not stretch the used range.
    if (first < 0) continue;
    if (layout.firstRow < 0) layout.firstRow = r;
    layout.lastRow = r;
    layout.firstColumn = std::min(layout.firstColumn, first);
    layout.lastColumn = std::max(layout.lastColumn, last);
  }
  return layout;
}

// ---- The parts -----------------------------------------------------------------------------------

// The texts of the sheet, each once, numbered in the order they first appear.
class SharedStrings {
 public:
  // Gives the index from 0 that the cell's value refers to, and counts the use. For cells "a",
  // "b", "a" it gives 0, 1, 0, leaving a count of 3 and two texts. Call it once for each cell
  // written, or the count in the texts' part is wrong.
  int indexOf(const QByteArray& text) {
    ++count_;
    const auto it = index_.constFind(text);
    if (it != index_.constEnd()) return *it;
    const int index = int(texts_.size());
    index_.insert(text, index);
    texts_.append(text);
    return index;
  }
  qsizetype count() const { return count_; }
  // In index order: writeSharedStrings() must write them in this order, as cells refer to them by
  // place alone.
  const QList<QByteArray>& texts() const { return texts_; }

 private:
  QHash<QByteArray, int> index_;
  QList<QByteArray> texts_;
  qsizetype count_ = 0;  // the cells
};

// The number formats of the sheet, each once: the cell style of a format is its place in the list
// from 1 (style 0 is the general format), its format number 163 plus that.
class NumberFormats {
 public:
  int styleOf(const QString& code) {
    if (code.isEmpty()) return 0;
    // Neighbouring cells often share a format, and this spares them the conversion to UTF-8 and
    // the lookup. An empty code returns before this, so the empty lastCode_ of the start never
    // matches.
    if (code == lastCode_) return lastStyle_;
    QByteArray utf8 = storedText(code);
    // The cut comes before the lookup, so codes that agree in their first 127 bytes share one
    // style.
    if (utf8.size() > kMaxFormatCode) utf8.truncate(kMaxFormatCode);
    int style = 0;
    if (!utf8.isEmpty()) {
      const auto it = styles_.constFind(utf8);
      if (it != styles_.constEnd()) {
        style = *it;
      } else {
        codes_.append(utf8);
        // The size after appending is the place counted from 1: the first code gets style 1, which
        // stylesPart() pairs with format number 164.
        style = int(codes_.size());
        styles_.insert(utf8, style);
      }
    }
    // Remembered as it was given, before the cut, because that is what the next call compares.
    lastCode_ = code;
    lastStyle_ = style;
    return style;
  }
  const QList<QByteArray>& codes() const { return codes_; }

 private:
  QHash<QByteArray, int> styles_;
  QList<QByteArray> codes_;
  QString lastCode_;
  int lastStyle_ = 0;
};

// The width a column of `characters` digits takes as the workbook stores it: whole pixels of the
// default font's digit (7 pixels, with 5 of padding), in 256ths of a character.
double storedWidth(double characters) {
  constexpr double digit = 7.0;
  constexpr double padding = 5.0;
  // Below one character the padding shrinks with the width: 0.5 gives 6 pixels, stored as 219 /
  // 256 = 0.85546875. At exactly 1 both formulas give 12 pixels, so there is no jump.
  if (characters < 1) {
    return uint16_t(uint16_t(characters * (digit + padding) + 0.5) / digit * 256.0) / 256.0;
  }
  // For 10 characters: 70 pixels and 5 of padding make 75, then 75 / 7 * 256 is cut to 2742,
  // stored as 10.7109375. The widest column allowed, 255, reaches 65462 and still fits in 16 bits;
  // writeColumns() must keep its cap for that reason.
  return uint16_t((uint16_t(characters * digit + 0.5) + padding) / digit * 256.0) / 256.0;
}

// Writes xl/worksheets/sheet1.xml to the open entry, a piece at a time, numbering the texts and
// formats as they come.
class SheetPart {
 public:
  SheetPart(ZipWriter& zip, SharedStrings& strings, NumberFormats& formats)
      : zip_(zip), strings_(strings), formats_(formats) {
    // The buffer is tested only after a cell is added, so it can pass the chunk size by a little;
    // the extra room spares a new allocation.
    out_.reserve(kSheetChunk + 4096);
  }

  // Meant for one call on an open archive entry. The order of the elements is fixed by the format:
  // the columns come before the rows, and the margins after them.
  void write(const QList<Row>& rows, const Layout& layout, const QList<double>& columnWidths) {
    out_ += kDeclaration;
    out_ += "<worksheet xmlns=\"";
    out_ += kMainNamespace;
    out_ += "\" xmlns:r=\"";
    out_ += kRelationshipsNamespace;
    out_ += "\"><dimension ref=\"";
    if (layout.firstRow < 0) {
      out_ += "A1";
    } else {
      appendCellName(out_, layout.firstRow, layout.firstColumn);
      // A sheet with a single used cell gives just that cell, "B2", instead of a range.
      if (layout.firstRow != layout.lastRow || layout.firstColumn != layout.lastColumn) {
        out_ += ':';
        appendCellName(out_, layout.lastRow, layout.lastColumn);
      }
    }
    out_ +=
        "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/>";
    writeColumns(columnWidths);
    if (layout.firstRow < 0) {
      out_ += "<sheetData/>";
    } else {
      out_ += "<sheetData>";
      writeRows(rows, layout);
      out_ += "</sheetData>";
    }
    out_ +=
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
        "footer=\"0.3\"/></worksheet>";
    // Sends what is left since the last full piece; without it the end of the sheet would never
    // reach the archive.
    zip_.write(out_);
    out_.clear();
  }

 private:
  void writeColumns(const QList<double>& columnWidths) {
    // The cols element is opened only when a first width is found, so that a list with nothing
    // usable leaves no empty element behind.
    bool any = false;
    for (qsizetype c = 0; c < columnWidths.size() && c < kMaxColumns; ++c) {
      // A sheet's column is at most 255 characters wide.
      const double width = std::min(columnWidths.at(c), 255.0);
      // Written as a negation so that NaN, which fails every comparison, is skipped together with
      // zero and negative widths.
      if (!(width > 0)) continue;
      if (!any) out_ += "<cols>";
      any = true;
      out_ += "<col min=\"";
      appendInteger(out_, c + 1);
      out_ += "\" max=\"";
      appendInteger(out_, c + 1);
      out_ += "\" width=\"";
      appendNumber(out_, storedWidth(width));
      // The comparison is with the width as asked, not with storedWidth(): 8.43 itself is stored
      // as 9.140625.
      out_ += width == kDefaultColumnWidth ? "\"/>" : "\" customWidth=\"1\"/>";
    }
    if (any) out_ += "</cols>";
  }

  // Each row tells the columns its block of 16 rows spans, which lets a reader lay out the block
  // before reading it.
  void writeRows(const QList<Row>& rows, const Layout& layout) {
    std::string spans;
    qsizetype block = -1;
    for (qsizetype r = layout.firstRow; r <= layout.lastRow; ++r) {
      const auto [first, last] = layout.rowColumns[size_t(r)];
      // A row without cells gets no element at all; the rows' numbers carry the gap.
      if (first < 0) continue;
      // Blocks are counted from the top of the sheet: index 20 is in block 1, rows 16 to 31. The
      // span is worked out at the block's first row with cells and reused for the others; rows
      // skipped before it had no columns to add.
      if (r / 16 != block) {
        block = r / 16;
        int low = first, high = last;
        // The last block may be shorter than 16 rows, and rowColumns has no entries past the
        // list's end.
        const qsizetype blockEnd = std::min((block + 1) * 16, rows.size());
        for (qsizetype k = r + 1; k < blockEnd; ++k) {
          const auto [f, l] = layout.rowColumns[size_t(k)];
          if (f < 0) continue;
          low = std::min(low, f);
          high = std::max(high, l);
        }
        spans.clear();
        // Columns are written counting from 1: with cells in A to C on one row and B to F on
        // another, every row of the block says "1:6".
        appendInteger(spans, low + 1);
        spans += ':';
        appendInteger(spans, high + 1);
      }
      // Kept for the whole row because startCell() adds it to the name of each cell.
      rowNumber_.clear();
      appendInteger(rowNumber_, r + 1);
      out_ += "<row r=\"";
      out_ += rowNumber_;
      out_ += "\" spans=\"";
      out_ += spans;
      out_ += "\">";
      const Row& row = rows.at(r);
      // Both ends come from cells found in this very row, so every index exists in it; empty cells
      // in between write nothing.
      for (qsizetype c = first; c <= last; ++c) writeCell(c, row.at(c));
      out_ += "</row>";
    }
  }

  // Must write a cell for just those that layoutOf() counted. The values need no check here, as
  // that pass has already thrown for what a sheet cannot hold.
  void writeCell(qsizetype col, const Cell& cell) {
    switch (cell.kind()) {
      case CellKind::Empty: return;
      case CellKind::Text: writeText(col, cell.toText()); return;
      case CellKind::Number: writeNumber(col, cell.toNumber(), formats_.styleOf(cell.numberFormat())); return;
      case CellKind::Date: {
        const WrittenDate d = writtenDate(cell);
        // A date written as text leaves at the next line, like an invalid one; only a serial
        // number goes on to get a date format.
        if (d.kind == WrittenDate::Text) writeText(col, cell.toText());
        if (d.kind != WrittenDate::Serial) return;
        static const QString date = QStringLiteral("dd/mm/yyyy");
        static const QString dateTime = QStringLiteral("dd/mm/yyyy hh:mm:ss");
        writeNumber(col, d.serial, formats_.styleOf(cell.hasTime() ? dateTime : date));
        return;
      }
    }
  }

  void startCell(qsizetype col) {
    out_ += "<c r=\"";
    appendColumnName(out_, col);
    out_ += rowNumber_;
    out_ += '"';
  }

  void writeText(qsizetype col, const QString& text) {
    if (!textWritten(text)) return;
    startCell(col);
    out_ += " t=\"s\"><v>";
    // The cell holds the text's index, not the text; t="s" above is what tells a reader so.
    appendInteger(out_, strings_.indexOf(storedText(text)));
    out_ += "</v></c>";
    flushIfFull();
  }

  void writeNumber(qsizetype col, double value, int style) {
    startCell(col);
    // Style 0 is what a cell without the attribute has, so it is left out.
    if (style != 0) {
      out_ += " s=\"";
      appendInteger(out_, style);
      out_ += '"';
    }
    out_ += "><v>";
    appendNumber(out_, value);
    out_ += "</v></c>";
    flushIfFull();
  }

  // Called after each cell, so memory holds about one piece of XML however large the sheet is.
  // clear() does not give the buffer back, and the next piece fills the same one.
  void flushIfFull() {
    if (out_.size() < kSheetChunk) return;
    zip_.write(out_);
    out_.clear();
  }

  ZipWriter& zip_;
  SharedStrings& strings_;
  NumberFormats& formats_;
  std::string out_;
  std::string rowNumber_;
};

// To be called after the sheet is written, when all texts are known. count is the number of cells
// that use a text and uniqueCount the number of different texts.
void writeSharedStrings(ZipWriter& zip, const SharedStrings& strings) {
  std::string out;
  out.reserve(kSheetChunk + 4096);
  out += kDeclaration;
  out += "<sst xmlns=\"";
  out += kMainNamespace;
  out += "\" count=\"";
  appendInteger(out, strings.count());
  out += "\" uniqueCount=\"";
  appendInteger(out, strings.texts().size());
  out += "\">";
  for (const QByteArray& text : strings.texts()) {
    appendSharedString(out, text);
    if (out.size() >= kSheetChunk) {
      zip.write(out);
      out.clear();
    }
  }
  out += "</sst>";
  zip.write(out);
}

// Called after the sheet too, since the formats are collected while the cells are written.
std::string stylesPart(const NumberFormats& formats) {
  std::string out(kDeclaration);
  out += "<styleSheet xmlns=\"";
  out += kMainNamespace;
  out += "\">";
  const QList<QByteArray>& codes = formats.codes();
  if (!codes.isEmpty()) {
    out += "<numFmts count=\"";
    appendInteger(out, codes.size());
    out += "\">";
    for (qsizetype i = 0; i < codes.size(); ++i) {
      out += "<numFmt numFmtId=\"";
      // This number and the one in the cell formats below are computed alike from i and must stay
      // equal, as that is the link between a style and its code.
      appendInteger(out, 164 + i);
      out += "\" formatCode=\"";
      appendAttribute(out, std::string_view(codes.at(i).constData(), size_t(codes.at(i).size())));
      out += "\"/>";
    }
    out += "</numFmts>";
  }
  out +=
      "<fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/>"
      "<family val=\"2\"/><scheme val=\"minor\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
      "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
      "<cellXfs count=\"";
  // One more than the codes, for the general format that comes first as style 0. It moves the code
  // at index i to style i + 1, the number styleOf() gave.
  appendInteger(out, codes.size() + 1);
  out += "\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
  for (qsizetype i = 0; i < codes.size(); ++i) {
    out += "<xf numFmtId=\"";
    appendInteger(out, 164 + i);
    out += "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
  }
  out +=
      "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
      "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" "
      "defaultPivotStyle=\"PivotStyleLight16\"/></styleSheet>";
  return out;
}

std::string contentTypesPart(bool hasTexts) {
  std::string out(kDeclaration);
  out +=
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/docProps/app.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
      "<Override PartName=\"/docProps/core.xml\" "
      "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
      "<Override PartName=\"/xl/styles.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
      "<Override PartName=\"/xl/theme/theme1.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
      "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  // The part is declared only if it will be in the archive; writePackage() leaves it out of a
  // sheet without texts.
  if (hasTexts) {
    out +=
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
  }
  out += "</Types>";
  return out;
}

std::string rootRelationshipsPart() {
  std::string out(kDeclaration);
  out +=
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.xml\"/>"
      "<Relationship Id=\"rId2\" "
      "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
      "Target=\"docProps/core.xml\"/>"
      "<Relationship Id=\"rId3\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
      "Target=\"docProps/app.xml\"/></Relationships>";
  return out;
}

// The targets are relative to the xl folder. rId1 is the identifier by which workbookPart() points
// to the sheet, so the two must change together.
std::string workbookRelationshipsPart(bool hasTexts) {
  std::string out(kDeclaration);
  out +=
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
      "Target=\"worksheets/sheet1.xml\"/>"
      "<Relationship Id=\"rId2\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" "
      "Target=\"theme/theme1.xml\"/>"
      "<Relationship Id=\"rId3\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/>";
  if (hasTexts) {
    out +=
        "<Relationship Id=\"rId4\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/>";
  }
  out += "</Relationships>";
  return out;
}

std::string workbookPart(const QByteArray& sheetName) {
  std::string out(kDeclaration);
  out += "<workbook xmlns=\"";
  out += kMainNamespace;
  out += "\" xmlns:r=\"";
  out += kRelationshipsNamespace;
  out +=
      "\"><fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/>"
      "<workbookPr defaultThemeVersion=\"124226\"/><bookViews><workbookView xWindow=\"240\" yWindow=\"15\" "
      "windowWidth=\"16095\" windowHeight=\"9660\"/></bookViews><sheets><sheet name=\"";
  // The sheet's name goes into an attribute here, and into element text in appPart(), hence the
  // two different escapes.
  appendAttribute(out, std::string_view(sheetName.constData(), size_t(sheetName.size())));
  out += "\" sheetId=\"1\" r:id=\"rId1\"/></sheets>";
  out += "<calcPr calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>";
  return out;
}

std::string appPart(const QByteArray& sheetName) {
  std::string out(kDeclaration);
  out +=
      "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
      "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
      "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>"
      "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr>"
      "</vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts>"
      "<vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>";
  appendData(out, std::string_view(sheetName.constData(), size_t(sheetName.size())));
  out +=
      "</vt:lpstr></vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate>"
      "<SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged>"
      "<AppVersion>12.0000</AppVersion></Properties>";
  return out;
}

// The workbook's creation and change time: now, in UTC.
std::string corePart() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The stamp is always 20 characters for a year of four digits, as in 2001-02-03T04:05:06Z, and
  // serves for both times.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::string out(kDeclaration);
  out +=
      "<cp:coreProperties "
      "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
      "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
      "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy><dcterms:created "
      "xsi:type=\"dcterms:W3CDTF\">";
  out += stamp;
  out += "</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">";
  out += stamp;
  out += "</dcterms:modified></cp:coreProperties>";
  return out;
}

// The package, its parts in the order spreadsheets write them: the texts' part, which needs every
// text of the sheet, comes after the sheet.
void writePackage(ZipWriter& zip, const QByteArray& sheetName, const QList<Row>& rows, const Layout& layout,
                  const QList<double>& columnWidths) {
  zip.begin("[Content_Types].xml");
  zip.write(contentTypesPart(layout.hasTexts));
  zip.begin("_rels/.rels");
  zip.write(rootRelationshipsPart());
  zip.begin("xl/_rels/workbook.xml.rels");
  zip.write(workbookRelationshipsPart(layout.hasTexts));
  // Empty until SheetPart fills them through references; both must outlive it, as the parts after
  // the sheet read them.
  SharedStrings strings;
  NumberFormats formats;
  zip.begin("xl/worksheets/sheet1.xml");
  SheetPart(zip, strings, formats).write(rows, layout, columnWidths);
  zip.begin("xl/workbook.xml");
  zip.write(workbookPart(sheetName));
  // Agrees with layout.hasTexts, on which the declarations already written depend: both come from
  // the same cells, passed through the same tests.
  if (strings.count() > 0) {
    zip.begin("xl/sharedStrings.xml");
    writeSharedStrings(zip, strings);
  }
  zip.begin("xl/theme/theme1.xml");
  zip.write(kXlsxTheme);
  zip.begin("xl/styles.xml");
  zip.write(stylesPart(formats));
  zip.begin("docProps/core.xml");
  zip.write(corePart());
  zip.begin("docProps/app.xml");
  zip.write(appPart(sheetName));
  zip.finish();
}

// ---- The file ------------------------------------------------------------------------------------

// Short and independent of the target's name, so that a name near the system's limit still works.
QString temporaryName(const QFileInfo& target) {
  // In the target's own folder, because a rename can replace a file in one step only within one
  // file system. The random number in base 36 takes at most 13 characters, so the whole name has
  // at most 24.
  return target.absolutePath() + QStringLiteral("/.~") +
         QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".xlsx.tmp");
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(QString path) : path_(std::move(path)) {}
  // Runs on every way out of writeXlsx(), errors included, so a failed writing leaves the target
  // as it was and no partial file beside it.
  ~TemporaryFile() {
    if (!path_.isEmpty()) QFile::remove(path_);
  }
  // Not copyable: a copy going out of scope would remove the file still in use by the other.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const QString& path() const { return path_; }
  void release() { path_.clear(); }

 private:
  QString path_;
};

// Takes the error number as an argument instead of reading errno, because it also serves failures
// that the archive's writer noted earlier. The message names the target, not the temporary file.
Errore writeError(const QString& path, int savedErrno) {
  const QString file = QDir::toNativeSeparators(path);
  switch (savedErrno) {
    case ENOSPC:
    case EDQUOT:
      return Errore(codici::DiscoPieno,
                    QStringLiteral("Spazio su disco insufficiente per scrivere il file %1.").arg(file), path);
    case EACCES:
    case EPERM:
    case EROFS:
      return Errore(codici::ErroreAccessoPercorso,
                    QStringLiteral("Impossibile scrivere il file %1: accesso negato.").arg(file), path);
    default:
      return Errore(
          codici::ErroreAccessoPercorso,
          QStringLiteral("Impossibile scrivere il file %1 (errore di sistema %2).").arg(file).arg(savedErrno),
          path);
  }
}

}  // namespace

void writeXlsx(const QString& path, const QString& sheetName, const QList<Row>& rows,
               const QList<double>& columnWidths) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  // Checked apart so that a missing folder gets its own error number, instead of the general one
  // for a file that cannot be written.
  if (!folder.isDir()) {
    throw Errore(codici::PercorsoNonTrovato,
                 QStringLiteral("Impossibile trovare la cartella %1.")
                     .arg(QDir::toNativeSeparators(folder.filePath())),
                 path);
  }
  if (target.isDir()) {
    throw Errore(codici::ErroreAccessoPercorso,
                 QStringLiteral("Impossibile scrivere il file %1: esiste una cartella con questo nome.")
                     .arg(QDir::toNativeSeparators(path)),
                 path);
  }
  // Name and cells are checked before the temporary file exists: a value that a sheet refuses
  // costs no writing to disk.
  const QByteArray name = validSheetName(sheetName, path);
  const Layout layout = layoutOf(rows, path);

  // Declared outside the try, so it outlives the ZipWriter: on a failure the writer is destroyed
  // first, and the file is removed after that.
  TemporaryFile temporary(temporaryName(target));
  try {
    ZipWriter zip(QFile::encodeName(temporary.path()));
    writePackage(zip, name, rows, layout, columnWidths);
  } catch (const ZipWriter::Failure& failure) {
    // A failure that carries no system error is reported below as the archive's size limit.
    if (failure.systemError != 0) throw writeError(path, failure.systemError);
    throw Errore(
        codici::ErroreAccessoPercorso,
        QStringLiteral("Impossibile scrivere il file %1 (un foglio di lavoro non può superare i 4 GB).")
            .arg(QDir::toNativeSeparators(path)),
        path);
  }

  // Keep the permissions of the file being replaced (a shared folder's workbook stays readable to all).
  if (target.exists()) QFile::setPermissions(temporary.path(), QFile::permissions(path));
  // Replaces an existing target in one step, so another program finds either the old workbook or
  // the whole new one. It comes after the permissions are set, so the file never shows under its
  // final name with the temporary one's.
  if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(path).constData()) !=
      0) {
    throw writeError(path, errno);
  }
  // Only after the rename has succeeded: the file now belongs to the target's name, and the
  // destructor must have nothing left to remove.
  temporary.release();
}

}  // namespace platform::workbook
