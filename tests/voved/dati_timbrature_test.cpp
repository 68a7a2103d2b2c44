/*
 * Builds the demo in an in-memory SQLite database and checks the attendance data with counting
 * queries. One test creates its own demo with the default options and expects no punches or
 * related rows; the others share a single connection, filled once for the suite with the punches
 * switched on. They follow the data from absences to punches, notes and balance entries, checking
 * that the tables agree with each other. The expected dates all rest on the fixed creation day, so
 * that day and the dates in the tests must move together.
 */
#include "platform/db/connessione.h"
#include "voved/demo.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::db::Backend;
using platform::db::Connessione;

// The demo with the staff's punches, as the program builds it on 20 February 2025.
class DatiTimbrature : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the demo is built a single time. Sharing it
  // works because the tests only run SELECT queries; one that wrote to the tables would change
  // what the following ones see.
  static void SetUpTestSuite() {
    db = std::make_unique<Connessione>();
    // A ":memory:" database lives only as long as its connection, which is why the connection is
    // kept open for the whole suite instead of being reopened by each test.
    db->open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
    voved::OpzioniDemo o;
    // Both options must be set before the build. The fixed day keeps the results the same whatever
    // the day the tests run on.
    o.timbrature = true;
    o.giornoCreazione = QDate(2025, 2, 20);
    voved::creaDatabaseDemo(*db, o);
  }
  // Closes the shared database at the end of the suite rather than at program exit, when static
  // objects are destroyed.
  static void TearDownTestSuite() { db.reset(); }
  // Values in p take the place of the question marks in the order in which they appear in the SQL.
  static int righe(const QString& sql, const QVariantList& p = {}) { return db->query(sql, p).recordCount(); }

  // Static because GoogleTest makes a new fixture object for each test and the suite setup has no
  // object at all; inline lets the definition stay inside the class.
  static inline std::unique_ptr<Connessione> db;
};

// Uses a connection of its own, hence a separate in-memory database: the one shared by the suite
// is not touched, and the order of the tests does not matter.
TEST(DemoSenzaTimbrature, IlDemoDeiTestNonHaTimbratureNeScritture) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(c);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_peo_bdgdef")).recordCount(), 0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_peo_note_brondal")).recordCount(), 0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_peo_assbdip")).recordCount(), 0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_per_firme")).recordCount(), 0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_tot_ass IN ('CO', 'COAP', 'RFS')"))
                .recordCount(),
            0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_per_assen WHERE fs_assen_cod IN ('CO', 'COAP', 'RFS')"))
                .recordCount(),
            0);
}

// The attendance sheets are signed by the head of the administrative services.
TEST_F(DatiTimbrature, IFogliPresenzaHannoIlFirmatario) {
  auto rs = db->query(QStringLiteral("SELECT fs_firme_desc, fs_firme_nome FROM tb_per_firme WHERE fs_firme_id = '0002'"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fs_firme_desc")), QStringLiteral("IL DIRETTORE S.G.A."));
  // Empty parts are skipped so that a double space does not pass for a word: the signer needs at
  // least two real words in the name.
  const QStringList nome = rs.text(QStringLiteral("fs_firme_nome")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  EXPECT_GE(nome.size(), 2);
}

// The absences the sheets count on their own: each on the dates of its case, given to an employee
// of the attendance site whose assignment covers it, alone on those days, and without punches.
TEST_F(DatiTimbrature, LeAssenzeCheIFogliPresenzaContano) {
  struct Caso {
    const char* cosa;
    const char* totale;
    // First and last day, both included in the absence.
    QDate da, a;
  };
  // Each date range is chosen for what it crosses. 11 to 15 October 2024 goes from Friday to
  // Tuesday around Sunday 13, 14 to 16 October 2023 has Sunday 15 in the middle, and 28 November
  // to 3 December 2024 passes a month end. New dates must keep the property named in the label.
  const Caso casi[] = {
      {"ferie dell'anno a cavallo di una domenica", "CO", QDate(2024, 10, 11), QDate(2024, 10, 15)},
      {"ferie dell'anno prima a cavallo di fine mese", "COAP", QDate(2024, 11, 28), QDate(2024, 12, 3)},
      {"festività soppresse dell'anno scolastico prima", "RFS", QDate(2024, 3, 18), QDate(2024, 3, 19)},
      {"riposo su una domenica", "RC", QDate(2023, 10, 14), QDate(2023, 10, 16)},
      {"riposo sull'8 dicembre", "RC", QDate(2023, 12, 7), QDate(2023, 12, 9)},
      {"riposo a cavallo di fine gennaio", "RC", QDate(2024, 1, 30), QDate(2024, 2, 2)},
      {"riposo dell'anno in corso", "RC", QDate(2024, 11, 18), QDate(2024, 11, 19)},
  };
  for (const Caso& k : casi) {
    // The search goes by totals code and exact dates, without the employee: the row found tells
    // whose absence it is, and the checks below then use that id.
    auto rs = db->query(QStringLiteral("SELECT fs_assdip_dip_id, fs_assdip_assen, fi_assdip_gg1 FROM tb_per_assdip "
                                       "WHERE fs_assdip_tot_ass = ? AND fd_assdip_dt_ini = ? AND fd_assdip_dt_end = ?"),
                        {QString::fromLatin1(k.totale), k.da, k.a});
    // Without a row there is no employee to check, so the test stops here instead of reading from
    // an empty result.
    ASSERT_FALSE(rs.eof()) << k.cosa;
    const QString dip = rs.text(QStringLiteral("fs_assdip_dip_id"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_assdip_assen")), QString::fromLatin1(k.totale)) << k.cosa;
    // daysTo leaves out the first day, hence the one added: from 11 to 15 October it gives 4, and
    // the absence counts 5 days, Sunday included.
    EXPECT_EQ(rs.value(QStringLiteral("fi_assdip_gg1")).toInt(), k.da.daysTo(k.a) + 1) << k.cosa;
    // The assignment must start by the first day and last at least to the final one; a null end
    // means that it is still open. Exactly one must cover the whole absence.
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_peo_dipor WHERE fs_dipor_dip = ? AND fs_dipor_sc = '0001' AND "
                                   "fd_dipor_ini <= ? AND (fd_dipor_end IS NULL OR fd_dipor_end >= ?)"),
                    {dip, k.da, k.a}),
              1)
        << k.cosa;
    // Two periods overlap when each starts no later than the other ends, so the last day is passed
    // first and the first day second. The one row expected is the absence itself: another from 15
    // to 20 October would share the 15th with the first case and make two.
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND fd_assdip_dt_ini <= ? "
                                   "AND fd_assdip_dt_end >= ?"),
                    {dip, k.a, k.da}),
              1)
        << k.cosa;
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND "
                                   "fd_bdgdef_day <= ?"),
                    {dip, k.da, k.a}),
              0)
        << k.cosa;
  }
  // The leave groups have their absence types and their totals rows, a Sunday inside them no leave.
  EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_per_assen WHERE fs_assen_cod = fs_assen_c_tot AND fs_assen_cod "
                                 "IN ('CO', 'COAP', 'RFS')")),
            3);
  EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_per_total WHERE fs_total_id = '10' AND fs_total_fest = '1' AND "
                                 "fs_total_cod IN ('CO', 'COAP', 'RFS')")),
            3);
}

