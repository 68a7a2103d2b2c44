// Records A, B and Z of the DMA file on a small institute of its own: each field at its place, the
// institute's own data or the ministry's in the second address block, the counts written at the end.

#include "returns/dma/record_abz.h"

#include "../dma_modello/fixture_dma.h"
#include "platform/forms/host.h"
#include "returns/dma/chiavi_dma.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::dma;
using namespace dma_prova;

// Characters `da` to `a` (1-based, both included).
QString pos(const QString& r, int da, int a) {
  // Turns 1-based positions into an index and a length: pos(r, 16, 20) takes five characters from
  // index 15. A record that is too short gives a shorter string, so the comparison fails instead
  // of reading past the end.
  return r.mid(da - 1, a - da + 1);
}

QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}

class RecordAbz : public FixtureDma {
 protected:
  // Checks the frame the records share: 1897 characters of data, the A at 1898 and CR LF make
  // 1900. An ASSERT returns from this helper only, so on a wrong length the calling test still
  // goes on to its own checks.
  void cornice(const QString& r) {
    ASSERT_EQ(r.size(), 1900);
    EXPECT_EQ(pos(r, 1898, 1898), QStringLiteral("A"));
    EXPECT_EQ(r.right(2), QStringLiteral("\r\n"));
  }
};

TEST_F(RecordAbz, RecordA) {
  struct Caso {
    const char* anno;
    QString rsv;
  };
  // Campo_RsvS is tried empty, shorter than its field and filling all 200 characters. The years
  // show that only the last two digits enter the record: 2007 gives INP07.
  const Caso casi[] = {
      {"2007", QString()}, {"2012", QStringLiteral("XYZ")}, {"2012", QString(200, QLatin1Char('R'))}};
  for (const Caso& c : casi) {
    Parametri_DMA p = parametri();
    p.Anno = QString::fromLatin1(c.anno);
    p.Campo_RsvS = c.rsv;
    Corsa_DMA corsa(ambiente(), p);
    const QString a = Genera_Record_A_DMA(corsa);
    cornice(a);
    EXPECT_EQ(pos(a, 1, 1), QStringLiteral("A"));
    EXPECT_EQ(pos(a, 2, 15), blanks(14));
    EXPECT_EQ(pos(a, 16, 20), QStringLiteral("INP") + p.Anno.right(2));
    EXPECT_EQ(pos(a, 21, 22), QStringLiteral("01"));
    EXPECT_EQ(pos(a, 23, 38), kCfIstituto + blanks(5));
    EXPECT_EQ(pos(a, 39, 521), blanks(521 - 38));
    EXPECT_EQ(pos(a, 522, 529), QStringLiteral("00000000"));
    EXPECT_EQ(pos(a, 530, 1697), blanks(1697 - 529));
    EXPECT_EQ(pos(a, 1698, 1897), c.rsv.leftJustified(200)) << c.rsv.size();
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RecordAbz, CampoRsvSTroppoLungo) {
  support::ScriptedHost h;
  // The limit itself is allowed: 200 characters pass without a message, 201 are refused with one.
  EXPECT_TRUE(Controlla_Campo_RsvS(h, QStringLiteral("Titolo"), QString(200, QLatin1Char('x'))));
  EXPECT_TRUE(h.messages().empty());
  h.answerMessage(mb::Ok, QStringLiteral("Il parametro <Campo_RsvS>"));
  EXPECT_FALSE(Controlla_Campo_RsvS(h, QStringLiteral("Titolo"), QString(201, QLatin1Char('x'))));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0].text,
            QStringLiteral(
                "Il parametro <Campo_RsvS> supera i 200 caratteri ammessi nel record di testa della DMA. "
                "Impossibile continuare."));
  EXPECT_TRUE(h.messages()[0].style & mb::Information);
  EXPECT_EQ(h.messages()[0].title, QStringLiteral("Titolo"));
}

