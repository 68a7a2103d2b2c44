#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform::text {

// Windows-1252, the code page of every file the suite exchanges with people and outside bodies.
// Each character becomes one byte: a character the code page cannot hold (a pair of surrogates
// counts as one character) becomes "?". The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) decode to the C1 controls of the same number, as Windows does, and encode back,
// so any byte sequence survives a decode and an encode unchanged.
QByteArray toWindows1252(QStringView text);
// The same bytes appended to `out`, in the room it already has when that is enough.
void appendWindows1252(QByteArray& out, QStringView text);
QString fromWindows1252(QByteArrayView bytes);

// `out` becomes toWindows1252(fitToWidth(text, width)): `text` cut to its first `width` characters
// or padded with blanks to `width`, encoded, in the room `out` already has (empty for a width of 0
// or less). For a record written again and again into one buffer.
void toWindows1252ToWidth(QByteArray& out, QStringView text, qsizetype width);

}  // namespace platform::text