TEST_F(DatiTimbrature, OgniDipendenteConModuloTimbraNelPeriodoDiLettura) {
  // DISTINCT because an employee may have several assignments. The check that follows keeps the
  // loop from passing without having looked at anyone.
  auto dip = db->query(QStringLiteral("SELECT DISTINCT fs_dipor_dip FROM tb_peo_dipor"));
  ASSERT_FALSE(dip.eof());
  for (; !dip.eof(); dip.moveNext()) {
    const QString id = dip.text(QStringLiteral("fs_dipor_dip"));
    EXPECT_GT(righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ?"), {id}), 100)
        << id.toStdString();
  }
  // From the start of the reading period to the day before the demo was made, none in November of
  // the year before (left to the exchange folder) and none on a holiday.
  EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day < ?"), {QDate(2023, 9, 1)}),
            0);
  // The creation day itself is already out: the last day with punches is 19 February 2025, a
  // Wednesday, checked just below.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ?"), {QDate(2025, 2, 20)}), 0);
  EXPECT_GT(
      righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day = ?"), {QDate(2025, 2, 19)}), 0);
  EXPECT_EQ(
      righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
            {QDate(2023, 11, 1), QDate(2023, 11, 30)}),
      0);
  // The same month one year later does have punches, so the gap belongs to November 2023 alone.
  EXPECT_GT(
      righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
            {QDate(2024, 11, 1), QDate(2024, 11, 30)}),
      0);
  // Both Christmas 2023, a Monday, and New Year 2025, a Wednesday, fall on weekdays, so it is the
  // holiday and not the weekend that must keep them empty.
  for (const QDate& festa : {QDate(2023, 12, 25), QDate(2024, 1, 6), QDate(2024, 6, 2), QDate(2025, 1, 1)})
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fd_bdgdef_day = ?"), {festa}), 0)
        << festa.toString(Qt::ISODate).toStdString();
}

