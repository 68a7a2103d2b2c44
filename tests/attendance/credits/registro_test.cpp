// The register's texts and its reads and writes of tb_peo_assbdip.

#include "attendance/credits/registro.h"

#include "platform/errors/errore.h"
#include "prova_crediti.h"

namespace prova_crediti {

using namespace attendance::crediti;

// A single digit is an hour, three digits are one of hours and two of minutes, and of five digits
// the last four count (12345 gives 23:45). Minutes above 59 give the next full hour instead of
// being carried, so 0875 is 09:00 and not 09:15. The hour is not taken modulo 24: 2400 and 2530
// both land in hour 01.
TEST(OraDigitata, RegoleDelCampo) {
  const struct {
    const char* digitato;
    const char* ora;
  } casi[] = {{"8", "08:00"},   {"830", "08:30"},  {"0875", "09:00"}, {"9999", "00:00"}, {"2400", "01:00"},
              {"2530", "01:30"}, {"", "00:00"},     {"00:00", "00:00"}, {" 1215 ", "12:15"}, {"12345", "23:45"},
              {"0", "00:00"},   {"1259", "12:59"}, {"2359", "23:59"}};
  for (const auto& c : casi) EXPECT_EQ(Ora_Digitata(QString::fromLatin1(c.digitato)), QString::fromLatin1(c.ora)) << c.digitato;
}

// A negative result borrows a whole hour, so the hours carry the sign and the minutes stay
// positive. From 08:30 to an empty end is -510 minutes, which is -9 hours plus 30 minutes and is
// written -9:30, not -8:30. In the same way one minute backwards is -1:59. An empty time counts as
// 00:00.
TEST(CalcolaDurata, OreConIlSegno) {
  const struct {
    const char* inizio;
    const char* fine;
    const char* durata;
  } casi[] = {{"08:30", "12:15", "03:45"}, {"08:30", "", "-9:30"},     {"09:30", "00:00", "-10:30"},
              {"00:01", "01:31", "01:30"}, {"12:00", "12:00", "00:00"}, {"", "", "00:00"},
              {"08:31", "08:30", "-1:59"}};
  for (const auto& c : casi)
    EXPECT_EQ(Calcola_Durata(QString::fromLatin1(c.inizio), QString::fromLatin1(c.fine)), QString::fromLatin1(c.durata))
        << c.inizio << " " << c.fine;
}

// A sum that is exactly a day stays 24:00, while one beyond it starts again from zero: 22:30 +
// 01:30 gives 24:00, but 23:30 + 01:45 is 25:15 and gives 01:15. An empty duration adds nothing.
TEST(CalcolaOraFine, RiportiEMezzanotte) {
  const struct {
    const char* inizio;
    const char* durata;
    const char* fine;
  } casi[] = {{"23:30", "01:45", "01:15"}, {"22:30", "01:30", "24:00"}, {"00:01", "01:30", "01:31"},
              {"00:01", "23:59", "24:00"}, {"08:00", "", "08:00"},      {"", "", "00:00"}};
  for (const auto& c : casi)
    EXPECT_EQ(Calcola_Ora_Fine(QString::fromLatin1(c.inizio), QString::fromLatin1(c.durata)), QString::fromLatin1(c.fine))
        << c.inizio << " " << c.durata;
}

// For P and L the recovery flag decides the note, Debito with 1 and a different text with 0. The
// third argument is the note already present; it comes back unchanged when the kind is unknown (Q)
// or empty.
TEST(NotaProposta, PerTipoERecupero) {
  const struct {
    const char* tipo;
    const char* recupero;
    const char* nota;
  } casi[] = {{"P", "1", "Debito"},  {"P", "0", "Servizio"}, {"A", "1", "Debito"},  {"S", "0", "Servizio"},
              {"T", "1", "Credito"}, {"Z", "0", "Credito"},  {"U", "0", "Credito"}, {"X", "1", "Credito"},
              {"R", "0", "Debito"},  {"L", "1", "Debito"},   {"L", "0", "Permesso L.104"},
              {"Q", "1", "com'era"}, {"", "0", "com'era"}};
  for (const auto& c : casi)
    EXPECT_EQ(Nota_Proposta(QString::fromLatin1(c.tipo), QString::fromLatin1(c.recupero), QStringLiteral("com'era")),
              QString::fromLatin1(c.nota))
        << c.tipo << c.recupero;
}

// Surname and name take 20 characters each, cut or padded, and the id is padded to 6. The badge
// closes the row without padding, so its zeros stay and a null one leaves nothing after the last
// bar.
TEST(Righe, DipendenteConIlBadgeComeScritto) {
  attendance::Dipendente_Filtro d;
  d.id = QStringLiteral("000123");
  d.cognome = QStringLiteral("ROSSI");
  d.nome = QStringLiteral("MARIO");
  d.badge = QStringLiteral("00012");
  EXPECT_EQ(Riga_Dipendente(d), QStringLiteral("ROSSI               |MARIO               |000123|00012"));
  d.cognome = QStringLiteral("UNCOGNOMEMOLTOLUNGODAVVERO");
  d.nome = QVariant();
  d.badge = QVariant();
  d.id = QStringLiteral("12");
  EXPECT_EQ(Riga_Dipendente(d), QStringLiteral("UNCOGNOMEMOLTOLUNGOD|                    |12    |"));
}

// The widths are 6, 10, 5, 5, 5, 22, 30, 4 and 1, with eight bars between them: 88 + 8 = 96. The
// description is cut to 22 and the note of 50 characters to 30. The end is not a field of the
// entry but start plus duration, 08:30 + 01:45 = 10:15.
TEST(Righe, ScritturaDi96Caratteri) {
  Scrittura s;
  s.id = QStringLiteral("000007");
  s.data = QDate(2025, 1, 9);
  s.inizio = attendance::Valore_Ora(QTime(8, 30));
  s.durata = attendance::Valore_Ora(QTime(1, 45));
  s.codice = QStringLiteral("PE08");
  s.nota = QString(50, QLatin1Char('n'));
  s.tipo = QStringLiteral("P");
  const QString riga = Riga_Scrittura(s, QStringLiteral("Permesso da non recuperare"));
  EXPECT_EQ(riga.size(), 96);
  EXPECT_EQ(riga, QStringLiteral("000007|09/01/2025|08:30|10:15|01:45|Permesso da non recupe|") + QString(30, QLatin1Char('n')) +
                      QStringLiteral("|PE08|P"));
  // No start: start and end "00:00", the duration as stored; a start at midnight is a start.
  s.inizio = QVariant();
  // A one-character code and a short note must be padded, or the row would lose its 96 characters.
  s.codice = QStringLiteral("2");
  s.nota = QStringLiteral("Banca");
  const QString senza = Riga_Scrittura(s, QStringLiteral("Serv. Banca-Posta"));
  EXPECT_EQ(senza.size(), 96);
  // Position 18 comes after the id, the date and their two bars; the 17 characters from there are
  // start, end and duration.
  EXPECT_EQ(senza.mid(18, 17), QStringLiteral("00:00|00:00|01:45"));
  // The start prints as 00:00 just as the null one did, but now the end is worked out from it:
  // 00:00 + 01:45.
  s.inizio = attendance::Valore_Mezzanotte();
  EXPECT_EQ(Riga_Scrittura(s, QString()).mid(18, 17), QStringLiteral("00:00|01:45|01:45"));
  // A stored time as text, a date-time of any day.
  s.inizio = QStringLiteral("1899-12-30 9.05.00");
  s.durata = QDateTime(QDate(1899, 12, 30), QTime(0, 10));
  EXPECT_EQ(Riga_Scrittura(s, QString()).mid(18, 17), QStringLiteral("09:05|09:15|00:10"));
}

// Fixture for the tests that write to the database: the employee is created before each test, and
// the entries are then stored under that employee's id.
class Registro : public ProvaCrediti {
 protected:
  void SetUp() override { dipendente(QStringLiteral("900001"), QStringLiteral("ZZPROVA"), QStringLiteral("UNO")); }
  // The hook outlives the test that sets it, while the lambdas stored in it capture that test's
  // locals by reference. It has to be emptied before another test numbers an entry.
  void TearDown() override { Dopo_Numerazione = nullptr; }
  // A complete new entry in the form the fields are typed, all text. It is returned by value, so a
  // caller may change its copy.
  static Campi_Scrittura permesso() {
    Campi_Scrittura c;
    c.data = QStringLiteral("10/01/2025");
    c.inizio = QStringLiteral("08:30");
    c.durata = QStringLiteral("03:45");
    c.codice = QStringLiteral("1");
    c.nota = QStringLiteral("Debito");
    c.tipo = QStringLiteral("P");
    return c;
  }
  // Must stay the id that SetUp inserts.
  const QString dip = QStringLiteral("900001");
};

// With false as second argument the entry is new, and numero is an output that receives the id
// assigned, six digits with leading zeros.
TEST_F(Registro, NumerazioneDelleNuoveScritture) {
  QString numero;
  ASSERT_EQ(Scrivi_Scrittura(ambiente(), false, dip, numero, permesso()), Esito_Scrittura::Scritta);
  EXPECT_EQ(numero, QStringLiteral("000001"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_h_ini"), dip, numero), QStringLiteral("08:30"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_durata"), dip, numero), QStringLiteral("03:45"));
  EXPECT_EQ(data(dip, numero), QStringLiteral("10/01/2025"));
  // The greatest number of every row of the employee, whatever its date; ids that are no number
  // are passed over.
  voce(dip, QStringLiteral("000041"), QDate(2020, 3, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
  voce(dip, QStringLiteral("ABC"), QDate(2020, 3, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
  ASSERT_EQ(Scrivi_Scrittura(ambiente(), false, dip, numero, permesso()), Esito_Scrittura::Scritta);
  EXPECT_EQ(numero, QStringLiteral("000042"));
  // 999999 is the last.
  voce(dip, QStringLiteral("999999"), QDate(2020, 3, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
  // Emptied so that the check below can tell that a refused entry hands back no number.
  numero.clear();
  EXPECT_EQ(Scrivi_Scrittura(ambiente(), false, dip, numero, permesso()), Esito_Scrittura::Numeri_Esauriti);
  EXPECT_EQ(numero, QString());
  // The rows are 000001, 000041, ABC, 000042 and 999999; the refused entry added none.
  EXPECT_EQ(scritture(dip), 5);
}

TEST_F(Registro, UnNumeroPresoDaUnAltraPostazioneSiRiprendeUnaVolta) {
  // Another workstation stores the number just taken: the insert meets a duplicate key and numbers
  // again.
  int chiamate = 0;
  // The hook runs after a number has been chosen and before the row is inserted, which is the gap
  // another workstation can slip into. Storing a row with that number on the first call alone lets
  // the second attempt succeed.
  Dopo_Numerazione = [&](const QString& numero) {
    if (++chiamate == 1)
      voce(dip, numero, QDate(2025, 1, 2), QStringLiteral("10:00"), QStringLiteral("00:30"), QStringLiteral("2"),
           QStringLiteral("altra postazione"));
  };
  QString numero;
  ASSERT_EQ(Scrivi_Scrittura(ambiente(), false, dip, numero, permesso()), Esito_Scrittura::Scritta);
  EXPECT_EQ(chiamate, 2);
  // The rival row has another description, so this counts the test's own entry and would show 2 if
  // both attempts had been stored.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND "
                                 "fs_assbdip_desc = 'Debito'"),
                  {dip}),
            1);
  // Always taken: the second clash fails, nothing of the entry written.
  chiamate = 0;
  // Now the number is occupied on both calls, so the retry clashes too and the error reaches the
  // caller.
  Dopo_Numerazione = [&](const QString& n) {
    ++chiamate;
    voce(dip, n, QDate(2025, 1, 2), QStringLiteral("10:00"), QStringLiteral("00:30"));
  };
  const int prima = scritture(dip);
  try {
    Scrivi_Scrittura(ambiente(), false, dip, numero, permesso());
    ADD_FAILURE() << "no error";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::VincoloViolato);
  }
  EXPECT_EQ(chiamate, 2);
  // The count covers the hook's rows as well: what it inserted during the failed write is gone
  // again with the entry.
  EXPECT_EQ(scritture(dip), prima);
}

// With true as second argument numero is an input and names the row to change.
TEST_F(Registro, VariazioneSoloDeiCampiPieniEScritturaScomparsa) {
  voce(dip, QStringLiteral("000003"), QDate(2025, 1, 5), QStringLiteral("09:00"), QStringLiteral("01:00"),
       QStringLiteral("REC"), QStringLiteral("vecchia"), QStringLiteral("U"));
  Campi_Scrittura c;
  // The blank date mask, a start of 00:00 and the null duration and code all count as not filled
  // in, so the stored values stay.
  c.data = QStringLiteral("  /  /    ");
  c.inizio = QStringLiteral("00:00");
  c.durata = QString();
  c.codice = QString();
  c.nota = QStringLiteral("nuova");
  c.tipo = QStringLiteral("T");
  QString numero = QStringLiteral("000003");
  ASSERT_EQ(Scrivi_Scrittura(ambiente(), true, dip, numero, c), Esito_Scrittura::Scritta);
  EXPECT_EQ(data(dip, numero), QStringLiteral("05/01/2025"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_h_ini"), dip, numero), QStringLiteral("09:00"));
  EXPECT_EQ(ora(QStringLiteral("ft_assbdip_durata"), dip, numero), QStringLiteral("01:00"));
  // The three columns are read as one text: the code REC is kept, the note and the kind are the
  // new ones.
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_assbdip_codass || fs_assbdip_desc || fs_assbdip_tp FROM tb_peo_assbdip "
                                  "WHERE fs_assbdip_id = '000003'")),
            QStringLiteral("RECnuovaT"));
  // A new date moves it.
  c.data = QStringLiteral("07/01/2025");
  ASSERT_EQ(Scrivi_Scrittura(ambiente(), true, dip, numero, c), Esito_Scrittura::Scritta);
  EXPECT_EQ(data(dip, numero), QStringLiteral("07/01/2025"));
  // Gone meanwhile: nothing written.
  db().execute(QStringLiteral("DELETE FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ?"), {dip});
  // A change whose row has vanished is not turned into an insert, as the count of 0 confirms.
  EXPECT_EQ(Scrivi_Scrittura(ambiente(), true, dip, numero, c), Esito_Scrittura::Scomparsa);
  EXPECT_EQ(scritture(dip), 0);
}

// The bounds are yyyyMMdd texts and both belong to the period: of four entries around January
// 2025, those of the 1st and the 31st are found. Without bounds the whole register of the employee
// is returned.
TEST_F(Registro, LetturaDelPeriodoConIEstremi) {
  voce(dip, QStringLiteral("000001"), QDate(2024, 12, 31), QStringLiteral("09:00"), QStringLiteral("01:00"));
  voce(dip, QStringLiteral("000002"), QDate(2025, 1, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
  voce(dip, QStringLiteral("000003"), QDate(2025, 1, 31), QStringLiteral("09:00"), QStringLiteral("01:00"));
  voce(dip, QStringLiteral("000004"), QDate(2025, 2, 1), QStringLiteral("09:00"), QStringLiteral("01:00"));
  QStringList ids;
  for (const Scrittura& s : Leggi_Scritture(ambiente(), dip, QStringLiteral("20250101"), QStringLiteral("20250131")))
    ids << s.id;
  EXPECT_EQ(ids, QStringList({QStringLiteral("000002"), QStringLiteral("000003")}));
  EXPECT_EQ(Leggi_Scritture(ambiente(), dip).size(), 4);
  // Removal uses the same inclusive bounds and returns how many rows it deleted.
  EXPECT_EQ(Rimozione_Scritture(ambiente(), dip, QStringLiteral("20250101"), QStringLiteral("20250131")), 2);
  ids.clear();
  for (const Scrittura& s : Leggi_Scritture(ambiente(), dip)) ids << s.id;
  EXPECT_EQ(ids, QStringList({QStringLiteral("000001"), QStringLiteral("000004")}));
}

}  // namespace prova_crediti
