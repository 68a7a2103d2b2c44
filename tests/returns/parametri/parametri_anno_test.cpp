// The parameters of the telematic returns of a year in the shared settings: sections, fixed-width
// values read and written, defaults and the collaborators' built-in rates.

#include "returns/parametri_anno.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using returns::Parametri_Anno;

// Reads and writes single keys of the shared settings file directly, beside the functions under
// test. That allows a test to store values which Scrive_Parametri_Anno would never produce, and to
// look at what it really wrote.
class ParametriAnno : public support::TestConAmbiente {
 protected:
  QString file() { return shell::File_Ini_Condiviso(ambiente()); }
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(file(), sezione, chiave, valore);
  }
  QString leggi(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(file(), sezione, chiave);
  }
};

TEST(Aliquote, RighePredefiniteEValoriMemorizzati) {
  struct Caso {
    QString memorizzato;
    int anno;
    QString atteso;
  };
  // A row is 36 characters: eight rates of four digits, in hundredths of a percent, then the year.
  // 2400 stands for 24,00 and 3272 for 32,72.
  const QString r2017 = QStringLiteral("24002400327232723272327232723323") + QStringLiteral("2017");
  const QString r2018 = QStringLiteral("240024003372337233723372337233722018");
  // The stored text is used only when it has its full length and ends in the year asked for.
  // Ending in 2024 it is returned untouched for 2024; the same rates ending in 2023 are dropped
  // for the built-in row.
  const Caso casi[] = {
      {{}, 2017, r2017},
      {{}, 2005, QStringLiteral("100015001750180018501900000000002005")},
      {{}, 2020, r2018},  // outside the table: the 2018 row, its year included
      {{}, 1999, r2018},
      {QStringLiteral("300030003000300030003000300030002024"), 2024,
       QStringLiteral("300030003000300030003000300030002024")},
      // A rate left as "0" makes the text short: the built-in rates of the year replace all eight.
      {QStringLiteral("3000300003000300030003000300032024"), 2024, r2018},
      {QStringLiteral("300030003000300030003000300030002023"), 2024, r2018},  // another year's rates
      // For 2020 the stored value ends in 2018 (the year box cannot be edited): read again, built-in.
      {r2018, 2020, r2018},
  };
  for (const Caso& c : casi) EXPECT_EQ(returns::Aliquote_Anno(c.memorizzato, c.anno), c.atteso) << c.anno;
}

