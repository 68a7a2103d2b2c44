/*
 * Each factory sets the kind and the variant together, and the readers rely on that pairing to
 * choose a conversion, telling a date from a date-time by the variant's type.
 */
#include "platform/workbook/cell.h"

#include "platform/text/value.h"

namespace platform::workbook {

Cell Cell::text(const QString& text) {
  Cell c;
  c.kind_ = CellKind::Text;
  c.value_ = text;
  return c;
}

Cell Cell::number(double value, const QString& format) {
  Cell c;
  c.kind_ = CellKind::Number;
  c.value_ = value;
  c.format_ = format;
  return c;
}

Cell Cell::date(const QDate& date) {
  Cell c;
  c.kind_ = CellKind::Date;
  c.value_ = date;
  return c;
}

Cell Cell::dateTime(const QDateTime& dateTime) {
  // hasTime() looks only at the variant's type, so midnight must be stored as a QDate: 5 March at
  // 00:00 then equals date() of 5 March.
  if (dateTime.time() == QTime(0, 0)) return date(dateTime.date());
  Cell c;
  c.kind_ = CellKind::Date;
  c.value_ = dateTime;
  return c;
}

QString Cell::toText() const {
  if (kind_ == CellKind::Text) return value_.toString();
  return text::valueToText(value_);
}

QDate Cell::toDate() const {
  if (kind_ != CellKind::Date) return {};
  return hasTime() ? value_.toDateTime().date() : value_.toDate();
}

QDateTime Cell::toDateTime() const {
  if (kind_ != CellKind::Date) return {};
  // Where a clock change skips midnight, startOfDay() gives the day's first valid moment instead.
  return hasTime() ? value_.toDateTime() : value_.toDate().startOfDay();
}

bool Cell::operator==(const Cell& other) const {
  // The format counts too: 1.5 with "#,##0.00" differs from 1.5 in the general format.
  return kind_ == other.kind_ && value_ == other.value_ && format_ == other.format_;
}

}  // namespace platform::workbook
