/*
 * Checks how punches are coded, validated and stored, first with plain calls on letters, codes and
 * badges, then with calls that write to the database. The database tests share employee 900001 and
 * a fixture that reads one punch by day and time and counts the note rows, so a result is judged
 * by what the tables hold as well as by the returned bool. Expected message boxes are queued on
 * the host before the call that raises them, and the host's message list is read afterwards. The
 * last test opens its own transaction, in which a refused punch or note must leave the earlier
 * rows in place.
 */
#include "attendance/timbrature.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using support::TestConAmbiente;

// The tests compare exact row counts, so they rely on employee 900001 having no punch and no note
// when a test starts.
class Timbrature : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }

  // The kind and code of the one punch of the employee 900001 on that day and time, "" when none.
  QString punch(const char* giorno, const QTime& ora) {
    // Only the day goes into the SQL. The hour is compared in the loop by its time part, because
    // the column holds a date as well, and that date can be 1899-12-30 as in the row inserted by
    // hand below.
    platform::db::Recordset rs = db().query(
        QStringLiteral(
            "SELECT ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = "
            "'900001' AND fd_bdgdef_day = ?"),
        {QDate::fromString(QString::fromLatin1(giorno), QStringLiteral("yyyy-MM-dd"))});
    // The match is exact to the second: QTime(7, 55) would not find a punch stored at 07:55:10.
    for (; !rs.eof(); rs.moveNext())
      if (rs.value(QStringLiteral("ft_bdgdef_hour")).toDateTime().time() == ora)
        return rs.text(QStringLiteral("fs_bdgdef_eu")) + QLatin1Char('|') +
               rs.text(QStringLiteral("fs_bdgdef_fn"));
    // A null QString cannot be confused with a punch found, whose text contains at least the "|".
    return {};
  }
  // Counts the notes of 900001 on whatever day, so 0 means that no call so far left one.
  int note() {
    return db()
        .query(QStringLiteral("SELECT * FROM tb_peo_note_brondal WHERE fs_ora_dip_id = '900001'"))
        .recordCount();
  }
};

TEST(TipoTimbratura, LettereECodici) {
  // Coding is case sensitive and falls back to "0": a lower case "e" gives "0" like "U", not the
  // "1" of "E", and so do the empty and the unknown letter.
  const struct {
    const char* lettera;
    const char* codice;
  } casi[] = {{"E", "1"}, {"U", "0"}, {"R", "2"}, {"N", "3"}, {"T", "4"},
              {"u", "0"}, {"e", "0"}, {"", "0"},  {"X", "0"}};
  for (const auto& c : casi)
    EXPECT_EQ(attendance::Codifica_Tipo_Timbratura(QString::fromLatin1(c.lettera)),
              QString::fromLatin1(c.codice))
        << c.lettera;
  // Decoding does not undo the fallback: "0" gives "U" whatever letter it came from. A marked code
  // such as "1*" is not recognised, so the mark has to come off before a letter can be had.
  const struct {
    const char* codice;
    const char* lettera;
  } inversi[] = {{"1", "E"}, {"0", "U"}, {"2", "R"}, {"3", "N"},
                 {"4", "T"}, {"5", "?"}, {"", "?"},  {"1*", "?"}};
  for (const auto& c : inversi) {
    // Starting from "?" lets the test pass whether an unknown code sets "?" or leaves the argument
    // alone.
    QString lettera = QStringLiteral("?");
    attendance::Decodifica_Tipo_Timbratura(QString::fromLatin1(c.codice), lettera);
    EXPECT_EQ(lettera, QString::fromLatin1(c.lettera)) << c.codice;
  }
}

// The result is an error flag: 0 accepts the badge, 1 refuses it. An empty badge is accepted, a
// letter or a space between digits is not.
TEST(TipoTimbratura, IlBadgeHaSoloCifre) {
  EXPECT_EQ(attendance::Controlla_Badge(QStringLiteral("000123")), 0);
  EXPECT_EQ(attendance::Controlla_Badge(QString()), 0);
  EXPECT_EQ(attendance::Controlla_Badge(QStringLiteral("12A4")), 1);
  EXPECT_EQ(attendance::Controlla_Badge(QStringLiteral("12 4")), 1);
}

