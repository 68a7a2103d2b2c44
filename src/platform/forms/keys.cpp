/*
 * Converts both ways between a typed character and its one-byte Windows-1252 code, using the text
 * codec.
 */
#include "platform/forms/keys.h"

#include "platform/text/codec.h"

namespace platform::keys {

int keyAsciiOf(QChar character) {
  const QByteArray bytes = text::toWindows1252(QStringView(&character, 1));
  return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
}

QChar characterOf(int keyAscii) {
  // Only the low byte counts: 321 gives the same character as 65.
  const char byte = static_cast<char>(keyAscii & 0xFF);
  const QString text = text::fromWindows1252(QByteArrayView(&byte, 1));
  return text.isEmpty() ? QChar() : text.at(0);
}

}  // namespace platform::keys
