#include "platform/text/codec.h"

#include "platform/text/textfile.h"

#include "../common/qt_print.h"

#include <gtest/gtest.h>

namespace {

using platform::text::appendWindows1252;
using platform::text::fromWindows1252;
using platform::text::toWindows1252;
using platform::text::toWindows1252ToWidth;

struct Mapping {
  unsigned char byte;
  char16_t unicode;
};

// The whole 0x80-0x9F block, where Windows-1252 departs from Latin-1.
constexpr Mapping kSpecial[] = {
    {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
    {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018},
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
    {0x9E, 0x017E}, {0x9F, 0x0178},
};

// Latin-1 part: the accented letters of Italian and a few signs that reports print.
constexpr Mapping kLatin1Sample[] = {
    {0xA0, 0x00A0}, {0xA3, 0x00A3}, {0xA7, 0x00A7}, {0xB0, 0x00B0}, {0xB7, 0x00B7}, {0xC0, 0x00C0},
    {0xC8, 0x00C8}, {0xC9, 0x00C9}, {0xCC, 0x00CC}, {0xD2, 0x00D2}, {0xD9, 0x00D9}, {0xE0, 0x00E0},
    {0xE8, 0x00E8}, {0xE9, 0x00E9}, {0xEC, 0x00EC}, {0xF2, 0x00F2}, {0xF9, 0x00F9}, {0xFF, 0x00FF},
};

void expectBothWays(const Mapping& m) {
  const QByteArray byte(1, static_cast<char>(m.byte));
  const QString character(QChar(m.unicode));
  EXPECT_EQ(fromWindows1252(byte), character) << "byte 0x" << std::hex << int(m.byte);
  EXPECT_EQ(toWindows1252(character), byte) << "U+" << std::hex << int(m.unicode);
}

TEST(Codec, EverySpecialCharacterBothWays) {
  for (const Mapping& m : kSpecial) expectBothWays(m);
}

TEST(Codec, Latin1CharactersBothWays) {
  for (const Mapping& m : kLatin1Sample) expectBothWays(m);
}

TEST(Codec, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = fromWindows1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(toWindows1252(text), all);
}

TEST(Codec, CharactersWithoutAByteBecomeQuestionMarks) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QStringLiteral("€ 5"), QByteArray("\x80 5")},
      {QStringLiteral("Łódź"), QByteArray("?\xF3"
                                          "d?")},
      {QString(QChar(0x0080)), QByteArray("?")},  // a C1 control that is not one of the five
      {QString(QChar(0x009F)), QByteArray("?")},
      {QStringLiteral("中文"), QByteArray("??")},
      {QString::fromUtf8("a\xF0\x9F\x98\x80"
                         "b"),
       QByteArray("a?b")},                                            // one character outside the BMP
      {QString(QChar(0xD800)) + QLatin1Char('x'), QByteArray("?x")},  // a lone surrogate
      {QString(QChar(0xDC00)), QByteArray("?")},
  };
  for (const Case& c : cases) EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(Codec, AsciiAndControlsPassUnchanged) {
  QByteArray ascii;
  for (int b = 0; b < 128; ++b) ascii.append(static_cast<char>(b));
  EXPECT_EQ(toWindows1252(QString::fromLatin1(ascii)), ascii);
  EXPECT_EQ(fromWindows1252(ascii), QString::fromLatin1(ascii));
}

TEST(Codec, ASpecialByteAtEveryPlaceOfALineIsDecodedAsItself) {
  // Plain lines are read in blocks of eight bytes: the one byte that differs from Latin-1 is found
  // in a block, in the part after the last block and at either end, and a Latin-1 byte changes nothing.
  for (const char special : {'\x80', '\x9F', '\xA0', '\xE8'}) {
    for (int lunghezza = 1; lunghezza <= 20; ++lunghezza) {
      for (int posto = 0; posto < lunghezza; ++posto) {
        QByteArray riga(lunghezza, 'x');
        riga[posto] = special;
        QString atteso(lunghezza, QLatin1Char('x'));
        atteso[posto] = fromWindows1252(QByteArray(1, special)).at(0);
        EXPECT_EQ(fromWindows1252(riga), atteso) << lunghezza << " " << posto << " " << int(special);
      }
    }
  }
  EXPECT_FALSE(fromWindows1252(QByteArrayView("", 0)).isNull());
}

TEST(Codec, EmptyText) {
  EXPECT_TRUE(toWindows1252(QString()).isEmpty());
  EXPECT_TRUE(fromWindows1252(QByteArray()).isEmpty());
}

