#include "platform/text/codec.h"

#include <array>
#include <cstring>

namespace platform::text {

namespace {

// 0x80-0x9F; the bytes that Windows-1252 leaves undefined map to their C1 controls.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of a character from 0x80 up, or 0 when Windows-1252 has none for it.
unsigned char byteOf(char16_t c) {
  if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return 0;
}

}  // namespace

QByteArray toWindows1252(QStringView text) {
  // One byte a character at most (a surrogate pair gives one): written in place, cut to size.
  const qsizetype n = text.size();
  QByteArray out(n, Qt::Uninitialized);
  char* p = out.data();
  const char16_t* units = text.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    // Plain ASCII, the bulk of every file, four characters at a time.
    while (i + 4 <= n) {
      quint64 quattro;
      std::memcpy(&quattro, units + i, sizeof quattro);
      if ((quattro & 0xFF80FF80FF80FF80ULL) != 0) break;
      p[0] = static_cast<char>(units[i]);
      p[1] = static_cast<char>(units[i + 1]);
      p[2] = static_cast<char>(units[i + 2]);
      p[3] = static_cast<char>(units[i + 3]);
      p += 4;
      i += 4;
    }
    if (i >= n) break;
    const char16_t u = units[i];
    if (u < 0x80) {
      *p++ = static_cast<char>(u);
      continue;
    }
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) ++i;
    const unsigned char b = QChar::isSurrogate(u) ? 0 : byteOf(u);
    *p++ = b != 0 ? static_cast<char>(b) : '?';
  }
  out.truncate(p - out.data());
  return out;
}

QString fromWindows1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* p = out.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *p++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

}  // namespace platform::text
