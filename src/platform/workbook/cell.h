#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace platform::workbook {

enum class CellKind { Empty, Text, Number, Date };

// The number format of an Italian amount with decimals: shown "1.234,56" by an Italian spreadsheet.
inline QString amountFormat() {
  return QStringLiteral("#,##0.00");
}

// One cell of a sheet, keeping its kind: a code stored as text stays text, so "00123" keeps its
// zeros; a date is a date, not a number or a text.
class Cell {
 public:
  Cell() = default;  // empty
  static Cell text(const QString& text);
  // `format` is a spreadsheet number format ("#,##0.00"); empty for the general format.
  static Cell number(double value, const QString& format = {});
  static Cell date(const QDate& date);
  // A date with a time of day; at midnight it is the same as date().
  static Cell dateTime(const QDateTime& dateTime);

  CellKind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == CellKind::Empty; }
  // The value as a variant: invalid when empty, else a QString, a double, a QDate or a QDateTime.
  const QVariant& value() const { return value_; }
  // A text as it is; a number, a date or a date-time as the suite shows a value as text.
  QString toText() const;
  double toNumber() const { return value_.toDouble(); }
  QDate toDate() const;
  // Midnight of the date for a date-only cell; invalid for other kinds.
  QDateTime toDateTime() const;
  bool hasTime() const { return value_.typeId() == QMetaType::QDateTime; }
  const QString& numberFormat() const { return format_; }

  bool operator==(const Cell& other) const;

 private:
  CellKind kind_ = CellKind::Empty;
  QVariant value_;
  QString format_;
};

using Row = QList<Cell>;

}  // namespace platform::workbook
