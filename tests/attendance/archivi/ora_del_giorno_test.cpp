/*
 * Checks how values in several shapes (texts, QTime, QDateTime, QDate, Null) are read as a time of
 * day, a number of minutes or a date text, and how typed texts become values to store. The readers
 * are fed from tables of cases, so the same rule is checked across the shapes: the date part does
 * not count, and midnight means no time. The writers go the other way: they put the time on 1
 * January 1900 and answer bad text with platform::Errore. The tests share no state and may run in
 * any order.
 */
#include "attendance/ora_del_giorno.h"

#include "platform/errors/errore.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

namespace {

using attendance::Testo_Ora;

// valore is a QVariant so that texts, dates, times and Null all pass through the same call; nome
// serves only to identify the row in a failure.
struct CasoLettura {
  const char* nome;
  QVariant valore;
  const char* atteso;  // "hh:mm", "" for no time
};

TEST(OraDelGiorno, OgniFormaDaLOraDelGiornoQualunqueSiaLaData) {
  // Seconds are cut, not rounded: 14:05:59 gives "14:05". An impossible hour such as 25:10 gives
  // the empty text instead of raising an error.
  const CasoLettura casi[] = {
      {"testo hh:mm", QStringLiteral("00:07"), "00:07"},
      {"testo h:mm", QStringLiteral("8:30"), "08:30"},
      {"testo con i punti", QStringLiteral("08.30.00"), "08:30"},
      {"testo con i millesimi", QStringLiteral("08:00:00.000"), "08:00"},
      {"testo dopo una data", QStringLiteral("1899-12-30 00:07:00"), "00:07"},
      {"data zero", QDateTime(QDate(1899, 12, 30), QTime(0, 7)), "00:07"},
      {"1 gennaio 1900", QDateTime(QDate(1900, 1, 1), QTime(0, 7)), "00:07"},
      {"data qualunque", QDateTime(QDate(2024, 5, 3), QTime(14, 5, 59)), "14:05"},
      {"ora", QTime(7, 5), "07:05"},
      {"Null", QVariant(), ""},
      {"mezzanotte", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""},
      {"mezzanotte in testo", QStringLiteral("00:00:00.000"), ""},
      {"solo data", QDate(2024, 5, 3), ""},
      {"testo senza ora", QStringLiteral("abc"), ""},
      {"ora impossibile", QStringLiteral("25:10"), ""},
  };
  for (const CasoLettura& c : casi) EXPECT_EQ(Testo_Ora(c.valore), QString::fromUtf8(c.atteso)) << c.nome;
}

TEST(OraDelGiorno, IlComportoELaParteDeiMinuti) {
  EXPECT_EQ(attendance::Minuti_Della_Ora(QStringLiteral("00:07")), 7);
  EXPECT_EQ(attendance::Minuti_Della_Ora(QDateTime(QDate(1899, 12, 30), QTime(0, 7))), 7);
  // The date has no part in the result: 00:45 on 1 January 1900 gives 45, not a span counted from
  // some other day.
  EXPECT_EQ(attendance::Minuti_Della_Ora(QDateTime(QDate(1900, 1, 1), QTime(0, 45))), 45);
  // Null and midnight give an empty optional, not 0, so a caller must test the result before using
  // the number.
  EXPECT_FALSE(attendance::Minuti_Della_Ora(QVariant()).has_value());
  EXPECT_FALSE(attendance::Minuti_Della_Ora(QDateTime(QDate(1900, 1, 1), QTime(0, 0))).has_value());
}

TEST(OraDelGiorno, LaScritturaUsaIlPrimoGennaio1900) {
  EXPECT_EQ(attendance::Valore_Ora_O_Null(QStringLiteral("08:30")).toDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(8, 30)));
  EXPECT_EQ(attendance::Valore_Ora_O_Null(QStringLiteral("14.05.30")).toDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(14, 5, 30)));
  // Midnight or an empty text becomes Null here, while Valore_Ora_O_Mezzanotte below turns the
  // same inputs into 1900-01-01 00:00. The choice of writer thus decides whether a column can end
  // up Null.
  EXPECT_TRUE(attendance::Valore_Ora_O_Null(QStringLiteral("00:00")).isNull());
  EXPECT_TRUE(attendance::Valore_Ora_O_Null(QString()).isNull());
  EXPECT_EQ(attendance::Valore_Ora_O_Mezzanotte(QStringLiteral("00:00")).toDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_EQ(attendance::Valore_Ora_O_Mezzanotte(QString()).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  try {
    attendance::Valore_Ora_O_Null(QStringLiteral("8 e 30"));
    // Reached only when nothing was thrown. The try block stands in place of EXPECT_THROW because
    // the error number is checked too.
    FAIL() << "a text that is no time was written";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::TipoNonCorrispondente);
  }
}

TEST(OraDelGiorno, LeDate) {
  EXPECT_EQ(attendance::Valore_Data(QStringLiteral("01/09/2024")).toDate(), QDate(2024, 9, 1));
  // Well formed but not a day of the calendar: it must be refused, not carried over into March.
  EXPECT_THROW(attendance::Valore_Data(QStringLiteral("31/02/2024")), platform::Errore);
  // Separators with only blanks between them count as empty, just like a null string.
  EXPECT_TRUE(attendance::Data_Vuota(QStringLiteral("  /  /    ")));
  EXPECT_TRUE(attendance::Data_Vuota(QString()));
  EXPECT_FALSE(attendance::Data_Vuota(QStringLiteral("01/09/2024")));
  EXPECT_EQ(attendance::Testo_Data(QDateTime(QDate(2024, 9, 1), QTime(0, 0))), QStringLiteral("01/09/2024"));
  EXPECT_EQ(attendance::Testo_Data(QVariant()), QString());
}

// The time of day drops the milliseconds only: a punch a moment after midnight is no time, one a
// second after is.
TEST(OraDelGiorno, IMillesimiCadonoISecondiRestano) {
  // The last millisecond of the day shows that nothing is rounded up: 23:59:59.999 stays 23:59:59
  // and does not turn into midnight, which would mean no time.
  const struct {
    QTime ora;
    std::optional<QTime> attesa;
  } casi[] = {
      {QTime(0, 0, 0, 999), std::nullopt},         {QTime(0, 0, 1), QTime(0, 0, 1)},
      {QTime(0, 0, 1, 1), QTime(0, 0, 1)},         {QTime(8, 30, 15, 500), QTime(8, 30, 15)},
      {QTime(23, 59, 59, 999), QTime(23, 59, 59)}, {QTime(), std::nullopt},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(attendance::Ora_Del_Giorno(c.ora), c.attesa)
        << c.ora.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
    // The same times inside a QDateTime. Qt replaces an invalid time with midnight when the date
    // is valid, so the QTime() row reaches the function as midnight here and still expects
    // nullopt.
    EXPECT_EQ(attendance::Ora_Del_Giorno(QDateTime(QDate(1900, 1, 1), c.ora)), c.attesa)
        << c.ora.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
  }
}

}  // namespace