// The second argument is the mode: 0 adds a punch, 1 changes the one already stored at that
// employee, day and time. Days are passed as dd/MM/yyyy and read back as yyyy-MM-dd.
TEST_F(Timbrature, LaTimbraturaDigitataELaSuaVariazione) {
  // A typed entry without code gets "0000", with a code keeps it as typed; both are marked "*".
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef(ambiente(), 0, QStringLiteral("900001"),
                                                  QStringLiteral("07/10/2024"), QStringLiteral("08:00"),
                                                  QStringLiteral("E"), QString()));
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef(ambiente(), 0, QStringLiteral("900001"),
                                                  QStringLiteral("07/10/2024"), QStringLiteral("14:00"),
                                                  QStringLiteral("U"), QStringLiteral("PE08")));
  // The letter is stored as its code plus the mark, so "E" becomes "1*" and "U" becomes "0*".
  EXPECT_EQ(punch("2024-10-07", QTime(8, 0)), QStringLiteral("1*|0000"));
  EXPECT_EQ(punch("2024-10-07", QTime(14, 0)), QStringLiteral("0*|PE08"));

  // An acquired punch (no mark), stored by another program on the host's zero date.
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES ('900001', '2024-10-08', '1899-12-30 07:58:00', '1', "
                     "'0000')"));
  // Changing it stores the new kind and code, still without mark; changing a typed one keeps "*".
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef(ambiente(), 1, QStringLiteral("900001"),
                                                  QStringLiteral("08/10/2024"), QStringLiteral("07:58"),
                                                  QStringLiteral("U"), QStringLiteral("1")));
  // The code "1" is stored as passed, not padded to four digits, and the row is found although its
  // hour carries another date.
  EXPECT_EQ(punch("2024-10-08", QTime(7, 58)), QStringLiteral("0|1"));
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef(ambiente(), 1, QStringLiteral("900001"),
                                                  QStringLiteral("07/10/2024"), QStringLiteral("08:00"),
                                                  QStringLiteral("U"), QString()));
  // The row already held "0000" and the change passed no code, so this proves the new kind and the
  // kept mark, not where the code came from.
  EXPECT_EQ(punch("2024-10-07", QTime(8, 0)), QStringLiteral("0*|0000"));
  EXPECT_TRUE(host().messages().empty());

  // A punch deleted meanwhile: nothing written, the user told, the caller answered false.
  host().answerMessage(platform::mb::Ok, QStringLiteral("non è più presente"));
  EXPECT_FALSE(attendance::Scrive_su_tb_peo_bdgdef(ambiente(), 1, QStringLiteral("900001"),
                                                   QStringLiteral("07/10/2024"), QStringLiteral("09:15"),
                                                   QStringLiteral("E"), QString()));
  // An ASSERT, because the lines after it index the first message.
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("La timbratura del <07/10/2024> ora <09:15> non è più presente "
                           "in archivio. Impossibile salvarla."));
  EXPECT_EQ(host().messages()[0].title, QStringLiteral("GESTIONE TIMBRATURE"));
  // The mask keeps bits 4 to 6, so the rest of the style does not count here.
  EXPECT_EQ(host().messages()[0].style & 0x70, platform::mb::Information);
  EXPECT_EQ(punch("2024-10-07", QTime(9, 15)), QString());
  // Two typed punches and the one inserted by hand: the refused change did not turn into an
  // insert.
  EXPECT_EQ(
      db().query(QStringLiteral("SELECT * FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = '900001'")).recordCount(),
      3);
}

