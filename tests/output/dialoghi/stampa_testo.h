#pragma once

#include <QString>

#include <ostream>

// Texts in test failures as text, not as bytes.
inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}
