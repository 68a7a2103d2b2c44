/*
 * Repeats a selection of the field readings over an ODBC connection and expects the same texts as
 * on the embedded database. The fixture first fills the data through the ordinary connection, then
 * reopens that connection on the database file through the driver. The recordsets are opened
 * inside the test, after the switch, so their rows come from ODBC.
 */
#include "prova_valori.h"

#include "prints/students/valori_anagrafe.h"
#include "prints/students/valori_curricolo.h"
#include "prints/students/valori_iscrizioni.h"
#include "support/odbc_source.h"

namespace prova_valori {
namespace {

using namespace prints::students;

// The readers on the host's way in, an ODBC data source, where dates and numbers come back in the
// driver's own forms.
class ValoriOdbc : public ProvaValori {
 protected:
  void SetUp() override {
    ProvaValori::SetUp();
    // The skip leaves SetUp at once and the test body does not run, so a machine without the
    // driver reports a skip instead of a failure.
    if (testsupport::OdbcSource::sqliteDriverPath().isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
    const testsupport::OdbcSource sorgente;
    platform::db::ConnectionSettings impostazioni;
    impostazioni.backend = platform::db::Backend::Odbc;
    impostazioni.odbcSource = sorgente.connectionString(prova.fileDatabase());
    ambiente().connessione().open(impostazioni);
  }
};

TEST_F(ValoriOdbc, DateENumeriComeSulDatabaseIncorporato) {
  apriAlunno(QStringLiteral("T0000001"));
  apriCurricolo(QStringLiteral("T0000001"));
  apriIscrizione(QStringLiteral("T0000001"));
  Leggi_Id_Familiari(c, QStringLiteral("T0000001"), familiari);
  QString campo;
  int tp = 0;
  int fine = 0;
  const auto anagrafe = [&](int codice) {
    // Cleared before each call so that no earlier text can pass for this field's value. The two
    // lambdas below do without it, as their readers overwrite the text even when a field is empty.
    campo.clear();
    Select_Da_Anagrafe_Alunni(c, codice, campo, tp);
    return campo;
  };
  const auto curricolo = [&](int codice) {
    Select_Da_Curricolo_Alunni(c, codice, campo, tp, fine);
    return campo;
  };
  const auto iscrizione = [&](int codice) {
    Select_Da_Iscrizioni_Alunni(c, codice, campo, tp, fine);
    return campo;
  };
  // The stored QDate(2009, 3, 7) must give day, month and year in this order, and the ten-digit
  // number must come without decimals or exponent.
  EXPECT_EQ(anagrafe(10), QStringLiteral("07/03/2009"));
  EXPECT_EQ(anagrafe(30), QStringLiteral("1234567890"));
  EXPECT_EQ(anagrafe(31), QStringLiteral("MARZO"));
  campo.clear();
  Select_Da_Familiari(c, 8, campo, tp, 0);
  EXPECT_EQ(campo, QStringLiteral("01/01/1970"));
  EXPECT_EQ(curricolo(0), QStringLiteral("2008/2009"));
  EXPECT_EQ(curricolo(1), QStringLiteral("2"));
  EXPECT_EQ(curricolo(2), QStringLiteral("01/09/2008"));
  EXPECT_EQ(curricolo(5), QStringLiteral("1/A LICEO SCIENTIFICO"));
  EXPECT_EQ(curricolo(37), QStringLiteral("TEMPO PIENO"));
  EXPECT_EQ(curricolo(38), QStringLiteral("30"));
  EXPECT_EQ(iscrizione(1), QStringLiteral("15/02/2009"));
  EXPECT_EQ(iscrizione(7), QStringLiteral("2"));
  EXPECT_EQ(host().messageTexts(), QStringList());
}

}  // namespace
}  // namespace prova_valori