TEST_F(ParametriAnno, SezioniDistinteEChiaviSenzaMaiuscole) {
  EXPECT_EQ(returns::Sezione_Dm10(2016), QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2016"));
  EXPECT_EQ(returns::Sezione_770(2013), QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 2013"));
  // The section without a year is a different section: its value must not show through when the
  // year's own section has none.
  scrivi(QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA"), QStringLiteral("Codice_Ateco"),
         QStringLiteral("111111"));
  EXPECT_EQ(returns::Leggi_Parametri_Anno(ambiente(), 2016, 2016).Cod_Ateco, QString());
  // Written with a small initial, unlike the key above, and still found: keys are matched without
  // regard to case.
  scrivi(returns::Sezione_Dm10(2016), QStringLiteral("codice_Ateco"), QStringLiteral("853100"));
  EXPECT_EQ(returns::Leggi_Parametri_Anno(ambiente(), 2016, 2016).Cod_Ateco, QStringLiteral("853100"));
}

TEST_F(ParametriAnno, UnAnnoSenzaNullaDaIValoriPredefiniti) {
  const Parametri_Anno p = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  // These defaults hold when the whole key is missing. A key that is present but short follows
  // another rule, checked in the next test.
  EXPECT_EQ(p.Par_Gen,
            (std::array<QString, 4>{QStringLiteral("0001"), QString(), QStringLiteral("0002"), QString()}));
  EXPECT_EQ(p.Path_Files, QStringLiteral("C:\\EXPORT\\"));
  for (const QString& s : p.str_V1) EXPECT_EQ(s, QStringLiteral("0000"));
  EXPECT_EQ(p.Rit_Espero,
            (std::array<QString, 3>{QStringLiteral("0023"), QStringLiteral("0024"), QStringLiteral("0025")}));
  EXPECT_EQ(p.Altre_770[0], QStringLiteral("0001"));
  EXPECT_EQ(p.Altre_770[4], QStringLiteral("0011"));
  EXPECT_EQ(p.Altre_770[12], QStringLiteral("0000"));
  EXPECT_EQ(p.Altre_770[13], QStringLiteral("80185250588"));
  EXPECT_EQ(p.Altre_770[14], QStringLiteral("00000000000"));
  EXPECT_FALSE(p.Si_Inps);
  EXPECT_TRUE(p.Si_Retr_Eff);
  EXPECT_FALSE(p.Ordina_x_Struttura);
  EXPECT_TRUE(p.Data_Carica.isEmpty());
  // 2024 is outside the table of rates, so the 2018 row comes back with its own year in the ninth
  // place.
  EXPECT_EQ(p.Al_Cococo[8], QStringLiteral("2018"));
  for (const QString& c : p.Par_Cor) EXPECT_TRUE(c.isEmpty());
  // The ministry's code is a setting of the installation.
  scrivi(QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Dicastero"), QStringLiteral("12345678901"));
  EXPECT_EQ(returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024).Altre_770[13],
            QStringLiteral("12345678901"));
}

TEST_F(ParametriAnno, ValoriCortiOStraniLettiSecondoLeRegole) {
  const QString s = returns::Sezione_Dm10(2024);
  // Four fields of ten characters are expected. The text ends after the first, and the others are
  // read as empty: the third does not fall back on 0002, because the key exists.
  scrivi(s, QStringLiteral("Parametri_"), QStringLiteral("0001"));
  // 40 + 4 + 36 = 80 characters make twenty codes of four: ten of 1111, then AB with its two
  // blanks, then nine of 2222. The other twenty places of the forty take 0000.
  scrivi(s, QStringLiteral("Strutture_Su_V1"),
         QString(40, QLatin1Char('1')) + QStringLiteral("AB  ") + QString(36, QLatin1Char('2')));
  // A lone backslash counts as no path, so the default folder is read.
  scrivi(s, QStringLiteral("Path_Files"), QStringLiteral("\\"));
  scrivi(s, QStringLiteral("Si_Ret_Eff"), QStringLiteral("0"));
  scrivi(s, QStringLiteral("Ord_x_Stru"), QStringLiteral("1"));
  // Ten characters fill the first field exactly; the remaining five are only blanks.
  scrivi(s, QStringLiteral("Comp_Ordin"), QStringLiteral("1234567890"));
  scrivi(returns::Sezione_770(2024), QStringLiteral("Data_Carica"), QStringLiteral("  /  /    "));
  // Fifteen codes of 11 characters make 165, and character 166 is the Si_Inps flag. The first code
  // is filled to its width with blanks, and the second, all blank, is read as empty.
  scrivi(returns::Sezione_770(2024), QStringLiteral("Codici_770"),
         QString(165, QLatin1Char(' ')).replace(0, 4, QStringLiteral("0007")) + QStringLiteral("1"));
  const Parametri_Anno p = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  EXPECT_EQ(p.Par_Gen, (std::array<QString, 4>{QStringLiteral("0001"), QString(), QString(), QString()}));
  EXPECT_EQ(p.str_V1[0], QStringLiteral("1111"));
  EXPECT_EQ(p.str_V1[10], QStringLiteral("AB  "));
  EXPECT_EQ(p.str_V1[19], QStringLiteral("2222"));
  for (int i = 20; i < 40; ++i) EXPECT_EQ(p.str_V1[std::size_t(i)], QStringLiteral("0000")) << i;
  EXPECT_EQ(p.Path_Files, QStringLiteral("C:\\EXPORT\\"));
  EXPECT_FALSE(p.Si_Retr_Eff);
  EXPECT_TRUE(p.Ordina_x_Struttura);
  EXPECT_EQ(p.Par_Cor[0], QStringLiteral("1234567890"));
  for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(p.Par_Cor[i].trimmed(), QString()) << i;
  EXPECT_TRUE(p.Data_Carica.isEmpty());  // "/  /" once its outer blanks are gone
  EXPECT_EQ(p.Altre_770[0], QStringLiteral("0007"));
  EXPECT_EQ(p.Altre_770[1], QString());
  EXPECT_TRUE(p.Si_Inps);
}

TEST_F(ParametriAnno, ScrittiAllaLargaEdEsattaERilettiUguali) {
  // Starts from the defaults, so the fields not assigned below also go through the writing and
  // come back.
  Parametri_Anno p = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  p.Par_Gen = {QStringLiteral("0001"), QStringLiteral("123"), QStringLiteral("0002"), QStringLiteral("123")};
  // Small letters on purpose: the position codes are turned to capitals when written.
  p.Par_Cor = {QStringLiteral("pg12345678"), QString(), QString(), QString(), QString(), QString()};
  p.Par_Cac = {QStringLiteral("X"),          QStringLiteral("3600"), QStringLiteral("30101"),
               QStringLiteral("1y6b6n6w8h"), QStringLiteral("2710"), QStringLiteral("Y710")};
  p.str_V1[3] = QStringLiteral("0");
  p.str_V1[5] = QStringLiteral("12  ");  // a shorter code keeps its blanks
  p.Rit_Espero[1] = QString();
  p.Data_Carica = QStringLiteral("01/09/2020");
  p.Si_Inps = true;
  // Keys the dialog does not own stay as they are.
  scrivi(returns::Sezione_Dm10(2024), QStringLiteral("Periodo_Su_V1"), QStringLiteral("2019"));
  const returns::Parametri_Form form = returns::Scrive_Parametri_Anno(ambiente(), 2024, p);

  const QString s = returns::Sezione_Dm10(2024);
  // Between quotes, the trailing blanks are kept.
  EXPECT_EQ(leggi(s, QStringLiteral("Parametri_")),
            QStringLiteral("0001      123       0002      123       "));
  EXPECT_EQ(form[0], QStringLiteral("0001      123       0002      123       "));
  // Only the matricola: filled to 10, then 33 blanks.
  EXPECT_EQ(form[1], QStringLiteral("PG12345678") + QString(33, QLatin1Char(' ')));
  // The widths are 10, 4, 5, 16, 4 and 4, 43 characters in all. The fourth field is wider than its
  // ten-character code and keeps six blanks.
  EXPECT_EQ(form[2], QStringLiteral("X         360030101") + QStringLiteral("1Y6B6N6W8H      ") +
                         QStringLiteral("2710Y710"));
  EXPECT_EQ(form[4].size(), 166);
  EXPECT_TRUE(form[4].endsWith(QLatin1Char('1')));
  // Codes 3, 4 and 5 start at 3 x 4 = 12: the single 0 was filled to 0000, the next is the
  // default, and the last keeps its blanks on the right.
  EXPECT_EQ(leggi(s, QStringLiteral("Strutture_Su_V1")).mid(12, 12), QStringLiteral("0000000012  "));
  // The emptied middle code is written as 0000, so the third one keeps its place.
  EXPECT_EQ(leggi(s, QStringLiteral("Ritenute_Espero")), QStringLiteral("002300000025"));
  // The year at the end is written as it stands in the parameters. With 2018 there, a later
  // reading for 2024 does not accept this text and takes the built-in rates again.
  EXPECT_EQ(leggi(s, QStringLiteral("Aliquote_Cococo2024")),
            QStringLiteral("240024003372337233723372337233722018"));
  EXPECT_EQ(leggi(s, QStringLiteral("Si_Ret_Eff")), QStringLiteral("1"));
  EXPECT_EQ(leggi(s, QStringLiteral("Periodo_Su_V1")), QStringLiteral("2019"));
  EXPECT_EQ(leggi(returns::Sezione_770(2024), QStringLiteral("Data_Carica")), QStringLiteral("01/09/2020"));
  // The general parameters come back as one unsplit text, trailing blanks included.
  EXPECT_EQ(returns::Leggi_Parametri_Generali(ambiente(), 2024), form[0]);

  const Parametri_Anno r = returns::Leggi_Parametri_Anno(ambiente(), 2024, 2024);
  EXPECT_EQ(r.Par_Gen, p.Par_Gen);
  // Here the filling blanks stay after reading, whereas the fields of Par_Gen come back without
  // theirs and equal what was assigned.
  EXPECT_EQ(r.Par_Cac[3], QStringLiteral("1Y6B6N6W8H      "));
  EXPECT_EQ(r.str_V1[3], QStringLiteral("0000"));
  EXPECT_EQ(r.str_V1[5], QStringLiteral("12  "));
  EXPECT_EQ(r.Data_Carica, QStringLiteral("01/09/2020"));
  EXPECT_TRUE(r.Si_Inps);
  EXPECT_EQ(r.Altre_770, p.Altre_770);
}

}  // namespace
