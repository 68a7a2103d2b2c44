// The layouts of the punch files and the reading of one line.

#include "attendance/punches/tracciati.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace attendance::gestione;

// A SOMEtime line: date, blank, time, direction, blank, badge (10), terminal (4), 4 unused,
// 2 unused, entered-by (6), text.
QString sometime(const char* data, const char* ora, const char* dir, const char* badge, const char* term,
                 const char* segno = "  ", const char* da = "      ", const char* testo = "") {
  // With no text the line is 43 characters: date at 0, time at 9, direction at 15, badge at 17,
  // terminal at 27, segno at 35, da at 37, and testo from 43 on. leftJustified pads but does not
  // cut, and data, ora, dir and segno are not padded at all, so an argument of the wrong width
  // shifts every field after it.
  return QString::fromLatin1(data) + QLatin1Char(' ') + QString::fromLatin1(ora) + QString::fromLatin1(dir) +
         QLatin1Char(' ') + QString::fromLatin1(badge).leftJustified(10) +
         QString::fromLatin1(term).leftJustified(4) + QStringLiteral("    ") + QString::fromLatin1(segno) +
         QString::fromLatin1(da).leftJustified(6) + QString::fromLatin1(testo);
}

TEST(Tracciati, LaPrimaRigaRiconosceSOMEtime) {
  // 8 + 1 + 6 + 1 + 1 + 10 + 4 + 4 + 2 + 6 = 43, the shortest line that is still recognised; one
  // character less is refused below.
  const QString riga43 = sometime("20241104", "075812", "0", "00012", "0001", "99", "000000");
  ASSERT_EQ(riga43.size(), 43);
  EXPECT_TRUE(Prima_Riga_SOMEtime(riga43));
  EXPECT_FALSE(Prima_Riga_SOMEtime(riga43.left(42)));
  // Blanks in place of "99" are recognised too when the entered-by field is "000999".
  QString con999 = sometime("20241104", "075812", "0", "00012", "0001", "  ", "000999");
  EXPECT_TRUE(Prima_Riga_SOMEtime(con999));
  // A recognised first line wins over the model passed in: each of the five models gives layout 0.
  // With any other text the model itself comes back as the layout.
  for (const int modello : {0, 1, 2, 3, 4}) EXPECT_EQ(Tracciato_Del_File(modello, riga43), 0) << modello;
  EXPECT_EQ(Tracciato_Del_File(2, QStringLiteral("qualcosa")), 2);
  EXPECT_EQ(Tracciato_Del_File(4, QStringLiteral("qualcosa")), 4);
}

