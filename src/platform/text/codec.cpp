#include "platform/text/codec.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The byte of the character at `i` of the `n` units: a pair of surrogates is one character, and `i`
// is left on its last unit; '?' for a character Windows-1252 lacks or a lone surrogate.
char byteAt(const char16_t* units, qsizetype& i, qsizetype n) {
  const char16_t u = units[i];
  if (u < 0x80) return static_cast<char>(u);
  if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) ++i;
  const unsigned char b = QChar::isSurrogate(u) ? 0 : byteOf(u);
  return b != 0 ? static_cast<char>(b) : '?';
}

// Copies the plain ASCII run at the start of the `n` units to `out`, sixteen and then eight
// characters at a time, the usual case of a report's line or a file's record; gives how many it
// copied, stopping before the first block that holds any other character.
qsizetype copyAscii(const char16_t* units, qsizetype n, char* out) {
  constexpr qsizetype block = 8;
  qsizetype i = 0;
  while (true) {
#if defined(__SSE2__)
    if (n - i >= 2 * block) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i + block));
      const __m128i high = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(short(0xFF80)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
        i += 2 * block;
        continue;
      }
    }
#endif
    if (n - i < block) return i;
    char16_t all = 0;
    for (qsizetype k = 0; k < block; ++k) all |= units[i + k];
    if (all >= 0x80) return i;
    for (qsizetype k = 0; k < block; ++k) out[i + k] = static_cast<char>(units[i + k]);
    i += block;
  }
}

// The bytes of `text` written from `p` on, one a character at most; gives where they end.
char* scriviWindows1252(QStringView text, char* p) {
  const qsizetype n = text.size();
  const char16_t* units = text.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    const qsizetype ascii = copyAscii(units + i, n - i, p);
    p += ascii;
    i += ascii;
    if (i >= n) break;
    *p++ = byteAt(units, i, n);
  }
  return p;
}

// True when `bytes` hold one from 0x80 to 0x9F, the only ones Windows-1252 and Latin-1 read apart;
// eight bytes looked at a time, the high bit of each first.
bool haByteAlti(QByteArrayView bytes) {
  const char* p = bytes.data();
  qsizetype n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    quint64 otto;
    std::memcpy(&otto, p, sizeof otto);
    if ((otto & 0x8080808080808080ULL) == 0) continue;
    for (int k = 0; k < 8; ++k)
      if (static_cast<unsigned char>(p[k]) >= 0x80 && static_cast<unsigned char>(p[k]) < 0xA0) return true;
  }
  for (; n > 0; ++p, --n)
    if (static_cast<unsigned char>(*p) >= 0x80 && static_cast<unsigned char>(*p) < 0xA0) return true;
  return false;
}

}  // namespace

QByteArray toWindows1252(QStringView text) {
  // One byte a character at most (a surrogate pair gives one): written in place, cut to size.
  QByteArray out(text.size(), Qt::Uninitialized);
  out.truncate(scriviWindows1252(text, out.data()) - out.data());
  return out;
}

void appendWindows1252(QByteArray& out, QStringView text) {
  const qsizetype inizio = out.size();
  out.resize(inizio + text.size());
  out.truncate(scriviWindows1252(text, out.data() + inizio) - out.data());
}

void toWindows1252ToWidth(QByteArray& out, QStringView text, qsizetype width) {
  if (width <= 0) {
    out.clear();
    return;
  }
  out.resize(width);
  char* p = out.data();
  char* const end = p + width;
  const char16_t* src = text.utf16();
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && p < end) {
    const qsizetype ascii = copyAscii(src + i, std::min(n - i, qsizetype(end - p)), p);
    p += ascii;
    i += ascii;
    if (i >= n || p >= end) break;
    // One character, as toWindows1252 encodes it.
    *p++ = byteAt(src, i, n);
    ++i;
  }
  std::memset(p, ' ', std::size_t(end - p));
}

QString fromWindows1252(QByteArrayView bytes) {
  // Without a byte from 0x80 to 0x9F (nearly every field and line: plain letters and digits) the
  // text is the bytes read as Latin-1, which the library turns eight and more at a time.
  if (!bytes.isEmpty() && !haByteAlti(bytes)) return QString::fromLatin1(bytes.data(), bytes.size());
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* p = out.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *p++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

}  // namespace platform::text
