#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace platform::db {

// What a column holds, as both back ends must give it to the features: integers as qlonglong,
// numbers with decimals as double, dates as QDateTime / QDate / QTime, text as QString, Null as an
// invalid QVariant. Auto: no declared type (an expression), each value keeps its own kind.
enum class ValueKind { Auto, Integer, Real, DateTime, Date, Time, Text, Blob };

// From a type declared to SQLite, read by the same rules as the SQLite ODBC driver reads it, so that
// the two back ends agree.
ValueKind kindFromDeclaredType(const char* declaredType);
// From the type that Qt's ODBC driver reports for a column.
ValueKind kindFromMetaType(QMetaType type);

// A value read from either back end in the representation of its kind. A stored value never becomes
// Null: a text that does not read as a date, a date-time or a time in such a column stays that text
// (a caller that asks it for a date gets an invalid one).
QVariant normalizedValue(ValueKind kind, QVariant value);

// A value as it must be bound: on SQLite (directly or behind ODBC) dates are stored as text,
// "yyyy-MM-dd" at midnight and "yyyy-MM-dd hh:mm:ss" otherwise, so that they compare as text.
QVariant boundValue(const QVariant& value, bool sqliteEngine);

}  // namespace platform::db