TEST_F(RecordAbz, RecordBConIDatiDelMinisteroODellIstituto) {
  // The first pass keeps the Cf_Dicast that parametri gives and expects the ministry's data in the
  // second block; the other sets it to the institute's code and expects the institute's data
  // repeated there.
  for (bool proprio : {false, true}) {
    Parametri_DMA p = parametri(1);
    if (proprio) p.Cf_Dicast = kCfIstituto;
    Corsa_DMA corsa(ambiente(), p);
    const QString b = Genera_Record_B_DMA(corsa);
    cornice(b);
    EXPECT_EQ(pos(b, 1, 1), QStringLiteral("B"));
    EXPECT_EQ(pos(b, 2, 12), kCfIstituto);
    EXPECT_EQ(pos(b, 13, 17), QStringLiteral("12345"));
    EXPECT_EQ(pos(b, 18, 25), QStringLiteral("00000001"));
    EXPECT_EQ(pos(b, 26, 32), blanks(7));
    EXPECT_EQ(pos(b, 33, 43), p.Cf_Dicast);
    EXPECT_EQ(pos(b, 44, 54), kCfIstituto);
    EXPECT_EQ(pos(b, 55, 59), QStringLiteral("12345"));
    EXPECT_EQ(pos(b, 60, 76), blanks(17));
    EXPECT_EQ(pos(b, 77, 78), QStringLiteral("15"));
    EXPECT_EQ(pos(b, 79, 89), kCfIstituto);
    EXPECT_EQ(pos(b, 90, 90), blanks(1));
    EXPECT_EQ(pos(b, 91, 96), QStringLiteral("012012"));
    // Only the start of the name is checked, but all 60 characters are kept to compare the copies
    // in the later blocks.
    const QString nome = pos(b, 97, 156);
    EXPECT_TRUE(nome.startsWith(QStringLiteral("AQIC80000X"))) << nome.toStdString();
    EXPECT_EQ(pos(b, 157, 160), QStringLiteral("A345"));
    EXPECT_EQ(pos(b, 161, 220), QStringLiteral("VIA ROMA 1").leftJustified(60));
    EXPECT_EQ(pos(b, 221, 225), QStringLiteral("67100"));
    // "0862 12.34/5": the digits and blanks after them
    EXPECT_EQ(pos(b, 226, 237), QStringLiteral("086212345   "));
    EXPECT_EQ(pos(b, 238, 249), QStringLiteral("0862123456  "));
    EXPECT_EQ(pos(b, 250, 349), QStringLiteral("AQIC80000X@ISTRUZIONE.IT").leftJustified(100));
    // An address block is 253 characters: 60 for the name, 4 for the town code, 60 for the street,
    // 5 for the postcode, and 124 for two numbers of 12 and a mail address of 100. The ministry's
    // block leaves those 124 blank.
    const QString secondo = pos(b, 350, 602);
    if (proprio) {
      EXPECT_EQ(secondo, nome + pos(b, 157, 349)) << "the institute's own data";
    } else {
      EXPECT_EQ(secondo, QStringLiteral("MINISTERO DELLA PUBBLICA ISTRUZIONE").leftJustified(60) +
                             QStringLiteral("H501") + QStringLiteral("VIA TRASTEVERE").leftJustified(60) +
                             QStringLiteral("00153") + blanks(124));
    }
    // The third block holds the institute's data in both passes, whatever Cf_Dicast says.
    EXPECT_EQ(pos(b, 603, 855), nome + pos(b, 157, 349));
    EXPECT_EQ(pos(b, 856, 871), kCfDipendente);
    EXPECT_EQ(pos(b, 872, 895), QStringLiteral("D'ANGELO").leftJustified(24));
    EXPECT_EQ(pos(b, 896, 915), QStringLiteral("MARIA").leftJustified(20));
    EXPECT_EQ(pos(b, 916, 916), QStringLiteral("F"));
    EXPECT_EQ(pos(b, 917, 924), QStringLiteral("12051970"));
    EXPECT_EQ(pos(b, 925, 964), QStringLiteral("L'AQUILA").leftJustified(40));
    EXPECT_EQ(pos(b, 965, 966), QStringLiteral("AQ"));
    // The counts are still zero when the record is generated; Scrivi_Conteggi_Record_B_DMA fills
    // these 32 places afterwards.
    EXPECT_EQ(pos(b, 967, 999), QStringLiteral("1") + QString(32, QLatin1Char('0')));
    EXPECT_EQ(pos(b, 1000, 1015), blanks(16));
    EXPECT_EQ(pos(b, 1016, 1026), QString(11, QLatin1Char('0')));
    EXPECT_EQ(pos(b, 1027, 1028), blanks(2));
    EXPECT_EQ(pos(b, 1029, 1060), QString(32, QLatin1Char('0')));
    EXPECT_EQ(pos(b, 1061, 1072), QStringLiteral("852000852000"));
    EXPECT_EQ(pos(b, 1073, 1897), blanks(1897 - 1072));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RecordAbz, CapoSenzaComuneDiNascitaEConteggi) {
  Parametri_DMA p = parametri(12);
  p.Capo = kSenzaNascita;
  Corsa_DMA corsa(ambiente(), p);
  QString b = Genera_Record_B_DMA(corsa);
  EXPECT_EQ(pos(b, 91, 96), QStringLiteral("122012"));
  // Without a birthplace, both the town (40) and the province (2) stay blank, and no message is
  // raised.
  EXPECT_EQ(pos(b, 925, 966), blanks(42));
  struct Caso {
    int dip, z1, z2;
    bool z3;
    const char* conti;
  };
  // Four counts of eight digits each: 12, 3, 0 and true give 00000012, 00000003, 00000000 and
  // 00000001. The last case fills all eight digits of the first count.
  const Caso casi[] = {
      {12, 3, 0, true, "00000012000000030000000000000001"},
      {1, 0, 0, false, "00000001000000000000000000000000"},
      {12345678, 7, 2, true, "12345678000000070000000200000001"},
  };
  for (const Caso& c : casi) {
    // The same `b` is rewritten in place each time, so a digit left over from the case before
    // would show. The checks after it make sure the length and the neighbouring positions do not
    // change.
    Scrivi_Conteggi_Record_B_DMA(corsa, b, c.dip, c.z1, c.z2, c.z3);
    EXPECT_EQ(pos(b, 968, 999), QString::fromLatin1(c.conti));
    EXPECT_EQ(b.size(), 1900);
    EXPECT_EQ(pos(b, 967, 967), QStringLiteral("1"));
    EXPECT_EQ(pos(b, 1000, 1015), blanks(16));
  }
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(RecordAbz, RecordZ) {
  Corsa_DMA corsa(ambiente(), parametri());
  const QString z = Genera_Record_Z_DMA(corsa, 12, 3);
  cornice(z);
  EXPECT_EQ(pos(z, 1, 1), QStringLiteral("Z"));
  EXPECT_EQ(pos(z, 2, 15), blanks(14));
  // Record Z gives each count nine digits, against the eight of record B.
  EXPECT_EQ(pos(z, 16, 24), QStringLiteral("000000001"));
  EXPECT_EQ(pos(z, 25, 33), QStringLiteral("000000012"));
  EXPECT_EQ(pos(z, 34, 42), QStringLiteral("000000003"));
  EXPECT_EQ(pos(z, 43, 1897), blanks(1897 - 42));
  // 40000 does not fit a signed 16-bit integer, so a count narrowed to that size would come out
  // wrong.
  const QString grande = Genera_Record_Z_DMA(corsa, 40000, 0);  // past 32767
  EXPECT_EQ(pos(grande, 25, 42), QStringLiteral("000040000000000000"));
}

}  // namespace
