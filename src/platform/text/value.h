#pragma once

#include <QString>
#include <QVariant>

namespace platform::text {

// The one conversion of a database value into text, used wherever the suite reads "the value as
// text": a date as "dd/mm/yyyy" (a date-time keeps only its date when the time is midnight, else
// "dd/mm/yyyy hh:mm:ss"), a number with "," decimals and no thousands grouping (no trailing zeros,
// at most 15 significant digits), a boolean as "Vero"/"Falso", Null as "".
QString valueToText(const QVariant& value);

// The text with its ASCII letters in lower case, as SQLite's comparison without case (NOCASE) folds
// them; every other character stays as it is.
inline QString foldAscii(const QString& text) {
  QString t = text;
  for (QChar& c : t)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(char16_t(c.unicode() + ('a' - 'A')));
  return t;
}

}  // namespace platform::text