// Unlike the typed entry, this call takes the day as yyyy-MM-dd, the time with seconds and the
// kind already coded, and adds no mark of its own.
TEST_F(Timbrature, LaTimbraturaAcquisitaConLaSuaNota) {
  // Note "0" and empty: no note row.
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("07:55:10"), QStringLiteral("1"), QStringLiteral("0000"), QStringLiteral("0")));
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("14:01:00"), QStringLiteral("0"), QStringLiteral("PE08"), QString()));
  EXPECT_EQ(punch("2024-10-07", QTime(7, 55, 10)), QStringLiteral("1|0000"));
  EXPECT_EQ(punch("2024-10-07", QTime(14, 1)), QStringLiteral("0|PE08"));
  EXPECT_EQ(note(), 0);

  // A phone call of 211 characters to a mobile, entered by another employee, taken in charge.
  const QString testo =
      QStringLiteral("Chiamata ").leftJustified(208, QLatin1Char('x')) + QStringLiteral(" M1");
  // 208 padded characters plus the three of " M1" make 211, one more than the note column is
  // expected to keep.
  ASSERT_EQ(testo.size(), 211);
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QStringLiteral("900002"), QStringLiteral("2024-10-07"),
      QStringLiteral("10:00:00"), QStringLiteral("4"), QStringLiteral("0000"), testo));
  // A note without an entering employee, on a punch added by the acquisition ("*"): the kind is its
  // first character.
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("11:00:00"), QStringLiteral("3*"), QStringLiteral("0000"),
      QStringLiteral("  Uscita per servizio  ")));
  // Ordered by time, so the note of 10:00 comes first and the one of 11:00 second.
  platform::db::Recordset rs = db().query(
      QStringLiteral("SELECT * FROM tb_peo_note_brondal WHERE fs_ora_dip_id = '900001' ORDER BY fs_ora_ora"));
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_data")), QStringLiteral("2024-10-07"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_ora")), QStringLiteral("10:00:00.000"));
  // The cut at 210 drops just the final "1".
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_nota")), testo.left(210));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_vist")), QStringLiteral("1"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_flg3")), QStringLiteral("M"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_flg2")), QStringLiteral("4"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_id_dip_man")), QStringLiteral("900002"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_nota")), QStringLiteral("Uscita per servizio"));
  // Qt compares a null and an empty string as equal, so this accepts either; the two checks after
  // it demand a real Null.
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_vist")), QString());
  EXPECT_TRUE(rs.isNull(QStringLiteral("fs_ora_id_dip_man")));
  EXPECT_TRUE(rs.isNull(QStringLiteral("fs_ora_flg3")));
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_flg2")), QStringLiteral("3"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(Timbrature, UnaTimbraturaRifiutataNonLasciaLaNotaEViceversa) {
  // A failing call must undo its own punch and note without ending this outer transaction, or the
  // first punch would be lost with it.
  db().beginTrans();
  // The time clock's file is read in one transaction of the caller's.
  ASSERT_TRUE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("08:00:00"), QStringLiteral("1"), QStringLiteral("0000"), QStringLiteral("prima")));
  // The same punch again: the row is refused, its note is not written, the failure is reported.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_bdgdef_da_Acquisizione"));
  EXPECT_FALSE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("08:00:00"), QStringLiteral("1"), QStringLiteral("0000"), QStringLiteral("seconda")));
  // A note whose key is taken: the punch of another kind at the same time is not kept either.
  db().execute(
      QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora) VALUES "
                     "('900001', '2024-10-07', '09:00:00.000')"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Scrive_su_tb_peo_note_brondal"));
  // The time 09:00:00 becomes the note key "09:00:00.000", which the row just inserted already
  // holds.
  EXPECT_FALSE(attendance::Scrive_su_tb_peo_bdgdef_da_Acquisizione(
      ambiente(), QStringLiteral("900001"), QString(), QStringLiteral("2024-10-07"),
      QStringLiteral("09:00:00"), QStringLiteral("3"), QStringLiteral("0000"), QStringLiteral("nota")));
  db().commitTrans();
  EXPECT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(punch("2024-10-07", QTime(8, 0)), QStringLiteral("1|0000"));
  EXPECT_EQ(punch("2024-10-07", QTime(9, 0)), QString());
  platform::db::Recordset rs = db().query(QStringLiteral(
      "SELECT fs_ora_nota FROM tb_peo_note_brondal WHERE fs_ora_dip_id = '900001' ORDER BY fs_ora_ora"));
  ASSERT_EQ(rs.recordCount(), 2);
  // The note of 08:00 is still the first one, and the row of 09:00 still has no text, so neither
  // refused call overwrote anything.
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_nota")), QStringLiteral("prima"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("fs_ora_nota")), QString());
}

}  // namespace