TEST(Tracciati, CampiDiOgniTracciato) {
  // The fields keep fixed places whatever the layout: date 0, time 2, direction 3, badge 5,
  // terminal 6. In layout 0 the badge keeps its padding, while the free text in place 10 loses the
  // blanks around it.
  const auto s = Leggi_Riga_Timbratura(
      sometime("20241104", "075812", "0", "00012", "0003", "99", "000034", "  Uscita per servizio  "), 0);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ((*s)[0], QStringLiteral("20241104"));
  EXPECT_EQ((*s)[2], QStringLiteral("075812"));
  EXPECT_EQ((*s)[3], QStringLiteral("0"));
  EXPECT_EQ((*s)[5], QStringLiteral("00012     "));
  EXPECT_EQ((*s)[6], QStringLiteral("0003"));
  EXPECT_EQ((*s)[8], QStringLiteral("99"));
  EXPECT_EQ((*s)[9], QStringLiteral("000034"));
  EXPECT_EQ((*s)[10], QStringLiteral("Uscita per servizio"));

  //                    1234567890123456789012345678901234567
  const QString com = QStringLiteral("00001 0000004711 2024/11/04 07:58 e");
  // The separators go and the seconds, which the line lacks, become "00": "2024/11/04 07:58" gives
  // "20241104" and "075800", the same form layout 0 has.
  const auto c = Leggi_Riga_Timbratura(com, 1);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ((*c)[0], QStringLiteral("20241104"));
  EXPECT_EQ((*c)[2], QStringLiteral("075800"));
  EXPECT_EQ((*c)[3], QStringLiteral("0"));  // "e" an entry
  EXPECT_EQ((*c)[5], QStringLiteral("0000004711"));
  EXPECT_EQ((*c)[7], QStringLiteral("00001"));
  EXPECT_EQ((*c)[6], QString());
  // The direction is the character at offset 34, so left(34) keeps the rest of the line and only
  // the entry becomes an exit.
  EXPECT_EQ((*Leggi_Riga_Timbratura(com.left(34) + QLatin1Char('U'), 1))[3], QStringLiteral("1"));
  EXPECT_FALSE(Leggi_Riga_Timbratura(QStringLiteral("* intestazione"), 1).has_value());

  //                    123456789012345678901234567890
  const QString zuc = QStringLiteral("0010000004711100011503121402");
  // The pieces are 001, 0000004711, 1, 0001, 150312, 1402. The date is day, month and two-digit
  // year, so "150312" becomes 2012-03-15 and not 2015-03-12.
  const auto z = Leggi_Riga_Timbratura(zuc, 2);
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ((*z)[0], QStringLiteral("20120315"));
  EXPECT_EQ((*z)[2], QStringLiteral("140200"));
  EXPECT_EQ((*z)[3], QStringLiteral("1"));
  EXPECT_EQ((*z)[5], QStringLiteral("0000004711"));
  EXPECT_EQ((*z)[6], QStringLiteral("0001"));

  //                    12345678901234567890123456789012
  const QString gong = QStringLiteral("   4711 04/11/24 07:58 i 0001 03");
  // The badge is aligned to the right with blanks and comes out trimmed. The last two pieces
  // change order: "03", at the end of the line, goes to place 6, and "0001", before it, to place
  // 7.
  const auto g = Leggi_Riga_Timbratura(gong, 3);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ((*g)[0], QStringLiteral("20241104"));
  EXPECT_EQ((*g)[2], QStringLiteral("075800"));
  EXPECT_EQ((*g)[3], QStringLiteral("0"));  // "i" an entry
  EXPECT_EQ((*g)[5], QStringLiteral("4711"));
  EXPECT_EQ((*g)[6], QStringLiteral("03"));
  EXPECT_EQ((*g)[7], QStringLiteral("0001"));

  // Tracciato_Del_File can return 4, but no line is read with it, not even one that layout 3
  // accepts.
  EXPECT_FALSE(Leggi_Riga_Timbratura(gong, 4).has_value());
  // A short line gives short or empty pieces.
  const auto corta = Leggi_Riga_Timbratura(QStringLiteral("2024"), 0);
  // Layout 0 does not refuse a truncated line, so a value here does not mean a usable punch: the
  // caller has to test the date and the time as well.
  ASSERT_TRUE(corta.has_value());
  EXPECT_EQ((*corta)[0], QStringLiteral("2024"));
  EXPECT_EQ((*corta)[2], QString());
}

TEST(Tracciati, DirezioniETipi) {
  struct Caso {
    const char* dir;
    int tracciato;
    const char* tipo;  // nullptr: not a punch
  };
  // Layout 0 swaps the first two directions ("0" gives type "1", "1" gives "0") while layout 2
  // keeps them. From "2" to "4" the cases pass unchanged; "5", an empty text and a letter give no
  // type.
  for (const Caso& c : {Caso{"0", 0, "1"}, Caso{"1", 0, "0"}, Caso{"0", 2, "0"}, Caso{"1", 2, "1"},
                        Caso{"2", 0, "2"}, Caso{"3", 2, "3"}, Caso{"4", 1, "4"}, Caso{"5", 0, nullptr},
                        Caso{"", 2, nullptr}, Caso{"E", 0, nullptr}}) {
    const auto tipo = Tipo_Della_Direzione(QString::fromLatin1(c.dir), c.tracciato);
    // value_or turns a missing type into "?", which matches no expected type, so the check fails
    // with its case printed instead of reading an empty optional.
    if (c.tipo == nullptr)
      EXPECT_FALSE(tipo.has_value()) << c.dir << " " << c.tracciato;
    else
      EXPECT_EQ(tipo.value_or(QStringLiteral("?")), QString::fromLatin1(c.tipo))
          << c.dir << " " << c.tracciato;
  }
}

