/*
 * Checks the conversion between strings of two-digit column widths and arrays of integers indexed
 * by code, for single strings and for the five areas of a print. It then checks that a print's
 * arrays clear strings and widths together, and that the strings survive a round trip through an
 * ini section. The order is string first, widths second: parsing fills the arrays, so they change
 * when the string is loaded or everything is emptied.
 */
#include "output/lunghezze.h"

#include "output/array_stampa.h"
#include "platform/common/qt_print.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

TEST(StringaLunghezze, OgniCoppiaDaLaLarghezzaDelSuoCodice) {
  struct Caso {
    QString stringa;
    std::vector<int> attese;
  };
  // The string is cut into pairs first and blanks are ignored within a pair. " 55 x1-27" gives "
  // 5", "5 ", "x1", "-2" and "7", hence 5, 5, 0, 0, 7; removing the blanks first would have given
  // 55.
  const std::vector<Caso> casi = {
      {QStringLiteral("05301099"), {5, 30, 10, 99, 0}},
      // Blanks skipped, no leading digit reads 0, a lone last character is its own pair.
      {QStringLiteral(" 55 x1-27"), {5, 5, 0, 0, 7}},
      {QString(), {0, 0, 0, 0, 0}},
      {QStringLiteral("0102030405060708"), {1, 2, 3, 4, 5}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.stringa.toStdString());
    // Starting from -1 shows that elements beyond the end of the string are set to 0, not left as
    // they were.
    std::vector<int> larghezze(5, -1);
    output::Leggi_Stringa_Lunghezze(c.stringa, larghezze);
    EXPECT_EQ(larghezze, c.attese);
  }
}

TEST(StringaLunghezze, AndataERitorno) {
  // Fifty digits make 25 widths, so index 24 is the last one filled and index 25 is 0.
  const QString predefinita = QStringLiteral("02101010100205151310090908080815150402020405100202");
  std::array<int, 40> larghezze{};
  output::Leggi_Stringa_Lunghezze(predefinita, larghezze);
  EXPECT_EQ(larghezze[1], 10);
  EXPECT_EQ(larghezze[24], 2);
  EXPECT_EQ(larghezze[25], 0);
  // The count decides how many pairs are written, since trailing zeros in the array do not mark an
  // end.
  EXPECT_EQ(output::Stringa_Lunghezze(larghezze, 25), predefinita);
  EXPECT_EQ(output::Stringa_Lunghezze(larghezze, 3), "021010");
  EXPECT_EQ(output::Stringa_Lunghezze(larghezze, 0), "");

  // A width of 100 needs three digits, which would shift the pairs after it, so writing raises
  // Overflow.
  larghezze[2] = 100;
  try {
    output::Stringa_Lunghezze(larghezze, 3);
    FAIL() << "a width of three digits was written";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::Overflow);
  }
}

TEST(StringaLunghezze, CinqueAreeNelleLoroMatrici) {
  std::array<QString, 5> stringhe;
  // Each pair's value equals its index, so a reading that is off by one shows up at once. Sixty
  // pairs exceed both array sizes.
  QString lunga;
  for (int c = 0; c < 60; ++c) lunga += QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
  stringhe = {lunga, QStringLiteral("0203"), lunga, QString(), QStringLiteral("99")};
  output::Lunghezze_Aree aree;
  // Old widths are put in the fourth area to show that loading an empty string sets them to 0.
  aree.Lunghezze_Area_4.fill(9);
  output::Carica_Lunghezze_Aree(stringhe, aree);
  EXPECT_EQ(aree.Lunghezze_Area_1[39], 39);  // pairs beyond the 40 codes are not read
  EXPECT_EQ(aree.Lunghezze_Area_2[1], 3);
  EXPECT_EQ(aree.Lunghezze_Area_3[50], 50);  // the third area has 51 codes
  EXPECT_EQ(aree.Lunghezze_Area_4, (std::array<int, 40>{}));
  EXPECT_EQ(aree.Lunghezze_Area_5[0], 99);
  // Areas are numbered from 0 here, so area(2) is the third and 5 is already out of range.
  EXPECT_EQ(aree.area(2).size(), 51u);
  EXPECT_THROW(aree.area(5), platform::Errore);
}

// Each form's arrays hold the width strings and the widths parsed from them, and empty both.
TEST(StringaLunghezze, LeLarghezzeStannoNegliArrayDelForm) {
  output::Array_Stampa array;
  array.Lunghezze_Campi_Aree = {QStringLiteral("0530"), QString(), QStringLiteral("07"), QString(),
                                QString()};
  output::Carica_Lunghezze_Aree(array.Lunghezze_Campi_Aree, array.Lunghezze);
  EXPECT_EQ(array.Lunghezze.Lunghezze_Area_1[1], 30);
  EXPECT_EQ(array.Lunghezze.Lunghezze_Area_3[0], 7);

  // A second object shows that the widths belong to one form and are not shared.
  output::Array_Stampa altro;
  EXPECT_EQ(altro.Lunghezze.Lunghezze_Area_1[1], 0);
  array.Nr_Elenco_Righe = 3;
  array.svuota();
  EXPECT_EQ(array.Lunghezze.Lunghezze_Area_1[1], 0);
  EXPECT_EQ(array.Lunghezze.Lunghezze_Area_3[0], 0);
  EXPECT_EQ(array.Lunghezze_Campi_Aree[0], QString());
  EXPECT_EQ(array.Nr_Elenco_Righe, 0);
}

using LunghezzeIni = support::TestConAmbiente;

TEST_F(LunghezzeIni, LeStringheNonVuoteTornanoDalleLoroChiavi) {
  const QString file = QDir(prova.cartella()).filePath(QStringLiteral("condiviso.ini"));
  const QString sezione = output::Sezione_Lunghezze(QStringLiteral("ALUNNI"));
  EXPECT_EQ(sezione, "LUNGHEZZA CAMPI SU STAMPE ALUNNI");
  const QStringList chiavi = output::Chiavi_Lunghezze_Alunni();
  const std::array<QString, 5> scritte = {QStringLiteral("0530"), QStringLiteral("10"), QString(),
                                          QStringLiteral("2020"), QStringLiteral("01")};
  EXPECT_TRUE(output::Scrive_Lunghezze_Campi(ambiente(), file, sezione, chiavi, scritte));
  // The third string is empty and leaves no key in the section, so four names come back for five
  // strings.
  EXPECT_EQ(platform::ini::keys(file, sezione),
            (QStringList{"Anagrafico", "Familiari_", "Iscrizioni", "Varie_____"}));

  // The placeholders show that reading replaces all five, including the third, which must become
  // empty because its key is absent.
  std::array<QString, 5> lette = {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                                  QStringLiteral("x"), QStringLiteral("x")};
  output::Leggi_Lunghezze_Campi(file, sezione, chiavi, lette);
  EXPECT_EQ(lette, scritte);
  EXPECT_TRUE(host().messages().empty());

  // The position in the list ties a key to its area. The names checked are padded with underscores
  // to ten characters, and they must match exactly to find the stored strings.
  EXPECT_EQ(output::Chiavi_Lunghezze_Dipendenti().at(3), "Contabili_");
  EXPECT_EQ(output::Chiavi_Lunghezze_Retribuzioni().at(4), "Dett___TFR");
}

}  // namespace
