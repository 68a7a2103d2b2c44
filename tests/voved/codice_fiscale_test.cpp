#include "voved/codice_fiscale.h"

#include <gtest/gtest.h>

namespace {

struct CasoCf {
  const char* cognome;
  const char* nome;
  QDate nascita;
  char sesso;
  const char* catastale;
  const char* atteso;
};

TEST(CodiceFiscale, CasiNoti) {
  const CasoCf casi[] = {
      {"Rossi", "Mario", QDate(1985, 12, 10), 'M', "A562", "RSSMRA85T10A562S"},
      // A first name with four or more consonants takes the first, third and fourth.
      {"Bianchi", "Francesca", QDate(1990, 3, 1), 'F', "H501", "BNCFNC90C41H501"},
      // Short names are padded with X; accents and apostrophes do not count.
      {"D'Angelo", "Niccolò", QDate(2001, 7, 31), 'M', "G478", "DNGNCL01L31G478"},
      {"Fo", "Li", QDate(1970, 1, 1), 'F', "F205", "FOXLIX70A41F205"},
  };
  for (const CasoCf& c : casi) {
    const QString cf = voved::codiceFiscale(c.cognome, c.nome, c.nascita, QLatin1Char(c.sesso), c.catastale);
    SCOPED_TRACE(c.atteso);
    ASSERT_EQ(cf.size(), 16);
    EXPECT_EQ(cf.left(15), QString::fromLatin1(c.atteso).left(15));
    if (qstrlen(c.atteso) == 16) {
      EXPECT_EQ(cf, QString::fromLatin1(c.atteso));
    }
  }
}

}  // namespace
