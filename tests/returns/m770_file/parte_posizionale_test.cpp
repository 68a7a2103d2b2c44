// The positional part of a person's records and the split of the fields over one or two records,
// checked position by position against the record layout.

#include "returns/m770/parte_posizionale.h"

#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {
namespace parte_posizionale_test {

using returns::m770::Codici_Posizionali;
using returns::m770::Esito_Record;
using returns::m770::Prepara_Record_Campi_Posizionali;

// `n` code-and-value fields; the first is the person's fiscal code, the others numbered so that
// each one can be found again.
QString campi(int n, const QString& codiceFiscale = QStringLiteral("RSSMRA80A01H501U")) {
  QString r = QStringLiteral("DA001001") + codiceFiscale.leftJustified(16, QLatin1Char(' '));
  for (int i = 2; i <= n; ++i)
    r += QStringLiteral("DB%1").arg(i, 6, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(i, 16, 10, QLatin1Char(' '));
  return r;
}

// Characters `da` to `a` (1-based, both included) of a record.
QString pos(const QString& r, int da, int a) {
  return r.mid(da - 1, a - da + 1);
}

void verificaChiusura(const QString& r) {
  ASSERT_EQ(r.size(), 1900);
  EXPECT_EQ(r.mid(1897), QStringLiteral("A\r\n"));
}

const Codici_Posizionali codici{QStringLiteral("80012345678"), QStringLiteral("BRNSFT70A01F205X")};

TEST(ParteColonne, PosizioniDellaParteFissa) {
  support::ScriptedHost host;
  QString r = campi(3), secondo = QStringLiteral("vecchio");
  EXPECT_EQ(Prepara_Record_Campi_Posizionali(host, r, secondo, QStringLiteral("G"), 12, codici), Esito_Record::Uno);
  verificaChiusura(r);
  EXPECT_EQ(secondo, QString());
  EXPECT_EQ(pos(r, 1, 1), QStringLiteral("G"));
  EXPECT_EQ(pos(r, 2, 17), QStringLiteral("80012345678     "));
  EXPECT_EQ(pos(r, 18, 25), QStringLiteral("00000012"));
  EXPECT_EQ(pos(r, 26, 29), QStringLiteral("    "));
  EXPECT_EQ(pos(r, 30, 45), QStringLiteral("RSSMRA80A01H501U"));
  EXPECT_EQ(pos(r, 46, 73), QString(28, QLatin1Char(' ')));
  EXPECT_EQ(pos(r, 74, 89), QStringLiteral("BRNSFT70A01F205X"));
  EXPECT_EQ(pos(r, 90, 90 + 72 - 1), campi(3));
  EXPECT_EQ(pos(r, 162, 1897), QString(1897 - 161, QLatin1Char(' ')));
}

TEST(ParteColonne, CodiciVuotiRestanoAlLoroPosto) {
  // An empty institute code and an 11-character producer code: blanks over the width, and every
  // following field at its own place.
  struct Caso {
    Codici_Posizionali codici;
    QString istituto;
    QString produttore;
  };
  const Caso casi[] = {
      {{QString(), QStringLiteral("12345678901")}, QString(16, QLatin1Char(' ')), QStringLiteral("12345678901     ")},
      {{QStringLiteral("80012345678"), QString()}, QStringLiteral("80012345678     "), QString(16, QLatin1Char(' '))},
      {{QString(), QString()}, QString(16, QLatin1Char(' ')), QString(16, QLatin1Char(' '))},
  };
  for (const Caso& c : casi) {
    support::ScriptedHost host;
    QString r = campi(2), secondo;
    EXPECT_EQ(Prepara_Record_Campi_Posizionali(host, r, secondo, QStringLiteral("H"), 1, c.codici), Esito_Record::Uno);
    verificaChiusura(r);
    EXPECT_EQ(pos(r, 1, 1), QStringLiteral("H"));
    EXPECT_EQ(pos(r, 2, 17), c.istituto);
    EXPECT_EQ(pos(r, 18, 25), QStringLiteral("00000001"));
    EXPECT_EQ(pos(r, 30, 45), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(pos(r, 74, 89), c.produttore);
    EXPECT_EQ(pos(r, 90, 90 + 48 - 1), campi(2));
  }
}

TEST(ParteColonne, UnoODueRecord) {
  // Fields: how many the first record keeps, and how many go to the second.
  struct Caso {
    int campi;
    Esito_Record esito;
    int nelPrimo;
    int nelSecondo;
  };
  const Caso casi[] = {
      {1, Esito_Record::Uno, 1, 0},     {75, Esito_Record::Uno, 75, 0},   {76, Esito_Record::Due, 75, 1},
      {100, Esito_Record::Due, 75, 25}, {150, Esito_Record::Due, 75, 75},
  };
  for (const Caso& c : casi) {
    support::ScriptedHost host;
    const QString tutti = campi(c.campi);
    QString r = tutti, secondo;
    EXPECT_EQ(Prepara_Record_Campi_Posizionali(host, r, secondo, QStringLiteral("G"), 2, codici), c.esito) << c.campi;
    verificaChiusura(r);
    EXPECT_EQ(pos(r, 90, 89 + 24 * c.nelPrimo), tutti.left(24 * c.nelPrimo)) << c.campi;
    EXPECT_EQ(pos(r, 90 + 24 * c.nelPrimo, 1897).trimmed(), QString()) << c.campi;
    if (c.nelSecondo == 0) {
      EXPECT_EQ(secondo, QString()) << c.campi;
      continue;
    }
    verificaChiusura(secondo);
    // The same positional part, module included, then the remaining fields.
    EXPECT_EQ(secondo.left(89), r.left(89)) << c.campi;
    EXPECT_EQ(pos(secondo, 90, 89 + 24 * c.nelSecondo), tutti.mid(24 * c.nelPrimo)) << c.campi;
    EXPECT_EQ(pos(secondo, 90 + 24 * c.nelSecondo, 1897).trimmed(), QString()) << c.campi;
  }
}

TEST(ParteColonne, OltreCentocinquantaCampiNienteRecord) {
  support::ScriptedHost host;
  QString r = campi(151), secondo = QStringLiteral("vecchio");
  EXPECT_EQ(Prepara_Record_Campi_Posizionali(host, r, secondo, QStringLiteral("G"), 3, codici),
            Esito_Record::Troppi_Campi);
  EXPECT_EQ(r, QString());
  EXPECT_EQ(secondo, QString());
}

}  // namespace parte_posizionale_test
}  // namespace