TEST(Tracciati, DateEOreLeggibili) {
  // 2024 is a leap year and 2023 is not, so the same day and month pass in one and fail in the
  // other.
  EXPECT_TRUE(Data_Leggibile(QStringLiteral("20240229")));
  EXPECT_FALSE(Data_Leggibile(QStringLiteral("20230229")));
  EXPECT_FALSE(Data_Leggibile(QStringLiteral("2024 101")));
  EXPECT_FALSE(Data_Leggibile(QStringLiteral("2024110")));
  EXPECT_TRUE(Ora_Leggibile(QStringLiteral("235959")));
  EXPECT_FALSE(Ora_Leggibile(QStringLiteral("240000")));
  // Hours and minutes alone are refused; this is why the layouts without seconds are completed
  // with "00" when the line is read.
  EXPECT_FALSE(Ora_Leggibile(QStringLiteral("0758")));
  EXPECT_FALSE(Ora_Leggibile(QStringLiteral("07:58:")));
}

// The day and time read digit by digit are those the date formats give, at every edge of the
// calendar and of the clock; a field they do not read gives none.
TEST(Tracciati, DateEOreComeIFormatiLeLeggono) {
  // 1900 has no 29 February, while 2000 and 2024 have one. Month 0 and 13 and day 0, 32 and 99 are
  // there to be refused.
  for (const char* anno : {"0000", "0001", "0999", "1900", "2000", "2023", "2024", "9999"})
    for (int mese = 0; mese <= 13; ++mese)
      for (int giorno : {0, 1, 28, 29, 30, 31, 32, 99}) {
        const QString campo =
            QString::fromLatin1(anno) +
            QStringLiteral("%1%2").arg(mese, 2, 10, QLatin1Char('0')).arg(giorno, 2, 10, QLatin1Char('0'));
        // Qt's own parser is the reference: both the refusals and the values must agree with it,
        // and Data_Leggibile must agree with Data_Del_Campo.
        const QDate atteso = QDate::fromString(campo, QStringLiteral("yyyyMMdd"));
        const std::optional<QDate> letto = Data_Del_Campo(campo);
        EXPECT_EQ(letto.has_value(), atteso.isValid()) << campo.toStdString();
        if (letto) EXPECT_EQ(*letto, atteso) << campo.toStdString();
        EXPECT_EQ(Data_Leggibile(campo), atteso.isValid()) << campo.toStdString();
      }
  // The last text is eight full-width digits, which Unicode counts as digits: only the ASCII ones
  // may pass. They need fromUtf8, since Latin-1 cannot hold them.
  for (const char* campo : {"2024 101", "2024110", "202411011", "2024-1-1", "", "２０２４１１０１"})
    EXPECT_FALSE(Data_Del_Campo(QString::fromUtf8(campo))) << campo;
  for (int ore : {0, 7, 23, 24, 99})
    for (int minuti : {0, 59, 60})
      for (int secondi : {0, 30, 59, 60, 99}) {
        const QString campo = QStringLiteral("%1%2%3")
                                  .arg(ore, 2, 10, QLatin1Char('0'))
                                  .arg(minuti, 2, 10, QLatin1Char('0'))
                                  .arg(secondi, 2, 10, QLatin1Char('0'));
        const QTime atteso = QTime::fromString(campo, QStringLiteral("HHmmss"));
        const std::optional<QTime> letto = Ora_Del_Campo(campo);
        EXPECT_EQ(letto.has_value(), atteso.isValid()) << campo.toStdString();
        if (letto) EXPECT_EQ(*letto, atteso) << campo.toStdString();
      }
  // "07:58:", " 75812" and "07581a" have the right length of six, so here it is the characters
  // that must be refused and not the size.
  for (const char* campo : {"0758", "07:58:", "0758123", " 75812", "07581a"})
    EXPECT_FALSE(Ora_Del_Campo(QString::fromLatin1(campo))) << campo;
}

}  // namespace