TEST_F(DatiTimbrature, CiSonoICasiCheIFogliPresenzaDevonoTrattare) {
  struct Caso {
    const char* cosa;
    const char* sql;
  };
  // In fs_bdgdef_eu '1' is an entry and '0' an exit, with an asterisk when typed in by hand; '2',
  // '3' and '4' mark adjustments, notes and phone calls. The odd-day case counts only entries and
  // exits, so a day with entry, exit, entry and a note gives 3 and is odd. The two length cases do
  // not overlap: a note of exactly 160 characters belongs to the shorter one.
  const Caso casi[] = {
      {"permesso da recuperare",
       "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '0' AND fs_bdgdef_fn = '1'"},
      {"permesso oltre il massimo", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_fn = 'PE08'"},
      {"codice ignorato", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_fn = 'ALTR'"},
      {"straordinario", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_fn = 'STR'"},
      {"modulo sull'entrata",
       "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '1' AND fs_bdgdef_fn = '0003'"},
      {"entrata digitata", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '1*'"},
      {"uscita digitata", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '0*'"},
      {"rettifica", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '2'"},
      {"nota", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '3'"},
      {"telefonata", "SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '4'"},
      {"nota presa in carico", "SELECT * FROM tb_peo_note_brondal WHERE fs_ora_vist = '1'"},
      {"telefonata da cellulare", "SELECT * FROM tb_peo_note_brondal WHERE fs_ora_flg3 = '1'"},
      {"nota oltre 160 caratteri", "SELECT * FROM tb_peo_note_brondal WHERE length(fs_ora_nota) > 160"},
      {"nota tra 80 e 160 caratteri",
       "SELECT * FROM tb_peo_note_brondal WHERE length(fs_ora_nota) > 80 AND length(fs_ora_nota) <= 160"},
      {"giorno dispari",
       "SELECT fs_bdgdef_dip FROM tb_peo_bdgdef WHERE fs_bdgdef_eu IN ('0', '1', '0*', '1*') "
       "GROUP BY fs_bdgdef_dip, fd_bdgdef_day HAVING count(*) % 2 = 1"},
      {"saldo crediti", "SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_codass = 'SICL'"},
      {"saldo debiti", "SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_codass = 'SIDL'"},
      {"ore detratte", "SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_codass = 'OSP'"},
      {"recupero", "SELECT * FROM tb_peo_assbdip WHERE fs_assbdip_codass = 'REC'"},
      {"scrittura senza ora", "SELECT * FROM tb_peo_assbdip WHERE ft_assbdip_h_ini IS NULL"},
  };
  for (const Caso& k : casi) EXPECT_GT(righe(QString::fromUtf8(k.sql)), 0) << k.cosa;
  // Balance entries, unlike punches, must also exist before the reading period opens on 1
  // September 2023.
  EXPECT_GT(
      righe(QStringLiteral("SELECT * FROM tb_peo_assbdip WHERE fd_assbdip_data < ?"), {QDate(2023, 9, 1)}),
      0);
}

TEST_F(DatiTimbrature, OgniNotaHaLaSuaTimbraturaEUnTurnoNotturnoPassaLaMezzanotte) {
  // Each row of notes belongs to a punch of its kind, on its day and at its time.
  auto note = db->query(QStringLiteral("SELECT * FROM tb_peo_note_brondal"));
  ASSERT_FALSE(note.eof());
  for (; !note.eof(); note.moveNext()) {
    // Notes keep day and time as text, and both must follow these formats exactly: a time without
    // milliseconds would be invalid and stop the test.
    const QDate giorno =
        QDate::fromString(note.text(QStringLiteral("fs_ora_data")), QStringLiteral("yyyy-MM-dd"));
    const QTime ora =
        QTime::fromString(note.text(QStringLiteral("fs_ora_ora")), QStringLiteral("HH:mm:ss.zzz"));
    ASSERT_TRUE(giorno.isValid() && ora.isValid());
    // Punch times are stored as a date and time on 1 January 1900, so the time of the note is put
    // on that day before comparing: 09:15 becomes 1900-01-01 09:15. One match is required, so a
    // duplicated punch fails as well as a missing one.
    EXPECT_EQ(
        righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day = ? AND "
                             "ft_bdgdef_hour = ? AND fs_bdgdef_eu = ?"),
              {note.text(QStringLiteral("fs_ora_dip_id")), giorno, QDateTime(QDate(1900, 1, 1), ora),
               note.text(QStringLiteral("fs_ora_flg2"))}),
        1);
  }
  // The night shift is recognised by an entry at 21:30 or later; the bound carries the same 1900
  // date because the whole value is compared.
  EXPECT_GT(
      righe(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_eu = '1' AND ft_bdgdef_hour >= ?"),
            {QDateTime(QDate(1900, 1, 1), QTime(21, 30))}),
      0);
}

TEST_F(DatiTimbrature, LeScrittureSonoNumerateSuSeiCifreDaUno) {
  // Minimum and maximum are taken on text, which follows the numeric order only because of the
  // fixed width: unpadded, "9" would come after "10".
  auto rs = db->query(QStringLiteral(
      "SELECT fs_assbdip_dip_id, count(*) AS n, max(fs_assbdip_id) AS ultimo, min(fs_assbdip_id) AS primo "
      "FROM tb_peo_assbdip GROUP BY fs_assbdip_dip_id"));
  ASSERT_FALSE(rs.eof());
  for (; !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.text(QStringLiteral("primo")), QStringLiteral("000001"));
    // The last number must equal the count padded to six digits, so 12 entries end at 000012. With
    // the first at 000001 and no id repeated for the employee, this leaves no room for gaps.
    EXPECT_EQ(rs.text(QStringLiteral("ultimo")),
              QStringLiteral("%1").arg(rs.value(QStringLiteral("n")).toInt(), 6, 10, QLatin1Char('0')));
  }
}

}  // namespace
