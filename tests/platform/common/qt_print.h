/*
 * Prints Qt strings readably in GoogleTest failures, through overloads in the global namespace,
 * where lookup by argument type finds them.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt strings in GoogleTest.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << '"';
  for (const char c : b) {
    // As a signed char, 0xE8 would be negative and index `hex` out of range.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
      *os << c;
    } else {
      const char* hex = "0123456789ABCDEF";
      *os << "\\x" << hex[u >> 4] << hex[u & 15];
    }
  }
  *os << '"';
}