TEST(Codec, MixedTextsAtEveryPlaceGiveTheBytesOfTheirCharactersOneByOne) {
  // ASCII runs broken by other characters at every offset and length: the whole text gives the
  // bytes of its characters encoded alone, on its own or appended.
  const QString pezzi[] = {QStringLiteral("a"),
                           QStringLiteral("\u20ac"),
                           QStringLiteral("\u00e8"),
                           QString(QChar(0x7f)),
                           QString(QChar(0x80)),
                           QStringLiteral("\u4e2d"),
                           QString::fromUtf8("\xF0\x9F\x98\x80"),
                           QString(QChar(0xD800))};
  quint32 seme = 20261220;
  const auto caso = [&seme](quint32 n) {
    seme = seme * 1664525u + 1013904223u;
    return (seme >> 8) % n;
  };
  for (int prova = 0; prova < 400; ++prova) {
    QString testo;
    QByteArray atteso;
    const quint32 lunghezza = caso(40);
    for (quint32 k = 0; k < lunghezza; ++k) {
      const QString& pezzo = caso(4) == 0 ? pezzi[caso(8)] : pezzi[0];
      testo += pezzo;
      atteso += toWindows1252(QStringView(pezzo));
    }
    ASSERT_EQ(toWindows1252(testo), atteso) << testo.toStdString();
    // The same bytes after those already in an array.
    QByteArray accodati("prima\r\n");
    appendWindows1252(accodati, testo);
    ASSERT_EQ(accodati, QByteArray("prima\r\n") + atteso) << testo.toStdString();
    // The same characters seen from an offset that is not the text's start.
    if (!testo.isEmpty() && !testo.front().isSurrogate()) {
      ASSERT_EQ(toWindows1252(QStringView(testo).mid(1)), atteso.mid(toWindows1252(testo.left(1)).size()));
    }
  }
}

// A record written into a kept buffer has the bytes of the text fitted to the width and then
// encoded, whatever came before it in the buffer.
TEST(Codec, ARecordToWidthHasTheBytesOfTheFittedTextEncoded) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString ascii40 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
  struct Case {
    QString text;
    qsizetype width;
  };
  const Case cases[] = {
      {QString(), 132},
      {QString(), 0},
      {QStringLiteral("riga"), -1},
      {QStringLiteral("riga corta"), 132},
      {ascii40, 40},
      {ascii40, 39},
      {ascii40, 8},
      {ascii40, 7},
      {ascii40, 3},
      {ascii40 + ascii40 + ascii40 + ascii40, 132},
      {QStringLiteral("Mosè Niccolò|Città|perché|ÀÈÌÒÙ"), 132},
      {QStringLiteral("1234567à9012345678"), 12},
      {QStringLiteral("Totale € 1.234,56 ‰ “virgolette” – Œ Ÿ ž"), 132},
      {QStringLiteral("Łódź 中文 ₹ Ω"), 132},
      {QString(QChar(0x0080)) + QChar(0x009F) + QChar(0x0081) + QChar(0x009D) + QChar(0x00A0), 10},
      {QStringLiteral("abcdefg") + smile + QStringLiteral("hijklmnop"), 8},
      {QStringLiteral("abcdefg") + smile + QStringLiteral("hijklmnop"), 7},
      {QStringLiteral("abcdefg") + smile + QStringLiteral("hijklmnop"), 132},
      {QString(QChar(0xD800)) + QStringLiteral("abcdefgh") + QChar(0xDC00), 132},
      {QStringLiteral("abcdefgh") + QChar(0xD83D), 132},
      {QStringLiteral("abcdefgh") + QChar(0xD83D), 9},
      {QStringLiteral("col1\tcol2\tcol3\t\t"), 132},
      {QStringLiteral("\t\t\t\t\t\t\t\t\t"), 4},
      {QStringLiteral("fine con blanchi      "), 20},
      {QString(200, QLatin1Char('=')), 132},
      {QString(200, QChar(0x00E8)), 150},
  };
  QByteArray buffer;
  for (const Case& c : cases) {
    const QByteArray atteso = toWindows1252(platform::text::fitToWidth(c.text, c.width));
    toWindows1252ToWidth(buffer, c.text, c.width);
    EXPECT_EQ(buffer, atteso) << c.text.toStdString() << " width " << c.width;
    // A copy taken of the record keeps its bytes when the buffer takes the next one.
    const QByteArray copia = buffer;
    toWindows1252ToWidth(buffer, QStringLiteral("altro"), 16);
    EXPECT_EQ(copia, atteso) << c.text.toStdString();
    QByteArray nuovo;
    toWindows1252ToWidth(nuovo, c.text, c.width);
    EXPECT_EQ(nuovo, atteso) << c.text.toStdString();
  }
  // Every character of the basic plane, at every position of an ASCII block.
  QString tutti;
  for (char32_t u = 0; u < 0x10000; ++u) tutti.append(QChar(char16_t(u)));
  for (qsizetype inizio = 0; inizio < 8; ++inizio) {
    const QString text = QString(inizio, QLatin1Char('x')) + tutti;
    toWindows1252ToWidth(buffer, text, text.size() + 3);
    EXPECT_EQ(buffer, toWindows1252(platform::text::fitToWidth(text, text.size() + 3))) << inizio;
  }
}

}  // namespace
